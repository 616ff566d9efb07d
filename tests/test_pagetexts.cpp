// Pages keep their own documents and the twin follows the editor without copies; here every step of
// random edits, switches, finds and replaces is checked against the whole-text path: a reference
// editor of the same size that gets each page's text assigned whole, and a twin held as a string.
#include <QRandomGenerator>
#include <QScrollBar>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/dialogs/finddialogs.h"
#include "platform/text/textfile.h"

namespace {

TMainForm* M() { return MainForm; }

const QStringList kSnippets = {"ab",
                               "\r\n",
                               "<P>ab</P>\r\n",
                               "x",
                               "ab ab\r\n\r\n",
                               QString(300, QLatin1Char('w')) + " " + QString(200, QLatin1Char('v'))};
const QStringList kNeedles = {"ab", "\r\n<", "b", "\nab", "zz"};

// The whole-text path: stored pages as text lists, the editor's text assigned whole at a switch,
// the twin taking a copy of the editor's text at every press where the two differ.
struct Reference {
    QList<QString> stored;  // the page's text as its lines give it back
    int current = 0;
    TStringMemo twin;

    static QString asLines(const QString& text) { return textfile::joinLines(textfile::splitLines(text)); }

    void syncTwin(const QString& editorText) {
        if (twin.text() != editorText) twin.setText(editorText);
    }
};

void selectRange(MemoText* m, int start, int length) {
    m->setSelStart(start);
    m->setSelLength(length);
}

}  // namespace

class PageTexts : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        processEvents();
        ref = std::make_unique<TColorMemo>();
        ref->setFont(editor()->font());
        ref->setLineWrapMode(editor()->lineWrapMode());
        ref->resize(editor()->size());
        ref->show();
        processEvents();
        model.stored = {QString()};
    }
    void TearDown() override {
        ref.reset();
        for (auto& p : M()->Pages) p.Modified = false;
        AppFixture::TearDown();
    }

    TColorMemo* editor() { return M()->ColorMemo1; }
    int pick(int n) { return int(rng.bounded(n)); }

    void edit() {
        const int pos = pick(editor()->textLength() + 1);
        const int length = pick(3) == 0 ? pick(40) : 0;
        const QString text = pick(4) == 0 ? QString() : kSnippets[pick(int(kSnippets.size()))];
        for (TColorMemo* m : {editor(), ref.get()}) {
            m->setSelStart(pos);
            m->setSelLength(length);
            m->setSelText(text);
        }
    }

    void switchTo(int n) {
        if (n == M()->currentTab()) return;
        const int caret = pick(ref->textLength() + 5), top = pick(30);
        M()->PageCaretPos[n] = caret;
        M()->PageTopLine[n] = top;
        model.stored[model.current] = Reference::asLines(ref->text());
        M()->TabSet1->setTabIndex(n);
        model.current = n;
        ref->setText(model.stored[n]);
        ref->setSelStart(caret);
        ref->scrollToVisualLine(top);
        model.twin.setText(ref->text());
    }

    void newPage() {
        if (M()->TabSet1->count() >= 5) return;
        model.stored[model.current] = Reference::asLines(ref->text());
        M()->FileNewClick();
        model.stored.append(QString());
        model.current = int(model.stored.size()) - 1;
        ref->clear();
        model.twin.clear();
    }

    void findNext() {
        const QString what = kNeedles[pick(int(kNeedles.size()))];
        M()->FindDialog2->setFindText(what);
        M()->FindDialog2Find();
        model.syncTwin(ref->text());
        TStringMemo& twin = model.twin;
        if (twin.text().isEmpty()) return;
        const int from = twin.selLength() > 0 ? twin.selStart() + twin.selLength() : 0;
        const int p = int(twin.text().indexOf(what, from));
        if (p < 0) {
            twin.setSelStart(0);
        } else {
            selectRange(&twin, p, int(what.size()));
            selectRange(ref.get(), p, int(what.size()));
        }
        EXPECT_EQ(M()->RichEdit1->selStart(), twin.selStart());
        EXPECT_EQ(M()->RichEdit1->selLength(), twin.selLength());
    }

    void replace() {
        const QString what = kNeedles[pick(int(kNeedles.size()))];
        const QString with = pick(2) ? QString("ab") : kSnippets[pick(int(kSnippets.size()))];
        M()->ReplaceDialog1->setFindText(what);
        M()->ReplaceDialog1->setReplaceText(with);
        M()->ReplaceDialog1Replace();
        model.syncTwin(ref->text());
        const QString text = model.twin.text();
        const int p = text.isEmpty() ? -1 : int(text.indexOf(what));
        if (p < 0) return;
        selectRange(ref.get(), p, int(what.size()));
        ref->setSelText(with);
    }

    void expectSame(int step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(editor()->text(), ref->text());
        EXPECT_EQ(editor()->selStart(), ref->selStart());
        EXPECT_EQ(editor()->selLength(), ref->selLength());
        EXPECT_EQ(editor()->firstVisibleLine(), ref->firstVisibleLine());
        EXPECT_EQ(editor()->verticalScrollBar()->value(), ref->verticalScrollBar()->value());
        EXPECT_EQ(editor()->visualLineFromPos(editor()->selStart()), ref->visualLineFromPos(ref->selStart()));
        for (int i = 0; i < M()->TabSet1->count(); ++i) {
            if (i == M()->currentTab()) continue;
            EXPECT_EQ(textfile::joinLines(M()->Pages[i].Content->lines()), model.stored[i]) << i;
        }
    }

    std::unique_ptr<TColorMemo> ref;
    Reference model;
    QRandomGenerator rng{20261229};
};

