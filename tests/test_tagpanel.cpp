#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "appfixture.h"
#include "editor/taglibrary.h"
#include "editor/templates.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"

namespace {

TMainForm* M() { return MainForm; }
TColorMemo* editor() { return MainForm->ColorMemo1; }

// The grids report cells relative to their viewport, while the events are sent to the window, so
// positions are mapped here.
QPoint inWindow(TStringGrid* g, QPoint client) { return g->viewport()->mapTo(M(), client); }
QPoint centreOf(TStringGrid* g, int row) { return g->cellRect(1, row).center(); }

void click(TStringGrid* g, QPoint client, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(M()->windowHandle(), b, {}, inWindow(g, client));
}
void clickRow(TStringGrid* g, int row) { click(g, centreOf(g, row)); }
// mouseDClick sends a full click before the double-click, so the row under the pointer is selected
// before the insertion runs.
void doubleClick(TStringGrid* g, QPoint client) {
    QTest::mouseDClick(M()->windowHandle(), Qt::LeftButton, {}, inWindow(g, client));
}
void doubleClickRow(TStringGrid* g, int row) { doubleClick(g, centreOf(g, row)); }

// Changes the live lines alone: the grid keeps its old text until it is filled again, which some
// tests rely on.
void setLiveLine(int i, const QString& text) {
    SettingsLines s = Asetukset->settingsLines();
    s.setLine(i, text);
    Asetukset->setSettingsLines(s);
}

}  // namespace

class TagPanel : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        M()->PageControl1->show();
        processEvents();
    }
};

TEST_F(TagPanel, StartsOnPerusWithTheEditorsOffAndTheGridsAsDesigned) {
    TPageControl* pc = M()->PageControl1;
    ASSERT_EQ(pc->count(), 5);
    const QStringList captions = {"Perus", "Pohjat", "Lomake", "Plus", "Kirjasto"};
    const QList<QWidget*> pages = {M()->TabSheet1, M()->TabSheet2, M()->TabSheet3, M()->TabSheet4, M()->TabSheet8};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pc->tabText(i), captions[i]);
        EXPECT_EQ(pc->widget(i), pages[i]);
    }
    EXPECT_EQ(pc->activePageIndex(), 0);
    EXPECT_FALSE(M()->SpeedButton14->isEnabled());
    EXPECT_FALSE(M()->SpeedButton15->isEnabled());
    EXPECT_FALSE(M()->Editoitageja1->isEnabled());
    EXPECT_FALSE(M()->Editoi1->isEnabled());
    EXPECT_EQ(M()->PresetGridMouseX, 0);
    EXPECT_EQ(M()->PresetGridMouseY, 0);
    EXPECT_FALSE(M()->SpeedButton9->isHidden());
    EXPECT_TRUE(M()->SpeedButton5->isHidden());
    EXPECT_EQ(M()->StringGrid1->rowCount(), 13);
    EXPECT_EQ(M()->StringGrid5->rowCount(), 101);
    EXPECT_GE(M()->StringGrid1->colWidths(0), 65);  // or as wide as its header needs
    EXPECT_EQ(M()->StringGrid5->colWidths(0), 11);
    EXPECT_EQ(M()->StringGrid1->defaultRowHeight(), 18);
    EXPECT_TRUE(M()->StringGrid2->colSizing());
    EXPECT_FALSE(M()->StringGrid5->colSizing());
    EXPECT_EQ(M()->StringGrid4->toolTip(), "Valitse tehoste-elementti tuplapainalluksella");
    EXPECT_EQ(M()->StringGrid5->statusTip(), "Valitse tagi tuplapainalluksella");
    QStringList items;
    for (QAction* a : M()->PopupMenu11->actions()) items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, QStringList({"&Perus", "P&ohjat", "&Lomake", "Pl&us", "&Kirjasto", "-", "&Editoi tageja",
                                  "&Suppeammat tagit", "-", "Sulje &tagipaneli"}));
}

