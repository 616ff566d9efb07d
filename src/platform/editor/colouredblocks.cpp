#include "platform/editor/colouredblocks.h"

#include <QTextBlock>

#include "platform/editor/memo.h"

ColouredBlocks::ColouredBlocks(MemoDocument* doc) : QObject(doc), m_doc(doc), m_blockCount(doc->blockCount()) {
    connect(doc, &MemoDocument::changeNoted, this, &ColouredBlocks::follow);
}

ColouredBlocks* ColouredBlocks::of(MemoDocument* doc) {
    auto* blocks = doc->findChild<ColouredBlocks*>(QString(), Qt::FindDirectChildrenOnly);
    return blocks ? blocks : new ColouredBlocks(doc);
}

void ColouredBlocks::set(const IndexRange& blocks) {
    m_blocks = blocks;
    m_blockCount = m_doc->blockCount();
}

// Lines inserted or removed renumber the blocks after them; the range follows, so that a coloured
// block pushed out of the view is still found and cleared. The blocks the edit replaced carry no
// colours, so the range never takes them in: a whole new text must not leave every block of it to
// be cleared, which would give each one a layout.
void ColouredBlocks::follow(int from, int, int added) {
    const int grown = m_doc->blockCount() - m_blockCount;
    m_blockCount += grown;
    if (grown == 0 || m_blocks.isEmpty()) return;
    const int at = m_doc->findBlock(from).blockNumber();
    if (at < 0 || m_blocks.to < at) return;
    // The old blocks at..lastHit were replaced by the new blocks at..at + added lines.
    const int addedBreaks = m_doc->findBlock(from + added).blockNumber() - at;
    const int lastHit = at + addedBreaks - grown;
    auto moved = [&](int n) { return n <= at ? n : n > lastHit ? n + grown : at; };
    m_blocks = {moved(m_blocks.from), moved(m_blocks.to)};
}
