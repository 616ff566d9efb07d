#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QMimeData>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include "platform/desktop/desktopapps.h"
#include "platform/text/errors.h"
#include "platform/desktop/fileoperations.h"
#include "platform/desktop/filepropertiesdialog.h"
#include "platform/desktop/shellcontrols.h"
#include "fifowatchdog.h"
#include "scriptedprompts.h"
#include "testsession.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Receives what the desktop would open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

}  // namespace

// The XDG folders of the session point into a temporary folder, so that the wastebasket and the
// desktop entries are the test's own.
class ShellMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).canonicalPath();
        for (const char* var : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"})
            saved.append({var, qgetenv(var)});
        for (const char* sub : {"a/alikansio", "b", "data", "share/applications", "config", "etc"}) QDir(root).mkpath(sub);
        qputenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit());
        // Of the system only the MIME database, so that no installed application is offered.
        qputenv("XDG_DATA_DIRS", (root + "/share:").toLocal8Bit() + testsession::systemMimeDirs());
        qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", (root + "/etc").toLocal8Bit());
        qunsetenv("XDG_CURRENT_DESKTOP");
        writeFile(root + "/a/sivu.htm", "<HTML>a</HTML>");
        list.setTree(&tree);
        ASSERT_TRUE(tree.setSelectedFolder(root + "/a"));
        fileops::clearClipboardFiles();
    }
    void TearDown() override {
        for (const auto& [var, value] : saved) {
            if (value.isNull()) qunsetenv(var);
            else qputenv(var, value);
        }
    }

    // A right click on a file listed in folder a ("" for empty space) and the shell menu it shows.
    ShellMenu* rightClickList(const QString& caption) {
        if (list.folder() != root + "/a") {
            EXPECT_TRUE(tree.setSelectedFolder(root + "/a"));
        }
        list.setShellMenu(true);
        QTreeView* view = list.detailsView();
        view->resize(400, 300);
        QPoint at(5, view->viewport()->height() - 5);
        if (!caption.isEmpty()) at = view->visualRect(list.itemModel()->index(int(list.captions().indexOf(caption)), 0)).center();
        emit view->customContextMenuRequested(at);
        list.shellContextMenu()->close();
        EXPECT_EQ(QFileInfo(list.shellContextMenu()->item()).completeBaseName(), caption);
        return list.shellContextMenu();
    }
    ShellMenu* rightClickTree(const QString& folder) {
        tree.setShellMenu(true);
        tree.resize(400, 600);
        EXPECT_TRUE(tree.setSelectedFolder(folder));
        emit tree.customContextMenuRequested(tree.visualRect(tree.currentIndex()).center());
        tree.shellContextMenu()->close();
        EXPECT_EQ(tree.shellContextMenu()->item(), folder);
        return tree.shellContextMenu();
    }
    static void choose(ShellMenu* menu, const char* name) {
        QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    QString trashed(const QString& name) const { return root + "/data/Trash/files/" + name; }
    void expectReport(const QString& text) { prompts.message(text, appTitle(), mbOk, Answer::Ok); }

    QTemporaryDir dir;
    QString root;
    QList<QPair<const char*, QByteArray>> saved;
    ScriptedPrompts prompts;
    SystemTreeView tree;
    SystemListView list;
};

TEST_F(ShellMenuTest, OffersTheDesktopsCommandsInFinnish) {
    auto captions = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            if (!a->isSeparator()) out << a->text() + (a->isEnabled() ? "" : " -");
        return out;
    };
    writeFile(root + "/a/kopioitava.txt", "x");
    fileops::putOnClipboard({root + "/a/kopioitava.txt"}, false);
    EXPECT_EQ(captions(rightClickList("sivu")),
              QStringList({"&Avaa", "Avaa &sovelluksella -", "&Leikkaa", "&Kopioi", "L&iitä", "Siirrä &roskakoriin",
                           "&Nimeä uudelleen", "&Uusi kansio...", "&Ominaisuudet"}));
    EXPECT_EQ(list.selectedFile(), root + "/a/sivu.htm");
    // On empty space only what needs no item; the selection goes.
    EXPECT_EQ(captions(rightClickList("")),
              QStringList({"&Avaa -", "Avaa &sovelluksella -", "&Leikkaa -", "&Kopioi -", "L&iitä",
                           "Siirrä &roskakoriin -", "&Nimeä uudelleen -", "&Uusi kansio...", "&Ominaisuudet"}));
    EXPECT_TRUE(list.selectedFile().isEmpty());
    fileops::clearClipboardFiles();
    EXPECT_EQ(captions(rightClickTree(root + "/a/alikansio")),
              QStringList({"&Avaa työpöydän tiedostonhallinnassa", "&Leikkaa", "&Kopioi", "L&iitä -",
                           "Siirrä &roskakoriin", "&Nimeä uudelleen", "&Uusi kansio...", "&Ominaisuudet"}));
    // The program's own mode keeps its own menu.
    QMenu own;
    list.setPopupMenu(&own);
    list.setShellMenu(false);
    EXPECT_EQ(list.contextMenu(), &own);
}

