#include <QDir>
#include <QScrollBar>
#include <QFile>
#include <csignal>
#include <sys/resource.h>

#include "appfixture.h"
#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "wizards/tsivuvelho_sivu1.h"

namespace {

const QString kSkeleton =
    "<HTML>\r\n\r\n<HEAD>\r\n<TITLE>Tuvaro light dokumentti</TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n\r\n</BODY>\r\n\r\n</HTML>\r\n";

TMainForm* M() { return MainForm; }
int tabs() { return M()->TabSet1->count(); }
QString pathLine(int i) { return Projekti->ListBox4->line(i); }

// What a user's typing leaves behind: new text and the modified flag.
void edit(const QString& text) {
    M()->ColorMemo1->setText(text);
    // The flag belongs to the tab that is current now, so a test has to switch tabs before it
    // calls edit().
    M()->Pages[M()->currentTab()].Modified = true;
}

}  // namespace

// Adds nothing to the fixture; TEST_F takes the suite's name from the class.
class Pages : public AppFixture {};

TEST_F(Pages, StartsWithOneUntitledPage) {
    EXPECT_EQ(M()->windowTitle(), "Tuvaro light");
    EXPECT_TRUE(M()->isMaximized());
    EXPECT_EQ(M()->minimumSize(), QSize(500, 350));
    EXPECT_EQ(tabs(), 1);
    EXPECT_EQ(M()->TabSet1->tabText(0), "Nimetön");
    EXPECT_EQ(M()->Pages[0].FilePath, "Nimetön");
    ASSERT_TRUE(M()->Pages[0].Content);
    EXPECT_TRUE(M()->Pages[0].Content->isEmpty());
    for (int i = 1; i < kMaxPages; ++i) EXPECT_TRUE(M()->Pages[i].isFree()) << i;
    // The path list starts with 100 lines although only one page is open, so its count says
    // nothing about the number of tabs.
    EXPECT_EQ(Projekti->ListBox4->count(), 100);
    EXPECT_EQ(pathLine(0), "Nimetön");
    EXPECT_EQ(M()->Suljedokumentti1->text(), "&Sulje");
    EXPECT_EQ(M()->BitBtn3->cursor().hotSpot(), QPoint(8, 5));
    EXPECT_EQ(M()->BitBtn1->cursor().hotSpot(), QPoint(5, 9));
    EXPECT_EQ(M()->BitBtn3->cursor().pixmap().size(), QSize(32, 32));
}

TEST_F(Pages, NewHtmlDocumentHoldsTheSkeletonWithTheCaretInTheBody) {
    M()->UusiHTMLDokumentti1Click();
    ASSERT_EQ(tabs(), 2);
    EXPECT_EQ(M()->currentTab(), 1);
    EXPECT_EQ(M()->ColorMemo1->text(), kSkeleton);
    EXPECT_EQ(M()->ColorMemo1->selStart(), kSkeleton.size() - 22);
    EXPECT_EQ(M()->ColorMemo1->lineFromPos(M()->ColorMemo1->selStart()), 7);
    EXPECT_FALSE(M()->Pages[1].Modified);
    EXPECT_EQ(M()->Pages[1].FilePath, "Nimetön");
    EXPECT_EQ(pathLine(1), "Nimetön");
    EXPECT_EQ(Projekti->ListBox4->selectedLine(), 1);
}

TEST_F(Pages, RememberedKindMakesTheChosenPage) {
    M()->UusiHTMLdokumentti3Click();  // the drop-down item makes one at once
    EXPECT_EQ(M()->ColorMemo1->text(), kSkeleton);
    M()->ToolButton1Click();  // and the face remembers it
    EXPECT_EQ(tabs(), 3);
    EXPECT_EQ(M()->ColorMemo1->text(), kSkeleton);
    M()->Uusityhjdokumentti1Click();
    EXPECT_EQ(tabs(), 4);
    EXPECT_EQ(M()->ColorMemo1->text(), "");
}

