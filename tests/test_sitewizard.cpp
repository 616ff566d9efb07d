#include <QDir>
#include <QRegularExpression>
#include <functional>

#include "appfixture.h"
#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "platform/colormemo.h"
#include "platform/errors.h"
#include "wizards/htmlcolor.h"
#include "wizards/tintkuva.h"
#include "wizards/tpolku.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"

namespace {

const QString kStamp = QStringLiteral("<!-- Editointi aloitettu (pvm/klo):{date} / {time} -->");

// The written bytes with every date line turned into the placeholder the reference files hold.
std::string withStampPlaceholder(const QByteArray& bytes) {
    static const QRegularExpression stamp(
        QStringLiteral(R"(<!-- Editointi aloitettu \(pvm/klo\):\S[^\r\n]* / [^\r\n]*\S -->(?=\r\n))"));
    QString text = QString::fromLatin1(bytes);
    text.replace(stamp, kStamp);
    return text.toLatin1().toStdString();
}

QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files, QDir::Name); }

}  // namespace

class SiteWizard : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        site = tempPath(QStringLiteral("site"));
        QDir().mkpath(site);
    }

    // The user opens the start page from the menu and goes on with the choice that is down.
    void startFromMenu() {
        ScriptedPrompts::Expected e;
        e.kind = PromptKind::Modal;
        e.act = [](Prompt&) { Sivuvelho->Seuraava->click(); };
        prompts->expect(e);
        MainForm->Lispohja1->trigger();
    }

    // From page 1 to page 5 with "&Seuraava".
    void walkToPage5() {
        Sivuvelho_sivu1->Button2->click();
        if (Sivuvelho_sivu2->isVisible()) Sivuvelho_sivu2->Button2->click();
        ASSERT_TRUE(Sivuvelho_sivu3->isVisible());
        Sivuvelho_sivu3->Button2->click();
        Sivuvelho_sivu4->Button2->click();
        ASSERT_TRUE(Sivuvelho_sivu5->isVisible());
    }

    void chooseFont(const QFont& font) {
        ScriptedPrompts::Expected e;
        e.kind = PromptKind::Font;
        e.act = [font](Prompt& p) { p.font = font; };
        prompts->expect(e);
        Sivuvelho_sivu3->Button6->click();
    }

    void expectSameAsReference(const QString& reference) {
        const QString dir = QStringLiteral(TUVARO_FIXTURES "/site/") + reference;
        EXPECT_EQ(filesIn(site), filesIn(dir));
        for (const QString& name : filesIn(dir)) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(withStampPlaceholder(readBytes(site + "/" + name)), readBytes(dir + "/" + name).toStdString());
        }
    }

    void expectBuildError(const QString& path, const QString& reason) {
        prompts->message(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason), appTitle(), mbOk, Answer::Ok);
    }

    QString site;
};

TEST_F(SiteWizard, DefaultSiteWithoutFramesMatchesReferenceAndIsHandedOver) {
    startFromMenu();
    EXPECT_TRUE(Sivuvelho->SpeedButton1->isChecked());
    Sivuvelho_sivu1->Edit1->setText(site);
    walkToPage5();
    Sivuvelho_sivu5->Button2->click();

    expectSameAsReference(QStringLiteral("noframes"));
    EXPECT_FALSE(Sivuvelho_sivu5->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu5->Button2->isEnabled());
    EXPECT_FALSE(Sivuvelho_sivu5->Button3->isEnabled());
    // The hand-over: a new tab holding the written page, shown in the preview.
    ASSERT_TRUE(MainForm->Button1->isEnabled());
    ASSERT_EQ(MainForm->TabSet1->count(), 2);
    EXPECT_EQ(MainForm->TabSet1->tabText(1), QStringLiteral("Index.htm"));
    EXPECT_EQ(MainForm->ColorMemo1->text(), QString::fromLatin1(readBytes(site + "/Index.htm")));
    EXPECT_FALSE(MainForm->Pages[1].Modified);
    EXPECT_EQ(MainForm->Pagecontrol2->currentIndex(), 1);
    EXPECT_EQ(Projekti->ListBox4->line(1), site + "/Index.htm");
}

