#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QWebEngineView>
#include <QWindow>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/text/textfile.h"
#include "platform/widgets/webbrowser.h"
#include "realdisplay.h"

using namespace realdisplay;

class MainWindowOnDisplay : public AppFixture {
protected:
    // Opens a saved page and shows the preview page until the page has loaded.
    QWebEngineView* previewPage(const QString& path, const QString& title) {
        prompts->openFile(path);
        MainForm->FileOpenClick();
        QTabBar* bar = MainForm->Pagecontrol2->findChild<QTabBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        auto* real = qobject_cast<TWebEngineBrowser*>(MainForm->WebBrowser1);
        if (!real || !waitUntil([&] { return real->view()->title() == title; }, 30000)) return nullptr;
        return real->view();
    }
};

// The software GL driver (LLVM with it) mapped into the process.
bool glDriverLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    const QByteArray m = maps.readAll();
    return m.contains("libLLVM") || m.contains("swrast_dri") || m.contains("libgallium");
}

// How many of the pixels are near the colour.
int pixelsLike(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qAbs(qRed(p) - qRed(colour)) < 40 && qAbs(qGreen(p) - qGreen(colour)) < 40 &&
                 qAbs(qBlue(p) - qBlue(colour)) < 40;
        }
    return n;
}

// The window manager, not Qt, decides whether a window is maximised. Icewm pushes a maximised
// window's borders off the screen; its title bar and client area fill the work area.
TEST_F(MainWindowOnDisplay, StartsMaximisedUnderTheWindowManager) {
    ASSERT_TRUE(waitForFrame(MainForm));
    ASSERT_TRUE(waitUntil([] { return isMaximized(MainForm); })) << wmState(MainForm).join(' ').toStdString();
    const QRect shown = titledRect(MainForm);
    EXPECT_TRUE(workArea().contains(shown)) << testing::PrintToString(shown);
    EXPECT_EQ(shown.width(), workArea().width());
}

// The web view arriving in the window must not cost the window its state or its native window
// (a window that turns into an OpenGL surface is re-created by Qt).
TEST_F(MainWindowOnDisplay, FirstPreviewKeepsTheMaximisedWindow) {
    ASSERT_TRUE(waitForFrame(MainForm));
    ASSERT_TRUE(waitUntil([] { return isMaximized(MainForm); })) << wmState(MainForm).join(' ').toStdString();
    const unsigned long before = xWindow(MainForm);
    const QPointer<QWindow> handle = MainForm->windowHandle();

    const QString path = tempPath(QStringLiteral("sivu.htm"));
    textfile::writeLines(path, {QStringLiteral("<HTML><HEAD><TITLE>Levyllä</TITLE></HEAD></HTML>")});
    ASSERT_NE(previewPage(path, QStringLiteral("Levyllä")), nullptr);

    EXPECT_EQ(MainForm->windowHandle(), handle.data());
    EXPECT_EQ(xWindow(MainForm), before);
    EXPECT_TRUE(MainForm->isMaximized());
    EXPECT_TRUE(waitForFrame(MainForm));
    EXPECT_TRUE(isMaximized(MainForm)) << wmState(MainForm).join(' ').toStdString();
}

// The preview draws in software: the page reaches the screen (background, picture, text), its
// link works, and no GL driver is loaded at start or for the page.
TEST_F(MainWindowOnDisplay, PreviewDrawsThePageWithoutTheGlDriver) {
    ASSERT_TRUE(waitForFrame(MainForm));
    EXPECT_FALSE(glDriverLoaded());
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    ASSERT_TRUE(picture.save(tempPath(QStringLiteral("kuva.png"))));
    textfile::writeLines(tempPath(QStringLiteral("toinen.htm")), {QStringLiteral("<HTML><TITLE>Toinen</TITLE></HTML>")});
    const QString path = tempPath(QStringLiteral("kuvasivu.htm"));
    textfile::writeLines(path, {QStringLiteral("<HTML><HEAD><TITLE>Kuva</TITLE></HEAD><BODY BGCOLOR=\"#00FF00\" "
                                               "STYLE=\"margin:0\"><A HREF=\"toinen.htm\"><IMG SRC=\"kuva.png\" "
                                               "WIDTH=200 HEIGHT=100 BORDER=0></A><H1>Teksti\u00e4</H1></BODY></HTML>")});
    QWebEngineView* view = previewPage(path, QStringLiteral("Kuva"));
    ASSERT_NE(view, nullptr);

    const QRect onScreen(view->mapToGlobal(QPoint(0, 0)), view->size());
    QImage shown;
    const bool drawn = waitUntil([&] {
        shown = grab(onScreen);
        return pixelsLike(shown, qRgb(0, 255, 0)) > 1000 && pixelsLike(shown, qRgb(255, 0, 0)) > 15000 &&
               pixelsLike(shown, qRgb(0, 0, 0)) > 100;
    }, 20000);
    EXPECT_TRUE(drawn) << pixelsLike(shown, qRgb(0, 255, 0)) << " green, " << pixelsLike(shown, qRgb(255, 0, 0))
                       << " red, " << pixelsLike(shown, qRgb(0, 0, 0)) << " black";
    EXPECT_FALSE(glDriverLoaded());

    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_TRUE(waitUntil([&] { return view->title() == QStringLiteral("Toinen"); }, 20000))
        << view->title().toStdString();
}
