#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"

namespace {

TColorMemo* memo() { return MainForm->ColorMemo1; }
bool modified() { return MainForm->Pages[MainForm->currentTab()].Modified; }
QString status() { return MainForm->StatusPanel1->text(); }

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(w, k, mods); }

}  // namespace

class Keys : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        memo()->setFocus();
    }
    void setText(const QString& t, int caret) {
        memo()->setText(t);
        memo()->setSelStart(caret);
        MainForm->Pages[MainForm->currentTab()].Modified = false;
    }
};

// Each key: its effect on the text and what the key handler recorded before the key took effect.
TEST_F(Keys, KeyTableTextCaretFlagAndStatus) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString textAfter;
        int recordedCaret;
        const char* statusAfterKeyUp;
    };
    const QString t = QStringLiteral("ab\r\ncd");
    const Case cases[] = {
        {"letter", Qt::Key_X, Qt::NoModifier, "ab\r\ncxd", 6, "Kursorin sijainti: 2/3"},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, "ab\r\nd", 4, "Kursorin sijainti: 2/1"},
        {"delete", Qt::Key_Delete, Qt::NoModifier, "ab\r\nc", 5, "Kursorin sijainti: 2/2"},
        {"arrow", Qt::Key_Up, Qt::NoModifier, t, 6, "Kursorin sijainti: 1/2"},
        {"lone ctrl", Qt::Key_Control, Qt::NoModifier, t, 6, "Kursorin sijainti: 2/2"},
        {"alt letter types nothing", Qt::Key_Q, Qt::AltModifier, t, 6, "Kursorin sijainti: 2/2"},
        {"alt digit types nothing", Qt::Key_1, Qt::AltModifier, t, 6, "Kursorin sijainti: 2/2"},
        {"alt period types nothing", Qt::Key_Period, Qt::AltModifier, t, 6, "Kursorin sijainti: 2/2"},
        {"altgr as group switch types", Qt::Key_BracketLeft, Qt::GroupSwitchModifier, "ab\r\nc[d", 6,
         "Kursorin sijainti: 2/3"},
        {"altgr brace types", Qt::Key_BraceLeft, Qt::ControlModifier | Qt::AltModifier, "ab\r\nc{d", 6,
         "Kursorin sijainti: 2/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(t, 5);
        MainForm->StatusPanel1->clear();
        QTest::keyPress(memo(), c.key, c.mods);
        EXPECT_EQ(status(), QStringLiteral("Kursorin sijainti: 2/2"));  // before the key took effect
        QTest::keyRelease(memo(), c.key, c.mods);
        EXPECT_EQ(memo()->text(), c.textAfter);
        EXPECT_TRUE(modified());
        EXPECT_EQ(MainForm->PageCaretPos[0], c.recordedCaret);
        EXPECT_EQ(status(), QLatin1String(c.statusAfterKeyUp));
    }
}

TEST_F(Keys, CtrlSOnAnUntitledPageDoesNothing) {
    typeKeys(memo(), QStringLiteral("a"));
    key(memo(), Qt::Key_S, Qt::ControlModifier);  // no save dialog: the scripted prompts would fail
    EXPECT_TRUE(modified());
    EXPECT_FALSE(MainForm->FileSaveItem->isEnabled());
    EXPECT_FALSE(MainForm->ToolButton4->isEnabled());
    typeKeys(memo(), QStringLiteral("b"));  // the change handler enables the Save buttons again
    prompts->saveFile(QString());
    MainForm->ToolButton4->click();
    EXPECT_EQ(prompts->pending(), 0);
}

