#include <QApplication>
#include <QDialog>

#include "appfixture.h"
#include "dialogs/taboutbox.h"
#include "dialogs/tprojekti.h"
#include "dialogs/tsplash.h"
#include "dialogwatcher.h"
#include "editor/tmainform.h"
#include "platform/commondialogs.h"
#include "platform/prompts.h"
#include "realdisplay.h"

using namespace realdisplay;

namespace {

bool activate(QWidget* w) {
    w->activateWindow();
    return waitUntil([w] { return QApplication::activeWindow() == w; });
}

}  // namespace

class DialogsOnDisplay : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        setPromptService(nullptr);  // Qt's own dialogs, as the user gets them
        Splash->close();
    }
};

TEST_F(DialogsOnDisplay, PromptsOpenCentredOverTheirWindowAndAboveTheProjectWindow) {
    const std::vector<std::pair<const char*, std::function<void()>>> asks = {
        {"question", [] { confirm(QStringLiteral("Tallennetaanko muutokset Nimetön?"), mbYes | mbNo | mbCancel); }},
        {"error", [] { showError(QStringLiteral("Virhe luettaessa tietoa")); }},
        {"open", [] {
             Prompt p;
             p.kind = PromptKind::OpenFile;
             ::prompts().ask(p);
         }},
        {"colour", [] { TColorDialog().Execute(); }},
    };
    ASSERT_TRUE(waitForFrame(MainForm));
    MainForm->Projektipuu1Click();
    ASSERT_TRUE(waitForFrame(Projekti));
    for (const auto& [name, ask] : asks) {
        ASSERT_TRUE(activate(MainForm)) << name;
        DialogWatcher watcher([name = name](QDialog* d) {
            ASSERT_TRUE(waitForFrame(d)) << name;
            const QRect box = frameRect(d);
            const QRect owner = frameRect(MainForm);
            EXPECT_TRUE(owner.contains(box)) << name;
            const QPoint off = box.center() - owner.center();
            EXPECT_LE(off.manhattanLength(), 8) << name << " is off centre by " << off.x() << ", " << off.y();
            EXPECT_TRUE(isAbove(d, Projekti)) << name << " opened beneath the project window";
            EXPECT_TRUE(isAbove(d, MainForm)) << name;
        });
        ask();
        EXPECT_TRUE(watcher.found) << name;
    }
}

TEST_F(DialogsOnDisplay, AboutBoxFromTheStartScreenIsAboveIt) {
    Splash->move(screenRect().center() - Splash->rect().center());
    Splash->show();
    ASSERT_TRUE(waitForFrame(Splash));
    activate(Splash);  // as a click on "&Tiedot" would; the window manager may decline
    DialogWatcher watcher([](QDialog* d) {
        ASSERT_EQ(d, AboutBox);
        ASSERT_TRUE(waitForFrame(d));
        EXPECT_TRUE(isAbove(AboutBox, Splash));
    });
    Splash->BitBtn4Click();
    EXPECT_TRUE(watcher.found);
}
