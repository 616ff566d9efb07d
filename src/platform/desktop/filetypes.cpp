#include "platform/desktop/filetypes.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>

namespace {

// The types the program's users meet. Qt names file types only in the language of its default
// locale, and a folder in English whatever its translation.
const QHash<QString, QString>& knownTypes() {
    static const QHash<QString, QString> names = {
        {QStringLiteral("text/html"), QStringLiteral("HTML-asiakirja")},
        {QStringLiteral("text/plain"), QStringLiteral("Tekstiasiakirja")},
        {QStringLiteral("text/css"), QStringLiteral("CSS-tyylisivu")},
        {QStringLiteral("application/javascript"), QStringLiteral("JavaScript-tiedosto")},
        {QStringLiteral("text/javascript"), QStringLiteral("JavaScript-tiedosto")},
        {QStringLiteral("application/xml"), QStringLiteral("XML-asiakirja")},
        {QStringLiteral("application/pdf"), QStringLiteral("PDF-asiakirja")},
        {QStringLiteral("application/zip"), QStringLiteral("ZIP-arkisto")},
        {QStringLiteral("image/jpeg"), QStringLiteral("JPEG-kuva")},
        {QStringLiteral("image/gif"), QStringLiteral("GIF-kuva")},
        {QStringLiteral("image/png"), QStringLiteral("PNG-kuva")},
        {QStringLiteral("image/bmp"), QStringLiteral("BMP-kuva")},
        {QStringLiteral("image/x-icon"), QStringLiteral("Kuvake")},
        {QStringLiteral("image/vnd.microsoft.icon"), QStringLiteral("Kuvake")},
    };
    return names;
}

}  // namespace

QString fileTypeName(const QFileInfo& file) {
    if (file.isDir()) return QStringLiteral("Tiedostokansio");
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    const QString known = knownTypes().value(type.name());
    if (!known.isEmpty()) return known;
    const QString suffix = file.suffix();
    return suffix.isEmpty() ? QStringLiteral("Tiedosto") : suffix.toUpper() + QStringLiteral("-tiedosto");
}

QString fileTimeText(const QDateTime& when) { return when.toString(QStringLiteral("d.M.yyyy H:mm")); }
