#include <QImage>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

#include "appfixture.h"
#include "dialogs/tsplash.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "realdisplay.h"

using namespace realdisplay;

namespace {

// One line of letters and digits, which has no break opportunity anywhere.
QByteArray oneLinePage() {
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QRandomGenerator rng(10);
    QByteArray out(1024 * 1024, Qt::Uninitialized);
    for (char& c : out) c = kAlphabet[rng.bounded(int(sizeof kAlphabet - 1))];
    return out;
}

QImage onScreen(const QWidget* w) { return grab(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())); }

}  // namespace

class LongLineOnDisplay : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Splash->close();  // the start screen stands over the editor
    }
};

// A 1 MB page of one unbreakable line, opened through "Avaa": each of ten keys typed into it is on
// the screen soon after, as a fresh paint of the editor shows it.
TEST_F(LongLineOnDisplay, EachKeyTypedIntoAOneLinePageShows) {
    ASSERT_TRUE(waitForFrame(MainForm));
    const QString path = tempPath("yksirivi.htm");
    writeBytes(path, oneLinePage());
    prompts->openFile(path);
    QTest::mouseClick(MainForm->ToolButton2, Qt::LeftButton);
    TColorMemo* memo = MainForm->ColorMemo1;
    ASSERT_EQ(memo->textLength(), 1024 * 1024);
    memo->setCursorWidth(0);  // a blinking caret would differ between the two pictures
    memo->setFocus();
    memo->setSelStart(200);
    QWidget* view = memo->viewport();
    ASSERT_TRUE(showsFreshPaint(view));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const QImage before = onScreen(view);
        QTest::keyClick(memo, char('a' + i % 3 * 7 + i));
        QString why;
        EXPECT_TRUE(showsFreshPaint(view, {}, &why, 5000)) << why.toStdString();
        EXPECT_NE(onScreen(view), before);
    }
    EXPECT_EQ(memo->selStart(), 210);
}
