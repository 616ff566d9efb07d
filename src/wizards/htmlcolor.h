#pragma once
#include <QString>
#include <QtGlobal>

// Colour values are $00BBGGRR (red in the low byte); the platform's system colours are
// $800000nn, nn being the system colour's number.
namespace htmlcolor {

constexpr quint32 clWindow = 0x80000005;
constexpr quint32 clWindowText = 0x80000008;

// A system colour as the RGB value the system shows for it; any other value unchanged.
quint32 colorToRgb(quint32 color);

}  // namespace htmlcolor

// Six upper-case hexadecimal digits, red first; the caller writes the "#".
QString ToHtmlColor(quint32 color);
