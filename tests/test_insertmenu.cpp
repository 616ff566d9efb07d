#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "settings/tasetukset.h"

namespace {

TMainForm* M() { return MainForm; }
TColorMemo* editor() { return MainForm->ColorMemo1; }

// The flag of the current page is cleared last, after the text has been set, so a later check sees
// only what the command did.
void setEditor(const QString& text, int start = 0, int length = 0) {
    editor()->setText(text);
    editor()->setSelStart(start);
    editor()->setSelLength(length);
    M()->Pages[M()->currentTab()].Modified = false;
}

// These two build the expected markup separately from the form, with the size or height as the
// only varying part.
QString line(int size) { return QString("<HR SIZE=\"%1\" WIDTH=\"100%\" COLOR=\"silver\">").arg(size); }
QString spacer(int height) { return QString("<OBJECT style=\"visibility:hidden\" vspace=\"%1\"></OBJECT>").arg(height); }

// Returns the checked actions in menu order. Comparing the result with a list of one shows both
// that the item is ticked and that no other is.
QList<QAction*> ticked(QMenu* menu) {
    QList<QAction*> on;
    for (QAction* a : menu->actions())
        if (a->isChecked()) on << a;
    return on;
}

}  // namespace

class InsertMenu : public AppFixture {};

TEST_F(InsertMenu, TheButtonsKeepTheSelectionAndPutTheTickedElementAfterIt) {
    // The selected word ends at 2 + 4 = 6 and the element goes in there. With nothing chosen yet
    // the buttons use the first items, rule size 2 and space height 10.
    setEditor("a word here", 2, 4);
    M()->ToolButton57->click();
    EXPECT_EQ(editor()->text(), "a word" + line(2) + " here");
    EXPECT_EQ(editor()->selStart(), int(("a word" + line(2)).size()));
    EXPECT_EQ(editor()->selLength(), 0);
    EXPECT_TRUE(M()->Pages[0].Modified);
    setEditor("x", 1);
    M()->ToolButton59->click();
    EXPECT_EQ(editor()->text(), "x" + spacer(10));
    EXPECT_TRUE(M()->Pages[0].Modified);
}

