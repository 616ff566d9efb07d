#include "platform/editor/memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/text/ansi.h"
#include "platform/editor/memodocumentlayout.h"
#include "platform/text/textfile.h"

namespace {
QString toQtText(QString t) {
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}
}  // namespace

QString MemoText::filtered(const QString& text) const { return m_ansiOnly ? ansi::filter(text) : text; }

QString MemoText::admitted(const QString& text) const { return filtered(textfile::normalizeLineEnds(text)); }

QStringList MemoText::lines() const { return textfile::splitLines(text()); }

void MemoText::setLines(const QStringList& lines) { setText(textfile::joinLines(lines)); }

int MemoText::lineCount() const { return int(lines().size()); }

int MemoText::lineFromPos(int pos) const {
    const QString t = text();
    pos = qBound(0, pos, int(t.size()));
    return int(t.left(pos).count(QLatin1String("\r\n")));
}

int MemoText::lineStart(int line) const {
    const QString t = text();
    if (line <= 0) return 0;
    int pos = 0;
    for (int l = 0; l < line; ++l) {
        const int next = int(t.indexOf(QLatin1String("\r\n"), pos));
        if (next < 0) return -1;
        pos = next + 2;
    }
    return pos;
}

// ---- MemoDocument

namespace {
quint64 nextRevision() {
    static quint64 revision = 0;
    return ++revision;
}
}  // namespace

MemoDocument::MemoDocument(QObject* parent)
    : QTextDocument(parent), m_revision(nextRevision()), m_lineCounter(std::make_unique<LineCounter>(this)) {
    setDocumentLayout(new MemoDocumentLayout(this));
    connect(this, &QTextDocument::contentsChange, this, &MemoDocument::noteChange);
}

MemoDocument::~MemoDocument() = default;

void MemoDocument::noteChange(int from, int removed, int added) {
    m_revision = nextRevision();
    m_lineCounter->noteChange(from, removed, added);
    emit changeNoted(from, removed, added);
}

// ---- TMemo

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // The memo's own document, which it adopts itself like the one Qt would have made.
    m_ownDocument = new MemoDocument(this);
    m_ownDocument->setDefaultFont(font());
    m_ownDocument->lineCounter()->setView(this);
    QPlainTextEdit::setDocument(m_ownDocument);
    m_ownDocument->documentLayout()->setPaintDevice(viewport());
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] {
        m_userScroll = true;
        // The action may leave the value as it was; the flag must not outlive this event.
        QMetaObject::invokeMethod(this, [this] { m_userScroll = false; }, Qt::QueuedConnection);
    });
    connect(bar, &QAbstractSlider::valueChanged, this, [this] {
        if (!m_userScroll) return;
        m_userScroll = false;
        emit userScrolled();
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TMemo::followCaretBlock);
}

// The caret's block keeps its shaped glyphs. Otherwise every paint shapes the text under the
// caret again to place it, which in a long unbroken run costs as much as shaping the whole run.
void TMemo::followCaretBlock() {
    const QTextBlock b = textCursor().block();
    if (b.blockNumber() != m_caretBlock) releaseCaretBlock();
    m_caretBlock = b.blockNumber();
    if (b.isValid()) b.layout()->setCacheEnabled(true);
}

// Edits made through other cursors move the caret's block without a word.
void TMemo::paintEvent(QPaintEvent* e) {
    followCaretBlock();
    QPlainTextEdit::paintEvent(e);
}

void TMemo::releaseCaretBlock() {
    const QTextBlock b = document()->findBlockByNumber(m_caretBlock);
    m_caretBlock = -1;
    if (!b.isValid() || keepsGlyphs(b)) return;
    QTextLayout* layout = b.layout();
    layout->setCacheEnabled(false);
    // A layout that keeps no glyphs drops them when it has drawn; this draws none of its lines.
    QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&nowhere);
    layout->draw(&p, QPointF(), {}, QRectF(0, -1e6, 1, 1));
}

// Nothing may count for a memo being taken apart.
TMemo::~TMemo() {
    memoDocument()->lineCounter()->setView(nullptr);
    disconnect(this, &QPlainTextEdit::cursorPositionChanged, this, &TMemo::followCaretBlock);
}

