#pragma once
#include <QList>
#include <QObject>
#include <QTextBlock>
#include <memory>

#include "platform/editor/indexrange.h"
#include "platform/editor/linecount.h"

class QTextDocument;
class QTimer;
template <typename T>
class QFutureWatcher;

// What the view showing a document tells the count of its wrapped lines.
class LineCountView {
public:
    virtual bool wrapsLines() const = 0;
    // A view nobody sees counts once it is shown.
    virtual bool isShown() const = 0;
    // When the text whose wrapped lines are not yet known exact is at least this long (Qt
    // characters), it is counted in the background.
    virtual int backgroundCountFrom() const = 0;
    // The widest each character of font can be, as the view draws it.
    virtual const CharWidths& charWidths(const QFont& font) const = 0;
    // The blocks the view keeps laid out (in view, or carrying colours, which the layout shapes
    // with): their counts are the layout's own.
    virtual QList<IndexRange> blocksKeptLaidOut() const = 0;

protected:
    ~LineCountView() = default;
};

// The wrapped lines of a document's blocks, for the view that shows it. Qt lays out blocks lazily
// and counts an unlaid block as one line; this lays out, once per change, the blocks that may wrap,
// so that line numbers are exact and cost O(log n) per query. A long text is counted in worker
// threads, making no layout, as soon as the event loop is idle.
class LineCounter : public QObject {
public:
    explicit LineCounter(QTextDocument* doc);
    ~LineCounter() override;

    // The view showing the document, or nullptr: a view that leaves it stops its count.
    void setView(const LineCountView* view);
    // Exact line counts for the blocks before block.
    void countBefore(const QTextBlock& block);
    // Counts in the background at the next idle moment, should the text need it.
    void schedule();
    // Takes the blocks to count and starts counting now.
    void start();
    void noteChange(int from, int removed, int added);
    // A new width clears every block's layout, also when it brings the old width back: every
    // count is checked again once the width has settled.
    void noteNewWidth();
    // Nothing is being counted, and nothing is left to check above the last block.
    bool isSettled() const;
    bool isCounting() const { return bool(m_job); }

private:
    // What changed since the running count took its blocks: the range, in today's positions, and
    // the document's size then, so that blocks after the range can be followed.
    struct Edits {
        IndexRange range;
        int characterCount = 0;
        int blockCount = 0;
    };

    WrapSetting wrapSetting() const;
    const CharWidths& prepare(const WrapSetting& setting);
    void layOutUnchecked(int target, const CharWidths& widths, qreal width);
    LineCountJob::Source takeBlocks(const CharWidths& widths, qreal width) const;
    void finish();
    void apply();
    void applyBlocks(const LineCountJob& job);
    bool followEdits(int& position, int& number, int length) const;
    void dropJob();
    void jobFinished();

    QTextDocument* m_doc;
    const LineCountView* m_view = nullptr;
    IndexRange m_unchecked;  // Qt positions whose counts are not known exact
    WrapSetting m_setting;   // that the known counts hold for
    std::shared_ptr<LineCountJob> m_job;
    Edits m_editedSince;
    QTimer* m_timer;
    QFutureWatcher<void>* m_watcher;
};
