#pragma once
#include <QColor>
#include <QFont>
#include <QStringList>

class QPrinter;

// The platform's plain-text printer output: each line at the left edge of the printable area,
// one below the other; a line wider than the page goes on over the next printed lines, and a
// new page starts when the next line does not fit.
namespace textprinter {
// Throws EError with the platform's message when the printer cannot be opened.
void print(QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& color);
}  // namespace textprinter
