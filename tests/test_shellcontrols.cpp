#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include "platform/text/errors.h"
#include "platform/desktop/shellcontrols.h"
#include "scriptedprompts.h"

class ShellControls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The canonical path has its symbolic links resolved, so paths built from root still
        // compare equal to the reported ones where the temporary directory is itself reached
        // through a link.
        root = QDir(dir.path()).canonicalPath();
        QDir(root).mkpath(QStringLiteral("a/b"));
        QFile f(root + "/a/tiedosto.htm");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Declared before the tree and so destroyed after it: the tree and its file system model are
    // gone before the directory is removed from disk.
    QTemporaryDir dir;
    QString root;
    SystemTreeView tree;
};

TEST_F(ShellControls, SelectedFolderReadsBackAsSet) {
    EXPECT_TRUE(tree.selectedFolder().isEmpty());
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a/b"));
    EXPECT_EQ(tree.selectedFolder(), root + "/a/b");
    // The path is cleaned on the way in: a/../a/ with its trailing slash reads back as plain a.
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a/../a/"));
    EXPECT_EQ(tree.selectedFolder(), root + "/a");
    // A file or a missing path is no folder: the selection stays.
    EXPECT_FALSE(tree.setSelectedFolder(root + "/a/tiedosto.htm"));
    EXPECT_FALSE(tree.setSelectedFolder(root + "/puuttuu"));
    EXPECT_EQ(tree.selectedFolder(), root + "/a");
}

TEST_F(ShellControls, TreeShowsFoldersOnly) {
    QFileSystemModel* model = tree.fileSystemModel();
    // QFileSystemModel reads directories in the background, so the spy has to listen before
    // fetchMore asks for the rows, or the signal could be missed.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    const QModelIndex a = model->index(root + "/a");
    model->fetchMore(a);
    while (!loaded.contains(QVariantList{root + "/a"})) ASSERT_TRUE(loaded.wait(5000));
    // Folder a holds b and tiedosto.htm, so a count of one shows that the file was filtered out.
    ASSERT_EQ(model->rowCount(a), 1);
    EXPECT_EQ(model->fileName(model->index(0, 0, a)), QStringLiteral("b"));
}

TEST_F(ShellControls, NewFolderIsMadeUnderTheSelectionAndSelected) {
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a"));
    EXPECT_EQ(tree.newFolder(QStringLiteral("uusi")), root + "/a/uusi");
    EXPECT_TRUE(QFileInfo(root + "/a/uusi").isDir());
    EXPECT_EQ(tree.selectedFolder(), root + "/a/uusi");
    // A name that is not one folder name, or one already taken, makes nothing.
    EXPECT_TRUE(tree.newFolder(QStringLiteral("x/y")).isEmpty());
    // The selection is a/uusi by now, so a folder x would have been made under that one.
    EXPECT_FALSE(QFileInfo(root + "/a/uusi/x").exists());
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a"));
    EXPECT_TRUE(tree.newFolder(QStringLiteral("b")).isEmpty());
    EXPECT_EQ(tree.selectedFolder(), root + "/a");
}

TEST_F(ShellControls, ComboFollowsTheTreeAndMovesIt) {
    SystemComboBox combo;
    combo.setTree(&tree);
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a/b"));
    EXPECT_EQ(combo.folder(), root + "/a/b");
    EXPECT_EQ(combo.currentText(), QStringLiteral("b"));
    EXPECT_EQ(combo.itemText(0), QStringLiteral("/"));
    // The entries run from the file system root down to the current folder: with b last, count() -
    // 2 is its parent a.
    const int parent = combo.count() - 2;
    EXPECT_EQ(combo.itemData(parent).toString(), root + "/a");
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so
    // the test sends the signal itself.
    emit combo.activated(parent);
    EXPECT_EQ(tree.selectedFolder(), root + "/a");
    EXPECT_EQ(combo.folder(), root + "/a");
}