TEST_F(Pages, MixedCaseFileIsReadAndRewrittenInPlace) {
    QDir(m_dir->path()).mkpath("Kotisivu");
    const QString path = tempPath("Kotisivu/Etusivu_ja_Esittely.HTM");
    // In Windows-1252 the byte e4 is ä and 80 is the euro sign; the second would not survive a
    // Latin-1 conversion.
    writeBytes(path, "<P>\xe4\x80</P>\r\nline two\r\n");
    prompts->openFile(path);
    M()->FileOpenClick();
    // The caption is the file name with its capitals after the first letter lowered, cut to 20
    // characters, which here ends at the dot. The stored path keeps its case, so saving finds the
    // same file.
    EXPECT_EQ(M()->TabSet1->tabText(0), "Etusivu_ja_esittely.");
    EXPECT_EQ(M()->Pages[0].FilePath, path);
    EXPECT_EQ(pathLine(0), path);
    EXPECT_EQ(M()->ColorMemo1->text(), QString::fromUtf8("<P>ä€</P>\r\nline two\r\n"));
    EXPECT_FALSE(M()->Pages[0].Modified);

    edit(M()->ColorMemo1->text() + "three");
    M()->FileSaveClick();
    EXPECT_FALSE(M()->Pages[0].Modified);
    // The added last line had no line break; saving supplies one.
    EXPECT_EQ(readBytes(path), QByteArray("<P>\xe4\x80</P>\r\nline two\r\nthree\r\n"));
    // A single entry shows that the save neither created a second file in another case nor left a
    // temporary one behind.
    EXPECT_EQ(QDir(tempPath("Kotisivu")).entryList(QDir::Files), QStringList({"Etusivu_ja_Esittely.HTM"}));
    EXPECT_TRUE(M()->ToolButton17->isEnabled());
}

TEST_F(Pages, CaptionRulesTouchOnlyAToZ) {
    // After the first character only A to Z are lowered. A leading Ä or ä stays as it is, since
    // changes of case do not reach beyond ASCII, and the 26-letter name is cut after its twentieth
    // letter.
    const struct {
        const char* path;
        const char* caption;
    } cases[] = {
        {"/x/ÄITI.HTM", "Äiti.htm"},
        {"/x/äiti.htm", "äiti.htm"},
        {"/x/ABCDEFGHIJKLMNOPQRSTUVWXYZ.htm", "Abcdefghijklmnopqrst"},
        {"/x/1st.htm", "1st.htm"},
    };
    for (const auto& c : cases) EXPECT_EQ(pageCaption(QString::fromUtf8(c.path)), QString::fromUtf8(c.caption)) << c.path;
}

TEST_F(Pages, LfOnlyFileIsSavedWithCrLf) {
    const QString path = tempPath("unix.htm");
    writeBytes(path, "a\nb\n");
    prompts->openFile(path);
    M()->FileOpenClick();
    // The flag is set without touching the text, so the line ends are the only difference between
    // the old and the new bytes. The text ends in a line break already, and no second one is
    // added.
    M()->Pages[0].Modified = true;
    M()->FileSaveClick();
    EXPECT_EQ(readBytes(path), QByteArray("a\r\nb\r\n"));
}

TEST_F(Pages, OpenOfAMissingFileReportsAndChangesNothing) {
    edit("kept");
    prompts->message("  Haluatko avata tallentamatta edellistä?", "!", mbOk | mbCancel, Answer::Ok);
    prompts->openFile(tempPath("missing.htm"));
    ScriptedPrompts::Expected report;
    report.caption = appTitle();
    report.buttons = mbOk;
    // Only the start of the message is compared; what follows it is left open.
    report.act = [](Prompt& p) { EXPECT_TRUE(p.text.startsWith("Cannot open file")) << p.text.toStdString(); };
    prompts->expect(report);
    ScriptedPrompts::Expected* r = nullptr;
    (void)r;
    runGuarded([] { M()->FileOpenClick(); });
    // The read has to fail before the editor or the path list is touched, otherwise the unsaved
    // text would be lost.
    EXPECT_EQ(M()->ColorMemo1->text(), "kept");
    EXPECT_EQ(pathLine(0), "Nimetön");
}

TEST_F(Pages, CancelInTheOpenQuestionSavesInstead) {
    edit("text");
    prompts->message("  Haluatko avata tallentamatta edellistä?", "!", mbOk | mbCancel, Answer::Cancel);
    prompts->saveFile(tempPath("saved.htm"));  // untitled: through the save dialog; no open dialog follows
    M()->FileOpenClick();
    EXPECT_EQ(readBytes(tempPath("saved.htm")), QByteArray("text\r\n"));
    EXPECT_EQ(M()->TabSet1->tabText(0), "Saved.htm");
}

TEST_F(Pages, UntitledSaveCancelledWritesNothing) {
    edit("x");
    // An empty name stands for a cancelled save dialog.
    prompts->saveFile("");
    M()->FileSaveClick();
    EXPECT_TRUE(M()->Pages[0].Modified);
    EXPECT_EQ(M()->Pages[0].FilePath, "Nimetön");
}

