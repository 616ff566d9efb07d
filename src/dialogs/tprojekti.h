#pragma once
#include <QCheckBox>
#include <QToolButton>
#include <QTreeWidget>

#include "dialogs/projectscan.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/enhpanel.h"
#include "platform/widgets/form.h"
#include "platform/widgets/pagecontrol.h"

class TProjekti : public TForm {
    Q_OBJECT
public:
    explicit TProjekti(QWidget* parent = nullptr);

    TPageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Puu"
    QWidget* TabSheet2 = nullptr;  // "Kuvat"
    QWidget* TabSheet3 = nullptr;  // "Linkit"
    QWidget* TabSheet4 = nullptr;  // "Hex"
    QWidget* TabSheet5 = nullptr;  // "Dokumentit"
    QTreeWidget* TreeView1 = nullptr;
    TListBox* ListBox1 = nullptr;  // images
    TListBox* ListBox2 = nullptr;  // links
    TListBox* ListBox3 = nullptr;  // colour values
    QCheckBox* CheckBox1 = nullptr;  // hidden: a colour value waits for the RGB calculator
    TListBox* ListBox4 = nullptr;  // the per-tab path list
    TEnhPanel* EnhPanel1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;  // "Sulje"
    QToolButton* SpeedButton1 = nullptr;  // "Päivitä"

    // What the last refresh found
    QList<ScanEntry> ImageEntries;
    QList<ScanEntry> LinkEntries;
    QList<ScanEntry> HexEntries;

    // The colour value handed to the RGB calculator, with the text and tab it was listed from.
    struct PendingValue {
        QString text;
        int tab = -1;
        qint32 start = 0;
        qint32 length = 0;
    } Pending;

    void ScanDocument();
    // Normal style or kept on top; a shown window stays shown.
    void setOnTop(bool onTop);

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void TreeView1Click();
    void TreeView1DblClick();
    void ListBox1DblClick();
    void ListBox2DblClick();
    void ListBox3DblClick();
    void ListBox4Click();
    void FormClose();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildPages();
    void buildStrip();
    void connectHandlers();
    const ScanEntry* entryOfNode(const QString& text) const;
    bool editingPageShown() const;
    bool m_closing = false;
    QString m_scannedText;  // the twin's text at the last refresh
};

extern TProjekti* Projekti;
