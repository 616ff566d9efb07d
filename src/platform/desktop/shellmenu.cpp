#include "platform/desktop/shellmenu.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include "platform/widgets/controls.h"
#include "platform/text/errors.h"
#include "platform/desktop/fileoperations.h"
#include "platform/desktop/filepropertiesdialog.h"
#include "platform/dialogs/prompts.h"

ShellMenu::ShellMenu(QWidget* owner, std::function<void()> rename)
    : QMenu(owner), m_rename(std::move(rename)), m_openWith(new QMenu(QStringLiteral("Avaa &sovelluksella"), this)) {
    setObjectName(QStringLiteral("ShellMenu"));
    m_openWith->setObjectName(QStringLiteral("ShellOpenWith"));
}

QAction* ShellMenu::command(const char* name, const QString& caption, std::function<void()> run) {
    QAction* a = addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connectGuardedFn(a, &QAction::triggered, this, std::move(run));
    return a;
}

void ShellMenu::prepare(const QString& item, const QString& folder) {
    m_item = item;
    m_folder = folder;
    clear();
    const bool on = !item.isEmpty();
    if (on && QFileInfo(item).isDir()) {
        command("ShellOpenFolder", QStringLiteral("&Avaa työpöydän tiedostonhallinnassa"), [this] { openDefault(m_item); });
    } else {
        command("ShellOpen", QStringLiteral("&Avaa"), [this] { openDefault(m_item); })->setEnabled(on);
        fillOpenWith();
        addMenu(m_openWith)->setEnabled(on && !m_apps.isEmpty());
    }
    addSeparator();
    command("ShellCut", QStringLiteral("&Leikkaa"), [this] { fileops::putOnClipboard({m_item}, true); })->setEnabled(on);
    command("ShellCopy", QStringLiteral("&Kopioi"), [this] { fileops::putOnClipboard({m_item}, false); })->setEnabled(on);
    command("ShellPaste", QStringLiteral("L&iitä"), [this] { paste(); })->setEnabled(!fileops::clipboardFiles().isEmpty());
    addSeparator();
    command("ShellTrash", QStringLiteral("Siirrä &roskakoriin"), [this] { moveToTrash(); })->setEnabled(on);
    command("ShellRename", QStringLiteral("&Nimeä uudelleen"), [this] { m_rename(); })->setEnabled(on);
    addSeparator();
    command("ShellNewFolder", QStringLiteral("&Uusi kansio..."), [this] { newFolder(); });
    addSeparator();
    command("ShellProperties", QStringLiteral("&Ominaisuudet"), [this] { properties(); });
}

void ShellMenu::fillOpenWith() {
    m_openWith->clear();
    m_apps = m_item.isEmpty() ? QList<DesktopApp>()
                              : desktopapps::applicationsFor(QMimeDatabase().mimeTypeForFile(m_item).name());
    for (int i = 0; i < m_apps.size(); ++i) {
        QAction* a = m_openWith->addAction(literalText(m_apps[i].name));
        a->setObjectName(QStringLiteral("ShellApp%1").arg(i));
        connectGuardedFn(a, &QAction::triggered, this, [this, i] { openWith(i); });
    }
}

// The desktop's default application; for a folder, its file manager.
void ShellMenu::openDefault(const QString& path) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        throw EError(QStringLiteral("Kohdetta \"%1\" ei voi avata").arg(QFileInfo(path).fileName()));
}

void ShellMenu::openWith(int index) {
    if (index < 0 || index >= m_apps.size()) return;
    if (!desktopapps::open(m_apps[index], m_item))
        throw EError(QStringLiteral("Sovellusta \"%1\" ei voi käynnistää").arg(m_apps[index].name));
}

void ShellMenu::paste() {
    fileops::pasteClipboard(m_folder);
    emit changed();
}

void ShellMenu::moveToTrash() {
    fileops::moveToTrash(m_item);
    emit changed();
}

void ShellMenu::newFolder() {
    Prompt p;
    p.kind = PromptKind::Input;
    p.caption = QStringLiteral("Uusi kansio");
    p.text = QStringLiteral("Kansion nimi:");
    p.value = QStringLiteral("Uusi kansio");
    if (prompts().ask(p) != Answer::Ok) return;
    fileops::makeFolder(m_folder, p.value);
    emit changed();
}

void ShellMenu::properties() {
    FilePropertiesDialog dialog(m_item.isEmpty() ? m_folder : m_item, parentWidget());
    execModal(&dialog);
}
