#pragma once
#include <QListWidget>

#include "platform/widgets/form.h"

// The special-character palette below the tag bar's entity button.
class TMerkit : public TForm {
    Q_OBJECT
public:
    explicit TMerkit(QWidget* parent = nullptr);
    QListWidget* ListView1 = nullptr;

    // The selected item's character and entity; empty while no item is selected.
    QString currentCharacter() const;
    QString currentEntity() const;
    void InsertEntity();

public slots:
    void ListView1MouseMove();
    void ListView1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern TMerkit* Merkit;

// A palette window: borderless, not modal, not on top, hot-tracking its items. At every showing,
// once its items are laid out, it shows whole rows only: every row where they fit its design
// height, else as many whole rows as fit, the rest scrolled to.
void setUpPalette(TForm* form, QListWidget* list, const QSize& clientSize, int fontPixels);
void hotTrack(QListWidget* list, QEvent* e);
