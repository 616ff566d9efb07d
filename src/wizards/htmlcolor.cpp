/*
 * Writes a colour value as web digits by reversing its byte pairs: 0x0000FF gives FF0000.
 */
#include "wizards/htmlcolor.h"

QString ToHtmlColor(quint32 color) {
    const QString bgr = QStringLiteral("%1").arg(color, 6, 16, QLatin1Char('0')).toUpper();
    const int n = int(bgr.size());
    return bgr.mid(n - 2, 2) + bgr.mid(n - 4, 2) + bgr.mid(n - 6, 2);
}
