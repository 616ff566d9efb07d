#include <gtest/gtest.h>

#include <QDir>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include "app/quietlog.h"
#include "platform/text/errors.h"
#include "platform/text/textfile.h"
#include "platform/widgets/webbrowser.h"

namespace {

// Puts the title into both the head and the body, so one string identifies the page by its title
// and by its text.
QString writeDocument(const QTemporaryDir& dir, const QString& name, const QString& title) {
    const QString path = dir.filePath(name);
    textfile::writeLines(path, QStringList{QStringLiteral("<HTML><HEAD><TITLE>") + title + QStringLiteral("</TITLE></HEAD>"),
                                    QStringLiteral("<BODY>Sivun teksti: ") + title + QStringLiteral("</BODY></HTML>")});
    return path;
}

// Waits up to 20 seconds for the next load to finish, then empties the spy so that it is ready for
// the following navigation. Call it straight after starting a load, because wait() counts only
// signals that arrive during the call.
bool waitLoaded(QWebEngineView* view, QSignalSpy& spy) {
    const bool ok = spy.wait(20000);
    spy.clear();
    return ok && view;
}

QString plainText(QWebEngineView* view) {
    QString text;
    bool done = false;
    view->page()->toPlainText([&](const QString& t) {
        text = t;
        done = true;
    });
    // The callback writes into this frame: it must have come before the frame goes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000)) << "the page's text never came";
    return text;
}

}  // namespace

TEST(BrowserUrl, PathsAndAddresses) {
    struct Case {
        QString target;
        QString url;
    } cases[] = {
        {"/tmp/my page.htm", "file:///tmp/my page.htm"},
        {"http://koti.tuvaro.example/ohje.htm", "http://koti.tuvaro.example/ohje.htm"},
        {"file:///tmp/a.htm", "file:///tmp/a.htm"},
        {"www.tuvaro.example", "http://www.tuvaro.example"},
        {"", "about:blank"},
    };
    for (const Case& c : cases) EXPECT_EQ(browserUrl(c.target).toString(), c.url) << c.target.toStdString();
}

TEST(WebEngineBrowser, ShowsSavedDocumentsAndWalksItsHistory) {
    QTemporaryDir dir;
    const QString first = writeDocument(dir, QStringLiteral("eka sivu.htm"), QStringLiteral("Äidin sivu"));
    const QString second = writeDocument(dir, QStringLiteral("toka.htm"), QStringLiteral("Toinen"));
    TWebEngineBrowser browser;
    browser.resize(400, 300);
    browser.show();
    QSignalSpy states(&browser, &TWebBrowser::CommandStateChange);
    // Nothing has been visited yet, so there is no page to go back to.
    EXPECT_THROW(browser.GoBack(), EError);

    browser.Navigate(first);
    QSignalSpy loaded(browser.view(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(waitLoaded(browser.view(), loaded));
    EXPECT_EQ(browser.view()->title(), QStringLiteral("Äidin sivu"));
    EXPECT_TRUE(plainText(browser.view()).contains(QStringLiteral("Sivun teksti: Äidin sivu")));

    browser.Navigate(second);
    ASSERT_TRUE(waitLoaded(browser.view(), loaded));
    EXPECT_EQ(browser.view()->title(), QStringLiteral("Toinen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !states.isEmpty(); }, 5000));
    // This must be the first state reported, so loading the first page alone has signalled
    // nothing. Taking it out leaves room for the two that GoBack causes.
    EXPECT_EQ(states.takeFirst(), (QList<QVariant>{int(TWebBrowser::NavigateBack), true}));
    try {
        browser.GoForward();
        ADD_FAILURE() << "forward with no page ahead";
    } catch (const EError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unspecified error"));
    }

    browser.GoBack();
    ASSERT_TRUE(waitLoaded(browser.view(), loaded));
    EXPECT_EQ(browser.view()->title(), QStringLiteral("Äidin sivu"));
    // From the first of two pages, forward becomes possible and back impossible. The two signals
    // may come in either order, so the test waits for both and then searches the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return states.size() >= 2; }, 5000));
    EXPECT_TRUE(states.contains(QList<QVariant>{int(TWebBrowser::NavigateForward), true}));
    EXPECT_TRUE(states.contains(QList<QVariant>{int(TWebBrowser::NavigateBack), false}));
}

// Showing or hiding the widget itself sends no event. setBrowserVisible(false) sends exactly one,
// carrying the new value, even though the widget is already hidden by then.
TEST(WebEngineBrowser, VisibilityEventOnlyFromItsOwnProperty) {
    TWebEngineBrowser browser;
    QSignalSpy visible(&browser, &TWebBrowser::OnVisible);
    browser.show();
    browser.hide();
    EXPECT_EQ(visible.size(), 0);
    browser.setBrowserVisible(false);
    ASSERT_EQ(visible.size(), 1);
    EXPECT_FALSE(visible.first().first().toBool());
    EXPECT_FALSE(browser.browserVisible());
}

// Only what the program's own set-up makes expected is kept off the terminal.
TEST(QuietLog, DropsTheEnginesSetUpNoiseAndKeepsRealMessages) {
    const QString noGl = "QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor EGL are enabled";
    const QString sandbox = "Sandboxing disabled by user.";
    const struct {
        QtMsgType type;
        QString message;
        bool sandboxOffHere, dropped;
    } cases[] = {
        {QtWarningMsg, "No suitable graphics backend found\n", false, true},
        {QtWarningMsg, noGl, false, true},
        {QtInfoMsg, sandbox, true, true},
        {QtInfoMsg, sandbox, false, false},  // the user's own choice
        {QtCriticalMsg, "No suitable graphics backend found", false, false},
        {QtWarningMsg, "No suitable graphics backend found for the view", false, false},
        {QtWarningMsg, "QFile::remove: Empty or null file name", false, false},
        {QtDebugMsg, sandbox, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quietlog::isExpected(c.type, c.message, c.sandboxOffHere), c.dropped) << c.message.toStdString();
    const QLoggingCategory engineContext("qt.webenginecontext");
    EXPECT_FALSE(engineContext.isInfoEnabled());
    EXPECT_TRUE(engineContext.isWarningEnabled());
    EXPECT_TRUE(engineContext.isCriticalEnabled());
}
