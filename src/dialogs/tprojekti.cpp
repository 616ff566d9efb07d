#include "dialogs/tprojekti.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/dialogparts.h"
#include "editor/tmainform.h"
#include "platform/text/errors.h"
#include "platform/widgets/fit.h"
#include "platform/widgets/icons.h"
#include "platform/desktop/windowbounds.h"
#include "settings/tasetukset.h"
#include "platform/desktop/windowkind.h"

TProjekti* Projekti = nullptr;

using namespace dialogparts;

namespace {

// Wraps a control in a tab page of its own. The content arrives without a parent and is owned by
// the page from here on; the returned page serves later to activate the tab.
QWidget* page(TPageControl* pc, const char* name, const QString& caption, QWidget* content) {
    auto* p = named(new QWidget(pc), name);
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    content->setParent(p);
    v->addWidget(content);
    pc->addTab(p, caption);
    return p;
}

// The list has no parent yet; page() gives it one. The hand cursor marks the lists whose double
// click inserts into the document.
TListBox* entryList(const char* name, const QString& hint, bool hand) {
    auto* l = named(new TListBox, name);
    setHint(l, hint);
    if (hand) l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

TProjekti::TProjekti(QWidget* parent) : TForm(QStringLiteral("Projekti"), QStringLiteral("Projekti"), parent) {
    setWindowKind(this, WindowKind::ToolWindow);
    resize(184, 302);
    setMinimumSize(141, 200);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    buildPages();
    buildStrip();
    v->addWidget(PageControl1, 1);
    v->addWidget(EnhPanel1);
    connectHandlers();
}

void TProjekti::buildPages() {
    PageControl1 = named(new TPageControl(this), "PageControl1");
    PageControl1->setMultiLine(true);
    TreeView1 = named(new QTreeWidget, "TreeView1");
    TreeView1->setHeaderHidden(true);
    fit::scrollSideways(TreeView1);
    setHint(TreeView1, QStringLiteral("Puu-näkymä|Ohjelma etsii listan objektin"));
    TreeView1->viewport()->installEventFilter(this);
    TabSheet1 = page(PageControl1, "TabSheet1", QStringLiteral("Puu"), TreeView1);
    ListBox1 = entryList("ListBox1", QStringLiteral("Kuvat|Lisää kuva hiiren tuplapainalluksella"), true);
    TabSheet2 = page(PageControl1, "TabSheet2", QStringLiteral("Kuvat"), ListBox1);
    ListBox2 = entryList("ListBox2", QStringLiteral("Linkit|Lisää linkki hiiren tuplapainalluksella"), true);
    TabSheet3 = page(PageControl1, "TabSheet3", QStringLiteral("Linkit"), ListBox2);
    ListBox3 = entryList("ListBox3", QStringLiteral("Hexakoodit|Siirrä RGBlaskuriin tuplapainalluksella"), false);
    TabSheet4 = page(PageControl1, "TabSheet4", QStringLiteral("Hex"), ListBox3);
    CheckBox1 = named(new QCheckBox(QStringLiteral("kopioi"), TabSheet4), "CheckBox1");
    CheckBox1->hide();
    ListBox4 = entryList("ListBox4",
                         QStringLiteral("Tiedostot|Kaikki tällähetkellä avatut tiedostot, valitse hiiren tuplapainalluksella"),
                         false);
    QStringList lines{QStringLiteral("Nimetön")};
    for (int i = 1; i < 100; ++i) lines << QString();
    ListBox4->setLines(lines);
    ListBox4->setContextMenuPolicy(Qt::CustomContextMenu);
    TabSheet5 = page(PageControl1, "TabSheet5", QStringLiteral("Dokumentit"), ListBox4);
    PageControl1->setActivePageIndex(0);
}

void TProjekti::buildStrip() {
    EnhPanel1 = named(new TEnhPanel(this), "EnhPanel1");
    EnhPanel1->setFixedHeight(30);
    auto* h = new QHBoxLayout(EnhPanel1);
    h->setContentsMargins(4, 2, 4, 2);
    SpeedButton2 = named(new QToolButton(EnhPanel1), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("Sulje"));
    SpeedButton2->setToolTip(QStringLiteral("Sulje"));
    setGlyph(SpeedButton2, QStringLiteral("window-close"));
    SpeedButton1 = named(new QToolButton(EnhPanel1), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("Päivitä"));
    SpeedButton1->setToolTip(QStringLiteral("Päivitä"));
    setGlyph(SpeedButton1, QStringLiteral("view-refresh"));
    h->addWidget(SpeedButton2);
    h->addWidget(SpeedButton1);
    h->addStretch(1);
}

void TProjekti::connectHandlers() {
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TProjekti::SpeedButton1Click);
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, &TProjekti::SpeedButton2Click);
    connectGuarded(ListBox1, &QListWidget::itemDoubleClicked, this, &TProjekti::ListBox1DblClick);
    connectGuarded(ListBox2, &QListWidget::itemDoubleClicked, this, &TProjekti::ListBox2DblClick);
    connectGuarded(ListBox3, &QListWidget::itemDoubleClicked, this, &TProjekti::ListBox3DblClick);
    connectGuarded(ListBox4, &QListWidget::itemClicked, this, &TProjekti::ListBox4Click);
    keepHandler(connect(ListBox4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MainForm->PopupMenu2->popup(ListBox4->mapToGlobal(p)); }));
}

// The tree's clicks come from its viewport, so that a click beside the nodes counts too.
bool TProjekti::eventFilter(QObject* watched, QEvent* e) {
    if (watched == TreeView1->viewport()) {
        // The press has already made the node current, so the handler finds it there. Qt sends a
        // release before the double-click event too, so TreeView1Click() runs ahead of
        // TreeView1DblClick().
        if (e->type() == QEvent::MouseButtonRelease) runGuarded([this] { TreeView1Click(); });
        if (e->type() == QEvent::MouseButtonDblClick) runGuarded([this] { TreeView1DblClick(); });
    }
    return TForm::eventFilter(watched, e);
}

void TProjekti::setOnTop(bool onTop) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const bool shown = isVisible() && !m_closing;
    // Qt re-creates the native window for the new flag and would place the client where the frame was.
    const QRect bounds = windowbounds::bounds(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    setGeometry(bounds);
    if (shown) show();
}

void TProjekti::closeEvent(QCloseEvent* e) {
    runGuarded([this] { FormClose(); });
    e->accept();
}

void TProjekti::FormClose() {
    // The window still counts as visible during its close event; without this mark setOnTop()
    // would show it again in the middle of closing.
    m_closing = true;
    setOnTop(false);
    m_closing = false;
}

void TProjekti::SpeedButton2Click() {
    // Closing goes through the matching button of Asetukset, so both ways run the same handler;
    // Asetukset must exist by then.
    clickIfEnabled(Asetukset->SpeedButton4, [] { Asetukset->SpeedButton4Click(); });
}
