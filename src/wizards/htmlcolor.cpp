#include "wizards/htmlcolor.h"

namespace htmlcolor {

quint32 colorToRgb(quint32 color) {
    if ((color & 0xFF000000u) != 0x80000000u) return color;
    switch (color) {
    case clWindow: return 0xFFFFFF;
    case clWindowText: return 0x000000;
    default: return 0xC0C0C0;  // the face colour of the classic scheme
    }
}

}  // namespace htmlcolor

QString ToHtmlColor(quint32 color) {
    const QString bgr = QStringLiteral("%1").arg(color, 6, 16, QLatin1Char('0')).toUpper();
    const int n = int(bgr.size());
    return bgr.mid(n - 2, 2) + bgr.mid(n - 4, 2) + bgr.mid(n - 6, 2);
}
