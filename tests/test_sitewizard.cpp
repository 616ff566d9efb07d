#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>

#include "appfixture.h"
#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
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

// The form a date line has in the reference files, where the words in braces stand in place of a
// real date and time.
const QString kStamp = QStringLiteral("<!-- Editointi aloitettu (pvm/klo):{date} / {time} -->");

// The written bytes with every date line turned into the placeholder the reference files hold.
std::string withStampPlaceholder(const QByteArray& bytes) {
    // The pattern wants text on both sides of the slash and CR LF right after the comment. A stamp
    // of another shape is left as it is, and the comparison with the reference then fails.
    static const QRegularExpression stamp(
        QStringLiteral(R"(<!-- Editointi aloitettu \(pvm/klo\):\S[^\r\n]* / [^\r\n]*\S -->(?=\r\n))"));
    // Latin-1 maps each byte to one character and back, so the bytes outside the date lines come
    // through unchanged.
    QString text = QString::fromLatin1(bytes);
    text.replace(stamp, kStamp);
    return text.toLatin1().toStdString();
}

// Typing, character by character, as key events that carry the text (any character, not only ASCII).
void typeText(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        // The key code is 0 and the character travels in the event's text, which is what a line
        // edit inserts; this way letters such as ä or ✓ need no key of their own.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// Sorted by name, so the lists of two folders can be compared directly.
QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files, QDir::Name); }

}  // namespace

class SiteWizard : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Each test gets an empty folder of its own to build the site in.
        site = tempPath(QStringLiteral("site"));
        QDir().mkpath(site);
    }

    void chooseFont(const QFont& font) {
        ScriptedPrompts::Expected e;
        e.kind = PromptKind::Font;
        // The scripted reply puts the font into the prompt as if the user had picked it; the click
        // below then opens the dialog.
        e.act = [font](Prompt& p) { p.font = font; };
        prompts->expect(e);
        Sivuvelho_sivu3->Button6->click();
    }

    void expectSameAsReference(const QString& reference) {
        // TUVARO_FIXTURES is joined to the text by the preprocessor, so the build has to define it
        // as a string literal.
        const QString dir = QStringLiteral(TUVARO_FIXTURES "/site/") + reference;
        // The names are compared first, so a page too many is noticed as well as one too few.
        EXPECT_EQ(filesIn(site), filesIn(dir));
        for (const QString& name : filesIn(dir)) {
            SCOPED_TRACE(name.toStdString());
            // Only the written side is run through the placeholder, since the reference already
            // holds it.
            EXPECT_EQ(withStampPlaceholder(readBytes(site + "/" + name)), readBytes(dir + "/" + name).toStdString());
        }
    }

    void expectBuildError(const QString& path, const QString& reason) {
        // Queues the error box the build will show, so call it before the click that starts the
        // build.
        prompts->message(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason), appTitle(), mbOk, Answer::Ok);
    }

    QString site;
};

TEST_F(SiteWizard, DefaultSiteWithoutFramesMatchesReferenceAndIsHandedOver) {
    startSiteWizardFromMenu();
    EXPECT_TRUE(Sivuvelho->SpeedButton1->isChecked());
    Sivuvelho_sivu1->Edit1->setText(site);
    walkSiteWizardFromPage1();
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

// One round of the layout test. The button is a pointer to member and choose looks up the global
// windows when it is called, so the table is tied to no window and stays usable after the fixture
// has been set up anew.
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
        startSiteWizardFromMenu();
        (Sivuvelho_sivu1->*c.layout)->click();
        Sivuvelho_sivu1->Edit1->setText(site);
        c.choose();
        walkSiteWizardFromPage1();
        Sivuvelho_sivu5->Button2->click();
        expectSameAsReference(QString::fromLatin1(c.reference));
        EXPECT_EQ(MainForm->TabSet1->tabText(MainForm->TabSet1->tabIndex()), QStringLiteral("Index.htm"));
    }
}

