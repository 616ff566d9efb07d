#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QWindow>

#include "appfixture.h"
#include "dialogwatcher.h"
#include "dialogs/taboutbox.h"
#include "dialogs/tprojekti.h"
#include "dialogs/tsplash.h"
#include "editor/tmainform.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/promptowner.h"
#include "platform/dialogs/prompts.h"

namespace {

struct Seen {
    QWindow* transientParent = nullptr;
    bool onTop = false;
    QString title;
};

Seen seenOf(QDialog* d) {
    return {d->windowHandle() ? d->windowHandle()->transientParent() : nullptr,
            d->windowFlags().testFlag(Qt::WindowStaysOnTopHint), d->windowTitle()};
}

void activate(QWidget* w) {
    w->show();
    w->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != w; ++i) AppFixture::processEvents();
}

}  // namespace

class QtPromptService : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        setPromptService(nullptr);  // Qt's own dialogs
    }
};

TEST_F(QtPromptService, EveryPromptBelongsToTheWindowTheUserIsIn) {
    QPrinter printer;
    const std::vector<std::pair<const char*, std::function<void()>>> asks = {
        {"message", [] { confirm(QStringLiteral("Kysymys"), mbYes | mbNo); }},
        {"error", [] { showError(QStringLiteral("Virhe")); }},
        {"open", [] {
             Prompt p;
             p.kind = PromptKind::OpenFile;
             ::prompts().ask(p);
         }},
        {"colour", [] { TColorDialog().Execute(); }},
        {"font", [] { TFontDialog().Execute(); }},
        {"input", [] {
             Prompt p;
             p.kind = PromptKind::Input;
             ::prompts().ask(p);
         }},
        {"print", [&printer] {
             Prompt p;
             p.kind = PromptKind::Print;
             p.printer = &printer;
             ::prompts().ask(p);
         }},
    };
    Projekti->setOnTop(true);
    for (const auto& [name, ask] : asks) {
        activate(Projekti);
        ASSERT_EQ(QApplication::activeWindow(), Projekti);
        Seen seen;
        DialogWatcher watcher([&seen](QDialog* d) { seen = seenOf(d); });
        ask();
        ASSERT_TRUE(watcher.found) << name;
        EXPECT_EQ(seen.transientParent, Projekti->windowHandle()) << name;
        EXPECT_TRUE(seen.onTop) << name << ": above the project window, which stays on top";
    }
}

// Between two prompts no window is active: the next one still belongs to the window the user
// worked in, and only without one to the main window.
TEST_F(QtPromptService, WithoutAnActiveWindowTheWindowWorkedInLastOwnsThePrompt) {
    Splash->close();
    activate(Projekti);
    QApplication::setActiveWindow(nullptr);
    processEvents();
    EXPECT_EQ(promptOwner(), Projekti);
    Projekti->hide();
    EXPECT_EQ(promptOwner(), MainForm);
    EXPECT_EQ(promptOwner(MainForm), MainForm) << "no other window to fall back on";
    Seen seen;
    DialogWatcher watcher([&seen](QDialog* d) { seen = seenOf(d); });
    showInformation(QStringLiteral("Tieto"));
    ASSERT_TRUE(watcher.found);
    EXPECT_EQ(seen.transientParent, MainForm->windowHandle());
    EXPECT_EQ(seen.onTop, programHasWindowOnTop()) << "on top only while a window of the program is";
}

TEST_F(QtPromptService, AboutBoxFromTheStartScreenOpensAboveIt) {
    Splash->move(100, 100);
    activate(Splash);
    const Qt::WindowFlags designed = AboutBox->windowFlags();
    Seen seen;
    DialogWatcher watcher([&seen](QDialog* d) { seen = seenOf(d); });
    Splash->BitBtn4Click();
    ASSERT_TRUE(watcher.found);
    EXPECT_EQ(seen.title, "Tiedot");
    EXPECT_EQ(seen.transientParent, Splash->windowHandle());
    EXPECT_TRUE(seen.onTop);
    EXPECT_EQ(AboutBox->windowFlags(), designed) << "the window's own kind comes back after the modal run";
    EXPECT_EQ(AboutBox->windowHandle()->transientParent(), nullptr);
}

TEST_F(QtPromptService, MessageTextsAndLabelsShowNamesAsPlainText) {
    Qt::TextFormat format = Qt::AutoText;
    DialogWatcher watcher([&format](QDialog* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) format = box->textFormat();
    });
    confirm(QStringLiteral("Tallennetaanko muutokset <b>x.htm?"), mbYes | mbNo);
    ASSERT_TRUE(watcher.found);
    EXPECT_EQ(format, Qt::PlainText);
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QLabel* l : w->findChildren<QLabel*>())
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << w->objectName().toStdString() << " "
                                                       << l->objectName().toStdString();
}
