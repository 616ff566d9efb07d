#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTest>

#include <QScrollBar>

#include "appfixture.h"
#include "dialogs/projectscan.h"
#include "dialogs/tinfoform.h"
#include "dialogs/tprojekti.h"
#include "dialogs/trgblaskuri.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/wrappingtabbar.h"
#include "settings/tasetukset.h"

namespace {

TMainForm* M() { return MainForm; }

QStringList listTexts(const QList<ScanEntry>& entries) {
    QStringList out;
    for (const ScanEntry& e : entries) out << e.ListText;
    return out;
}

// Counts how often a window is shown and hidden.
class ShowCounter : public QObject {
public:
    // The widget is watched but does not become the parent, so a counter can live on the stack; Qt
    // drops the filter when the counter is destroyed.
    explicit ShowCounter(QWidget* w) { w->installEventFilter(this); }
    int shown = 0, hidden = 0;
    // Returning false passes the event on, so the watched window behaves as it would without the
    // counter.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++shown;
        if (e->type() == QEvent::Hide) ++hidden;
        return false;
    }
};

// The row must exist, because its item is dereferenced. A failed ASSERT_TRUE leaves only this
// helper and the calling test goes on, so look at the first failure reported.
void selectRow(TListBox* list, int row) {
    list->setCurrentRow(row);
    ASSERT_TRUE(list->item(row)->isSelected());
}

// Kinds are numbered 0 for images, 1 for links and 2 for colours. The tree must have been filled
// by a refresh first, or there is no root to take a child from.
QTreeWidgetItem* kindNode(int kind) { return Projekti->TreeView1->topLevelItem(0)->child(kind); }

}  // namespace