TEST_F(Pages, SwitchKeepsEachPagesTextCaretAndAddsTheFinalLineBreak) {
    edit("first page");
    // The stored caret is set directly. Leaving the page must not overwrite it, or the 3 expected
    // below would be lost.
    M()->PageCaretPos[0] = 3;
    M()->FileNewClick();
    edit("second\r\npage");
    // "second" takes positions 0 to 5, CR is at 6 and LF at 7. A caret at 7 would split the pair,
    // so it moves on to 8.
    M()->PageCaretPos[1] = 7;  // between CR and LF: moves past the LF
    M()->TabSet1->setTabIndex(0);
    EXPECT_EQ(M()->ColorMemo1->text(), "first page\r\n");
    EXPECT_EQ(M()->ColorMemo1->selStart(), 3);
    M()->Seuraava1Click();
    EXPECT_EQ(M()->ColorMemo1->text(), "second\r\npage\r\n");
    EXPECT_EQ(M()->ColorMemo1->selStart(), 8);
    // The first page has grown to 12 characters, the ten typed and the added line break, so 12 is
    // the limit.
    M()->PageCaretPos[0] = 500;  // beyond the end: limited to it
    M()->Ensimminen1Click();
    EXPECT_EQ(M()->ColorMemo1->selStart(), 12);
}

TEST_F(Pages, OnlyTheLastTabClosesAndOthersAreCleared) {
    M()->FileNewClick();
    M()->FileNewClick();
    edit("third");
    M()->TabSet1->setTabIndex(1);
    edit("second");
    // With the flag cleared the page is emptied without a question, and no answer is queued for
    // one.
    M()->Pages[1].Modified = false;
    M()->Suljedokumentti1Click();  // not the last: cleared
    EXPECT_EQ(tabs(), 3);
    EXPECT_EQ(M()->ColorMemo1->text(), "");
    EXPECT_EQ(M()->Suljedokumentti1->text(), "Tyhjennä");
    M()->Viimeinen1Click();
    EXPECT_EQ(M()->Suljedokumentti1->text(), "Sulje");
    EXPECT_EQ(M()->Sulje1->text(), "Sulje");
    prompts->confirm("Tallennetaanko muutokset Nimetön?", Answer::No);
    M()->Suljedokumentti1Click();
    EXPECT_EQ(tabs(), 2);
    EXPECT_EQ(M()->currentTab(), 1);
    EXPECT_TRUE(M()->Pages[2].isFree());
    EXPECT_EQ(Projekti->ListBox4->count(), 99);
    EXPECT_EQ(Projekti->ListBox4->selectedLine(), 1);
    M()->FileNewClick();  // takes the freed slot
    EXPECT_EQ(tabs(), 3);
    EXPECT_EQ(M()->ColorMemo1->text(), "");
    EXPECT_EQ(Projekti->ListBox4->count(), 99);  // line 2 is rewritten, not added
    EXPECT_EQ(pathLine(2), "Nimetön");
}

TEST_F(Pages, CloseCancelledKeepsTheTab) {
    M()->FileNewClick();
    edit("unsaved");
    prompts->confirm("Tallennetaanko muutokset Nimetön?", Answer::Cancel);
    M()->Suljedokumentti1Click();
    EXPECT_EQ(tabs(), 2);
    EXPECT_EQ(M()->ColorMemo1->text(), "unsaved");
}

TEST_F(Pages, AHundredPagesIsTheLimit) {
    // Page 0 exists already, so 99 more reach the limit. A further new page is ignored without a
    // message, whereas the hand-over from the wizard reports that all pages are in use; both leave
    // the current text alone.
    for (int i = 1; i < kMaxPages; ++i) M()->FileNewClick();
    ASSERT_EQ(tabs(), 100);
    edit("last page");
    M()->FileNewClick();
    EXPECT_EQ(tabs(), 100);
    EXPECT_EQ(M()->ColorMemo1->text(), "last page");

    Sivuvelho_sivu1->Edit1->setText(m_dir->path());
    writeBytes(tempPath("Index.htm"), "<HTML>\r\n");
    prompts->info("Kaikki 100 sivua ovat käytössä.");
    M()->Button1Click();
    EXPECT_EQ(M()->ColorMemo1->text(), "last page");
}

TEST_F(Pages, HandOverOpensTheSiteIndexInANewLastTab) {
    writeBytes(tempPath("Index.htm"), "<HTML>\r\n<BODY>\xe4</BODY>\r\n</HTML>\r\n");
    Sivuvelho_sivu1->Edit1->setText(m_dir->path());
    M()->Button1Click();
    ASSERT_EQ(tabs(), 2);
    EXPECT_EQ(M()->currentTab(), 1);
    EXPECT_EQ(M()->TabSet1->tabText(1), "Index.htm");
    EXPECT_EQ(M()->ColorMemo1->text(), QString::fromUtf8("<HTML>\r\n<BODY>ä</BODY>\r\n</HTML>\r\n"));
    EXPECT_EQ(pathLine(1), tempPath("Index.htm"));
    EXPECT_EQ(M()->Pagecontrol2->activePageIndex(), 1);
    // isVisibleTo() asks whether the panel would be seen if the main form were, so the result does
    // not depend on the form itself being on screen.
    EXPECT_TRUE(M()->Panel9->isVisibleTo(M()));
    EXPECT_FALSE(M()->Pages[1].Modified);
}

