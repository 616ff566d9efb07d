#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/convert.h"
#include "platform/dialogs/fontdialog.h"
#include "settings/tasetukset.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"

namespace {

constexpr quint32 kRed = 0x0000FF;
constexpr qint32 clWindowText = qint32(0x80000008);

}  // namespace

class FontPrompt : public AppFixture {
public:
    void answerFont(Answer answer, std::function<void(Prompt&)> act) {
        ScriptedPrompts::Expected e;
        e.kind = PromptKind::Font;
        e.answer = answer;
        e.act = std::move(act);
        prompts->expect(e);
    }

    QString builtPage() {
        Sivuvelho_sivu5->Button2->click();
        return QString::fromLatin1(readBytes(tempPath(QStringLiteral("site/Index.htm"))));
    }
};

TEST_F(FontPrompt, ChosenColourReachesEachCallerAndOpensTheNextPrompt) {
    const struct {
        const char* caller;
        std::function<void(FontPrompt*)> before;
        std::function<void()> open;
        std::function<void(FontPrompt*)> expectChosen;
    } callers[] = {
        {"editor font, F7", [](FontPrompt*) {}, [] { QTest::keyClick(MainForm->ColorMemo1, Qt::Key_F7); },
         [](FontPrompt*) {
             Asetukset->BitBtn3->click();
             EXPECT_EQ(Asetukset->settingsLines().line(49), QStringLiteral("clRed"));
             EXPECT_EQ(convert::controlFontColour(MainForm->ColorMemo1), qint32(kRed));
         }},
        {"quick help", [](FontPrompt*) {}, [] { MainForm->SpeedButton6->click(); },
         [](FontPrompt*) { EXPECT_EQ(convert::controlFontColour(MainForm->RichEdit2), qint32(kRed)); }},
        {"site wizard page 3", [](FontPrompt* t) { t->walkSiteWizardToPage5(); },
         [] { Sivuvelho_sivu3->Button6->click(); },
         [](FontPrompt* t) {
             EXPECT_TRUE(t->builtPage().contains(QStringLiteral("<FONT COLOR=\"#FF0000\" FONT FACE=\"Verdana\"")));
         }},
        // The cells' colour is the "Fontin väri" one; the font prompt keeps its own for the next time.
        {"table wizard", [](FontPrompt*) {}, [] { Taulukkovelho->SpeedButton6->click(); },
         [](FontPrompt*) {
             Taulukkovelho->Seuraava->click();
             EXPECT_TRUE(MainForm->ColorMemo1->text().contains(QStringLiteral("<FONT COLOR=\"#000000\" FONT FACE=\"Verdana\"")));
         }},
    };
    for (const auto& c : callers) {
        SCOPED_TRACE(c.caller);
        c.before(this);
        answerFont(Answer::Ok, [](Prompt& p) {
            EXPECT_EQ(convert::colorToRGB(qint32(p.colour)), convert::colorToRGB(clWindowText));
            p.font = QFont(QStringLiteral("Verdana"), 10);
            p.colour = kRed;
        });
        c.open();
        c.expectChosen(this);
        answerFont(Answer::Cancel, [](Prompt& p) { EXPECT_EQ(p.colour, kRed); });
        c.open();
        EXPECT_EQ(prompts->pending(), 0);
    }
}

TEST_F(FontPrompt, ColourListShowsTheGivenColour) {
    const struct {
        qint32 given;
        int entries;
        const char* shown;
    } cases[] = {{0x800000, 16, "Laivastonsininen"}, {0x123456, 17, "Mukautettu"}, {clWindowText, 16, "Musta"}};
    for (const auto& c : cases) {
        FontColourDialog d(QFont(QStringLiteral("MS Sans Serif"), 8), c.given);
        EXPECT_EQ(d.Color->count(), c.entries) << c.shown;
        EXPECT_EQ(d.Color->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(d.selectedColour(), convert::colorToRGB(c.given)) << c.shown;
        EXPECT_EQ(d.selectedFont().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(d.selectedFont().pointSize(), 8);
    }
}

// Qt's prompt service shows the dialog; the user changes every field and presses OK.
TEST_F(FontPrompt, RealDialogReturnsFontAndColour) {
    setPromptService(nullptr);
    QTimer::singleShot(0, qApp, [] {
        auto* d = qobject_cast<FontColourDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Family->setEditText(QStringLiteral("Verdana"));
        d->Style->setCurrentIndex(3);
        d->Size->setEditText(QStringLiteral("14"));
        for (QCheckBox* box : {d->Underline, d->StrikeOut})  // on the box, not the empty space beside its text
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        d->Color->setCurrentIndex(d->Color->findText(QStringLiteral("Punainen")));
        QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // Never left waiting: a dialog still open later is dismissed and the test fails.
    QTimer::singleShot(10000, qApp, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    Prompt p;
    p.kind = PromptKind::Font;
    p.font = QFont(QStringLiteral("MS Sans Serif"), 8);
    p.colour = 0x123456;
    const Answer answer = ::prompts().ask(p);
    setPromptService(prompts.get());
    ASSERT_EQ(answer, Answer::Ok);
    EXPECT_EQ(p.colour, kRed);
    EXPECT_EQ(p.font.family(), QStringLiteral("Verdana"));
    EXPECT_EQ(p.font.pointSize(), 14);
    EXPECT_TRUE(p.font.bold());
    EXPECT_TRUE(p.font.italic());
    EXPECT_TRUE(p.font.underline());
    EXPECT_TRUE(p.font.strikeOut());
}
