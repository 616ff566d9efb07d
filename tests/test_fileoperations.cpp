#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "appfixture.h"
#include "fifowatchdog.h"
#include "foldermodeshold.h"
#include "platform/text/errors.h"
#include "platform/text/filenames.h"
#include "platform/desktop/fileoperations.h"
#include "scriptedprompts.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes) { AppFixture::writeBytes(path, bytes); }
QByteArray readFile(const QString& path) { return AppFixture::readBytes(path); }

mode_t typeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

QByteArray linkText(const QString& path) {
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, int(n));
}

// A socket file stays behind its bound descriptor's close.
bool makeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= int(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

}  // namespace

// A source folder "kansio" in one folder and a target folder, on the same file system or, for a
// move that must copy, on another one (/dev/shm is a tmpfs apart from the temporary folder).
class FileOperations : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(here.isValid());
        source = here.path() + "/kansio";
        target = here.path() + "/kohde";
        ASSERT_TRUE(QDir().mkpath(source));
        ASSERT_TRUE(QDir().mkpath(target));
        writeFile(source + "/sivu.htm", "<P>");
    }
    // A new source of the same start on another file system; false where there is none.
    bool sourceElsewhere() {
        struct stat a {}, b {};
        if (!apart.isValid() || ::stat(QFile::encodeName(apart.path()).constData(), &a) != 0 ||
            ::stat(QFile::encodeName(target).constData(), &b) != 0 || a.st_dev == b.st_dev)
            return false;
        source = apart.path() + "/kansio";
        if (!QDir().mkpath(source)) return false;
        writeFile(source + "/sivu.htm", "<P>");
        return true;
    }
    void expectWarning(const QString& text) {
        ScriptedPrompts::Expected e;
        e.text = text;
        e.caption = appTitle();
        e.buttons = mbOk;
        e.icon = MsgIcon::Warning;
        e.checkIcon = true;
        prompts.expect(e);
    }

    QTemporaryDir here;
    QTemporaryDir apart{"/dev/shm/tuvaro-XXXXXX"};
    QString source, target;
    ScriptedPrompts prompts;
};

// Copying a FIFO used to open it and wait for a writer, with a hidden staging folder left meanwhile.
TEST_F(FileOperations, CopyMakesFifosAnewAndLeavesSocketsOutWithAReport) {
    FifoWatchdog fifos;
    ASSERT_TRUE(QDir().mkpath(source + "/ali"));
    ASSERT_TRUE(fifos.make(source + "/ali/putki"));
    ASSERT_EQ(::chmod(QFile::encodeName(source + "/ali/putki").constData(), 0666), 0);  // more than the umask leaves
    ASSERT_TRUE(makeSocket(source + "/pistoke"));
    fifos.start();
    expectWarning("Kohdetta \"kansio\" ei voitu kopioida kokonaan. Erikoistiedostot jäivät pois:\npistoke");
    EXPECT_EQ(fileops::pasteInto(target, {source}, false), QStringList{target + "/kansio"});
    EXPECT_FALSE(fifos.stop()) << "the FIFO was opened";
    EXPECT_EQ(typeOf(target + "/kansio/ali/putki"), mode_t(S_IFIFO));
    struct stat fifo {};
    ASSERT_EQ(::lstat(QFile::encodeName(target + "/kansio/ali/putki").constData(), &fifo), 0);
    EXPECT_EQ(fifo.st_mode & 07777, mode_t(0666));
    EXPECT_EQ(readFile(target + "/kansio/sivu.htm"), "<P>");
    EXPECT_EQ(entries(target + "/kansio"), QStringList({"ali", "sivu.htm"}));
    EXPECT_EQ(entries(target), QStringList{"kansio"});
    EXPECT_EQ(entries(source), QStringList({"ali", "pistoke", "sivu.htm"}));
    EXPECT_EQ(prompts.pending(), 0);
}

