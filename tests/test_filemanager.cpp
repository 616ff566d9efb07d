#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

#include "appfixture.h"
#include "dialogs/tesikatselu1.h"
#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "fakebrowser.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "settings/tasetukset.h"

namespace {

TMainForm* M() { return MainForm; }
// The path list has one line for each open page, in the order of the pages, so i is also an index
// into Pages.
QString pathLine(int i) { return Projekti->ListBox4->line(i); }
TRecordingBrowser* previewBrowser() { return RecordingBrowsers::of(Esikatselu1->WebBrowser1); }

}  // namespace

class FileManager : public AppFixture {
protected:
    // Each test starts in a fresh folder of five files with the filter that shows them all.
    // kuva.jpg and KUVA.Jpg differ mainly in letter case, and both must exist, so the file system
    // has to tell case apart.
    void SetUp() override {
        AppFixture::SetUp();
        // canonicalPath resolves symbolic links in the temporary path, so paths can be compared as
        // plain strings.
        folder = QDir(tempPath("")).canonicalPath() + "/sivut";
        QDir().mkpath(folder);
        write("etusivu.htm", "<HTML>\r\nEtusivu\r\n</HTML>\r\n");
        write("kuva.jpg", "JPEGDATA");
        write("KUVA.Jpg", "JPEGDATA2");
        write("logo.png", "PNG");
        write("muistio.txt", "rivi 1\r\nrivi 2\r\n");
        // Selected after the files are written, so that the list finds them when it reads the
        // folder.
        M()->SetTreeSelectedFolder(folder);
        M()->FilterComboBox1->setCurrentIndex(6);
    }
    void write(const QString& name, const QByteArray& bytes) { writeBytes(folder + "/" + name, bytes); }
    QString path(const QString& name) const { return folder + "/" + name; }
    // A failed ASSERT returns from this helper only; the test that called it runs on.
    void choose(const QString& name) { ASSERT_TRUE(M()->List->selectFile(path(name))) << name.toStdString(); }
    // Selects the file and calls the handler directly, with no mouse event. The way through real
    // clicks has its own test near the end.
    void doubleClick(const QString& name) {
        choose(name);
        M()->ListDblClick();
    }
    void previewOn() { Esikatselu1->CheckBox1->setChecked(true); }

    // As a member it is in place before SetUp runs and stays until the test is over.
    RecordingBrowsers browsers;
    QString folder;
};

TEST_F(FileManager, SettingsFolderOfThePlatformsFormAndTheFilter) {
    // A Windows drive root is taken as the root of this platform.
    M()->SetTreeSelectedFolder("C:\\");
    EXPECT_EQ(M()->TreeSelectedFolder(), "/");
    M()->SetTreeSelectedFolder(folder);
    M()->FilterComboBox1->setCurrentIndex(1);
    EXPECT_EQ(M()->List->mask(), "*.txt");
    // Captions leave out the extension here, so the one text file is listed as muistio.
    EXPECT_EQ(M()->List->captions(), QStringList{"muistio"});
    M()->FilterComboBox1->setCurrentIndex(6);
    EXPECT_EQ(M()->List->captions().size(), 5);
    QStringList items;
    // Separators are written as a dash, so one comparison covers the texts, the order and the
    // grouping of the menu.
    for (QAction* a : M()->PopupMenu1->actions()) items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, QStringList({"&Avaa editorissa", "Avaa &uudella sivulla", "-", "Avaa &Tuvaron selaimessa",
                                  "Avaa &selaimessa"}));
}

TEST_F(FileManager, DoubleClickOpensTheFileWhenPreviewIsOff) {
    // Shown first, so that the last check proves that opening a file hides the preview.
    Esikatselu1->show();
    doubleClick("etusivu.htm");
    EXPECT_EQ(M()->ColorMemo1->text(), "<HTML>\r\nEtusivu\r\n</HTML>\r\n");
    EXPECT_FALSE(M()->Pages[0].Modified);
    EXPECT_EQ(M()->Pages[0].FilePath, path("etusivu.htm"));
    EXPECT_EQ(pathLine(0), path("etusivu.htm"));
    EXPECT_EQ(M()->OpenDialog.fileName, path("etusivu.htm"));
    EXPECT_EQ(M()->SaveDialog.fileName, path("etusivu.htm"));
    // The title gives the file name with a capital first letter, while the paths above keep it as
    // it is on the disk.
    EXPECT_EQ(M()->windowTitle(), "Tuvaro light - Etusivu.htm");
    EXPECT_FALSE(Esikatselu1->isVisible());
}