// On a case-sensitive file system the frames must name the files as they are saved.
TEST_F(SiteWizard, ThirdLayoutFramesNameTheSavedFiles) {
    startSiteWizardFromMenu();
    Sivuvelho_sivu1->SpeedButton4->click();
    Sivuvelho_sivu1->Edit1->setText(site);
    walkSiteWizardFromPage1();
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
    startSiteWizardFromMenu();
    const QString missing = tempPath(QStringLiteral("missing"));
    Sivuvelho_sivu1->Edit1->setText(missing);
    walkSiteWizardFromPage1();
    expectBuildError(missing + "/Index.htm", QStringLiteral("No such file or directory."));
    Sivuvelho_sivu5->Button2->click();
    EXPECT_EQ(MainForm->TabSet1->count(), 1);
    EXPECT_TRUE(Sivuvelho_sivu5->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu5->Button2->isEnabled());
    EXPECT_FALSE(Sivuvelho_sivu5->Button3->isEnabled());
    EXPECT_TRUE(Sivuvelho_sivu5->Button1->isEnabled());
    EXPECT_FALSE(QDir(missing).exists());
}

TEST_F(SiteWizard, PagesLeadThroughTheChain) {
    startSiteWizardFromMenu();
    EXPECT_FALSE(Sivuvelho->isVisible());
    ASSERT_TRUE(Sivuvelho_sivu1->isVisible());
    Sivuvelho_sivu1->Edit1->setText(site);
    // Without frames page 2 is skipped both ways.
    Sivuvelho_sivu1->Button2->click();
    EXPECT_TRUE(Sivuvelho_sivu3->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu2->isVisible());
    Sivuvelho_sivu3->Button3->click();
    EXPECT_TRUE(Sivuvelho_sivu1->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu3->isVisible());
    // With frames page 1 leads to page 2, and page 3 back to page 1 all the same.
    Sivuvelho_sivu1->SpeedButton2->click();
    Sivuvelho_sivu1->Button2->click();
    ASSERT_TRUE(Sivuvelho_sivu2->isVisible());
    Sivuvelho_sivu2->Button3->click();
    EXPECT_TRUE(Sivuvelho_sivu1->isVisible());
    Sivuvelho_sivu1->Button2->click();
    Sivuvelho_sivu2->Button2->click();
    ASSERT_TRUE(Sivuvelho_sivu3->isVisible());
    Sivuvelho_sivu3->Button3->click();
    EXPECT_TRUE(Sivuvelho_sivu1->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu2->isVisible());
    // Pages 4 and 5 go back one page; their "&Sulje" also closes page 1.
    walkSiteWizardFromPage1();
    Sivuvelho_sivu5->Button3->click();
    EXPECT_TRUE(Sivuvelho_sivu4->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu5->isVisible());
    Sivuvelho_sivu4->Button3->click();
    EXPECT_TRUE(Sivuvelho_sivu3->isVisible());
    Sivuvelho_sivu1->show();
    Sivuvelho_sivu3->Button2->click();
    Sivuvelho_sivu4->Button1->click();
    EXPECT_FALSE(Sivuvelho_sivu4->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu1->isVisible());
    Sivuvelho_sivu1->show();
    Sivuvelho_sivu5->show();
    Sivuvelho_sivu5->Button1->click();
    EXPECT_FALSE(Sivuvelho_sivu5->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu1->isVisible());
}

TEST_F(SiteWizard, EmptyFolderOpensTheChooserAndStays) {
    startSiteWizardFromMenu();
    ASSERT_TRUE(Sivuvelho_sivu1->Edit1->text().isEmpty());
    ScriptedPrompts::Expected chooser;
    chooser.kind = PromptKind::Modal;
    chooser.act = [](Prompt& p) {
        EXPECT_EQ(p.window, Polku);
        Polku->Button2->click();  // "&OK" with an empty path
    };
    prompts->expect(chooser).expect(chooser);
    Sivuvelho_sivu1->Button2->click();
    EXPECT_TRUE(Sivuvelho_sivu1->isVisible());
    EXPECT_FALSE(Sivuvelho_sivu3->isVisible());
    Sivuvelho_sivu1->Button2->click();
    EXPECT_TRUE(Sivuvelho_sivu1->isVisible());
}

