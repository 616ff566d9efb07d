#include "editor/taglibrary.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/widgets/stringgrid.h"
#include "settings/ttagiedit.h"
#include "settings/ttagiedit2.h"

namespace {

const QString kNarrowerCaption = QStringLiteral("&Suppeammat tagit");
const QString kWiderCaption = QStringLiteral("&Laajemmat tagit");

// The tag editors' copy of the settings lines, which the library reads.
QStringList libraryLines() { return Tagiedit->Memo1->lines(); }

// A settings list that is too short gives empty text instead of an out-of-range access. The index
// itself must not be negative.
QString lineAt(const QStringList& lines, int i) { return i < lines.size() ? lines[i] : QString(); }

}  // namespace

void TMainForm::buildLibrary() {
    connectGuarded(StringGrid5, &TStringGrid::SelectCell, this, &TMainForm::StringGrid5SelectCell);
    connectGuarded(StringGrid5, &TStringGrid::Click, this, &TMainForm::StringGrid5Click);
    connectGuarded(StringGrid5, &TStringGrid::DblClick, this, &TMainForm::StringGrid5DblClick);
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, &TMainForm::SpeedButton5Click);
    connectGuarded(SpeedButton9, &QToolButton::clicked, this, &TMainForm::SpeedButton9Click);
    connectGuarded(Suppeammattagit1, &QAction::triggered, this, &TMainForm::Suppeammattagit1Click);
}

void TMainForm::StringGrid5SelectCell(int, int row, bool& canSelect) {
    // Rows outside the library leave canSelect as the grid passed it in.
    if (row < 1 || row > taglibrary::kCount) return;
    SpeedButton15->setEnabled(true);
    Editoi1->setEnabled(true);
    const QString name = StringGrid5->cells(1, row);
    // Edit7 is more than a display: StringGrid5DblClick finds the tag to insert by this text.
    Edit7->setText(name);
    // A bad offset stops here and keeps the grid on its old row.
    canSelect = false;
    fillLibraryEditor(row, name);
    canSelect = true;
}

void TMainForm::fillLibraryEditor(int row, const QString& name) {
    const QStringList lines = libraryLines();
    const int b = taglibrary::baseLine(row);
    const QString wide = lineAt(lines, b);
    Tagiedit2->GroupBox1->setTitle(name);
    Tagiedit2->Edit1->setText(wide);
    // The stored offset counts back from the end of the text, while the editor shows the position
    // from its start: "<B></B>" has 7 characters, so an offset of 4 is shown as 3, between the two
    // tags.
    Tagiedit2->Edit4->setText(QString::number(wide.size() - convert::strToInt(lineAt(lines, b + 1))));
    Tagiedit2->Edit2->setText(lineAt(lines, b + 2));
    Tagiedit2->Edit3->setText(QString::number(b - 1));
    Tagiedit2->Label1->setText(QString::number(Tagiedit2->Edit1->cursorPosition()));
}

// Only a mouse click on a flag cell toggles it; the grid raises no click for keyboard moves.
void TMainForm::StringGrid5Click() {
    // Both start outside the accepted range, so they fail the test below unless mouseToCell gives
    // them a cell.
    int col = -1, row = -1;
    const QPoint p = StringGrid5->lastMouseDown();
    StringGrid5->mouseToCell(p.x(), p.y(), col, row);
    if (col != 0 || row < 1 || row > taglibrary::kCount) return;
    // A cell that holds neither sign is left as it is.
    const QString flag = StringGrid5->cells(0, row);
    if (flag == QLatin1String("+")) StringGrid5->setCells(0, row, QStringLiteral("-"));
    else if (flag == QLatin1String("-")) StringGrid5->setCells(0, row, QStringLiteral("+"));
}

// Goes by the name in Edit7 and not by the grid's current row. The names must differ from each
// other, as the loop inserts a tag for each match; with no match nothing is inserted, but the
// editor still gets the focus.
void TMainForm::StringGrid5DblClick() {
    const QStringList names = taglibrary::names();
    for (int r = 1; r <= taglibrary::kCount; ++r)
        if (Edit7->text() == names[r - 1]) insertLibraryTag(r);
    focusEditorIfShown();
}

void TMainForm::insertLibraryTag(int row) {
    const QStringList lines = libraryLines();
    const int b = taglibrary::baseLine(row) + (StringGrid5->cells(0, row) == QLatin1String("+") ? 0 : 2);
    ColorMemo1->setSelText(lineAt(lines, b));
    Pages[currentTab()].Modified = true;
    moveCaretBack(convert::strToInt(lineAt(lines, b + 1)));
}

void TMainForm::SpeedButton5Click() {
    if (messageBox(QStringLiteral("    Laajempi tagipari kaikkiin?"), QStringLiteral("!"), MsgIcon::None,
                   mbOk | mbCancel) != Answer::Ok)
        return;
    // The caption is also the state: Suppeammattagit1Click compares it with kNarrowerCaption to
    // choose the direction, so it has to be set from these constants.
    Suppeammattagit1->setText(kNarrowerCaption);
    setAllLibraryFlags(QStringLiteral("+"));
    SpeedButton5->hide();
    SpeedButton9->show();
}

void TMainForm::SpeedButton9Click() {
    if (messageBox(QStringLiteral("    Suppeampi tagipari kaikkiin?"), QStringLiteral("!"), MsgIcon::None,
                   mbOk | mbCancel) != Answer::Ok)
        return;
    Suppeammattagit1->setText(kWiderCaption);
    setAllLibraryFlags(QStringLiteral("-"));
    // The button just used gives way to its opposite, so the pair offers only the change that is
    // still to be made.
    SpeedButton9->hide();
    SpeedButton5->show();
}

// The hidden button of the pair is clicked too: only its enabled state counts.
void TMainForm::Suppeammattagit1Click() {
    // Any caption other than kNarrowerCaption leads to the widening button.
    if (Suppeammattagit1->text() == kNarrowerCaption) clickIfEnabled(SpeedButton9, [this] { SpeedButton9Click(); });
    else clickIfEnabled(SpeedButton5, [this] { SpeedButton5Click(); });
}

void TMainForm::setAllLibraryFlags(const QString& flag) {
    for (int r = 1; r <= taglibrary::kCount; ++r) StringGrid5->setCells(0, r, flag);
}

// Line 466 as "Tallenna" writes it: the flag cells in row order, then whatever followed the 100th character.
QString TMainForm::libraryFlagsLine(const QString& old) const {
    QString line;
    // Row r lands at index r - 1, which holds only while each cell has exactly one character.
    for (int r = 1; r <= taglibrary::kCount; ++r) line += StringGrid5->cells(0, r);
    // If the old line is no longer than kCount, mid() gives an empty string and only the flags
    // remain.
    return line + old.mid(taglibrary::kCount);
}

// "Palauta" makes every tag wide and offers all-narrow again; the menu item keeps its caption.
void TMainForm::restoreLibraryFlags() {
    // Does what SpeedButton5Click does to the flags and buttons, but without asking first.
    setAllLibraryFlags(QStringLiteral("+"));
    SpeedButton5->hide();
    SpeedButton9->show();
}
