#include "platform/linecount.h"

#include <QTextLayout>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

bool WrapSetting::operator==(const WrapSetting& o) const {
    return width == o.width && font == o.font && option.tabStopDistance() == o.option.tabStopDistance() &&
           option.tabs() == o.option.tabs() && option.wrapMode() == o.option.wrapMode() &&
           option.flags() == o.option.flags() && option.textDirection() == o.option.textDirection() &&
           option.useDesignMetrics() == o.option.useDesignMetrics();
}

// The same steps as QPlainTextDocumentLayout::layoutBlock takes; the line positions it also sets
// do not move a break.
int countLines(const QString& text, const QFont& font, const QTextOption& option, qreal width) {
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

namespace {
// A copy with a private of its own.
QFont detached(const QFont& font) {
    QFont f = font;
    f.setKerning(!font.kerning());
    f.setKerning(font.kerning());
    return f;
}
}  // namespace

LineCountJob::LineCountJob(const WrapSetting& setting, std::vector<Block> blocks, int from, int end)
    : m_setting(setting), m_blocks(std::move(blocks)), m_from(from), m_end(end) {}

LineCountJob::~LineCountJob() = default;

std::shared_ptr<LineCountJob> LineCountJob::start(const WrapSetting& setting, const QFont& layoutFont,
                                                  std::vector<Block> blocks, int from, int end) {
    std::shared_ptr<LineCountJob> job(new LineCountJob(setting, std::move(blocks), from, end));
    qint64 total = 0;
    for (const Block& b : job->m_blocks) total += b.length;
    // A few chunks per thread, so that threads busy elsewhere hold back little.
    QThreadPool* pool = QThreadPool::globalInstance();
    const qint64 chunkChars = qMax<qint64>(16 * 1024, total / (4 * qMax(1, pool->maxThreadCount())));
    int first = 0;
    qint64 chars = 0;
    for (int i = 0; i < int(job->m_blocks.size()); ++i) {
        chars += job->m_blocks[size_t(i)].length;
        if (chars < chunkChars && i + 1 < int(job->m_blocks.size())) continue;
        job->m_chunks.push_back({first, i + 1, detached(layoutFont)});
        first = i + 1;
        chars = 0;
    }
    job->m_future = QtConcurrent::map(pool, job->m_chunks, [job](const Chunk& c) { job->count(c); });
    return job;
}

void LineCountJob::cancel() {
    m_cancelled = true;
    m_future.cancel();
}

void LineCountJob::count(const Chunk& chunk) {
    const QTextOption& option = m_setting.option;
    for (int i = chunk.first; i < chunk.last && !m_cancelled.load(std::memory_order_relaxed); ++i) {
        Block& b = m_blocks[size_t(i)];
        b.lines = countLines(b.text, chunk.font, option, m_setting.width);
        b.text = QString();
    }
}
