#include "dialogs/trgblaskuri.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/colourtable.h"
#include "dialogs/tprojekti.h"
#include "dialogs/dialogparts.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/widgets/fit.h"
#include "platform/desktop/windowkind.h"

TRGBlaskuri* RGBlaskuri = nullptr;

using namespace dialogparts;

namespace {

// Pads to two digits, so 10 gives "0A"; Edit1 joins three such pairs.
QString hex2(int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

// Starts at 255 to match the "FF" labels. Only a click gives it focus, which keeps the sliders out
// of the tab order.
QSlider* trackBar(QWidget* parent, const char* name, const QString& hint) {
    auto* t = named(new QSlider(Qt::Horizontal, parent), name);
    t->setRange(0, 255);
    t->setValue(255);
    t->setTickPosition(QSlider::TicksBelow);
    t->setTickInterval(1);
    t->setFocusPolicy(Qt::ClickFocus);
    setHint(t, hint);
    return t;
}

}  // namespace

TRGBlaskuri::TRGBlaskuri(QWidget* parent) : TForm(QStringLiteral("RGBlaskuri"), QStringLiteral("RGB-laskuri"), parent) {
    setWindowKind(this, WindowKind::ToolWindow);
    Memo1 = named(new TStringMemo(this), "Memo1");
    Memo1->setLines(colourTableLines());
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    buildMixer();
    buildStrip();
    v->addWidget(GroupBox1);
    v->addWidget(EnhPanel1);
    fit::setFixedDesignSize(this, QSize(257, 241));
    centreOnScreen(this);
    setTabOrder(BitBtn1, ComboBox1);
    BitBtn1->setFocus();
    BitBtn1->installEventFilter(this);

    connectGuarded(TrackBar1, &QSlider::valueChanged, this, &TRGBlaskuri::TrackBar1Change);
    connectGuarded(TrackBar2, &QSlider::valueChanged, this, &TRGBlaskuri::TrackBar2Change);
    connectGuarded(TrackBar3, &QSlider::valueChanged, this, &TRGBlaskuri::TrackBar3Change);
    keepHandler(connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        if (!m_typedNameDone) runGuarded([&] { ComboBox1Click(index); });
    }));
    connectGuarded(BitBtn1, &QPushButton::clicked, this, &TRGBlaskuri::BitBtn1Click);
}

void TRGBlaskuri::buildMixer() {
    GroupBox1 = named(new QGroupBox(QStringLiteral("Värisekoitin"), this), "GroupBox1");
    setHint(GroupBox1, QStringLiteral("Värisekoitin|Värisekoitin"));
    auto* g = new QGridLayout(GroupBox1);
    Panel6 = named(new QWidget(GroupBox1), "Panel6");
    Panel6->setFixedSize(225, 57);
    Panel6->setAutoFillBackground(true);
    g->addWidget(Panel6, 0, 0, 1, 3);
    Label1 = named(new QLabel(QStringLiteral("R"), GroupBox1), "Label1");
    Label2 = named(new QLabel(QStringLiteral("G"), GroupBox1), "Label2");
    Label3 = named(new QLabel(QStringLiteral("B"), GroupBox1), "Label3");
    TrackBar1 = trackBar(GroupBox1, "TrackBar1", QStringLiteral("Muuta punaisen arvoa|Muuta punaisen arvoa"));
    TrackBar2 = trackBar(GroupBox1, "TrackBar2", QStringLiteral("Muuta vihreän arvoa|Muuta vihreän arvoa"));
    TrackBar3 = trackBar(GroupBox1, "TrackBar3", QStringLiteral("Muuta sinisen arvoa|Muuta sinisen arvoa"));
    Label4 = named(new QLabel(QStringLiteral("FF"), GroupBox1), "Label4");
    Label5 = named(new QLabel(QStringLiteral("FF"), GroupBox1), "Label5");
    Label6 = named(new QLabel(QStringLiteral("FF"), GroupBox1), "Label6");
    const QList<QWidget*> rows[] = {{Label1, TrackBar1, Label4}, {Label2, TrackBar2, Label5}, {Label3, TrackBar3, Label6}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) g->addWidget(rows[r][c], r + 1, c);
    ComboBox1 = named(new QComboBox(GroupBox1), "ComboBox1");
    ComboBox1->setEditable(true);
    // Typed text must not become an item: it would have no name and value lines in Memo1 at its
    // index.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->lineEdit()->installEventFilter(this);
    setHint(ComboBox1, QStringLiteral("Valitse värisävy|Valitse värisävy"));
    g->addWidget(ComboBox1, 4, 0, 1, 3);
    showCurrentColour();
}

