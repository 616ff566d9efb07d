#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QMimeDatabase>
#include <QStandardPaths>

#include "platform/desktop/desktopapps.h"
#include "testsession.h"

TEST(QtPrinters, ShowValuesReadably) {
    using testing::PrintToString;
    const struct {
        std::string printed, expected;
    } cases[] = {
        {PrintToString(QString("Liitä")), "\"Liitä\""},
        {PrintToString(QString()), "\"\""},
        {PrintToString(QString("a\"b\\c")), "\"a\\\"b\\\\c\""},
        {PrintToString(QString("<B>\r\n\t</B>")), "\"<B>\\r\\n\\t</B>\""},
        {PrintToString(QChar(0xFEFF) + QString::fromUtf8("x\xC2\xA0y\x01")), "\"\\uFEFFx\\u00A0y\\u0001\""},
        {PrintToString(QString(QChar(0xD800))), "\"\\uD800\""},
        {PrintToString(QString::fromUtf8("\xF0\x9F\x98\x80")), "\"\xF0\x9F\x98\x80\""},
        {PrintToString(QStringList()), "{}"},
        {PrintToString(QStringList({"&Avaa", "Avaa &sovelluksella -"})), "{ \"&Avaa\", \"Avaa &sovelluksella -\" }"},
        {PrintToString(QByteArray("<HTML>\r\n\"\\")), "\"<HTML>\\r\\n\\\"\\\\\""},
        {PrintToString(QByteArray("\xE4\x00\x7F", 3)), "\"\\xE4\\x00\\x7F\""},
        {PrintToString(QRect(-3, 4, 640, 480)), "(-3, 4 640 x 480)"},
        {PrintToString(QSize(35, -1)), "35 x -1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

TEST(QtPrinters, FailuresShowTheTexts) {
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringList({"a", "b"}), QStringList({"a"})),
                            "Which is: { \"a\", \"b\" }");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QByteArray("x\r\n"), QByteArray("x\n")), "Which is: \"x\\r\\n\"");
}

// Every test binary starts in a session of its own, whatever the machine has installed and set.
TEST(TestSession, NoFolderOfTheMachineIsRead) {
    const QString root = testsession::root();
    ASSERT_FALSE(root.isEmpty());
    EXPECT_TRUE(QDir::homePath().startsWith(root)) << QDir::homePath().toStdString();
    for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
                                QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation}) {
        for (const QString& dir : QStandardPaths::standardLocations(location)) {
            EXPECT_TRUE(dir.startsWith(root)) << dir.toStdString();
        }
    }
    for (const QString& dir : desktopapps::applicationFolders()) EXPECT_TRUE(dir.startsWith(root)) << dir.toStdString();
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP"));
}

TEST(TestSession, KeepsTheMimeDatabaseButNoApplication) {
    const QMimeDatabase db;
    EXPECT_EQ(db.mimeTypeForFile("sivu.htm", QMimeDatabase::MatchExtension).name(), "text/html");
    EXPECT_EQ(db.mimeTypeForFile("kuva.jpg", QMimeDatabase::MatchExtension).name(), "image/jpeg");
    for (const char* type : {"text/html", "text/plain", "image/jpeg", "image/png"})
        EXPECT_TRUE(desktopapps::applicationsFor(type).isEmpty()) << type;
}
