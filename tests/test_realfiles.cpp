#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/colormemo.h"
#include "platform/errors.h"
#include "settings/tasetukset.h"

namespace {

TMainForm* M() { return MainForm; }

void edit(const QString& text) {
    M()->ColorMemo1->setText(text);
    M()->Pages[M()->currentTab()].Modified = true;
}

// Root ignores a folder's mode; while this lives, the calling thread does not.
class FolderModesHold {
public:
    FolderModesHold() { setOverride(false); }
    ~FolderModesHold() { setOverride(true); }

private:
    static void setOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) return;
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            const unsigned bit = 1u << (cap % 32);
            if (on) data[cap / 32].effective |= data[cap / 32].permitted & bit;
            else data[cap / 32].effective &= ~bit;
        }
        syscall(SYS_capset, &header, data);
    }
};

// Writes beyond this many bytes fail, as on a full disk.
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit small = m_old;
        small.rlim_cur = bytes;
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~DiskFullAt() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    struct rlimit m_old {};
};

QByteArray lines(int count, const char* text) {
    QByteArray out;
    for (int i = 0; i < count; ++i) out += QByteArray(text) + QByteArray::number(i) + "\r\n";
    return out;
}

}  // namespace

class RealFiles : public AppFixture {
protected:
    void open(const QString& path) {
        prompts->openFile(path);
        M()->FileOpenClick();
    }
    // A folder we may read but not write, holding one writable file.
    QString fileInLockedFolder(const QByteArray& bytes) {
        const QString folder = tempPath("locked");
        QDir().mkpath(folder);
        writeBytes(folder + "/doc.htm", bytes);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        return folder + "/doc.htm";
    }
    void TearDown() override {
        QFile::setPermissions(tempPath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        AppFixture::TearDown();
    }
};

TEST_F(RealFiles, FullDiskInALockedFolderKeepsTheOldDocument) {
    const QByteArray old = lines(2000, "old line ");
    const QString path = fileInLockedFolder(old);
    open(path);
    edit(QString::fromLatin1(lines(4000, "new line ")));
    {
        FolderModesHold hold;
        DiskFullAt full(old.size() + 1000);
        prompts->error("Virhe kirjoitettaessa tietoa");
        M()->FileSaveClick();
    }
    EXPECT_EQ(readBytes(path), old);
    EXPECT_TRUE(M()->Pages[0].Modified);
    EXPECT_EQ(QDir(tempPath("locked")).entryList(QDir::Files), QStringList({"doc.htm"}));

    // With room on the disk the same folder takes a shorter text in place, cut to its length.
    {
        FolderModesHold hold;
        edit("short");
        M()->FileSaveClick();
    }
    EXPECT_EQ(readBytes(path), QByteArray("short\r\n"));
    EXPECT_FALSE(M()->Pages[0].Modified);
}

TEST_F(RealFiles, FullDiskInALockedFolderKeepsTheSettingsFile) {
    const QString file = Asetukset->SettingsPath;
    const QByteArray old = readBytes(file);
    ASSERT_GT(old.size(), 1000);
    const QString folder = QFileInfo(file).absolutePath();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Asetukset->Memo1->setLines(Asetukset->Memo1->lines() << QString(old.size(), 'x'));
    {
        FolderModesHold hold;
        DiskFullAt full(old.size() + 100);
        prompts->message("Cannot create file \"" + file + "\".", appTitle(), mbOk, Answer::Ok);
        Asetukset->BitBtn3Click();
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readBytes(file), old);
}

// What the file was stays: its mode, its owner, its other names, the link it is reached by.
TEST_F(RealFiles, SaveKeepsWhatTheFileWas) {
    struct Case {
        const char* name;
        std::function<QString(const QString& file)> prepare;  // gives the path to open
        std::function<void(const QString& file, const struct stat& before)> check;
    };
    const QList<Case> cases = {
        {"mode",
         [](const QString& f) {
             chmod(QFile::encodeName(f), 0640);
             return f;
         },
         [](const QString& f, const struct stat&) { EXPECT_EQ(QFileInfo(f).permissions() & 0x7777, QFileDevice::Permissions(0x6640)); }},
        {"hard link",
         [this](const QString& f) {
             link(QFile::encodeName(f), QFile::encodeName(tempPath("other.htm")));
             return f;
         },
         [this](const QString& f, const struct stat& before) {
             struct stat after {};
             stat(QFile::encodeName(f), &after);
             EXPECT_EQ(after.st_ino, before.st_ino);
             EXPECT_EQ(readBytes(tempPath("other.htm")), QByteArray("new\r\n"));
         }},
        {"another user's file",
         [](const QString& f) {
             if (geteuid() == 0) chown(QFile::encodeName(f), 65534, 65534);
             return f;
         },
         [](const QString& f, const struct stat& before) {
             struct stat after {};
             stat(QFile::encodeName(f), &after);
             EXPECT_EQ(after.st_uid, before.st_uid);
             EXPECT_EQ(after.st_gid, before.st_gid);
         }},
        {"symbolic link",
         [this](const QString& f) {
             symlink(QFile::encodeName(f), QFile::encodeName(tempPath("link.htm")));
             return tempPath("link.htm");
         },
         [this](const QString&, const struct stat&) { EXPECT_TRUE(QFileInfo(tempPath("link.htm")).isSymLink()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = tempPath("doc.htm");
        writeBytes(file, "old\r\n");
        const QString opened = c.prepare(file);
        struct stat before {};
        stat(QFile::encodeName(file), &before);
        open(opened);
        edit("new");
        M()->FileSaveClick();
        EXPECT_EQ(readBytes(file), QByteArray("new\r\n"));
        EXPECT_FALSE(M()->Pages[0].Modified);
        c.check(file, before);
        for (const QString& name : QDir(m_dir->path()).entryList(QDir::Files | QDir::System)) QFile::remove(tempPath(name));
    }
}