TEST_F(PageTexts, RandomEditsSwitchesFindsAndReplacesMatchTheWholeTextPath) {
    for (int step = 0; step < 400; ++step) {
        switch (pick(6)) {
        case 0:
        case 1: edit(); break;
        case 2: switchTo(pick(M()->TabSet1->count())); break;
        case 3: newPage(); break;
        case 4: findNext(); break;
        default: replace(); break;
        }
        expectSame(step);
        if (HasFatalFailure()) return;
    }
}

// A page shown again has no undo of what was typed before it was left, as a text assigned anew.
TEST_F(PageTexts, ShownAgainAPageHasNoUndoAndKeepsItsLayoutWidthWithTheEditor) {
    editor()->setText(QString(2000, QLatin1Char('w')).replace(QLatin1String("wwwww"), QLatin1String("www w")));
    typeKeys(editor(), "abc");
    ASSERT_TRUE(editor()->document()->isUndoAvailable());
    M()->FileNewClick();
    M()->TabSet1->setTabIndex(0);
    EXPECT_FALSE(editor()->document()->isUndoAvailable());
    // The stored page follows a narrower editor: its wrapped lines are those of a fresh text.
    M()->TabSet1->setTabIndex(1);
    editor()->setMaximumWidth(editor()->width() - 200);
    processEvents();
    ref->resize(editor()->size());
    processEvents();
    M()->TabSet1->setTabIndex(0);
    ref->setText(editor()->text());
    EXPECT_EQ(editor()->visualLineFromPos(editor()->textLength()), ref->visualLineFromPos(ref->textLength()));
    EXPECT_EQ(editor()->verticalScrollBar()->maximum(), ref->verticalScrollBar()->maximum());
}

// A page keeps its colours while another is shown; shown again elsewhere in its text, with its
// selection gone and a rule's colour changed meanwhile, it is coloured as a fresh text.
TEST_F(PageTexts, APageShownAgainIsColouredAsAFreshText) {
    const QString text = QString("<P>ab</P> &amp; <!-- c -->\r\n").repeated(200);
    editor()->setText(text);
    editor()->setSelStart(3);
    editor()->setSelLength(40);
    editor()->viewport()->repaint();
    M()->FileNewClick();
    editor()->ColorRules[0].DefKeyColor ^= 0x00FF00;
    M()->PageCaretPos[0] = 200;
    M()->PageTopLine[0] = 7;
    M()->TabSet1->setTabIndex(0);
    editor()->viewport()->repaint();
    ref->ColorRules = editor()->ColorRules;
    ref->setText(text);
    ref->setSelStart(200);
    ref->scrollToVisualLine(7);
    ref->viewport()->repaint();
    ASSERT_EQ(editor()->firstVisibleLine(), 7);
    int coloured = 0;
    for (int p = 0; p < 1200; ++p) {
        EXPECT_EQ(editor()->colourAt(p), ref->colourAt(p)) << p;
        coloured += editor()->colourAt(p).isValid();
    }
    EXPECT_GT(coloured, 100);
}
