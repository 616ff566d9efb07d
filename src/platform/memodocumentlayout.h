#pragma once
#include <QPlainTextDocumentLayout>
#include <QTextLayout>

// The line layout of a memo's document. New colours for a block drop the block's lines, which are
// laid out again when the block is next measured or drawn; Qt's own handling of the change would
// drop the lines of the blocks after it too, as many characters on as the block holds.
class MemoDocumentLayout : public QPlainTextDocumentLayout {
public:
    explicit MemoDocumentLayout(QTextDocument* doc) : QPlainTextDocumentLayout(doc) {}

    void setBlockFormats(const QTextBlock& block, const QList<QTextLayout::FormatRange>& formats);

protected:
    void documentChanged(int from, int removed, int added) override;

private:
    bool m_formatsOnly = false;
};
