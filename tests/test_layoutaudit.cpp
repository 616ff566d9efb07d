#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "appfixture.h"
#include "fakebrowser.h"
#include "dialogs/taboutbox.h"
#include "dialogs/tesikatselu1.h"
#include "dialogs/thakutiedot.h"
#include "dialogs/tinfoform.h"
#include "dialogs/tmerkit.h"
#include "dialogs/tposti.h"
#include "dialogs/tprojekti.h"
#include "dialogs/trgblaskuri.h"
#include "dialogs/tsplash.h"
#include "dialogs/tvarit.h"
#include "editor/tmainform.h"
#include "platform/widgets/splitter.h"
#include "platform/widgets/stringgrid.h"
#include "platform/widgets/wrappingtabbar.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"
#include "settings/ttagiedit2.h"
#include "wizards/tintkuva.h"
#include "wizards/tpolku.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"

namespace {

QString nameOf(const QWidget* w) {
    QStringList parts;
    for (; w; w = w->parentWidget()) {
        QString n = w->objectName();
        if (n.isEmpty()) n = QString::fromLatin1(w->metaObject()->className());
        parts.prepend(n);
        if (w->isWindow()) break;
    }
    return parts.join(QLatin1Char('/'));
}

// The width a button needs for its text and picture, without the style's minimum width.
int neededWidth(const QPushButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.features = b->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    QSize content = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    if (!b->icon().isNull()) content.rwidth() += b->iconSize().width() + 4;
    opt.text.clear();
    return b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, content, b).width();
}

// Controls whose own children are their inner parts, not controls laid out by a window.
bool isLeafControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

// The controls that are cut where they reach outside their parent; pictures and scrolling
// texts are clipped by design.
bool isClippable(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return (label && label->pixmap().isNull()) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QToolBar*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

bool isPicture(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->pixmap().isNull();
}

bool above(const QWidget* top, const QWidget* below) {
    const QObjectList& order = top->parentWidget()->children();
    return order.indexOf(top) > order.indexOf(below);
}

// An opaque control that covers another wholly, from above, hides it by design until it hides.
bool covers(const QWidget* top, const QWidget* below) {
    return top->autoFillBackground() && top->geometry().contains(below->geometry()) && above(top, below);
}

// Layers the windows are designed with: a control lying on a picture, a panel covering what
// shows when it hides, a collapse button lying on its splitter, a window's size grip.
bool layered(const QWidget* a, const QWidget* b) {
    if ((isPicture(a) && above(b, a)) || (isPicture(b) && above(a, b))) return true;
    if (covers(a, b) || covers(b, a)) return true;
    if (qobject_cast<const QSizeGrip*>(a) || qobject_cast<const QSizeGrip*>(b)) return true;
    for (const QWidget* w : {a, b})
        for (const TSplitter* s : w->window()->findChildren<TSplitter*>())
            if (s != w && s->isVisible() && inWindow(s).contains(inWindow(w))) return true;
    return false;
}

int buttonTextRoom(const QToolButton* t) {
    const int frame = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
    int room = t->width() - 2 * frame;
    if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) room -= t->iconSize().width() + 4;
    if (t->popupMode() == QToolButton::MenuButtonPopup)
        room -= t->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, t);
    return room;
}

class Audit {
public:
    QStringList faults;

    void window(QWidget* w, const QString& state) {
        m_state = state;
        if (!w->isVisible()) w->show();
        AppFixture::processEvents();
        // Where a window is placed is the window bounds' business; here, whether it can fit.
        m_area = QRect(QPoint(0, 0), w->screen()->availableGeometry().size());
        m_frame = w->window()->geometry().topLeft() - w->window()->frameGeometry().topLeft();
        if (w->isWindow() && !m_area.contains(QRect(QPoint(0, 0), w->frameGeometry().size())))
            fault(w, QStringLiteral("is larger than the work area: %1").arg(sizeText(w->frameGeometry().size())));
        walk(w);
    }

private:
    void fault(const QWidget* w, const QString& what) {
        const QString f = QStringLiteral("%1 [%2]: %3").arg(nameOf(w), m_state, what);
        if (!faults.contains(f)) faults << f;
    }

