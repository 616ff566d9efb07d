#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/windows.h"

#include "appfixture.h"
#include "editor/taglibrary.h"
#include "editor/tmainform.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"

namespace {

QString settingsFile(const QString& configDir) { return configDir + QStringLiteral("/Tuvaro_data.dat"); }

QList<QByteArray> fileLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

class Settings : public AppFixture {
protected:
    QString file() const { return settingsFile(configDir()); }
    QByteArray fileBytes() const { return readBytes(file()); }
    QString line(int i) const { return Asetukset->settingsLines().line(i); }
};

TEST_F(Settings, FreshConfigFolderGetsTheDefaultsByteForByte) {
    const QByteArray bytes = fileBytes();
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> lines = fileLines(bytes);
    for (const QByteArray& l : lines) ASSERT_TRUE(l.endsWith('\r')) << "every line ends with CR LF";
    const QStringList lib = taglibrary::defaultSettingsLines();
    ASSERT_EQ(lib.size(), 400);
    ASSERT_EQ(lines.size(), 477);
    for (int i = 0; i < 400; ++i) EXPECT_EQ(QString::fromLatin1(lines[66 + i].chopped(1)), lib[i]) << "line " << 66 + i;
    const char* own[] = {
        "<B></B>", "4", "<U></U>", "4", "<I></I>", "4", "<HR>", "0", "<BR>", "0", "<CENTER></CENTER>", "9",
        "<IMG SRC=\"./Kuvat/\">", "2", "<A HREF=\"http://\"></A>", "6", "<PRE></PRE>", "6", "<H1></H1>", "5",
        "<FONT SIZE=\"\">", "2", "<FONT FACE=\"\">", "2",
        "1", "1", "147", "274", "1", "0", "131", "18", "171", "350", "1", "1", "MS Sans Serif", "10",
        "1032", "748", "-4", "-4", "Max", "697", "612", "68", "150", "Min", "clSilver", "clBlack",
        "/usr/bin/xdg-open", "/usr/bin/chromium", "Oletusselain", "Chromium", "1", "/", "6", "0", "1",
        "896", "649", "38", "65", "Max", "<B></B>", "226"};
    for (int i = 0; i < 66; ++i) EXPECT_EQ(lines[i], QByteArray(own[i]) + '\r') << "line " << i;
    const int t = 66 + int(lib.size());
    EXPECT_EQ(lines[t], QByteArray(100, '+') + '\r');
    const char* colours[] = {"clFuchsia", "clGreen", "clNavy", "clMaroon", "clBlue", "clGray"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[t + 2 + i], QByteArray(colours[i]) + '\r') << "line " << 468 + i;
    EXPECT_EQ(lines[t + 8], "Tuvaro light HTML-editorin asetustiedosto.\r");
    EXPECT_TRUE(lines[t + 9].startsWith("Uusin Tuvaro light versio: "));
    EXPECT_TRUE(lines[t + 10].startsWith("e-mail: "));
    EXPECT_EQ(Asetukset->Memo1->lines(), Asetukset->Memo2->lines());
    EXPECT_EQ(Tagiedit->Memo1->lines(), Asetukset->Memo1->lines());
}

TEST_F(Settings, ReadingPastTheEndGivesEmptyAndWritingThereDoesNothing) {
    SettingsLines s(QStringList{"a", "b"});
    EXPECT_EQ(s.line(1), "b");
    EXPECT_EQ(s.line(2), "");
    EXPECT_EQ(s.line(-1), "");
    s.setLine(2, "c");
    s.setLine(-1, "c");
    EXPECT_EQ(s.lines(), QStringList({"a", "b"}));
}

TEST_F(Settings, SaveAtExitThatCannotWriteReportsAndStillCloses) {
    writeBytes(tempPath("plain"), "x");
    Asetukset->SettingsPath = tempPath("plain/Tuvaro_data.dat");
    prompts->message("Cannot create file \"" + Asetukset->SettingsPath + "\". Not a directory.", "Tuvaro light v2.0",
                     mbOk, Answer::Ok);
    MainForm->close();
    EXPECT_FALSE(MainForm->isVisible());
}

class SettingsUnreadable : public Settings {
protected:
    void SetUp() override {
        createWindows = false;
        Settings::SetUp();
    }
};

// The first load cannot create the file: the lines stay empty and the exit writes nothing over it.
TEST_F(SettingsUnreadable, ListNeverLoadedIsNeverWritten) {
    QDir(configDir()).mkpath("Tuvaro_data.dat");
    CreateWindows();
    const QString message = "Cannot create file \"" + file() + "\". Filename refers to a directory.";
    prompts->message(message, "Tuvaro light v2.0", mbOk, Answer::Ok);
    processEvents();
    EXPECT_EQ(Asetukset->Memo1->lines(), QStringList());
    EXPECT_EQ(prompts->pending(), 0);
    prompts->message(message, "Tuvaro light v2.0", mbOk, Answer::Ok);  // the exit's own load fails again
    MainForm->close();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_TRUE(QFileInfo(file()).isDir());
}
