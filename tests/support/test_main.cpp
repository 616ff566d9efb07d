#include <gtest/gtest.h>

#include <QApplication>

#include "app/programmain.h"
#include "platform/errors.h"
#include "testsession.h"

// One application object per test binary; the windows are built and destroyed per test.
int main(int argc, char** argv) {
    testsession::isolate();
    // The real-display tests ask for xcb; everything else runs headless.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    setAppTitle(QStringLiteral("Tuvaro light v2.0"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
