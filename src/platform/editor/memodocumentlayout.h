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

    // Shorter blocks are left to Qt: the most their runs can cost it is small.
    static bool isLong(qsizetype blockLength) { return blockLength > 1000; }

    void setBlockFormats(const QTextBlock& block, const QList<QTextLayout::FormatRange>& formats);
    // What tells a run wider than a line, for the document's font as the paint device has it.
    const NarrowWidths& narrowWidths() const;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // While one lives, Qt's caret bookkeeping lays out no long block: a memo nobody sees would
    // shape a megabyte line for a caret nobody sees. Such a block gets its lines when it is next
    // measured or drawn outside one.
    class Deferral {
    public:
        Deferral(QTextDocument* doc, bool defer);
        ~Deferral();
        Deferral(const Deferral&) = delete;
        Deferral& operator=(const Deferral&) = delete;

    private:
        MemoDocumentLayout* m_layout = nullptr;
    };

protected:
    void documentChanged(int from, int removed, int added) override;

private:
    bool laysOutItself(const QTextBlock& block) const;
    bool deferred(const QTextBlock& block) const;
    void dropEditedLines(const QTextBlock& block, int at, int removed, int added);
    void layOutBlock(const QTextBlock& block);
    void relayOutEdited(const QTextBlock& block, int at, int removed, int added);
    void noteLineCount(int before);

    bool m_formatsOnly = false;
    int m_deferrals = 0;
    int m_blockCount = 1;  // as Qt's layout last saw the document
    bool m_inSizeSignal = false;
    bool m_sizeChangedAgain = false;
    mutable QFont m_narrowFont;
    mutable const QPaintDevice* m_narrowDevice = nullptr;
    mutable bool m_narrowKnown = false;
    mutable NarrowWidths m_narrow;
};