TEST_F(TagPanel, TheLoadFillsEveryGrid) {
    TStringGrid* g1 = M()->StringGrid1;
    EXPECT_EQ(g1->cells(0, 0), "Pikanäppäin");
    EXPECT_EQ(g1->cells(1, 0), "Tagit");
    EXPECT_EQ(g1->cells(0, 1), "Alt+A");
    EXPECT_EQ(g1->cells(0, 12), "Alt+N");
    EXPECT_EQ(g1->cells(1, 3), "<I></I>");
    EXPECT_EQ(g1->cells(1, 12), "<FONT FACE=\"\">");
    EXPECT_EQ(M()->StringGrid2->cells(1, 0), "Pohja");
    EXPECT_EQ(M()->StringGrid3->cells(1, 0), "Lomake-elementti");
    EXPECT_EQ(M()->StringGrid4->cells(1, 0), "Tehoste-elementti");
    EXPECT_EQ(M()->StringGrid4->cells(0, 7), "Alt+Z");
    for (int page = 1; page <= 3; ++page) {
        TStringGrid* g = page == 1 ? M()->StringGrid2 : page == 2 ? M()->StringGrid3 : M()->StringGrid4;
        // Grid rows count from 1 below the header, while names() counts from 0. Past the end of
        // the list, value() gives an empty string instead of stopping the run.
        for (int r = 1; r <= 12; ++r) EXPECT_EQ(g->cells(1, r), templates::names(page).value(r - 1)) << page << "/" << r;
    }
    EXPECT_EQ(M()->StringGrid2->cells(1, 5), "Taulukko 1 (2x2)");
    TStringGrid* g5 = M()->StringGrid5;
    EXPECT_EQ(g5->cells(0, 0), "");
    EXPECT_EQ(g5->cells(1, 0), "Tagit");
    EXPECT_EQ(g5->cells(1, 1), "<!DOCTYPE>");
    EXPECT_EQ(g5->cells(1, 100), "<WBR>");
    EXPECT_EQ(g5->cells(0, 1), "+");
    EXPECT_EQ(g5->cells(0, 100), "+");
}

TEST_F(TagPanel, FillTagGridsReadsTheLiveLinesAndAShortFlagLine) {
    setLiveLine(0, "<EM></EM>");
    // The flags line holds one character per library row, so three characters cover rows 1 to 3,
    // and the rows after them are cleared even if they showed a plus before.
    setLiveLine(taglibrary::kFlagsLine, "+-x");
    M()->FillTagGrids();
    EXPECT_EQ(M()->StringGrid1->cells(1, 1), "<EM></EM>");
    EXPECT_EQ(M()->StringGrid5->cells(0, 1), "+");
    EXPECT_EQ(M()->StringGrid5->cells(0, 2), "-");
    EXPECT_EQ(M()->StringGrid5->cells(0, 3), "x");
    EXPECT_EQ(M()->StringGrid5->cells(0, 4), "");
    EXPECT_EQ(M()->StringGrid5->cells(0, 100), "");
}

TEST_F(TagPanel, ChoosingAPresetRowFillsThePresetEditor) {
    clickRow(M()->StringGrid1, 3);
    EXPECT_EQ(M()->StringGrid1->row(), 3);
    EXPECT_EQ(Tagiedit->GroupBox1->title(), "Perustagi:3");
    EXPECT_EQ(Tagiedit->Edit1->text(), "<I></I>");
    // Edit2 is the caret position worked out from the offset: 7 characters less 4 gives 3. Row 4
    // has a 4-character tag with offset 0, which gives 4.
    EXPECT_EQ(Tagiedit->Edit2->text(), "3");
    EXPECT_EQ(Tagiedit->Label1->text(), QString::number(Tagiedit->Edit1->cursorPosition()));
    EXPECT_TRUE(M()->SpeedButton14->isEnabled());
    EXPECT_TRUE(M()->Editoitageja1->isEnabled());
    QTest::keyClick(M()->StringGrid1, Qt::Key_Down);  // the keyboard selects too
    EXPECT_EQ(Tagiedit->GroupBox1->title(), "Perustagi:4");
    EXPECT_EQ(Tagiedit->Edit1->text(), "<HR>");
    EXPECT_EQ(Tagiedit->Edit2->text(), "4");
}

TEST_F(TagPanel, ABadOffsetInTheCopyStopsTheChoiceAndKeepsTheOldRow) {
    clickRow(M()->StringGrid1, 3);
    QStringList copy = Tagiedit->Memo1->lines();
    copy[7] = "x";  // preset 4's offset
    Tagiedit->Memo1->setLines(copy);
    prompts->message("'x' is not a valid integer value.", appTitle(), mbOk, Answer::Ok);
    clickRow(M()->StringGrid1, 4);
    // The title and the text are set before the offset is converted, so they already show row 4
    // when the conversion fails, while Edit2 and the grid's selection still belong to row 3.
    EXPECT_EQ(M()->StringGrid1->row(), 3);
    EXPECT_EQ(Tagiedit->GroupBox1->title(), "Perustagi:4");
    EXPECT_EQ(Tagiedit->Edit1->text(), "<HR>");
    EXPECT_EQ(Tagiedit->Edit2->text(), "3");
}