// A socket cannot come along, so a move that must copy leaves its source where it was.
TEST_F(FileOperations, MoveToAnotherFileSystemThatLeavesASocketOutKeepsTheSource) {
    if (!sourceElsewhere()) GTEST_SKIP() << "no second file system";
    FifoWatchdog fifos;
    ASSERT_TRUE(fifos.make(source + "/putki"));
    ASSERT_TRUE(makeSocket(source + "/pistoke"));
    fifos.start();
    expectWarning("Kohdetta \"kansio\" ei voitu siirtää kokonaan, joten se jäi myös alkuperäiselle paikalleen. "
                  "Erikoistiedostot jäivät pois:\npistoke");
    fileops::pasteInto(target, {source}, true);
    EXPECT_FALSE(fifos.stop());
    EXPECT_EQ(entries(source), QStringList({"pistoke", "putki", "sivu.htm"}));
    EXPECT_EQ(entries(target + "/kansio"), QStringList({"putki", "sivu.htm"}));
    EXPECT_EQ(typeOf(target + "/kansio/putki"), mode_t(S_IFIFO));
}

TEST_F(FileOperations, ASocketOrFifoCopiedByItselfIsMadeOrRefused) {
    FifoWatchdog fifos;
    ASSERT_TRUE(fifos.make(here.path() + "/putki"));
    ASSERT_TRUE(makeSocket(here.path() + "/pistoke"));
    fifos.start();
    fileops::pasteInto(target, {here.path() + "/putki"}, false);
    EXPECT_EQ(typeOf(target + "/putki"), mode_t(S_IFIFO));
    try {
        fileops::pasteInto(target, {here.path() + "/pistoke"}, false);
        ADD_FAILURE() << "a socket was copied";
    } catch (const EError& e) {
        EXPECT_EQ(e.message(), "Kohdetta \"pistoke\" ei voi kopioida: se ei ole tiedosto eikä kansio");
    }
    EXPECT_FALSE(fifos.stop());
    EXPECT_EQ(entries(target), QStringList{"putki"});
}

// Links used to be made anew from their resolved targets: absolute, into the source.
TEST_F(FileOperations, LinksKeepTheirOwnTargetTextThroughCopyAndMove) {
    const QList<QPair<QString, QByteArray>> links = {
        {"suhteellinen", "sivu.htm"}, {"ylos", "../muu/x.htm"}, {"rikki", "ei-ole"}, {"ehdoton", "/etc/hostname"}};
    const auto makeLinks = [&] {
        for (const auto& [name, text] : links) ASSERT_EQ(::symlink(text.constData(), QFile::encodeName(source + "/" + name)), 0);
    };
    makeLinks();
    fileops::pasteInto(target, {source, source + "/suhteellinen"}, false);
    for (const auto& [name, text] : links) EXPECT_EQ(linkText(target + "/kansio/" + name), text) << name.toStdString();
    EXPECT_EQ(linkText(target + "/suhteellinen"), "sivu.htm");
    EXPECT_EQ(readFile(target + "/kansio/suhteellinen"), "<P>");

    if (!sourceElsewhere()) GTEST_SKIP() << "no second file system";
    makeLinks();
    const QString moved = here.path() + "/siirretty";
    ASSERT_TRUE(QDir().mkpath(moved));
    fileops::pasteInto(moved, {source}, true);
    EXPECT_FALSE(QFileInfo::exists(source));
    for (const auto& [name, text] : links) EXPECT_EQ(linkText(moved + "/kansio/" + name), text) << name.toStdString();
    EXPECT_EQ(readFile(moved + "/kansio/suhteellinen"), "<P>");
}

// An unreadable subfolder used to be copied empty without a word, and a move across file
// systems then took its files out of the source.
TEST_F(FileOperations, UnreadableSubfolderIsReportedAndTheSourceStaysWhole) {
    for (bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        if (move && !sourceElsewhere()) GTEST_SKIP() << "no second file system";
        ASSERT_TRUE(QDir().mkpath(source + "/suljettu"));
        writeFile(source + "/suljettu/salainen.txt", "s");
        ASSERT_EQ(::chmod(QFile::encodeName(source + "/suljettu").constData(), 0), 0);
        {
            const FolderModesHold modes;
            try {
                fileops::pasteInto(target, {source}, move);
                ADD_FAILURE() << "nothing was reported";
            } catch (const EError& e) {
                EXPECT_EQ(e.message(), QString(move ? "Kohdetta \"kansio\" ei voi siirtää: " : "Kohdetta \"kansio\" ei voi kopioida: ") +
                                           "\"suljettu\": " + qt_error_string(EACCES));
            }
        }
        ASSERT_EQ(::chmod(QFile::encodeName(source + "/suljettu").constData(), 0755), 0);
        EXPECT_EQ(entries(target), QStringList());
        EXPECT_EQ(entries(source), QStringList({"sivu.htm", "suljettu"}));
        EXPECT_EQ(readFile(source + "/suljettu/salainen.txt"), "s");
    }
}

