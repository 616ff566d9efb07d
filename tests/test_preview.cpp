#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWebEngineView>

#include "appfixture.h"
#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "fakebrowser.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/widgets/imageindex.h"
#include "platform/text/textfile.h"
#include "settings/tasetukset.h"

namespace {

// The user's pick of a page by its tab.
void pickPage(int index) {
    // Clicks the tab itself because the way in matters: picking page 1 by its tab disables the
    // tool bars, while F11 leaves them as they were.
    QTabBar* bar = MainForm->Pagecontrol2->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

QList<QToolBar*> toolBars() {
    return {MainForm->ToolBar1, MainForm->ToolBar2, MainForm->ToolBar3, MainForm->ToolBar3Row2};
}

bool toolBarsEnabled() {
    const QList<QToolBar*> bars = toolBars();
    return std::all_of(bars.begin(), bars.end(), [](QToolBar* b) { return b->isEnabled(); });
}

// Not the opposite of toolBarsEnabled: if some bars are enabled and others not, both return false,
// so a half-done switch fails either check.
bool toolBarsDisabled() {
    const QList<QToolBar*> bars = toolBars();
    return std::none_of(bars.begin(), bars.end(), [](QToolBar* b) { return b->isEnabled(); });
}

}  // namespace

class PreviewTest : public AppFixture {
protected:
    void SetUp() override {
        // Has to exist before AppFixture::SetUp, after which the form's WebBrowser1 is expected to
        // be a recording browser.
        browsers = std::make_unique<RecordingBrowsers>();
        AppFixture::SetUp();
        browser = RecordingBrowsers::of(MainForm->WebBrowser1);
        ASSERT_NE(browser, nullptr);
    }
    void TearDown() override {
        // The reverse of SetUp: the recording browsers go after the fixture has been torn down.
        AppFixture::TearDown();
        browsers.reset();
    }

    // A document on disk opened in the current tab.
    QString openSaved(const QString& name) {
        const QString path = tempPath(name);
        textfile::writeLines(path, {QStringLiteral("<HTML>levyllä</HTML>")});
        // The answer to the file dialog is set up first, since FileOpenClick asks for the file at
        // once.
        prompts->openFile(path);
        MainForm->FileOpenClick();
        return path;
    }

