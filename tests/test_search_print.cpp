#include <QPrinter>
#include <QRegularExpression>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "settings/tasetukset.h"

namespace {

TMainForm* M() { return MainForm; }

// Gives the start and the end offset, with the end just past the last character: "0-3" is three
// characters from the top and "0-0" a bare caret.
QString selection() {
    return QString("%1-%2").arg(M()->ColorMemo1->selStart()).arg(M()->ColorMemo1->selStart() + M()->ColorMemo1->selLength());
}

// A miss leaves the selection alone, so the result then equals the previous one.
QString findNext() {
    M()->FindDialog2Find();
    return selection();
}

int pdfPages(const QByteArray& pdf) {
    // Each page of a PDF is an object of type Page; the last character class keeps the page tree's
    // Pages object out of the count. Latin-1 turns every byte into one character, so binary parts
    // do no harm.
    return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

}  // namespace

class Search : public AppFixture {};

TEST_F(Search, FindNextWalksForwardAndWrapsAfterAMiss) {
    M()->ColorMemo1->setText("abc abc");
    M()->FindDialog2->setFindText("abc");
    EXPECT_EQ(findNext(), "0-3");
    EXPECT_EQ(findNext(), "4-7");
    EXPECT_EQ(findNext(), "4-7");  // not found: nothing shown, the selection stays
    // The miss sent the search back to the top, so the first match is found again.
    EXPECT_EQ(findNext(), "0-3");
}

TEST_F(Search, FindIsCaseSensitiveAndCountsLineBreaksAsTwo) {
    M()->ColorMemo1->setText("one\r\ntwo two");
    // Turning the box off makes no difference: TWO still does not match two.
    M()->FindDialog2->MatchCase->setChecked(false);
    M()->FindDialog2->setFindText("TWO");
    M()->ColorMemo1->setSelStart(0);
    EXPECT_EQ(findNext(), "0-0");
    M()->FindDialog2->setFindText("two");
    // Three letters and a CR LF come before the match, so it starts at 5.
    EXPECT_EQ(findNext(), "5-8");
    M()->ColorMemo1->setSelStart(0);  // moving the caret does not move the search
    EXPECT_EQ(findNext(), "9-12");
    M()->ColorMemo1->setText("two\r\ntwo two");  // a changed text starts from the top
    EXPECT_EQ(findNext(), "0-3");
}

TEST_F(Search, EachReplaceChangesTheFirstOccurrenceOnly) {
    M()->ColorMemo1->setText("a");
    M()->ReplaceDialog1->setFindText("a");
    M()->ReplaceDialog1->setReplaceText("aa");
    for (int i = 0; i < 3; ++i) M()->ReplaceDialog1Replace();
    // Each call searches from the top, giving aa, aaa and aaaa. Going on behind the inserted text
    // would find nothing after the first call.
    EXPECT_EQ(M()->ColorMemo1->text(), "aaaa");
    EXPECT_EQ(M()->ColorMemo1->selStart(), 2);
    EXPECT_TRUE(M()->Pages[0].Modified);
    emit M()->ReplaceDialog1->FindNext();  // its own Find Next does nothing
    EXPECT_EQ(M()->ColorMemo1->text(), "aaaa");
}

TEST_F(Search, EmptyPageIsLeftAlone) {
    M()->FindDialog2->setFindText("x");
    M()->FindDialog2Find();
    M()->ReplaceDialog1->setFindText("x");
    M()->ReplaceDialog1Replace();
    EXPECT_EQ(M()->ColorMemo1->text(), "");
    EXPECT_FALSE(M()->Pages[0].Modified);
}

class Printing : public AppFixture {
protected:
    // The file name is captured by value because the answer runs later, when the print dialog
    // would open.
    void expectPrintTo(const QString& pdf) {
        ScriptedPrompts::Expected e;
        e.kind = PromptKind::Print;
        e.act = [pdf](Prompt& p) {
            ASSERT_NE(p.printer, nullptr);
            p.printer->setOutputFormat(QPrinter::PdfFormat);
            p.printer->setOutputFileName(pdf);
        };
        prompts->expect(e);
    }
};

TEST_F(Printing, PrintsTheEditorsTextOverAsManyPagesAsItNeeds) {
    QStringList lines;
    for (int i = 0; i < 300; ++i) lines << QString("line %1").arg(i);
    M()->ColorMemo1->setLines(lines);
    expectPrintTo(tempPath("page.pdf"));
    M()->FilePrintItemClick();
    EXPECT_GE(pdfPages(readBytes(tempPath("page.pdf"))), 3);
    // Printing leaves the editor's lines in RichEdit1 as well.
    EXPECT_EQ(M()->RichEdit1->lines(), lines);

    M()->ColorMemo1->clear();
    expectPrintTo(tempPath("empty.pdf"));
    M()->FilePrintItemClick();
    // An empty text still produces one blank page.
    EXPECT_EQ(pdfPages(readBytes(tempPath("empty.pdf"))), 1);
}

TEST_F(Printing, CancelPrintsNothingAndAPrinterFailureIsReported) {
    ScriptedPrompts::Expected cancel;
    cancel.kind = PromptKind::Print;
    cancel.answer = Answer::Cancel;
    prompts->expect(cancel);
    M()->FilePrintItemClick();

    expectPrintTo("");  // PDF output without a file: the printer cannot be opened
    // The failure comes as an error message, so that message is queued before the guarded call.
    prompts->message("Printer selected is not valid.", appTitle(), mbOk, Answer::Ok);
    runGuarded([] { M()->FilePrintItemClick(); });
}

TEST_F(Printing, QuickHelpTakesTheChosenFontColourAndTheSettingsLoadPresetsItsBackground) {
    ScriptedPrompts::Expected font;
    font.kind = PromptKind::Font;
    font.act = [](Prompt& p) { p.colour = 0x0000FF; };  // red
    prompts->expect(font);
    M()->SpeedButton6Click();
    EXPECT_EQ(M()->RichEdit2->palette().color(QPalette::Text), QColor(255, 0, 0));

    ScriptedPrompts::Expected colour;
    colour.kind = PromptKind::Colour;
    colour.act = [](Prompt& p) {
        EXPECT_EQ(p.colour, 0xC0C0C0u);
        p.colour = 0xFF0000;  // blue
    };
    prompts->expect(colour);
    M()->SpeedButton7Click();
    EXPECT_EQ(M()->RichEdit2->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(M()->RichEdit2->palette().color(QPalette::Text), QColor(255, 0, 0));

    M()->ColorDialog3Color = 0;
    Asetukset->BitBtn2Click();  // "Avaa" loads the settings again
    colour.act = [](Prompt& p) { EXPECT_EQ(p.colour, 0xFF0000u); };
    colour.answer = Answer::Cancel;
    prompts->expect(colour);
    M()->SpeedButton7Click();
}

TEST_F(Printing, QuickHelpHoldsItsFixedLinesAndTakesTheChosenFont) {
    const QStringList lines = M()->RichEdit2->lines();
    ASSERT_EQ(lines.size(), 137);
    EXPECT_EQ(lines[0], "Tuvaro light pikanäppäimet ovat:");
    EXPECT_TRUE(lines.contains("CTRL+Del : Poista"));
    EXPECT_TRUE(lines.contains("Alt+G : Taulukko 1 (2x2)"));
    EXPECT_TRUE(lines.contains("Enter/välilyönti : kopioi arvo"));
    EXPECT_TRUE(M()->RichEdit2->isReadOnly());

    ScriptedPrompts::Expected font;
    font.kind = PromptKind::Font;
    font.act = [](Prompt& p) {
        EXPECT_EQ(p.font.pointSize(), 8);
        p.font.setPointSize(20);
    };
    prompts->expect(font);
    M()->SpeedButton6Click();
    EXPECT_EQ(M()->RichEdit2->font().pointSize(), 20);

    expectPrintTo(tempPath("help.pdf"));
    M()->BitBtn5Click();
    // At 20 points the 137 lines no longer fit on one page.
    EXPECT_GE(pdfPages(readBytes(tempPath("help.pdf"))), 2);
}
