#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "appfixture.h"
#include "realdisplay.h"
#include "wizards/tintkuva.h"
#include "wizards/tsivuvelho.h"
#include "wizards/ttaulukkovelho.h"

using namespace realdisplay;

namespace {

// The user's way to a tool: the wizard start page, a choice, "&Seuraava".
void openFromStartPage(QToolButton* choice) {
    Sivuvelho->show();
    ASSERT_TRUE(waitForFrame(Sivuvelho));
    QTest::mouseClick(choice, Qt::LeftButton);
    QTest::mouseClick(Sivuvelho->Seuraava, Qt::LeftButton);
}

QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

}  // namespace

class WizardsOnDisplay : public AppFixture {};

TEST_F(WizardsOnDisplay, TableWizardIsCentredOnItsRealSizeWithinTheScreen) {
    openFromStartPage(Sivuvelho->SpeedButton2);
    ASSERT_TRUE(waitForFrame(Taulukkovelho));
    // Centred once the window manager has framed it and Qt has heard where.
    const auto centred = [] {
        const QPoint offCentre = frameRect(Taulukkovelho).center() - workArea().center();
        return offCentre.manhattanLength() <= 2 && Taulukkovelho->geometry() == clientRect(Taulukkovelho);
    };
    EXPECT_TRUE(waitUntil(centred)) << testing::PrintToString(frameRect(Taulukkovelho));
    EXPECT_TRUE(workArea().contains(frameRect(Taulukkovelho)));
    EXPECT_TRUE(workArea().contains(onScreen(Taulukkovelho->Seuraava)));
}

TEST_F(WizardsOnDisplay, ImageMapEditorKeepsItsPlaceBetweenShowings) {
    openFromStartPage(Sivuvelho->SpeedButton3);
    ASSERT_TRUE(waitForFrame(intkuva));
    intkuva->showNormal();
    ASSERT_TRUE(waitUntil([] { return !isMaximized(intkuva) && !intkuva->isMaximized(); }));
    intkuva->setGeometry(200, 150, 800, 600);
    const QRect placed(200, 150, 800, 600);
    ASSERT_TRUE(waitUntil([&] { return clientRect(intkuva) == placed && intkuva->geometry() == placed; }))
        << testing::PrintToString(clientRect(intkuva));
    intkuva->close();
    openFromStartPage(Sivuvelho->SpeedButton3);
    ASSERT_TRUE(waitForFrame(intkuva));
    EXPECT_EQ(clientRect(intkuva), QRect(200, 150, 800, 600));
}

// The settings leave the editor maximised; the user restores it, sizes and moves it by its frame,
// which Qt hears of only from the window manager, and closes it. It must not be centred again.
TEST_F(WizardsOnDisplay, ImageMapEditorMovedByTheUserComesBackWhereItWasLeft) {
    openFromStartPage(Sivuvelho->SpeedButton3);
    ASSERT_TRUE(waitForFrame(intkuva));
    ASSERT_TRUE(waitUntil([] { return isMaximized(intkuva); }));
    restoreAsUser(intkuva);
    ASSERT_TRUE(waitUntil([] { return !isMaximized(intkuva) && !intkuva->isMaximized(); }));
    const QRect left(200, 150, 800, 600);  // far from the centred 240, 200
    moveAsUser(intkuva, left);
    ASSERT_TRUE(waitUntil([&] { return clientRect(intkuva) == left && intkuva->geometry() == left; }))
        << testing::PrintToString(clientRect(intkuva));
    intkuva->close();
    for (int showing = 2; showing <= 3; ++showing) {
        openFromStartPage(Sivuvelho->SpeedButton3);
        ASSERT_TRUE(waitForFrame(intkuva));
        EXPECT_EQ(clientRect(intkuva), left) << "showing " << showing;
        EXPECT_FALSE(isMaximized(intkuva)) << "showing " << showing;
        intkuva->close();
    }
}
