#include "platform/widgets/fit.h"

#include <QHeaderView>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QTreeView>

#include "platform/widgets/eventhook.h"
#include "platform/desktop/windowbounds.h"

namespace {

QSize neededSize(QWidget* window, const QSize& design) {
    if (QLayout* l = window->layout()) l->activate();
    return design.expandedTo(window->minimumSizeHint());
}

int wrappedHeight(const QString& text, const QFont& font, int width, QTextOption::WrapMode wrap) {
    int height = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(wrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setLeadingIncluded(true);  // as the plain-text box lays out its lines
            height += qCeil(line.height());
        }
        layout.endLayout();
    }
    return height;
}

}  // namespace

namespace fit {

void setFixedDesignSize(QWidget* window, const QSize& design) { window->setFixedSize(neededSize(window, design)); }

void resizeToDesign(QWidget* window, const QSize& design) { window->resize(neededSize(window, design)); }

void fitWholeText(QPlainTextEdit* box, int minHeight) {
    const int margin = qCeil(box->document()->documentMargin());
    const int frame = box->frameWidth();
    const int width = box->width() - 2 * (frame + margin);
    const int text = wrappedHeight(box->toPlainText(), box->font(), width, box->wordWrapMode());
    // The box scrolls unless a pixel is left below the bottom margin.
    box->setFixedHeight(qMax(minHeight, text + 2 * (frame + margin) + 1));
}

void scrollSideways(QTreeView* tree) {
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QScrollArea* scrollingBody(QWidget* body) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(body);
    return area;
}

namespace {

void fitInWorkArea(QWidget* window, QScrollArea* body) {
    const QSize whole = body->widget()->sizeHint();
    body->setMinimumSize(whole);
    if (QLayout* l = window->layout()) l->activate();
    const QMargins frame = windowbounds::frameMargins(window);
    const int room = windowbounds::availableArea(window).height() - frame.top() - frame.bottom();
    const int excess = window->minimumSizeHint().height() - room;
    // Room beside the body for its scroll bar, so that nothing under it is covered.
    if (excess > 0)
        body->setMinimumSize(whole.width() + body->verticalScrollBar()->sizeHint().width(),
                             qMax(0, whole.height() - excess));
    if (QLayout* l = window->layout()) l->activate();
    window->setFixedSize(window->minimumSizeHint());
}

}  // namespace

void setFixedSizeInWorkArea(QWidget* window, QScrollArea* body) {
    fitInWorkArea(window, body);
    onEvent(window, QEvent::Show, body, [window, body] { fitInWorkArea(window, body); });
}

}  // namespace fit