TEST_F(InsertMenu, EveryItemTicksItselfAloneAndInsertsItsElementOnce) {
    struct Case {
        QAction* item;
        QMenu* menu;
        QString element;
    };
    const QList<Case> cases = {
        {M()->Viiva11, M()->PopupMenu6, line(2)},       {M()->Viiva21, M()->PopupMenu6, line(4)},
        {M()->Viiva31, M()->PopupMenu6, line(6)},       {M()->Viiva41, M()->PopupMenu6, line(8)},
        {M()->Viiva51, M()->PopupMenu6, line(10)},      {M()->Tyhjalue11, M()->PopupMenu7, spacer(10)},
        {M()->Tyhjalue21, M()->PopupMenu7, spacer(20)}, {M()->Tyhjalue31, M()->PopupMenu7, spacer(30)},
        {M()->Tyhjalue41, M()->PopupMenu7, spacer(40)}, {M()->Tyhjalue51, M()->PopupMenu7, spacer(50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        // The text starts afresh for each row but the ticks carry over, so a row also shows that
        // the previous item of the same menu lost its tick.
        setEditor("ab", 1);
        c.item->trigger();
        // The exact text catches a double insertion, which could happen if both the action and its
        // button reacted to one trigger.
        EXPECT_EQ(editor()->text(), "a" + c.element + "b");
        EXPECT_EQ(editor()->selStart(), 1 + c.element.size());
        EXPECT_EQ(ticked(c.menu), QList<QAction*>({c.item}));
        EXPECT_TRUE(M()->Pages[0].Modified);
    }
}

TEST_F(InsertMenu, TheButtonRepeatsTheLastChoiceUntilASettingsLoadResetsIt) {
    setEditor("");
    M()->Viiva31->trigger();
    M()->Tyhjalue41->trigger();
    // The caret stands after the inserted rule, so the space follows it directly and the order of
    // the elements is the order of the choices.
    EXPECT_EQ(editor()->text(), line(6) + spacer(40));
    M()->ToolButton57->click();
    M()->ToolButton59->click();
    EXPECT_EQ(editor()->text(), line(6) + spacer(40) + line(6) + spacer(40));
    Asetukset->BitBtn3Click();  // "Tallenna" ends in a settings load
    // Pending events are handled before the buttons are tried, so that work the save may have
    // queued is done by then.
    processEvents();
    setEditor("");
    M()->ToolButton57->click();
    M()->ToolButton59->click();
    // Both choices are back at the first items, although size 6 and height 40 were in use just
    // before.
    EXPECT_EQ(editor()->text(), line(2) + spacer(10));
}

TEST_F(InsertMenu, AChoiceWhileTheBarIsDisabledOnlyTicks) {
    // Only the bar is disabled. The menu action can still be triggered, so the tick moves while
    // the text and the flag stay as they were.
    M()->ToolBar3Row2->setEnabled(false);
    setEditor("ab", 1);
    M()->Viiva41->trigger();
    EXPECT_EQ(editor()->text(), "ab");
    EXPECT_FALSE(M()->Pages[0].Modified);
    EXPECT_EQ(ticked(M()->PopupMenu6), QList<QAction*>({M()->Viiva41}));
}

TEST_F(InsertMenu, TheLogoLinkReplacesTheSelectionOnOneLine) {
    setEditor("keep OLD keep", 5, 3);
    M()->Tuvarologo1->trigger();
    // The address comes from the form's own constant, so the test checks the markup around it and
    // not the address itself. The link contains no line break.
    const QString link = "<A HREF=\"" + TMainForm::SiteAddress1 + "Tuvaro/index.htm\"><IMG SRC=\"" +
                         TMainForm::SiteAddress1 +
                         "Tuvaro/3dlogo.jpg\" alt=\"Tuvaro light - kotisivujen helppoon tuottamiseen\" border=0></A>";
    EXPECT_EQ(editor()->text(), "keep " + link + " keep");
    // Unlike the rule and space buttons, this command removes the selection, so the caret is at
    // the old start, 5, plus the length of the link.
    EXPECT_EQ(editor()->selStart(), 5 + link.size());
    EXPECT_EQ(editor()->selLength(), 0);
    EXPECT_TRUE(M()->Pages[0].Modified);
}

// Finnish regional settings: short date "d.M.yyyy", long time "H.mm.ss".
class DateAndTime : public InsertMenu {
protected:
    void SetUp() override {
        // The default locale is set before the base SetUp, so that whatever is prepared there
        // already sees the Finnish formats. TearDown goes in the opposite order.
        QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
        InsertMenu::SetUp();
    }
    void TearDown() override {
        InsertMenu::TearDown();
        QLocale::setDefault(QLocale::c());
    }
    // The pattern is written out instead of taken from the locale, which makes it an independent
    // check of the format. Day and month have no leading zero.
    const QString date = QDate::currentDate().toString("d.M.yyyy");
    // The clock moves on between the command and the check, so only the shape is compared: one or
    // two digits for the hour and two each for minutes and seconds, as in 9.05.07.
    const QRegularExpression time{"^\\d{1,2}\\.\\d{2}\\.\\d{2}$"};
};

TEST_F(DateAndTime, OpeningTheSubmenuCaptionsItsItemsWithTheClock) {
    // The signal is emitted directly, which runs the caption update without opening a menu on the
    // screen.
    emit M()->PvmKlo1->aboutToShow();
    const QString klo = M()->klo1->text(), pvmklo = M()->pvmklo2->text();
    ASSERT_TRUE(klo.startsWith("Klo: "));
    // The prefix "Klo: " is five characters long, so the time begins at index 5.
    EXPECT_TRUE(time.match(klo.mid(5)).hasMatch()) << klo.toStdString();
    EXPECT_EQ(M()->pvm1->text(), "Pvm: " + date);
    EXPECT_TRUE(pvmklo.startsWith("Pvm/klo: " + date + " / ")) << pvmklo.toStdString();
    // Section 1 is the part after the separator, which leaves only the time to match.
    EXPECT_TRUE(time.match(pvmklo.section(" / ", 1)).hasMatch()) << pvmklo.toStdString();
}

TEST_F(DateAndTime, TheItemsReplaceTheSelectionWithoutTheCaptionsPrefix) {
    setEditor("<SEL>", 0, 5);
    // The submenu has not been opened in this test, so the items must insert the current value
    // without relying on captions filled in beforehand.
    M()->pvm1->trigger();
    EXPECT_EQ(editor()->text(), date);
    EXPECT_EQ(editor()->selStart(), date.size());
    EXPECT_TRUE(M()->Pages[0].Modified);
    setEditor("<SEL>", 0, 5);
    M()->klo1->trigger();
    EXPECT_TRUE(time.match(editor()->text()).hasMatch()) << editor()->text().toStdString();
    setEditor("<SEL>", 0, 5);
    M()->pvmklo2->trigger();
    // The combined item is split at the separator, because the date can be compared exactly but
    // the time only by its shape.
    EXPECT_EQ(editor()->text().section(" / ", 0, 0), date);
    EXPECT_TRUE(time.match(editor()->text().section(" / ", 1)).hasMatch()) << editor()->text().toStdString();
}

TEST_F(InsertMenu, TheInsertMenuAndTheBarHoldTheirItemsInOrder) {
    QStringList items;
    for (QAction* a : M()->Lisaa1->actions()) {
        items << (a->isSeparator() ? "-" : a->text());
        if (a != M()->Lishakutiedot1 && a != M()->Shkposti1) {
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
        }
    }
    EXPECT_EQ(items, QStringList({"&Hakutiedot", "&Sähköposti", "&Päivämäärä/aika", "-", "Made with &Tuvaro - logo"}));
    EXPECT_EQ(M()->Lisaa1->actions().value(2)->menu(), M()->PvmKlo1);
    QStringList sub;
    for (QAction* a : M()->PvmKlo1->actions()) sub << a->objectName() + "=" + a->text();
    EXPECT_EQ(sub, QStringList({"klo1=klo", "pvm1=pvm", "pvmklo2=pvm/klo"}));

    const QList<QAction*> row = M()->ToolBar3Row2->actions();
    QList<QWidget*> widgets;
    for (QAction* a : row)
        if (QWidget* w = M()->ToolBar3Row2->widgetForAction(a)) widgets << w;
    const int sub56 = int(widgets.indexOf(M()->ToolButton56));
    ASSERT_GE(sub56, 0);
    EXPECT_EQ(widgets.value(sub56 + 2), M()->ToolButton57);  // after the separator
    EXPECT_EQ(widgets.value(sub56 + 3), M()->ToolButton59);
    EXPECT_EQ(M()->ToolButton57->toolTip(), "Lisää horisontaalinen viiva");
    EXPECT_EQ(M()->ToolButton57->statusTip(), "Lisää horisontaalinen viiva");
    EXPECT_EQ(M()->ToolButton59->toolTip(), "Lisää tyhjä alue");
    EXPECT_EQ(M()->ToolButton57->menu(), M()->PopupMenu6);
    EXPECT_EQ(M()->ToolButton59->menu(), M()->PopupMenu7);
}
