#include <QDateTime>
#include <QLocale>

#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/widgets/imageindex.h"

namespace {

QToolButton* dropDownButton(QToolBar* bar, const char* name, const QString& hint, const QString& face, int image,
                            QMenu* menu) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setText(face);
    setImageIndex(b, image);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);  // the focus stays in the editor
    b->setFixedHeight(23);
    b->setMenu(menu);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(b);
    return b;
}

// The size follows from the item's place in the menu, not from its caption, so reordering the menu
// changes what each item inserts. With step 2 the first item gets 2 and the second 4.
void setElements(const QList<QAction*>& items, const QString& pattern, int step) {
    for (int i = 0; i < items.size(); ++i) items[i]->setData(pattern.arg(step * (i + 1)));
}

// Returns the element of the first ticked item, or an empty string when none is ticked, which
// insertAfterSelection takes as nothing to insert.
QString tickedElement(const QMenu* menu) {
    for (const QAction* a : menu->actions())
        if (a->isChecked()) return a->data().toString();
    return {};
}

// The locale's long time format names the time zone; the regional long time the user knows
// from the desktop is the time of day alone.
QString longTimeFormat() {
    const QString f = QLocale().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : f) {
        // A t between quotes is literal text and is kept; only an unquoted one stands for the
        // zone. The quotes are copied too, as the result is used as a format again. A doubled
        // quote flips the flag twice and so changes nothing.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        out += c;
    }
    // Dropping the zone can leave a space behind: "HH:mm:ss t" becomes "HH:mm:ss " and is trimmed
    // to "HH:mm:ss".
    return out.trimmed();
}

QString timeNow() { return QLocale().toString(QTime::currentTime(), longTimeFormat()); }
QString dateNow() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

}  // namespace

void TMainForm::buildInsertMenu() {
    // Makes ToolButton57 and ToolButton59, which connectInsertMenu needs at the end.
    buildLineAndSpacerButtons();
    PvmKlo1 = Lisaa1->addMenu(QStringLiteral("&Päivämäärä/aika"));
    PvmKlo1->setObjectName(QStringLiteral("PvmKlo1"));
    klo1 = addMenuItem(PvmKlo1, QStringLiteral("klo1"), QStringLiteral("klo"));
    pvm1 = addMenuItem(PvmKlo1, QStringLiteral("pvm1"), QStringLiteral("pvm"));
    pvmklo2 = addMenuItem(PvmKlo1, QStringLiteral("pvmklo2"), QStringLiteral("pvm/klo"));
    Lisaa1->addSeparator();
    Tuvarologo1 = addMenuItem(Lisaa1, QStringLiteral("Tuvarologo1"), QStringLiteral("Made with &Tuvaro - logo"));
    connectInsertMenu();
}

void TMainForm::buildLineAndSpacerButtons() {
    setElements(PopupMenu6->actions(), QStringLiteral("<HR SIZE=\"%1\" WIDTH=\"100%\" COLOR=\"silver\">"), 2);
    setElements(PopupMenu7->actions(),
                QStringLiteral("<OBJECT style=\"visibility:hidden\" vspace=\"%1\"></OBJECT>"), 10);
    // One size of each is ticked from the start; every settings load ticks the first again.
    chooseSize(PopupMenu6, Viiva11);
    chooseSize(PopupMenu7, Tyhjalue11);
    ToolButton57 = dropDownButton(ToolBar3Row2, "ToolButton57", QStringLiteral("Lisää horisontaalinen viiva"),
                                  QStringLiteral("HR"), 11, PopupMenu6);
    ToolButton59 = dropDownButton(ToolBar3Row2, "ToolButton59", QStringLiteral("Lisää tyhjä alue"),
                                  QStringLiteral("[ ]"), 12, PopupMenu7);
}

void TMainForm::connectInsertMenu() {
    connectGuarded(Viiva11, &QAction::triggered, this, &TMainForm::Viiva11Click);
    connectGuarded(Viiva21, &QAction::triggered, this, &TMainForm::Viiva21Click);
    connectGuarded(Viiva31, &QAction::triggered, this, &TMainForm::Viiva31Click);
    connectGuarded(Viiva41, &QAction::triggered, this, &TMainForm::Viiva41Click);
    connectGuarded(Viiva51, &QAction::triggered, this, &TMainForm::Viiva51Click);
    connectGuarded(Tyhjalue11, &QAction::triggered, this, &TMainForm::Tyhjalue11Click);
    connectGuarded(Tyhjalue21, &QAction::triggered, this, &TMainForm::Tyhjalue21Click);
    connectGuarded(Tyhjalue31, &QAction::triggered, this, &TMainForm::Tyhjalue31Click);
    connectGuarded(Tyhjalue41, &QAction::triggered, this, &TMainForm::Tyhjalue41Click);
    connectGuarded(Tyhjalue51, &QAction::triggered, this, &TMainForm::Tyhjalue51Click);
    connectGuarded(ToolButton57, &QToolButton::clicked, this, &TMainForm::ToolButton57Click);
    connectGuarded(ToolButton59, &QToolButton::clicked, this, &TMainForm::ToolButton59Click);
    // aboutToShow comes before the submenu is drawn, so the captions are already fresh when it
    // appears.
    connectGuarded(PvmKlo1, &QMenu::aboutToShow, this, &TMainForm::PvmKlo1Click);
    connectGuarded(klo1, &QAction::triggered, this, &TMainForm::klo1Click);
    connectGuarded(pvm1, &QAction::triggered, this, &TMainForm::pvm1Click);
    connectGuarded(pvmklo2, &QAction::triggered, this, &TMainForm::pvmklo2Click);
    connectGuarded(Tuvarologo1, &QAction::triggered, this, &TMainForm::Tuvarologo1Click);
}

