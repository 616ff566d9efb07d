#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "appfixture.h"
#include "dialogs/colourtable.h"
#include "dialogs/thakutiedot.h"
#include "dialogs/tmerkit.h"
#include "dialogs/tposti.h"
#include "dialogs/tprojekti.h"
#include "dialogs/trgblaskuri.h"
#include "dialogs/tvarit.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"

namespace {

TMainForm* M() { return MainForm; }
TColorMemo* editor() { return MainForm->ColorMemo1; }

// The selection covers length characters from caret on; with the defaults the caret stands at the
// start and nothing is selected.
void setEditor(const QString& text, int caret = 0, int length = 0) {
    editor()->setText(text);
    editor()->setSelStart(caret);
    editor()->setSelLength(length);
    // Cleared last, so the page counts as unmodified whatever the three calls above did to the
    // flag. A later check of Modified then speaks only for the command under test.
    MainForm->Pages[MainForm->currentTab()].Modified = false;
}

// Runs the modal window through the scripted prompts: act plays the user's part.
void expectModal(ScriptedPrompts& prompts, QWidget* window, std::function<void()> act) {
    // Call this before the command that opens the window. The expectation only describes what will
    // come; nothing is opened here.
    ScriptedPrompts::Expected e;
    e.kind = PromptKind::Modal;
    // Both are captured by copy, because the lambda is kept in prompts and runs after this
    // function has returned.
    e.act = [window, act](Prompt& p) {
        EXPECT_EQ(p.window, window);
        act();
    };
    prompts.expect(e);
}

// Takes 0 to 2 with no range check. The array is built on each call, so the value is read from the
// slider as it stands now.
int bars(int i) {
    QSlider* b[] = {RGBlaskuri->TrackBar1, RGBlaskuri->TrackBar2, RGBlaskuri->TrackBar3};
    return b[i]->value();
}

// Joins the three labels in the order of the bars, which gives the same six hex digits as Edit1
// shows, such as 000080.
QString labels() { return RGBlaskuri->Label4->text() + RGBlaskuri->Label5->text() + RGBlaskuri->Label6->text(); }

}  // namespace

TEST(ColourTable, HoldsTheNamesAndValuesInAlphabeticalOrder) {
    const QStringList& lines = colourTableLines();
    ASSERT_EQ(lines.size(), 280);
    const QStringList names = colourNames();
    EXPECT_EQ(names.first(), "aliceblue");
    EXPECT_EQ(names.last(), "yellowgreen");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // One spelling of each of these greys is held, and not the same one throughout: lightgrey is
    // written with e, but gray, darkgray and slategray with a.
    for (const char* n : {"lightgrey", "gray", "darkgray", "slategray"}) EXPECT_TRUE(names.contains(n)) << n;
    for (const char* n : {"lightgray", "grey", "darkgrey", "dimgrey"}) EXPECT_FALSE(names.contains(n)) << n;
    for (int i = 0; i < 140; ++i) {
        // Qt's own reading of the colour name is the reference. For aliceblue name() gives
        // #f0f8ff; dropping the hash and raising the case gives F0F8FF, the form the table uses.
        const QColor svg = QColor::fromString(lines[2 * i]);
        EXPECT_EQ(lines[2 * i + 1], svg.name().mid(1).toUpper()) << lines[2 * i].toStdString();
    }
}

class Calculator : public AppFixture {};

