#include "platform/textfile.h"

#include "platform/ansi.h"
#include "platform/filebytes.h"

namespace textfile {

QString normalizeLineEnds(const QString& text) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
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
    QByteArray bytes;
    if (!filebytes::read(path, bytes)) return Result::Failed;
    text = normalizeLineEnds(ansi::decode(bytes));
    return Result::Ok;
}

Result writeLines(const QString& path, const QStringList& lines) {
    return filebytes::write(path, ansi::encode(joinLines(lines))) ? Result::Ok : Result::Failed;
}

}  // namespace textfile