    void walk(QWidget* w) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            walkPages(tabs);
            return;
        }
        check(w);
        checkInWorkArea(w);
        if (isLeafControl(w)) return;
        QList<QWidget*> shown;
        for (QObject* o : w->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow() || !c->isVisible()) continue;
            shown << c;
            walk(c);
        }
        checkSiblings(w, shown);
    }

    // Every page of a page control, each in its turn; the page shown at first is shown again.
    void walkPages(QTabWidget* tabs) {
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            tabs->setCurrentIndex(i);  // as the user's switch, so the page fits itself as it does then
            AppFixture::processEvents();
            check(tabs->tabBar());
            walk(tabs->currentWidget());
        }
        tabs->setCurrentIndex(first);
    }

    void checkSiblings(QWidget* parent, const QList<QWidget*>& shown) {
        if (qobject_cast<QStackedWidget*>(parent)) return;
        for (int i = 0; i < shown.size(); ++i) {
            const QRect r = shown[i]->geometry();
            if (isClippable(shown[i]) && !parent->rect().contains(r))
                fault(shown[i], QStringLiteral("reaches outside %1").arg(parent->objectName()));
            for (int j = i + 1; j < shown.size(); ++j)
                if (r.intersects(shown[j]->geometry()) && !layered(shown[i], shown[j]))
                    fault(shown[i], QStringLiteral("overlaps %1").arg(nameOf(shown[j]).section(QLatin1Char('/'), -1)));
        }
    }

    void check(QWidget* w) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) checkButton(b);
        else if (auto* l = qobject_cast<QLabel*>(w)) checkLabel(l);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) checkGroupBox(g);
        else if (auto* t = qobject_cast<QTabBar*>(w)) checkTabs(t, t);
        else if (auto* t = qobject_cast<WrappingTabBar*>(w)) checkTabs(t, t->tabs());
        else if (auto* t = qobject_cast<QToolBar*>(w)) checkToolBar(t);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) checkInstruction(m);
        else if (auto* e = qobject_cast<QLineEdit*>(w)) checkEdit(e);
        else if (auto* g = qobject_cast<TStringGrid*>(w)) checkGridHeader(g);
        else if (auto* v = qobject_cast<QListView*>(w)) checkNames(v);
    }

    void checkButton(QAbstractButton* b) {
        auto* t = qobject_cast<QToolButton*>(b);
        const bool arrow = t && t->arrowType() != Qt::NoArrow;
        if (b->text().isEmpty() && b->icon().isNull() && !arrow) {
            fault(b, QStringLiteral("has no picture and no text"));
            return;
        }
        if (b->text().isEmpty()) return;
        const int text = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            if (neededWidth(p) > p->width()) fault(b, QStringLiteral("cuts \"%1\"").arg(b->text()));
        } else if (t) {
            const bool textShown = t->icon().isNull() || t->toolButtonStyle() != Qt::ToolButtonIconOnly;
            if (textShown && text > buttonTextRoom(t)) fault(b, QStringLiteral("cuts \"%1\"").arg(b->text()));
        } else if (b->sizeHint().width() > b->width()) {
            fault(b, QStringLiteral("cuts \"%1\"").arg(b->text()));
        }
    }

    void checkLabel(QLabel* l) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return;
        const QSize need = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : l->sizeHint();
        if (need.width() > l->width() || need.height() > l->height())
            fault(l, QStringLiteral("cuts \"%1\"").arg(l->text()));
    }

    void checkGroupBox(QGroupBox* g) {
        if (g->title().isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (!g->rect().contains(label)) fault(g, QStringLiteral("cuts its title \"%1\"").arg(g->title()));
    }

    // A bar shows each of its tabs whole, inside it.
    template <typename Bar>
    void checkTabs(Bar* bar, const QTabBar* tabs) {
        if (!bar->isVisible()) return;
        const int pad = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect r = bar->tabRect(i);
            const int need = bar->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(i)).width() + pad / 2;
            if (tabs->isTabVisible(i) && (!bar->rect().contains(r) || r.width() < need))
                fault(bar, QStringLiteral("hides or cuts the tab \"%1\"").arg(tabs->tabText(i)));
        }
    }

    void checkToolBar(QToolBar* t) {
        for (auto* b : t->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (b->objectName() == QLatin1String("qt_toolbar_ext_button") && b->isVisible())
                fault(t, QStringLiteral("hides buttons behind its overflow arrow"));
    }

    // A text the user only reads (the wizards' instructions) shows whole, with no scrolling.
    void checkInstruction(QPlainTextEdit* m) {
        if (!m->isReadOnly() || m->focusPolicy() != Qt::NoFocus) return;
        if (m->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) return;  // a scroller
        if (m->verticalScrollBar()->maximum() > 0 || m->horizontalScrollBar()->maximum() > 0)
            fault(m, QStringLiteral("does not show its whole text"));
    }

    void checkEdit(QLineEdit* e) {
        if (e->text().isEmpty() || qobject_cast<QComboBox*>(e->parentWidget())) return;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        if (e->fontMetrics().horizontalAdvance(e->text()) + 4 > room.width())
            fault(e, QStringLiteral("shows only part of \"%1\"").arg(e->text()));
    }

    void checkGridHeader(TStringGrid* g) {
        for (int c = 0; c < g->colCount(); ++c) {
            const QString text = g->cells(c, 0);
            if (!text.isEmpty() && g->fontMetrics().horizontalAdvance(text) + 4 > g->colWidths(c))
                fault(g, QStringLiteral("cuts the header \"%1\"").arg(text));
        }
    }

    // Item views that show names, as the palettes do, show each one whole.
    void checkNames(QListView* v) {
        if (!v->model()) return;
        for (int r = 0; r < v->model()->rowCount(); ++r) {
            const QModelIndex i = v->model()->index(r, 0);
            const QString text = i.data().toString();
            const QRect cell = v->visualRect(i);
            if (v->fontMetrics().horizontalAdvance(text) > cell.width())
                fault(v, QStringLiteral("cuts the name \"%1\"").arg(text));
        }
    }

    // A control the user can reach lies on the screen, unless it scrolls into view.
    void checkInWorkArea(QWidget* w) {
        if (!isClippable(w) || scrolls(w)) return;
        const QRect r = inWindow(w).translated(m_frame);
        if (!m_area.contains(r))
            fault(w, QStringLiteral("lies outside the work area, to %1, %2").arg(r.right()).arg(r.bottom()));
    }

    static bool scrolls(const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
        return false;
    }

    static QString sizeText(const QSize& s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

    QString m_state;
    QRect m_area;
    QPoint m_frame;
};

}  // namespace