TEST_F(ShellMenuTest, CopyAndPasteGoThroughTheUriListAndAskBeforeReplacing) {
    choose(rightClickList("sivu"), "ShellCopy");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data("text/uri-list").trimmed(), QUrl::fromLocalFile(root + "/a/sivu.htm").toEncoded());
    EXPECT_TRUE(data->data("x-special/gnome-copied-files").startsWith("copy\n"));
    bool cut = true;
    EXPECT_EQ(fileops::clipboardFiles(&cut), QStringList{root + "/a/sivu.htm"});
    EXPECT_FALSE(cut);

    choose(rightClickTree(root + "/b"), "ShellPaste");
    EXPECT_EQ(readFile(root + "/b/sivu.htm"), "<HTML>a</HTML>");
    EXPECT_TRUE(QFile::exists(root + "/a/sivu.htm"));
    // Pasting again asks; No leaves the copy there, Yes puts the old one in the wastebasket.
    writeFile(root + "/b/sivu.htm", "vanha");
    const QString question = "Kohde \"sivu.htm\" on jo olemassa. Korvataanko se?";
    prompts.message(question, appTitle(), mbYes | mbNo | mbCancel, Answer::No);
    choose(rightClickTree(root + "/b"), "ShellPaste");
    EXPECT_EQ(readFile(root + "/b/sivu.htm"), "vanha");
    prompts.message(question, appTitle(), mbYes | mbNo | mbCancel, Answer::Yes);
    choose(rightClickTree(root + "/b"), "ShellPaste");
    EXPECT_EQ(readFile(root + "/b/sivu.htm"), "<HTML>a</HTML>");
    EXPECT_EQ(readFile(trashed("sivu.htm")), "vanha");
    EXPECT_EQ(QDir(root + "/b").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"sivu.htm"});
    // Into its own folder a copy takes a free name, and the list shows it at once.
    choose(rightClickList("sivu"), "ShellPaste");
    choose(rightClickList("sivu"), "ShellPaste");
    list.setShowExtensions(true);
    EXPECT_EQ(list.captions(), QStringList({"sivu (kopio 2).htm", "sivu (kopio).htm", "sivu.htm"}));
}

TEST_F(ShellMenuTest, CutAndPasteMovesFilesAndFoldersOnce) {
    writeFile(root + "/a/alikansio/sisalla.txt", "s");
    choose(rightClickList("sivu"), "ShellCut");
    bool cut = false;
    EXPECT_EQ(fileops::clipboardFiles(&cut), QStringList{root + "/a/sivu.htm"});
    EXPECT_TRUE(cut);
    EXPECT_EQ(QApplication::clipboard()->mimeData()->data("application/x-kde-cutselection"), "1");
    choose(rightClickTree(root + "/b"), "ShellPaste");
    EXPECT_FALSE(QFile::exists(root + "/a/sivu.htm"));
    EXPECT_EQ(readFile(root + "/b/sivu.htm"), "<HTML>a</HTML>");
    EXPECT_TRUE(fileops::clipboardFiles().isEmpty());  // moved once; nothing left to paste
    choose(rightClickTree(root + "/a/alikansio"), "ShellCut");
    choose(rightClickTree(root + "/b"), "ShellPaste");
    EXPECT_EQ(readFile(root + "/b/alikansio/sisalla.txt"), "s");
    EXPECT_FALSE(QFileInfo::exists(root + "/a/alikansio"));
}

TEST_F(ShellMenuTest, MoveToTheWastebasketOfTheDataHome) {
    choose(rightClickList("sivu"), "ShellTrash");
    EXPECT_FALSE(QFile::exists(root + "/a/sivu.htm"));
    EXPECT_EQ(readFile(trashed("sivu.htm")), "<HTML>a</HTML>");
    EXPECT_TRUE(QFile::exists(root + "/data/Trash/info/sivu.htm.trashinfo"));
    EXPECT_TRUE(list.captions().isEmpty());
    choose(rightClickTree(root + "/a/alikansio"), "ShellTrash");
    EXPECT_TRUE(QFileInfo(trashed("alikansio")).isDir());
}

