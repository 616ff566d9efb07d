// Which window has the keyboard, which window a prompt belongs to, and what lies above what, as
// the X server and the window manager have it.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "appfixture.h"
#include "dialogs/tsplash.h"
#include "dialogwatcher.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/dialogs/finddialogs.h"
#include "platform/dialogs/promptowner.h"
#include "platform/dialogs/prompts.h"
#include "realdisplay.h"
#include "wizards/tintkuva.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"
#include "dialogs/trgblaskuri.h"

using namespace realdisplay;

namespace {

// Where the keys typed on the X keyboard arrive.
class KeyReceiver : public QObject {
public:
    KeyReceiver() { qApp->installEventFilter(this); }
    QWidget* window = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && o->isWidgetType() && !window) window = static_cast<QWidget*>(o)->window();
        return false;
    }
};

// A key typed as the user types it: through the X server, to whichever window has the keyboard.
QWidget* windowTypedInto() {
    KeyReceiver receiver;
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")}) != 0) return nullptr;
    waitUntil([&] { return receiver.window != nullptr; }, 3000);
    return receiver.window;
}

bool hasKeyboard(QWidget* w) {
    return waitUntil([w] { return activeWindow() == xWindow(w) && QApplication::activeWindow() == w; });
}

// The wizard start page as the user runs it: modal, a choice, "&Seuraava".
void openFromStartPage(QToolButton* choice) {
    QTimer::singleShot(0, Sivuvelho, [choice] {
        ASSERT_TRUE(waitForFrame(Sivuvelho));
        QTest::mouseClick(choice, Qt::LeftButton);
        QTest::mouseClick(Sivuvelho->Seuraava, Qt::LeftButton);
    });
    MainForm->Lispohja1Click();
}

std::string name(const QWidget* w) { return w ? w->objectName().toStdString() : "none"; }

}  // namespace

class FocusOnDisplay : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        setPromptService(nullptr);  // Qt's own dialogs, as the user gets them
        ASSERT_TRUE(waitForFrame(MainForm));
        if (Splash->isVisible()) Splash->BitBtn1Click();
        ASSERT_TRUE(hasKeyboard(MainForm));
    }

    // Each prompt the window opens belongs to it and gives the keyboard back to it; the window
    // stays above the main window.
    void expectPromptsComeBackTo(QWidget* window, const std::vector<std::pair<const char*, std::function<void()>>>& asks) {
        for (const auto& [what, ask] : asks) {
            SCOPED_TRACE(what);
            ASSERT_TRUE(hasKeyboard(window));
            int seen = 0;
            DialogWatcher watcher([&, what = what](QDialog* d) {
                ++seen;
                ASSERT_TRUE(waitForFrame(d)) << what;
                EXPECT_EQ(transientFor(d), xWindow(window)) << what;
                EXPECT_TRUE(isAbove(d, window)) << what;
            }, true);
            ask();
            EXPECT_GE(seen, 1);
            EXPECT_TRUE(hasKeyboard(window)) << "the keyboard went to " << name(QApplication::activeWindow());
            EXPECT_TRUE(isAbove(window, MainForm));
        }
    }
};

TEST_F(FocusOnDisplay, ToolWindowsTheUserOpensGetTheKeyboard) {
    const std::vector<std::pair<QWidget*, std::function<void()>>> steps = {
        {Sivuvelho_sivu1, [] { openFromStartPage(Sivuvelho->SpeedButton1); }},
        {Sivuvelho_sivu3,
         [] {
             Sivuvelho_sivu1->Edit1->setText(QDir::tempPath());
             QTest::mouseClick(Sivuvelho_sivu1->Button2, Qt::LeftButton);
         }},
        {Sivuvelho_sivu4, [] { QTest::mouseClick(Sivuvelho_sivu3->Button2, Qt::LeftButton); }},
        {Sivuvelho_sivu5, [] { QTest::mouseClick(Sivuvelho_sivu4->Button2, Qt::LeftButton); }},
        {Taulukkovelho,
         [] {
             Sivuvelho_sivu5->close();
             openFromStartPage(Sivuvelho->SpeedButton2);
         }},
        {intkuva,
         [] {
             Taulukkovelho->close();
             openFromStartPage(Sivuvelho->SpeedButton3);
         }},
    };
    for (const auto& [window, open] : steps) {
        SCOPED_TRACE(name(window));
        open();
        ASSERT_TRUE(waitForFrame(window));
        EXPECT_TRUE(hasKeyboard(window)) << "the keyboard is with " << name(QApplication::activeWindow());
        EXPECT_EQ(windowTypedInto(), window);
        EXPECT_FALSE(MainForm->Pages[0].Modified);
    }
    intkuva->close();
}

TEST_F(FocusOnDisplay, PromptsOfAToolWindowBelongToIt) {
    openFromStartPage(Sivuvelho->SpeedButton2);
    ASSERT_TRUE(waitForFrame(Taulukkovelho));
    expectPromptsComeBackTo(Taulukkovelho, {
        {"colour", [] { Taulukkovelho->SpeedButton4Click(); }},
        {"font", [] { Taulukkovelho->SpeedButton6Click(); }},
        {"two questions in a row",
         [] {
             for (const char* caption : {"Linkki", "Alt"}) {
                 Prompt p;
                 p.kind = PromptKind::Input;
                 p.caption = QString::fromLatin1(caption);
                 ::prompts().ask(p);
             }
         }},
    });
    Taulukkovelho->close();

    openFromStartPage(Sivuvelho->SpeedButton1);
    ASSERT_TRUE(waitForFrame(Sivuvelho_sivu1));
    expectPromptsComeBackTo(Sivuvelho_sivu1, {{"folder chooser", [] { Sivuvelho_sivu1->SpeedButton9Click(); }}});
    Sivuvelho_sivu1->close();
}

TEST_F(FocusOnDisplay, FindDialogOpensAboveTheStartScreen) {
    Splash->move(screenRect().center() - Splash->rect().center());
    Splash->show();
    ASSERT_TRUE(waitForFrame(Splash));
    QTest::keyClick(MainForm->ColorMemo1, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(waitForFrame(MainForm->FindDialog2));
    EXPECT_TRUE(waitUntil([] { return isAbove(MainForm->FindDialog2, Splash); }));
    EXPECT_TRUE(hasKeyboard(MainForm->FindDialog2));
    MainForm->FindDialog2->hide();
    // So does every tool window the user opens meanwhile; one opened after it has closed stays
    // below the windows kept on top as before.
    openWindow(Taulukkovelho);
    ASSERT_TRUE(waitForFrame(Taulukkovelho));
    EXPECT_TRUE(waitUntil([] { return isAbove(Taulukkovelho, Splash); }));
    Taulukkovelho->hide();
    Splash->close();
    openWindow(Taulukkovelho);
    ASSERT_TRUE(waitForFrame(Taulukkovelho));
    EXPECT_FALSE(Taulukkovelho->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Taulukkovelho->hide();
}

// A window the program hides before the window manager has mapped it stays off the screen, also
// where the window manager maps it late.
TEST_F(FocusOnDisplay, WindowHiddenAtOnceStaysOffTheScreen) {
    for (QWidget* w : std::initializer_list<QWidget*>{Sivuvelho_sivu4, Taulukkovelho, RGBlaskuri}) {
        for (int round = 0; round < 5; ++round) {
            w->show();
            w->hide();
        }
        waitUntil([] { return false; }, 1000);
        EXPECT_FALSE(isOnScreen(w)) << name(w);
    }
}