struct LayoutCase {
    const char* reference;
    QToolButton* TSivuvelho_sivu1::*layout;
    std::function<void()> choose;  // the user's choices on pages 2 to 5
};

TEST_F(SiteWizard, FrameLayoutsMatchReferences) {
    const QList<LayoutCase> cases = {
        {"frames1", &TSivuvelho_sivu1::SpeedButton2,
         [] {
             Sivuvelho_sivu2->CheckBox4->setChecked(true);
             Sivuvelho_sivu4->Edit1->setText(QStringLiteral("Tervetuloa"));
             Sivuvelho_sivu4->Memo2->setText(QStringLiteral("Rivi 1\r\nRivi 2"));
         }},
        {"frames2", &TSivuvelho_sivu1::SpeedButton3,
         [this] {
             Sivuvelho_sivu1->CheckBox1->setChecked(false);
             QFont italic(QStringLiteral("Arial"), 8);
             italic.setItalic(true);
             chooseFont(italic);
         }},
        {"frames3", &TSivuvelho_sivu1::SpeedButton4,
         [this] {
             Sivuvelho_sivu2->CheckBox3->setChecked(true);
             Sivuvelho_sivu2->CheckBox5->setChecked(true);
             Sivuvelho_sivu2->Edit5->setText(QStringLiteral("Kuvat"));
             QFont bold(QStringLiteral("MS Sans Serif"), 8);
             bold.setBold(true);
             chooseFont(bold);
             Sivuvelho_sivu4->OpenPictureDialog2.fileName = QStringLiteral("/kuvat/tausta.jpg");
         }},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.reference);
        TearDown();
        SetUp();
        startFromMenu();
        (Sivuvelho_sivu1->*c.layout)->click();
        Sivuvelho_sivu1->Edit1->setText(site);
        c.choose();
        walkToPage5();
        Sivuvelho_sivu5->Button2->click();
        expectSameAsReference(QString::fromLatin1(c.reference));
        EXPECT_EQ(MainForm->TabSet1->tabText(MainForm->TabSet1->tabIndex()), QStringLiteral("Index.htm"));
    }
}

// On a case-sensitive file system the frames must name the files as they are saved.
TEST_F(SiteWizard, ThirdLayoutFramesNameTheSavedFiles) {
    startFromMenu();
    Sivuvelho_sivu1->SpeedButton4->click();
    Sivuvelho_sivu1->Edit1->setText(site);
    walkToPage5();
    Sivuvelho_sivu5->Button2->click();
    const QString index = QString::fromLatin1(readBytes(site + "/Index.htm"));
    static const QRegularExpression src(QStringLiteral("SRC=\"([^\"]+)\""));
    int frames = 0;
    for (auto m = src.globalMatch(index); m.hasNext(); ++frames) {
        const QString name = m.next().captured(1);
        EXPECT_TRUE(QFile::exists(site + "/" + name)) << name.toStdString();
    }
    EXPECT_EQ(frames, 3);
}

TEST_F(SiteWizard, MissingFolderReportsAndOpensNothing) {
    startFromMenu();
    const QString missing = tempPath(QStringLiteral("missing"));
    Sivuvelho_sivu1->Edit1->setText(missing);
    walkToPage5();
    expectBuildError(missing + "/Index.htm", QStringLiteral("No such file or directory."));
    Sivuvelho_sivu5->Button2->click();
    EXPECT_EQ(MainForm->TabSet1->count(), 1);
    EXPECT_TRUE(Sivuvelho_sivu5->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu5->Button2->isEnabled());
    EXPECT_FALSE(Sivuvelho_sivu5->Button3->isEnabled());
    EXPECT_TRUE(Sivuvelho_sivu5->Button1->isEnabled());
    EXPECT_FALSE(QDir(missing).exists());
}