MemoDocument* TMemo::newDocument() {
    auto* doc = new MemoDocument;
    doc->setDefaultFont(font());
    doc->setDefaultTextOption(document()->defaultTextOption());
    layOutAgain(doc, viewport()->width());  // while it is empty, which costs nothing
    return doc;
}

// The first view of a document's layout decides its width: the hidden adopter, sized like this
// view, is that view for every document made here, so that showing one again lays out nothing.
void TMemo::layOutAgain(MemoDocument* doc, int width) {
    if (!m_adopter) {
        m_adopter = new QPlainTextEdit(this);
        m_adopter->hide();
        m_adopter->setDocument(new MemoDocument(m_adopter));  // not its control's, so never deleted
    }
    m_adopter->setLineWrapMode(lineWrapMode());
    m_adopter->setWordWrapMode(wordWrapMode());
    m_adopter->viewport()->resize(width, viewport()->height());
    QTextDocument* held = m_adopter->document();
    m_adopter->setDocument(doc);
    m_adopter->setDocument(held);
    doc->documentLayout()->setPaintDevice(viewport());
}

void TMemo::showDocument(MemoDocument* doc) {
    if (!doc) doc = m_ownDocument;
    if (doc == document()) return;
    // The view's own signals may ask for line numbers while it takes the document.
    memoDocument()->lineCounter()->setView(nullptr);
    doc->lineCounter()->setView(this);
    releaseCaretBlock();
    if (doc->defaultFont() != font()) doc->setDefaultFont(font());
    doc->clearUndoRedoStacks();
    fitLayoutWidth(doc);
    QPlainTextEdit::setDocument(doc);
    doc->documentLayout()->setPaintDevice(viewport());
    setTextCursor(QTextCursor(doc));
    followCaretBlock();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // A layout kept from an earlier showing asks for no repaint: the view would go on showing
    // the pixels of the document it showed before.
    viewport()->update();
    doc->lineCounter()->schedule();
}

// Qt widens the layout of an adopted document with this view but never narrows it; and a view
// that widens it takes the layout over, so that every later showing lays all of it out again.
// Hence this runs before Qt's own relayout sees the view.
bool TMemo::fitLayoutWidth(MemoDocument* doc) {
    if (doc == m_ownDocument || qAbs(layoutWidth(doc) - viewport()->width()) < 0.5) return false;
    layOutAgain(doc, viewport()->width());
    return true;
}

// A new width clears every block's layout, also when a second resize brings the old width back.
void TMemo::resizeEvent(QResizeEvent* e) {
    fitLayoutWidth(memoDocument());
    QPlainTextEdit::resizeEvent(e);
    if (e->oldSize().width() == e->size().width()) return;
    memoDocument()->lineCounter()->noteNewWidth();
}

// A memo out of sight keeps no glyphs for its caret; its next paint takes them again.
void TMemo::hideEvent(QHideEvent* e) {
    QPlainTextEdit::hideEvent(e);
    releaseCaretBlock();
}

void TMemo::showEvent(QShowEvent* e) {
    QPlainTextEdit::showEvent(e);
    memoDocument()->lineCounter()->schedule();
}

void TMemo::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) memoDocument()->lineCounter()->schedule();
}

namespace {
bool hasLineBreaks(const QString& text, qsizetype n) {
    qsizetype at = -1;
    for (qsizetype i = 0; i < n; ++i)
        if ((at = text.indexOf(QLatin1Char('\n'), at + 1)) < 0) return false;
    return true;
}
}  // namespace

// A long text entering an empty document while the vertical scroll bar is hidden: the bar
// appears once Qt has seen the text, and every line would be laid out again at the narrower
// width. Laid out at that width while still empty, the document costs nothing.
bool TMemo::fitScrollBarAhead(const QString& lfText) {
    const QScrollBar* bar = verticalScrollBar();
    if (document() == m_ownDocument || !document()->isEmpty() || lineWrapMode() == NoWrap ||
        verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded || bar->isVisibleTo(this))
        return false;
    const int screen = viewport()->height() / qMax(1, fontMetrics().lineSpacing()) + 1;
    if (!hasLineBreaks(lfText, 2 * qsizetype(screen))) return false;
    layOutAgain(memoDocument(), viewport()->width() - bar->sizeHint().width());
    return true;
}