TEST_F(FileManager, ModifiedPageAndCancelKeepsTheTextButTakesThePath) {
    M()->ColorMemo1->setText("oma teksti");
    M()->Pages[0].Modified = true;
    // Queued first, because the question is asked from inside the double-click.
    prompts->message("  Haluatko avata tallentamatta edellistä?", "!", mbOk | mbCancel, Answer::Cancel);
    doubleClick("etusivu.htm");
    EXPECT_EQ(M()->ColorMemo1->text(), "oma teksti");
    EXPECT_TRUE(M()->Pages[0].Modified);
    // The path line and the save name take the new file even though the answer was cancel; only
    // the text and its flag are kept.
    EXPECT_EQ(pathLine(0), path("etusivu.htm"));
    EXPECT_EQ(M()->SaveDialog.fileName, path("etusivu.htm"));
}

// Qt decodes a name that is not UTF-8 lossily, and the lossy name names no file: such a file used
// to be listed but could not be opened. It is opened, saved and listed by its own bytes.
TEST_F(FileManager, FileWhoseNameIsNotUtf8OpensAndSavesByItsBytes) {
    const QByteArray dir = QFile::encodeName(folder) + "/";
    const QByteArray names[] = {"caf\xE9.htm", "\xFF\xFE.htm", "p\xC3\xA4iv\xC3.htm"};
    const QStringList others = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        const int fd = ::open(dir + name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "<P>\r\n", 5), 5);
        ::close(fd);
        M()->List->reread();
        QString listed;
        for (int r = 0; r < M()->List->itemModel()->rowCount(); ++r) {
            const QString p = M()->List->itemModel()->item(r, 0)->data(Qt::UserRole + 1).toString();
            if (!QFileInfo::exists(p)) listed = p;  // the lossy name Qt would give names nothing
        }
        ASSERT_FALSE(listed.isEmpty());
        ASSERT_TRUE(M()->List->selectFile(listed));
        M()->ListDblClick();
        EXPECT_EQ(M()->ColorMemo1->text(), "<P>\r\n");
        M()->ColorMemo1->setText("<P>uusi\r\n");
        M()->Pages[0].Modified = true;
        M()->FileSaveClick();
        const int in = ::open(dir + name, O_RDONLY);
        ASSERT_GE(in, 0);
        char bytes[64];
        const ssize_t n = ::read(in, bytes, sizeof bytes);
        ::close(in);
        EXPECT_EQ(QByteArray(bytes, int(qMax<ssize_t>(n, 0))), "<P>uusi\r\n");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), others) << "no file made under a lossy name";
        ::unlink(dir + name);
    }
}

TEST_F(FileManager, DoubleClickOnEmptySpaceOnlySetsCaptionAndToolBars) {
    M()->List->clearSelection();
    // The tool bars follow the active page: off on page 1 and on again on page 0. With nothing
    // selected, the double-click still brings them into line.
    M()->Pagecontrol2->setActivePageIndex(1);
    M()->ListDblClick();
    EXPECT_EQ(M()->windowTitle(), "Tuvaro light - Nimetön");
    EXPECT_FALSE(M()->ToolBar1->isEnabled());
    EXPECT_EQ(M()->Edit1->text(), "Nimetön");
    EXPECT_EQ(M()->Pages[0].FilePath, "Nimetön");
    M()->Pagecontrol2->setActivePageIndex(0);
    M()->ListDblClick();
    EXPECT_TRUE(M()->ToolBar1->isEnabled());
}

