#include "appfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/windows.h"
#include "editor/tmainform.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"

void AppFixture::SetUp() {
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    QDir(m_dir->path()).mkpath(QStringLiteral("config"));
    // Has to come before the windows are built, so that settings looked up under this variable
    // land in the temporary folder.
    qputenv("XDG_CONFIG_HOME", configDir().toLocal8Bit());
    prompts = std::make_unique<ScriptedPrompts>();
    if (createWindows) {
        CreateWindows();
        processEvents();
    }
}

void AppFixture::TearDown() {
    DestroyWindows();
    processEvents();
    prompts.reset();
    const auto leaked = QApplication::topLevelWidgets();
    int visible = 0;
    QStringList windows;
    for (QWidget* w : leaked) {
        if (!qobject_cast<const QWidget*>(w)->parentWidget() && w->isVisible()) ++visible;
        if (w->inherits("TForm") || w->inherits("QMainWindow")) windows << w->objectName();
    }
    EXPECT_EQ(visible, 0) << "top-level windows left after the test";
    EXPECT_TRUE(windows.isEmpty()) << "windows never deleted: " << windows.join(' ').toStdString();
}

void AppFixture::processEvents() {
    // Repeated so that calls posted while one round runs are handled by the next.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

QString AppFixture::tempPath(const QString& name) const { return m_dir->path() + QLatin1Char('/') + name; }

void AppFixture::startSiteWizardFromMenu() {
    ScriptedPrompts::Expected start;
    start.kind = PromptKind::Modal;
    start.act = [](Prompt&) { Sivuvelho->Seuraava->click(); };
    prompts->expect(start);
    MainForm->Lispohja1->trigger();
}

void AppFixture::walkSiteWizardFromPage1() {
    Sivuvelho_sivu1->Button2->click();
    if (Sivuvelho_sivu2->isVisible()) Sivuvelho_sivu2->Button2->click();
    ASSERT_TRUE(Sivuvelho_sivu3->isVisible());
    Sivuvelho_sivu3->Button2->click();
    Sivuvelho_sivu4->Button2->click();
    ASSERT_TRUE(Sivuvelho_sivu5->isVisible());
}

void AppFixture::walkSiteWizardToPage5() {
    startSiteWizardFromMenu();
    const QString site = tempPath(QStringLiteral("site"));
    QDir().mkpath(site);
    Sivuvelho_sivu1->Edit1->setText(site);
    walkSiteWizardFromPage1();
}

QString AppFixture::configDir() const { return m_dir->path() + QStringLiteral("/config"); }

QByteArray AppFixture::readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void AppFixture::writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

void typeKeys(QWidget* w, const QString& text) { QTest::keyClicks(w, text); }
