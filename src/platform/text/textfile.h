#pragma once
#include <QString>
#include <QStringList>

#include "platform/text/errors.h"

// Documents and the settings file: read and written whole, CR LF. The settings file, the generated
// pages and new documents are Windows-1252 without a byte-order mark; a document read from UTF-8
// stays UTF-8.
namespace textfile {

enum class Encoding { Ansi, Utf8, Utf8WithBom };

// Every failure throws: EError with the platform's message when the file cannot be opened (or is
// no regular file of a size the editor can hold) or cannot be created, and IoError, with the
// system's reason, when reading or writing fails after that.
class IoError : public EError {
public:
    using EError::EError;
};

// The text, decoded as readDocument decodes it, with CR LF line ends.
QString read(const QString& path);
// A document as the editor holds it, every line end (CR LF, lone CR, lone LF) one LF. Valid UTF-8
// holding a byte beyond ASCII is read as UTF-8 (its byte-order mark, if any, left out of the
// text); anything else as Windows-1252, which takes every byte. A NUL byte is kept and noted.
struct Document {
    QString lfText;
    Encoding encoding = Encoding::Ansi;
    bool holdsNul = false;
    // A text document takes U+2029 as a block break: in a UTF-8 text that holds one, each stands
    // as this noncharacter (one the text lacks), and goes back when the text is written.
    QChar separatorStandIn;
};
Document readDocument(const QString& path);
Document decodeDocument(const QByteArray& bytes);

// Writes each line followed by CR LF; a failed write leaves the old file (filebytes::write).
// A character that Windows-1252 lacks is written there as "?".
void writeLines(const QString& path, const QStringList& lines, Encoding encoding = Encoding::Ansi);
// Writes a text as writeLines writes its lines: CR LF line ends, the last line ended too.
void writeText(const QString& path, const QString& text, Encoding encoding = Encoding::Ansi);
// Writes a document's text as QTextDocument::toRawText gives it (U+2029 between blocks) with the
// bytes writeText writes for the same text with CR LF line ends; a UTF-8 text's stand-in for
// U+2029 (Document::separatorStandIn) is written as U+2029.
void writeRawText(const QString& path, const QString& raw, Encoding encoding, QChar standIn = QChar());
QByteArray encodeRawText(const QString& raw, Encoding encoding, QChar standIn = QChar());

// Line ends of any kind (CR LF, LF, CR) become CR LF.
QString normalizeLineEnds(const QString& text);
// The lines of a text as the platform's string lists split it: a final line break ends the last line.
QStringList splitLines(const QString& text);
// Every line followed by CR LF.
QString joinLines(const QStringList& lines);

}  // namespace textfile