// Renaming the selected folder, or one above it, in place moves the path box and the folder read
// to the new path.
TEST_F(ShellControls, RenamedSelectedFolderIsFollowedByThePathBoxAndTheReading) {
    SystemComboBox combo;
    combo.setTree(&tree);
    QSignalSpy read(&tree, &SystemTreeView::folderRead);
    tree.show();
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a/b"));
    const struct {
        const char* folder;
        const char* name;
        const char* selectedAfter;
    } cases[] = {{"/a/b", "uusi", "/a/uusi"}, {"/a", "yla", "/yla/uusi"}};
    for (const auto& c : cases) {
        QFileSystemModel* model = tree.fileSystemModel();
        const QModelIndex renamed = model->index(root + c.folder);
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->flags(renamed) & Qt::ItemIsEditable; }, 5000));
        ASSERT_TRUE(model->setData(renamed, QString::fromLatin1(c.name)));
        const QString now = root + c.selectedAfter;
        EXPECT_EQ(tree.selectedFolder(), now) << c.folder;
        EXPECT_EQ(combo.folder(), now) << c.folder;
        EXPECT_EQ(combo.itemData(combo.count() - 1).toString(), now) << c.folder;
        ASSERT_FALSE(read.isEmpty());
        EXPECT_EQ(read.last().first().toString(), now) << c.folder;
    }
}

TEST(ShellMask, MatchesAsThePlatformDoes) {
    struct Case {
        const char* mask;
        const char* name;
        bool match;
    };
    // The mask must cover the whole name, and case is ignored: *.txt takes Muistio.TXT but not
    // a.txt.bak. *.* also takes README, which has no dot, while *.htm* needs a dot right before
    // htm and so turns down a.xhtml.
    const Case cases[] = {
        {"*.*", "README", true},         {"*.*", "a.b", true},           {"*.htm*", "index.htm", true},
        {"*.htm*", "INDEX.HTML", true},  {"*.htm*", "a.xhtml", false},   {"*.txt", "Muistio.TXT", true},
        {"*.txt", "a.txt.bak", false},   {"*.java", "A.Java", true},     {"*.txt", "txt", false},
    };
    for (const Case& c : cases) EXPECT_EQ(shellMaskMatches(c.mask, c.name), c.match) << c.mask << " " << c.name;
}

class FileList : public ShellControls {
protected:
    void SetUp() override {
        // The base goes first because it sets root and makes the folder that these files are
        // written to.
        ShellControls::SetUp();
        for (const char* name : {"Index.htm", "kuva.jpg", "Muistio.TXT", "README", "x.htmlkopio"}) {
            QFile f(root + "/a/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Attached before the folder is selected, so that the selection reaches the list.
        list.setTree(&tree);
        ASSERT_TRUE(tree.setSelectedFolder(root + "/a"));
    }
    SystemListView list;
};

TEST_F(FileList, ShowsTheFilesOfTheTreesFolderThatPassTheMask) {
    EXPECT_EQ(list.folder(), root + "/a");
    list.setShowExtensions(true);
    // Folders are not listed; names keep their case.
    EXPECT_EQ(list.captions(), QStringList({"Index.htm", "kuva.jpg", "Muistio.TXT", "README", "tiedosto.htm",
                                            "x.htmlkopio"}));
    // The mask is tested against the full file name; x.htmlkopio passes because the last star
    // takes the rest of it.
    list.setMask("*.htm*");
    EXPECT_EQ(list.captions(), QStringList({"Index.htm", "tiedosto.htm", "x.htmlkopio"}));
    list.setMask("*.TXT");
    EXPECT_EQ(list.captions(), QStringList{"Muistio.TXT"});
    // The shell hides the extension of a type it knows.
    list.setShowExtensions(false);
    list.setMask("*.*");
    // x.htmlkopio keeps its ending because that is not a known type, and README has none to hide.
    EXPECT_EQ(list.captions(), QStringList({"Index", "kuva", "Muistio", "README", "tiedosto", "x.htmlkopio"}));
    QStringList headers;
    for (int c = 0; c < list.itemModel()->columnCount(); ++c)
        headers << list.itemModel()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"Nimi", "Koko", "Tyyppi", "Muokattu", "Atribuutit"}));
}

