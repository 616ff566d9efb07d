#include "platform/widgets/rowspanestyle.h"

#include <QApplication>

#include "platform/widgets/wrappingtabbar.h"

RowsPaneStyle::RowsPaneStyle(const WrappingTabBar* rows) : QProxyStyle(QApplication::style()->name()), m_rows(rows) {}

const QStyleOption* RowsPaneStyle::measured(const QStyleOption* option, QStyleOptionTabWidgetFrame& copy) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (!frame) return option;
    copy = *frame;
    copy.tabBarSize = m_rows->sizeHint();
    return &copy;
}

QRect RowsPaneStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    QStyleOptionTabWidgetFrame copy;
    return QProxyStyle::subElementRect(element, measured(option, copy), widget);
}

QSize RowsPaneStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const {
    QStyleOptionTabWidgetFrame copy;
    return QProxyStyle::sizeFromContents(type, measured(option, copy), size, widget);
}