TEST_F(SiteWizard, FolderChooserCopiesOnOkOnly) {
    QDir().mkpath(site + "/kotisivu");
    ScriptedPrompts::Expected ok;
    ok.kind = PromptKind::Modal;
    ok.act = [this](Prompt&) {
        ASSERT_TRUE(Polku->Tree->setSelectedFolder(site + "/kotisivu"));
        EXPECT_EQ(Polku->Combo->folder(), site + "/kotisivu");
        EXPECT_TRUE(Polku->Edit1->text().isEmpty());  // moving the selection does not fill the path
        // The signal is sent by hand because a selection made by the program does not count as the
        // user's click, and only the click copies the folder into the path field.
        emit Polku->Tree->clicked(Polku->Tree->currentIndex());
        EXPECT_EQ(Polku->Edit1->text(), site + "/kotisivu");
        Polku->Button2->click();
    };
    ScriptedPrompts::Expected cancel;
    cancel.kind = PromptKind::Modal;
    cancel.act = [](Prompt&) {
        // A path typed before cancelling must not reach page 1, although the chooser itself keeps
        // it.
        Polku->Edit1->setText(QStringLiteral("/muualla"));
        Polku->Button1->click();
    };
    prompts->expect(ok).expect(cancel);
    Sivuvelho_sivu1->SpeedButton9->click();
    EXPECT_EQ(Sivuvelho_sivu1->Edit1->text(), site + "/kotisivu");
    Sivuvelho_sivu1->SpeedButton9->click();
    EXPECT_EQ(Sivuvelho_sivu1->Edit1->text(), site + "/kotisivu");
    EXPECT_EQ(Polku->Edit1->text(), QStringLiteral("/muualla"));  // kept for the next use

    Polku->show();
    Polku->resize(600, 400);
    // Both fields stretch with the window: at a width of 600 the combo box leaves 8 pixels free
    // and the path field 193.
    EXPECT_EQ(Polku->Combo->width(), 592);
    EXPECT_EQ(Polku->Edit1->width(), 407);
    Polku->close();
}

// The chooser opens out at the site's folder, or at the home folder while there is none.
TEST_F(SiteWizard, FolderChooserOpensAtTheSiteFolderOrHome) {
    QDir().mkpath(site + "/kotisivu/kuvat");
    const struct {
        QString folder;
        QString opensAt;
    } cases[] = {{QString(), QDir::homePath()}, {site + "/kotisivu", site + "/kotisivu"}, {"/ei/ole", QDir::homePath()}};
    for (const auto& c : cases) {
        Sivuvelho_sivu1->Edit1->setText(c.folder);
        ScriptedPrompts::Expected chooser;
        chooser.kind = PromptKind::Modal;
        chooser.act = [&](Prompt&) {
            EXPECT_EQ(Polku->Tree->selectedFolder(), c.opensAt);
            EXPECT_EQ(Polku->Combo->folder(), c.opensAt);
            EXPECT_TRUE(Polku->Tree->isExpanded(Polku->Tree->currentIndex()));
            Polku->Button1->click();
        };
        prompts->expect(chooser);
        Sivuvelho_sivu1->SpeedButton9->click();
    }
}

TEST_F(SiteWizard, NewRunForgetsBackgroundAndColoursOnly) {
    startSiteWizardFromMenu();
    Sivuvelho_sivu1->Edit1->setText(site);
    Sivuvelho_sivu4->OpenPictureDialog1.fileName = QStringLiteral("/kuvat/alku.png");
    Sivuvelho_sivu4->OpenPictureDialog2.fileName = QStringLiteral("/kuvat/tausta.png");
    Sivuvelho_sivu4->Edit1->setText(QStringLiteral("Otsikko"));
    convert::setControlColour(Sivuvelho_sivu3->Memo2, 0xFFFFFF);
    convert::setControlFontColour(Sivuvelho_sivu3->Memo2, 0x0000FF);
    Sivuvelho_sivu1->close();

    struct Choice {
        QToolButton* TSivuvelho::*button;
        QWidget* shown;
    };
    for (const Choice& c : {Choice{&TSivuvelho::SpeedButton2, Taulukkovelho}, Choice{&TSivuvelho::SpeedButton3, intkuva}}) {
        Sivuvelho_sivu4->OpenPictureDialog2.fileName = QStringLiteral("/kuvat/tausta.png");
        convert::setControlColour(Sivuvelho_sivu3->Memo2, 0xFFFFFF);
        ScriptedPrompts::Expected e;
        e.kind = PromptKind::Modal;
        e.act = [&c](Prompt&) {
            (Sivuvelho->*c.button)->click();
            Sivuvelho->Seuraava->click();
        };
        prompts->expect(e);
        MainForm->Lispohja1->trigger();
        EXPECT_TRUE(c.shown->isVisible());
        EXPECT_TRUE(Sivuvelho->SpeedButton1->isChecked());  // set down again when the modal run returns
        EXPECT_TRUE(Sivuvelho_sivu4->OpenPictureDialog2.fileName.isEmpty());
        EXPECT_EQ(convert::controlColour(Sivuvelho_sivu3->Memo2), htmlcolor::clWindow);
        EXPECT_EQ(convert::controlFontColour(Sivuvelho_sivu3->Memo2), htmlcolor::clWindowText);
        c.shown->close();
    }
    EXPECT_EQ(Sivuvelho_sivu4->OpenPictureDialog1.fileName, QStringLiteral("/kuvat/alku.png"));
    EXPECT_EQ(Sivuvelho_sivu4->Edit1->text(), QStringLiteral("Otsikko"));
    EXPECT_EQ(Sivuvelho_sivu1->Edit1->text(), site);
}

