#pragma once
#include <QColor>
#include <QTextBlock>

#include "platform/editor/colorrules.h"
#include "platform/editor/memo.h"

// The colour-coded editor: a memo that paints coloured keys over its text by its colour rules.
// Only the visible text is coloured, when the memo paints: from the first visible (wrapped) line
// to the last completely visible one, with each rule's colour as it stands at that moment.
class TColorMemo : public TMemo {
    Q_OBJECT
public:
    explicit TColorMemo(QWidget* parent = nullptr);

    TColorRules ColorRules;

    // Repaints, picking up changed rules.
    void Refresh();

    // The colour the character at pos (CR LF position) was last painted in, or an invalid colour
    // when it is drawn in the memo's own colours (uncoloured, selected, a tab, or not in view).
    QColor colourAt(int pos) const;

    void showDocument(MemoDocument* doc) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    QList<IndexRange> blocksKeptLaidOut() const override;
    bool keepsGlyphs(const QTextBlock& b) const override { return !b.layout()->formats().isEmpty(); }

private:
    struct Segment {
        QTextBlock block;
        int pos = 0;   // the block's position
        QString text;  // the block's
        QRectF rect;   // the block's, in the viewport
        int from = 0;  // in the block
        int to = 0;
        qsizetype textPos = 0;  // where it starts in the coloured text
    };
    QList<Segment> visibleSegments() const;
    void takeColouredText(const QList<Segment>& segments);
    void unclaimSelectionAndTabs(const QList<Segment>& segments, std::vector<int>& claims) const;
    void blockFormats(const Segment& s, const std::vector<int>& claims);
    bool setBlockFormats(const QTextBlock& block, const QList<QTextLayout::FormatRange>& formats);
    void adoptStoredFormats(const QTextBlock& block);
    void refreshFormats();
    void clearFormatsOutside(const IndexRange& blocks);
    void applyColours(const QRect& exposed);

    int m_spanStart = 0;  // the document range coloured at the last paint
    int m_spanEnd = 0;
    TColourClaimer m_claimer;
    // Kept from paint to paint, so that a paint allocates little.
    QString m_text;  // the coloured text
    QList<QTextLayout::FormatRange> m_ranges;  // one segment's colours
    QList<int> m_owners;                       // the rule of each range
    QList<qint32> m_formatColours;             // the rules' colours that m_formats show
    QList<QTextCharFormat> m_formats;          // by rule
};
