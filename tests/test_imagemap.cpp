#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "wizards/tintkuva.h"

namespace {

Tintkuva* K() { return intkuva; }

// Events go straight to the image widget, so coordinates are relative to it and may lie outside
// it. `held` is the set of buttons down after the event, which is why a release passes none.
void mouse(QEvent::Type type, int x, int y, Qt::MouseButtons held) {
    const QPointF p(x, y);
    // A move is not caused by a button, so Qt expects NoButton there, with the pressed button only
    // in the held set.
    QMouseEvent e(type, p, K()->Image1->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(K()->Image1, &e);
}

// A move through the midpoint comes before the final one, so the form sees a band that changes
// while it is drawn. From 60,40 to 10,10 it passes 35,25.
void drag(int x1, int y1, int x2, int y2) {
    mouse(QEvent::MouseButtonPress, x1, y1, Qt::LeftButton);
    mouse(QEvent::MouseMove, (x1 + x2) / 2, (y1 + y2) / 2, Qt::LeftButton);
    mouse(QEvent::MouseMove, x2, y2, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, x2, y2, Qt::NoButton);
}

void click(int x, int y) {
    mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
}

// Row i must already exist, because the item is used directly.
QString line(int i) { return K()->CheckListBox1->item(i)->text(); }
bool ticked(int i) { return K()->CheckListBox1->item(i)->checkState() == Qt::Checked; }

}  // namespace

class ImageMap : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        picture = tempPath("kuva.jpg");
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        ASSERT_TRUE(img.save(picture, "JPG"));
        K()->resize(896, 649);
        K()->show();
        processEvents();
        // The function runs when the dialog is answered and supplies the file name then, so
        // `picture` has to be set before the button is pressed.
        prompts->expect({PromptKind::OpenPicture, {}, {}, 0, MsgIcon::None, false, Answer::Ok,
                         [this](Prompt& p) { p.fileName = picture; }});
        K()->SpeedButton1Click();
    }
    void TearDown() override {
        K()->hide();
        AppFixture::TearDown();
    }
    // Queues the two answers that adding a new area asks for, the link first and the alternative
    // text second. The functions hold their own copies of the strings, since they run after this
    // method has returned.
    void answers(const QString& link, const QString& alt) {
        prompts->expect({PromptKind::Input, "Linkin osoite:", "Linkki", 0, MsgIcon::None, false, Answer::Ok,
                         [link](Prompt& p) { p.value = link; }});
        prompts->expect({PromptKind::Input, "Vaihtoehtoinen teksti:", "Alt", 0, MsgIcon::None, false, Answer::Ok,
                         [alt](Prompt& p) { p.value = alt; }});
    }
    QString picture;
};

TEST_F(ImageMap, RectangleDrawnEitherWayBecomesTheSameTickedArea) {
    EXPECT_EQ(K()->Label11->text(), picture);
    K()->SpeedButton3->setChecked(true);
    drag(60, 40, 10, 10);
    answers("a.htm", "A");
    K()->SpeedButton6Click();
    ASSERT_EQ(K()->CheckListBox1->count(), 1);
    EXPECT_EQ(line(0), "<area shape=\"rect\" coords=\"10,10,60,40\" href=\"a.htm\" alt=\"A\">");
    EXPECT_TRUE(ticked(0));
    EXPECT_TRUE(K()->SpeedButton7->isVisibleTo(K()));
    EXPECT_FALSE(K()->SpeedButton6->isVisibleTo(K()));
    // The labels keep the direction of the drag, X1 from the press and Y2 from the release, while
    // the area line has its corners sorted.
    EXPECT_EQ(K()->Label5->text(), "X1:60");
    EXPECT_EQ(K()->Label8->text(), "Y2:10");

    drag(10, 10, 60, 40);
    answers("b.htm", "A");
    K()->SpeedButton6Click();  // a new band: its placeholder is completed in its own line
    EXPECT_EQ(line(1), "<area shape=\"rect\" coords=\"10,10,60,40\" href=\"b.htm\" alt=\"A\">");
    // No answers are queued for this press: on a finished line the button only changes the tick.
    K()->SpeedButton6Click();  // the selected, ticked line is unticked
    EXPECT_FALSE(ticked(1));
    EXPECT_TRUE(K()->SpeedButton6->isVisibleTo(K()));
}

TEST_F(ImageMap, RectanglePastTheEdgeIsCutAndACircleIsNot) {
    // The width is read from the widget so that the drag crosses the real edge, starting 20 before
    // it and ending 40 past it. The area must end exactly at w.
    const int w = K()->Image1->width();
    K()->SpeedButton3->setChecked(true);
    drag(w - 20, 10, w + 40, 30);
    answers("r", "R");
    K()->SpeedButton6Click();
    EXPECT_EQ(line(0), QString("<area shape=\"rect\" coords=\"%1,10,%2,30\" href=\"r\" alt=\"R\">").arg(w - 20).arg(w));

    K()->SpeedButton4->setChecked(true);
    // The sides are 51 and 30, so 51 is used for both. Halving in whole numbers gives radius 25
    // and the centre 10 + 25 = 35, 20 + 25 = 45.
    drag(10, 20, 61, 50);  // squared to the larger side: 51 x 51
    EXPECT_EQ(K()->Shape1->geometry(), QRect(10, 20, 51, 51));
    answers("c", "C");
    K()->SpeedButton6Click();
    EXPECT_EQ(line(1), "<area shape=\"circle\" coords=\"35,45,25\" href=\"c\" alt=\"C\">");
}

