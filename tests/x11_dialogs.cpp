#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>

#include "appfixture.h"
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
#include "dialogwatcher.h"
#include "editor/tmainform.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/prompts.h"
#include "realdisplay.h"
#include "settings/settingslines.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"
#include "settings/ttagiedit2.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"

#include <xcb/xcb.h>

using namespace realdisplay;

namespace {

bool activate(QWidget* w) {
    w->activateWindow();
    return waitUntil([w] { return QApplication::activeWindow() == w; });
}

// The screen's pixels of a window through a connection of our own, so nothing the program
// has left unsent reaches the server on the way.
class OwnConnection {
public:
    OwnConnection() : m_c(xcb_connect(nullptr, nullptr)) {}
    ~OwnConnection() { xcb_disconnect(m_c); }
    QImage pixelsOf(const QWidget* w) const {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const auto id = xcb_window_t(xWindow(w));
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> g(
            xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, id), nullptr), &free);
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> at(
            xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, id, root, 0, 0), nullptr), &free);
        if (!g || !at) return {};
        std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> image(
            xcb_get_image_reply(m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, at->dst_x, at->dst_y,
                                                   g->width, g->height, ~0u), nullptr), &free);
        if (!image || image->depth != 24) return {};
        return QImage(xcb_get_image_data(image.get()), g->width, g->height, QImage::Format_RGB32).copy();
    }

private:
    xcb_connection_t* m_c;
};

double sameShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 0;
    qint64 same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) same += (a.pixel(x, y) & 0xFFFFFF) == (b.pixel(x, y) & 0xFFFFFF);
    return double(same) / (a.width() * a.height());
}

}  // namespace

class DialogsOnDisplay : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        setPromptService(nullptr);  // Qt's own dialogs, as the user gets them
        Splash->close();
    }
};

TEST_F(DialogsOnDisplay, PromptsOpenCentredOverTheirWindowAndAboveTheProjectWindow) {
    const std::vector<std::pair<const char*, std::function<void()>>> asks = {
        {"question", [] { confirm(QStringLiteral("Tallennetaanko muutokset Nimetön?"), mbYes | mbNo | mbCancel); }},
        {"error", [] { showError(QStringLiteral("Virhe luettaessa tietoa")); }},
        {"open", [] {
             Prompt p;
             p.kind = PromptKind::OpenFile;
             ::prompts().ask(p);
         }},
        {"colour", [] { TColorDialog().Execute(); }},
    };
    ASSERT_TRUE(waitForFrame(MainForm));
    MainForm->Projektipuu1Click();
    ASSERT_TRUE(waitForFrame(Projekti));
    for (const auto& [name, ask] : asks) {
        ASSERT_TRUE(activate(MainForm)) << name;
        DialogWatcher watcher([name = name](QDialog* d) {
            ASSERT_TRUE(waitForFrame(d)) << name;
            const QRect box = frameRect(d);
            const QRect owner = frameRect(MainForm);
            EXPECT_TRUE(owner.contains(box)) << name;
            const QPoint off = box.center() - owner.center();
            EXPECT_LE(off.manhattanLength(), 8) << name << " is off centre by " << off.x() << ", " << off.y();
            // The window manager stacks a new window once it has framed it, not always at once.
            EXPECT_TRUE(waitUntil([d] { return isAbove(d, Projekti); }, 2000)) << name << " opened beneath the project window";
            EXPECT_TRUE(isAbove(d, MainForm)) << name;
        });
        ask();
        EXPECT_TRUE(watcher.found) << name;
    }
}

TEST_F(DialogsOnDisplay, AboutBoxFromTheStartScreenIsAboveIt) {
    Splash->move(screenRect().center() - Splash->rect().center());
    Splash->show();
    ASSERT_TRUE(waitForFrame(Splash));
    activate(Splash);  // as a click on "&Tiedot" would; the window manager may decline
    DialogWatcher watcher([](QDialog* d) {
        ASSERT_EQ(d, AboutBox);
        ASSERT_TRUE(waitForFrame(d));
        EXPECT_TRUE(isAbove(AboutBox, Splash));
    });
    Splash->BitBtn4Click();
    EXPECT_TRUE(watcher.found);
}