TEST(ProjectScan, FindsLinksImagesAndColoursByTheirLastCharacters) {
    // Extensions count only in certain spellings: a.GIF is listed but c.Gif is not, and a.htm is
    // but C.HTM is not. Skipped values use up no number, so y.com becomes link 2 although it
    // stands fifth.
    struct Case {
        const char* text;
        // An image name loses its folder but keeps a space, as in "oma kuva.bmp", while the link
        // ending in "sivu yksi.htm" is cut at the space to "yksi.htm". Colours keep the attribute
        // name and the quotes.
        QStringList images, links, hexes;
    } cases[] = {
        {R"(<a href="a.htm"> <a href="b.html"> <a href="C.HTM"> <a href="x.Com"> <a href="y.com">)", {},
         {"linkki 1: a.htm", "linkki 2: y.com"}, {}},
        {R"(<img src="a.GIF"><img src="b.jpg"><img src="c.Gif"><img src="d.jpeg"><img src="e.png">)",
         {"kuva 1: a.GIF", "kuva 2: b.jpg"}, {}, {}},
        {R"(<img src="C:\kuvat\oma kuva.bmp"><a href="http://www.x.fi/dir/sivu yksi.htm">)",
         {"kuva 1: oma kuva.bmp"}, {"linkki 1: yksi.htm"}, {}},
        {R"(<body background="kuvat/tausta.gif" bgcolor="#FFeE00" text="#000000">)", {"kuva 1: tausta.gif"}, {},
         {R"(hex 1: bgcolor="#FFeE00")", R"(hex 2: text="#000000")"}},
        {R"(if"x.htm")", {}, {"linkki 1: x.htm"}, {}},  // a quote at position 2 ends nothing
        {"no quotes at all", {}, {}, {}},
    };
    for (const Case& c : cases) {
        // A new table for each case makes the numbering start from 1 again.
        ScanTables t;
        scanText(QString::fromUtf8(c.text), t);
        EXPECT_EQ(listTexts(t.ImageEntries), c.images) << c.text;
        EXPECT_EQ(listTexts(t.LinkEntries), c.links) << c.text;
        EXPECT_EQ(listTexts(t.HexEntries), c.hexes) << c.text;
    }
}

TEST(ProjectScan, PositionsCountLineBreaksAsTwoAndNumbersGrowThePrefix) {
    QString text = QStringLiteral("<BODY BGCOLOR=\"#12AB9f\">\r\n");
    for (int i = 1; i <= 10; ++i) text += QStringLiteral("<IMG SRC=\"kuvat/k%1.jpg\">\r\n").arg(i);
    ScanTables t;
    scanText(text, t);
    ASSERT_EQ(t.HexEntries.size(), 1);
    EXPECT_EQ(t.HexEntries[0].ListText, "hex 1: BGCOLOR=\"#12AB9f\"");
    // Start and Length cover just the six digits, without the quote or the #. Here the digits
    // start at offset 16, counted from 0.
    EXPECT_EQ(text.mid(t.HexEntries[0].Start, t.HexEntries[0].Length), "12AB9f");
    ASSERT_EQ(t.ImageEntries.size(), 10);
    const ScanEntry& tenth = t.ImageEntries[9];
    EXPECT_EQ(tenth.ListText, "kuva 10: k10.jpg");
    // The prefix "kuva 10: " is one character longer than "kuva 9: ", so the name cannot be cut
    // from the text at a fixed column.
    EXPECT_EQ(tenth.name(), "k10.jpg");
    // The first line and each image line take 26 characters with their CR LF, so the tenth image
    // line starts at 260 and its name at 276. Counting a line break as one character would land
    // ten too early.
    EXPECT_EQ(text.mid(tenth.Start, tenth.Length), "k10.jpg");
}

TEST(ProjectScan, KeepsAtMostAThousandEntriesOfAKind) {
    QString text;
    for (int i = 0; i < 1005; ++i) text += QStringLiteral("\"a.gif\"");
    ScanTables t;
    scanText(text, t);
    // The first thousand finds are kept and the last five dropped, which the number in the last
    // entry confirms.
    EXPECT_EQ(t.ImageEntries.size(), ScanTables::kMaxEntries);
    EXPECT_EQ(t.ImageEntries.last().ListText, "kuva 1000: a.gif");
}

class Project : public AppFixture {
protected:
    // The show command is a toggle, so this helper shows the window only while it is hidden;
    // calling it again with the window open would hide it.
    void showProject(const QString& text) {
        M()->ColorMemo1->setText(text);
        M()->Projektipuu1Click();
    }
};

TEST_F(Project, ShowCommandRefreshesAndShowsThenHides) {
    showProject(QStringLiteral("<IMG SRC=\"kuvat/logo.gif\"><A HREF=\"sivu.htm\"></A>"));
    EXPECT_TRUE(Projekti->isVisible());
    EXPECT_TRUE(Projekti->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(M()->Projektipuu1->isChecked());
    EXPECT_EQ(Asetukset->Label4->text(), "Projekti-ikkuna päällä");
    EXPECT_EQ(Projekti->ListBox1->lines(), QStringList{"kuva 1: logo.gif"});
    EXPECT_EQ(Projekti->ListBox2->lines(), QStringList{"linkki 1: sivu.htm"});
    QTreeWidgetItem* root = Projekti->TreeView1->topLevelItem(0);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(0), "Nimetön");
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0)->text(0), "Kuvat");
    EXPECT_EQ(root->child(1)->child(0)->text(0), "linkki 1: sivu.htm");
    EXPECT_EQ(root->child(2)->text(0), "Hexat");
    EXPECT_TRUE(root->child(0)->isExpanded());
    // The document list has 100 rows even with a single tab open, so a row without a tab can be
    // clicked.
    EXPECT_EQ(Projekti->ListBox4->count(), 100);

    M()->Projektipuu1Click();
    EXPECT_FALSE(Projekti->isVisible());
    EXPECT_FALSE(Projekti->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(M()->Projektipuu1->isChecked());
    EXPECT_EQ(Asetukset->Label4->text(), "Projekti-ikkuna pois");
}

// Entries wider than the window scroll sideways, in the tree as in the lists, instead of being cut.
TEST_F(Project, LongEntriesScrollSideways) {
    showProject(QStringLiteral("<A HREF=\"hyvin_pitka_tiedostonimi_sivu.htm\"></A>"));
    Projekti->resize(141, 302);
    for (int page : {0, 2}) {
        Projekti->PageControl1->setActivePageIndex(page);
        processEvents();
        QAbstractScrollArea* view = page == 0 ? static_cast<QAbstractScrollArea*>(Projekti->TreeView1)
                                              : static_cast<QAbstractScrollArea*>(Projekti->ListBox2);
        EXPECT_GT(view->horizontalScrollBar()->maximum(), 0) << page;
    }
    QTreeWidgetItem* entry = Projekti->TreeView1->topLevelItem(0)->child(1)->child(0);
    const QFontMetrics fm(Projekti->TreeView1->font());
    EXPECT_GE(Projekti->TreeView1->visualItemRect(entry).width(), fm.horizontalAdvance(entry->text(0)));
}

TEST_F(Project, ClosingByTitleBarOnlyHidesAndNextShowRefreshes) {
    showProject(QStringLiteral("\"a.gif\""));
    Projekti->close();
    EXPECT_FALSE(Projekti->isVisible());
    EXPECT_FALSE(Projekti->windowFlags() & Qt::WindowStaysOnTopHint);
    // Closing by the title bar leaves the menu item ticked. The next command therefore has to go
    // by the window's visibility: going by the tick, it would hide the window again and not
    // refresh it.
    EXPECT_TRUE(M()->Projektipuu1->isChecked());
    M()->ColorMemo1->setText(QStringLiteral("\"a.gif\" \"b.gif\""));
    M()->Projektipuu1Click();
    EXPECT_TRUE(Projekti->isVisible());
    EXPECT_EQ(Projekti->ListBox1->count(), 2);
}

TEST_F(Project, TextWithoutQuotesLeavesEmptyKindsUnderTheRoot) {
    showProject(QStringLiteral("<P>ei lainausmerkkejä</P>"));
    QTreeWidgetItem* root = Projekti->TreeView1->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 3);
    // The three kind nodes exist even when nothing was found, which is what lets kindNode index
    // them without a check.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(root->child(k)->childCount(), 0);
    EXPECT_EQ(Projekti->ListBox1->count() + Projekti->ListBox2->count() + Projekti->ListBox3->count(), 0);
}

