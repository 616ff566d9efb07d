#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "appfixture.h"
#include "dialogs/thakutiedot.h"
#include "dialogs/trgblaskuri.h"
#include "dialogs/tposti.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "settings/tasetukset.h"
#include "wizards/tsivuvelho.h"
#include "wizards/wizardframe.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"

class Forms : public AppFixture {};

// The platform's windows have no default button: Enter in an edit box closes none of them.
TEST_F(Forms, EnterInAnEditBoxClosesNoWindow) {
    const QList<QPair<QWidget*, QList<QLineEdit*>>> cases = {
        {Asetukset, {Asetukset->Edit1, Asetukset->Edit2, Asetukset->Edit3, Asetukset->Edit4}},
        {Hakutiedot, {Hakutiedot->Edit1, Hakutiedot->Edit2, Hakutiedot->Edit3, Hakutiedot->Edit4}},
        {Posti, {Posti->Edit1, Posti->Edit2, Posti->Edit3, Posti->Edit4}},
        {Taulukkovelho, {Taulukkovelho->Edit1, Taulukkovelho->Edit2}},
        {Sivuvelho_sivu2, {Sivuvelho_sivu2->Edit1}},
        {Sivuvelho_sivu5, {Sivuvelho_sivu5->Edit1}},
    };
    for (const auto& [window, edits] : cases) {
        window->show();
        processEvents();
        for (QLineEdit* edit : edits) {
            ASSERT_TRUE(edit->isVisible()) << edit->objectName().toStdString();
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString() << " " << edit->objectName().toStdString();
        }
        window->hide();
    }
}

namespace {

void pressEnter(QWidget* w, Qt::Key key = Qt::Key_Return) {
    w->setFocus();
    ASSERT_EQ(w->window()->focusWidget(), w) << w->objectName().toStdString();
    QTest::keyClick(w, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

// Shows a window opened modally as its modal run would, and tells what has the focus in it.
void expectModalFocus(ScriptedPrompts& prompts, QWidget* window, QWidget*& focused) {
    ScriptedPrompts::Expected e;
    e.kind = PromptKind::Modal;
    e.act = [window, &focused](Prompt&) {
        window->show();
        AppFixture::processEvents();
        focused = window->focusWidget();
        window->hide();
    };
    prompts.expect(e);
}

}  // namespace

// Enter, of either key, on a focused push button presses it as Space does.
TEST_F(Forms, EnterOnAFocusedButtonPressesIt) {
    MainForm->ColorMemo1->setText("");
    showCentred(Taulukkovelho);
    pressEnter(Taulukkovelho->Seuraava);
    EXPECT_TRUE(MainForm->ColorMemo1->text().contains("<TABLE")) << "\"&Rakenna taulukko\" built a table";
    showCentred(Taulukkovelho);
    pressEnter(Taulukkovelho->Button1, Qt::Key_Enter);
    EXPECT_FALSE(Taulukkovelho->isVisible()) << "\"&Sulje\" closed the wizard";
    Sivuvelho->show();
    Sivuvelho->SpeedButton1->setChecked(true);
    pressEnter(Sivuvelho->Seuraava);
    EXPECT_FALSE(Sivuvelho->isVisible());
    EXPECT_TRUE(Sivuvelho_sivu1->isVisible()) << "\"&Seuraava\" went on to the first page";
    pressEnter(Sivuvelho_sivu1->Button1);
    EXPECT_FALSE(Sivuvelho_sivu1->isVisible());
}

// Enter elsewhere presses nothing: a check box keeps its state and its window stays open.
TEST_F(Forms, EnterOnACheckBoxChangesNothing) {
    showCentred(Taulukkovelho);
    const bool checked = Taulukkovelho->CheckBox1->isChecked();
    pressEnter(Taulukkovelho->CheckBox1);
    EXPECT_EQ(Taulukkovelho->CheckBox1->isChecked(), checked);
    EXPECT_TRUE(Taulukkovelho->isVisible());
    Taulukkovelho->hide();
}

// Every opening from the menu starts on the window's first control, also after the user left
// the focus elsewhere in it the time before.
TEST_F(Forms, WindowsOpenedFromTheMenuStartOnTheirFirstControl) {
    const struct {
        QAction* item;
        QWidget* window;
        QWidget* first;
        QWidget* later;
    } cases[] = {
        {MainForm->Lishakutiedot1, Hakutiedot, Hakutiedot->Edit1, Hakutiedot->Edit3},
        {MainForm->Shkposti1, Posti, Posti->BitBtn3, Posti->Edit2},
        {MainForm->RGBsekoitin1, RGBlaskuri, RGBlaskuri->BitBtn1, RGBlaskuri->ComboBox1},
    };
    for (const auto& c : cases) {
        for (int opening = 0; opening < 2; ++opening) {
            QWidget* focused = nullptr;
            expectModalFocus(*prompts, c.window, focused);
            c.item->trigger();
            EXPECT_EQ(focused, c.first) << c.window->objectName().toStdString() << " opening " << opening;
            c.later->setFocus();
        }
    }
}
