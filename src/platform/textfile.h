#pragma once
#include <QString>
#include <QStringList>

// Documents and the settings file: read and written whole, Windows-1252, CR LF, no byte-order mark.
namespace textfile {

enum class Result { Ok, Failed };

// Throws EError with the platform's message when the file cannot be opened or is no regular file
// of a size the editor can hold; returns Failed when reading fails after that. The text comes back
// with CR LF line ends.
Result read(const QString& path, QString& text);
// Writes each line followed by CR LF; a failed write leaves the old file (filebytes::write).
// Throws EError when the file cannot be created; returns Failed when the write or commit fails.
Result writeLines(const QString& path, const QStringList& lines);

// Line ends of any kind (CR LF, LF, CR) become CR LF.
QString normalizeLineEnds(const QString& text);
// The lines of a text as the platform's string lists split it: a final line break ends the last line.
QStringList splitLines(const QString& text);
// Every line followed by CR LF.
QString joinLines(const QStringList& lines);

}  // namespace textfile
