#pragma once
#include <QFont>
#include <QList>
#include <QTextLayout>
#include <QTextOption>
#include <array>
#include <utility>

// The narrowest each character can be in a font, plain or bold; negative where the font lacks the
// character, which another font then draws, with a line height of its own.
struct NarrowWidths {
    std::array<qreal, 256> latin{};                // U+0000..U+00FF
    QList<std::pair<char16_t, qreal>> high;       // the ANSI code page's characters above U+00FF
    qreal of(QChar c) const;
    static NarrowWidths measure(const QFont& font);
};

// Lays out every line of a layout, each as wide as width, where the option's wrap mode breaks it.
// With WrapAtWordBoundaryOrAnywhere Qt first lays out a line as one word and, when the word is
// wider than the line, lays it out again anywhere: on a run without a break opportunity, every line
// of the run lays out the whole rest of it. A line sure to start such a run is laid out anywhere at
// once here, which is where Qt breaks it. text is the text the layout holds (a document block's
// layout holds its block's). It begins and ends the layout.
void layOutWrappedLines(QTextLayout& layout, const QString& text, const QTextOption& option, qreal width,
                        const NarrowWidths& narrow);