class LayoutAudit : public AppFixture {
protected:
    RecordingBrowsers browsers;
};

// Every window at its design size, and the states that show more: page 4 of the site wizard
// with both pictures chosen, the file manager in Explorer mode, the preview of a saved page.
TEST_F(LayoutAudit, EveryWindowShowsItsControlsWholeAndApart) {
    const QString picture = tempPath(QStringLiteral("kuva.png"));
    QImage(40, 30, QImage::Format_RGB32).save(picture);
    MainForm->StringGrid1->setRow(1);  // the tag editors open on a chosen row
    MainForm->StringGrid5->setRow(1);
    const QList<QWidget*> windows = {MainForm,    Splash,      Projekti,        Sivuvelho,       RGBlaskuri,
                                     Hakutiedot,  AboutBox,    Taulukkovelho,   Sivuvelho_sivu1, Sivuvelho_sivu3,
                                     Sivuvelho_sivu4, Esikatselu1, Infoform,    Asetukset,       intkuva,
                                     Merkit,      Varit,       Tagiedit,        Tagiedit2,       Posti,
                                     Polku,       Sivuvelho_sivu5, Sivuvelho_sivu2};
    Audit audit;
    for (QWidget* w : windows) {
        audit.window(w, QStringLiteral("design"));
        if (w != MainForm) w->hide();
    }
    MainForm->SpeedButton16->click();
    audit.window(MainForm->Panel1, QStringLiteral("Explorer mode"));
    MainForm->Pagecontrol2->setActivePageIndex(1);
    MainForm->Panel9->show();  // as for a saved page
    audit.window(MainForm->Panel9, QStringLiteral("preview of a saved page"));
    MainForm->Pagecontrol2->setActivePageIndex(0);
    ScriptedPrompts::Expected openPicture;
    openPicture.kind = PromptKind::OpenPicture;
    openPicture.act = [&](Prompt& p) { p.fileName = picture; };
    for (int i = 0; i < 2; ++i) prompts->expect(openPicture);
    Sivuvelho_sivu4->SpeedButton1->click();
    Sivuvelho_sivu4->SpeedButton2->click();
    audit.window(Sivuvelho_sivu4, QStringLiteral("both pictures"));
    Sivuvelho_sivu4->hide();
    EXPECT_TRUE(audit.faults.isEmpty()) << audit.faults.join(QLatin1Char('\n')).toStdString();
}