TEST_F(TagPanel, DoubleClickOnPerusInsertsTheRowThenRepeatsFromTheHeader) {
    M()->FileNewClick();
    doubleClickRow(M()->StringGrid1, 1);
    EXPECT_EQ(editor()->text(), "<B></B>");
    EXPECT_EQ(editor()->selStart(), 3);
    EXPECT_TRUE(M()->Pages[1].Modified);
    EXPECT_EQ(M()->focusWidget(), editor());
    // The header cannot be chosen, so the double-click repeats row 1 at the caret: the new text
    // goes in at 3, inside the first pair, and its own caret lies 3 further on, at 6.
    doubleClick(M()->StringGrid1, centreOf(M()->StringGrid1, 0));
    EXPECT_EQ(editor()->text(), "<B><B></B></B>");
    EXPECT_EQ(editor()->selStart(), 6);
}

TEST_F(TagPanel, DoubleClickBeforeAnyChoiceOnlyFocusesTheEditor) {
    for (TStringGrid* g : {M()->StringGrid1, M()->StringGrid2, M()->StringGrid3, M()->StringGrid4}) {
        M()->PageControl1->setActivePage(g->parentWidget());
        // Focus starts on the grid, so the check below proves that the double-click moved it.
        g->setFocus();
        doubleClick(g, centreOf(g, 0));
        EXPECT_EQ(editor()->text(), "") << g->objectName().toStdString();
        EXPECT_EQ(M()->focusWidget(), editor()) << g->objectName().toStdString();
    }
    EXPECT_FALSE(M()->Pages[0].Modified);
}

TEST_F(TagPanel, PresetsAreFoundByTheirLiveText) {
    setLiveLine(2, "<B></B>");  // preset 2 now has preset 1's text, with its own offset "4"
    setLiveLine(3, "0");
    clickRow(M()->StringGrid1, 1);
    doubleClickRow(M()->StringGrid1, 1);
    EXPECT_EQ(editor()->text(), "<B><B></B></B>");  // both, in order
    // The first insertion leaves the caret at 3; the second goes in there and, with offset 0, ends
    // after its 7 characters: 3 + 7 = 10.
    EXPECT_EQ(editor()->selStart(), 10);
    setLiveLine(0, "<STRONG></STRONG>");  // the grid still shows the old text
    setLiveLine(2, "<U></U>");
    editor()->clear();
    // The lookup compares the grid's text with the live preset texts. Neither changed preset
    // matches it now, so nothing is inserted although the row is chosen.
    doubleClickRow(M()->StringGrid1, 1);
    EXPECT_EQ(editor()->text(), "");
}

TEST_F(TagPanel, TemplatePagesInsertTheChosenNameAgainFromTheHeaderAndBelow) {
    M()->Pohjat2Click();
    TStringGrid* g = M()->StringGrid2;
    doubleClickRow(g, 5);
    EXPECT_EQ(M()->Edit4->text(), "Taulukko 1 (2x2)");
    const QString once = editor()->text();
    EXPECT_FALSE(once.isEmpty());
    EXPECT_EQ(M()->focusWidget(), editor());
    M()->FileNewClick();
    M()->InsertTemplate(1, 5);
    EXPECT_EQ(editor()->text(), once);

    M()->FileNewClick();
    clickRow(g, 3);
    EXPECT_EQ(M()->Edit4->text(), "Ankkuri");
    doubleClick(g, centreOf(g, 0));
    const QString anchor = editor()->text();
    EXPECT_FALSE(anchor.isEmpty());
    // Ten pixels under the last row there is no cell, so the name kept in Edit4 is used again.
    doubleClick(g, QPoint(10, g->cellRect(1, 12).bottom() + 10));
    // Just the lengths are compared, as the second copy goes in at the caret, which may lie inside
    // the first.
    EXPECT_EQ(editor()->text().size(), 2 * anchor.size());
    EXPECT_TRUE(M()->Pages[M()->currentTab()].Modified);
}