void TMemo::assignText(const QString& lfText) {
    const bool ahead = fitScrollBarAhead(lfText);
    if (isVisible()) setPlainText(lfText);
    else assignUnseen(lfText);
    if (!ahead) return;
    // Should the bar have taken another width, the layout follows once the bar has settled.
    QMetaObject::invokeMethod(
        this, [this] { if (fitLayoutWidth(memoDocument())) QPlainTextEdit::setDocument(document()); },
        Qt::QueuedConnection);
}

// Qt's setPlainText asks where the caret stands in the first line, which reads all of that line.
// A memo nobody sees takes a long first line after an empty one that then goes, the caret staying
// at the start, as a new text leaves it.
void TMemo::assignUnseen(const QString& lfText) {
    QTextDocument* doc = document();
    const MemoDocumentLayout::Deferral unseen(doc, true);
    const qsizetype firstBreak = lfText.indexOf(QLatin1Char('\n'));
    const qsizetype firstLine = firstBreak < 0 ? lfText.size() : firstBreak;
    if (!MemoDocumentLayout::isLong(firstLine + 1)) {  // a block's length counts its break
        setPlainText(lfText);
        return;
    }
    setPlainText(QLatin1Char('\n') + lfText);
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.beginEditBlock();  // a cursor in an edit block leaves its column in the long line unmeasured
    c.deleteChar();
    c.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
}

const CharWidths& TMemo::charWidths(const QFont& font) const {
    if (font != m_advanceFont || tabStopDistance() != m_advanceTab) {
        m_advanceFont = font;
        m_advanceTab = tabStopDistance();
        m_widths = CharWidths::measure(font, m_advanceTab);
    }
    return m_widths;
}

// The blocks in view, which the view lays out as it paints them.
IndexRange TMemo::visibleBlocks() const {
    QTextBlock b = firstVisibleBlock();
    if (!b.isValid()) return {};
    const int top = b.blockNumber();
    int bottom = top;
    const QPointF offset = contentOffset();
    for (int n = top; b.isValid(); b = b.next(), ++n) {
        if (blockBoundingGeometry(b).translated(offset).top() > viewport()->height()) break;
        bottom = n;
    }
    return {top, bottom};
}

QList<IndexRange> TMemo::blocksKeptLaidOut() const { return {visibleBlocks()}; }

void TMemo::startLineCount() { memoDocument()->lineCounter()->start(); }

const QTextBlock& TMemo::laidOut(const QTextBlock& block) const {
    document()->documentLayout()->blockBoundingRect(block);
    return block;
}

int TMemo::visualLineFromPos(int pos) const {
    const int qtPos = fromCrlf(pos);
    const QTextBlock b = document()->findBlock(qtPos);
    ensureExactLineCounts(b);
    const QTextLine line = laidOut(b).layout()->lineForTextPosition(qtPos - b.position());
    return b.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

QTextBlock TMemo::blockOfVisualLine(int line) const {
    // Exact counts only move lines later, so the block found moves earlier until it stands.
    QTextBlock b = document()->findBlockByLineNumber(qMax(0, line));
    for (;;) {
        if (!b.isValid()) b = document()->lastBlock();
        ensureExactLineCounts(b);
        QTextBlock again = document()->findBlockByLineNumber(qMax(0, line));
        if (!again.isValid()) again = document()->lastBlock();
        if (again == b) return b;
        b = again;
    }
}

int TMemo::visualLineStart(int line) const {
    const QTextBlock b = blockOfVisualLine(line);
    const QTextLayout* l = laidOut(b).layout();
    const QTextLine piece = l->lineAt(qBound(0, line - b.firstLineNumber(), l->lineCount() - 1));
    return toCrlf(b.position() + (piece.isValid() ? piece.textStart() : 0));
}

int TMemo::firstVisibleLine() const {
    const QTextBlock top = firstVisibleBlock();
    if (!top.isValid()) return 0;
    ensureExactLineCounts(top);
    // The piece of the top block at the viewport's upper edge.
    const qreal y = -blockBoundingGeometry(laidOut(top)).translated(contentOffset()).top();
    const QTextLayout* l = top.layout();
    // The scroll bar puts a piece's top at the document margin below the viewport's edge.
    const qreal edge = y + document()->documentMargin() + 0.5;
    int piece = 0;
    while (piece + 1 < l->lineCount() && l->lineAt(piece + 1).y() <= edge) ++piece;
    return top.firstLineNumber() + piece;
}

void TMemo::scrollToVisualLine(int line) {
    const QTextBlock b = blockOfVisualLine(line);
    verticalScrollBar()->setValue(qMin(line, b.firstLineNumber() + laidOut(b).layout()->lineCount() - 1));
}

QString TMemo::text() const { return memoDocument()->crlfText(); }

// One pass over the raw text, into a string of the final size.
QString MemoDocument::crlfText() const {
    const QString raw = toRawText();
    QString out(raw.size() + blockCount() - 1 + raw.count(QLatin1Char('\n')), Qt::Uninitialized);
    QChar* d = out.data();
    for (QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QLatin1Char('\n')) {
            *d++ = QLatin1Char('\r');
            c = QLatin1Char('\n');
        }
        *d++ = c;
    }
    out.truncate(d - out.data());
    return out;
}

