/*
 * Moves whole files between encoded bytes and text with CR LF line ends. read decodes and then
 * normalizes; writeLines joins, encodes and commits through QSaveFile. A file that cannot be
 * opened throws EError, while later failures return Result::Failed, so callers must handle both.
 */
#include "platform/textfile.h"

#include <QFile>
#include <QSaveFile>

#include "platform/ansi.h"
#include "platform/errors.h"

namespace textfile {

QString normalizeLineEnds(const QString& text) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            // Skips the LF of a CR LF pair so that it counts as one break; CR CR LF gives two.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QStringList splitLines(const QString& text) {
    const QString t = normalizeLineEnds(text);
    if (t.isEmpty()) return {};
    QStringList lines = t.split(QLatin1String("\r\n"));
    // "a", CR LF, "b", CR LF splits into "a", "b" and an empty piece, which is dropped. Just one
    // is removed, so blank lines at the end survive.
    if (t.endsWith(QLatin1String("\r\n"))) lines.removeLast();
    return lines;
}

QString joinLines(const QStringList& lines) {
    QString out;
    for (const QString& l : lines) {
        out += l;
        out += QLatin1String("\r\n");
    }
    return out;
}

Result read(const QString& path, QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
    const QByteArray bytes = f.readAll();
    // The caller's text is untouched on failure.
    if (f.error() != QFileDevice::NoError) return Result::Failed;
    text = normalizeLineEnds(ansi::decode(bytes));
    return Result::Ok;
}

Result writeLines(const QString& path, const QStringList& lines) {
    QSaveFile f(path);
    // Where no temporary file can be created beside the target, Qt writes the target itself.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly))
        throw EError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, f.errorString()));
    const QByteArray bytes = ansi::encode(joinLines(lines));
    // Qt's commit loses an error of the final buffer flush, so flush and check first.
    if (f.write(bytes) != bytes.size() || !f.flush() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        return Result::Failed;
    }
    return f.commit() ? Result::Ok : Result::Failed;
}

}  // namespace textfile
