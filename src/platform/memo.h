#pragma once
#include <QPlainTextEdit>
#include <QTextBlock>
#include <array>
#include <QStringList>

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
};

// A memo on QPlainTextEdit; every character entering it that the ANSI code page lacks becomes "?".
class TMemo : public QPlainTextEdit, public MemoText {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    QString text() const override;
    void setText(const QString& text) override;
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

signals:
    // The user scrolled through the vertical scroll bar (or the wheel); programmatic scrolling stays silent.
    void userScrolled();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Qt lays out blocks lazily and counts an unlaid block as one line; these lay out, once per change,
    // the blocks that may wrap, so that line numbers are exact and cost O(log n) per query.
    void noteChange(int from, int removed, int added);
    // Exact line counts for the blocks before target.
    void ensureExactLineCounts(const QTextBlock& target) const;
    const QTextBlock& laidOut(const QTextBlock& block) const;
    QTextBlock blockOfVisualLine(int line) const;
    bool mayWrap(const QTextBlock& block, qreal width) const;
    void measureCharacters(const QFont& font) const;

    mutable int m_dirtyFrom = 0;   // Qt positions still to check, or m_dirtyFrom > m_dirtyTo
    mutable int m_dirtyTo = -1;
    mutable qreal m_exactWidth = -1;
    mutable QFont m_exactFont;
    mutable qreal m_exactTab = -1;
    mutable std::array<qreal, 256> m_advance{};  // widest advance of U+0000..U+00FF, plain or bold
    mutable qreal m_otherAdvance = 0;
    mutable qreal m_widestAdvance = 0;
    bool m_userScroll = false;
};

// A string-backed memo with the same API, for the hidden twin that is never shown or edited.
class TStringMemo : public QObject, public MemoText {
    Q_OBJECT
public:
    explicit TStringMemo(QObject* parent = nullptr) : QObject(parent) {}

    QString text() const override { return m_text; }
    void setText(const QString& text) override;
    int textLength() const override { return int(m_text.size()); }
    int selStart() const override { return m_selStart; }
    void setSelStart(int pos) override;
    int selLength() const override { return m_selLength; }
    void setSelLength(int length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    int lineCount() const override;
    int lineFromPos(int pos) const override;
    int lineStart(int line) const override;

private:
    int clampPos(int pos) const;
    QString m_text;  // CR LF line ends
    int m_selStart = 0;
    int m_selLength = 0;  // always >= 0; a backward selection is stored by its start
};

// Text prepared for a memo: CR LF line ends, ANSI characters only.
QString memoText(const QString& text);
