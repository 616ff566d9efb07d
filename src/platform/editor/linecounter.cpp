#include "platform/editor/linecounter.h"

#include <QAbstractTextDocumentLayout>
#include <QFutureWatcher>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include "platform/editor/memodocumentlayout.h"

namespace {
// Whether the block could be wider than a line: the widest each of its characters can be, summed.
bool mayWrap(const CharWidths& widths, const QTextBlock& block, qreal width) {
    if (!widths.mayBeWider(block.length() - 1, width)) return false;  // no need to read it
    return widths.mayWrap(block.text(), width);
}
}  // namespace

LineCounter::LineCounter(QTextDocument* doc) : m_doc(doc) {
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(50);  // a window being dragged wider is not counted at every step
    connect(m_timer, &QTimer::timeout, this, &LineCounter::start);
    m_watcher = new QFutureWatcher<void>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &LineCounter::jobFinished);
}

LineCounter::~LineCounter() { dropJob(); }

void LineCounter::setView(const LineCountView* view) {
    if (!view) {
        dropJob();
        m_timer->stop();
    }
    m_view = view;
}

void LineCounter::dropJob() {
    if (m_job) m_job->cancel();
    m_job.reset();
}

void LineCounter::noteChange(int from, int removed, int added) {
    if (m_job) m_editedSince.range.widen(from, removed, added);
    m_unchecked.widen(from, removed, added);
    if (m_view && m_unchecked.span() >= m_view->backgroundCountFrom()) schedule();
}

void LineCounter::noteNewWidth() {
    m_setting.width = -1;
    m_timer->start();
}

bool LineCounter::isSettled() const {
    return !m_job && (m_unchecked.isEmpty() || m_unchecked.from >= m_doc->lastBlock().position());
}

// The line width, font and options the layout breaks lines with; the width as the layout gave it
// to the first block.
WrapSetting LineCounter::wrapSetting() const {
    const qreal width = layoutWidth(m_doc);
    return {width < 0 ? 0 : width - 2 * m_doc->documentMargin(), m_doc->defaultFont(), m_doc->defaultTextOption()};
}

// Counts known for another setting are known no more.
const CharWidths& LineCounter::prepare(const WrapSetting& setting) {
    const CharWidths& widths = m_view->charWidths(setting.font);
    if (m_setting == setting) return widths;
    m_setting = setting;
    m_unchecked = {0, m_doc->characterCount() - 1};  // to the last position
    return widths;
}

// Lays out the blocks that may wrap, from the first whose count is not known exact up to target.
void LineCounter::countBefore(const QTextBlock& targetBlock) {
    if (!m_view || !m_view->wrapsLines()) return;
    const int target = targetBlock.position();
    const WrapSetting setting = wrapSetting();
    const CharWidths& widths = prepare(setting);
    if (m_unchecked.isEmpty() || m_unchecked.from >= target) return;
    finish();
    if (m_unchecked.isEmpty() || m_unchecked.from >= target) return;
    layOutUnchecked(target, widths, setting.width);
    if (m_unchecked.span() >= m_view->backgroundCountFrom()) schedule();
}

// Only the blocks before the target count; the rest stays for a later query. A block that cannot
// wrap is not touched at all: asking for its layout would make one.
void LineCounter::layOutUnchecked(int target, const CharWidths& widths, qreal width) {
    QAbstractTextDocumentLayout* layout = m_doc->documentLayout();
    const int lines = m_doc->lineCount();
    {
        // The layout's size signal would set the scroll bars again for every block; once is enough.
        const QSignalBlocker quiet(layout);
        QTextBlock b = m_doc->findBlock(m_unchecked.from);
        for (; b.isValid() && b.position() < target; b = b.next()) {
            if (mayWrap(widths, b, width) && b.layout()->lineCount() == 0) layout->blockBoundingRect(b);  // lays it out
            if (b.position() + b.length() > m_unchecked.to) break;
        }
    }
    m_unchecked.from = target;
    if (m_doc->lineCount() != lines) emit layout->documentSizeChanged(layout->documentSize());
}

void LineCounter::schedule() {
    if (!m_timer->isActive()) m_timer->start();
}

