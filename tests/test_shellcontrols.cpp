#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/shellcontrols.h"

class ShellControls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).canonicalPath();
        QDir(root).mkpath(QStringLiteral("a/b"));
        QFile f(root + "/a/tiedosto.htm");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir;
    QString root;
    SystemTreeView tree;
};

TEST_F(ShellControls, SelectedFolderReadsBackAsSet) {
    EXPECT_TRUE(tree.selectedFolder().isEmpty());
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a/b"));
    EXPECT_EQ(tree.selectedFolder(), root + "/a/b");
    ASSERT_TRUE(tree.setSelectedFolder(root + "/a/../a/"));
    EXPECT_EQ(tree.selectedFolder(), root + "/a");
    // A file or a missing path is no folder: the selection stays.
    EXPECT_FALSE(tree.setSelectedFolder(root + "/a/tiedosto.htm"));
    EXPECT_FALSE(tree.setSelectedFolder(root + "/puuttuu"));
    EXPECT_EQ(tree.selectedFolder(), root + "/a");
}

TEST_F(ShellControls, TreeShowsFoldersOnly) {
    QFileSystemModel* model = tree.fileSystemModel();
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    const QModelIndex a = model->index(root + "/a");
    model->fetchMore(a);
    while (!loaded.contains(QVariantList{root + "/a"})) ASSERT_TRUE(loaded.wait(5000));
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
    const int parent = combo.count() - 2;
    EXPECT_EQ(combo.itemData(parent).toString(), root + "/a");
    emit combo.activated(parent);
    EXPECT_EQ(tree.selectedFolder(), root + "/a");
    EXPECT_EQ(combo.folder(), root + "/a");
}
