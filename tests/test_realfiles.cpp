#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/windows.h"
#include "appfixture.h"
#include "dialogs/tesikatselu1.h"
#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "fakebrowser.h"
#include "foldermodeshold.h"
#include "platform/editor/colormemo.h"
#include "platform/text/filenames.h"
#include "platform/widgets/controls.h"
#include "platform/text/errors.h"
#include "settings/tasetukset.h"
#include "wizards/tpolku.h"
#include "wizards/tsivuvelho_sivu1.h"

namespace {

TMainForm* M() { return MainForm; }

void edit(const QString& text) {
    M()->ColorMemo1->setText(text);
    M()->Pages[M()->currentTab()].Modified = true;
}

// Typed as keys that carry their text, as an input method or a keyboard layout gives any character.
void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Writes beyond this many bytes fail, as on a full disk.
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit small = m_old;
        small.rlim_cur = bytes;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~DiskFullAt() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    struct rlimit m_old {};
    void (*m_oldHandler)(int) = SIG_DFL;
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
        prompts->message("Cannot create file \"" + file + "\". " + qt_error_string(EFBIG) + ".", appTitle(), mbOk, Answer::Ok);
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
        {"relative link by a name that is not UTF-8",
         [this](const QString&) {
             const QByteArray link = QFile::encodeName(m_dir->path()) + "/\xE4link.htm";
             symlink("doc.htm", link.constData());
             return filenames::decode(link);
         },
         [this](const QString&, const struct stat&) {
             struct stat st {};
             EXPECT_EQ(lstat((QFile::encodeName(m_dir->path()) + "/\xE4link.htm").constData(), &st), 0);
             EXPECT_TRUE(S_ISLNK(st.st_mode));
             unlink((QFile::encodeName(m_dir->path()) + "/\xE4link.htm").constData());
         }},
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

// The temporary file beside the target used to add nine bytes to its name: names of 247 to 255
// bytes failed with "File name too long".
TEST_F(RealFiles, SaveAsTakesNamesUpToTheFileSystemsLimit) {
    const QString names[] = {QString(243, 'a') + ".htm", QString(246, 'b') + ".htm", QString(251, 'c') + ".htm",
                             QString::fromUtf8("ä").repeated(125) + "d.htm"};  // 255 bytes: the shortened temporary name must not cut a character
    for (const QString& name : names) {
        SCOPED_TRACE(QFile::encodeName(name).size());
        ASSERT_LE(QFile::encodeName(name).size(), 255);
        const QString path = tempPath(name);
        edit("pitkä nimi");
        prompts->saveFile(path);
        M()->FileSaveAsClick();
        EXPECT_EQ(readBytes(path), QByteArray("pitk\xE4 nimi\r\n"));
        EXPECT_FALSE(M()->Pages[0].Modified);
        EXPECT_EQ(QDir(m_dir->path()).entryList({name.left(3) + "*"}, QDir::Files | QDir::Hidden), QStringList{name});
    }
}

// A page whose file cannot be written is reported and stays modified; the pages after it are still
// asked about, and the settings are written.
TEST_F(RealFiles, CloseQueryGoesOnAfterAFailedSave) {
    QDir().mkpath(tempPath("gone"));
    const QStringList paths = {tempPath("gone/p0.htm"), tempPath("p1.htm")};
    for (int i = 0; i < 2; ++i) {
        writeBytes(paths[i], "old\r\n");
        if (i > 0) M()->FileNewClick();
        open(paths[i]);
        edit(QString("new %1").arg(i));
    }
    QDir(tempPath("gone")).removeRecursively();
    QFile::remove(Asetukset->SettingsPath);
    prompts->confirm("Tallennetaanko muutokset P0.htm?", Answer::Yes);
    prompts->message("Cannot create file \"" + paths[0] + "\". No such file or directory.", appTitle(), mbOk, Answer::Ok);
    prompts->confirm("Tallennetaanko muutokset P1.htm?", Answer::Yes);
    EXPECT_FALSE(M()->close());
    EXPECT_EQ(prompts->pending(), 0);
    EXPECT_TRUE(M()->Pages[0].Modified);
    EXPECT_FALSE(M()->Pages[1].Modified);
    EXPECT_EQ(readBytes(paths[1]), QByteArray("new 1\r\n"));
    EXPECT_TRUE(QFileInfo(Asetukset->SettingsPath).isFile());
    M()->Pages[0].Modified = false;
}

// Nothing but a regular file of a size the editor holds is read: no wait for a writer, no endless read.
TEST_F(RealFiles, OpenRefusesWhatIsNoRegularFile) {
    const QString fifo = tempPath("pipe.htm");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo), 0644), 0);
    const QString huge = tempPath("huge.htm");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(1) << 31));  // sparse: nothing is written
    }
    const struct {
        QString path, reason;
    } cases[] = {{fifo, "It is not a regular file"},
                 {"/dev/zero", "It is not a regular file"},
                 {huge, qt_error_string(EFBIG)},  // the system's texts, in the user's language
                 {tempPath(""), qt_error_string(EISDIR)}};
    M()->ColorMemo1->setText("kept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompts->openFile(c.path);
        prompts->message(QStringLiteral("Cannot open file \"%1\". %2.").arg(c.path, c.reason), appTitle(), mbOk,
                         Answer::Ok);
        runGuarded([] { M()->FileOpenClick(); });
        EXPECT_EQ(prompts->pending(), 0);
        EXPECT_EQ(M()->ColorMemo1->text(), "kept");
        EXPECT_EQ(M()->Pages[0].FilePath, "Nimetön");
    }
}

