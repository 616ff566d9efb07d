#pragma once
#include <QString>

#include "platform/text/convert.h"

namespace htmlcolor {

constexpr qint32 clWindow = convert::clSystem + 5;
constexpr qint32 clWindowText = convert::clSystem + 8;

}  // namespace htmlcolor

// Six upper-case hexadecimal digits of a colour value ($00BBGGRR), red first; the caller writes the "#".
QString ToHtmlColor(quint32 color);