void TMemo::setText(const QString& text) { assignText(toQtText(admitted(text))); }

void TMemo::setLfText(const QString& text) {
    Q_ASSERT(!text.contains(QLatin1Char('\r')) && (!ansiOnly() || filtered(text) == text));
    assignText(text);
}

int TMemo::textLength() const {
    const QTextDocument* d = document();
    return d->characterCount() - 1 + d->blockCount() - 1;
}

int TMemo::toCrlf(int qtPos) const { return qtPos + document()->findBlock(qtPos).blockNumber(); }

int TMemo::fromCrlf(int pos) const {
    const QTextDocument* d = document();
    if (pos <= 0) return 0;
    int lo = 0, hi = d->blockCount() - 1;
    while (lo < hi) {  // last block whose CR LF start is <= pos
        const int mid = (lo + hi + 1) / 2;
        const QTextBlock b = d->findBlockByNumber(mid);
        if (b.position() + mid <= pos) lo = mid;
        else hi = mid - 1;
    }
    const QTextBlock b = d->findBlockByNumber(lo);
    const int offset = pos - (b.position() + lo);
    const int len = b.length() - 1;
    if (offset <= len) return b.position() + offset;
    if (b.next().isValid()) return b.next().position();  // between CR and LF, or past the line
    return b.position() + len;
}

int TMemo::selStart() const { return toCrlf(textCursor().selectionStart()); }

void TMemo::setSelStart(int pos) {
    const MemoDocumentLayout::Deferral unseen(document(), !isVisible());
    QTextCursor c = textCursor();
    c.setPosition(fromCrlf(pos));
    setTextCursor(c);
}

int TMemo::selLength() const {
    const QTextCursor c = textCursor();
    return toCrlf(c.selectionEnd()) - toCrlf(c.selectionStart());
}