TEST_F(Project, RefreshAfterTabSwitchNamesTheNewTab) {
    showProject(QStringLiteral("\"a.gif\""));
    M()->FileNewClick();
    M()->TabSet1->setTabText(1, QStringLiteral("Toinen.htm"));
    M()->ColorMemo1->setText(QStringLiteral("\"b.gif\""));
    // This button refreshes without toggling, so the window stays open. The root takes its text
    // from the current tab, here the new one.
    Projekti->SpeedButton1Click();
    EXPECT_EQ(Projekti->TreeView1->topLevelItem(0)->text(0), "Toinen.htm");
    EXPECT_EQ(Projekti->ListBox1->lines(), QStringList{"kuva 1: b.gif"});
}

TEST_F(Project, TreeClickSelectsTheNameOrTheDigitsInTheEditor) {
    const QString text = QStringLiteral("<BODY BGCOLOR=\"#C0FFEE\">\r\n<IMG SRC=\"kuvat/logo.gif\">");
    showProject(text);
    Projekti->TreeView1->setCurrentItem(kindNode(0)->child(0));
    Projekti->TreeView1Click();
    EXPECT_EQ(M()->ColorMemo1->selText(), "logo.gif");
    // Only the file name is selected, not its folder, and the offset counts the CR LF before it as
    // two characters.
    EXPECT_EQ(M()->ColorMemo1->selStart(), text.indexOf("logo.gif"));
    Projekti->TreeView1->setCurrentItem(kindNode(2)->child(0));
    Projekti->TreeView1Click();
    EXPECT_EQ(M()->ColorMemo1->selText(), "C0FFEE");

    M()->Pagecontrol2->setActivePageIndex(1);
    // With no node selected, a click still brings the editing page back to the front but leaves
    // the editor's earlier selection as it was.
    Projekti->TreeView1->clearSelection();
    Projekti->TreeView1Click();
    EXPECT_EQ(M()->Pagecontrol2->activePageIndex(), 0);
    EXPECT_EQ(M()->ColorMemo1->selText(), "C0FFEE");
}

