#include <QTreeWidgetItem>

#include "dialogs/tinfoform.h"
#include "dialogs/tprojekti.h"
#include "dialogs/trgblaskuri.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/convert.h"
#include "platform/dialogs/prompts.h"

namespace {

constexpr int kWaitNoticeLines = 400;
constexpr int kTreeEntries = 200;  // the tree finds only the first entries of each kind

// Lines of a CR LF text as the twin counts them, without splitting it.
int lineCountOf(const QString& text) {
    // An ending break opens no further line: "a\r\nb" counts 2, "a\r\n" counts 1 and an empty text
    // 0.
    if (text.isEmpty()) return 0;
    const int breaks = int(text.count(QLatin1String("\r\n")));
    return text.endsWith(QLatin1String("\r\n")) ? breaks : breaks + 1;
}

// List rows and tree nodes are made in table order, which keeps row numbers usable as table
// indexes. The node owns its new children.
void fill(TListBox* list, QTreeWidgetItem* node, const QList<ScanEntry>& entries) {
    QStringList texts;
    for (const ScanEntry& e : entries) {
        texts << e.ListText;
        new QTreeWidgetItem(node, QStringList{e.ListText});
    }
    list->addItems(texts);
}

// Goes by the selection and not the current row; -1 tells the callers that nothing is selected.
int selectedRow(const TListBox* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// Takes the i-th pair of digits with the $ prefix for hexadecimal: "FF8000" and i = 1 give "$80",
// which is 128.
int hexPair(const QString& value, int i) { return convert::strToInt(QLatin1Char('$') + value.mid(2 * i, 2)); }

}  // namespace

void TProjekti::SpeedButton1Click() {
    TStringMemo* twin = MainForm->RichEdit1;
    twin->setText(MainForm->ColorMemo1->text());
    MainForm->Pagecontrol2->setActivePageIndex(0);
    // Decided once, so that the notice is stopped exactly when it was started.
    const bool wait = lineCountOf(twin->text()) > kWaitNoticeLines;
    if (wait) Infoform->startWaiting();
    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
    twin->setSelStart(0);
    ImageEntries.clear();
    LinkEntries.clear();
    HexEntries.clear();
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, QStringList{MainForm->TabSet1->tabText(MainForm->currentTab())});
    // The order of these nodes is fixed: ScanDocument() fills them by index, and
    // TreeView1DblClick() picks the page by it.
    for (const char* kind : {"Kuvat", "Linkit", "Hexat"}) new QTreeWidgetItem(root, QStringList{QLatin1String(kind)});
    ScanDocument();
    if (wait) Infoform->stopWaiting();
}

void TProjekti::ScanDocument() {
    TStringMemo* twin = MainForm->RichEdit1;
    // Kept because the entries' positions count in this text, whatever is typed into the editor
    // later.
    m_scannedText = twin->text();
    ScanTables t;
    scanText(m_scannedText, t);
    ImageEntries = std::move(t.ImageEntries);
    LinkEntries = std::move(t.LinkEntries);
    HexEntries = std::move(t.HexEntries);
    // The root and its three kind nodes must be there already; SpeedButton1Click() creates them
    // before the call.
    QTreeWidgetItem* root = TreeView1->topLevelItem(0);
    fill(ListBox1, root->child(0), ImageEntries);
    fill(ListBox2, root->child(1), LinkEntries);
    fill(ListBox3, root->child(2), HexEntries);
    TreeView1->expandAll();
    twin->setSelStart(0);
    if (t.sawQuote) {
        MainForm->activateWindow();
        MainForm->ColorMemo1->setFocus();
    }
}

// Searches images, then links, then colour values by their text, so of equal texts the first is
// found. The pointer leads into the member tables and holds until the next refresh.
const ScanEntry* TProjekti::entryOfNode(const QString& text) const {
    for (const QList<ScanEntry>* table : {&ImageEntries, &LinkEntries, &HexEntries})
        for (int i = 0; i < table->size() && i < kTreeEntries; ++i)
            if (table->at(i).ListText == text) return &table->at(i);
    return nullptr;
}