TEST_F(Calculator, MenuOpensWhiteAndCopyLeavesTheDocument) {
    setEditor(QStringLiteral("<BODY>"), 2);
    RGBlaskuri->TrackBar2->setValue(3);
    RGBlaskuri->ComboBox1->setEditText(QStringLiteral("navy"));
    expectModal(*prompts, RGBlaskuri, [] {
        EXPECT_EQ(RGBlaskuri->Edit1->text(), "FFFFFF");
        EXPECT_EQ(labels(), "FFFFFF");
        EXPECT_EQ(bars(0) + bars(1) + bars(2), 3 * 255);
        EXPECT_EQ(RGBlaskuri->ComboBox1->currentText(), "White");
        EXPECT_EQ(RGBlaskuri->previewColour(), QColor(Qt::white));
        RGBlaskuri->TrackBar3->setValue(0x40);
        QTest::keyClick(RGBlaskuri->BitBtn1, Qt::Key_Space);
    });
    M()->RGBsekoitin1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "FFFF40");
    EXPECT_EQ(editor()->text(), "<BODY>");
    EXPECT_EQ(editor()->selStart(), 2);
    EXPECT_FALSE(M()->Pages[0].Modified);
}

TEST_F(Calculator, KeysStepTheBarsByTenWithinTheBounds) {
    // bar is the index of the slider the key should move and after its new value; the other two
    // must stay at start. Steps are cut at the ends: 250 goes to 255 and not 260, and 5 goes to 0.
    // The digits count only with the keypad modifier: 8 on the keypad takes 100 to 110, while the
    // plain 8 leaves all three at 100.
    struct Case {
        int start;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int bar, after;
    } cases[] = {
        {250, Qt::Key_W, Qt::NoModifier, 0, 255}, {5, Qt::Key_Q, Qt::NoModifier, 0, 0},
        {255, Qt::Key_W, Qt::NoModifier, 0, 255}, {100, Qt::Key_8, Qt::KeypadModifier, 0, 110},
        {100, Qt::Key_S, Qt::NoModifier, 1, 110}, {100, Qt::Key_4, Qt::KeypadModifier, 1, 90},
        {100, Qt::Key_Z, Qt::NoModifier, 2, 90},  {100, Qt::Key_2, Qt::KeypadModifier, 2, 110},
        {100, Qt::Key_8, Qt::NoModifier, 0, 100}, {100, Qt::Key_3, Qt::KeypadModifier, 2, 100},
    };
    for (const Case& c : cases) {
        QSlider* bar[] = {RGBlaskuri->TrackBar1, RGBlaskuri->TrackBar2, RGBlaskuri->TrackBar3};
        // All three bars start level in each case, so a step made by the previous key cannot hide
        // a wrong one here.
        for (QSlider* b : bar) b->setValue(c.start);
        QTest::keyClick(RGBlaskuri->BitBtn1, c.key, c.mods);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bars(i), i == c.bar ? c.after : c.start) << c.key << " bar " << i;
        EXPECT_EQ(RGBlaskuri->Edit1->text(), labels());
    }
    RGBlaskuri->TrackBar1->setValue(250);
    QTest::keyClick(RGBlaskuri->BitBtn1, Qt::Key_W);
    EXPECT_EQ(RGBlaskuri->Label4->text(), "FF");
}