// Each change in the folder used to rebuild every row: with thousands of files and another program
// writing there, the window stayed busy. Only the rows of files made, gone or changed may change.
TEST_F(FileList, ChangesInTheFolderTouchOnlyTheRowsOfTheFilesChanged) {
    const QString a = root + "/a/";
    for (int i = 0; i < 300; ++i) {
        QFile f(a + QString("t%1.htm").arg(i, 3, 10, QChar('0')));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    list.reread();
    ASSERT_TRUE(list.selectFile(a + "t100.htm"));
    const QStringList before = list.captions();
    QHash<QString, QStandardItem*> items;
    for (int r = 0; r < list.itemModel()->rowCount(); ++r) items.insert(before[r], list.itemModel()->item(r, 0));
    QSignalSpy removed(list.itemModel(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(list.itemModel(), &QAbstractItemModel::rowsInserted);
    {
        QFile grown(a + "t200.htm");
        ASSERT_TRUE(grown.open(QIODevice::WriteOnly));
        grown.write(QByteArray(5000, 'x'));
    }
    ASSERT_TRUE(QFile::remove(a + "t010.htm"));
    QFile made(a + "t150b.htm");
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    // The list waits ten times its last read before reading again, at most 5 s; a slow build reads slowly.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.captions().contains("t150b") && !list.captions().contains("t010"); }, 15000));
    auto rows = [](const QSignalSpy& spy) {
        int n = 0;
        for (const QList<QVariant>& s : spy) n += s[2].toInt() - s[1].toInt() + 1;
        return n;
    };
    EXPECT_EQ(rows(removed), 1);
    EXPECT_EQ(rows(inserted), 1);
    QStringList expected = before;
    expected.removeOne("t010");
    expected.insert(expected.indexOf("t151"), "t150b");
    EXPECT_EQ(list.captions(), expected);
    for (int r = 0; r < list.itemModel()->rowCount(); ++r) {
        if (items.contains(expected[r])) {
            ASSERT_EQ(list.itemModel()->item(r, 0), items.value(expected[r])) << r;
        }
    }
    EXPECT_EQ(list.itemModel()->item(int(expected.indexOf("t200")), 1)->text(), "5 kt");
    EXPECT_EQ(list.selectedFile(), a + "t100.htm");
}

TEST_F(FileList, SelectedFileIsTheFullPathAndSurvivesARead) {
    EXPECT_TRUE(list.selectedFile().isEmpty());
    ASSERT_TRUE(list.selectFile(root + "/a/kuva.jpg"));
    EXPECT_EQ(list.selectedFile(), root + "/a/kuva.jpg");
    EXPECT_EQ(list.selectedCaption(), "kuva");
    list.reread();
    EXPECT_EQ(list.selectedFile(), root + "/a/kuva.jpg");
    // Only Muistio.TXT passes now. The selected kuva.jpg leaves the list and the selection goes
    // with it, and a file that is not listed cannot be selected.
    list.setMask("*.txt");
    EXPECT_TRUE(list.selectedFile().isEmpty());
    EXPECT_FALSE(list.selectFile(root + "/a/kuva.jpg"));
    // Another folder lists its own files.
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a/b"));
    EXPECT_TRUE(list.captions().isEmpty());
}

TEST_F(FileList, EditedCaptionRenamesTheFileKeepingTheHiddenExtension) {
    QStandardItemModel* model = list.itemModel();
    const int row = int(list.captions().indexOf("kuva"));
    ASSERT_GE(row, 0);
    model->item(row, 0)->setText("logo");
    EXPECT_TRUE(QFile::exists(root + "/a/logo.jpg"));
    EXPECT_FALSE(QFile::exists(root + "/a/kuva.jpg"));
    list.selectFile(root + "/a/logo.jpg");
    EXPECT_EQ(list.selectedFile(), root + "/a/logo.jpg");
    // A name already taken is refused with the default error report and the caption comes back.
    ScriptedPrompts prompts;
    prompts.message("Tiedostoa \"Index.htm\" ei voi nimetä \"tiedosto.htm\".", appTitle(), mbOk, Answer::Ok);
    const int other = int(list.captions().indexOf("Index"));
    model->item(other, 0)->setText("tiedosto");
    EXPECT_EQ(model->item(other, 0)->text(), "Index");
    EXPECT_TRUE(QFile::exists(root + "/a/Index.htm"));
}

// A file renamed to a name that sorts elsewhere moves to its place when the folder is read again;
// the rows after it were once listed twice.
TEST_F(FileList, FileRenamedOutOfOrderMovesToItsPlaceOnce) {
    const QStringList before = list.captions();
    const int row = int(before.indexOf("Index"));
    ASSERT_GE(row, 0);
    list.selectFile(root + "/a/Index.htm");
    list.itemModel()->item(row, 0)->setText("zz");
    QStringList expected = before;
    expected.removeAt(row);
    expected.append("zz");
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.captions() == expected; }, 15000)) << list.captions().join(",").toStdString();
    EXPECT_EQ(list.selectedFile(), root + "/a/zz.htm");
}

