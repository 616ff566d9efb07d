#include "platform/editor/memodocumentlayout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/editor/linecount.h"

namespace {
// The width the views gave the layout is kept private in Qt 6.4, though every line of a block is
// laid out to it; an explicit instantiation may name a private member.
qreal viewWidth(const QPlainTextDocumentLayout& layout);
template <qreal (QPlainTextDocumentLayout::*Width)() const>
struct ViewWidth {
    friend qreal viewWidth(const QPlainTextDocumentLayout& layout) { return (layout.*Width)(); }
};
template struct ViewWidth<&QPlainTextDocumentLayout::textWidth>;

// A block's colours after an edit in it at 'at': those after the edit move with the text, and one
// that holds the edit takes in what came in. The next paint mostly finds them so, and the block is
// laid out once for the edit rather than once more for its colours.
QList<QTextLayout::FormatRange> movedFormats(const QList<QTextLayout::FormatRange>& formats, int at, int removed,
                                             int added) {
    QList<QTextLayout::FormatRange> moved;
    for (QTextLayout::FormatRange r : formats) {
        const int end = r.start + r.length;
        if (r.start >= at + removed) {
            r.start += added - removed;
        } else if (end > at) {
            r.start = qMin(r.start, at);
            r.length = qMax(at + added, end + added - removed) - r.start;
        }
        if (r.length > 0) moved.append(r);
    }
    return moved;
}
}  // namespace

// The layout notes the change in the document, which the next edit would take for its own;
// marking it dirty here takes the note back at once.
void MemoDocumentLayout::setBlockFormats(const QTextBlock& block, const QList<QTextLayout::FormatRange>& formats) {
    block.layout()->setFormats(formats);
    m_formatsOnly = true;
    document()->markContentsDirty(block.position(), block.length());
    m_formatsOnly = false;
}

// A deferred block has no geometry, which Qt's views take as a block out of reach.
QRectF MemoDocumentLayout::blockBoundingRect(const QTextBlock& block) const {
    if (block.isValid() && block.layout()->lineCount() == 0) {
        if (deferred(block)) return QRectF();
        if (laysOutItself(block)) const_cast<MemoDocumentLayout*>(this)->layOutBlock(block);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

MemoDocumentLayout::Deferral::Deferral(QTextDocument* doc, bool defer) {
    if (!defer || !doc) return;
    m_layout = dynamic_cast<MemoDocumentLayout*>(doc->documentLayout());
    if (m_layout) ++m_layout->m_deferrals;
}

MemoDocumentLayout::Deferral::~Deferral() {
    if (m_layout) --m_layout->m_deferrals;
}

bool MemoDocumentLayout::deferred(const QTextBlock& block) const {
    return m_deferrals > 0 && isLong(block.length());
}

void MemoDocumentLayout::documentChanged(int from, int removed, int added) {
    if (m_formatsOnly) return;  // the block's lines are gone already and come back when asked for
    const QTextDocument* doc = document();
    const QTextBlock block = doc->findBlock(from);
    const bool inOneBlock =
        doc->blockCount() == m_blockCount && block == doc->findBlock(qMax(0, from + removed + added - 1));
    if (inOneBlock && block.isValid() && deferred(block)) {
        dropEditedLines(block, from - block.position(), removed, added);
        return;
    }
    if (inOneBlock && laysOutItself(block)) {
        relayOutEdited(block, from - block.position(), removed, added);
        return;
    }
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
    m_blockCount = doc->blockCount();
}

bool MemoDocumentLayout::laysOutItself(const QTextBlock& block) const {
    return block.isValid() && isLong(block.length()) && viewWidth(*this) > 0 &&
           document()->defaultTextOption().wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// An edit inside a deferred block: its lines go, its colours move with the text.
void MemoDocumentLayout::dropEditedLines(const QTextBlock& block, int at, int removed, int added) {
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    if (!formats.isEmpty()) setBlockFormats(block, movedFormats(formats, at, removed, added));
    block.layout()->clearLayout();
    emit updateBlock(block);
}

// What Qt does for an edit inside one block.
void MemoDocumentLayout::relayOutEdited(const QTextBlock& block, int at, int removed, int added) {
    const qreal before = blockBoundingRect(block).height();
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    if (!formats.isEmpty()) setBlockFormats(block, movedFormats(formats, at, removed, added));
    layOutBlock(block);
    if (blockBoundingRect(block).height() == before) emit updateBlock(block);
    else emit update(QRectF(0., -document()->documentMargin(), 1000000000., 1000000000.));
}

// The steps of QPlainTextDocumentLayout's own layout of a block. The widest line it keeps count of
// matters only without wrapping, which is left to Qt.
void MemoDocumentLayout::layOutBlock(const QTextBlock& block) {
    QTextDocument* doc = document();
    const qreal margin = doc->documentMargin();
    const QTextOption option = doc->defaultTextOption();
    QTextLayout* tl = block.layout();
    int extraMargin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin = QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    layOutWrappedLines(*tl, layoutText(block.text(), !block.next().isValid(), option), option,
                       viewWidth(*this) - 2 * margin - extraMargin, narrowWidths());
    qreal height = 0;
    for (int i = 0; i < tl->lineCount(); ++i) {
        QTextLine line = tl->lineAt(i);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0) height += qCeil(line.leading());
    }
    const int before = doc->lineCount();
    const_cast<QTextBlock&>(block).setLineCount(block.isVisible() ? tl->lineCount() : 0);
    noteLineCount(before);
}

// A view that asks for a block's size while it follows the document's size may ask again in the
// signal: the signal is sent again once it has returned rather than from inside it.
void MemoDocumentLayout::noteLineCount(int before) {
    if (document()->lineCount() == before) return;
    if (m_inSizeSignal) {
        m_sizeChangedAgain = true;
        return;
    }
    m_inSizeSignal = true;
    do {
        m_sizeChangedAgain = false;
        emit documentSizeChanged(documentSize());
    } while (m_sizeChangedAgain);
    m_inSizeSignal = false;
}

// The document's font as the layout draws it, on its paint device.
const NarrowWidths& MemoDocumentLayout::narrowWidths() const {
    const QFont font = document()->defaultFont();
    if (!m_narrowKnown || m_narrowDevice != paintDevice() || !(m_narrowFont == font)) {
        m_narrowFont = font;
        m_narrowDevice = paintDevice();
        m_narrow = NarrowWidths::measure(m_narrowDevice ? QFont(font, m_narrowDevice) : font);
        m_narrowKnown = true;
    }
    return m_narrow;
}
