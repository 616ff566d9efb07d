#pragma once
#include <QByteArray>
#include <QString>

// The Windows ANSI code page (Windows-1252) of documents, settings and edit controls.
namespace ansi {

// 0x80..0x9F; the five bytes the code page leaves undefined map to the C1 control of the same value.
inline constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline char16_t toUnicode(unsigned char b) { return (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b); }

bool toByteBeyondLatin1(char16_t u, char& out);
// The character's byte; false when the code page lacks it. Inline: encoders call it per character.
inline bool toByte(char16_t u, char& out) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        out = char(u);
        return true;
    }
    return toByteBeyondLatin1(u, out);
}

QString decode(const QByteArray& bytes);
// Characters the code page lacks are written as "?"; 'ok' tells whether any were.
QByteArray encode(const QString& text, bool* ok = nullptr);
bool representable(QChar c);
// Turns every character the code page lacks into "?", as the edit controls do on input.
QString filter(const QString& text);

}  // namespace ansi