// Only a hidden extension written exactly ".jpg", ".JPG", ".gif" or ".GIF" makes a picture.
TEST_F(FileManager, PreviewShowsAPictureOrTheText) {
    previewOn();
    // The same kuva.jpg is tried with extensions hidden and shown, because the setting alone
    // decides whether it counts as a picture.
    struct Case {
        const char* name;
        bool showExtensions;
        bool picture;
    };
    const Case cases[] = {{"kuva.jpg", false, true},   {"KUVA.Jpg", false, false}, {"logo.png", false, false},
                          {"kuva.jpg", true, false},   {"muistio.txt", false, false}};
    for (const Case& c : cases) {
        M()->List->setShowExtensions(c.showExtensions);
        doubleClick(c.name);
        const QString p = path(c.name);
        EXPECT_TRUE(Esikatselu1->isVisible()) << c.name;
        EXPECT_EQ(Esikatselu1->PreviewPicture(), c.picture) << c.name;
        // isHidden reads the widget's own flag, so the answer does not depend on whether its
        // parents are on the screen.
        EXPECT_EQ(Esikatselu1->WebBrowser1->isHidden(), !c.picture) << c.name;
        EXPECT_EQ(Esikatselu1->EsiRichEdit1->isHidden(), c.picture) << c.name;
        // BitBtn2 and BitBtn4 open the previewed file in the editor, so they are off while a
        // picture is shown.
        EXPECT_EQ(Esikatselu1->BitBtn2->isEnabled(), !c.picture) << c.name;
        EXPECT_EQ(Esikatselu1->BitBtn4->isEnabled(), !c.picture) << c.name;
        // A picture goes to the browser by its path. Anything else is shown as text, each byte
        // read as one Latin-1 character, even when the file is an image by name.
        if (c.picture) EXPECT_EQ(previewBrowser()->navigations.last(), p);
        else EXPECT_EQ(Esikatselu1->EsiRichEdit1->text(), QString::fromLatin1(readBytes(p))) << c.name;
        EXPECT_EQ(Esikatselu1->Label2->text(), p);
        EXPECT_EQ(pathLine(0), p);
        EXPECT_EQ(M()->OpenDialog.fileName, p);
        EXPECT_EQ(M()->Pages[0].FilePath, "Nimetön") << "a preview opens nothing";
    }
}

TEST_F(FileManager, FileGoneBeforeThePreviewReadIsReportedAndChangesNothing) {
    previewOn();
    choose("muistio.txt");
    // Removed after it was selected, so the list still holds the name and the failure comes when
    // the file is read.
    QFile::remove(path("muistio.txt"));
    ScriptedPrompts::Expected report;
    report.caption = appTitle();
    // Only the beginning of the report is compared.
    report.act = [](Prompt& p) { EXPECT_TRUE(p.text.startsWith("Cannot open file")) << p.text.toStdString(); };
    prompts->expect(report);
    runGuarded([] { M()->ListDblClick(); });
    EXPECT_FALSE(Esikatselu1->isVisible());
    // The path line still has its first value, so a failed read must not leave the new path
    // behind.
    EXPECT_EQ(pathLine(0), "Nimetön");
}

// After a picture "&Avaa" is disabled; with the preview off the next double-click must still open.
TEST_F(FileManager, DoubleClickOpensAfterAPicturePreview) {
    previewOn();
    doubleClick("kuva.jpg");
    // click() acts as the user does and sends clicked, which setChecked, used by previewOn, does
    // not.
    Esikatselu1->CheckBox1->click();  // the user unchecks it while the window is open
    EXPECT_EQ(Asetukset->Label13->text(), "Esikatselu avattaessa pois");
    doubleClick("muistio.txt");
    EXPECT_EQ(M()->ColorMemo1->text(), "rivi 1\r\nrivi 2\r\n");
    EXPECT_FALSE(Esikatselu1->isVisible());
    Esikatselu1->CheckBox1->click();
    EXPECT_EQ(Asetukset->Label13->text(), "Esikatselu avattaessa päällä");
}