// Each failure gets the default error report and leaves the files as they were.
TEST_F(ShellMenuTest, FailedCommandsReportAndChangeNothing) {
    writeFile(root + "/a/toinen.htm", "t");
    list.reread();
    const auto before = [this] {
        QStringList out;
        for (const char* d : {"/a", "/a/alikansio", "/b"}) out << QDir(root + d).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        return out;
    };
    const QStringList files = before();
    // Renaming onto a name already taken.
    expectReport("Tiedostoa \"sivu.htm\" ei voi nimetä \"toinen.htm\".");
    list.itemModel()->item(int(list.captions().indexOf("sivu")), 0)->setText("toinen");
    EXPECT_EQ(list.captions(), QStringList({"sivu", "toinen"}));
    expectReport("Kansiota \"alikansio\" ei voi nimetä \"sivu.htm\".");
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a/alikansio"));
    tree.fileSystemModel()->setData(tree.currentIndex(), "sivu.htm", Qt::EditRole);
    // A folder pasted into itself, a new folder whose name is taken.
    choose(rightClickTree(root + "/a"), "ShellCopy");
    expectReport("Kansiota \"a\" ei voi siirtää tai kopioida itsensä sisään.");
    choose(rightClickTree(root + "/a/alikansio"), "ShellPaste");
    Prompt asked;
    ScriptedPrompts::Expected name;
    name.kind = PromptKind::Input;
    name.text = "Kansion nimi:";
    name.caption = "Uusi kansio";
    name.act = [](Prompt& p) { p.value = "alikansio"; };
    prompts.expect(name);
    expectReport("Kansiota ei voi luoda.");
    choose(rightClickList(""), "ShellNewFolder");
    // A file cut here and gone before the paste.
    choose(rightClickList("toinen"), "ShellCut");
    ASSERT_TRUE(QFile::rename(root + "/a/toinen.htm", root + "/toinen.htm"));
    expectReport("Kohdetta \"toinen.htm\" ei enää ole.");
    choose(rightClickTree(root + "/b"), "ShellPaste");
    ASSERT_TRUE(QFile::rename(root + "/toinen.htm", root + "/a/toinen.htm"));
    EXPECT_EQ(before(), files);
    EXPECT_FALSE(QFileInfo::exists(root + "/data/Trash"));
    EXPECT_EQ(prompts.pending(), 0);
}

TEST_F(ShellMenuTest, NewFolderTakesTheNameGiven) {
    ScriptedPrompts::Expected name;
    name.kind = PromptKind::Input;
    name.act = [](Prompt& p) {
        EXPECT_EQ(p.value, "Uusi kansio");
        p.value = "kuvat";
    };
    prompts.expect(name);
    choose(rightClickTree(root + "/b"), "ShellNewFolder");
    EXPECT_TRUE(QFileInfo(root + "/b/kuvat").isDir());
}

TEST_F(ShellMenuTest, PropertiesShowNameTypeSizeTimeAndPermissions) {
    const QString path = root + "/a/tiedot.htm";
    writeFile(path, QByteArray(1536, 'x'));
    list.reread();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), QFileDevice::FileModificationTime));
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                                QFile::ReadGroup));
    const QFileInfo info(path);
    struct Case {
        QString item;
        QStringList values;
    } cases[] = {
        // The type's description comes from the MIME database, in the user's language.
        {"tiedot", {"tiedot.htm", QMimeDatabase().mimeTypeForName("text/html").comment() + " (text/html)",
                    "1,5 kt (1536 tavua)", "5.3.2024 14:07:09",
                    "rw-r----- (omistaja " + info.owner() + ", ryhmä " + info.group() + ")"}},
        {"", {"a", "Kansio", "3 kohdetta"}},  // empty space: the list's folder
    };
    for (const Case& c : cases) {
        ScriptedPrompts::Expected shown;
        shown.kind = PromptKind::Modal;
        shown.act = [&](Prompt& p) {
            auto* d = qobject_cast<FilePropertiesDialog*>(p.window);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), "Ominaisuudet");
            const QList<QLabel*> labels = {d->NameValue, d->TypeValue, d->SizeValue, d->ModifiedValue, d->PermissionsValue};
            for (int i = 0; i < c.values.size(); ++i) EXPECT_EQ(labels[i]->text(), c.values[i]) << i;
        };
        prompts.expect(shown);
        choose(rightClickList(c.item), "ShellProperties");
    }
}