void LineCounter::start() {
    m_timer->stop();
    if (!m_view || !m_view->wrapsLines() || !m_view->isShown()) return;
    const WrapSetting setting = wrapSetting();
    const CharWidths& widths = prepare(setting);
    if (m_job && m_job->setting() == setting) return;  // when it ends, the rest follows
    dropJob();
    if (m_unchecked.isEmpty() || m_unchecked.span() < m_view->backgroundCountFrom()) return;
    LineCountJob::Source source = takeBlocks(widths, setting.width);
    const QPaintDevice* device = m_doc->documentLayout()->paintDevice();
    const QFont font = device ? QFont(setting.font, device) : setting.font;
    m_editedSince = {IndexRange(), m_doc->characterCount(), m_doc->blockCount()};
    m_job = LineCountJob::start(setting, font, std::move(source));
    m_watcher->setFuture(m_job->future());
}

// Only the lengths here; which blocks really may wrap the job reads from the raw text.
LineCountJob::Source LineCounter::takeBlocks(const CharWidths& widths, qreal width) const {
    const auto* layout = static_cast<const MemoDocumentLayout*>(m_doc->documentLayout());
    LineCountJob::Source source{m_doc->toRawText(), widths, layout->narrowWidths(), {}, 0, 0};
    QTextBlock b = m_doc->findBlock(m_unchecked.from);
    source.from = b.position();
    int number = b.blockNumber(), pos = source.from;
    for (; b.isValid(); b = b.next(), ++number) {
        const int length = b.length();
        if (widths.mayBeWider(length - 1, width)) source.blocks.push_back({number, pos, length});
        pos += length;
        if (pos > m_unchecked.to) break;
    }
    source.end = pos;
    return source;
}

void LineCounter::jobFinished() {
    if (!m_job || !m_job->isFinished()) return;
    apply();
    schedule();  // what changed while it counted
}

// A query that needs the counts waits for the running job, which is quicker than laying out here.
void LineCounter::finish() {
    if (!m_job) return;
    // Counts for another setting would be thrown away; edits since spoil only the blocks they touch.
    if (!(m_job->setting() == m_setting)) {
        dropJob();
        return;
    }
    m_job->wait();
    apply();
}

// Sets the counted blocks' line counts, but for blocks changed since they were taken; those, and
// any block that is not where the edits say, stay to be checked.
void LineCounter::apply() {
    const std::shared_ptr<LineCountJob> job = std::move(m_job);
    m_job.reset();
    prepare(wrapSetting());
    if (!job || !(job->setting() == m_setting)) return;
    m_unchecked = m_editedSince.range;
    QAbstractTextDocumentLayout* layout = m_doc->documentLayout();
    const int lines = m_doc->lineCount();
    applyBlocks(*job);
    m_unchecked.to = qMin(m_unchecked.to, m_doc->characterCount() - 1);  // no position beyond the last
    if (m_doc->lineCount() != lines) emit layout->documentSizeChanged(layout->documentSize());
    // What was edited while it counted is too little for a count of its own.
    if (!m_unchecked.isEmpty() && m_unchecked.span() < m_view->backgroundCountFrom()) countBefore(m_doc->lastBlock());
}

void LineCounter::applyBlocks(const LineCountJob& job) {
    QAbstractTextDocumentLayout* layout = m_doc->documentLayout();
    const QSignalBlocker quiet(layout);
    const QList<IndexRange> kept = m_view->blocksKeptLaidOut();
    auto isKept = [&](int number) {
        for (const IndexRange& r : kept)
            if (r.contains(number)) return true;
        return false;
    };
    for (const LineCountJob::Block& b : job.blocks()) {
        int position = b.position, number = b.number;
        if (!b.counted || !followEdits(position, number, b.length)) continue;
        QTextBlock block = m_doc->findBlockByNumber(number);
        if (block.position() != position || block.length() != b.length) {
            m_unchecked.include(position, position + b.length);
            continue;
        }
        if (isKept(number)) layout->blockBoundingRect(block);  // lays it out unless it is
        else block.setLineCount(b.lines);
    }
}

// Moves a block the count took to where it stands now; false when an edit since changed it.
bool LineCounter::followEdits(int& position, int& number, int length) const {
    const IndexRange& edited = m_editedSince.range;
    if (edited.isEmpty() || position + length <= edited.from) return true;  // before every change
    const int moved = m_doc->characterCount() - m_editedSince.characterCount;
    if (position <= edited.to - moved) return false;  // the range's end as it stood then
    position += moved;
    number += m_doc->blockCount() - m_editedSince.blockCount;
    return true;
}
