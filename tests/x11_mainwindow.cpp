#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QWebEngineView>
#include <QWindow>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/textfile.h"
#include "platform/webbrowser.h"
#include "realdisplay.h"

using namespace realdisplay;

class MainWindowOnDisplay : public AppFixture {};

// The window manager, not Qt, decides whether a window is maximised.
TEST_F(MainWindowOnDisplay, StartsMaximisedUnderTheWindowManager) {
    ASSERT_TRUE(waitForFrame(MainForm));
    ASSERT_TRUE(waitUntil([] { return isMaximized(MainForm); })) << wmState(MainForm).join(' ').toStdString();
    EXPECT_TRUE(workArea().contains(frameRect(MainForm))) << frameRect(MainForm).width();
}

// The web view wants an OpenGL-capable top level; getting one must not cost the window its
// state or its native window.
TEST_F(MainWindowOnDisplay, FirstPreviewKeepsTheMaximisedWindow) {
    ASSERT_TRUE(waitForFrame(MainForm));
    ASSERT_TRUE(waitUntil([] { return isMaximized(MainForm); })) << wmState(MainForm).join(' ').toStdString();
    const unsigned long before = xWindow(MainForm);
    const QPointer<QWindow> handle = MainForm->windowHandle();

    const QString path = tempPath(QStringLiteral("sivu.htm"));
    textfile::writeLines(path, {QStringLiteral("<HTML><HEAD><TITLE>Levyllä</TITLE></HEAD></HTML>")});
    prompts->openFile(path);
    MainForm->FileOpenClick();
    QTabBar* bar = MainForm->Pagecontrol2->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    auto* real = qobject_cast<TWebEngineBrowser*>(MainForm->WebBrowser1);
    ASSERT_NE(real, nullptr);
    ASSERT_TRUE(waitUntil([&] { return real->view()->title() == QStringLiteral("Levyllä"); }, 30000));

    EXPECT_EQ(MainForm->windowHandle(), handle.data());
    EXPECT_EQ(xWindow(MainForm), before);
    EXPECT_TRUE(MainForm->isMaximized());
    EXPECT_TRUE(waitForFrame(MainForm));
    EXPECT_TRUE(isMaximized(MainForm)) << wmState(MainForm).join(' ').toStdString();
}