// The chosen size stays the button's choice and goes in at once.
void TMainForm::chooseSize(QMenu* menu, QAction* item) {
    // Ticking by code sends no triggered signal, so this loop inserts nothing by itself. Clicking
    // a ticked item can untick it before its handler runs; setting every item here puts the tick
    // back.
    for (QAction* a : menu->actions()) a->setChecked(a == item);
}

void TMainForm::chooseLine(QAction* item) {
    // The tick has to move first, because ToolButton57Click reads the element from the ticked
    // item.
    chooseSize(PopupMenu6, item);
    clickIfEnabled(ToolButton57, [this] { ToolButton57Click(); });
}

void TMainForm::chooseSpacer(QAction* item) {
    chooseSize(PopupMenu7, item);
    clickIfEnabled(ToolButton59, [this] { ToolButton59Click(); });
}

void TMainForm::Viiva11Click() { chooseLine(Viiva11); }
void TMainForm::Viiva21Click() { chooseLine(Viiva21); }
void TMainForm::Viiva31Click() { chooseLine(Viiva31); }
void TMainForm::Viiva41Click() { chooseLine(Viiva41); }
void TMainForm::Viiva51Click() { chooseLine(Viiva51); }
void TMainForm::Tyhjalue11Click() { chooseSpacer(Tyhjalue11); }
void TMainForm::Tyhjalue21Click() { chooseSpacer(Tyhjalue21); }
void TMainForm::Tyhjalue31Click() { chooseSpacer(Tyhjalue31); }
void TMainForm::Tyhjalue41Click() { chooseSpacer(Tyhjalue41); }
void TMainForm::Tyhjalue51Click() { chooseSpacer(Tyhjalue51); }

void TMainForm::ToolButton57Click() { insertAfterSelection(tickedElement(PopupMenu6)); }
void TMainForm::ToolButton59Click() { insertAfterSelection(tickedElement(PopupMenu7)); }

// The selected text stays in place, no longer selected, with the element right after it.
void TMainForm::insertAfterSelection(const QString& element) {
    // Returning here also keeps the page from being marked as modified when nothing goes in.
    if (element.isEmpty()) return;
    // setSelText overwrites the selection, so the selected text is written back in front of the
    // element. With nothing selected the element alone goes in at the caret.
    ColorMemo1->setSelText(ColorMemo1->selText() + element);
    Pages[currentTab()].Modified = true;
}

void TMainForm::replaceSelection(const QString& text) {
    ColorMemo1->setSelText(text);
    Pages[currentTab()].Modified = true;
}

// The captions show the moment the submenu opened; a choice reads the clock again.
void TMainForm::PvmKlo1Click() {
    // Each clock value is read once and used in two captions, so the combined caption agrees with
    // the single ones.
    const QString time = timeNow(), date = dateNow();
    klo1->setText(QStringLiteral("Klo: ") + time);
    pvm1->setText(QStringLiteral("Pvm: ") + date);
    pvmklo2->setText(QStringLiteral("Pvm/klo: ") + date + QStringLiteral(" / ") + time);
}

void TMainForm::klo1Click() { replaceSelection(timeNow()); }
void TMainForm::pvm1Click() { replaceSelection(dateNow()); }
void TMainForm::pvmklo2Click() { replaceSelection(dateNow() + QStringLiteral(" / ") + timeNow()); }

void TMainForm::Tuvarologo1Click() {
    // The path is joined straight on to SiteAddress1, in the link and in the image alike, so that
    // address has to end with a slash.
    replaceSelection(QStringLiteral("<A HREF=\"") + SiteAddress1 + QStringLiteral("Tuvaro/index.htm\"><IMG SRC=\"") +
                     SiteAddress1 + QStringLiteral("Tuvaro/3dlogo.jpg\" alt=\"Tuvaro light - kotisivujen helppoon "
                                                   "tuottamiseen\" border=0></A>"));
}
