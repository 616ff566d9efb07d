#pragma once
#include <QProxyStyle>
#include <QStyleOptionTabWidgetFrame>

class WrappingTabBar;

// Lays a page control out as if its tab bar were as large as the rows shown in its place: the
// application's style, with that size in every page-control option it measures.
class RowsPaneStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit RowsPaneStyle(const WrappingTabBar* rows);
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

private:
    // The option with the rows' size as its tab bar's, in copy, where it is a page control's.
    const QStyleOption* measured(const QStyleOption* option, QStyleOptionTabWidgetFrame& copy) const;
    const WrappingTabBar* m_rows;
};