// Ctrl+O's File-menu update disables Save on an untitled page; Cancel in the open question still
// saves it, through the save dialog.
TEST_F(Keys, CtrlOCancelSavesAnUntitledPage) {
    typeKeys(memo(), QStringLiteral("a"));
    prompts->message(QStringLiteral("  Haluatko avata tallentamatta edellistä?"), QStringLiteral("!"),
                     mbOk | mbCancel, Answer::Cancel);
    const QString path = tempPath(QStringLiteral("saved.htm"));
    prompts->saveFile(path);
    key(memo(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(prompts->pending(), 0);
    EXPECT_EQ(readBytes(path), QByteArray("a\r\n"));
    EXPECT_FALSE(modified());
}

// The editor has no redo: Qt's redo keys must not bring an undone edit back.
TEST_F(Keys, RedoKeysChangeNothing) {
    setText(QStringLiteral("ab"), 1);
    typeKeys(memo(), QStringLiteral("x"));
    key(memo(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(memo()->text(), QStringLiteral("ab"));
    key(memo(), Qt::Key_Y, Qt::ControlModifier);
    key(memo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo()->text(), QStringLiteral("ab"));
}

TEST_F(Keys, LoneCtrlMarksModifiedAndCtrlSThenSaves) {
    const QString path = tempPath(QStringLiteral("a.htm"));
    memo()->setText(QStringLiteral("x"));
    prompts->saveFile(path);
    MainForm->FileSaveAsClick();
    ASSERT_FALSE(modified());
    setText(QStringLiteral("y"), 0);
    MainForm->Pages[0].Modified = false;

    // Outside the editor the unmodified page is not saved: the File menu's update disables the item.
    MainForm->Pagecontrol2->setActivePageIndex(1);
    MainForm->Edit1->setFocus();
    key(MainForm->Edit1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readBytes(path), QByteArray("x\r\n"));
    EXPECT_FALSE(MainForm->FileSaveItem->isEnabled());

    MainForm->Pagecontrol2->setActivePageIndex(0);
    memo()->setFocus();
    key(memo(), Qt::Key_Control);
    EXPECT_TRUE(modified());
    key(memo(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readBytes(path), QByteArray("y\r\n"));
    EXPECT_FALSE(modified());
    EXPECT_EQ(memo()->text(), QStringLiteral("y"));  // the S typed nothing
}

TEST_F(Keys, MenuKeysActOnTheEditorWhereverTheFocusIs) {
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    setText(QStringLiteral("hello world"), 0);

    // Ctrl+X with nothing selected: the Edit menu's update disables the item first.
    key(memo(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(memo()->text(), QStringLiteral("hello world"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
    EXPECT_FALSE(MainForm->EditCutItem->isEnabled());

    // Ctrl+C in the address box copies the editor's selection, not the box's text.
    memo()->setSelStart(6);
    memo()->setSelLength(5);
    MainForm->Edit1->setText(QStringLiteral("address"));
    MainForm->Edit1->selectAll();
    key(MainForm->Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("world"));

    // Ctrl+Del removes the selection and leaves the clipboard alone (Qt would delete a word).
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    memo()->setSelStart(0);
    memo()->setSelLength(6);
    key(memo(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(memo()->text(), QStringLiteral("world"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
    EXPECT_TRUE(modified());

    // Ctrl+V in the address box pastes into the editor.
    MainForm->Pages[0].Modified = false;
    memo()->setSelStart(0);
    key(MainForm->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo()->text(), QStringLiteral("clipworld"));
    EXPECT_EQ(MainForm->Edit1->text(), QStringLiteral("address"));
    EXPECT_TRUE(modified());

    // Ctrl+Z undoes the editor's last change.
    key(MainForm->Edit1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo()->text(), QStringLiteral("world"));
}

TEST_F(Keys, SelectAllEnablesOnlyTheToolButtons) {
    setText(QStringLiteral("abc"), 0);
    key(memo(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(memo()->selLength(), 3);
    EXPECT_TRUE(MainForm->ToolButton8->isEnabled());
    EXPECT_TRUE(MainForm->ToolButton28->isEnabled());
    EXPECT_FALSE(MainForm->EditCutItem->isEnabled());
    // The states stay as set when the selection goes away by the keyboard...
    key(memo(), Qt::Key_Right);
    EXPECT_TRUE(MainForm->ToolButton9->isEnabled());
    // ...until the mouse moves over the editor.
    QTest::mouseMove(memo()->viewport(), QPoint(5, 5));
    EXPECT_FALSE(MainForm->ToolButton9->isEnabled());
    EXPECT_FALSE(MainForm->EditCopyItem->isEnabled());
    memo()->selectAll();
    QTest::mouseMove(memo()->viewport(), QPoint(6, 6));
    EXPECT_TRUE(MainForm->ToolButton27->isEnabled());
    EXPECT_TRUE(MainForm->EditCutItem->isEnabled());
}

TEST_F(Keys, FKeysActAnywhereWithoutReachingTheEditor) {
    int runs = 0;
    QObject::connect(MainForm->N14, &QAction::triggered, MainForm, [&] { ++runs; });
    setText(QStringLiteral("abc"), 1);
    MainForm->N14->setCheckable(true);
    key(memo(), Qt::Key_F10);
    key(MainForm->TabSet1, Qt::Key_F10);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(MainForm->N14->isChecked());  // ticks are the program's to set
    // A disabled item still takes its key.
    MainForm->N14->setEnabled(false);
    key(memo(), Qt::Key_F10);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(modified());
    EXPECT_EQ(MainForm->PageCaretPos[0], 0);
}

TEST_F(Keys, AltArrowsWalkTheTagPanelAndTheTabs) {
    QTabWidget* panel = MainForm->PageControl1;
    while (panel->count() < 5) panel->addTab(new QWidget, QString::number(panel->count()));
    panel->show();
    MainForm->PageControl1->setActivePageIndex(0);
    key(memo(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(panel->currentIndex(), 0);
    for (int i = 0; i < 6; ++i) key(memo(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(panel->currentIndex(), 4);
    key(memo(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(panel->currentIndex(), 3);
    panel->hide();
    key(memo(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(panel->currentIndex(), 3);

    // Alt+Down goes to the previous tab and records its restored caret plus 1.
    setText(QStringLiteral("first page"), 3);
    key(memo(), Qt::Key_Right);
    EXPECT_EQ(MainForm->PageCaretPos[0], 4);
    MainForm->FileNewClick();
    ASSERT_EQ(MainForm->currentTab(), 1);
    MainForm->Pages[1].Modified = false;
    key(memo(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(MainForm->currentTab(), 0);
    EXPECT_EQ(memo()->selStart(), 4);
    EXPECT_EQ(MainForm->PageCaretPos[0], 5);
    EXPECT_TRUE(MainForm->Pages[1].Modified);  // the page current when the key came
    key(memo(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(MainForm->currentTab(), 1);

    // The pop-up's last opening with one tab disabled the item; Alt+Up obeys it.
    MainForm->Seuraava1->setEnabled(false);
    key(memo(), Qt::Key_Down, Qt::AltModifier);
    key(memo(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(MainForm->currentTab(), 0);
}

TEST_F(Keys, AltLettersInsertTheCurrentPanelPagesItems) {
    QTabWidget* panel = MainForm->PageControl1;
    while (panel->count() < 5) panel->addTab(new QWidget, QString::number(panel->count()));
    panel->hide();  // the letters work on the selected page while the panel is hidden too
    MainForm->PageControl1->setActivePageIndex(1);
    setText(QString(), 0);
    key(memo(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(memo()->text().startsWith(QStringLiteral("<HTML>"))) << memo()->text().toStdString();
    EXPECT_EQ(MainForm->PageCaretPos[0], memo()->selStart() + 1);

    MainForm->PageControl1->setActivePageIndex(4);
    setText(QStringLiteral("lib"), 1);
    key(memo(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(memo()->text(), QStringLiteral("lib"));
}

TEST_F(Keys, AltEnterTogglesMaximised) {
    ASSERT_TRUE(MainForm->isMaximized());
    key(memo(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(MainForm->isMaximized());
    EXPECT_EQ(memo()->text(), QString());
    key(memo(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(MainForm->isMaximized());
}

namespace {

// Visual lines of the blocks before `block`, as the editor lays them out.
int laidOutLinesBefore(QPlainTextEdit* e, const QTextBlock& block) {
    int lines = 0;
    for (QTextBlock b = e->document()->firstBlock(); b.isValid() && b != block; b = b.next()) {
        e->document()->documentLayout()->blockBoundingRect(b);
        lines += b.layout()->lineCount();
    }
    return lines;
}

}  // namespace

// The status bar counts wrapped pieces as lines, also for lines Qt has not laid out yet.
TEST_F(Keys, StatusCountsWrappedLinesFromTheSelectionStart) {
    QApplication::processEvents();
    QString text;
    for (int i = 0; i < 40; ++i) text += QStringLiteral("word ").repeated(100 + i) + QStringLiteral("\r\n");
    text += QStringLiteral("end");
    setText(text, 0);
    key(memo(), Qt::Key_Shift);
    EXPECT_EQ(status(), QStringLiteral("Kursorin sijainti: 1/1"));

    const int lastStart = int(text.size()) - 3;
    memo()->setSelStart(lastStart + 2);
    memo()->setSelLength(-1);  // the selection start counts, not the caret
    key(memo(), Qt::Key_Shift);
    const QTextBlock last = memo()->document()->lastBlock();
    const int expected = laidOutLinesBefore(memo(), last) + 1;
    ASSERT_GT(expected, 80);  // the long lines did wrap
    EXPECT_EQ(status(), QStringLiteral("Kursorin sijainti: %1/2").arg(expected));

    // Inside a wrapped line the column counts from the start of its piece.
    const QTextBlock b = memo()->document()->findBlockByNumber(3);
    const QTextLine piece = b.layout()->lineAt(1);
    const int pos = b.position() + 3 + piece.textStart() + 4;  // three CR LFs before block 3
    memo()->setSelStart(pos);
    key(memo(), Qt::Key_Shift);
    EXPECT_EQ(status(), QStringLiteral("Kursorin sijainti: %1/5").arg(laidOutLinesBefore(memo(), b) + 2));
}

TEST_F(Keys, OnlyTheUsersScrollingIsRecorded) {
    setText(QStringLiteral("line\r\n").repeated(500), 0);
    QApplication::processEvents();
    QScrollBar* bar = memo()->verticalScrollBar();
    bar->setValue(40);
    EXPECT_EQ(MainForm->PageTopLine[0], 0);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(MainForm->PageTopLine[0], bar->value());
    EXPECT_GT(bar->value(), 40);
    memo()->setSelStart(0);  // the view follows the caret
    EXPECT_GT(MainForm->PageTopLine[0], 40);
    EXPECT_EQ(bar->value(), 0);

    const QPoint at(10, 10);
    QWheelEvent wheel(at, memo()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo()->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(MainForm->PageTopLine[0], bar->value());
}

TEST_F(Keys, EditCommandsFromMenusAndButtonsMarkThePageModified) {
    QClipboard* clip = QApplication::clipboard();
    clip->setText(QStringLiteral("zł"));
    setText(QStringLiteral("abc"), 1);
    MainForm->EditPasteItem->trigger();
    EXPECT_EQ(memo()->text(), QStringLiteral("az?bc"));  // what the code page lacks becomes "?"
    EXPECT_TRUE(modified());

    MainForm->Pages[0].Modified = false;
    memo()->setSelStart(0);
    memo()->setSelLength(2);
    MainForm->Valitsekaikki2->trigger();  // the editor pop-up's select all
    MainForm->ToolButton27->click();
    EXPECT_EQ(memo()->text(), QString());
    EXPECT_EQ(clip->text(), QStringLiteral("az?bc"));
    EXPECT_TRUE(modified());

    MainForm->Pages[0].Modified = false;
    MainForm->Kumoa1->trigger();
    EXPECT_EQ(memo()->text(), QStringLiteral("az?bc"));
    EXPECT_TRUE(modified());

    // With no text on the clipboard the paste button stays enabled and pastes nothing.
    clip->clear();
    MainForm->Pages[0].Modified = false;
    MainForm->UpdateEditMenu();
    EXPECT_FALSE(MainForm->EditPasteItem->isEnabled());
    ASSERT_TRUE(MainForm->ToolButton10->isEnabled());
    MainForm->ToolButton10->click();
    EXPECT_EQ(memo()->text(), QStringLiteral("az?bc"));
    EXPECT_FALSE(modified());

    // Delete through the pop-up leaves the clipboard as it was.
    clip->setText(QStringLiteral("keep"));
    memo()->setSelStart(1);
    memo()->setSelLength(2);
    MainForm->PopupMenu3Popup();
    ASSERT_TRUE(MainForm->Poista2->isEnabled());
    MainForm->Poista2->trigger();
    EXPECT_EQ(memo()->text(), QStringLiteral("abc"));
    EXPECT_EQ(clip->text(), QStringLiteral("keep"));
    MainForm->PopupMenu3Popup();
    EXPECT_FALSE(MainForm->Leikkaa1->isEnabled());
    EXPECT_FALSE(MainForm->Kopioi1->isEnabled());
    EXPECT_FALSE(MainForm->Poista2->isEnabled());
    EXPECT_TRUE(MainForm->iit1->isEnabled());
}

TEST_F(Keys, MenuStatesAfterSaveAs) {
    const QString path = tempPath(QStringLiteral("page.htm"));
    typeKeys(memo(), QStringLiteral("hi"));
    EXPECT_TRUE(MainForm->ToolButton4->isEnabled());  // the change handler enables Save
    EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Tuvaro light - Nimetön"));
    prompts->saveFile(path);
    MainForm->FileSaveAsClick();
    EXPECT_FALSE(MainForm->FileSaveItem->isEnabled());
    EXPECT_FALSE(MainForm->ToolButton23->isEnabled());
    EXPECT_TRUE(MainForm->ToolButton17->isEnabled());
    EXPECT_TRUE(MainForm->Esikatseleselaimessa1->isEnabled());

    // Ctrl+E from outside the editor only updates the File menu: the saved page disables the preview.
    MainForm->TabSet1->setFocus();
    key(MainForm->TabSet1, Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(MainForm->ToolButton17->isEnabled());
    EXPECT_FALSE(MainForm->Esikatseleselaimessa1->isEnabled());
    EXPECT_EQ(MainForm->TabSet1->count(), 1);

    // In the editor the Ctrl press has marked the page modified, so the update enables Save.
    key(memo(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(MainForm->FileSaveItem->isEnabled());
    EXPECT_TRUE(MainForm->ToolButton4->isEnabled());
    EXPECT_EQ(memo()->text(), QStringLiteral("hi"));
    EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Tuvaro light - Nimetön"));  // until the text changes
    key(memo(), Qt::Key_Exclam);
    EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Tuvaro light - Page.htm"));
}

TEST_F(Keys, InputMethodCommitMarksModifiedAndMouseCursorFollowsFocus) {
    setText(QStringLiteral("a"), 1);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(memo(), &commit);
    EXPECT_EQ(memo()->text(), QStringLiteral("aé"));
    EXPECT_TRUE(modified());

    // A drop brings text in through the same rules.
    MainForm->Pages[0].Modified = false;
    QMimeData data;
    data.setText(QStringLiteral("ł"));
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo()->viewport(), &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo()->viewport(), &drop);
    EXPECT_EQ(memo()->text().count(QLatin1Char('?')), 1) << memo()->text().toStdString();
    EXPECT_TRUE(modified());

    MainForm->Edit1->setFocus();
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(memo(), &out);
    EXPECT_EQ(memo()->viewport()->cursor().shape(), Qt::ArrowCursor);
    key(memo(), Qt::Key_Shift);
    EXPECT_EQ(memo()->viewport()->cursor().shape(), Qt::IBeamCursor);
}

// Wrapped lines counted through changes Qt lays out lazily: a paste of many long lines above the
// caret, scrolling to a line and reading it back.
TEST(VisualLines, StayExactThroughChangesAndScrolling) {
    TMemo m;
    m.resize(300, 200);
    m.show();
    QApplication::processEvents();
    m.setText(QStringLiteral("top\r\n") + QStringLiteral("x\r\n").repeated(300) + QStringLiteral("end"));
    const int endPos = m.textLength() - 3;
    EXPECT_EQ(m.visualLineFromPos(endPos), 301);

    m.setSelStart(5);
    m.setSelText(QStringLiteral("long words ").repeated(60).append(QStringLiteral("\r\n")).repeated(20));
    const int line = m.visualLineFromPos(m.textLength() - 1);
    const int expected = laidOutLinesBefore(&m, m.document()->lastBlock());
    ASSERT_GT(expected, 301 + 40);
    EXPECT_EQ(line, expected);
    EXPECT_EQ(m.visualLineStart(expected), m.textLength() - 3);

    m.scrollToVisualLine(7);
    EXPECT_EQ(m.firstVisibleLine(), 7);
    const int start7 = m.visualLineStart(7);
    EXPECT_EQ(m.visualLineFromPos(start7), 7);
    EXPECT_EQ(m.cursorForPosition(QPoint(4, 4)).position(), m.fromCrlf(start7));
}

TEST_F(Keys, HintUnderTheMouseGoesToStatusPanel0) {
    QApplication::processEvents();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(MainForm->ToolButton9, &enter);
    EXPECT_EQ(MainForm->StatusPanel0->text(), QStringLiteral("Kopioi valittu alue leikepöydälle"));
    EXPECT_TRUE(MainForm->StatusPanel1->isVisibleTo(MainForm));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(MainForm->ToolButton9, &leave);
    EXPECT_EQ(MainForm->StatusPanel0->text(), QString());
}

// A wrapped line made short by a change that joins lines keeps no stale count.
TEST(VisualLines, ShortenedLineAboveCountsOnce) {
    TMemo m;
    m.resize(300, 100);
    m.show();
    m.setText(QStringLiteral("word ").repeated(200) + QStringLiteral("\r\nnext\r\n") +
              QStringLiteral("x\r\n").repeated(100) + QStringLiteral("end"));
    QApplication::processEvents();  // the long line is painted, so laid out
    ASSERT_EQ(m.visualLineFromPos(0), 0);
    m.setSelStart(5);
    m.setSelLength(995 + 2);  // from the second word to the start of "next"
    m.setSelText(QString());
    EXPECT_EQ(m.text().left(9), QStringLiteral("word next"));
    EXPECT_EQ(m.visualLineFromPos(m.textLength() - 1), 101);
}

// A right click where no control has a menu of its own opens the window's pop-up with the F-keys.
TEST_F(Keys, RightClickInTheWindowOpensItsPopUp) {
    struct Case {
        const char* name;
        QWidget* target;
        QMenu* menu;  // null: no pop-up at all
    } cases[] = {
        {"status bar", MainForm->StatusBar1, MainForm->PopupMenu5},
        {"tool bar", MainForm->ToolBar2, MainForm->PopupMenu5},
        {"tag bar", MainForm->ToolBar3Row2, MainForm->PopupMenu5},
        {"editor", memo()->viewport(), MainForm->PopupMenu3},
        {"tab bar", MainForm->TabSet1, MainForm->PopupMenu2},
        {"menu bar", MainForm->menuBar(), nullptr},
    };
    QMenu* menus[] = {MainForm->PopupMenu5, MainForm->PopupMenu3, MainForm->PopupMenu2};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.target->isVisible()) << c.name;
        const QPoint at(c.target->width() - 3, c.target->height() / 2);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, c.target->mapToGlobal(at));
        QApplication::sendEvent(c.target, &e);
        for (QMenu* m : menus) {
            EXPECT_EQ(m->isVisible(), m == c.menu) << c.name << ": " << m->objectName().toStdString();
            m->hide();
        }
    }
    EXPECT_EQ(MainForm->PopupMenu5->actions().first()->text(), "&Online ohje");
}

// A file name is shown as it is: its "&" is no mnemonic of the tab bar and its "<b>" no markup.
TEST_F(Keys, FileNamesWithAmpersandsOrMarkupGrabNoKeyAndShowAsTheyAre) {
    const QString tom = tempPath(QStringLiteral("Tom&Jerry.htm"));
    const QString qa = tempPath(QStringLiteral("Q&A.htm"));
    const QString bold = tempPath(QStringLiteral("<b>x.htm"));
    for (const QString& path : {tom, qa, bold}) {
        writeBytes(path, "old\r\n");
        if (path != tom) MainForm->FileNewClick();
        prompts->openFile(path);
        MainForm->FileOpenClick();
    }
    EXPECT_EQ(MainForm->TabSet1->tabText(0), QStringLiteral("Tom&jerry.htm"));
    EXPECT_EQ(MainForm->TabSet1->tabText(1), QStringLiteral("Q&a.htm"));
    EXPECT_EQ(MainForm->TabSet1->tabText(2), QStringLiteral("<b>x.htm"));
    memo()->setFocus();
    setText(QStringLiteral("new"), 3);
    key(memo(), Qt::Key_J, Qt::AltModifier);
    key(memo(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(MainForm->currentTab(), 2);
    EXPECT_TRUE(memo()->text().startsWith(QStringLiteral("new"))) << memo()->text().toStdString();
    EXPECT_NE(memo()->text(), QStringLiteral("new")) << "Alt+A inserts the panel's item";
    EXPECT_EQ(MainForm->windowHandle()->title(), QStringLiteral("Tuvaro light - <b>x.htm"));
    const QString shown = memo()->text();
    key(memo(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readBytes(bold), (shown + QStringLiteral("\r\n")).toLatin1());
    EXPECT_EQ(readBytes(tom), QByteArray("old\r\n"));
    EXPECT_EQ(readBytes(qa), QByteArray("old\r\n"));

    MainForm->Pages[2].Modified = true;
    prompts->confirm("Tallennetaanko muutokset <b>x.htm?", Answer::No);
    MainForm->Suljedokumentti1Click();
}