bool TProjekti::editingPageShown() const { return MainForm->Pagecontrol2->activePageIndex() == 0; }

void TProjekti::TreeView1Click() {
    MainForm->Pagecontrol2->setActivePageIndex(0);
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node || !node->isSelected()) return;
    const ScanEntry* e = entryOfNode(node->text(0));
    // The document and kind nodes normally match no entry, and neither do entries past the first
    // 200 of a kind; the selection then stays as it is.
    if (!e) return;
    MainForm->ColorMemo1->setSelStart(e->Start);
    MainForm->ColorMemo1->setFocus();
    MainForm->ColorMemo1->setSelLength(e->Length);
}

void TProjekti::TreeView1DblClick() {
    QTreeWidgetItem* node = TreeView1->currentItem();
    QTreeWidgetItem* root = TreeView1->topLevelItem(0);
    // Lets through just the three kind nodes, the direct children of the root.
    if (!node || !root || node->parent() != root) return;
    const int kind = root->indexOfChild(node);
    PageControl1->setActivePage(kind == 0 ? TabSheet2 : kind == 1 ? TabSheet3 : TabSheet4);
    MainForm->ColorMemo1->setFocus();
}

void TProjekti::ListBox1DblClick() {
    const int row = selectedRow(ListBox1);
    if (!editingPageShown() || row < 0 || row >= ImageEntries.size()) return;
    MainForm->InsertDialogText(QStringLiteral("<IMG SRC=\"") + ImageEntries[row].name() + QStringLiteral("\">"));
    MainForm->ColorMemo1->setFocus();
}

void TProjekti::ListBox2DblClick() {
    const int row = selectedRow(ListBox2);
    if (!editingPageShown() || row < 0 || row >= LinkEntries.size()) return;
    MainForm->InsertDialogText(QStringLiteral("<A HREF=\"") + LinkEntries[row].name() + QStringLiteral("\"></A>"));
    // Steps back over the four characters of </A>, so the link text can be typed between the tags.
    // For a.html the inserted text has 21 characters and the caret lands after 17.
    MainForm->ColorMemo1->setSelStart(MainForm->ColorMemo1->selStart() - 4);
    MainForm->ColorMemo1->setFocus();
}

void TProjekti::ListBox3DblClick() {
    const int row = selectedRow(ListBox3);
    if (!editingPageShown() || row < 0 || row >= HexEntries.size()) return;
    const ScanEntry& e = HexEntries[row];
    CheckBox1->setChecked(true);
    MainForm->RichEdit1->setSelStart(e.Start);
    MainForm->RichEdit1->setSelLength(e.Length);
    // The text goes along with the position, so the place can still be matched to the document it
    // was found in.
    Pending = {m_scannedText, MainForm->currentTab(), e.Start, e.Length};
    // Takes the six characters before the last one: a text ending in "FF8000)" gives "FF8000".
    const QString value = e.ListText.mid(e.ListText.size() - 7, 6);
    RGBlaskuri->TrackBar1->setValue(hexPair(value, 0));
    RGBlaskuri->TrackBar2->setValue(hexPair(value, 1));
    RGBlaskuri->TrackBar3->setValue(hexPair(value, 2));
    RGBlaskuri->ComboBox1->setEditText(QLatin1Char('#') + value);
    // The calculator has to be fully set up by now, since the modal call returns when it is
    // closed.
    execModal(RGBlaskuri);
}

void TProjekti::ListBox4Click() {
    const int c = MainForm->TabSet1->count();
    const int i = ListBox4->currentRow();
    if (i < 0) return;
    if (i < c) {
        MainForm->TabSet1->setTabIndex(i);
        return;
    }
    // A row past the last tab falls back to it: with 3 tabs a click on row 7 selects row 2 and tab
    // 2.
    ListBox4->selectLine(c - 1);
    MainForm->TabSet1->setTabIndex(c - 1);
}