TEST_F(Project, TreeDoubleClickOnAKindShowsItsPage) {
    showProject(QStringLiteral("\"a.gif\""));
    // Kinds 0, 1 and 2 open these pages in this order. A double-click on an entry below a kind
    // leaves the page alone, as the last step checks.
    const QWidget* pages[] = {Projekti->TabSheet2, Projekti->TabSheet3, Projekti->TabSheet4};
    for (int k = 0; k < 3; ++k) {
        Projekti->TreeView1->setCurrentItem(kindNode(k));
        Projekti->TreeView1DblClick();
        EXPECT_EQ(Projekti->PageControl1->activePage(), pages[k]);
    }
    Projekti->PageControl1->setActivePageIndex(0);
    Projekti->TreeView1->setCurrentItem(kindNode(0)->child(0));
    Projekti->TreeView1DblClick();
    EXPECT_EQ(Projekti->PageControl1->activePageIndex(), 0);
}

TEST_F(Project, TheTreeFindsOnlyTheFirst200EntriesButTheListInsertsAll) {
    QString text;
    for (int i = 1; i <= 201; ++i) text += QStringLiteral("\"k%1.gif\"\r\n").arg(i);
    showProject(text);
    M()->ColorMemo1->setSelStart(0);
    // Rows count from 0, so row 200 is the 201st entry, the first one the tree no longer finds;
    // row 199 is the last one it does.
    Projekti->TreeView1->setCurrentItem(kindNode(0)->child(200));
    Projekti->TreeView1Click();
    EXPECT_EQ(M()->ColorMemo1->selLength(), 0);
    Projekti->TreeView1->setCurrentItem(kindNode(0)->child(199));
    Projekti->TreeView1Click();
    EXPECT_EQ(M()->ColorMemo1->selText(), "k200.gif");

    // The tree click left k200.gif selected, so the caret goes back to the top to make the
    // insertion land at a known place.
    M()->ColorMemo1->setSelStart(0);
    selectRow(Projekti->ListBox1, 200);
    Projekti->ListBox1DblClick();
    EXPECT_TRUE(M()->ColorMemo1->text().startsWith("<IMG SRC=\"k201.gif\">\"k1.gif\""));
}

TEST_F(Project, DoubleClicksInsertImagesAndLinksOnTheEditingPageOnly) {
    showProject(QStringLiteral("<img src=\"kuvat/logo.gif\"><a href=\"http://www.x.fi/etusivu.htm\">"));
    M()->ColorMemo1->setText(QStringLiteral("ab"));
    // Cleared after the text is set, so that only the insertion can turn it on again.
    M()->Pages[0].Modified = false;
    M()->ColorMemo1->setSelStart(1);
    selectRow(Projekti->ListBox1, 0);
    Projekti->ListBox1DblClick();
    EXPECT_EQ(M()->ColorMemo1->text(), "a<IMG SRC=\"logo.gif\">b");
    // The caret ends up behind the tag: one character before it plus the 20 of the tag gives 21.
    EXPECT_EQ(M()->ColorMemo1->selStart(), 21);
    EXPECT_TRUE(M()->Pages[0].Modified);

    selectRow(Projekti->ListBox2, 0);
    Projekti->ListBox2DblClick();
    EXPECT_EQ(M()->ColorMemo1->text(), "a<IMG SRC=\"logo.gif\"><A HREF=\"etusivu.htm\"></A>b");
    // For a link the caret stops between the opening and closing tags, at 21 + 22 = 43, ready for
    // the link text.
    EXPECT_EQ(M()->ColorMemo1->text().mid(M()->ColorMemo1->selStart()), "</A>b");

    const QString before = M()->ColorMemo1->text();
    M()->Pagecontrol2->setActivePageIndex(2);
    Projekti->ListBox1DblClick();
    // Two cases insert nothing: a selected row while another page is in front, and the editing
    // page with no row selected.
    Projekti->ListBox1->clearSelection();
    M()->Pagecontrol2->setActivePageIndex(0);
    Projekti->ListBox1DblClick();
    EXPECT_EQ(M()->ColorMemo1->text(), before);
}

