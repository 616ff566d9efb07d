#pragma once
#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QTextLayout>

#include "platform/editor/runbreaker.h"

// The line layout of a memo's document. New colours for a block drop the block's lines, which are
// laid out again when the block is next measured or drawn; Qt's own handling of the change would
// drop the lines of the blocks after it too, as many characters on as the block holds.
// A long block is laid out here, as Qt lays it out but without its cost on runs that have no break
// opportunity (see layOutWrappedLines).
class MemoDocumentLayout : public QPlainTextDocumentLayout {
public:
    explicit MemoDocumentLayout(QTextDocument* doc) : QPlainTextDocumentLayout(doc) {}

    void setBlockFormats(const QTextBlock& block, const QList<QTextLayout::FormatRange>& formats);
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int removed, int added) override;

private:
    bool laysOutItself(const QTextBlock& block) const;
    void layOutBlock(const QTextBlock& block);
    void relayOutEdited(const QTextBlock& block, int at, int removed, int added);
    void noteLineCount(int before);
    const NarrowWidths& narrowWidths() const;

    bool m_formatsOnly = false;
    int m_blockCount = 1;  // as Qt's layout last saw the document
    bool m_inSizeSignal = false;
    bool m_sizeChangedAgain = false;
    mutable QFont m_narrowFont;
    mutable const QPaintDevice* m_narrowDevice = nullptr;
    mutable bool m_narrowKnown = false;
    mutable NarrowWidths m_narrow;
};
