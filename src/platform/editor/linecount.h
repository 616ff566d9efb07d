#pragma once
#include <QFont>
#include <QFuture>
#include <QString>
#include <QTextOption>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/editor/runbreaker.h"

class QTextDocument;

// What decides where a plain text layout breaks a block's lines: two equal settings break every
// text alike.
struct WrapSetting {
    qreal width = -1;  // each line's width, as the layout gives it
    QFont font;        // the document's default font
    QTextOption option;
    bool operator==(const WrapSetting& o) const;
};

// The widest each character can be, plain or bold: a cheap test whether a line may wrap.
struct CharWidths {
    std::array<qreal, 256> advance{};  // U+0000..U+00FF
    qreal other = 0;                    // the rest of the ANSI code page, above U+00FF
    qreal widest = 0;
    // Whether a line of so many characters could be wider, before reading it.
    bool mayBeWider(qsizetype length, qreal width) const { return width <= 0 || length * widest >= width - 1; }
    bool mayWrap(QStringView text, qreal width) const;
    static CharWidths measure(const QFont& font, qreal tabStop);
};

// The width the layout gives a document's lines, read back from the first block; -1 before it has one.
qreal layoutWidth(const QTextDocument* doc);

// The text a block's layout holds: a plain text layout may show the line break as a character.
QString layoutText(QStringView blockText, bool lastBlock, const QTextOption& option);

// The visual lines of a text as QPlainTextDocumentLayout lays it out; font is the document's
// font resolved for the layout's paint device. Safe in any thread.
int countLines(const QString& text, const QFont& font, const QTextOption& option, qreal width,
               const NarrowWidths& narrow);

// Counts the visual lines of many blocks in worker threads, making no layout in the document.
// The job owns all its data, so it may outlive the document it was taken from.
class LineCountJob {
public:
    struct Block {
        int number;
        int position;  // Qt positions
        int length;    // with the line break
        int lines = 1;
        bool counted = false;  // false: it cannot wrap, and was not laid out
    };
    // The blocks that may be wider than a line, in document order, between from and end of the
    // document's raw text.
    struct Source {
        QString rawText;
        CharWidths widths;
        NarrowWidths narrow;  // the document layout's own, so that both break alike
        std::vector<Block> blocks;
        int from, end;
    };
    static std::shared_ptr<LineCountJob> start(const WrapSetting& setting, const QFont& layoutFont, Source source);
    ~LineCountJob();

    const WrapSetting& setting() const { return m_setting; }
    int from() const { return m_source.from; }
    int end() const { return m_source.end; }
    const std::vector<Block>& blocks() const { return m_source.blocks; }  // once finished
    QFuture<void> future() const { return m_future; }
    bool isFinished() const { return m_future.isFinished(); }
    void wait() { m_future.waitForFinished(); }
    void cancel();

private:
    struct Chunk {
        int first, last;  // block indexes, last excluded
        QFont font;       // of its own: a font's engine cache must not be shared between threads
    };
    LineCountJob(const WrapSetting& setting, Source source);
    void count(const Chunk& chunk);

    WrapSetting m_setting;
    Source m_source;
    std::vector<Chunk> m_chunks;
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_chunksLeft{0};
    QFuture<void> m_future;
};
