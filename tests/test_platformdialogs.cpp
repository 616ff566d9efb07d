#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <QCheckBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "wizards/tintkuva.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "platform/desktop/filecolumns.h"
#include "platform/desktop/filetypes.h"
#include "platform/dialogs/finddialogs.h"
#include "platform/dialogs/prompts.h"
#include "platform/widgets/translations.h"

namespace {

// Runs `ask` with Qt's own prompts; `look` sees the dialog that opens and closes it.
template <typename Dialog>
void withRealDialog(const std::function<void()>& ask, const std::function<void(Dialog*)>& look) {
    setPromptService(nullptr);
    QTimer::singleShot(0, qApp, [look] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        look(d);
        d->reject();
    });
    // Never left waiting: a dialog still open later is dismissed and the test fails.
    QTimer::singleShot(10000, qApp, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    ask();
}

QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    texts.sort();
    return texts;
}

}  // namespace

class PlatformDialogs : public AppFixture {
protected:
    void TearDown() override {
        setPromptService(prompts.get());
        AppFixture::TearDown();
    }
};

TEST_F(PlatformDialogs, QtSpeaksFinnishWhileTheSpelledOutBoxesKeepTheirTexts) {
    ASSERT_TRUE(installPlatformTranslation());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Peru"));
    const struct {
        std::function<void()> ask;
        const char* caption;
        QStringList buttons;
    } boxes[] = {
        {[] { confirm(QStringLiteral("Tallennetaanko muutokset Nimetön?"), mbYes | mbNo | mbCancel); }, "Confirm",
         {"&No", "&Yes", "Cancel"}},
        {[] { showError(QStringLiteral("Virhe luettaessa tietoa")); }, "Error", {"OK"}},
        {[] { messageBox(QStringLiteral("  Haluatko avata tallentamatta edellistä?"), QStringLiteral("!"), MsgIcon::None,
                         mbOk | mbCancel); },
         "!", {"Cancel", "OK"}},
    };
    for (const auto& b : boxes) {
        QString caption;
        QStringList buttons;
        withRealDialog<QMessageBox>(b.ask, [&](QMessageBox* box) {
            caption = box->windowTitle();
            buttons = buttonTexts(box);
        });
        EXPECT_EQ(caption, QString::fromLatin1(b.caption));
        EXPECT_EQ(buttons, b.buttons) << b.caption;
    }
}

TEST_F(PlatformDialogs, FileDialogsStartInTheCurrentPagesFolderElseHome) {
    const QString folder = tempPath(QStringLiteral("sivut"));
    QDir().mkpath(folder);
    writeBytes(folder + QStringLiteral("/a.htm"), "<HTML>");
    EXPECT_EQ(fileDialogFolder(), QDir::homePath());  // untitled page
    prompts->openFile(folder + QStringLiteral("/a.htm"));
    MainForm->FileOpenItem->trigger();
    EXPECT_EQ(fileDialogFolder(), folder);
    QString shown;
    withRealDialog<QFileDialog>([] {
        Prompt p;
        p.kind = PromptKind::OpenFile;
        ::prompts().ask(p);
    }, [&](QFileDialog* d) { shown = d->directory().absolutePath(); });
    EXPECT_EQ(shown, folder);
    QDir(folder).removeRecursively();
    EXPECT_EQ(fileDialogFolder(), QDir::homePath());
}

namespace {

QStringList formLabels(QDialog* d) {
    QStringList texts;
    for (QLabel* l : d->findChildren<QLabel*>()) texts << l->text();
    return texts;
}

template <typename T>
QStringList texts(QDialog* d) {
    QStringList out;
    for (T* b : d->findChildren<T*>()) out << b->text();
    return out;
}

}  // namespace

// The find and replace dialogs read as the platform's Finnish ones, with Qt's word for Cancel.
TEST_F(PlatformDialogs, FindAndReplaceDialogsSpeakFinnish) {
    ASSERT_TRUE(installPlatformTranslation());
    TFindDialog find;
    TReplaceDialog replace;
    EXPECT_EQ(find.windowTitle(), "Etsi");
    EXPECT_EQ(replace.windowTitle(), "Korvaa");
    EXPECT_EQ(formLabels(&find), QStringList({"E&tsittävä:"}));
    EXPECT_EQ(formLabels(&replace), QStringList({"E&tsittävä:", "&Korvaava:"}));
    const QStringList options = {"&Vain kokonaiset sanat", "&Sama kirjainkoko"};
    EXPECT_EQ(texts<QCheckBox>(&find), options);
    EXPECT_EQ(texts<QCheckBox>(&replace), options);
    EXPECT_EQ(texts<QPushButton>(&find), QStringList({"&Etsi seuraava", "Peru"}));
    EXPECT_EQ(texts<QPushButton>(&replace), QStringList({"&Etsi seuraava", "K&orvaa", "Korvaa k&aikki", "Peru"}));
}

