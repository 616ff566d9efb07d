#include "platform/desktop/desktopapps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

#include "platform/text/errors.h"
#include "platform/text/filebytes.h"

namespace {

using Group = QHash<QString, QString>;
using KeyFile = QHash<QString, Group>;

// The bytes of a regular file, never opening anything else: a FIFO would wait for a writer.
QByteArray regularFileBytes(const QString& path) {
    QByteArray bytes;
    if (!QFileInfo(path).isFile()) return bytes;
    try {
        if (!filebytes::read(path, bytes)) bytes.clear();
    } catch (const EError&) {
        bytes.clear();
    }
    return bytes;
}

// The desktop's key files: "[Group]" lines and "key=value" lines, comments and blanks skipped.
KeyFile readKeyFile(const QString& path) {
    KeyFile out;
    QString group;
    for (const QString& raw : QString::fromUtf8(regularFileBytes(path)).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq > 0 && !out[group].contains(line.left(eq).trimmed()))
            out[group].insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return out;
}

QString unescapeString(const QString& value) {
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar c = value[++i];
        out += c == QLatin1Char('s') ? QChar(' ') : c == QLatin1Char('n') ? QChar('\n')
             : c == QLatin1Char('t') ? QChar('\t') : c == QLatin1Char('r') ? QChar('\r') : c;
    }
    return out;
}

QStringList listValue(const QString& value) {
    QStringList out;
    for (const QString& s : value.split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty()) out << s.trimmed();
    return out;
}

QStringList envList(const char* name, const QString& fallback) {
    const QString v = qEnvironmentVariable(name);
    QStringList out;
    for (const QString& d : (v.isEmpty() ? fallback : v).split(QLatin1Char(':')))
        if (!d.isEmpty()) out << QDir::cleanPath(d);
    return out;
}

QString envFolder(const char* name, const QString& fallback) {
    const QString v = qEnvironmentVariable(name);
    return QDir::cleanPath(v.isEmpty() ? QDir::homePath() + fallback : v);
}

// The desktop file ids of every entry, each to the file that wins: an id is the path below its
// applications folder with "/" turned into "-".
QHash<QString, QString> entryIndex() {
    QHash<QString, QString> out;
    for (const QString& folder : desktopapps::applicationFolders()) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString id = QDir(folder).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (!out.contains(id)) out.insert(id, path);
        }
    }
    return out;
}

// The mimeapps.list files, the strongest first.
QStringList associationFiles() {
    QStringList desktops;
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << d.toLower() + QStringLiteral("-mimeapps.list");
    desktops << QStringLiteral("mimeapps.list");
    QStringList folders{envFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"))};
    folders += envList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders += desktopapps::applicationFolders();
    QStringList out;
    for (const QString& f : folders)
        for (const QString& name : desktops) out << f + QLatin1Char('/') + name;
    return out;
}

std::optional<DesktopApp> loadEntry(const QString& id, const QString& path) {
    const Group g = readKeyFile(path).value(QStringLiteral("Desktop Entry"));
    if (g.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        g.value(QStringLiteral("Hidden")) == QLatin1String("true") ||
        g.value(QStringLiteral("Terminal")) == QLatin1String("true") || g.value(QStringLiteral("Exec")).isEmpty())
        return std::nullopt;
    const QString tryExec = unescapeString(g.value(QStringLiteral("TryExec")));
    if (!tryExec.isEmpty() && QStandardPaths::findExecutable(tryExec).isEmpty() &&
        !(QDir::isAbsolutePath(tryExec) && QFileInfo(tryExec).isExecutable()))
        return std::nullopt;
    DesktopApp app;
    app.id = id;
    app.entryPath = path;
    for (const char* key : {"Name[fi_FI]", "Name[fi]", "Name"}) {
        app.name = unescapeString(g.value(QString::fromLatin1(key)));
        if (!app.name.isEmpty()) break;
    }
    app.exec = unescapeString(g.value(QStringLiteral("Exec")));
    app.icon = unescapeString(g.value(QStringLiteral("Icon")));
    app.workingDirectory = unescapeString(g.value(QStringLiteral("Path")));
    return app;
}

// The MIME types each entry names itself.
QHash<QString, QStringList> declaredTypes(const QHash<QString, QString>& entries) {
    QHash<QString, QStringList> out;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        out.insert(it.key(), listValue(readKeyFile(it.value()).value(QStringLiteral("Desktop Entry"))
                                           .value(QStringLiteral("MimeType"))));
    return out;
}

// The desktop's association lists and its applications folders' caches, read once per question.
struct Registrations {
    QList<KeyFile> lists, caches;
};

Registrations readRegistrations() {
    Registrations r;
    for (const QString& file : associationFiles()) r.lists << readKeyFile(file);
    for (const QString& folder : desktopapps::applicationFolders())
        r.caches << readKeyFile(folder + QStringLiteral("/mimeinfo.cache"));
    return r;
}

// The ids registered for one type, in the order the desktop gives them; the default first.
QStringList idsFor(const QString& type, const Registrations& registered, const QHash<QString, QStringList>& declaredTypes) {
    QStringList defaults, added;
    QSet<QString> removed;
    for (const KeyFile& k : registered.lists) {
        defaults += listValue(k.value(QStringLiteral("Default Applications")).value(type));
        for (const QString& id : listValue(k.value(QStringLiteral("Added Associations")).value(type)))
            if (!removed.contains(id)) added << id;
        for (const QString& id : listValue(k.value(QStringLiteral("Removed Associations")).value(type))) removed << id;
    }
    for (const KeyFile& cache : registered.caches)
        for (const QString& id : listValue(cache.value(QStringLiteral("MIME Cache")).value(type)))
            if (!removed.contains(id)) added << id;
    QStringList declared;  // entries that name the type themselves, where no cache lists them
    for (auto it = declaredTypes.begin(); it != declaredTypes.end(); ++it)
        if (!removed.contains(it.key()) && it.value().contains(type)) declared << it.key();
    declared.sort();
    return defaults + added + declared;
}

struct ExecWord {
    QString text;
    bool quoted = false;  // the entry put some of it in double quotes
};

// The Exec line's words: blanks separate them, double quotes keep blanks in one, and inside
// quotes a backslash keeps the next character. Null when a quote is left open.
std::optional<QList<ExecWord>> execWords(const QString& exec) {
    QList<ExecWord> words;
    ExecWord word;
    bool inWord = false, quoted = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            word.text += exec[++i];
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            word.quoted = inWord = true;
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inWord) words << word;
            word = ExecWord();
            inWord = false;
        } else {
            word.text += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words << word;
    return words;
}