// Tool windows keep a caption bar with a close box, and nothing to minimise or maximise them;
// borderless ones get no frame at all.
TEST_F(DialogsOnDisplay, WindowKindsGetOnlyTheirButtons) {
    QWidget* toolWindows[] = {Sivuvelho, Sivuvelho_sivu1, Sivuvelho_sivu2, Sivuvelho_sivu3, Sivuvelho_sivu4,
                              Sivuvelho_sivu5, Tagiedit, Tagiedit2, Projekti, RGBlaskuri, Hakutiedot, Posti,
                              Taulukkovelho, Asetukset, AboutBox, Esikatselu1};
    // What their openers give them before the window manager activates them (icewm does at once).
    Tagiedit->Edit2->setText(QStringLiteral("0"));
    Tagiedit2->Edit4->setText(QStringLiteral("0"));
    for (QWidget* w : toolWindows) {
        w->show();
        ASSERT_TRUE(waitForFrame(w)) << w->objectName().toStdString();
        const QStringList actions = allowedActions(w);
        const std::string name = w->objectName().toStdString() + ": " + actions.join(' ').toStdString();
        EXPECT_TRUE(actions.contains("CLOSE")) << name;
        for (const char* a : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}) EXPECT_FALSE(actions.contains(a)) << name;
        EXPECT_GT(frameExtents(w).top(), 0) << name << ": a caption bar";
        w->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Merkit, Varit, Splash, Infoform}) {
        w->show();
        ASSERT_TRUE(waitForFrame(w)) << w->objectName().toStdString();
        EXPECT_EQ(frameExtents(w), QMargins()) << w->objectName().toStdString();
        w->hide();
    }
}

// Keeping the project window on top makes Qt create its X window anew at the next showing, with
// the window type of its own that gave it minimise and maximise under openbox.
TEST_F(DialogsOnDisplay, ProjectWindowKeptOnTopHasOnlyItsCloseBox) {
    const auto onlyClose = [](const char* when) {
        ASSERT_TRUE(waitForFrame(Projekti)) << when;
        const QStringList actions = allowedActions(Projekti);
        const std::string shown = std::string(when) + ": " + actions.join(' ').toStdString();
        EXPECT_TRUE(actions.contains("CLOSE")) << shown;
        for (const char* a : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}) EXPECT_FALSE(actions.contains(a)) << shown;
        EXPECT_TRUE(wmState(Projekti).contains("ABOVE")) << shown;
    };
    MainForm->Projektipuu1Click();
    onlyClose("first showing from the menu");
    MainForm->Projektipuu1Click();
    ASSERT_TRUE(waitUntil([] { return !Projekti->isVisible(); }));
    MainForm->Projektipuu1Click();
    onlyClose("shown again from the menu");
    SettingsLines lines(settingsfile::defaults());
    lines.setLine(29, QStringLiteral("1"));
    settingsfile::write(Asetukset->SettingsPath, lines);
    Asetukset->BitBtn2Click();
    onlyClose("after a settings load that shows it");
}

TEST_F(DialogsOnDisplay, PalettesOpenUnderTheirButtons) {
    ASSERT_TRUE(waitForFrame(MainForm));
    ASSERT_TRUE(waitUntil([] { return isMaximized(MainForm); }));
    const struct {
        QWidget* palette;
        QWidget* button;
        void (TMainForm::*open)();
    } cases[] = {{Merkit, MainForm->ToolButton49, &TMainForm::PopupMenu8Popup},
                 {Varit, MainForm->ToolButton66, &TMainForm::PopupMenu10Popup}};
    for (const auto& c : cases) {
        (MainForm->*c.open)();
        ASSERT_TRUE(waitForFrame(c.palette)) << c.palette->objectName().toStdString();
        const QPoint under = clientRect(MainForm).topLeft() + c.button->mapTo(MainForm, QPoint(0, c.button->height()));
        EXPECT_EQ(clientRect(c.palette).topLeft(), under) << c.palette->objectName().toStdString();
        c.palette->hide();
    }
}

// The refresh holds the message loop after showing the notice: its pixels must be on the
// screen by then, without the program handling another event.
TEST_F(DialogsOnDisplay, WaitNoticeIsPaintedBeforeTheScan) {
    ASSERT_TRUE(waitForFrame(MainForm));
    ASSERT_TRUE(waitUntil([] { return isMaximized(MainForm); }));
    OwnConnection display;
    Infoform->startWaiting();
    const QImage drawn = Infoform->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage shown;
    QDeadlineTimer deadline(5000);
    do shown = display.pixelsOf(Infoform);
    while (sameShare(shown, drawn) < 0.95 && !deadline.hasExpired());
    EXPECT_GE(sameShare(shown, drawn), 0.95) << "the notice's pixels on the screen are not its own";
    EXPECT_TRUE(Infoform->findChild<QLabel*>("Caption")->text() == Infoform->windowTitle());
    Infoform->stopWaiting();
}