TEST_F(Project, WaitNoticeOnlyForMoreThan400Lines) {
    // The notice is hidden again before the refresh returns, so its visibility afterwards proves
    // nothing and the show events are counted instead.
    ShowCounter notice(Infoform);
    QString text;
    for (int i = 0; i < 400; ++i) text += QStringLiteral("rivi\r\n");
    M()->ColorMemo1->setText(text);
    Projekti->SpeedButton1Click();
    EXPECT_EQ(notice.shown, 0);
    // The 400 lines already end with a line break, which does not count as a further line; one
    // more word makes it 401 and passes the limit.
    M()->ColorMemo1->setText(text + QStringLiteral("rivi"));
    Projekti->SpeedButton1Click();
    EXPECT_EQ(notice.shown, 1);
    EXPECT_FALSE(Infoform->isVisible());
    EXPECT_FALSE(Infoform->Animate1->Active());
}

TEST_F(Project, DocumentListClickSelectsATabOrTheLastOne) {
    M()->FileNewClick();
    M()->FileNewClick();
    ASSERT_EQ(M()->TabSet1->count(), 3);
    M()->TabSet1->setTabIndex(0);
    Projekti->ListBox4->setCurrentRow(1);
    Projekti->ListBox4Click();
    EXPECT_EQ(M()->currentTab(), 1);
    Projekti->ListBox4->setCurrentRow(7);
    Projekti->ListBox4Click();
    // Row 7 has no tab among the three, so the last tab is chosen and the list's own selection is
    // moved back to row 2 to agree with it.
    EXPECT_EQ(M()->currentTab(), 2);
    EXPECT_EQ(Projekti->ListBox4->selectedLine(), 2);
}

TEST_F(Project, SettingsSwitchAndSuljeGoThroughTheShowCommand) {
    M()->ColorMemo1->setText(QStringLiteral("\"a.gif\""));
    Asetukset->SpeedButton4Click();
    EXPECT_TRUE(Projekti->isVisible());
    EXPECT_EQ(Projekti->ListBox1->count(), 1);
    EXPECT_TRUE(M()->Projektipuu1->isChecked());
    // Unlike the title bar, this button hides the window through the show command, so the tick and
    // the label in the settings follow.
    Projekti->SpeedButton2Click();
    EXPECT_FALSE(Projekti->isVisible());
    EXPECT_FALSE(M()->Projektipuu1->isChecked());
    EXPECT_EQ(Asetukset->Label4->text(), "Projekti-ikkuna pois");
}

// The RGB calculator completes a colour value picked in the project window.
class HexValue : public Project {
protected:
    // The digits mix capitals and small letters to tell copied text from rewritten text, and the
    // second colour shows that only the picked one changes.
    const QString text = QStringLiteral("<HTML>\r\n<BODY BGCOLOR=\"#a0B0c0\" TEXT=\"#000000\">\r\n</HTML>");
    // Runs the callback while the calculator is open and returns after it has closed, so
    // assertions about the result belong after this call.
    void pickFirstValue(std::function<void()> inCalculator) {
        showProject(text);
        M()->Pages[0].Modified = false;
        selectRow(Projekti->ListBox3, 0);
        ScriptedPrompts::Expected e;
        e.kind = PromptKind::Modal;
        e.act = [inCalculator](Prompt& p) {
            EXPECT_EQ(p.window, RGBlaskuri);
            inCalculator();
        };
        prompts->expect(e);
        Projekti->ListBox3DblClick();
    }
};

