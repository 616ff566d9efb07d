#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "appfixture.h"
#include "editor/tmainform.h"
#include "platform/prompts.h"
#include "platform/translations.h"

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
