#include "platform/memodocumentlayout.h"

#include <QTextBlock>
#include <QTextDocument>

// The layout notes the change in the document, which the next edit would take for its own;
// marking it dirty here takes the note back at once.
void MemoDocumentLayout::setBlockFormats(const QTextBlock& block, const QList<QTextLayout::FormatRange>& formats) {
    block.layout()->setFormats(formats);
    m_formatsOnly = true;
    document()->markContentsDirty(block.position(), block.length());
    m_formatsOnly = false;
}

void MemoDocumentLayout::documentChanged(int from, int removed, int added) {
    if (m_formatsOnly) return;  // the block's lines are gone already and come back when asked for
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
}