TEST_F(HexValue, CopyWritesTheNewDigitsOverTheOldOnes) {
    pickFirstValue([] {
        EXPECT_TRUE(Projekti->CheckBox1->isChecked());
        EXPECT_EQ(RGBlaskuri->Edit1->text(), "A0B0C0");
        EXPECT_EQ(RGBlaskuri->ComboBox1->currentText(), "#a0B0c0");
        EXPECT_EQ(MainForm->RichEdit1->selText(), "a0B0c0");
        QTest::keyClick(RGBlaskuri->BitBtn1, Qt::Key_A);
        // The key lowers the green part by ten: B0 is 176, and 166 is A6.
        EXPECT_EQ(RGBlaskuri->Edit1->text(), "A0A6C0");
        RGBlaskuri->BitBtn1Click();
    });
    // The fixture's text is const and replace works in place, hence the copy. The old digits occur
    // once in it, so exactly one value differs.
    EXPECT_EQ(M()->ColorMemo1->text(), QString(text).replace("a0B0c0", "A0A6C0"));
    EXPECT_EQ(QApplication::clipboard()->text(), "A0A6C0");
    EXPECT_FALSE(Projekti->CheckBox1->isChecked());
    EXPECT_TRUE(M()->Pages[0].Modified);
    EXPECT_EQ(Projekti->ListBox3->line(0), "hex 1: BGCOLOR=\"#A0A6C0\"");
}

TEST_F(HexValue, EscKeepsTheReplacementPendingAndTheColour) {
    pickFirstValue([] { QTest::keyClick(RGBlaskuri->BitBtn1, Qt::Key_Escape); });
    // The clipboard holds the value in capitals although the document still has its mixed
    // spelling.
    EXPECT_EQ(QApplication::clipboard()->text(), "A0B0C0");
    EXPECT_EQ(M()->ColorMemo1->text(), text);
    EXPECT_TRUE(Projekti->CheckBox1->isChecked());

    ScriptedPrompts::Expected e;
    e.kind = PromptKind::Modal;
    e.act = [](Prompt&) {
        EXPECT_EQ(RGBlaskuri->Edit1->text(), "A0B0C0");
        RGBlaskuri->TrackBar1->setValue(0);
        RGBlaskuri->BitBtn1Click();
    };
    prompts->expect(e);
    // Opening the calculator from the main window still completes the pending replacement; with
    // red set to 0, A0B0C0 becomes 00B0C0.
    M()->RGBsekoitin1Click();
    EXPECT_EQ(M()->ColorMemo1->text(), QString(text).replace("a0B0c0", "00B0C0"));
}

TEST_F(HexValue, AnEditSinceTheListingLeavesTheDocumentAlone) {
    pickFirstValue([] {
        MainForm->ColorMemo1->setSelStart(0);
        // This moves the listed digits 13 characters on, so the stored position points at other
        // text. The replacement is given up and its tick cleared, but the clipboard still gets the
        // new value.
        MainForm->ColorMemo1->setSelText(QStringLiteral("<!-- uusi -->"));
        RGBlaskuri->TrackBar1->setValue(0);
        RGBlaskuri->BitBtn1Click();
    });
    EXPECT_EQ(M()->ColorMemo1->text(), "<!-- uusi -->" + text);
    EXPECT_FALSE(Projekti->CheckBox1->isChecked());
    EXPECT_EQ(QApplication::clipboard()->text(), "00B0C0");
}