TEST_F(Pages, FailedWriteLeavesTheOldFile) {
    const QString path = tempPath("old.htm");
    writeBytes(path, "old\r\n");
    prompts->openFile(path);
    M()->FileOpenClick();
    edit(QString(4000, 'x'));
    // The write fails part-way: the file size limit is below the new text.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    // Only the soft limit is lowered, because a process without privileges may raise that again up
    // to the hard limit. The 4000 characters exceed it, so the write breaks off part-way.
    small.rlim_cur = 1000;
    // The default action of SIGXFSZ ends the process. Once it is ignored, the write returns an
    // error that the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    prompts->error("Virhe kirjoitettaessa tietoa");
    M()->FileSaveClick();
    // The limit covers the whole process, so it is lifted before the checks; otherwise later tests
    // and their output would run into it.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
    EXPECT_TRUE(M()->Pages[0].Modified);
    // Besides keeping the old content, a failed save must not leave a partly written file in the
    // folder.
    EXPECT_EQ(QDir(m_dir->path()).entryList(QDir::Files), QStringList({"old.htm"}));
}

TEST_F(Pages, UncreatableFileGoesToTheErrorReport) {
    // A plain file takes the place of the folder in the path below, so creating a file beneath it
    // is bound to fail.
    writeBytes(tempPath("plain"), "");
    edit("x");
    prompts->saveFile(tempPath("plain/new.htm"));
    ScriptedPrompts::Expected report;
    report.caption = appTitle();
    report.act = [](Prompt& p) { EXPECT_TRUE(p.text.startsWith("Cannot create file")) << p.text.toStdString(); };
    prompts->expect(report);
    runGuarded([] { M()->FileSaveClick(); });
    EXPECT_TRUE(M()->Pages[0].Modified);
    EXPECT_EQ(M()->TabSet1->tabText(0), "New.htm");  // Save as named it before the write failed
}

TEST_F(Pages, CloseQueryAsksInSlotOrderAndCancelStopsAtOnce) {
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        paths << tempPath(QString("p%1.htm").arg(i));
        writeBytes(paths.last(), "old\r\n");
        if (i > 0) M()->FileNewClick();
        prompts->openFile(paths.last());
        M()->FileOpenClick();
        // Each page is changed only after its file is open, so opening raises no question about
        // unsaved text.
        edit(QString("new %1").arg(i));
    }
    // The queue fixes the order of the questions. Yes writes at once, so page 0 stays saved even
    // though the last answer cancels the close.
    prompts->confirm("Tallennetaanko muutokset P0.htm?", Answer::Yes);
    prompts->confirm("Tallennetaanko muutokset P1.htm?", Answer::No);
    prompts->confirm("Tallennetaanko muutokset P2.htm?", Answer::Cancel);
    EXPECT_FALSE(M()->close());
    EXPECT_TRUE(M()->isVisible());
    EXPECT_EQ(readBytes(paths[0]), QByteArray("new 0\r\n"));
    EXPECT_EQ(readBytes(paths[1]), QByteArray("old\r\n"));
    // Answering No clears the flag without writing. The second close therefore asks about page 2
    // alone.
    EXPECT_FALSE(M()->Pages[1].Modified);
    EXPECT_TRUE(M()->Pages[2].Modified);

    prompts->confirm("Tallennetaanko muutokset P2.htm?", Answer::No);
    EXPECT_TRUE(M()->close());
}

TEST_F(Pages, CloseQueryKeepsTheWindowWhenAnUntitledSaveIsCancelled) {
    edit("unsaved");
    prompts->confirm("Tallennetaanko muutokset Nimetön?", Answer::Yes);
    // Yes leads to the save dialog, and cancelling that dialog counts as cancelling the close: the
    // page is still unsaved.
    prompts->saveFile("");
    EXPECT_FALSE(M()->close());
    EXPECT_TRUE(M()->Pages[0].Modified);
    // Cleared so that a later close of the form has no unsaved page to ask about.
    M()->Pages[0].Modified = false;
}

TEST_F(Pages, SwitchRestoresTheTopLineInWrappedLines) {
    M()->resize(800, 550);
    QStringList lines;
    // Every third line has 400 characters and wraps in the smaller window, while the others have
    // 10. Lines thus take up different numbers of screen rows, and the restored top line must
    // still be exact.
    for (int i = 0; i < 300; ++i) lines << QString(i % 3 == 0 ? 400 : 10, QChar('a' + i % 26));
    M()->ColorMemo1->setLines(lines);
    processEvents();
    M()->PageTopLine[0] = 120;
    M()->FileNewClick();
    M()->TabSet1->setTabIndex(0);
    // The events are processed before the top line is read, so that pending layout and scrolling
    // are done.
    processEvents();
    EXPECT_EQ(M()->ColorMemo1->firstVisibleLine(), 120);
}
