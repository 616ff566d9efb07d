#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include "appfixture.h"
#include "editor/colourcoding.h"
#include "editor/tmainform.h"
#include "platform/widgets/colorcombobox.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/widgets/radiogroup.h"
#include "settings/settingslines.h"
#include "settings/tasetukset.h"

namespace {

class ColourCoding : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Position 0 lies in a tag and position 17 in the quoted hex value; the tests below probe
        // these two.
        MainForm->ColorMemo1->setText(QStringLiteral("<B>\r\n<FONT COLOR=\"#0000FF\">"));
    }
    // The colour a character of a memo is painted in, after a real paint.
    static QColor painted(TColorMemo* memo, int pos) {
        memo->viewport()->repaint();
        return memo->colourAt(pos);
    }
    void showSample() {
        Asetukset->show();
        Asetukset->PageControl1->setActivePageIndex(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Asetukset));
    }
    // A click on the item's round button.
    static void choosePart(int part) {
        // Six pixels from the left at half height hits the round mark itself, not the empty space
        // beside a short caption.
        QAbstractButton* b = Asetukset->RadioGroup1->item(part);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // The user picks entry i of the colour list, with the keyboard.
    static void pickColour(int i) {
        TColorComboBox* list = Asetukset->ComboBox1;
        // Home gives a known start, so i presses of Down end on entry i whatever was chosen
        // before.
        QTest::keyClick(list, Qt::Key_Home);
        for (int k = 0; k < i; ++k) QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), i);
    }
    void rewriteLine(int line, const QString& text) {
        // Changes only the file; the windows notice it at the next BitBtn2Click.
        SettingsLines lines = settingsfile::read(Asetukset->SettingsPath);
        lines.setLine(line, text);
        settingsfile::write(Asetukset->SettingsPath, lines);
    }
};

const QColor kNavy(0, 0, 128), kRed(255, 0, 0), kGray(128, 128, 128), kFuchsia(255, 0, 255);

TEST_F(ColourCoding, ColourListHoldsTheSixteenColoursByFinnishName) {
    TColorComboBox* list = Asetukset->ComboBox1;
    ASSERT_EQ(list->count(), 16);
    EXPECT_EQ(list->itemText(4), QStringLiteral("laivaston sininen"));
    EXPECT_EQ(list->itemText(6), QStringLiteral("vihertävän sininen"));
    EXPECT_TRUE(list->selectColour(0xFFFF00));
    EXPECT_EQ(list->itemText(list->currentIndex()), QStringLiteral("akvamariini"));
    EXPECT_FALSE(list->selectColour(0x123456));
    EXPECT_EQ(list->currentIndex(), 14);
}

TEST_F(ColourCoding, LoadColoursBothMemosAndShowsTheCommentsColour) {
    showSample();
    // Another part than the comments is chosen first. The load then puts the comments' fuchsia
    // into the list, yet the radio group stays on the tables, so the two disagree until a part is
    // chosen again.
    choosePart(cpTables);
    Asetukset->BitBtn2Click();
    EXPECT_EQ(painted(MainForm->ColorMemo1, 0), kNavy);
    EXPECT_EQ(painted(MainForm->ColorMemo1, 17), kGray);  // the hex value, line 473
    EXPECT_EQ(Asetukset->ComboBox1->currentText(), QStringLiteral("fuksia"));
    EXPECT_EQ(Asetukset->RadioGroup1->itemIndex(), int(cpTables));
    const QStringList sample = Asetukset->ColorMemo1->lines();
    ASSERT_EQ(sample.size(), 21);
    EXPECT_EQ(sample[6], QStringLiteral("<FONT COLOR=\"#0000FF\">"));
    EXPECT_EQ(sample[20], QString());
    showSample();
    // Skips the 12 characters of <FONT COLOR= to reach the opening quote of the hex value.
    const int hex = Asetukset->ColorMemo1->lineStart(6) + 12;
    EXPECT_EQ(painted(Asetukset->ColorMemo1, hex), kGray);
    EXPECT_EQ(painted(Asetukset->ColorMemo1, 0), kNavy);
}

TEST_F(ColourCoding, PickedColourRecoloursSampleAndEditorAndIsSavedByTallenna) {
    showSample();
    choosePart(cpTags);
    EXPECT_EQ(Asetukset->ComboBox1->currentText(), QStringLiteral("laivaston sininen"));
    pickColour(9);  // "punainen"
    EXPECT_EQ(painted(MainForm->ColorMemo1, 0), kRed);
    EXPECT_EQ(painted(Asetukset->ColorMemo1, 0), kRed);
    EXPECT_EQ(painted(MainForm->ColorMemo1, 17), kGray);
    Asetukset->BitBtn2Click();  // "Avaa" before "Tallenna" brings the stored colour back
    EXPECT_EQ(painted(MainForm->ColorMemo1, 0), kNavy);
    showSample();
    choosePart(cpTags);
    pickColour(9);
    Asetukset->BitBtn3Click();
    EXPECT_EQ(settingsfile::read(Asetukset->SettingsPath).line(470), QStringLiteral("clRed"));
    EXPECT_EQ(painted(MainForm->ColorMemo1, 0), kRed);
}

TEST_F(ColourCoding, ColourOutsideTheSixteenLeavesTheListAsItWas) {
    rewriteLine(470, QStringLiteral("$00123456"));
    Asetukset->BitBtn2Click();
    showSample();
    choosePart(cpTags);
    // No entry matches the colour, so the list still shows what the load put there. The rule
    // itself does have it: the bytes 12 34 56 are blue, green and red.
    EXPECT_EQ(Asetukset->ComboBox1->currentText(), QStringLiteral("fuksia"));
    EXPECT_EQ(painted(MainForm->ColorMemo1, 0), QColor(0x56, 0x34, 0x12));
    Asetukset->BitBtn3Click();
    // Saving writes the rule's own colour, not the unrelated one that the list shows.
    EXPECT_EQ(settingsfile::read(Asetukset->SettingsPath).line(470), QStringLiteral("$00123456"));
}

TEST_F(ColourCoding, BadColourLineStopsTheLoadBeforeTheEditor) {
    rewriteLine(468, QStringLiteral("clRed"));
    rewriteLine(471, QStringLiteral("xyz"));
    try {
        Asetukset->BitBtn2Click();
        ADD_FAILURE() << "the load went on past line 471";
    } catch (const EError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'xyz' is not a valid integer value"));
    }
    // The sample memo has already taken the new red when the error comes, while the editor keeps
    // its fuchsia: the editor is changed only after the lines have been read.
    EXPECT_EQ(Asetukset->ColorMemo1->ColorRules[cpComments].DefKeyColor, 0x0000FF);
    EXPECT_EQ(MainForm->ColorMemo1->ColorRules[cpComments].DefKeyColor, 0xFF00FF);
}

}  // namespace
