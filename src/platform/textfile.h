#pragma once
#include <QString>
#include <QStringList>

// Documents and the settings file: read and written whole, CR LF. The settings file, the generated
// pages and new documents are Windows-1252 without a byte-order mark; a document read from UTF-8
// stays UTF-8.
namespace textfile {

enum class Result { Ok, Failed };

enum class Encoding { Ansi, Utf8, Utf8WithBom };

// Throws EError with the platform's message when the file cannot be opened or is no regular file
// of a size the editor can hold; returns Failed when reading fails after that. The text, decoded
// as readDocument decodes it, comes back with CR LF line ends.
Result read(const QString& path, QString& text);
// A document as the editor holds it, every line end (CR LF, lone CR, lone LF) one LF. Valid UTF-8
// holding a byte beyond ASCII is read as UTF-8 (its byte-order mark, if any, left out of the
// text); anything else as Windows-1252, which takes every byte. A NUL byte is kept and noted.
struct Document {
    QString lfText;
    Encoding encoding = Encoding::Ansi;
    bool holdsNul = false;
};
// Throws and fails as read() does.
Result readDocument(const QString& path, Document& document);
Document decodeDocument(const QByteArray& bytes);

// Writes each line followed by CR LF; a failed write leaves the old file (filebytes::write).
// Throws EError when the file cannot be created; returns Failed when the write or commit fails.
// A character that Windows-1252 lacks is written there as "?".
Result writeLines(const QString& path, const QStringList& lines, Encoding encoding = Encoding::Ansi);
// Writes a text as writeLines writes its lines: CR LF line ends, the last line ended too.
Result writeText(const QString& path, const QString& text, Encoding encoding = Encoding::Ansi);
// Writes a document's text as QTextDocument::toRawText gives it (U+2029 between blocks) with the
// bytes writeText writes for the same text with CR LF line ends.
Result writeRawText(const QString& path, const QString& raw, Encoding encoding);
QByteArray encodeRawText(const QString& raw, Encoding encoding);

// Line ends of any kind (CR LF, LF, CR) become CR LF.
QString normalizeLineEnds(const QString& text);
// The lines of a text as the platform's string lists split it: a final line break ends the last line.
QStringList splitLines(const QString& text);
// Every line followed by CR LF.
QString joinLines(const QStringList& lines);

}  // namespace textfile