TEST_F(FileManager, InsertPictureReferencesTheFileSelectedNowBeforeTheSelection) {
    M()->ColorMemo1->setText("alku\r\nVALITTU loppu");
    // alku and its line break take six characters, so the selection from 6 covers the seven
    // letters of VALITTU.
    M()->ColorMemo1->setSelStart(6);
    M()->ColorMemo1->setSelLength(7);
    previewOn();
    doubleClick("kuva.jpg");
    // The selection moves on after the preview has opened. The inserted tag must name logo.png,
    // the file selected at the time of the click, and not the picture being shown.
    choose("logo.png");
    Esikatselu1->BitBtn3Click();
    const QString img = "<IMG SRC=\"" + path("logo.png") + "\">";
    EXPECT_EQ(M()->ColorMemo1->text(), "alku\r\n" + img + "VALITTU loppu");
    // The caret ends behind the tag, and the word that was selected remains in the text after it.
    EXPECT_EQ(M()->ColorMemo1->selStart(), 6 + img.size());
    EXPECT_TRUE(M()->Pages[0].Modified);
    EXPECT_FALSE(Esikatselu1->isVisible());
    EXPECT_FALSE(Esikatselu1->PreviewPicture());
}

TEST_F(FileManager, InsertTextAsksWhenThePageIsModified) {
    previewOn();
    doubleClick("muistio.txt");
    Esikatselu1->BitBtn3Click();  // not modified: no question
    EXPECT_EQ(M()->ColorMemo1->text(), "rivi 1\r\nrivi 2\r\n");
    EXPECT_TRUE(M()->Pages[0].Modified);
    // The first insertion has marked the page as modified, so from here on each insertion asks.
    doubleClick("muistio.txt");
    prompts->message("  Haluatko littää tallentamatta edellistä?", "!", mbOk | mbCancel, Answer::Cancel);
    Esikatselu1->BitBtn3Click();
    // Cancel leaves the preview open, so the same button can be pressed again without a new
    // double-click.
    EXPECT_TRUE(Esikatselu1->isVisible());
    EXPECT_EQ(M()->ColorMemo1->text(), "rivi 1\r\nrivi 2\r\n");
    prompts->message("  Haluatko littää tallentamatta edellistä?", "!", mbOk | mbCancel, Answer::Ok);
    Esikatselu1->BitBtn3Click();
    EXPECT_FALSE(Esikatselu1->isVisible());
    // The text is inserted at the caret, which stood behind the first copy, so the file now
    // appears twice.
    EXPECT_EQ(M()->ColorMemo1->text(), "rivi 1\r\nrivi 2\r\nrivi 1\r\nrivi 2\r\n");
}

TEST_F(FileManager, PreviewButtonsOpenInThisOrANewPage) {
    previewOn();
    doubleClick("muistio.txt");
    // BitBtn4 opens the file on a new page, which becomes the current one and gets its own line in
    // the path list.
    Esikatselu1->BitBtn4Click();
    ASSERT_EQ(M()->TabSet1->count(), 2);
    EXPECT_EQ(M()->currentTab(), 1);
    EXPECT_EQ(M()->ColorMemo1->text(), "rivi 1\r\nrivi 2\r\n");
    EXPECT_EQ(pathLine(1), path("muistio.txt"));
    EXPECT_EQ(Projekti->ListBox4->selectedLine(), 1);
    EXPECT_TRUE(M()->ToolButton4->isEnabled());
    EXPECT_FALSE(Esikatselu1->isVisible());
    doubleClick("etusivu.htm");
    // BitBtn2 replaces the contents of the current page, so there are still two pages. The page
    // was not modified, so no question is queued.
    Esikatselu1->BitBtn2Click();
    EXPECT_EQ(M()->TabSet1->count(), 2);
    EXPECT_EQ(M()->Pages[1].FilePath, path("etusivu.htm"));
    EXPECT_FALSE(Esikatselu1->isVisible());
}

TEST_F(FileManager, OpenCommandsWithoutASelectionDoNothing) {
    M()->List->clearSelection();
    // The handlers are called directly, since trigger() does nothing on a disabled action and
    // would then prove nothing.
    M()->Avaauudellasivulla1Click();
    M()->Avaa1Click();
    M()->Avaasivulla1Click();
    M()->Avaaselaimessa1Click();
    EXPECT_EQ(M()->TabSet1->count(), 1);
    EXPECT_EQ(pathLine(0), "Nimetön");
    EXPECT_TRUE(RecordingBrowsers::of(M()->WebBrowser1)->navigations.isEmpty());
}

