#include <gtest/gtest.h>

#include <QApplication>

#include "app/programmain.h"
#include "platform/text/errors.h"
#include "testsession.h"

// One application object per test binary; the windows are built and destroyed per test.
int main(int argc, char** argv) {
    testsession::isolate();
    // The scale a screen run asks for, where the desktop's own was cleared.
    if (qEnvironmentVariableIsSet("TUVARO_TEST_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", qgetenv("TUVARO_TEST_SCALE_FACTOR"));
    // The real-display tests ask for xcb; everything else runs headless, on the screen a
    // configuration file may give ("offscreen:configfile=...").
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform != "xcb" && !platform.startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    setAppTitle(QStringLiteral("Tuvaro light v2.0"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
