#include "testsession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace testsession {
namespace {

std::unique_ptr<QTemporaryDir>& sessionDir() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

QByteArray& mimeDirs() {
    static QByteArray dirs;
    return dirs;
}

QString makeDir(const QString& name) {
    const QString path = root() + QLatin1Char('/') + name;
    QDir().mkpath(path);
    return path;
}

// One folder per system data folder with a MIME database, holding a link to that database alone.
QByteArray linkMimeDatabases() {
    const QString system = qEnvironmentVariableIsEmpty("XDG_DATA_DIRS") ? QStringLiteral("/usr/local/share:/usr/share")
                                                                         : qEnvironmentVariable("XDG_DATA_DIRS");
    QStringList out;
    for (const QString& dir : system.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString mime = dir + QStringLiteral("/mime");
        if (!QFileInfo::exists(mime + QStringLiteral("/mime.cache")) && !QFileInfo(mime + QStringLiteral("/packages")).isDir())
            continue;
        const QString own = makeDir(QStringLiteral("system-mime-%1").arg(out.size()));
        QFile::link(mime, own + QStringLiteral("/mime"));
        out << own;
    }
    return out.join(QLatin1Char(':')).toLocal8Bit();
}

void set(const char* name, const QString& value) { qputenv(name, value.toLocal8Bit()); }

// The desktop's identity picks Qt's platform theme, and with it fonts, palette and dialogs.
void forgetDesktop() {
    for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME",
                             "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(name);
}

}  // namespace

void isolate() {
    sessionDir() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tuvaro-session-XXXXXX"));
    if (!sessionDir()->isValid()) qFatal("testsession: no temporary folder");
    mimeDirs() = linkMimeDatabases();
    // The X client finds the display's key through the home folder unless told where it is.
    const QString xauthority = QDir::homePath() + QStringLiteral("/.Xauthority");
    if (qEnvironmentVariableIsEmpty("XAUTHORITY") && QFileInfo::exists(xauthority)) set("XAUTHORITY", xauthority);
    set("HOME", makeDir(QStringLiteral("home")));
    set("XDG_CONFIG_HOME", makeDir(QStringLiteral("config")));
    set("XDG_CONFIG_DIRS", makeDir(QStringLiteral("etc")));
    set("XDG_DATA_HOME", makeDir(QStringLiteral("data")));
    QByteArray dataDirs = makeDir(QStringLiteral("share")).toLocal8Bit();
    if (!mimeDirs().isEmpty()) dataDirs += ':' + mimeDirs();
    qputenv("XDG_DATA_DIRS", dataDirs);
    set("XDG_CACHE_HOME", makeDir(QStringLiteral("cache")));
    set("XDG_STATE_HOME", makeDir(QStringLiteral("state")));
    const QString runtime = makeDir(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    set("XDG_RUNTIME_DIR", runtime);
    forgetDesktop();
}

QString root() { return sessionDir() ? sessionDir()->path() : QString(); }

QByteArray systemMimeDirs() { return mimeDirs(); }

}  // namespace testsession