TEST_F(SiteWizard, StartPageShownAgainFromPage1IsNotModal) {
    startSiteWizardFromMenu();
    Sivuvelho_sivu1->Button3->click();
    EXPECT_FALSE(Sivuvelho_sivu1->isVisible());
    ASSERT_TRUE(Sivuvelho->isVisible());
    EXPECT_FALSE(Sivuvelho->isModal());
    Sivuvelho->SpeedButton2->click();
    prompts->message(QStringLiteral("Cannot make a visible window modal."), appTitle(), mbOk, Answer::Ok);
    MainForm->Lispohja1->trigger();
    EXPECT_TRUE(Sivuvelho->isVisible());
    EXPECT_TRUE(Sivuvelho->SpeedButton2->isChecked());
    Sivuvelho->Button1->click();
    EXPECT_FALSE(Sivuvelho->isVisible());
}

TEST_F(SiteWizard, ClosingTheStartPageShowsNoPage) {
    // Three more ways to open the start page: two tool buttons and Ctrl+W in the editor.
    const QList<std::function<void()>> entries = {
        [] { MainForm->ToolButton12->click(); }, [] { MainForm->ToolButton31->click(); },
        [] { QTest::keyClick(MainForm->ColorMemo1, Qt::Key_W, Qt::ControlModifier); }};
    for (const auto& open : entries) {
        ScriptedPrompts::Expected e;
        e.kind = PromptKind::Modal;
        e.act = [](Prompt& p) {
            EXPECT_EQ(p.window, Sivuvelho);
            // Another choice is put down before closing, which shows two things: closing does not
            // act on it, and the next opening starts from the default again.
            Sivuvelho->SpeedButton3->click();
            Sivuvelho->Button1->click();
        };
        prompts->expect(e);
        open();
        // Nothing left in the queue proves that this entry did open the start page; otherwise the
        // checks below would pass without it.
        EXPECT_EQ(prompts->pending(), 0);
        EXPECT_TRUE(Sivuvelho->SpeedButton1->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{Sivuvelho_sivu1, Taulukkovelho, intkuva}) EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(MainForm->Lispohja1->text(), QStringLiteral("&Sivuvelho"));
    EXPECT_TRUE(MainForm->Tyokalut1->actions().contains(MainForm->Lispohja1));
}

TEST_F(SiteWizard, FontDialogSetsLabelsEvenWhenCancelled) {
    ScriptedPrompts::Expected cancel;
    cancel.kind = PromptKind::Font;
    cancel.answer = Answer::Cancel;
    // The dialog opens with the font the page has now, and the labels take that font over although
    // the answer is Cancel.
    cancel.act = [](Prompt& p) { EXPECT_EQ(p.font.family(), QStringLiteral("MS Sans Serif")); };
    prompts->expect(cancel);
    Sivuvelho_sivu3->Button6->click();
    EXPECT_EQ(Sivuvelho_sivu3->Label11->text(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Sivuvelho_sivu3->Label12->text(), QStringLiteral("8"));
    chooseFont(QFont(QStringLiteral("Verdana"), 14));
    EXPECT_EQ(Sivuvelho_sivu3->Label11->text(), QStringLiteral("Verdana"));
    EXPECT_EQ(Sivuvelho_sivu3->Label12->text(), QStringLiteral("14"));
    // An accepted font also goes to the sample text, not just to the two labels.
    EXPECT_EQ(Sivuvelho_sivu3->Memo2->font().pointSize(), 14);
}

TEST_F(SiteWizard, LinkColourDialogOpensOnExactItemText) {
    QComboBox* combo = Sivuvelho_sivu3->ComboBox1;
    ScriptedPrompts::Expected red;
    red.kind = PromptKind::Colour;
    red.act = [](Prompt& p) { p.colour = 0x0000FF; };
    prompts->expect(red);
    combo->setFocus();
    combo->lineEdit()->clear();
    typeText(combo->lineEdit(), QStringLiteral("Vieraillun linkin väri"));  // opens once, at the last letter
    EXPECT_EQ(prompts->pending(), 0);
    EXPECT_EQ(convert::controlFontColour(Sivuvelho_sivu3->Label2), 0x0000FF);
    typeText(combo->lineEdit(), QStringLiteral("x"));

    ScriptedPrompts::Expected again;
    again.kind = PromptKind::Colour;
    again.act = [](Prompt& p) { EXPECT_EQ(p.colour, 0x0000FFu); };  // opens with the last colour
    again.answer = Answer::Cancel;
    prompts->expect(again);
    combo->setCurrentIndex(2);
    EXPECT_EQ(convert::controlFontColour(Sivuvelho_sivu3->Label3), 0xFFFF00);
}

TEST_F(SiteWizard, ChoosingTheItemAlreadyShownOpensTheColourDialog) {
    QComboBox* combo = Sivuvelho_sivu3->ComboBox1;
    Sivuvelho_sivu3->show();
    auto choose = [combo](int index) {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
    };
    auto colourTo = [this](quint32 c) {
        ScriptedPrompts::Expected e;
        e.kind = PromptKind::Colour;
        e.act = [c](Prompt& p) { p.colour = c; };
        prompts->expect(e);
    };
    colourTo(0x00FF00);  // the box starts with this item's text
    choose(0);
    EXPECT_EQ(prompts->pending(), 0);
    EXPECT_EQ(convert::controlFontColour(Sivuvelho_sivu3->Label1), 0x00FF00);
    colourTo(0x0000FF);  // another item: one dialog, not two
    choose(1);
    EXPECT_EQ(convert::controlFontColour(Sivuvelho_sivu3->Label2), 0x0000FF);
    colourTo(0x123456);  // the same item once more
    choose(1);
    EXPECT_EQ(prompts->pending(), 0);
    EXPECT_EQ(convert::controlFontColour(Sivuvelho_sivu3->Label2), 0x123456);
}

TEST_F(SiteWizard, EnterInAComboAddsNoItem) {
    for (QComboBox* combo : {Sivuvelho_sivu3->ComboBox1, Sivuvelho_sivu4->ComboBox1}) {
        const int count = combo->count();
        combo->lineEdit()->setText(QStringLiteral("7"));
        // By default an editable QComboBox adds the typed text as a new item on Return; the count
        // must stay the same here.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(combo->count(), count) << combo->parent()->objectName().toStdString();
    }
}

TEST_F(SiteWizard, ChosenColoursReachThePage) {
    ScriptedPrompts::Expected white;
    white.kind = PromptKind::Colour;
    white.act = [](Prompt& p) { p.colour = 0xFFFFFF; };
    startSiteWizardFromMenu();
    Sivuvelho_sivu1->Edit1->setText(site);
    walkSiteWizardFromPage1();
    prompts->expect(white);
    Sivuvelho_sivu3->Button5->click();
    Sivuvelho_sivu5->Button2->click();
    const QByteArray first = readBytes(site + "/Index.htm");
    EXPECT_TRUE(first.contains("\r\n<BODY BGCOLOR=\"#FFFFFF\" link=\"#0000FF\" vlink=\"#000080\" alink=\"#00FFFF\">\r\n"
                               "<FONT COLOR=\"#000000\" FONT FACE=\"Arial\" FONT SIZE=\"2\">\r\n\r\n<CENTER>"));
    // A new run forgets the colour: the plain BODY line is back.
    startSiteWizardFromMenu();
    walkSiteWizardFromPage1();
    Sivuvelho_sivu5->Button2->click();
    EXPECT_TRUE(readBytes(site + "/Index.htm").contains("\r\n<BODY link=\"#0000FF\" vlink=\"#000080\" alink=\"#00FFFF\">\r\n"));
}

TEST_F(SiteWizard, RemovedPictureStillReachesThePage) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = site + "/alku.png";
    ASSERT_TRUE(picture.save(path));
    ScriptedPrompts::Expected choose;
    choose.kind = PromptKind::OpenPicture;
    choose.act = [path](Prompt& p) { p.fileName = path; };
    startSiteWizardFromMenu();
    Sivuvelho_sivu1->Edit1->setText(site);
    walkSiteWizardFromPage1();
    prompts->expect(choose);
    Sivuvelho_sivu4->SpeedButton1->click();
    EXPECT_TRUE(Sivuvelho_sivu4->Image1->isVisibleTo(Sivuvelho_sivu4));
    Sivuvelho_sivu4->SpeedButton3->click();
    EXPECT_FALSE(Sivuvelho_sivu4->Image1->isVisibleTo(Sivuvelho_sivu4));
    Sivuvelho_sivu5->Button2->click();
    EXPECT_TRUE(readBytes(site + "/Index.htm").contains(("<CENTER><IMG SRC=\"" + path + "\"></CENTER>\r\n").toLatin1()));
}

TEST_F(SiteWizard, PictureThatCannotBeLoadedIsReportedAndKept) {
    const QString path = site + "/rikki.jpg";
    // The ending promises a picture but the content is plain text, so loading fails after the file
    // has been chosen.
    writeBytes(path, "not a picture");
    ScriptedPrompts::Expected choose;
    choose.kind = PromptKind::OpenPicture;
    choose.act = [path](Prompt& p) { p.fileName = path; };
    // The order matters: first the file dialog, then the error box that follows from its answer.
    prompts->expect(choose).message(QStringLiteral("Cannot load the picture \"%1\".").arg(path), appTitle(), mbOk, Answer::Ok);
    Sivuvelho_sivu4->SpeedButton2->click();
    // The name is kept after the failed load, just as it would be for a picture that loads.
    EXPECT_EQ(Sivuvelho_sivu4->OpenPictureDialog2.fileName, path);
}

TEST_F(SiteWizard, FieldsHoldOnlyAnsiCharacters) {
    for (QWidget* field : std::initializer_list<QWidget*>{Sivuvelho_sivu4->Edit1, Sivuvelho_sivu4->ComboBox1,
                                                          Sivuvelho_sivu2->Edit3, Sivuvelho_sivu5->Edit2}) {
        QLineEdit* edit = qobject_cast<QLineEdit*>(field);
        // Some of the fields are combo boxes; there the typing goes to the line edit inside.
        if (!edit) edit = qobject_cast<QComboBox*>(field)->lineEdit();
        edit->clear();
        typeText(edit, QStringLiteral("a€✓ä"));
        // The euro sign and ä exist in Windows-1252 and stay, while the check mark does not and
        // turns into a question mark, so the text keeps its length of four.
        EXPECT_EQ(edit->text(), QStringLiteral("a€?ä")) << field->objectName().toStdString();
    }
}

// The heading field and the text box on page 4 take a heading and a short paragraph: the text
// wraps between words only, and the heading shows whole.
TEST_F(SiteWizard, PictureAndTextPageHasRoomForAHeadingAndTwoLines) {
    TSivuvelho_sivu4* page = Sivuvelho_sivu4;
    page->show();
    page->Edit1->setText(QStringLiteral("Tervetuloa kotisivulleni"));
    page->Memo2->setPlainText(QStringLiteral("Täällä kerron harrastuksistani\nja matkoistani"));
    processEvents();
    EXPECT_LE(page->Edit1->fontMetrics().horizontalAdvance(page->Edit1->text()), page->Edit1->width() - 8);
    const QTextDocument* doc = page->Memo2->document();
    int lines = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        lines += layout->lineCount();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int end = line.textStart() + line.textLength();
            EXPECT_EQ(b.text().at(end - 1), QLatin1Char(' ')) << "wraps inside a word: " << b.text().toStdString();
        }
    }
    EXPECT_LE(lines, page->Memo2->viewport()->height() / page->Memo2->fontMetrics().lineSpacing())
        << "every line in view";
    page->hide();
}
