#include "platform/widgets/textprinter.h"

#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include "platform/text/errors.h"

namespace textprinter {
namespace {

// The pieces of one line that fit the page width, in order.
QStringList breakLine(const QString& line, const QFont& font, QPaintDevice* device, qreal width) {
    QString text = line;
    text.replace(QLatin1Char('\t'), QStringLiteral("        "));
    if (text.isEmpty()) return {QString()};
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(width);
        pieces << text.mid(l.textStart(), l.textLength());
    }
    layout.endLayout();
    return pieces;
}

}  // namespace

void print(QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& color) {
    QPainter painter;
    if (!painter.begin(&printer)) throw EError(QStringLiteral("Printer selected is not valid"));
    const QFont printFont(font, &printer);
    painter.setFont(printFont);
    painter.setPen(color);
    const QFontMetricsF metrics(printFont, &printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const qreal step = metrics.lineSpacing();
    qreal y = 0;
    for (const QString& line : lines) {
        for (const QString& piece : breakLine(line, printFont, &printer, page.width())) {
            if (y > 0 && y + step > page.height()) {
                if (!printer.newPage()) {
                    painter.end();
                    throw EError(QStringLiteral("Printing failed"));
                }
                y = 0;
            }
            painter.drawText(QPointF(0, y + metrics.ascent()), piece);
            y += step;
        }
    }
    painter.end();
}

}  // namespace textprinter
