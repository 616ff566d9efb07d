#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/colormemo.h"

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
    key(memo(), Qt::Key_F10);
    key(MainForm->TabSet1, Qt::Key_F10);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(modified());
    EXPECT_EQ(MainForm->PageCaretPos[0], 0);
}
