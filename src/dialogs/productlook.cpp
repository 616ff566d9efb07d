#include "dialogs/productlook.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/widgets/controls.h"

namespace productlook {

QPixmap banner(int width, int height) {
    QPixmap pm(width, height);
    QPainter p(&pm);
    QLinearGradient g(0, 0, width, 0);
    g.setColorAt(0, QColor(21, 84, 117));
    g.setColorAt(1, QColor(117, 170, 213));
    // A new pixmap has undefined contents, so the gradient has to cover all of it before the text
    // is drawn.
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    p.drawText(QRect(10, 0, width - 10, height), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tuvaro light"));
    return pm;
}

QPixmap picture(int width, int height) {
    QPixmap pm(width, height);
    QPainter p(&pm);
    // Runs from top to bottom, where the banner's runs from left to right.
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(175, 193, 190));
    g.setColorAt(1, QColor(21, 84, 117));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(21, 84, 117));
    p.setFont(QFont(QStringLiteral("Arial"), 28, QFont::Bold));
    p.drawText(QRect(12, 12, width, height / 2), Qt::AlignLeft, QStringLiteral("HTML"));
    return pm;
}

TLabel* homePageLink(QWidget* parent) {
    auto* link = new TLabel(QStringLiteral("Tuvaro light kotisivu"), parent);
    link->setObjectName(QStringLiteral("Label1"));
    link->setCursor(Qt::PointingHandCursor);
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // go unnoticed.
    link->setMouseTracking(true);
    link->setAutoFillBackground(true);
    QFont f(QStringLiteral("Sans Serif"), 8);
    f.setUnderline(true);
    link->setFont(f);
    QPalette pal = link->palette();
    pal.setColor(QPalette::Window, QColor(21, 84, 117));
    link->setPalette(pal);
    setLinkHover(link, false);
    // Measured last, when text and font are both settled.
    link->adjustSize();
    return link;
}

void setLinkHover(TLabel* link, bool hover) {
    // Changes the text colour on a copy of the palette, so the background set at creation
    // survives.
    QPalette pal = link->palette();
    pal.setColor(QPalette::WindowText, hover ? QColor(165, 218, 248) : QColor(117, 170, 213));
    link->setPalette(pal);
}

}  // namespace productlook