TEST_F(TagPanel, WhileThePreviewIsShownTheInsertionHappensAndTheGridKeepsTheFocus) {
    M()->Lomake3Click();
    // With the preview in front the editor's page is hidden, so the editor cannot take the focus;
    // the insertion does not depend on it.
    M()->Pagecontrol2->setActivePage(M()->TabSheet6);
    TStringGrid* g = M()->StringGrid3;
    doubleClickRow(g, 6);
    EXPECT_EQ(M()->Edit5->text(), "Tekstialue");
    EXPECT_FALSE(editor()->text().isEmpty());
    EXPECT_EQ(M()->focusWidget(), g);
}

TEST_F(TagPanel, MouseUpOverPerusIsRecordedForEveryButton) {
    TStringGrid* g = M()->StringGrid1;
    click(g, QPoint(30, 5));  // the header row
    EXPECT_EQ(M()->PresetGridMouseX, 30);
    EXPECT_EQ(M()->PresetGridMouseY, 5);
    const QPoint p = centreOf(g, 7);
    // The right button records its position as well as opening the menu, so Enter in the preset
    // editor would then write this row.
    click(g, p, Qt::RightButton);
    EXPECT_EQ(M()->PresetGridMouseX, p.x());
    EXPECT_EQ(M()->PresetGridMouseY, p.y());
    EXPECT_TRUE(M()->PopupMenu13->isVisible());
    M()->PopupMenu13->hide();
}

TEST_F(TagPanel, PageItemsAndTabsFitTheNameColumnToTheGrid) {
    M()->PageControl1->setFixedWidth(260);
    processEvents();
    M()->Kirjasto3Click();
    EXPECT_EQ(M()->PageControl1->activePageIndex(), 4);
    // The name column gets the whole grid width, not what is left beside column 0. The content is
    // therefore wider than the grid by column 0's width, which gives the horizontal scroll range
    // checked at the end.
    EXPECT_EQ(M()->StringGrid5->colWidths(1), M()->StringGrid5->width());
    EXPECT_EQ(M()->StringGrid5->width(), M()->StringGrid1->width());  // a page shown late is laid out first
    EXPECT_EQ(M()->StringGrid5->colWidths(0), 11);
    M()->PageControl1->setFixedWidth(300);
    processEvents();
    QTabBar* bar = M()->PageControl1->tabBar();
    QTest::mouseClick(M()->windowHandle(), Qt::LeftButton, {}, bar->mapTo(M(), bar->tabRect(2).center()));
    EXPECT_EQ(M()->PageControl1->activePageIndex(), 2);
    EXPECT_EQ(M()->StringGrid3->colWidths(1), M()->StringGrid3->width());
    EXPECT_GT(M()->StringGrid3->horizontalScrollBar()->maximum(), 0);  // the names scroll sideways
}

TEST_F(TagPanel, EveryCloseControlHidesThePanelThroughTheSettingsSwitch) {
    const QList<std::function<void()>> closers = {
        [] { M()->SpeedButton8->click(); },        [] { M()->SpeedButton12->click(); },
        [] { M()->SpeedButton10->click(); },       [] { M()->SpeedButton11->click(); },
        [] { M()->SpeedButton13->click(); },       [] { M()->Suljetagipaneli1->trigger(); },
        [] { M()->Suljetagipaneli2->trigger(); }, [] { M()->Suljetagipaneli3->trigger(); },
    };
    for (int i = 0; i < closers.size(); ++i) {
        // Both the panel and the label are put back in each round, so one control's effect cannot
        // pass for the next one's.
        M()->PageControl1->show();
        Asetukset->Label3->setText("Tagipaneli päällä");
        closers[i]();
        EXPECT_TRUE(M()->PageControl1->isHidden()) << i;
        EXPECT_EQ(Asetukset->Label3->text(), "Tagipaneli pois") << i;
    }
}

TEST_F(TagPanel, TheEditorCommandsOpenTheirTagEditorOnceARowIsChosen) {
    // The handlers are called directly, so they have to respect the disabled state themselves; no
    // prompt is queued at this point.
    M()->Editoitageja1Click();  // still disabled: nothing opens
    M()->Editoi1Click();
    clickRow(M()->StringGrid1, 2);
    ScriptedPrompts::Expected e;
    e.kind = PromptKind::Modal;
    e.act = [](Prompt& p) { EXPECT_EQ(p.window, Tagiedit); };
    prompts->expect(e);
    M()->Editoitageja1Click();
    EXPECT_EQ(prompts->pending(), 0);
}