TEST_F(FileList, ViewStylesAndMenus) {
    EXPECT_EQ(list.viewStyle(), SystemListView::Details);
    EXPECT_EQ(list.currentView(), list.detailsView());
    list.setViewStyle(SystemListView::LargeIcons);
    EXPECT_EQ(list.currentView(), list.iconView());
    EXPECT_EQ(list.iconView()->viewMode(), QListView::IconMode);
    // List and LargeIcons share one QListView and differ only in its view mode; Details has a view
    // of its own.
    list.setViewStyle(SystemListView::List);
    EXPECT_EQ(list.iconView()->viewMode(), QListView::ListMode);
    // Both views show one selection.
    list.selectFile(root + "/a/README");
    EXPECT_EQ(list.iconView()->currentIndex().row(), list.captions().indexOf("README"));
    QMenu own;
    list.setPopupMenu(&own);
    EXPECT_EQ(list.contextMenu(), &own);
    list.setShellMenu(true);
    ASSERT_NE(list.contextMenu(), nullptr);
    // With the shell menu on, the list's own menu takes the place of the one that was set.
    EXPECT_NE(list.contextMenu(), &own);
    EXPECT_EQ(list.detailsView()->editTriggers(), QAbstractItemView::NoEditTriggers);
    list.setNamesReadOnly(false);
    EXPECT_NE(list.detailsView()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(ShellControls, RebuildKeepsTheSelectedFolderOpenAndComboGoesUp) {
    SystemComboBox combo;
    combo.setTree(&tree);
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a"));
    tree.expand(tree.currentIndex());
    tree.rebuild();
    EXPECT_EQ(tree.selectedFolder(), root + "/a");
    EXPECT_TRUE(tree.isExpanded(tree.currentIndex()));
    QDir(root).mkpath("a/uusi");  // a rebuilt tree knows folders made behind its back
    EXPECT_TRUE(tree.setSelectedFolder(root + "/a/uusi"));
    combo.goUp();
    EXPECT_EQ(tree.selectedFolder(), root + "/a");
    EXPECT_EQ(combo.folder(), root + "/a");
    // The root has no parent, so going up from here must leave the selection as it is.
    ASSERT_TRUE(tree.setSelectedFolder("/"));
    combo.goUp();
    EXPECT_EQ(tree.selectedFolder(), "/");
}

TEST_F(FileList, ListWaitsForTheUsersMoveThroughTheTreeToSettle) {
    tree.setReadDelay(100);
    const QModelIndex b = tree.fileSystemModel()->index(root + "/a/b");
    // Moving the current index directly starts the delay of 100 ms, so the list still shows the
    // old folder on the next line.
    tree.setCurrentIndex(b);  // as the arrow keys move it
    EXPECT_EQ(list.folder(), root + "/a");
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.folder() == root + "/a/b"; }, 5000));
    // The program's choice is read at once.
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a"));
    EXPECT_EQ(list.folder(), root + "/a");
}

// The grid lines' style sheet must not take the selected row's look: its name stays readable.
TEST_F(FileList, SelectedRowShowsItsNameOnTheHighlight) {
    list.resize(400, 200);
    ASSERT_TRUE(list.selectFile(root + "/a/README"));
    QTreeView* view = list.detailsView();
    const QRect cell = view->visualRect(list.itemModel()->index(int(list.captions().indexOf("README")), 0));
    const QImage shot = view->viewport()->grab().toImage();
    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    int onHighlight = 0, ink = 0;
    for (int x = cell.left() + 2; x < cell.right() - 2; ++x)
        for (int y = cell.top() + 2; y < cell.bottom() - 2; ++y) {
            const QColor c = shot.pixelColor(x * shot.width() / view->viewport()->width(), y * shot.height() / view->viewport()->height());
            if (c == highlight) ++onHighlight;
            else if (qGray(c.rgb()) > qGray(highlight.rgb()) + 60) ++ink;  // light text on the darker highlight
        }
    EXPECT_GT(onHighlight, 0);
    EXPECT_GT(ink, 10);
}

