#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "platform/text/convert.h"
#include "platform/text/errors.h"

namespace {

// Records the reports for one test and leaves no reporter behind.
class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        setErrorReporter([this](const QString& message) { seen << message; });
    }
    void TearDown() override { setErrorReporter(nullptr); }
    QStringList seen;
};

QStringList* g_logged = nullptr;
void logCritical(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg && g_logged) *g_logged << message;
}

}  // namespace

// The conversion's error, raised without any window, reaches the reporter as raised: the error
// box adds its full stop itself.
TEST_F(Reports, AnErrorThatLeavesAGuardedCallGoesToTheInstalledReporter) {
    runGuarded([] { convert::strToInt(QStringLiteral("12x")); });
    runGuarded([] { throw std::runtime_error("levy täynnä"); });
    runGuarded([] {});
    EXPECT_EQ(seen, QStringList({"'12x' is not a valid integer value", "levy täynnä"}));
}

TEST(ErrorReporter, WithoutOneAReportIsALineOnStandardError) {
    QStringList logged;
    g_logged = &logged;
    const QtMessageHandler before = qInstallMessageHandler(logCritical);
    setErrorReporter(nullptr);
    reportError(QStringLiteral("Cannot open file \"x\""));
    qInstallMessageHandler(before);
    g_logged = nullptr;
    EXPECT_EQ(logged, QStringList({"Cannot open file \"x\""}));
}
