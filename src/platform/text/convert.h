#pragma once
#include <QColor>
#include <QString>

// Integers and colours as the platform converts them in settings and tag offsets.
namespace convert {

// Leading blanks, an optional sign, then decimal digits or "$" and hexadecimal digits.
// Anything else (trailing blanks, empty text, overflow) throws EError with
// "'<text>' is not a valid integer value".
int strToInt(const QString& text);
bool tryStrToInt(const QString& text, int& value);

// Colours are 32-bit values $00BBGGRR; the system colours are $80000000 + index, clNone $1FFFFFFF.
constexpr qint32 clNone = 0x1FFFFFFF;
constexpr qint32 clSystem = qint32(0x80000000);

// A colour name of the platform's table (any case), or an integer; throws like strToInt.
qint32 stringToColor(const QString& text);
// The name where the table has one, else "$" and eight upper-case hexadecimal digits.
QString colorToString(qint32 color);
bool colorToIdent(qint32 color, QString& name);
bool identToColor(const QString& name, qint32& color);

// The RGB value ($00BBGGRR) a colour is drawn with; system colours take fixed classic values.
quint32 colorToRGB(qint32 color);
QColor toQColor(qint32 color);
qint32 fromQColor(const QColor& c);

}  // namespace convert