void TRGBlaskuri::buildStrip() {
    EnhPanel1 = named(new TEnhPanel(this), "EnhPanel1");
    auto* h = new QHBoxLayout(EnhPanel1);
    Label7 = named(new QLabel(QStringLiteral("#"), EnhPanel1), "Label7");
    Label7->setStyleSheet(QStringLiteral("color: white; background: palette(highlight);"));
    Edit1 = named(new TEdit(QStringLiteral("FFFFFF"), EnhPanel1), "Edit1");
    Edit1->setFont(QFont(QStringLiteral("Fixedsys")));
    Edit1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1 = named(new QPushButton(QStringLiteral("&Kopioi arvo"), EnhPanel1), "BitBtn1");
    setHint(BitBtn1, QStringLiteral("Kopioi heksakoodi|Kopioi heksakoodi"));
    h->addWidget(Label7);
    h->addWidget(Edit1);
    h->addWidget(BitBtn1);
}

// Sets each part directly, since a slider already at 255 emits no valueChanged and would update
// nothing. The labels come first, so a slider that does move builds "FFFFFF" and not a mix with
// old digits.
void TRGBlaskuri::ResetToWhite() {
    Label4->setText(QStringLiteral("FF"));
    Label5->setText(QStringLiteral("FF"));
    Label6->setText(QStringLiteral("FF"));
    TrackBar1->setValue(255);
    TrackBar2->setValue(255);
    TrackBar3->setValue(255);
    ComboBox1->setEditText(QStringLiteral("White"));
    Edit1->setText(QStringLiteral("FFFFFF"));
    showCurrentColour();
}

QColor TRGBlaskuri::previewColour() const { return Panel6->palette().color(QPalette::Window); }

// Takes the colour from the labels, not the sliders, so callers must update the labels first. The
// "$" prefix marks the digits as hex: "80" becomes 128.
void TRGBlaskuri::showCurrentColour() {
    const QColor c(convert::strToInt("$" + Label4->text()), convert::strToInt("$" + Label5->text()),
                   convert::strToInt("$" + Label6->text()));
    QPalette p = Panel6->palette();
    p.setColor(QPalette::Window, c);
    Panel6->setPalette(p);
}

// The label is written first because both Edit1 and the preview are built from the labels. Moving
// red to 10 while the other two labels show "FF" gives "0AFFFF".
void TRGBlaskuri::trackBarChanged(QSlider* bar, QLabel* label) {
    label->setText(hex2(bar->value()));
    Edit1->setText(Label4->text() + Label5->text() + Label6->text());
    showCurrentColour();
}

void TRGBlaskuri::TrackBar1Change() { trackBarChanged(TrackBar1, Label4); }
void TRGBlaskuri::TrackBar2Change() { trackBarChanged(TrackBar2, Label5); }
void TRGBlaskuri::TrackBar3Change() { trackBarChanged(TrackBar3, Label6); }

void TRGBlaskuri::ComboBox1Click(int index) {
    const QString value = Memo1->lines().value(2 * index + 1);
    if (index < 0 || value.size() != 6) return;
    Edit1->setText(value);
    // All three labels change before any slider does. For "FF8000" the red slider's signal then
    // rebuilds Edit1 as "FF8000" instead of joining the new red with the old green and blue.
    Label4->setText(value.mid(0, 2));
    Label5->setText(value.mid(2, 2));
    Label6->setText(value.mid(4, 2));
    TrackBar1->setValue(convert::strToInt("$" + value.mid(0, 2)));
    TrackBar2->setValue(convert::strToInt("$" + value.mid(2, 2)));
    TrackBar3->setValue(convert::strToInt("$" + value.mid(4, 2)));
    showCurrentColour();
}