TEST_F(ImageMap, ClicksWithTheMoveToolMakeAPolygon) {
    // No tool is chosen beforehand; the first click must leave SpeedButton5 checked.
    click(10, 20);
    EXPECT_TRUE(K()->SpeedButton5->isChecked());
    click(30, 40);
    click(50, 60);
    answers("p.htm", "P");
    K()->SpeedButton6Click();
    ASSERT_EQ(K()->CheckListBox1->count(), 1);
    EXPECT_EQ(line(0), "<area shape=\"poly\" coords=\"10,20,30,40,50,60\" href=\"p.htm\" alt=\"P\">");
    EXPECT_TRUE(ticked(0));
    // The list of points is emptied once the area is added, so the next polygon cannot begin with
    // old points.
    EXPECT_EQ(K()->Memo1->lineCount(), 0);

    // Pressed again with no point recorded: the conversion fails and nothing is added.
    prompts->message("'' is not a valid integer value.", appTitle(), mbOk, Answer::Ok);
    // runGuarded is needed because the conversion error leaves the handler, and it has to end in
    // the message queued above.
    runGuarded([] { K()->SpeedButton6Click(); });
    EXPECT_EQ(K()->CheckListBox1->count(), 1);

    click(100, 100);  // a second polygon starts a new outline
    EXPECT_EQ(K()->Image1->penPos(), QPoint(100, 100));
}

TEST_F(ImageMap, BuildWritesTheMapAndTheImage) {
    K()->SpeedButton3->setChecked(true);
    drag(1, 2, 3, 4);
    answers("x.htm", "X");
    K()->SpeedButton6Click();
    // Without a name nothing is built, and after the answer No the form stays open for another
    // try.
    prompts->message("Kirjoita kuvan nimi!", "Information", mbYes | mbNo, Answer::No);
    K()->Button1Click();
    EXPECT_TRUE(K()->isVisible());

    K()->Edit1->setText("kartta");
    K()->CheckBox1->setChecked(false);
    K()->Button1Click();
    EXPECT_EQ(MainForm->ColorMemo1->text(),
              "<map name=\"kartta\">\r\n<area shape=\"rect\" coords=\"1,2,3,4\" href=\"x.htm\" alt=\"X\">\r\n<img src=\"" +
                  picture + "\" usemap=\"#kartta\" border=0>\r\n");
    EXPECT_FALSE(K()->isVisible());
    EXPECT_TRUE(MainForm->Pages[0].Modified);
}

// "Yes" to the name question only puts the focus in the box: the Enter that asked it reaches no
// button of the window.
TEST_F(ImageMap, EnterInTheEmptyNameBoxAnsweredYesOnlyFocusesTheBox) {
    K()->SpeedButton3->setChecked(true);
    drag(1, 2, 3, 4);
    answers("x.htm", "X");
    K()->SpeedButton6Click();
    K()->Button2->setFocus();
    prompts->message("Kirjoita kuvan nimi!", "Information", mbYes | mbNo, Answer::Yes);
    QTest::keyClick(K()->Edit1, Qt::Key_Return);
    EXPECT_EQ(prompts->pending(), 0);
    EXPECT_TRUE(K()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), K()->Edit1);
    EXPECT_EQ(MainForm->ColorMemo1->text(), "");
}

TEST_F(ImageMap, ClearingAsksOnlyAfterSomethingWasAdded) {
    // Opening a picture does not count as a change, so clearing removes it without a question. It
    // must then be opened again before anything can be drawn.
    K()->SpeedButton9Click();  // clean after showing: no question
    EXPECT_EQ(K()->Label11->text(), "");
    prompts->expect({PromptKind::OpenPicture, {}, {}, 0, MsgIcon::None, false, Answer::Ok,
                     [this](Prompt& p) { p.fileName = picture; }});
    K()->SpeedButton1Click();
    K()->SpeedButton3->setChecked(true);
    drag(5, 5, 20, 20);
    // Empty answers are accepted too: the area is still added, and the answer No below keeps it in
    // the list.
    answers("", "");
    K()->SpeedButton6Click();
    prompts->message("Haluatko poistaa interaktiivisen kuvan?", "Confirm", mbYes | mbNo, Answer::No);
    K()->SpeedButton9Click();
    EXPECT_EQ(K()->CheckListBox1->count(), 1);
}

TEST_F(ImageMap, AddWithNothingDrawnAsksForAPicture) {
    // A picture is already open from SetUp, so the message depends on there being no shape, not on
    // a missing picture.
    prompts->message("Valitse ensin kuva!", "Information", mbYes | mbNo, Answer::No);
    K()->SpeedButton6Click();
}