// A text as one word of a POSIX shell's command line; plain names stay as they are.
QString shellQuoted(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (plain.match(text).hasMatch()) return text;
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

bool isFileCode(const QString& text) {
    static const QStringList codes{QStringLiteral("%f"), QStringLiteral("%F"), QStringLiteral("%u"), QStringLiteral("%U")};
    return codes.contains(text);
}

// One word with its field codes filled in; null for a code the desktop-entry format does not know.
// A quoted word that holds more than a code is a command line for the program, typically
// "sh -c": the values go in shell-quoted, so a name is never read as code or split. Unquoted, a
// value stands as it is, as the desktops' quote-then-split gives it.
std::optional<QStringList> expandWord(const ExecWord& word, const DesktopApp& app, const QString& file, bool& used) {
    if (word.text == QLatin1String("%i"))
        return app.icon.isEmpty() ? QStringList() : QStringList{QStringLiteral("--icon"), app.icon};
    const bool quote = word.quoted && !isFileCode(word.text);
    const auto value = [quote](const QString& v) { return quote ? shellQuoted(v) : v; };
    QString out;
    for (int i = 0; i < word.text.size(); ++i) {
        if (word.text[i] != QLatin1Char('%')) {
            out += word.text[i];
            continue;
        }
        if (++i == word.text.size()) return std::nullopt;
        switch (word.text[i].toLatin1()) {
        case 'f': case 'F': out += value(file); used = true; break;
        case 'u': case 'U': out += value(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)); used = true; break;
        case 'c': out += value(app.name); break;
        case 'k': out += value(app.entryPath); break;
        case '%': out += QLatin1Char('%'); break;
        case 'd': case 'D': case 'n': case 'N': case 'v': case 'm': break;  // deprecated: dropped
        default: return std::nullopt;
        }
    }
    if (out.isEmpty() && word.text.size() == 2) return QStringList();  // a dropped code leaves no empty argument
    return QStringList{out};
}

}  // namespace

namespace desktopapps {

QStringList commandLine(const DesktopApp& app, const QString& filePath) {
    const auto words = execWords(app.exec);
    if (!words || words->isEmpty()) return {};
    // Absolute, so that no name reaches a program or a shell with a leading "-".
    const QString file = QFileInfo(filePath).absoluteFilePath();
    QStringList out;
    bool used = false;
    for (const ExecWord& w : *words) {
        const auto expanded = expandWord(w, app, file, used);
        if (!expanded) return {};
        out += *expanded;
    }
    if (out.isEmpty()) return {};
    if (!used) out << file;  // an entry without a file code still gets the file the user chose
    return out;
}

bool open(const DesktopApp& app, const QString& filePath) {
    const QStringList cmd = commandLine(app, filePath);
    if (cmd.isEmpty()) return false;
    return QProcess::startDetached(cmd.first(), cmd.mid(1), app.workingDirectory);
}

QStringList applicationFolders() {
    QStringList out{envFolder("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/applications")};
    for (const QString& d : envList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        out << d + QStringLiteral("/applications");
    return out;
}

QList<DesktopApp> applicationsFor(const QString& mimeType) {
    const QMimeType mime = QMimeDatabase().mimeTypeForName(mimeType);
    QStringList types{mime.isValid() ? mime.name() : mimeType};
    if (mime.isValid()) types += mime.allAncestors();
    const QHash<QString, QString> entries = entryIndex();
    const QHash<QString, QStringList> declared = declaredTypes(entries);
    const Registrations registered = readRegistrations();
    QList<DesktopApp> out;
    QSet<QString> seen;
    for (const QString& type : types) {
        for (const QString& id : idsFor(type, registered, declared)) {
            if (seen.contains(id) || !entries.contains(id)) continue;
            seen << id;
            if (const auto app = loadEntry(id, entries.value(id))) out << *app;
        }
    }
    return out;
}

}  // namespace desktopapps