void TMemo::setSelLength(int length) {
    const MemoDocumentLayout::Deferral unseen(document(), !isVisible());
    QTextCursor c = textCursor();
    const int start = toCrlf(c.selectionStart());
    const int end = qBound(0, start + length, textLength());
    c.setPosition(fromCrlf(start));
    c.setPosition(fromCrlf(end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString TMemo::selText() const {
    QString s = textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return s;
}

void TMemo::setSelText(const QString& text) {
    const MemoDocumentLayout::Deferral unseen(document(), !isVisible());
    QTextCursor c = textCursor();
    c.insertText(toQtText(admitted(text)));
    setTextCursor(c);
}

int TMemo::lineCount() const {
    const int blocks = document()->blockCount();
    // A final empty block is no line of its own, as in the platform's string lists.
    return document()->lastBlock().length() == 1 ? blocks - 1 : blocks;
}

int TMemo::lineFromPos(int pos) const { return document()->findBlock(fromCrlf(pos)).blockNumber(); }

int TMemo::lineStart(int line) const {
    const QTextBlock b = document()->findBlockByNumber(line);
    return b.isValid() ? b.position() + line : -1;
}

void TMemo::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Shift+Enter would insert a line separator inside the line; the platform breaks the line.
    // The platform's memo has no redo.
    if (e->matches(QKeySequence::Redo)) {
        e->accept();
        return;
    }
    if (enter && (e->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, t);
        QPlainTextEdit::keyPressEvent(&plain);
        return;
    }
    // A character beyond U+FFFF starts with a surrogate, which is no printable character by itself.
    if (!t.isEmpty() && t != filtered(t) && (t.at(0).isPrint() || t.at(0).isSurrogate())) {
        if (isReadOnly()) return;
        textCursor().insertText(filtered(t));
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TMemo::inputMethodEvent(QInputMethodEvent* e) {
    const QString commit = filtered(e->commitString());
    if (commit == e->commitString()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(commit, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    textCursor().insertText(toQtText(admitted(source->text())));
    ensureCursorVisible();
}

// ---- TStringMemo

int TStringMemo::clampPos(int pos) const {
    pos = qBound(0, pos, int(m_text.size()));
    if (pos > 0 && pos < m_text.size() && m_text[pos - 1] == QLatin1Char('\r') && m_text[pos] == QLatin1Char('\n'))
        ++pos;
    return pos;
}

void TStringMemo::materialize() const {
    if (!m_pending) return;
    m_text = m_source->text();
    m_pending = false;
}

void TStringMemo::forgetSource() {
    m_pending = false;
    m_source = nullptr;
}

QString TStringMemo::text() const {
    materialize();
    return m_text;
}

int TStringMemo::textLength() const { return m_pending ? m_source->textLength() : int(m_text.size()); }

void TStringMemo::setText(const QString& text) {
    forgetSource();
    m_text = admitted(text);
    m_selStart = 0;
    m_selLength = 0;
}

void TStringMemo::takeText(const TMemo* source) {
    m_text.clear();
    m_source = source;
    m_revision = source->textRevision();
    m_pending = true;
    m_selStart = 0;
    m_selLength = 0;
}

bool TStringMemo::holdsTextOf(const TMemo* source) const {
    return m_source == source && m_revision == source->textRevision();
}

void TStringMemo::takeTextIfDiffers(const TMemo* source) {
    if (holdsTextOf(source)) return;
    // A text taken and not yet copied has its selection at the start, as a new text would.
    const QString now = source->text();
    if (m_pending || m_text != now) setText(now);
    m_source = source;
    m_revision = source->textRevision();
}

void TStringMemo::mirrorReplace(const TMemo* source, int start, int length, const QString& text) {
    if (m_pending || m_source != source) {  // not known equal before the edit
        setText(source->text());
        m_source = source;
        m_revision = source->textRevision();
        return;
    }
    const QString t = admitted(text);
    const bool changed = m_text.mid(start, length) != t;
    m_text.replace(start, length, t);
    if (changed) {
        m_selStart = 0;
        m_selLength = 0;
    }
    m_revision = source->textRevision();
}

void TStringMemo::setSelStart(int pos) {
    materialize();
    m_selStart = clampPos(pos);
    m_selLength = 0;
}

void TStringMemo::setSelLength(int length) {
    materialize();
    const int end = clampPos(m_selStart + length);
    if (end >= m_selStart) {
        m_selLength = end - m_selStart;
    } else {
        m_selLength = m_selStart - end;
        m_selStart = end;
    }
}

QString TStringMemo::selText() const { return m_text.mid(m_selStart, m_selLength); }

void TStringMemo::setSelText(const QString& text) {
    materialize();
    forgetSource();
    const QString t = admitted(text);
    m_text.replace(m_selStart, m_selLength, t);
    m_selStart += int(t.size());
    m_selLength = 0;
}

int TStringMemo::lineCount() const { return int(textfile::splitLines(text()).size()); }

int TStringMemo::lineFromPos(int pos) const { return MemoText::lineFromPos(pos); }

int TStringMemo::lineStart(int line) const { return MemoText::lineStart(line); }
