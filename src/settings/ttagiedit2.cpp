#include "settings/ttagiedit2.h"

#include <QVBoxLayout>

#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "settings/settingslines.h"
#include "settings/tageditparts.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"
#include "platform/desktop/windowkind.h"

TTagiedit2* Tagiedit2 = nullptr;

TTagiedit2::TTagiedit2(QWidget* parent) : TForm(QStringLiteral("Tagiedit2"), QStringLiteral("Tagieditori"), parent) {
    setWindowKind(this, WindowKind::ToolWindow);
    buildFields();
    resize(443, 241);
    connectHandlers();
}

namespace {
template <typename W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
}  // namespace

void TTagiedit2::buildFields() {
    GroupBox1 = named(new QGroupBox(QStringLiteral("GroupBox1"), this), QStringLiteral("GroupBox1"));
    Label2 = named(new QLabel(QStringLiteral("Laajempi tagipari"), GroupBox1), QStringLiteral("Label2"));
    Edit1 = named(new TEdit(QStringLiteral("Edit1"), GroupBox1), QStringLiteral("Edit1"));
    Label3 = named(new QLabel(QStringLiteral("Suppeampi tagipari"), GroupBox1), QStringLiteral("Label3"));
    Edit2 = named(new TEdit(QStringLiteral("Edit2"), GroupBox1), QStringLiteral("Edit2"));
    Edit3 = named(new TEdit(QStringLiteral("Edit3"), this), QStringLiteral("Edit3"));
    Edit4 = named(new TEdit(QStringLiteral("Edit4"), this), QStringLiteral("Edit4"));
    Label1 = named(new QLabel(QStringLiteral("Kursorin paikka:"), GroupBox1), QStringLiteral("Label1"));
    // These two are in no layout; they carry numbers to store and FormActivate.
    Edit3->hide();
    Edit4->hide();
    auto* box = new QVBoxLayout(GroupBox1);
    // The casts give the list one element type, which a braced list in a range-for needs.
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label1)})
        box->addWidget(w);
    Memo1 = tagedit::logMemo(this, QStringLiteral("Memo1"), true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(GroupBox1);
    layout->addWidget(Memo1, 1);
    tagedit::bottomStrip(this, layout, SpeedButton9, SpeedButton5, SpeedButton8);
}

void TTagiedit2::connectHandlers() {
    tagedit::onFormActivate(this, this, [this] { FormActivate(); });
    tagedit::onKeyDown(Edit1, this, [this](int key, Qt::KeyboardModifiers shift) { Edit1KeyDown(key, shift); });
    tagedit::onKeyDown(Edit2, this, [this](int key, Qt::KeyboardModifiers shift) { Edit2KeyDown(key, shift); });
    connectGuarded(SpeedButton8, &QToolButton::clicked, this, &TTagiedit2::SpeedButton8Click);
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, &TTagiedit2::SpeedButton5Click);
    connectGuarded(SpeedButton9, &QToolButton::clicked, this, &TTagiedit2::SpeedButton9Click);
}

void TTagiedit2::showEvent(QShowEvent* e) {
    TForm::showEvent(e);
    tagedit::centreOnScreen(this);
}

void TTagiedit2::FormActivate() {
    // Only the wide form gets a stored caret position; Edit2 is left as it is.
    tagedit::placeCaret(Edit1, Edit4->text());
    Label1->setText(tagedit::caretText(Edit1));
}

void TTagiedit2::Edit1KeyDown(int Key, Qt::KeyboardModifiers) {
    if (tagedit::isEnter(Key)) store(Edit1, 1);
}

void TTagiedit2::Edit2KeyDown(int Key, Qt::KeyboardModifiers) {
    if (tagedit::isEnter(Key)) store(Edit2, 3);
}

// The library grid keeps its names and flags; the library reads the refreshed copy.
void TTagiedit2::store(TEdit* edit, int first) {
    const int p = convert::strToInt(Edit3->text());
    SettingsLines s = Asetukset->settingsLines();
    if (SettingsLines::fitsOneLine(edit->text())) {  // else neither the text nor its offset
        s.setLine(p + first, edit->text());
        s.setLine(p + first + 1, tagedit::caretOffset(edit));
    }
    Asetukset->setSettingsLines(s);
    Tagiedit->Memo1->setLines(s.lines());
    tagedit::appendLine(Memo1, edit->text());
    Label1->setText(tagedit::caretText(edit));
}

void TTagiedit2::SpeedButton8Click() {
    // This drops whatever SpeedButton5Click had read into the copy; the live lines are what gets
    // written.
    Tagiedit->Memo1->setLines(Asetukset->Memo1->lines());
    // Lines never loaded from the file are never written over it.
    if (Asetukset->settingsLoaded()) settingsfile::write(Asetukset->SettingsPath, SettingsLines(Tagiedit->Memo1->lines()));
    close();
}

// Closed first: a file that cannot be read is reported with the editor already gone.
void TTagiedit2::SpeedButton5Click() {
    close();
    // The live lines stay as they are, so the next store replaces this copy with them.
    Tagiedit->Memo1->setLines(settingsfile::read(Asetukset->SettingsPath).lines());
}

// Closing stores nothing: typed text counts only once Enter has passed it to store.
void TTagiedit2::SpeedButton9Click() { close(); }