// A folder among many: the folders read after its selection push it down, a rebuilt tree reads
// them all again, and a new folder's place comes from sorting afterwards.
class FolderInView : public ShellControls {
protected:
    void SetUp() override {
        // Under the test's own folder, not the system's temporary one: the folders other programs
        // make and remove there would move the rows while a test looks at them.
        ASSERT_TRUE(quiet.isValid());
        root = QDir(quiet.path()).canonicalPath();
        for (int i = 0; i < 60; ++i) QDir(root).mkdir(QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0')));
        tree.resize(200, 150);
        tree.show();
    }
    void TearDown() override { tree.hide(); }
    QTemporaryDir quiet{QCoreApplication::applicationDirPath() + QStringLiteral("/folders-XXXXXX")};
    // Every folder on the way down to path read, each with its sub-folders, and what the model
    // does after a reading (sorting) done.
    void waitForFolders(const QString& path, int atLeast) {
        QFileSystemModel* model = tree.fileSystemModel();
        QStringList chain;
        for (QDir d(path);; ) {
            chain.prepend(d.absolutePath());
            if (d.isRoot() || !d.cdUp()) break;
        }
        for (const QString& folder : chain) {
            const QModelIndex i = model->index(folder);
            const int least = folder == path ? atLeast : 1;
            ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(i) >= least; }, 5000)) << folder.toStdString();
        }
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    void waitForRoot() { waitForFolders(root, 60); }
    // Wholly within the view's height, its name starting in view (a deep folder's row is wider).
    bool selectedInView() const { return inView(tree.visualRect(tree.currentIndex())); }
    // Once the folders are read: the model may still send what it learnt of them, and the view
    // follows each change when it has laid it out.
    bool comesIntoView() const {
        return QTest::qWaitFor([this] { return selectedInView(); }, 2000);
    }
    bool inView(const QRect& r) const {
        const QRect view = tree.viewport()->rect();
        return r.top() >= 0 && r.bottom() <= view.bottom() && r.left() >= 0 && r.left() < view.right();
    }
};

TEST_F(FolderInView, SelectedFolderIsInViewOnceItsSiblingsAreRead) {
    ASSERT_TRUE(tree.setSelectedFolder(root + "/k45"));
    waitForRoot();
    EXPECT_TRUE(comesIntoView()) << "after the first reading";
    tree.rebuild();
    waitForRoot();
    EXPECT_TRUE(comesIntoView()) << "after a rebuild";
}

TEST_F(FolderInView, NewFolderAndItsNameBoxAreInView) {
    const QString deep = root + "/a/b/c/d/e";
    QDir().mkpath(deep);
    tree.resize(140, 150);  // as narrow as the file manager's
    ASSERT_TRUE(tree.setSelectedFolder(deep));
    tree.expand(tree.currentIndex());
    // The folder is made while the model's listing of its parent, read before, is still on its
    // way: that listing drops the new row until the parent is read again.
    QThread::msleep(300);
    ASSERT_EQ(tree.newFolder(QStringLiteral("uusi")), deep + "/uusi");
    tree.editSelected();
    const auto nameBox = [&] { return tree.viewport()->findChild<QLineEdit*>(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameBox() != nullptr; }, 5000)) << "the new folder's name box opens";
    QTest::keyClicks(nameBox(), QStringLiteral("nimi"));
    waitForFolders(deep, 1);
    EXPECT_TRUE(comesIntoView());
    EXPECT_EQ(tree.selectedFolder(), deep + "/uusi");
    // The box follows its row when the view next lays out its editors, with what was typed in it.
    QPointer<QLineEdit> box;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        box = nameBox();
        return box && box->isVisible() && inView(box->geometry());
    }, 2000)) << "boxes " << tree.viewport()->findChildren<QLineEdit*>().size();
    if (box) {
        EXPECT_EQ(box->text(), QStringLiteral("nimi"));
    }
}

// Opening another folder by its arrow reads its sub-folders; the view stays where the user put it.
TEST_F(FolderInView, UsersOwnScrollingIsKeptWhileFoldersAreRead) {
    ASSERT_TRUE(tree.setSelectedFolder(root + "/k00"));
    waitForRoot();
    const QModelIndex last = tree.fileSystemModel()->index(root + "/k59");
    QDir(root).mkpath("k59/ala");
    // The user drags the scroll bar to where the last folder shows; what the reading still has
    // queued must not take the view back.
    tree.scrollTo(last);
    QScrollBar* bar = tree.verticalScrollBar();
    bar->setSliderPosition(bar->value());
    bar->triggerAction(QAbstractSlider::SliderMove);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QRect row = tree.visualRect(last);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(row.left() - tree.indentation() / 2, row.center().y()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.fileSystemModel()->rowCount(last) == 1; }, 5000));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(tree.isExpanded(last));
    EXPECT_TRUE(inView(tree.visualRect(last)));
    EXPECT_FALSE(selectedInView());
}