// The picture dialogs' filters are Finnish and list their patterns once, as Qt reads them.
TEST_F(PlatformDialogs, PictureFiltersAreFinnishAndListTheirPatternsOnce) {
    QStringList mapFilters;
    withRealDialog<QFileDialog>([] { ::prompts().ask(intkuva->OpenPictureDialog1); },
                                [&](QFileDialog* d) { mapFilters = d->nameFilters(); });
    EXPECT_EQ(mapFilters, QStringList({"Kaikki (*.jpg *.jpeg *.bmp)", "JPEG-kuvatiedosto (*.jpg)",
                                       "JPEG-kuvatiedosto (*.jpeg)", "Bittikartat (*.bmp)"}));
    QStringList pageFilters;
    withRealDialog<QFileDialog>([] { ::prompts().ask(Sivuvelho_sivu4->OpenPictureDialog1); },
                                [&](QFileDialog* d) { pageFilters = d->nameFilters(); });
    ASSERT_EQ(pageFilters.size(), 1);
    EXPECT_TRUE(pageFilters[0].startsWith("Kaikki (*.")) << pageFilters[0].toStdString();
    EXPECT_EQ(pageFilters[0].count('('), 1) << pageFilters[0].toStdString();
    EXPECT_FALSE(pageFilters[0].contains(';'));
}

TEST_F(PlatformDialogs, FileTypesAreNamedInFinnish) {
    const QString dir = tempPath("kansio");
    QDir().mkpath(dir);
    const struct {
        const char* name;
        const char* type;
    } cases[] = {{"sivu.htm", "HTML-asiakirja"}, {"SIVU.HTML", "HTML-asiakirja"}, {"kuva.jpg", "JPEG-kuva"},
                 {"kuva.gif", "GIF-kuva"},       {"lue.txt", "Tekstiasiakirja"},  {"outo.xyz", "XYZ-tiedosto"},
                 {"README", "Tiedosto"}};
    for (const auto& c : cases) {
        writeBytes(dir + "/" + c.name, "x");
        EXPECT_EQ(fileTypeName(QFileInfo(dir + "/" + c.name)), QString::fromUtf8(c.type)) << c.name;
    }
    EXPECT_EQ(fileTypeName(QFileInfo(dir)), "Tiedostokansio");
    EXPECT_EQ(fileTimeText(QDateTime(QDate(2027, 1, 3), QTime(9, 5))), "3.1.2027 9:05");
}

// The file dialogs' type and date columns come through the Finnish columns.
TEST_F(PlatformDialogs, FileDialogColumnsShowFinnishTypesAndDates) {
    const QString dir = tempPath("sivut");
    QDir().mkpath(dir + "/alikansio");
    writeBytes(dir + "/a.htm", "<HTML>");
    bool proxied = false;
    withRealDialog<QFileDialog>([&] {
        Prompt p;
        p.kind = PromptKind::OpenFile;
        p.initialDir = dir;
        ::prompts().ask(p);
    },
                                [&](QFileDialog* d) { proxied = qobject_cast<FileColumns*>(d->proxyModel()); });
    EXPECT_TRUE(proxied);
    QFileSystemModel files;
    FileColumns columns;
    columns.setSourceModel(&files);
    QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = files.setRootPath(dir);
    while (files.rowCount(root) < 2) ASSERT_TRUE(loaded.wait(5000));
    const QModelIndex page = columns.mapFromSource(files.index(dir + "/a.htm"));
    const QModelIndex folder = columns.mapFromSource(files.index(dir + "/alikansio"));
    EXPECT_EQ(columns.index(page.row(), 2, page.parent()).data().toString(), "HTML-asiakirja");
    EXPECT_EQ(columns.index(folder.row(), 2, folder.parent()).data().toString(), "Tiedostokansio");
    EXPECT_EQ(columns.index(page.row(), 3, page.parent()).data().toString(),
              QFileInfo(dir + "/a.htm").lastModified().toString("d.M.yyyy H:mm"));
    EXPECT_EQ(columns.index(page.row(), 0, page.parent()).data().toString(), "a.htm");
}