TEST_F(FileManager, OwnBrowserShowsTheFileWithoutTakingThePath) {
    choose("etusivu.htm");
    M()->Avaasivulla1->trigger();
    EXPECT_EQ(M()->Pagecontrol2->activePageIndex(), 1);
    EXPECT_FALSE(M()->Panel9->isHidden());
    EXPECT_EQ(M()->Edit1->text(), path("etusivu.htm"));
    EXPECT_EQ(RecordingBrowsers::of(M()->WebBrowser1)->navigations.last(), path("etusivu.htm"));
    // Looking at a file in the browser is not opening it, so the page keeps its unnamed path.
    EXPECT_EQ(pathLine(0), "Nimetön");
}

TEST_F(FileManager, ExternalBrowserGetsThePathAsOneArgument) {
    const QString out = tempPath("args.txt");
    const QString script = tempPath("selain.sh");
    // The script writes each argument on a line of its own. It fills a temporary file and renames
    // it at the end, so once the output exists it is complete.
    writeBytes(script, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\n"
                                      "mv '%1.tmp' '%1'\n").arg(out).toUtf8());
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    // The space in the name is the point of the test: a path split in two would come out as two
    // lines.
    write("oma sivu.htm", "x");
    // The new file has to be in the list before it can be chosen, so the folder is read again at
    // once.
    M()->List->reread();
    Asetukset->Edit1->setText(script);
    choose("oma sivu.htm");
    M()->Avaaselaimessa1->trigger();
    // The script runs as a separate process, so its output is waited for, up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 10000));
    EXPECT_EQ(readBytes(out), (path("oma sivu.htm") + "\n").toUtf8());
}

TEST_F(FileManager, NewFolderTwiceFailsTheSecondTime) {
    M()->SpeedButton16Click();
    M()->ToolButton68Click();
    EXPECT_TRUE(QFileInfo(path("Uusi kansio")).isDir());
    EXPECT_EQ(M()->TreeSelectedFolder(), path("Uusi kansio"));
    // The new folder became the selected one, so the test goes back to the parent; otherwise the
    // second folder would be made inside the first and no name would clash.
    M()->SetTreeSelectedFolder(folder);
    prompts->error("Kansiota ei voi luoda.");
    M()->ToolButton68Click();
    EXPECT_EQ(M()->TreeSelectedFolder(), folder);
    // Goes up one level, and the list must follow the tree.
    M()->ToolButton72Click();
    EXPECT_EQ(M()->TreeSelectedFolder(), QFileInfo(folder).absolutePath());
    EXPECT_EQ(M()->List->folder(), QFileInfo(folder).absolutePath());
}

TEST_F(FileManager, ViewButtonStepsThroughTheStyles) {
    const QList<QAction*> order = {M()->Suuretkuvakkeet1, M()->Pienetkuvakkeet1, M()->Luettelo1, M()->Tiedot1};
    // Runs parallel to order: the action at an index must be the checked one when the style at
    // that index is shown.
    const SystemListView::ViewStyle styles[] = {SystemListView::LargeIcons, SystemListView::SmallIcons,
                                                SystemListView::List, SystemListView::Details};
    EXPECT_TRUE(M()->Tiedot1->isChecked());
    // The view starts in Details, so the first press wraps round to large icons and the fourth
    // comes back to Details.
    for (int i = 0; i < 4; ++i) {
        M()->ToolButton69Click();
        EXPECT_EQ(M()->List->viewStyle(), styles[i]);
        for (QAction* a : order) EXPECT_EQ(a->isChecked(), a == order[i]) << i;
    }
    M()->Luettelo1->trigger();
    EXPECT_EQ(M()->List->viewStyle(), SystemListView::List);
    for (QAction* a : order) EXPECT_EQ(a->isChecked(), a == M()->Luettelo1);
}