TEST_F(ShellMenuTest, OpenGoesToTheDesktopsDefaultAndAFolderToItsFileManager) {
    OpenedUrls opened;
    QDesktopServices::setUrlHandler("file", &opened, "open");
    choose(rightClickList("sivu"), "ShellOpen");
    choose(rightClickTree(root + "/b"), "ShellOpenFolder");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(opened.urls, QList<QUrl>({QUrl::fromLocalFile(root + "/a/sivu.htm"), QUrl::fromLocalFile(root + "/b")}));
}

class DesktopEntries : public ShellMenuTest {
protected:
    void entry(const QString& id, const QString& body) {
        writeFile(root + "/share/applications/" + id, "[Desktop Entry]\nType=Application\n" + body.toUtf8());
    }
};

// The applications registered for the file's type or a type it inherits, the desktop's default
// first; an entry the desktop hides, one that needs a terminal and one taken off are not offered.
TEST_F(DesktopEntries, OpenWithListsTheRegisteredApplicationsAndStartsOneOnThePath) {
    const QString record = root + "/record.txt";
    const QString script = root + "/record.sh";
    writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + record.toUtf8() + "\"\n");
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    entry("muokkain.desktop", "Name=Editor\nName[fi]=Muokkain\nMimeType=text/html;\nExec=\"" + script +
                                  "\" --tiedosto %f\n");
    entry("teksti.desktop", "Name=Teksti & koodi\nMimeType=text/plain;\nExec=teksti %U\n");
    entry("oletus.desktop", "Name=Oletus\nExec=oletus %u\n");
    entry("piilo.desktop", "Name=Piilo\nHidden=true\nMimeType=text/html;\nExec=piilo %f\n");
    entry("paate.desktop", "Name=Pääte\nTerminal=true\nMimeType=text/html;\nExec=paate %f\n");
    entry("poistettu.desktop", "Name=Poistettu\nExec=poistettu %f\n");
    entry("puuttuu.desktop", "Name=Puuttuu\nTryExec=/ei/ole/tätä\nMimeType=text/html;\nExec=puuttuu %f\n");
    writeFile(root + "/share/applications/mimeinfo.cache",
              "[MIME Cache]\ntext/html=poistettu.desktop;oletus.desktop;\n");
    writeFile(root + "/config/mimeapps.list", "[Default Applications]\ntext/html=oletus.desktop\n"
                                              "[Removed Associations]\ntext/html=poistettu.desktop;\n");
    const QString page = root + "/a/oma sivu 'x'.htm";
    writeFile(page, "x");
    list.reread();
    ShellMenu* menu = rightClickList("oma sivu 'x'");
    QStringList names;
    for (const DesktopApp& app : menu->applications()) names << app.name;
    EXPECT_EQ(names, QStringList({"Oletus", "Muokkain", "Teksti & koodi"}));
    QMenu* openWith = menu->findChild<QMenu*>("ShellOpenWith");
    EXPECT_TRUE(openWith->menuAction()->isEnabled());
    QStringList captions;
    for (QAction* a : openWith->actions()) captions << a->text();
    ASSERT_EQ(captions, QStringList({"Oletus", "Muokkain", "Teksti && koodi"}));
    openWith->actions()[1]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return readFile(record).count('\n') == 3; }, 10000));
    EXPECT_EQ(readFile(record), "2\n--tiedosto\n" + page.toUtf8() + "\n");
}

// A FIFO opened for reading waits for a writer: the menu must not open one to look for entries.
TEST_F(DesktopEntries, RightClickReadsOnlyRegularFilesForEntriesAndAssociations) {
    entry("muokkain.desktop", "Name=Muokkain\nMimeType=text/html;\nExec=muokkain %f\n");
    FifoWatchdog fifos;
    ASSERT_TRUE(fifos.make(root + "/share/applications/putki"));
    ASSERT_TRUE(QFile::link(root + "/share/applications/putki", root + "/share/applications/putki.desktop"));
    ASSERT_TRUE(fifos.make(root + "/config/mimeapps.list"));
    ASSERT_TRUE(fifos.make(root + "/share/applications/mimeinfo.cache"));
    fifos.start();
    ShellMenu* menu = rightClickList("sivu");
    EXPECT_FALSE(fifos.stop()) << "a FIFO was opened";
    QStringList names;
    for (const DesktopApp& app : menu->applications())
        if (app.entryPath.startsWith(root)) names << app.name;
    EXPECT_EQ(names, QStringList({"Muokkain"}));
}

