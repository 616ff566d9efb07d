#include "platform/editor/colormemo.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QTextLayout>

#include "platform/text/convert.h"
#include "platform/editor/colouredblocks.h"
#include "platform/editor/memodocumentlayout.h"

TColorMemo::TColorMemo(QWidget* parent) : TMemo(parent) {}

void TColorMemo::Refresh() { viewport()->update(); }

// The document left keeps its colours: shown again at the same place, it paints without laying
// its visible lines out anew.
void TColorMemo::showDocument(MemoDocument* doc) {
    m_spanStart = m_spanEnd = 0;
    TMemo::showDocument(doc);
}

void TColorMemo::paintEvent(QPaintEvent* e) {
    applyColours(e->rect());
    TMemo::paintEvent(e);
}

// The visible part of each block, cut to whole visual lines: a line scrolled off at the top or
// cut by the bottom edge is not part of the coloured text. Block tops add up block heights from
// the first visible block, as the editor itself places them.
QList<TColorMemo::Segment> TColorMemo::visibleSegments() const {
    QList<Segment> segments;
    const qreal height = viewport()->height();
    const QPointF offset = contentOffset();
    qsizetype textPos = 0;
    qreal y = 0;
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        QRectF r = blockBoundingRect(b);
        r.translate(0, y);
        y += r.height();
        r.translate(offset);
        if (r.top() >= height) break;
        const QTextLayout* layout = b.layout();
        Segment s{b, b.position(), QString(), r, -1, -1, textPos};
        bool cut = false;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = r.top() + line.y();
            if (top < -0.5) continue;  // scrolled off, perhaps but a pixel of it left
            if (top + line.height() > height + 0.5) {
                cut = true;
                break;
            }
            if (s.from < 0) s.from = line.textStart();
            s.to = line.textStart() + line.textLength();
        }
        if (s.from >= 0) {
            s.text = b.text();
            segments.append(s);
            textPos += s.to - s.from + 1;  // + the line break
        }
        if (cut || (s.from >= 0 && s.to < b.length() - 1)) break;
    }
    return segments;
}

// Selected text and tabs keep the memo's own drawing.
void TColorMemo::unclaimSelectionAndTabs(const QList<Segment>& segments, std::vector<int>& claims) const {
    for (qsizetype t = m_text.indexOf(QLatin1Char('\t')); t >= 0; t = m_text.indexOf(QLatin1Char('\t'), t + 1))
        claims[size_t(t)] = -1;
    const QTextCursor cursor = textCursor();
    for (const Segment& s : segments) {
        const int from = qMax(cursor.selectionStart() - s.pos, s.from);
        const int to = qMin(cursor.selectionEnd() - s.pos, s.to);
        for (int i = from; i < to; ++i) claims[size_t(s.textPos + i - s.from)] = -1;
    }
}

// The colour ranges of a segment: each run of characters claimed by one rule.
void TColorMemo::blockFormats(const Segment& s, const std::vector<int>& claims) {
    m_ranges.clear();
    m_owners.clear();
    const int* owners = claims.data() + s.textPos - s.from;
    for (int i = s.from; i < s.to;) {
        const int owner = owners[i];
        int j = i + 1;
        while (j < s.to && owners[j] == owner) ++j;
        if (owner >= 0) {
            m_ranges.append({i, j - i, m_formats[owner]});
            m_owners.append(owner);
        }
        i = j;
    }
}

// New formats drop the block's lines, laid out again as the block is drawn. A coloured block, like
// the caret's, keeps its shaped glyphs between paints: drawing it does not shape it again, which
// colours split into many pieces would make dear.
bool TColorMemo::setBlockFormats(const QTextBlock& block, const QList<QTextLayout::FormatRange>& formats) {
    QTextLayout* layout = block.layout();
    layout->setCacheEnabled(!formats.isEmpty() || isCaretBlock(block));
    if (layout->formats() == formats) return false;
    static_cast<MemoDocumentLayout*>(document()->documentLayout())->setBlockFormats(block, formats);
    return true;
}

// The layout keeps the document's shared copy of each format; taking those copies makes the next
// comparison with the layout's formats a pointer comparison.
void TColorMemo::adoptStoredFormats(const QTextBlock& block) {
    const QList<QTextLayout::FormatRange> stored = block.layout()->formats();
    for (qsizetype i = 0; i < stored.size() && i < m_owners.size(); ++i) m_formats[m_owners[i]] = stored[i].format;
}

void TColorMemo::refreshFormats() {
    QList<qint32> colours;
    for (const TColorRule& r : ColorRules) colours.append(r.DefKeyColor);
    if (colours == m_formatColours) return;
    m_formatColours = colours;
    m_formats.clear();
    for (qint32 c : colours) {
        QTextCharFormat f;
        f.setForeground(convert::toQColor(c));
        m_formats.append(f);
    }
}

void TColorMemo::clearFormatsOutside(const IndexRange& blocks) {
    const IndexRange was = ColouredBlocks::of(memoDocument())->blocks();
    for (int n = was.from; n <= was.to; ++n) {
        if (blocks.contains(n)) continue;
        const QTextBlock b = document()->findBlockByNumber(n);
        if (b.isValid() && !b.layout()->formats().isEmpty()) setBlockFormats(b, {});
    }
}

void TColorMemo::takeColouredText(const QList<Segment>& segments) {
    qsizetype size = 0;
    for (const Segment& s : segments) size += s.to - s.from + 1;
    m_text.clear();
    m_text.reserve(size);
    for (const Segment& s : segments) {
        m_text += QStringView(s.text).mid(s.from, s.to - s.from);
        m_text += QLatin1Char('\n');
    }
}

void TColorMemo::applyColours(const QRect& exposed) {
    const QList<Segment> segments = visibleSegments();
    takeColouredText(segments);
    std::vector<int> claims = m_claimer.claim(m_text, ColorRules);
    unclaimSelectionAndTabs(segments, claims);
    refreshFormats();
    const IndexRange blocks = segments.isEmpty() ? IndexRange()
                                                 : IndexRange{segments.first().block.blockNumber(),
                                                              segments.last().block.blockNumber()};
    clearFormatsOutside(blocks);
    QRect missed;
    for (const Segment& s : segments) {
        blockFormats(s, claims);
        if (!setBlockFormats(s.block, m_ranges)) continue;
        adoptStoredFormats(s.block);
        const QRect r = s.rect.toAlignedRect();
        if (!exposed.contains(r)) missed |= r;
    }
    ColouredBlocks::of(memoDocument())->set(blocks);
    m_spanStart = segments.isEmpty() ? 0 : segments.first().pos + segments.first().from;
    m_spanEnd = segments.isEmpty() ? 0 : segments.last().pos + segments.last().to;
    if (!missed.isNull()) viewport()->update(missed);
}

QList<IndexRange> TColorMemo::blocksKeptLaidOut() const {
    return TMemo::blocksKeptLaidOut() << ColouredBlocks::of(memoDocument())->blocks();
}

QColor TColorMemo::colourAt(int pos) const {
    const int q = fromCrlf(pos);
    if (q < m_spanStart || q >= m_spanEnd) return {};
    const QTextBlock b = document()->findBlock(q);
    for (const QTextLayout::FormatRange& r : b.layout()->formats()) {
        const int at = q - b.position();
        if (at >= r.start && at < r.start + r.length) return r.format.foreground().color();
    }
    return {};
}