class RealFilesAtStart : public RealFiles {
protected:
    void SetUp() override {
        createWindows = false;
        RealFiles::SetUp();
    }
};

TEST_F(RealFilesAtStart, SettingsFileThatIsAFifoIsReportedAndKept) {
    const QString file = configDir() + "/Tuvaro_data.dat";
    ASSERT_EQ(mkfifo(QFile::encodeName(file), 0644), 0);
    const QString message = "Cannot create file \"" + file + "\". It is not a regular file.";
    prompts->message(message, appTitle(), mbOk, Answer::Ok);
    CreateWindows();
    processEvents();
    EXPECT_EQ(prompts->pending(), 0);
    prompts->message(message, appTitle(), mbOk, Answer::Ok);
    M()->close();
    EXPECT_EQ(prompts->pending(), 0);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(file), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A file holding a NUL byte is no text: no command reads it into a page, and none changes anything.
TEST_F(RealFiles, FileWithANulByteIsOpenedByNoCommand) {
    RecordingBrowsers browsers;
    const QString folder = QDir(tempPath("")).canonicalPath() + "/sivut";
    QDir().mkpath(folder);
    const QByteArray picture("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\nline\n", 18);
    const QString file = folder + "/Index.htm";
    writeBytes(file, picture);
    M()->SetTreeSelectedFolder(folder);
    M()->FilterComboBox1->setCurrentIndex(6);
    Sivuvelho_sivu1->Edit1->setText(folder);
    auto choose = [&] { ASSERT_TRUE(M()->List->selectFile(file)); };
    auto preview = [&] {
        Esikatselu1->CheckBox1->setChecked(true);
        choose();
        M()->ListDblClick();
        EXPECT_TRUE(Esikatselu1->isVisible());
        EXPECT_TRUE(Esikatselu1->EsiRichEdit1->toPlainText().contains("JFIF"));
    };
    auto none = [] {};
    auto refused = [&] { prompts->error("Virhe luettaessa tietoa"); };
    // The preview shows the file, and makes it the tab's path, before its buttons are pressed.
    struct Command {
        const char* name;
        std::function<void()> prepare, run;
    };
    const QList<Command> commands = {
        {"open", none, [&] { prompts->openFile(file); refused(); M()->FileOpenClick(); }},
        {"open tool button", none,
         [&] { prompts->openFile(file); refused(); M()->ToolButton2->click(); }},
        {"file manager open", choose, [&] { refused(); M()->Avaa1Click(); }},
        {"file manager new page", choose, [&] { refused(); M()->Avaauudellasivulla1Click(); }},
        {"double-click", choose, [&] { Esikatselu1->CheckBox1->setChecked(false); refused(); M()->ListDblClick(); }},
        {"preview open", preview, [&] { refused(); Esikatselu1->BitBtn2Click(); }},
        {"preview new page", preview, [&] { refused(); Esikatselu1->BitBtn4Click(); }},
        {"hand-over", none, [&] { refused(); M()->Button1Click(); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        M()->ColorMemo1->setText("kept");
        c.prepare();
        const QString pathLine = Projekti->ListBox4->line(0);
        c.run();
        EXPECT_EQ(prompts->pending(), 0);
        EXPECT_EQ(M()->TabSet1->count(), 1);
        EXPECT_EQ(M()->ColorMemo1->text(), "kept");
        EXPECT_EQ(M()->Pages[0].FilePath, "Nimetön");
        EXPECT_EQ(Projekti->ListBox4->line(0), pathLine);
        EXPECT_EQ(readBytes(file), picture);
    }
}

// A UTF-8 document stays UTF-8 (and keeps its byte-order mark); every other file, and every new
// page, is Windows-1252, where a character it lacks becomes "?" as it is typed.
TEST_F(RealFiles, EachPageIsWrittenInTheEncodingItWasReadIn) {
    const QByteArray bom("\xEF\xBB\xBF");
    const struct {
        const char* name;
        QByteArray before, shown, after;
    } cases[] = {
        {"UTF-8", "<P>p\xC3\xA4iv\xC3\xA4 \xE2\x9C\x93\n", "<P>päivä ✓\r\n", "<P>p\xC3\xA4iv\xC3\xA4 \xE2\x9C\x93\r\n\xC3\xA4\xE2\x9C\x93\r\n"},
        {"UTF-8 with its mark", bom + "<P>\xE2\x82\xAC\r\n", "<P>€\r\n", bom + "<P>\xE2\x82\xAC\r\n\xC3\xA4\xE2\x9C\x93\r\n"},
        {"Windows-1252", "<P>p\xE4iv\xE4 \x80\r\n", "<P>päivä €\r\n", "<P>p\xE4iv\xE4 \x80\r\n\xE4?\r\n"},
        {"ASCII", "<P>\r\n", "<P>\r\n", "<P>\r\n\xE4?\r\n"},
        {"not UTF-8 after its mark", bom + "\xE4\r\n", "ï»¿ä\r\n", bom + "\xE4\r\n\xE4?\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tempPath("doc.htm");
        writeBytes(path, c.before);
        open(path);
        EXPECT_EQ(M()->ColorMemo1->text(), QString::fromUtf8(c.shown));
        M()->ColorMemo1->setSelStart(M()->ColorMemo1->textLength());
        type(M()->ColorMemo1, QString::fromUtf8("ä✓"));
        EXPECT_TRUE(M()->Pages[0].Modified);
        M()->FileSaveClick();
        EXPECT_EQ(readBytes(path), c.after);
        EXPECT_FALSE(M()->Pages[0].Modified);
    }
}

// U+2029 of a UTF-8 page used to become a block break as the page was read, and so CR LF when saved.
TEST_F(RealFiles, ParagraphSeparatorOfAUtf8PageIsSavedAsItWasRead) {
    const QByteArray ps = "\xE2\x80\xA9", bom = "\xEF\xBB\xBF", fdd2 = "\xEF\xB7\x92";
    const struct Case {
        const char* name;
        QByteArray bytes;
        int lines;
    } cases[] = {
        {"one", "a" + ps + "b \xC3\xA4\r\nc\r\n", 2},
        {"several, first and last", ps + ps + "x\r\n" + ps, 2},
        {"beside a noncharacter of the file", bom + fdd2 + ps + "\xC3\xA4\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tempPath("ps.htm");
        writeBytes(path, c.bytes);
        open(path);
        EXPECT_EQ(M()->ColorMemo1->lineCount(), c.lines);
        M()->ColorMemo1->setSelStart(M()->ColorMemo1->textLength());
        type(M()->ColorMemo1, "z");
        M()->FileSaveClick();
        EXPECT_EQ(readBytes(path), c.bytes + "z\r\n");
    }
}

TEST_F(RealFiles, TheEditorFollowsTheEncodingOfTheCurrentPage) {
    const QString path = tempPath("utf8.htm");
    writeBytes(path, "\xC3\xA4\r\n");
    open(path);
    M()->FileNewClick();
    type(M()->ColorMemo1, QString::fromUtf8("✓"));
    EXPECT_EQ(M()->ColorMemo1->text(), "?");
    M()->TabSet1->setTabIndex(0);
    M()->ColorMemo1->setSelStart(0);
    type(M()->ColorMemo1, QString::fromUtf8("✓"));
    EXPECT_EQ(M()->ColorMemo1->text(), QString::fromUtf8("✓ä\r\n"));
    M()->FileSaveClick();
    EXPECT_EQ(readBytes(path), QByteArray("\xE2\x9C\x93\xC3\xA4\r\n"));
    M()->TabSet1->setTabIndex(1);
    M()->Pages[1].Modified = false;
}

// A field that only names a place in the file system takes every character of a path.
TEST_F(RealFiles, PathFieldsKeepEveryCharacter) {
    const QString folder = QString::fromUtf8("/tmp/сайт");
    for (TEdit* field : {Sivuvelho_sivu1->Edit1, Polku->Edit1, Asetukset->Edit1, Asetukset->Edit2}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->clear();
        type(field, folder);
        EXPECT_EQ(field->text(), folder);
    }
    Polku->Button2Click();  // the chooser's "&OK"
    EXPECT_EQ(Sivuvelho_sivu1->Edit1->text(), folder);
}

// The settings stay Windows-1252 unless a path needs more; then the file is UTF-8, and is read so.
TEST_F(RealFiles, PathsKeepEveryCharacterThroughTheSettingsFile) {
    const QString folder = QDir(tempPath("")).canonicalPath() + QString::fromUtf8("/сайт");
    QDir().mkpath(folder);
    const QString browser = QString::fromUtf8("/opt/сайт/selain");
    Asetukset->Edit1->clear();
    type(Asetukset->Edit1, browser);
    M()->SetTreeSelectedFolder(folder);
    Asetukset->BitBtn3Click();  // "Tallenna" writes the lines and loads them again
    EXPECT_EQ(Asetukset->Edit1->text(), browser);
    EXPECT_EQ(M()->TreeSelectedFolder(), folder);
    EXPECT_TRUE(readBytes(Asetukset->SettingsPath).contains(folder.toUtf8()));

    Asetukset->Edit1->setText(QString::fromUtf8("/usr/bin/selainä"));
    M()->SetTreeSelectedFolder(QDir(tempPath("")).canonicalPath());
    Asetukset->BitBtn3Click();
    EXPECT_EQ(Asetukset->Edit1->text(), QString::fromUtf8("/usr/bin/selainä"));
    EXPECT_TRUE(readBytes(Asetukset->SettingsPath).contains("/usr/bin/selain\xE4\r\n"));
}