TEST(DesktopExec, FieldCodesFillInWithoutAShell) {
    DesktopApp app;
    app.name = "Sovellus";
    app.icon = "kuvake";
    app.entryPath = "/sovellukset/s.desktop";
    const QString file = "/tmp/a b;$(rm).htm";
    const QString url = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    struct Case {
        QString exec;
        QStringList expected;
    } cases[] = {
        {"editori %f", {"editori", file}},
        {"editori %F", {"editori", file}},
        {"selain --uusi %u", {"selain", "--uusi", url}},
        {"selain %U", {"selain", url}},
        {"\"/opt/oma ohjelma/bin\" --avaa=%f", {"/opt/oma ohjelma/bin", "--avaa=" + file}},
        {"ohjelma \"lainaus \\\"sisällä\\\"\" %f", {"ohjelma", "lainaus \"sisällä\"", file}},
        {"ohjelma %i --nimi %c %k 100%% %f", {"ohjelma", "--icon", "kuvake", "--nimi", "Sovellus", "/sovellukset/s.desktop", "100%", file}},
        {"ohjelma %d %m %f", {"ohjelma", file}},
        {"ohjelma", {"ohjelma", file}},  // no file code: the file comes last
        {"ohjelma %z", {}},               // unknown code
        {"ohjelma \"auki", {}},          // quote left open
        {"", {}},
    };
    for (const Case& c : cases) {
        app.exec = c.exec;
        EXPECT_EQ(desktopapps::commandLine(app, file), c.expected) << c.exec.toStdString();
    }
}

// An entry that hands the file to a shell: whatever the name holds, the recorder gets it as one
// argument and nothing in it runs.
TEST(DesktopExec, ShellEntriesGetTheNameQuotedAndRunNothingOfIt) {
    QTemporaryDir dir;
    const QString root = dir.path(), record = root + "/record", ran = root + "/X";
    const QString recorder = root + "/rec";
    writeFile(recorder, "#!/bin/sh\nfor a; do printf '%s|' \"$a\"; done > \"" + record.toUtf8() + "\"\n");
    ASSERT_TRUE(QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString execs[] = {
        "sh -c \"" + recorder + " %f\"",
        "bash -c \"exec " + recorder + " %f\"",
        "sh -c \"" + recorder + " \\\"$1\\\"\" sh %f",  // the field code alone as its own word
        "sh -c \"cd /tmp && " + recorder + " %f; true\"",
        "\"" + recorder + "\" \"%f\"",
    };
    const QString names[] = {"$(touch " + ran + ").htm", "`touch " + ran + "`.htm", "a b  c d.htm", "it's \"q\".htm",
                             "x; touch " + ran + ".htm", "-rf.htm", "\\$HOME\n.htm"};
    DesktopApp app;
    for (const QString& exec : execs) {
        for (const QString& name : names) {
            SCOPED_TRACE((exec + " / " + name).toStdString());
            const QString file = root + "/" + name;
            QFile::remove(record);
            app.exec = exec;
            const QStringList cmd = desktopapps::commandLine(app, file);
            ASSERT_FALSE(cmd.isEmpty());
            ASSERT_EQ(QProcess::execute(cmd.first(), cmd.mid(1)), 0);
            EXPECT_EQ(readFile(record), file.toUtf8() + "|");
            EXPECT_FALSE(QFileInfo::exists(ran));
        }
    }
}

TEST(DesktopExec, QuotedWordsWithMoreThanACodeTakeShellQuotedValues) {
    DesktopApp app;
    app.name = "Oma's";
    app.entryPath = "/sovellukset/o.desktop";
    const QString file = "/tmp/it's.htm";
    struct Case {
        QString exec;
        QStringList expected;
    } cases[] = {
        {"sh -c \"rec %f\"", {"sh", "-c", "rec '/tmp/it'\\''s.htm'"}},
        {"sh -c \"rec %u\"", {"sh", "-c", "rec '" + QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded).replace("'", "'\\''") + "'"}},
        {"sh -c \"rec %c %k\"", {"sh", "-c", "rec 'Oma'\\''s' /sovellukset/o.desktop", file}},
        {"rec \"%f\"", {"rec", file}},
        {"rec --tiedosto=%f", {"rec", "--tiedosto=" + file}},
        {"rec \"%%f\"", {"rec", "%f", file}},
    };
    for (const Case& c : cases) {
        app.exec = c.exec;
        EXPECT_EQ(desktopapps::commandLine(app, file), c.expected) << c.exec.toStdString();
    }
    app.exec = "sh -c \"rec %f\"";
    EXPECT_EQ(desktopapps::commandLine(app, "/tmp/plain_name-1.htm"), QStringList({"sh", "-c", "rec /tmp/plain_name-1.htm"}));
    app.exec = "rec %f";
    EXPECT_EQ(desktopapps::commandLine(app, "-x.htm").value(1), QDir::current().absoluteFilePath("-x.htm"));
}

#include "test_shellmenu.moc"
