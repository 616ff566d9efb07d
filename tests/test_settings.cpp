#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <cerrno>
#include <QGuiApplication>
#include <QScreen>
#include <functional>

#include "app/windows.h"
#include "dialogs/tesikatselu1.h"
#include "dialogs/tprojekti.h"
#include "dialogs/trgblaskuri.h"
#include "dialogs/tsplash.h"
#include "platform/text/ansi.h"
#include "platform/editor/colormemo.h"
#include "platform/widgets/controlcolour.h"
#include "platform/text/convert.h"
#include "platform/widgets/imageindex.h"
#include "platform/text/textfile.h"
#include "platform/desktop/windowbounds.h"
#include "wizards/tintkuva.h"

#include "appfixture.h"
#include "editor/taglibrary.h"
#include "editor/tmainform.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"
#include "settings/ttagiedit2.h"

namespace {

QString settingsFile(const QString& configDir) { return configDir + QStringLiteral("/Tuvaro_data.dat"); }

QList<QByteArray> fileLines(const QByteArray& bytes) {
    // Splitting at the line feed leaves the carriage return on each line, so callers can check it
    // or cut it off. A final line feed adds an empty piece, which is dropped: "a\r\nb\r\n" gives
    // two lines, not three.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

class Settings : public AppFixture {
protected:
    QString file() const { return settingsFile(configDir()); }
    QByteArray fileBytes() const { return readBytes(file()); }
    // Reads the list held in memory, whereas fileLine reads the file on disk; the two can differ
    // until a save.
    QString line(int i) const { return Asetukset->settingsLines().line(i); }
    // The line must exist in the file, since one character, the carriage return, is cut from its
    // end.
    QString fileLine(int i) const { return QString::fromLatin1(fileLines(fileBytes()).value(i).chopped(1)); }
    // The defaults with some lines changed, written as the settings file and loaded by "Avaa".
    void loadWith(const QList<QPair<int, QString>>& changes, QStringList lines = settingsfile::defaults()) {
        // Pairs are applied in order, so a later one for the same index wins. An index must lie
        // within the list.
        for (const auto& [i, text] : changes) lines[i] = text;
        writeBytes(file(), ansi::encode(textfile::joinLines(lines)));
        Asetukset->BitBtn2->click();
    }
    void save() { Asetukset->BitBtn3->click(); }
    void expectReport(const QString& text) { prompts->message(text, "Tuvaro light v2.0", mbOk, Answer::Ok); }
};

TEST_F(Settings, FreshConfigFolderGetsTheDefaultsByteForByte) {
    const QByteArray bytes = fileBytes();
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> lines = fileLines(bytes);
    for (const QByteArray& l : lines) ASSERT_TRUE(l.endsWith('\r')) << "every line ends with CR LF";
    const QStringList lib = taglibrary::defaultSettingsLines();
    ASSERT_EQ(lib.size(), 400);
    // 66 lines of window and button settings, 400 of the tag library and 11 closing lines make
    // 477.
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
    // The tag editor holds the same lines as the settings window, so both must be filled by the
    // first load.
    EXPECT_EQ(Tagiedit->Memo1->lines(), Asetukset->Memo1->lines());
}

TEST_F(Settings, ReadingPastTheEndGivesEmptyAndWritingThereDoesNothing) {
    SettingsLines s(QStringList{"a", "b"});
    EXPECT_EQ(s.line(1), "b");
    EXPECT_EQ(s.line(2), "");
    EXPECT_EQ(s.line(-1), "");
    // Index 2 is just past the end of two lines, and writing there does not append.
    s.setLine(2, "c");
    s.setLine(-1, "c");
    EXPECT_EQ(s.lines(), QStringList({"a", "b"}));
}

// Every line filled from text the user or the file system gives: a value holding a line break
// keeps the line's old text, so the file keeps its lines and loads again without a word.
TEST_F(Settings, ValueWithALineBreakKeepsTheOldLineAndMovesNoOther) {
    const QString base = QDir(tempPath("")).canonicalPath();
    // Each gives its component the text and tells what the component then holds.
    struct Source {
        int line;
        std::function<QString(const QString&)> give;
    };
    auto edit = [](TEdit* e) {
        return [e](const QString& t) {
            e->setText(t);
            return e->text();  // an ANSI field holds "?" for U+2029
        };
    };
    const Source sources[] = {
        {36, [](const QString& t) {
             MainForm->FontDialog1.font.setFamily(t);
             return MainForm->FontDialog1.font.family();
         }},
        {50, edit(Asetukset->Edit1)}, {51, edit(Asetukset->Edit2)},
        {52, edit(Asetukset->Edit3)}, {53, edit(Asetukset->Edit4)},
        {55, [&](const QString& t) {
             QDir().mkpath(base + "/" + t);
             MainForm->SetTreeSelectedFolder(base + "/" + t);
             return MainForm->TreeSelectedFolder();
         }},
    };
    const QStringList defaults = settingsfile::defaults();
    for (const QString& lineBreak : {QString("\n"), QString("\r"), QString("\r\n"), QString(QChar(0x2029))}) {
        for (const Source& source : sources) {
            SCOPED_TRACE(testing::Message() << "line " << source.line << ", break U+" << std::hex
                                            << int(lineBreak.back().unicode()));
            loadWith({{55, base}});
            const QString old = line(source.line);
            const QString held = source.give("two" + lineBreak + "lines");
            ASSERT_NE(held, old);
            save();
            const SettingsLines saved = settingsfile::read(file());
            ASSERT_EQ(saved.count(), SettingsLines::kLineCount);
            const bool oneLine = !held.contains('\n') && !held.contains('\r') && !held.contains(QChar(0x2029));
            EXPECT_TRUE(saved.line(source.line) == (oneLine ? held : old));
            for (int i = 66; i < 466; ++i) ASSERT_TRUE(saved.line(i) == defaults[i]) << i;
            EXPECT_TRUE(Asetukset->settingsLines().lines() == saved.lines());
        }
    }
}

TEST_F(Settings, SaveAtExitThatCannotWriteReportsAndStillCloses) {
    writeBytes(tempPath("plain"), "x");
    Asetukset->SettingsPath = tempPath("plain/Tuvaro_data.dat");
    // The reason is the system's own text, in the user's language.
    prompts->message("Cannot create file \"" + Asetukset->SettingsPath + "\". " + qt_error_string(ENOTDIR) + ".",
                     "Tuvaro light v2.0",
                     mbOk, Answer::Ok);
    MainForm->close();
    EXPECT_FALSE(MainForm->isVisible());
}

class SettingsUnreadable : public Settings {
protected:
    void SetUp() override {
        // Must be set before the base SetUp runs, so that the test can put its obstacle in place
        // before any window exists.
        createWindows = false;
        Settings::SetUp();
    }
};

// The first load cannot create the file: the lines stay empty and the exit writes nothing over it.
TEST_F(SettingsUnreadable, ListNeverLoadedIsNeverWritten) {
    // A folder with the settings file's own name makes both reading and creating the file fail.
    QDir(configDir()).mkpath("Tuvaro_data.dat");
    CreateWindows();
    const QString message = "Cannot create file \"" + file() + "\". Filename refers to a directory.";
    prompts->message(message, "Tuvaro light v2.0", mbOk, Answer::Ok);
    // The first load runs from the event loop, after the windows are created, so its message has
    // to be queued before this call.
    processEvents();
    EXPECT_EQ(Asetukset->Memo1->lines(), QStringList());
    EXPECT_EQ(prompts->pending(), 0);
    Tagiedit->SpeedButton8Click();  // the tag editors' save writes nothing either, and asks nothing
    Tagiedit2->SpeedButton8Click();
    // Queued only now, after the tag editors' saves, so that a message from one of them could not
    // use it up unnoticed.
    prompts->message(message, "Tuvaro light v2.0", mbOk, Answer::Ok);  // the exit's own load fails again
    MainForm->close();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(Settings, SaveRewritesBoundsThenRoundTripsByteForByteAndKeepsExtraLines) {
    QStringList lines = settingsfile::defaults();
    lines[0] = QString::fromLatin1("<B>\x80</B>") .replace(QChar(0x80), QChar(0x20AC));
    lines << "extra 1" << "extra 2";
    loadWith({}, lines);
    save();
    const QByteArray first = fileBytes();
    const QList<QByteArray> saved = fileLines(first);
    ASSERT_EQ(saved.size(), 479);
    EXPECT_EQ(saved[0], QByteArray("<B>\x80</B>\r"));
    const QRect main = windowbounds::bounds(MainForm);
    EXPECT_EQ(fileLine(38), QString::number(main.width()));
    EXPECT_EQ(fileLine(39), QString::number(main.height()));
    EXPECT_EQ(fileLine(40), QString::number(main.top()));
    EXPECT_EQ(fileLine(41), QString::number(main.left()));
    EXPECT_EQ(fileLine(42), "Max");
    EXPECT_EQ(fileLine(63), "Max");
    EXPECT_EQ(saved[477], "extra 1\r");
    EXPECT_EQ(saved[478], "extra 2\r");
    const QStringList defaults = settingsfile::defaults();
    // The default preview window reaches past the right edge of the 800 px wide test screen:
    // it comes fully onto it, and that is what is saved.
    EXPECT_EQ(QStringList({fileLine(43), fileLine(44), fileLine(45), fileLine(46)}),
              QStringList({"697", "612", "68", "103"}));
    for (int i : {0, 38, 39, 40, 41, 43, 44, 45, 46, 59, 60, 61, 62}) lines[i] = fileLine(i);
    for (int i = 0; i < 477; ++i) EXPECT_EQ(fileLine(i), lines[i]) << "line " << i;
    save();
    EXPECT_EQ(fileBytes(), first);
}

TEST_F(Settings, BadValueEndsTheLoadAtItsLineWithEarlierLinesApplied) {
    const struct {
        int line;
        const char* text;
        int other;  // a line the case needs besides
        const char* otherText;
    } cases[] = {
        {26, "abc", 0, "<B></B>"}, {27, "", 0, "<B></B>"},     {30, "7 ", 0, "<B></B>"},
        {37, "10 ", 36, "Courier"}, {38, "x", 42, "Min"},       {46, "1.5", 47, "Min"},
        {48, "clBlau", 0, "<B></B>"}, {49, "$", 0, "<B></B>"}, {56, "six", 0, "<B></B>"},
        {62, "+", 63, "Min"},       {65, "", 0, "<B></B>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Asetukset->show();
        expectReport(QStringLiteral("'%1' is not a valid integer value.").arg(c.text));
        loadWith({{24, "2"}, {c.other, c.otherText}, {c.line, c.text}});
        EXPECT_EQ(prompts->pending(), 0);
        EXPECT_EQ(Asetukset->Label1->text(), "Suuri työkalupalkki");
        EXPECT_TRUE(Asetukset->isVisible()) << "the load stops before it closes the dialog";
        if (c.line == 37) {
            EXPECT_EQ(MainForm->ColorMemo1->font().family(), "Courier");
        }
        Asetukset->hide();
        // Loads clean defaults so that the next case does not start from a half-applied state.
        loadWith({});
    }
}

TEST_F(Settings, ShortFileStopsAtLine26WithAnEmptyText) {
    expectReport("'' is not a valid integer value.");
    loadWith({}, settingsfile::defaults().mid(0, 24));
    EXPECT_EQ(Asetukset->Memo1->lines().size(), 24);
    EXPECT_EQ(line(26), "");
    // Saving the short list raises the same report again, so a second one is queued.
    expectReport("'' is not a valid integer value.");
    save();
    EXPECT_EQ(fileLines(fileBytes()).size(), 24) << "a short list stays short";
}

TEST_F(Settings, HandEditsSurviveOnlyInLinesThatAreNotCollected) {
    QStringList lines = Asetukset->Memo1->lines();
    lines[0] = "<EM></EM>";
    lines[37] = "14";
    Asetukset->Memo1->setLines(lines);
    save();
    EXPECT_EQ(fileLine(0), "<EM></EM>");
    EXPECT_EQ(fileLine(37), "10");
    EXPECT_EQ(line(0), "<EM></EM>");
}

TEST_F(Settings, ColoursAreReadInEveryFormAndWrittenByName) {
    loadWith({{48, "16711680"}, {49, "CLWHITE"}});
    EXPECT_EQ(convert::controlColour(MainForm->ColorMemo1), 0xFF0000);
    EXPECT_EQ(MainForm->ColorMemo1->palette().color(QPalette::Base), QColor(0, 0, 255));
    save();
    EXPECT_EQ(fileLine(48), "clBlue");
    EXPECT_EQ(fileLine(49), "clWhite");
    loadWith({{48, "$00123456"}, {49, "clBtnFace"}});
    save();
    EXPECT_EQ(fileLine(48), "$00123456");
    EXPECT_EQ(fileLine(49), "clBtnFace");
    EXPECT_EQ(convert::controlColour(Asetukset->ColorMemo1), 0x123456) << "the sample memo follows the editor";
}

TEST_F(Settings, SwitchLinesSetTheWindowsAndTheLabels) {
    loadWith({{24, "0"}, {28, "0"}, {29, "1"}, {34, "0"}, {57, "1"}, {58, "0"}, {65, " "}});
    EXPECT_EQ(Asetukset->Label1->text(), "Ei työkalupalkkia");
    EXPECT_TRUE(MainForm->ToolBar2->isHidden());
    EXPECT_TRUE(MainForm->Panel2->isHidden());
    EXPECT_TRUE(MainForm->PageControl1->isHidden());
    EXPECT_EQ(Asetukset->Label3->text(), "Tagipaneli pois");
    EXPECT_TRUE(Projekti->isVisible());
    EXPECT_TRUE(MainForm->Projektipuu1->isChecked());
    EXPECT_TRUE(Projekti->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Asetukset->Label4->text(), "Projekti-ikkuna päällä");
    EXPECT_TRUE(MainForm->StatusBar1->isHidden());
    EXPECT_EQ(Asetukset->Label5->text(), "Tilapaneli pois");
    EXPECT_TRUE(Esikatselu1->CheckBox1->isChecked());
    EXPECT_EQ(Asetukset->Label13->text(), "Esikatselu avattaessa päällä");
    EXPECT_TRUE(MainForm->Panel15->isHidden());
    EXPECT_EQ(Asetukset->Label14->text(), "Tagipalkki pois");
    EXPECT_EQ(MainForm->PageControl1->width(), 200);
    save();
    for (int i : {24, 28, 34, 58}) EXPECT_EQ(fileLine(i), "0") << i;
    for (int i : {29, 57}) EXPECT_EQ(fileLine(i), "1") << i;
    EXPECT_EQ(fileLine(65), "200");
    loadWith({{24, "1"}, {65, "150"}});
    EXPECT_EQ(Asetukset->Label1->text(), "Pieni työkalupalkki");
    EXPECT_FALSE(MainForm->ToolBar2->isHidden());
    EXPECT_EQ(MainForm->PageControl1->width(), 150);
    EXPECT_FALSE(Projekti->isVisible());
}

TEST_F(Settings, WindowBoundsApplyOnlyUnderMin) {
    // The image-map editor is at least 700 x 600.
    loadWith({{47, "Max"}, {63, "Min"}, {59, "720"}, {60, "610"}, {61, "30"}, {62, "40"}, {42, "Max"}});
    EXPECT_TRUE(windowbounds::isMaximized(Esikatselu1));
    EXPECT_TRUE(windowbounds::isMaximized(MainForm));
    EXPECT_FALSE(windowbounds::isMaximized(intkuva));
    EXPECT_EQ(windowbounds::bounds(intkuva), QRect(40, 30, 720, 610));
    save();
    EXPECT_EQ(fileLine(47), "Max");
    EXPECT_EQ(fileLine(63), "Min");
    EXPECT_EQ(fileLine(59), "720");
    EXPECT_EQ(fileLine(62), "40");
}

// Values that would leave the editor, the file list or a page unusable are kept within what
// the 800 x 800 test screen can show, and what is saved is what is shown.
TEST_F(Settings, SizesBeyondTheScreenAreKeptWithinIt) {
    struct Case {
        int line;
        const char* value;
        std::function<int()> applied;
        std::function<bool()> usable;
    } cases[] = {
        {26, "100000", [] { return MainForm->Panel1->width(); }, [] { return MainForm->ColorMemo1->width() >= 150; }},
        {65, "100000", [] { return MainForm->PageControl1->width(); },
         [] { return MainForm->ColorMemo1->width() >= 150; }},
        {27, "100000", [] { return MainForm->Panel3->height(); }, [] { return MainForm->List->height() >= 100; }},
        {37, "5000", [] { return MainForm->ColorMemo1->font().pointSize(); },
         [] { return QFontMetrics(MainForm->ColorMemo1->font()).height() <= 100; }},
    };
    for (const Case& c : cases) {
        loadWith({{c.line, c.value}, {42, "Max"}, {25, "1"}, {28, "1"}});
        processEvents();
        const int applied = c.applied();
        EXPECT_LT(applied, 1000) << "line " << c.line;
        EXPECT_GT(applied, 0) << "line " << c.line;
        EXPECT_TRUE(c.usable()) << "line " << c.line;
        save();
        EXPECT_EQ(fileLine(c.line), QString::number(applied)) << "line " << c.line;
    }
}

TEST_F(Settings, LoadPresetsTheQuickHelpDialogsAndTicksTheFirstSizes) {
    // Starts from values the load must replace; otherwise unchanged ones would pass as well.
    MainForm->ColorDialog3Color = 0x123456;
    MainForm->Viiva31->setChecked(true);
    MainForm->Viiva11->setChecked(false);
    MainForm->Tyhjalue51->setChecked(true);
    loadWith({});
    EXPECT_EQ(MainForm->ColorDialog3Color, 0xC0C0C0u);
    EXPECT_EQ(MainForm->FontDialog3Font.family(), MainForm->RichEdit2->font().family());
    EXPECT_TRUE(MainForm->Viiva11->isChecked());
    EXPECT_FALSE(MainForm->Viiva31->isChecked());
    EXPECT_TRUE(MainForm->Tyhjalue11->isChecked());
    EXPECT_FALSE(MainForm->Tyhjalue51->isChecked());
}

TEST_F(Settings, ColourNamesAreFilledOnceAtEveryLoad) {
    loadWith({});
    loadWith({});
    const QStringList table = RGBlaskuri->Memo1->lines();
    // Three loads have run by now, so a list that was added to and not refilled would hold more
    // than 140 names.
    ASSERT_EQ(RGBlaskuri->ComboBox1->count(), 140);
    for (int i = 0; i < 140; ++i) EXPECT_EQ(RGBlaskuri->ComboBox1->itemText(i), table[2 * i]) << i;
}

TEST_F(Settings, RestoreWritesTheDefaultsAndClosesTheStartScreen) {
    loadWith({{26, "200"}, {35, "1"}});
    Asetukset->BitBtn5->click();
    EXPECT_EQ(fileLines(fileBytes()).size(), 477);
    EXPECT_EQ(Asetukset->Memo1->lines(), settingsfile::defaults());
    EXPECT_FALSE(Splash->isVisible());
}

TEST_F(Settings, FileManagerAndBrowserLinesGoToTheirComponentsAndBack) {
    // The canonical path has its symbolic links resolved, so it can be compared as text with the
    // folder the tree reports.
    const QString folder = QDir(tempPath("")).canonicalPath();
    loadWith({{25, "0"}, {26, "180"}, {27, "200"}, {50, "/opt/a"}, {52, "Selain A"}, {53, "Selain B"}, {54, "2"},
              {55, folder}, {56, "1"}});
    EXPECT_TRUE(MainForm->Panel1->isHidden());
    EXPECT_FALSE(MainForm->BitBtn2->isHidden());
    EXPECT_EQ(Asetukset->Label2->text(), "Tiedostonhallinta pois");
    // The sizes are applied although the panel is hidden, and the save below must return them
    // unchanged.
    EXPECT_EQ(MainForm->Panel1->width(), 180);
    EXPECT_EQ(MainForm->Panel3->height(), 200);
    EXPECT_EQ(Asetukset->Edit1->text(), "/opt/a");
    EXPECT_EQ(MainForm->InternetExplorer1->text(), "Selain A");
    EXPECT_EQ(MainForm->NetscapeNavigator1->text(), "Selain B");
    EXPECT_EQ(imageIndex(MainForm->Esikatseleselaimessa1), 19);
    EXPECT_EQ(MainForm->FilterComboBox1->currentIndex(), 1);
    EXPECT_EQ(MainForm->TreeSelectedFolder(), folder);
    EXPECT_EQ(MainForm->List->mask(), "*.txt");
    save();
    const QStringList expected = {"0", "180", "200"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fileLine(25 + i), expected[i]) << 25 + i;
    EXPECT_EQ(fileLine(50), "/opt/a");
    EXPECT_EQ(fileLine(53), "Selain B");
    EXPECT_EQ(fileLine(54), "2");
    EXPECT_EQ(fileLine(55), folder);
    EXPECT_EQ(fileLine(56), "1");
    loadWith({{25, "1"}, {54, "1"}});
    EXPECT_FALSE(MainForm->Panel1->isHidden());
    // Showing the panel again fits the drive box to it, two pixels narrower.
    EXPECT_EQ(MainForm->Combo->width(), MainForm->Panel1->width() - 2);
    EXPECT_EQ(imageIndex(MainForm->Esikatseleselaimessa1), 4);
}

// A hand-edited index past the filter list must not index past it: nothing changes, no message.
TEST_F(Settings, FilterIndexOutOfRangeChangesNothing) {
    for (const char* index : {"99", "7", "-2"}) {
        loadWith({{56, index}, {58, "0"}});
        // The filter stays at 6, the default that the previous load set. Even -2 is a valid
        // integer, so no conversion message appears.
        EXPECT_EQ(MainForm->FilterComboBox1->currentIndex(), 6) << index;
        EXPECT_TRUE(MainForm->Panel15->isHidden()) << "the load goes on";
        loadWith({});
    }
}

// Sizes applied while the file manager is collapsed must still put its buttons on the splitters once it comes back.
TEST_F(Settings, CollapsedFileManagerSizesPlaceTheButtonsWhenExpanded) {
    loadWith({{25, "0"}, {26, "180"}, {27, "250"}});
    // Expanding the panel is what places the buttons, from the sizes loaded while it was hidden.
    MainForm->BitBtn2->click();
    EXPECT_EQ(MainForm->Splitter2->y(), 250);
    EXPECT_EQ(MainForm->BitBtn3->y(), MainForm->Splitter2->y() + 1);
    EXPECT_EQ(MainForm->BitBtn1->x(), 180);
    // This button starts 44 pixels left of the panel's edge: 180 - 44 = 136.
    EXPECT_EQ(MainForm->BitBtn3->x(), 180 - 44);
}

// Run again by CTest on 1366 x 768, 1600 x 1000 and 1920 x 1200 screens: merely starting and
// closing changes no stored setting that the screen can show.
class SettingsOnScreen : public Settings {
protected:
    void SetUp() override {
        createWindows = false;
        Settings::SetUp();
        m_screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (m_screen.width() < 1366 || m_screen.height() < 768)
            GTEST_SKIP() << "the default windows are made for screens of 1366 x 768 and larger";
    }
    // A start on the settings file as it stands, and a normal exit.
    QStringList startAndExit() {
        CreateWindows();
        processEvents();
        MainForm->close();
        EXPECT_FALSE(MainForm->isVisible());
        QStringList lines;
        for (const QByteArray& l : fileLines(fileBytes())) lines << ansi::decode(l.chopped(1));
        return lines;
    }
    QRect m_screen;
};

TEST_F(SettingsOnScreen, DefaultsComeBackFromAStartAndAnExitButTheMaximisedBounds) {
    const QStringList defaults = settingsfile::defaults();
    const QStringList saved = startAndExit();
    ASSERT_EQ(saved.size(), defaults.size());
    const QRect main = windowbounds::bounds(MainForm);
    const QRect map = windowbounds::bounds(intkuva);
    const QMap<int, int> maximised = {{38, main.width()}, {39, main.height()}, {40, main.top()}, {41, main.left()},
                                      {59, map.width()},  {60, map.height()},  {61, map.top()},  {62, map.left()}};
    for (int i = 0; i < defaults.size(); ++i) {
        const QString expected = maximised.contains(i) ? QString::number(maximised[i]) : defaults[i];
        EXPECT_EQ(saved[i], expected) << "line " << i;
    }
}

// Sizes in proportion to the screen, each one that the screen can show.
TEST_F(SettingsOnScreen, HandSetSizesAndNormalBoundsThatFitComeBackUnchanged) {
    const int w = m_screen.width();
    const int h = m_screen.height();
    QStringList lines = settingsfile::defaults();
    const QList<QPair<int, int>> sizes = {
        {26, w / 5},     {27, h / 2 - 50}, {65, w / 6},      {30, h / 4},      {31, w / 3},  {32, 220},
        {33, h / 2},     {38, w - 200},    {39, h - 150},    {40, 40},         {41, 60},     {43, w / 2},
        {44, h - 200},   {45, 50},         {46, w / 4},      {59, w - 300},    {60, h - 150}, {61, 70}, {62, 90}};
    for (const auto& [line, value] : sizes) lines[line] = QString::number(value);
    for (int state : {42, 47, 63}) lines[state] = QStringLiteral("Min");
    lines[25] = lines[28] = lines[29] = QStringLiteral("1");
    writeBytes(file(), ansi::encode(textfile::joinLines(lines)));
    const QStringList saved = startAndExit();
    ASSERT_EQ(saved.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(saved[i], lines[i]) << "line " << i;
}
