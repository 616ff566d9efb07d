#pragma once
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <array>
#include <climits>
#include <memory>

#include "platform/editor/linecounter.h"

// The text API of the platform's memos. Positions count a line break as two characters
// (CR LF); text comes and goes with CR LF line ends. Values out of range are clamped, and a
// position between CR and LF moves forward past the LF.
class MemoText {
public:
    virtual ~MemoText() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual int textLength() const = 0;  // in CR LF characters

    virtual int selStart() const = 0;
    virtual void setSelStart(int pos) = 0;  // caret there, nothing selected
    virtual int selLength() const = 0;
    // Selects from selStart; a negative length selects the characters before it.
    virtual void setSelLength(int length) = 0;
    virtual QString selText() const = 0;
    // Replaces the selection; the caret stands after the new text, nothing selected.
    virtual void setSelText(const QString& text) = 0;

    // Logical lines (what the line breaks delimit)
    QStringList lines() const;
    void setLines(const QStringList& lines);
    void clear() { setText(QString()); }
    virtual int lineCount() const;
    virtual int lineFromPos(int pos) const;
    virtual int lineStart(int line) const;

    // A memo holds ANSI text only: a character the code page lacks becomes "?" as it enters. The
    // editor and its twin keep every character while they show a UTF-8 document.
    void setAnsiOnly(bool on) { m_ansiOnly = on; }
    bool ansiOnly() const { return m_ansiOnly; }

protected:
    QString admitted(const QString& text) const;  // as it enters: CR LF line ends, filtered if ANSI only
    QString filtered(const QString& text) const;

private:
    bool m_ansiOnly = true;
};

// The text document of a memo. A memo can show one of several in turn; each keeps its own line
// layout, so showing it again lays out nothing. Its revision changes with every change of its
// text and is never the same in two documents.
class MemoDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit MemoDocument(QObject* parent = nullptr);
    ~MemoDocument() override;
    quint64 textRevision() const { return m_revision; }
    QString crlfText() const;  // line breaks as CR LF

    // The document's wrapped-line counts, which a query of its view's may add to.
    LineCounter* lineCounter() const { return m_lineCounter.get(); }

signals:
    // A change of the text, once the revision and the line counts have followed it, before any
    // handler of contentsChange connected later sees it.
    void changeNoted(int from, int removed, int added);

private:
    void noteChange(int from, int removed, int added);
    quint64 m_revision = 0;
    std::unique_ptr<LineCounter> m_lineCounter;
};