TEST_F(HexValue, ANonHexValueFailsWithTheConversionMessage) {
    showProject(QStringLiteral("<FONT COLOR=\"#00GG00\">"));
    selectRow(Projekti->ListBox3, 0);
    prompts->message("'$GG' is not a valid integer value.", QString(), mbOk, Answer::Ok);
    // Raises the list's signal instead of calling the handler, so the conversion error has to turn
    // into the queued message on that route.
    Projekti->ListBox3->itemDoubleClicked(Projekti->ListBox3->item(0));
    // The replacement is marked as pending before the digits are converted, so the tick stays on
    // after the error.
    EXPECT_TRUE(Projekti->CheckBox1->isChecked());
    EXPECT_EQ(RGBlaskuri->TrackBar1->value(), 0);  // the pair before the bad one was taken
}

// In the stored 171 px window the five page tabs wrap; each is whole, inside the bar, above the
// page, and a click on it shows its page as the user's own switch.
TEST_F(Project, PageTabsWrapInANarrowWindowAndKeepOneRowWhenWide) {
    showProject(QStringLiteral("x"));
    TPageControl* pc = Projekti->PageControl1;
    WrappingTabBar* bar = pc->wrappingTabs();
    ASSERT_NE(bar, nullptr);
    Projekti->resize(171, 302);
    processEvents();
    EXPECT_GE(bar->rowCount(), 2);
    int changes = 0;
    QObject::connect(pc, &TPageControl::Change, pc, [&] { ++changes; });
    for (int i = 0; i < pc->count(); ++i) {
        const QRect r = bar->tabRect(i);
        EXPECT_TRUE(bar->rect().contains(r)) << i;
        EXPECT_GE(r.width(), bar->fontMetrics().horizontalAdvance(pc->tabText(i))) << i;
        EXPECT_LE(bar->mapTo(pc, r.bottomLeft()).y(), pc->widget(i)->mapTo(pc, QPoint(0, 0)).y()) << i;
        for (int j = 0; j < i; ++j) EXPECT_FALSE(r.intersects(bar->tabRect(j))) << i << " " << j;
    }
    for (int i : {4, 1, 3, 0, 2}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        EXPECT_EQ(pc->activePageIndex(), i);
    }
    EXPECT_EQ(changes, 5);
    const QPointF over = bar->tabRect(3).center();
    QMouseEvent move(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(bar->hotTab(), 3);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    EXPECT_EQ(bar->hotTab(), -1);
    Projekti->resize(600, 302);
    processEvents();
    EXPECT_EQ(bar->rowCount(), 1);
    EXPECT_EQ(bar->height(), bar->tabRect(0).height());
}

// The wrapped tabs are a widget of their own: the arrow keys still step through the pages as on
// a tab bar, as the user's own switch, and Ctrl+Tab still reaches the page control.
TEST_F(Project, ArrowKeysStepThroughTheWrappedTabs) {
    showProject(QStringLiteral("x"));
    TPageControl* pc = Projekti->PageControl1;
    WrappingTabBar* bar = pc->wrappingTabs();
    EXPECT_EQ(pc->focusProxy(), bar);
    pc->setActivePageIndex(0);
    int changes = 0;
    QObject::connect(pc, &TPageControl::Change, pc, [&] { ++changes; });
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {{Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 2}, {Qt::Key_Left, {}, 1},
                 {Qt::Key_Tab, Qt::ControlModifier, 2}, {Qt::Key_Up, {}, 2}};
    for (const auto& s : steps) {
        QTest::keyClick(bar, s.key, s.modifiers);
        EXPECT_EQ(pc->activePageIndex(), s.page) << s.key;
    }
    EXPECT_EQ(changes, 4);
}

// "Puu" at the first opening; afterwards the page the user chose last.
TEST_F(Project, ReopenedWindowKeepsTheLastChosenPage) {
    showProject(QStringLiteral("x"));
    EXPECT_EQ(Projekti->PageControl1->activePage(), Projekti->TabSheet1);
    WrappingTabBar* bar = Projekti->PageControl1->wrappingTabs();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
    M()->Projektipuu1Click();
    M()->Projektipuu1Click();
    EXPECT_EQ(Projekti->PageControl1->activePage(), Projekti->TabSheet5);
}