    std::unique_ptr<RecordingBrowsers> browsers;
    TRecordingBrowser* browser = nullptr;
};

TEST_F(PreviewTest, UntitledPageShowsTheLabelAndDisablesTheToolBars) {
    pickPage(1);
    EXPECT_TRUE(MainForm->Panel9->isHidden());
    EXPECT_TRUE(MainForm->Label122->isVisible());
    // The untitled document still puts its name in the address box, but nothing is navigated, as
    // the empty list at the end confirms.
    EXPECT_EQ(MainForm->Label122->text(), QStringLiteral("Ei valittua/tallennettua dokumenttia."));
    EXPECT_TRUE(toolBarsDisabled());
    EXPECT_EQ(MainForm->Edit1->text(), QStringLiteral("Nimetön"));

    pickPage(0);
    EXPECT_TRUE(toolBarsEnabled());
    EXPECT_TRUE(MainForm->Panel9->isHidden());
    EXPECT_TRUE(browser->navigations.isEmpty());
}

TEST_F(PreviewTest, SavedPageIsPreviewedFromItsFileOnce) {
    const QString path = openSaved(QStringLiteral("oma sivu.htm"));
    // Leaves unsaved text in the editor; the preview must still be sent to the file's path.
    typeKeys(MainForm->ColorMemo1, QStringLiteral("tallentamatonta"));
    pickPage(1);
    EXPECT_EQ(browser->navigations, QStringList{path});
    EXPECT_EQ(MainForm->Edit1->text(), path);
    EXPECT_TRUE(MainForm->Panel9->isVisible());
    EXPECT_TRUE(toolBarsDisabled());

    // The quick-help page and the editing page: no navigation, the address box follows.
    MainForm->Edit1->setText(QStringLiteral("muuta"));
    pickPage(2);
    EXPECT_EQ(MainForm->Edit1->text(), path);
    EXPECT_TRUE(toolBarsDisabled());
    pickPage(0);
    EXPECT_TRUE(toolBarsEnabled());
    EXPECT_EQ(browser->navigations.size(), 1);
}

TEST_F(PreviewTest, PageKeys) {
    const QString path = openSaved(QStringLiteral("sivu.htm"));
    // Unlike a click on the tab, the key navigates and fills the address box without disabling the
    // tool bars.
    QTest::keyClick(MainForm->ColorMemo1, Qt::Key_F11);
    EXPECT_EQ(MainForm->Pagecontrol2->activePageIndex(), 1);
    EXPECT_EQ(browser->navigations, QStringList{path});
    EXPECT_EQ(MainForm->Edit1->text(), path);
    EXPECT_TRUE(toolBarsEnabled());

    QTest::keyClick(MainForm->Pagecontrol2, Qt::Key_F12);
    EXPECT_EQ(MainForm->Pagecontrol2->activePageIndex(), 2);
    QTest::keyClick(MainForm->Pagecontrol2, Qt::Key_F10);
    EXPECT_EQ(MainForm->Pagecontrol2->activePageIndex(), 0);
    // F12 and F10 change the page without a navigation, so the one from F11 is still the only one.
    EXPECT_EQ(browser->navigations.size(), 1);
    EXPECT_TRUE(toolBarsEnabled());

    // F11 on an untitled page hides the browser panel and still leaves the tool bars alone.
    pickPage(2);
    MainForm->FileNewClick();
    MainForm->N21->trigger();
    EXPECT_TRUE(MainForm->Panel9->isHidden());
    EXPECT_TRUE(toolBarsDisabled());
    EXPECT_EQ(browser->navigations.size(), 1);
}

TEST_F(PreviewTest, SitePages) {
    struct Case {
        std::function<void()> click;
        QString address;
    } cases[] = {
        {[] { MainForm->Kotisivu1->trigger(); }, TMainForm::SiteAddress1 + "Tuvaro/index.htm"},
        {[] { MainForm->Onlineohje1->trigger(); }, TMainForm::SiteAddress1 + "Tuvaro/ohje.htm"},
        {[] { MainForm->Onlineohje2->trigger(); }, TMainForm::SiteAddress1 + "Tuvaro/ohje.htm"},
        {[] { MainForm->Linkit1->trigger(); }, TMainForm::SiteAddress1 + "Tuvaro/linkit.htm"},
        {[] { QTest::mouseClick(MainForm->SpeedButton3, Qt::LeftButton); }, TMainForm::SiteAddress2 + "index.htm"},
        {[] { QTest::mouseClick(MainForm->SpeedButton4, Qt::LeftButton); }, TMainForm::SiteAddress2 + "ohje.htm"},
    };
    EXPECT_TRUE(TMainForm::SiteAddress1.startsWith("http://") && TMainForm::SiteAddress1.endsWith(".example/"));
    EXPECT_TRUE(TMainForm::SiteAddress2.startsWith("http://") && TMainForm::SiteAddress2.endsWith(".example/"));
    for (const Case& c : cases) {
        c.click();
        // Compares the last entry, because the list grows with each case.
        EXPECT_EQ(browser->navigations.last(), c.address);
        EXPECT_EQ(MainForm->Edit1->text(), c.address);
    }
    // The Help items show the page also for an untitled document.
    EXPECT_EQ(MainForm->Pagecontrol2->activePageIndex(), 1);
    EXPECT_TRUE(MainForm->Panel9->isVisible());
    // The home page tip drops both the scheme and the final slash; the help page tip drops the
    // scheme and adds the file name.
    EXPECT_EQ(MainForm->SpeedButton3->toolTip(), TMainForm::SiteAddress2.mid(7).chopped(1));
    EXPECT_EQ(MainForm->SpeedButton4->toolTip(), TMainForm::SiteAddress2.mid(7) + "ohje.htm");
}

TEST_F(PreviewTest, HelpItemsSwitchTheSidePanelsOffOnce) {
    // All three side panels must be showing first, or finding them hidden later would prove
    // nothing. BitBtn2 is clicked only if Panel1 is hidden, to bring it back.
    if (MainForm->Panel1->isHidden()) QTest::mouseClick(MainForm->BitBtn2, Qt::LeftButton);
    MainForm->PageControl1->show();
    Projekti->show();
    MainForm->Onlineohje1->trigger();
    EXPECT_TRUE(MainForm->Panel1->isHidden());
    EXPECT_TRUE(MainForm->PageControl1->isHidden());
    EXPECT_FALSE(Projekti->isVisible());
    // The settings form's labels have to follow the panels, each with its "pois" text.
    EXPECT_EQ(Asetukset->Label2->text(), QStringLiteral("Tiedostonhallinta pois"));
    EXPECT_EQ(Asetukset->Label3->text(), QStringLiteral("Tagipaneli pois"));
    EXPECT_EQ(Asetukset->Label4->text(), QStringLiteral("Projekti-ikkuna pois"));

    // A second call must leave the panels hidden, where a plain toggle would bring them back. The
    // page itself is still navigated again.
    MainForm->Onlineohje1->trigger();
    EXPECT_TRUE(MainForm->Panel1->isHidden());
    EXPECT_TRUE(MainForm->PageControl1->isHidden());
    EXPECT_FALSE(Projekti->isVisible());
    EXPECT_EQ(browser->navigations.size(), 2);
}

TEST_F(PreviewTest, CommandStatesEnableBackAndForward) {
    // Both buttons start enabled, before the browser has reported any command state.
    EXPECT_TRUE(MainForm->SpeedButton1->isEnabled());
    EXPECT_TRUE(MainForm->SpeedButton2->isEnabled());
    QTest::mouseClick(MainForm->SpeedButton3, Qt::LeftButton);
    QTest::mouseClick(MainForm->SpeedButton4, Qt::LeftButton);
    QTest::mouseClick(MainForm->SpeedButton1, Qt::LeftButton);  // back to the home page
    // Two pages visited and one step back leaves the first entry current: nothing behind it, one
    // page ahead.
    EXPECT_EQ(browser->history.value(browser->current), TMainForm::SiteAddress2 + "index.htm");
    EXPECT_FALSE(MainForm->SpeedButton1->isEnabled());
    EXPECT_TRUE(MainForm->SpeedButton2->isEnabled());
    QTest::mouseClick(MainForm->SpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(MainForm->SpeedButton1->isEnabled());
    EXPECT_FALSE(MainForm->SpeedButton2->isEnabled());

    // Other commands change nothing.
    emit MainForm->WebBrowser1->CommandStateChange(-1, true);
    EXPECT_FALSE(MainForm->SpeedButton2->isEnabled());
}

TEST_F(PreviewTest, RefusedBackGoesToTheDefaultErrorReport) {
    // There is no history yet, so going back fails, and the failure must come up as this message.
    // No prompt left pending at the end means that it was shown.
    prompts->message(QStringLiteral("Unspecified error."), appTitle(), mbOk, Answer::Ok);
    QTest::mouseClick(MainForm->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(prompts->pending(), 0);
}

TEST_F(PreviewTest, RefreshReturnsToTheCurrentDocument) {
    QTest::mouseClick(MainForm->SpeedButton17, Qt::LeftButton);  // empty address box: nothing
    EXPECT_TRUE(browser->navigations.isEmpty());

    QTest::mouseClick(MainForm->SpeedButton3, Qt::LeftButton);
    QTest::mouseClick(MainForm->SpeedButton17, Qt::LeftButton);  // untitled page
    // The site's address is replaced by the document's name, which is also what the browser is
    // sent to, even for an untitled page.
    EXPECT_EQ(MainForm->Edit1->text(), QStringLiteral("Nimetön"));
    EXPECT_EQ(browser->navigations.last(), QStringLiteral("Nimetön"));

    const QString path = openSaved(QStringLiteral("sivu.htm"));
    QTest::mouseClick(MainForm->SpeedButton4, Qt::LeftButton);
    // A mouse move over the button comes before the click, while the address box still holds the
    // help page. The tip is expected to keep that address although the click then returns to the
    // document.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(MainForm->SpeedButton17, &move);
    QTest::mouseClick(MainForm->SpeedButton17, Qt::LeftButton);
    EXPECT_EQ(browser->navigations.last(), path);
    EXPECT_EQ(MainForm->SpeedButton17->toolTip(), QStringLiteral("Päivitä sivu: ") + TMainForm::SiteAddress2 + "ohje.htm");
    EXPECT_EQ(MainForm->SpeedButton17->statusTip(), MainForm->SpeedButton17->toolTip());
}

TEST_F(PreviewTest, AddressBoxNavigatesOnEnterToTheTextAsTyped) {
    MainForm->N21->trigger();
    // N21 hides this panel for an untitled document, so it is shown by hand before the box gets
    // the focus.
    MainForm->Panel9->show();
    MainForm->Edit1->setFocus();
    // No scheme and a space inside: the text must reach the browser without being completed or
    // escaped. Typing alone must not navigate.
    typeKeys(MainForm->Edit1, QStringLiteral("www.tuvaro.example/a b"));
    EXPECT_TRUE(browser->navigations.isEmpty());
    QTest::keyClick(MainForm->Edit1, Qt::Key_Return);
    EXPECT_EQ(browser->navigations, QStringList{QStringLiteral("www.tuvaro.example/a b")});
    // All of the text is selected after Enter, so typing again would replace it.
    EXPECT_EQ(MainForm->Edit1->selectedText(), MainForm->Edit1->text());
}

TEST_F(PreviewTest, OwnVisibilityEventUpdatesThePreview) {
    const QString path = openSaved(QStringLiteral("sivu.htm"));
    MainForm->N21->trigger();
    // Makes sure that the bars are still enabled after N21, so that disabling them can be put down
    // to the visibility event. That event also navigates a second time, hence the path twice.
    ASSERT_TRUE(toolBarsEnabled());
    MainForm->WebBrowser1->setBrowserVisible(true);
    EXPECT_TRUE(toolBarsDisabled());
    EXPECT_EQ(browser->navigations, (QStringList{path, path}));
}

class ExternalPreviewTest : public PreviewTest {
protected:
    // A browser that writes each argument it gets on a line of its own, or the lines the
    // given shell command prints.
    QString recordingProgram(const QString& lines = QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done")) {
        const QString script = tempPath(QStringLiteral("selain.sh"));
        const QString out = tempPath(QStringLiteral("args.txt"));
        writeBytes(script, QStringLiteral("#!/bin/sh\n%2 > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(out, lines).toUtf8());
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        return script;
    }
    QStringList receivedArguments() {
        const QString out = tempPath(QStringLiteral("args.txt"));
        if (!QTest::qWaitFor([&] { return QFile::exists(out); }, 10000)) return {QStringLiteral("(never started)")};
        QStringList lines = QString::fromUtf8(readBytes(out)).split(QLatin1Char('\n'));
        lines.removeLast();
        QFile::remove(out);
        return lines;
    }
};

TEST_F(ExternalPreviewTest, DocumentPathArrivesAsOneArgument) {
    Asetukset->Edit1->setText(recordingProgram());
    for (const QString& name : {QStringLiteral("oma sivu.htm"), QStringLiteral("a --option b.htm")}) {
        const QString path = openSaved(name);
        MainForm->FileSaveClick();
        ASSERT_TRUE(MainForm->Esikatseleselaimessa1->isEnabled());
        MainForm->Esikatseleselaimessa1->trigger();
        EXPECT_EQ(receivedArguments(), QStringList{path});
    }
}

// The program turns the X GL integration off for its own start only; the browser gets the
// environment the program was given (the suite runs without the variable).
TEST_F(ExternalPreviewTest, BrowserGetsTheEnvironmentTheProgramWasGiven) {
    Asetukset->Edit1->setText(recordingProgram(QStringLiteral("echo \"${QT_XCB_GL_INTEGRATION-unset}\"")));
    MainForm->Esikatseleselaimessa1Click();
    EXPECT_EQ(receivedArguments(), QStringList{QStringLiteral("unset")});
}

TEST_F(ExternalPreviewTest, ChosenBrowserStartsAndMissingOneSaysNothing) {
    MainForm->NetscapeNavigator1->trigger();
    EXPECT_EQ(MainForm->ChosenBrowser(), 2);
    EXPECT_EQ(imageIndex(MainForm->Esikatseleselaimessa1), 19);
    EXPECT_EQ(imageIndex(MainForm->ToolButton36), 19);
    EXPECT_EQ(imageIndex(MainForm->ToolButton17), 15);
    // Edit1 gets a path with no program and Edit2 the script, so arguments arriving at all shows
    // that choice 2 starts the program in Edit2.
    Asetukset->Edit1->setText(tempPath(QStringLiteral("ei ole")));
    Asetukset->Edit2->setText(recordingProgram());
    MainForm->Esikatseleselaimessa1Click();
    // An untitled document is passed on by its name.
    EXPECT_EQ(receivedArguments(), QStringList{QStringLiteral("Nimetön")});

    MainForm->InternetExplorer1->trigger();
    EXPECT_EQ(MainForm->ChosenBrowser(), 1);
    EXPECT_EQ(imageIndex(MainForm->Esikatseleselaimessa1), 4);
    EXPECT_EQ(imageIndex(MainForm->ToolButton36), 4);
    EXPECT_EQ(imageIndex(MainForm->ToolButton17), 9);
    // Choice 1 now uses the missing program in Edit1. The events are processed afterwards so that
    // a late message would still come up inside the test.
    MainForm->Esikatseleselaimessa1Click();  // no program there: no message
    processEvents();
}

TEST_F(ExternalPreviewTest, TallennaKeepsTheChoice) {
    auto savedChoice = [] {
        Asetukset->BitBtn3Click();
        return textfile::splitLines(textfile::read(Asetukset->SettingsPath)).value(54);
    };
    MainForm->NetscapeNavigator1->trigger();
    EXPECT_EQ(savedChoice(), QStringLiteral("2"));
    EXPECT_EQ(MainForm->ChosenBrowser(), 2);
    MainForm->InternetExplorer1->trigger();
    EXPECT_EQ(savedChoice(), QStringLiteral("1"));
    EXPECT_EQ(MainForm->ChosenBrowser(), 1);
}

// The real browser: what the preview shows is the file as saved, not the editor's text.
class RealPreviewTest : public AppFixture {};

// The file and the typed text carry different titles, so the title of the loaded page tells which
// of them the browser got.
TEST_F(RealPreviewTest, ShowsTheSavedFileNotTheTyping) {
    const QString path = tempPath(QStringLiteral("tallennettu sivu.htm"));
    textfile::writeLines(path, {QStringLiteral("<HTML><HEAD><TITLE>Levyllä</TITLE></HEAD><BODY>Tallennettu</BODY></HTML>")});
    prompts->openFile(path);
    MainForm->FileOpenClick();
    typeKeys(MainForm->ColorMemo1, QStringLiteral("<TITLE>Kirjoitettu</TITLE>"));
    auto* real = qobject_cast<TWebEngineBrowser*>(MainForm->WebBrowser1);
    // The cast gives null for any other kind of browser, and the test stops here instead of using
    // it.
    ASSERT_NE(real, nullptr);
    MainForm->N21->trigger();
    QWebEngineView* view = real->view();
    // Loading is asynchronous, so the title is polled for up to 20 seconds; on a timeout the title
    // found is printed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->title() == QStringLiteral("Levyllä"); }, 20000))
        << view->title().toStdString();
    EXPECT_EQ(view->url(), QUrl::fromLocalFile(path));
}
