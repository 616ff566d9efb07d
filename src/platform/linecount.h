#pragma once
#include <QFont>
#include <QFuture>
#include <QString>
#include <QTextOption>
#include <atomic>
#include <memory>
#include <vector>

// What decides where a plain text layout breaks a block's lines: two equal settings break every
// text alike.
struct WrapSetting {
    qreal width = -1;  // each line's width, as the layout gives it
    QFont font;        // the document's default font
    QTextOption option;
    bool operator==(const WrapSetting& o) const;
};

// The visual lines of a text as QPlainTextDocumentLayout lays it out; font is the document's
// font resolved for the layout's paint device. Safe in any thread.
int countLines(const QString& text, const QFont& font, const QTextOption& option, qreal width);

// Counts the visual lines of many blocks in worker threads, making no layout in the document.
// The job owns all its data, so it may outlive the document it was taken from.
class LineCountJob {
public:
    struct Block {
        int number;
        int position;  // Qt positions
        int length;    // with the line break
        QString text;  // dropped once counted
        int lines = 1;
    };
    // Blocks in document order, taken from the text between from and end.
    static std::shared_ptr<LineCountJob> start(const WrapSetting& setting, const QFont& layoutFont,
                                               std::vector<Block> blocks, int from, int end);
    ~LineCountJob();

    const WrapSetting& setting() const { return m_setting; }
    int from() const { return m_from; }
    int end() const { return m_end; }
    const std::vector<Block>& blocks() const { return m_blocks; }  // once finished
    QFuture<void> future() const { return m_future; }
    bool isFinished() const { return m_future.isFinished(); }
    void wait() { m_future.waitForFinished(); }
    void cancel();

private:
    struct Chunk {
        int first, last;  // block indexes, last excluded
        QFont font;       // of its own: a font's engine cache must not be shared between threads
    };
    LineCountJob(const WrapSetting& setting, std::vector<Block> blocks, int from, int end);
    void count(const Chunk& chunk);

    WrapSetting m_setting;
    std::vector<Block> m_blocks;
    std::vector<Chunk> m_chunks;
    int m_from, m_end;
    std::atomic<bool> m_cancelled{false};
    QFuture<void> m_future;
};