// The hidden name a pasted item first takes beside its target must fit where the target's fits.
TEST_F(FileOperations, ItemsWithTheLongestNamesArePasted) {
    const QString names[] = {QString(255, 'p'), QString::fromUtf8("ö").repeated(127) + "p"};
    for (const QString& name : names) {
        writeFile(source + "/" + name, "pitk\xE4");
        ASSERT_TRUE(QDir().mkpath(here.path() + "/" + name));
    }
    fileops::pasteInto(target, {source + "/" + names[0], source + "/" + names[1]}, false);
    EXPECT_EQ(readFile(target + "/" + names[1]), "pitk\xE4");
    EXPECT_EQ(entries(target).size(), 2);
    const QString folder = here.path() + "/toinen";
    ASSERT_TRUE(QDir().mkpath(folder));
    fileops::pasteInto(folder, {here.path() + "/" + names[0]}, false);
    EXPECT_TRUE(QFileInfo(folder + "/" + names[0]).isDir());
    EXPECT_EQ(entries(folder).size(), 1);
}

// Qt names such a file lossily and lists it nowhere; the copy and the move go by the bytes.
TEST_F(FileOperations, NamesThatAreNotUtf8AreCopiedAndMovedByTheirBytes) {
    const QByteArray name = "caf\xE9.htm";
    const QByteArray inside = QFile::encodeName(source) + "/" + name;
    const int fd = ::open(inside.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "x", 1), 1);
    ::close(fd);
    fileops::pasteInto(target, {source}, false);
    const QByteArray copied = QFile::encodeName(target) + "/kansio/" + name;
    struct stat st {};
    EXPECT_EQ(::stat(copied.constData(), &st), 0);
    EXPECT_EQ(st.st_size, 1);
    const QString moved = here.path() + "/siirretty";
    ASSERT_TRUE(QDir().mkpath(moved));
    fileops::pasteInto(moved, {filenames::decode(inside)}, true);
    EXPECT_NE(::stat(inside.constData(), &st), 0);
    EXPECT_EQ(::stat((QFile::encodeName(moved) + "/" + name).constData(), &st), 0);
}

// A move the file system refuses used to become a copy that left the source where it was, and a
// place reached through a linked folder was taken for another one: a folder copied into itself
// without end, and a file pasted beside itself asked to replace itself.
TEST_F(FileOperations, RefusedMovesAndLinkedFoldersAreTakenForWhatTheyAre) {
    const QString locked = here.path() + "/lukittu";
    ASSERT_TRUE(QDir().mkpath(locked + "/kansio"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    {
        const FolderModesHold modes;
        try {
            fileops::pasteInto(target, {locked + "/kansio"}, true);
            ADD_FAILURE() << "nothing was reported";
        } catch (const EError& e) {
            EXPECT_EQ(e.message(), "Kohdetta \"kansio\" ei voi siirtää: " + qt_error_string(EACCES));
        }
    }
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0755), 0);
    EXPECT_EQ(entries(target), QStringList());
    EXPECT_EQ(entries(locked), QStringList({"kansio"}));

    const QString linked = here.path() + "/linkki";
    ASSERT_EQ(::symlink(QFile::encodeName(source).constData(), QFile::encodeName(linked).constData()), 0);
    ASSERT_TRUE(QDir().mkpath(source + "/ali"));
    try {
        fileops::pasteInto(linked + "/ali", {source}, false);
        ADD_FAILURE() << "nothing was reported";
    } catch (const EError& e) {
        EXPECT_EQ(e.message(), "Kansiota \"kansio\" ei voi siirtää tai kopioida itsensä sisään");
    }
    EXPECT_EQ(entries(source + "/ali"), QStringList());
    EXPECT_EQ(fileops::pasteInto(linked, {source + "/sivu.htm"}, false), QStringList({linked + "/sivu (kopio).htm"}));
    EXPECT_EQ(readFile(source + "/sivu.htm"), "<P>");
}

