#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>
#include <QWindow>

#include "appfixture.h"
#include "dialogs/taboutbox.h"
#include "dialogs/tprojekti.h"
#include "dialogs/tsplash.h"
#include "editor/tmainform.h"
#include "platform/commondialogs.h"
#include "platform/promptowner.h"
#include "platform/prompts.h"

namespace {

struct Seen {
    QWindow* transientParent = nullptr;
    bool onTop = false;
    QString title;
};

// Waits for the modal dialog Qt's prompt service puts up, notes how it is owned and
// dismisses it, so the prompt returns as if the user had cancelled it.
class DialogWatcher : public QObject {
public:
    DialogWatcher() {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
        m_deadline = QDeadlineTimer(10000);
    }
    Seen seen;
    bool found = false;

private:
    void look() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            if (m_deadline.hasExpired()) m_timer.stop();
            return;
        }
        m_timer.stop();
        found = true;
        seen.transientParent = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
        seen.onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.title = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    }
    QTimer m_timer;
    QDeadlineTimer m_deadline;
};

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
        DialogWatcher watcher;
        ask();
        ASSERT_TRUE(watcher.found) << name;
        EXPECT_EQ(watcher.seen.transientParent, Projekti->windowHandle()) << name;
        EXPECT_TRUE(watcher.seen.onTop) << name << ": above the project window, which stays on top";
    }
}

TEST_F(QtPromptService, WithoutAnActiveWindowTheMainWindowOwnsThePrompt) {
    Projekti->hide();
    QApplication::setActiveWindow(nullptr);
    processEvents();
    EXPECT_EQ(promptOwner(), MainForm);
    EXPECT_EQ(promptOwner(MainForm), MainForm) << "no other window to fall back on";
    DialogWatcher watcher;
    showInformation(QStringLiteral("Tieto"));
    ASSERT_TRUE(watcher.found);
    EXPECT_EQ(watcher.seen.transientParent, MainForm->windowHandle());
    EXPECT_EQ(watcher.seen.onTop, programHasWindowOnTop()) << "on top only while a window of the program is";
}

TEST_F(QtPromptService, AboutBoxFromTheStartScreenOpensAboveIt) {
    Splash->move(100, 100);
    activate(Splash);
    const Qt::WindowFlags designed = AboutBox->windowFlags();
    DialogWatcher watcher;
    Splash->BitBtn4Click();
    ASSERT_TRUE(watcher.found);
    EXPECT_EQ(watcher.seen.title, "Tiedot");
    EXPECT_EQ(watcher.seen.transientParent, Splash->windowHandle());
    EXPECT_TRUE(watcher.seen.onTop);
    EXPECT_EQ(AboutBox->windowFlags(), designed) << "the window's own kind comes back after the modal run";
    EXPECT_EQ(AboutBox->windowHandle()->transientParent(), nullptr);
}