TEST_F(FileManager, ExplorerModeSwitchesMenusNamesAndTools) {
    EXPECT_EQ(M()->List->contextMenu(), M()->PopupMenu1);
    EXPECT_EQ(M()->Tree->contextMenu(), M()->PopupMenu5);
    EXPECT_TRUE(M()->ToolBar4->isHidden());
    M()->SpeedButton16Click();
    EXPECT_EQ(M()->List->contextMenu(), M()->List->shellContextMenu());
    EXPECT_EQ(M()->Tree->contextMenu(), M()->Tree->shellContextMenu());
    EXPECT_FALSE(M()->List->namesReadOnly());
    EXPECT_FALSE(M()->Tree->namesReadOnly());
    EXPECT_FALSE(M()->ToolBar4->isHidden());
    EXPECT_TRUE(M()->SpeedButton16->isHidden());
    EXPECT_FALSE(M()->SpeedButton21->isHidden());
    doubleClick("etusivu.htm");  // the double-click still opens
    EXPECT_EQ(M()->Pages[0].FilePath, path("etusivu.htm"));
    M()->SpeedButton21Click();
    EXPECT_EQ(M()->List->contextMenu(), M()->PopupMenu1);
    EXPECT_TRUE(M()->List->namesReadOnly());
    EXPECT_TRUE(M()->ToolBar4->isHidden());
    EXPECT_FALSE(M()->SpeedButton16->isHidden());
}

TEST_F(FileManager, RefreshShowsFilesMadeSinceAndKeepsTheFolder) {
    write("uusi.htm", "x");
    M()->ToolButton70Click();
    // Checked with no waiting, so the button itself has to reread the folder.
    EXPECT_TRUE(M()->List->captions().contains("uusi"));
    EXPECT_EQ(M()->TreeSelectedFolder(), folder);
}

TEST_F(FileManager, MouseDoubleClickOnAFileOpensIt) {
    QTreeView* view = M()->List->detailsView();
    const int row = int(M()->List->captions().indexOf("etusivu"));
    ASSERT_GE(row, 0);
    // As with any item view, the row must be scrolled into sight before its rectangle gives a
    // point that can be clicked.
    view->scrollTo(view->model()->index(row, 0));
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    // The single click selects the row, as the first press of a real double-click does.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(M()->Pages[0].FilePath, path("etusivu.htm"));
    EXPECT_EQ(M()->windowTitle(), "Tuvaro light - Etusivu.htm");
}

TEST_F(FileManager, ListFollowsFilesMadeInItsFolder) {
    write("myohemmin.htm", "x");
    // Nothing asks for a refresh here. The wait lets events run, for up to five seconds, until the
    // list notices the file by itself.
    EXPECT_TRUE(QTest::qWaitFor([] { return M()->List->captions().contains("myohemmin"); }, 5000));
}

TEST_F(FileManager, NewPageCommandWithAllPagesInUseKeepsTheLastPage) {
    // One page is open from the start, so counting from 1 fills up the rest.
    for (int i = 1; i < kMaxPages; ++i) M()->FileNewClick();
    ASSERT_EQ(M()->TabSet1->count(), kMaxPages);
    M()->ColorMemo1->setText("tallentamaton");
    M()->Pages[kMaxPages - 1].Modified = true;
    choose("etusivu.htm");
    // Only this message is expected. A question about the unsaved text would be a prompt nobody
    // queued.
    prompts->info("Kaikki 100 sivua ovat käytössä.");
    M()->Avaauudellasivulla1Click();
    EXPECT_EQ(M()->ColorMemo1->text(), "tallentamaton");
    EXPECT_EQ(M()->Pages[kMaxPages - 1].FilePath, "Nimetön");
}

// The preview page disables the tool bars; opening from it must give the editor its bars back.
TEST_F(FileManager, OpeningFromThePreviewPageEnablesTheToolBars) {
    const std::function<void()> commands[] = {[] { M()->Avaa1->trigger(); },
                                              [] { M()->Avaauudellasivulla1->trigger(); }};
    for (const auto& open : commands) {
        M()->Pagecontrol2->setActivePageIndex(1);
        M()->UpdatePreviewPage();
        // Confirms the starting state; without it the checks below could pass on bars that were
        // never off.
        ASSERT_FALSE(M()->ToolBar1->isEnabled());
        choose("etusivu.htm");
        // The page and the bars are set back at the top of the loop, so each command starts from
        // the preview page.
        open();
        EXPECT_EQ(M()->Pagecontrol2->activePageIndex(), 0);
        EXPECT_TRUE(M()->ToolBar1->isEnabled());
        EXPECT_TRUE(M()->ToolBar3->isEnabled());
    }
}