// A memo on QPlainTextEdit; every character entering it that the ANSI code page lacks becomes "?".
class TMemo : public QPlainTextEdit, public MemoText, private LineCountView {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    QString text() const override;
    void setText(const QString& text) override;
    // setText for a text already as the memo holds it: LF line ends only, and nothing the memo
    // would filter out (a document as textfile::readDocument decodes it, in its encoding).
    void setLfText(const QString& text);
    int textLength() const override;
    int selStart() const override;
    void setSelStart(int pos) override;
    int selLength() const override;
    void setSelLength(int length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    int lineCount() const override;
    int lineFromPos(int pos) const override;
    int lineStart(int line) const override;
    void clear() { setText(QString()); }

    // Mapping between Qt's positions (a line break is one character) and CR LF positions.
    int toCrlf(int qtPos) const;
    int fromCrlf(int pos) const;

    // Visual lines: each wrapped piece of a line counts as a line of its own, 0-based.
    int visualLineFromPos(int pos) const;
    int visualLineStart(int line) const;  // CR LF position of the line's first character
    int firstVisibleLine() const;
    void scrollToVisualLine(int line);  // that line at the top, as far as the scroll range allows

    MemoDocument* memoDocument() const { return static_cast<MemoDocument*>(document()); }
    quint64 textRevision() const { return memoDocument()->textRevision(); }
    // An empty document ready to be shown here; the caller owns it.
    MemoDocument* newDocument();
    // Shows doc (nullptr: the memo's own) as a fresh text would show: caret and view at its start,
    // no undo. The document shown before keeps its text and its layout.
    virtual void showDocument(MemoDocument* doc);

    // When the text whose wrapped lines are not yet known exact is at least this long (Qt
    // characters), they are counted in the background as soon as the event loop is idle;
    // shorter texts are counted when a line number is asked for.
    void setBackgroundCountFrom(int chars) { m_backgroundFrom = chars; }
    int backgroundCountFrom() const override { return m_backgroundFrom; }
    // Takes the blocks to count and starts counting now rather than at the next idle moment.
    void startLineCount();

signals:
    // The user scrolled through the vertical scroll bar (or the wheel); programmatic scrolling stays silent.
    void userScrolled();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    QList<IndexRange> blocksKeptLaidOut() const override;
    bool isCaretBlock(const QTextBlock& b) const { return b.document() == document() && b.blockNumber() == m_caretBlock; }
    // Whether a block keeps its shaped glyphs for a reason of the memo's own, caret or not.
    virtual bool keepsGlyphs(const QTextBlock&) const { return false; }

private:
    void followCaretBlock();
    void releaseCaretBlock();
    void layOutAgain(MemoDocument* doc, int width);
    bool fitLayoutWidth(MemoDocument* doc);
    bool fitScrollBarAhead(const QString& lfText);
    void assignText(const QString& lfText);
    bool wrapsLines() const override { return lineWrapMode() != NoWrap; }
    bool isShown() const override { return isVisible(); }
    const CharWidths& charWidths(const QFont& font) const override;
    // Exact line counts for the blocks before block.
    void ensureExactLineCounts(const QTextBlock& block) const { memoDocument()->lineCounter()->countBefore(block); }
    IndexRange visibleBlocks() const;
    void assignUnseen(const QString& lfText);

    const QTextBlock& laidOut(const QTextBlock& block) const;
    QTextBlock blockOfVisualLine(int line) const;

    MemoDocument* m_ownDocument = nullptr;
    QPlainTextEdit* m_adopter = nullptr;

    mutable QFont m_advanceFont;
    mutable qreal m_advanceTab = -1;
    mutable CharWidths m_widths;
    bool m_userScroll = false;
    int m_caretBlock = -1;  // the block number whose glyphs are kept for the caret

    int m_backgroundFrom = 256 * 1024;
};

// A string-backed memo with the same API, for the hidden twin that is never shown or edited.
// It can take a memo's text without copying it: the copy is made when the text is first needed.
class TStringMemo : public QObject, public MemoText {
    Q_OBJECT
public:
    explicit TStringMemo(QObject* parent = nullptr) : QObject(parent) {}

    QString text() const override;
    void setText(const QString& text) override;
    int textLength() const override;
    int selStart() const override { return m_selStart; }
    void setSelStart(int pos) override;
    int selLength() const override { return m_selLength; }
    void setSelLength(int length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    int lineCount() const override;
    int lineFromPos(int pos) const override;
    int lineStart(int line) const override;

    // setText(source->text()), with the copy left until the text is read. The copy is of the
    // source as it stands then, so a source changed in between must be taken again (every reader
    // here assigns or compares first).
    void takeText(const TMemo* source);
    // Whether the text is known to be the source's text as it stands now.
    bool holdsTextOf(const TMemo* source) const;
    // Takes the source's text only when it differs, so that an equal text keeps the selection.
    void takeTextIfDiffers(const TMemo* source);
    // The source's selection was just replaced by text and the same edit is made here, so that
    // the texts stay equal without a copy; the selection ends as the next takeTextIfDiffers
    // would leave it.
    void mirrorReplace(const TMemo* source, int start, int length, const QString& text);

private:
    int clampPos(int pos) const;
    void materialize() const;
    void forgetSource();
    mutable QString m_text;  // CR LF line ends
    // While m_pending, the text is the source's, not yet copied; m_revision is the source's
    // revision at which the two were last known equal.
    const TMemo* m_source = nullptr;
    quint64 m_revision = 0;
    mutable bool m_pending = false;
    int m_selStart = 0;
    int m_selLength = 0;  // always >= 0; a backward selection is stored by its start
};

