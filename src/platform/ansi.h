#pragma once
#include <QByteArray>
#include <QString>

// The Windows ANSI code page (Windows-1252) of documents, settings and edit controls.
namespace ansi {

QString decode(const QByteArray& bytes);
// Characters the code page lacks are written as "?"; 'ok' tells whether any were.
QByteArray encode(const QString& text, bool* ok = nullptr);
bool representable(QChar c);
// Turns every character the code page lacks into "?", as the edit controls do on input.
QString filter(const QString& text);

}  // namespace ansi
