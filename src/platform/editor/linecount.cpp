#include "platform/editor/linecount.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include "platform/text/ansi.h"

bool WrapSetting::operator==(const WrapSetting& o) const {
    return width == o.width && font == o.font && option.tabStopDistance() == o.option.tabStopDistance() &&
           option.tabs() == o.option.tabs() && option.wrapMode() == o.option.wrapMode() &&
           option.flags() == o.option.flags() && option.textDirection() == o.option.textDirection() &&
           option.useDesignMetrics() == o.option.useDesignMetrics();
}

bool CharWidths::mayWrap(QStringView text, qreal width) const {
    if (width <= 0) return true;
    if (!mayBeWider(text.size(), width)) return false;
    qreal sum = 0;
    for (QChar c : text) {
        sum += c.unicode() < 256 ? advance[c.unicode()] : other;
        if (sum >= width - 1) return true;
    }
    return false;
}

CharWidths CharWidths::measure(const QFont& font, qreal tabStop) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF regular(font), heavy(bold);
    auto widest = [&](QChar c) { return qMax(regular.horizontalAdvance(c), heavy.horizontalAdvance(c)); };
    CharWidths w;
    for (int c = 0; c < 256; ++c) w.advance[size_t(c)] = widest(QChar(c));
    // The rest of the ANSI code page lies above U+00FF (the euro sign, quotes, dashes ...).
    QByteArray high;
    for (int b = 0x80; b < 0xA0; ++b) high += char(b);
    for (QChar c : ansi::decode(high)) w.other = qMax(w.other, widest(c));
    w.advance['\t'] = qMax(w.advance['\t'], tabStop);
    w.widest = w.other;
    for (qreal a : w.advance) w.widest = qMax(w.widest, a);
    return w;
}

qreal layoutWidth(const QTextDocument* doc) {
    const QTextBlock first = doc->firstBlock();
    doc->documentLayout()->blockBoundingRect(first);
    const QTextLine line = first.layout()->lineAt(0);
    return line.isValid() ? line.width() + 2 * doc->documentMargin() : -1;
}

QString layoutText(QStringView blockText, bool lastBlock, const QTextOption& option) {
    QString t = blockText.toString();
    if (lastBlock && option.flags() & QTextOption::ShowDocumentTerminator) t += QChar(0xA7);
    else if (option.flags() & QTextOption::ShowLineAndParagraphSeparators) t += lastBlock ? QChar(0x20) : QChar(0xB6);
    return t;
}

// The lines as the memo's document layout breaks them; the line positions it also sets do not
// move a break.
int countLines(const QString& text, const QFont& font, const QTextOption& option, qreal width,
               const NarrowWidths& narrow) {
    QTextLayout layout(text, font);
    layOutWrappedLines(layout, text, option, width, narrow);
    return layout.lineCount();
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

LineCountJob::LineCountJob(const WrapSetting& setting, Source source)
    : m_setting(setting), m_source(std::move(source)) {}

LineCountJob::~LineCountJob() = default;

std::shared_ptr<LineCountJob> LineCountJob::start(const WrapSetting& setting, const QFont& layoutFont,
                                                  Source source) {
    std::shared_ptr<LineCountJob> job(new LineCountJob(setting, std::move(source)));
    const std::vector<Block>& blocks = job->m_source.blocks;
    qint64 total = 0;
    for (const Block& b : blocks) total += b.length;
    // A few chunks per thread, so that threads busy elsewhere hold back little.
    QThreadPool* pool = QThreadPool::globalInstance();
    const qint64 chunkChars = qMax<qint64>(16 * 1024, total / (4 * qMax(1, pool->maxThreadCount())));
    int first = 0;
    qint64 chars = 0;
    for (int i = 0; i < int(blocks.size()); ++i) {
        chars += blocks[size_t(i)].length;
        if (chars < chunkChars && i + 1 < int(blocks.size())) continue;
        job->m_chunks.push_back({first, i + 1, detached(layoutFont)});
        first = i + 1;
        chars = 0;
    }
    job->m_chunksLeft = int(job->m_chunks.size());
    job->m_future = QtConcurrent::map(pool, job->m_chunks, [job](const Chunk& c) { job->count(c); });
    return job;
}

void LineCountJob::cancel() {
    m_cancelled = true;
    m_future.cancel();
}

void LineCountJob::count(const Chunk& chunk) {
    const QTextOption& option = m_setting.option;
    const QStringView raw(m_source.rawText);
    for (int i = chunk.first; i < chunk.last && !m_cancelled.load(std::memory_order_relaxed); ++i) {
        Block& b = m_source.blocks[size_t(i)];
        const QStringView text = raw.mid(b.position, b.length - 1);
        if (!m_source.widths.mayWrap(text, m_setting.width)) continue;
        const bool last = b.position + b.length - 1 >= raw.size();
        b.lines = countLines(layoutText(text, last, option), chunk.font, option, m_setting.width,
                             m_source.narrow);
        b.counted = true;
    }
    if (--m_chunksLeft == 0) m_source.rawText = QString();  // the document's size, not needed any more
}
