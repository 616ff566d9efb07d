#include "platform/fit.h"

#include <QHeaderView>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTreeView>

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