TEST_F(Calculator, NamedColourSetsBarsLabelsAndPreview) {
    ASSERT_EQ(RGBlaskuri->ComboBox1->count(), 140);
    emit RGBlaskuri->ComboBox1->activated(RGBlaskuri->ComboBox1->findText("navy"));  // chosen from the list
    EXPECT_EQ(bars(0), 0);
    EXPECT_EQ(bars(1), 0);
    EXPECT_EQ(bars(2), 128);
    EXPECT_EQ(labels(), "000080");
    EXPECT_EQ(RGBlaskuri->Edit1->text(), "000080");
    EXPECT_EQ(RGBlaskuri->previewColour(), QColor(0, 0, 128));
    RGBlaskuri->ComboBox1Click(RGBlaskuri->ComboBox1->findText("seashell"));
    EXPECT_EQ(RGBlaskuri->Edit1->text(), "FFF5EE");
    RGBlaskuri->ComboBox1->lineEdit()->clear();
    QTest::keyClicks(RGBlaskuri->ComboBox1->lineEdit(), "navy");
    QTest::keyClick(RGBlaskuri->ComboBox1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(RGBlaskuri->Edit1->text(), "FFF5EE");  // a typed name loads nothing
}

class Palettes : public AppFixture {};

TEST_F(Palettes, EntityChoiceInsertsTheNamedEntity) {
    ASSERT_EQ(Merkit->ListView1->count(), 98);
    struct Case {
        QChar ch;
        const char* entity;
    } cases[] = {{QChar(0xE4), "&auml;"}, {' ', "&nbsp;"}, {'&', "&amp;"}, {QChar(0xCD), "&Iacute;"},
                 {QChar(0xDE), "&THORN;"}, {QChar(0xFD), "&yacute;"}, {QChar(0xA8), "&uml;"}};
    for (const Case& c : cases) {
        // Exactly one match is required, so a character listed twice would fail here before
        // anything is inserted.
        const auto items = Merkit->ListView1->findItems(QString(c.ch), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << c.entity;
        // The seven selected characters from index 3 are the word valittu. For &auml; the text
        // becomes "ab &auml; cd" and the caret lands at 3 + 6 = 9, right behind the entity.
        setEditor(QStringLiteral("ab valittu cd"), 3, 7);
        // The palette is opened for each case, otherwise the check that the click hides it would
        // pass without a click.
        M()->PopupMenu8Popup();
        Merkit->ListView1->setCurrentItem(items.first());
        Merkit->ListView1Click();
        EXPECT_EQ(editor()->text(), QStringLiteral("ab ") + c.entity + " cd");
        EXPECT_EQ(editor()->selStart(), 3 + int(strlen(c.entity)));
        EXPECT_FALSE(Merkit->isVisible());
        EXPECT_TRUE(M()->Pages[0].Modified);
    }
    // The panel keeps the character chosen last, here the one from the final case.
    EXPECT_EQ(M()->Panel18->text(), QString(QChar(0xA8)));
}

TEST_F(Palettes, EntityButtonRepeatsTheLastItemEvenWhenHidden) {
    setEditor(QString());
    // Nothing has been chosen yet, so the button inserts nothing and the status text ends after
    // its prefix.
    M()->ToolButton49Click();
    EXPECT_EQ(editor()->text(), "");
    EXPECT_EQ(M()->StatusPanel0->text(), "Lisää merkki: ");

    Merkit->ListView1->setCurrentItem(Merkit->ListView1->findItems("&", Qt::MatchExactly).first());
    M()->ToolButton49Click();
    // A single ampersand in Qt label or button text marks a mnemonic, so the panel text doubles
    // it. The status panel takes it single.
    EXPECT_EQ(M()->Panel18->text(), "&&");
    EXPECT_EQ(M()->StatusPanel0->text(), "Lisää merkki: &");
    M()->PopupMenu8Popup();
    Merkit->ListView1->setCurrentItem(Merkit->ListView1->findItems(QString(QChar(0xD6)), Qt::MatchExactly).first());
    Merkit->ListView1MouseMove();
    EXPECT_EQ(M()->StatusPanel0->text(), QStringLiteral("Lisää merkki: Ö"));
    EXPECT_EQ(Merkit->ListView1->toolTip(), QStringLiteral("Lisää merkin Ö entiteetti"));
    // Typing into the editor hides the palette but leaves its current item alone, so the next
    // press of the button still inserts the entity for Ö.
    typeKeys(editor(), "x");
    EXPECT_FALSE(Merkit->isVisible());
    M()->ToolButton49Click();
    // The text adds up from the steps above: &amp; from the first press with an item, x from the
    // key and &Ouml; from the last press.
    EXPECT_EQ(editor()->text(), "&amp;x&Ouml;");
}

TEST_F(Palettes, MouseOverAnItemSelectsItAndAClickInsertsIt) {
    setEditor(QStringLiteral("ab"), 1);
    M()->PopupMenu10Popup();
    // This test works with real positions, so the palette must be on the screen before item
    // rectangles are asked for.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Varit));
    QListWidget* list = Varit->ListView1;
    QListWidgetItem* item = list->findItems("gold", Qt::MatchExactly).first();
    // Scrolling comes before the rectangle is read, because visualItemRect answers in viewport
    // coordinates and an item out of sight would give a point outside the viewport.
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A hover move: no button is held. sendEvent delivers it at once, so the selection can be
    // checked on the next line.
    QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, {}, {});
    QApplication::sendEvent(list->viewport(), &move);
    EXPECT_EQ(Varit->currentName(), "gold");
    EXPECT_EQ(M()->StatusPanel0->text(), "Lisää väri: gold");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(editor()->text(), "agoldb");
    EXPECT_FALSE(Varit->isVisible());
}

TEST_F(Palettes, PalettesOpenUnderTheirButtonsWhicheverToolBarIsShown) {
    struct Case {
        bool large, small;
    } cases[] = {{true, false}, {false, true}, {false, false}};
    auto under = [](QWidget* button) { return button->mapToGlobal(QPoint(0, button->height())); };
    for (const Case& c : cases) {
        M()->Panel2->setVisible(c.large);
        M()->setSmallToolBarShown(c.small);
        processEvents();
        M()->PopupMenu8Popup();
        M()->PopupMenu10Popup();
        EXPECT_TRUE(Merkit->isVisible());
        EXPECT_TRUE(Varit->isVisible());
        EXPECT_FALSE(Merkit->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(Merkit->pos(), under(M()->ToolButton49)) << c.large << c.small;
        EXPECT_EQ(Varit->pos(), under(M()->ToolButton66)) << c.large << c.small;
        Merkit->hide();
        Varit->hide();
    }
}

// The palettes show no row cut at their bottom edge: the characters all at once, the colour
// names as whole rows with the rest scrolled to; the same at the next opening.
TEST_F(Palettes, PalettesShowOnlyWholeRows) {
    for (int opening = 0; opening < 2; ++opening) {
        M()->PopupMenu8Popup();
        M()->PopupMenu10Popup();
        processEvents();
        for (QListWidget* list : {Merkit->ListView1, Varit->ListView1}) {
            const QRect view = list->viewport()->rect();
            for (int i = 0; i < list->count(); ++i) {
                const QRect cell = list->visualItemRect(list->item(i));
                EXPECT_TRUE(!cell.intersects(view) || view.contains(cell))
                    << list->window()->objectName().toStdString() << " cuts \"" << list->item(i)->text().toStdString()
                    << "\" at opening " << opening;
            }
        }
        EXPECT_EQ(Merkit->ListView1->verticalScrollBar()->maximum(), 0) << "every character in view";
        EXPECT_GT(Varit->ListView1->verticalScrollBar()->maximum(), 0);
        Merkit->hide();
        Varit->hide();
    }
}

TEST_F(Palettes, ColourChoiceInsertsTheNameAndTheButtonRepeatsIt) {
    setEditor(QStringLiteral("a sana b"), 2, 4);
    M()->ToolButton66Click();  // no name yet: the selection goes, nothing comes
    EXPECT_EQ(editor()->text(), "a  b");
    EXPECT_EQ(M()->StatusPanel0->text(), "Lisää väri: ");
    EXPECT_TRUE(M()->Pages[0].Modified);

    setEditor(QStringLiteral("a sana b"), 2, 4);
    M()->PopupMenu10Popup();
    Varit->ListView1->setCurrentItem(Varit->ListView1->findItems("seashell", Qt::MatchExactly).first());
    // Stands for the mouse resting on the current item: it sets the tool tip, and the click after
    // it does the insertion.
    Varit->ListView1MouseMove();
    EXPECT_EQ(Varit->ListView1->toolTip(), "Lisää väri: seashell");
    Varit->ListView1Click();
    EXPECT_FALSE(Varit->isVisible());
    EXPECT_EQ(editor()->text(), "a seashell b");
    EXPECT_EQ(M()->Label147->text(), "seashell");
    EXPECT_EQ(M()->StatusPanel0->text(), "Lisää väri: seashell");
    // After the first insertion the caret stands behind seashell with nothing selected, so the
    // repeated name is added there and replaces nothing.
    M()->ToolButton66Click();
    EXPECT_EQ(editor()->text(), "a seashellseashell b");
    EXPECT_EQ(Varit->ListView1->count(), 140);
}

class MetaTags : public AppFixture {
protected:
    // Runs the command once on the given text, confirming the dialog with BitBtn2, and returns the
    // resulting document. The caret starts at the end so that finding it at 0 shows the command
    // moved it. setEditor clears Modified on each call, so a check after several calls speaks only
    // for the last one.
    QString addTo(const QString& text) {
        setEditor(text, int(text.size()));
        expectModal(*prompts, Hakutiedot, [] { Hakutiedot->BitBtn2Click(); });
        M()->Lishakutiedot1Click();
        EXPECT_EQ(editor()->selStart(), 0);
        return editor()->text();
    }
};

TEST_F(MetaTags, BlockGoesAfterTheFirstHtmlFromPositionOne) {
    Hakutiedot->Edit1->setText(QStringLiteral("Kuvaus"));
    Hakutiedot->Edit2->setText(QStringLiteral("Tekijä"));
    Hakutiedot->Edit3->setText(QStringLiteral("Otsikko HTML"));
    Hakutiedot->Edit4->setText(QStringLiteral("a, b"));
    const QString block = QStringLiteral(
        "\r\n\r\n<META name=\"description\" content=\"Kuvaus\">\r\n<META name=\"Author\" content=\"Tekijä\">\r\n"
        "<META name=\"Title\" content=\"Otsikko HTML\">\r\n<META name=\"keywords\" content=\"a, b\">\r\n"
        "<META name=\"robots\" content=\"all\">");
    EXPECT_EQ(addTo("<HTML>\r\n\r\n<HEAD>"), "<HTML>" + block + "\r\n\r\n<HEAD>");
    EXPECT_TRUE(M()->Pages[0].Modified);
    EXPECT_EQ(addTo("<html><body>"), "<html>" + block + "<body>");
    EXPECT_EQ(addTo("<!DOCTYPE HTML PUBLIC>"), "<!DOCTYPE HTML " + block + "PUBLIC>");
    EXPECT_EQ(addTo("x\r\nHTML>rest"), "x\r\nHTML>" + block + "rest");  // a match right after a line break
    EXPECT_EQ(addTo("<Html>"), "<Html>");
    EXPECT_EQ(addTo("HTML only at the start"), "HTML only at the start");
    EXPECT_FALSE(M()->Pages[0].Modified);
    EXPECT_EQ(addTo(QString(100, ' ') + "<HTML>"), QString(100, ' ') + "<HTML>");
}

TEST_F(MetaTags, EmptyFieldsAndAnEmptyDocument) {
    expectModal(*prompts, Hakutiedot, [] { Hakutiedot->BitBtn3Click(); });
    M()->Lishakutiedot1Click();
    // An empty field still writes its tag, with empty content.
    EXPECT_TRUE(addTo("<HTML>").contains("<META name=\"Author\" content=\"\">\r\n"));
    setEditor(QString());
    M()->PageControl1->setActivePageIndex(0);
    // The message is queued from inside the act, so it is expected only once the dialog is open.
    // this is captured because prompts belongs to the fixture.
    expectModal(*prompts, Hakutiedot, [this] {
        prompts->info(QStringLiteral("Tyhjä dokumentti, lisää HTML-runko!"));
        Hakutiedot->BitBtn2Click();
    });
    M()->Lishakutiedot1Click();
    EXPECT_EQ(editor()->text(), "");
    // The page is checked only if the control has a second one.
    if (M()->PageControl1->count() > 1) {
        EXPECT_EQ(M()->PageControl1->activePageIndex(), 1);  // "Pohjat"
    }
}

class MailLink : public AppFixture {};

TEST_F(MailLink, LinkReplacesTheSelectionWithTheFieldsAsTyped) {
    setEditor(QStringLiteral("x VALITTU y"), 2, 7);
    Posti->Edit1->setText(QStringLiteral("joku@example.com"));
    Posti->Edit2->setText(QStringLiteral("Hei & \"terve\" äiti"));
    expectModal(*prompts, Posti, [] { Posti->BitBtn2Click(); });
    M()->Shkposti1Click();
    // The ampersand and the quotes of the subject go in unescaped. The status text and the link
    // text are not set by this test; they are what the form holds from the start.
    const QString link = QStringLiteral(
        "<a href=\"mailto:joku@example.com?subject=Hei & \"terve\" äiti\" onMouseOver=\" window.status='Syksyjä "
        "vaan'; return true;\" onMouseOut=\" window.status=''; return true;\">Hauskaa syksyä!</a>");
    EXPECT_EQ(editor()->text(), "x " + link + " y");
    EXPECT_EQ(editor()->selStart(), 2 + link.size());
    EXPECT_TRUE(M()->Pages[0].Modified);

    // This empties the fields, so the second link keeps its full shape with nothing between the
    // quotes and the tags.
    Posti->BitBtn3Click();
    setEditor(QString());
    expectModal(*prompts, Posti, [] { Posti->BitBtn2Click(); });
    M()->Shkposti1Click();
    EXPECT_EQ(editor()->text(), "<a href=\"mailto:?subject=\" onMouseOver=\" window.status=''; return true;\" "
                                "onMouseOut=\" window.status=''; return true;\"></a>");
}

TEST_F(MailLink, MenuItemsCarryTheirShortcuts) {
    EXPECT_EQ(M()->Shkposti1->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_EQ(M()->Lishakutiedot1->shortcut(), QKeySequence("Ctrl+M"));
    EXPECT_EQ(M()->RGBsekoitin1->shortcut(), QKeySequence("Ctrl+L"));
    // value() gives a null pointer for an index outside the list, so a short menu fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(M()->Lisaa1->actions().value(0), M()->Lishakutiedot1);
    EXPECT_EQ(M()->Lisaa1->actions().value(1), M()->Shkposti1);
}

class DialogInsertion : public AppFixture {};

// Positions count CR LF as two; the text enters as the editor admits it (CR LF, ANSI only).
TEST_F(DialogInsertion, ReplacesTheRangeWithTheCaretAfterAndOneUndoTakesItBack) {
    struct Case {
        int start, length;
        QString text, after;
        int caret;
        bool modified;
    } cases[] = {
        {1, 4, "X", "aXd", 2, true},
        {3, 0, "X", "ab\r\nXcd", 5, true},      // between CR and LF: after the LF
        {0, 0, "x\ny", "x\r\nyab\r\ncd", 4, true},
        {99, 5, "!", "ab\r\ncd!", 7, true},     // clamped to the end
        {2, 2, "", "abcd", 2, true},
        {1, 0, "", "ab\r\ncd", 1, false},       // nothing changes
        {0, 1, QString::fromUtf8("\xc5\x82\xe2\x82\xac"), QString::fromUtf8("?\xe2\x82\xac") + "b\r\ncd", 2, true},
    };
    for (const Case& c : cases) {
        setEditor("ab\r\ncd", 4, 2);
        M()->InsertDialogText(c.start, c.length, c.text);
        EXPECT_EQ(editor()->text(), c.after) << c.start << " " << c.length;
        EXPECT_EQ(editor()->selStart(), c.caret) << c.start << " " << c.length;
        EXPECT_EQ(editor()->selLength(), 0);
        EXPECT_EQ(M()->Pages[0].Modified, c.modified) << c.start << " " << c.length;
        M()->EditUndoItemClick();
        EXPECT_EQ(editor()->text(), "ab\r\ncd") << c.start << " " << c.length;
    }
}