void TRGBlaskuri::BitBtn1Click() {
    QApplication::clipboard()->setText(Edit1->text());
    // One click uses up the pending replacement: the box is cleared even when
    // replacePendingValue() returns false and changes nothing.
    if (Projekti->CheckBox1->isChecked()) {
        replacePendingValue(QApplication::clipboard()->text());
        Projekti->CheckBox1->setChecked(false);
    }
    close();
    clickIfEnabled(Projekti->SpeedButton1, [] { Projekti->SpeedButton1Click(); });
}

// The digits are written only into the text the listing came from: once the page was edited
// or left, the listed position may hold something else. The caret goes to the start of the text.
bool TRGBlaskuri::replacePendingValue(const QString& digits) {
    const TProjekti::PendingValue& p = Projekti->Pending;
    if (MainForm->currentTab() != p.tab || MainForm->ColorMemo1->text() != p.text) return false;
    MainForm->InsertDialogText(p.start, p.length, digits);
    MainForm->ColorMemo1->setSelStart(0);
    return true;
}

bool TRGBlaskuri::eventFilter(QObject* watched, QEvent* e) {
    // Qt's combo box chooses a typed name that matches an item when its editing ends;
    // only a choice from the list loads a colour here.
    if (watched == ComboBox1->lineEdit() && !m_typedNameDone) {
        const int key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e)->key() : 0;
        if (e->type() == QEvent::FocusOut || key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_typedNameDone = true;
            // Cleared by a posted call, so the flag is still set while the combo box handles this
            // event and emits activated.
            postCall(this, [this] { m_typedNameDone = false; });
        }
    }
    if (watched == BitBtn1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        runGuarded([&] { BitBtn1KeyDown(k); });
        if (k->key() == Qt::Key_Escape) return true;  // the dialog's own Esc would close without copying
    }
    return TForm::eventFilter(watched, e);
}

// Every opening starts on "&Kopioi arvo", whose keys move the colour.
void TRGBlaskuri::showEvent(QShowEvent* e) {
    TForm::showEvent(e);
    BitBtn1->setFocus();
}

// Q/W, A/S and Z/X lower and raise red, green and blue by 10, as do 7/8, 4/5 and 1/2 on the
// numeric keypad. Digits of the top row do nothing here. The sliders' signals then update the
// labels, Edit1 and the preview.
void TRGBlaskuri::BitBtn1KeyDown(QKeyEvent* e) {
    const bool pad = e->modifiers() & Qt::KeypadModifier;
    // Clamped to the slider range: 250 plus 10 stops at 255, and 5 minus 10 at 0.
    auto step = [](QSlider* bar, int by) { bar->setValue(qBound(0, bar->value() + by, 255)); };
    switch (e->key()) {
    case Qt::Key_Q: if (!pad) step(TrackBar1, -10); break;
    case Qt::Key_W: if (!pad) step(TrackBar1, 10); break;
    case Qt::Key_A: if (!pad) step(TrackBar2, -10); break;
    case Qt::Key_S: if (!pad) step(TrackBar2, 10); break;
    case Qt::Key_Z: if (!pad) step(TrackBar3, -10); break;
    case Qt::Key_X: if (!pad) step(TrackBar3, 10); break;
    case Qt::Key_7: if (pad) step(TrackBar1, -10); break;
    case Qt::Key_8: if (pad) step(TrackBar1, 10); break;
    case Qt::Key_4: if (pad) step(TrackBar2, -10); break;
    case Qt::Key_5: if (pad) step(TrackBar2, 10); break;
    case Qt::Key_1: if (pad) step(TrackBar3, -10); break;
    case Qt::Key_2: if (pad) step(TrackBar3, 10); break;
    // Copies like BitBtn1Click(), but leaves a pending replacement and its checkbox alone and does
    // not call SpeedButton1Click().
    case Qt::Key_Escape:
        QApplication::clipboard()->setText(Edit1->text());
        close();
        break;
    default: break;
    }
}
