#include "platform/text/filenames.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace filenames {
namespace {

constexpr char16_t kEscape = 0xDC00;

bool isEscape(const QString& s, qsizetype i) {
    const char16_t c = s.at(i).unicode();
    return c >= kEscape + 0x80 && c <= kEscape + 0xFF && (i == 0 || !s.at(i - 1).isHighSurrogate());
}

int sequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
}

}  // namespace

// One character at a time where the whole is not valid: a sequence that decodes and encodes back
// to itself is a character, any other byte is kept as its escape.
QString decode(const QByteArray& name) {
    const QString whole = QString::fromUtf8(name);
    if (whole.toUtf8() == name) return whole;
    QString out;
    for (qsizetype i = 0; i < name.size();) {
        const int n = sequenceLength(static_cast<unsigned char>(name[i]));
        const QByteArray piece = name.mid(i, n);
        const QString c = QString::fromUtf8(piece);
        if (n > 0 && piece.size() == n && c.toUtf8() == piece) {
            out += c;
            i += n;
        } else {
            out += QChar(char16_t(kEscape + static_cast<unsigned char>(name[i])));
            ++i;
        }
    }
    return out;
}

bool list(const QByteArray& folder, std::vector<QByteArray>& names) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return false;
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
        errno = 0;
    }
    const int err = errno;
    ::closedir(dir);
    errno = err;
    return err == 0;
}

QStringList undecodableNames(const QString& folder) {
    QStringList out;
    std::vector<QByteArray> names;
    list(encode(folder), names);
    for (const QByteArray& name : names)
        if (QString::fromUtf8(name).toUtf8() != name) out << decode(name);
    return out;
}

QByteArray encode(const QString& name) {
    bool escaped = false;
    for (qsizetype i = 0; i < name.size() && !escaped; ++i) escaped = isEscape(name, i);
    if (!escaped) return QFile::encodeName(name);
    QByteArray out;
    qsizetype run = 0;  // where the characters not yet encoded begin
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isEscape(name, i)) continue;
        out += QStringView(name).sliced(run, i - run).toUtf8();
        out += char(name.at(i).unicode() - kEscape);
        run = i + 1;
    }
    return out + QStringView(name).sliced(run).toUtf8();
}

}  // namespace filenames
