#pragma once
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "platform/desktop/shellcontrols.h"

// The folder chooser of the site wizard.
class TPolku : public TForm {
    Q_OBJECT
public:
    explicit TPolku(QWidget* parent = nullptr);

    SystemComboBox* Combo = nullptr;
    SystemTreeView* Tree = nullptr;
    QLabel* Label1 = nullptr;  // "Polku:"
    TEdit* Edit1 = nullptr;    // the chosen path
    QPushButton* Button2 = nullptr;  // "&OK"
    QPushButton* Button1 = nullptr;  // "Peruuta"
    QStatusBar* StatusBar1 = nullptr;

    // Opens the tree out at the site's folder in page 1, or at the user's home folder.
    void showStartFolder();

public slots:
    void TreeClick();
    void Button2Click();
    void Button1Click();
    void FormResize();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

extern TPolku* Polku;
