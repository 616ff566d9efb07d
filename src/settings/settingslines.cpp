#include "settings/settingslines.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "editor/taglibrary.h"
#include "platform/text/ansi.h"
#include "platform/text/datafile.h"
#include "platform/text/errors.h"
#include "platform/text/textfile.h"

bool SettingsLines::fitsOneLine(const QString& text) {
    // QTextDocument starts a block at U+2029 and at its frame marks U+FDD0 and U+FDD1.
    static const QString breaks = QStringLiteral("\r\n\u2029\uFDD0\uFDD1");
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return breaks.contains(c); });
}

namespace settingsfile {

QString path() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/Tuvaro_data.dat");
}

SettingsLines read(const QString& path) {
    if (QFileInfo(path).isDir()) throw EError(QStringLiteral("Cannot open file \"%1\". Is a directory").arg(path));
    return SettingsLines(textfile::splitLines(textfile::readDocument(path).lfText));
}

// Windows-1252, unless a path in the lines holds a character it lacks: the path must stay whole.
void write(const QString& path, const SettingsLines& lines) {
    const QString text = textfile::joinLines(lines.lines());
    const bool ansi = std::all_of(text.cbegin(), text.cend(), ansi::representable);
    const textfile::Encoding encoding = ansi ? textfile::Encoding::Ansi : textfile::Encoding::Utf8;
    textfile::writeText(path, text, encoding);
}

namespace {
// Lines 0 to 65, then 466 to 476.
QStringList ownDefaults() {
    return textfile::splitLines(readDataText(QStringLiteral("settings/defaults.dat")));
}
}  // namespace

QStringList commentLines() { return ownDefaults().mid(66 + 8); }

QStringList defaults() {
    const QStringList own = ownDefaults();
    // Lines 0 to 65 and 466 to 476 are ours; the tag library gives the 400 lines between.
    QStringList all = own.mid(0, 66);
    // The order matters because lines are addressed by number: 66 + 400 + 11 = 477.
    all += taglibrary::defaultSettingsLines();
    all += own.mid(66);
    return all;
}

}  // namespace settingsfile
