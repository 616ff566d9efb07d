#include <QLineEdit>
#include <QTest>

#include "appfixture.h"
#include "dialogs/thakutiedot.h"
#include "dialogs/tposti.h"
#include "settings/tasetukset.h"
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
