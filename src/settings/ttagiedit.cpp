#include "settings/ttagiedit.h"

#include <QVBoxLayout>

#include "editor/tmainform.h"
#include "platform/text/errors.h"
#include "settings/settingslines.h"
#include "settings/tageditparts.h"
#include "settings/tasetukset.h"
#include "platform/desktop/windowkind.h"

TTagiedit* Tagiedit = nullptr;

namespace {
constexpr int kPresetRows = 12;
// Entry r - 1 belongs to grid row r, because row 0 holds the headings.
const char* const kKeys[kPresetRows] = {"Alt+A", "Alt+S", "Alt+D", "Alt+F", "Alt+G", "Alt+H",
                                        "Alt+Z", "Alt+X", "Alt+C", "Alt+V", "Alt+B", "Alt+N"};
}  // namespace

TTagiedit::TTagiedit(QWidget* parent) : TForm(QStringLiteral("Tagiedit"), QStringLiteral("Tagieditori"), parent) {
    setWindowKind(this, WindowKind::ToolWindow);
    Memo1 = new TMemo(this);
    Memo1->setAnsiOnly(false);  // a copy of the settings lines, paths included
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    // Until the first settings load replaces it, the copy is 500 empty lines.
    Memo1->setLines(QStringList(500, QString()));
    buildFields();
    buildButtons();
    resize(442, 184);
    connectHandlers();
}

void TTagiedit::buildFields() {
    GroupBox1 = new QGroupBox(QStringLiteral("GroupBox1"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Edit1 = new TEdit(QStringLiteral("Edit1"), GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new TEdit(QStringLiteral("Edit2"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->hide();
    Label1 = new QLabel(QStringLiteral("Kursorin paikka:"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* box = new QVBoxLayout(GroupBox1);
    box->addWidget(Edit1);
    box->addWidget(Label1);
    Memo2 = tagedit::logMemo(this, QStringLiteral("Memo2"), false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(GroupBox1);
    layout->addWidget(Memo2, 1);
}

void TTagiedit::buildButtons() {
    tagedit::bottomStrip(this, static_cast<QVBoxLayout*>(layout()), SpeedButton9, SpeedButton5, SpeedButton8);
}

void TTagiedit::connectHandlers() {
    tagedit::onFormActivate(this, this, [this] { FormActivate(); });
    tagedit::onKeyDown(Edit1, this, [this](int key, Qt::KeyboardModifiers shift) { Edit1KeyDown(key, shift); });
    connectGuarded(SpeedButton8, &QToolButton::clicked, this, &TTagiedit::SpeedButton8Click);
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, &TTagiedit::SpeedButton5Click);
    connectGuarded(SpeedButton9, &QToolButton::clicked, this, &TTagiedit::SpeedButton9Click);
}

void TTagiedit::showEvent(QShowEvent* e) {
    TForm::showEvent(e);
    tagedit::centreOnScreen(this);
}

void TTagiedit::FormActivate() {
    // The caret is placed before the label reads it, or the label would show the old position.
    tagedit::placeCaret(Edit1, Edit2->text());
    Label1->setText(tagedit::caretText(Edit1));
}

// Enter stores the text into the row under the last mouse release on "Perus", which may not be
// the row the keyboard chose.
void TTagiedit::Edit1KeyDown(int Key, Qt::KeyboardModifiers) {
    if (!tagedit::isEnter(Key)) return;
    // With a Y of 0 or less no preset changes, yet the text is still logged and the caret display
    // refreshed.
    if (MainForm->PresetGridMouseY > 0) storeUnderLastMouseUp();
    Memo1->setLines(Asetukset->Memo1->lines());
    tagedit::appendLine(Memo2, Edit1->text());
    Label1->setText(tagedit::caretText(Edit1));
}

// A text that would not stay one settings line is not stored, nor its offset.
void TTagiedit::storeUnderLastMouseUp() {
    if (!SettingsLines::fitsOneLine(Edit1->text())) return;
    int col = 0, row = 0;
    MainForm->StringGrid1->mouseToCell(MainForm->PresetGridMouseX, MainForm->PresetGridMouseY, col, row);
    if (row < 1) row = 1;
    MainForm->StringGrid1->setCells(1, row, Edit1->text());
    SettingsLines s = Asetukset->settingsLines();
    s.setLine(2 * row - 2, Edit1->text());
    s.setLine(2 * row - 1, tagedit::caretOffset(Edit1));
    Asetukset->setSettingsLines(s);
}

// "Tallenna nykyiset tagit": the lines as they stand, without collecting the windows' state.
void TTagiedit::SpeedButton8Click() {
    Memo1->setLines(Asetukset->Memo1->lines());
    // Lines never loaded from the file are never written over it.
    if (Asetukset->settingsLoaded()) settingsfile::write(Asetukset->SettingsPath, SettingsLines(Memo1->lines()));
    // Not reached when the write throws, so the editor then stays open.
    close();
}

// "Avaa talletetut tagit": only the copy and the grid; the presets keep the live lines.
void TTagiedit::SpeedButton5Click() {
    // If the read throws, the copy and the grid keep what they had and the editor stays open.
    Memo1->setLines(settingsfile::read(Asetukset->SettingsPath).lines());
    refillPresetGrid();
    close();
}

void TTagiedit::refillPresetGrid() {
    TStringGrid* g = MainForm->StringGrid1;
    g->setCells(0, 0, QStringLiteral("Pikanäppäin"));
    g->setCells(1, 0, QStringLiteral("Tagit"));
    const QStringList copy = Memo1->lines();
    for (int r = 1; r <= kPresetRows; ++r) {
        g->setCells(0, r, QLatin1String(kKeys[r - 1]));
        g->setCells(1, r, copy.value(2 * r - 2));
    }
}

void TTagiedit::SpeedButton9Click() { close(); }
