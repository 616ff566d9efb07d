/*
 * Walks the double quotes of a page and fills three tables with image names, link names and colour
 * values. Each quote is tried twice: as the end of a name, by the three characters before it, and
 * as the start of a colour, by what follows. Entries carry positions in the text, so a find can be
 * located again.
 */
#include "dialogs/projectscan.h"

namespace {

// Compared exactly, case included, with the three characters before the quote: index.htm counts as
// a link, index.html ends in "tml" and does not.
const QLatin1String kLinkEnds[] = {QLatin1String("net"), QLatin1String(".fi"), QLatin1String("org"),
                                   QLatin1String(".uk"), QLatin1String("com"), QLatin1String("htm"),
                                   QLatin1String("asp")};
const QLatin1String kImageEnds[] = {QLatin1String("bmp"), QLatin1String("BMP"), QLatin1String("jpg"),
                                    QLatin1String("JPG"), QLatin1String("gif"), QLatin1String("GIF")};

template <typename List>
bool endsWithOneOf(QStringView before, const List& ends) {
    for (const QLatin1String& e : ends)
        if (before == e) return true;
    return false;
}

// The part of the window after its last delimiter, or all of it.
QStringView afterLast(QStringView window, QStringView delimiters) {
    for (qsizetype i = window.size() - 1; i >= 0; --i)
        if (delimiters.contains(window[i])) return window.mid(i + 1);
    return window;
}

// Numbers start at 1 within each table. A full table ignores the find, so numbers stop at 1000.
void append(QList<ScanEntry>& table, const char* prefix, QStringView label, qint32 start, qint32 length) {
    if (table.size() >= ScanTables::kMaxEntries) return;
    ScanEntry e;
    e.ListText = QLatin1String(prefix) + QString::number(table.size() + 1) + QLatin1String(": ") + label.toString();
    e.Start = start;
    e.Length = length;
    table << e;
}

// In HREF="a/index.htm" the closing quote is at 17 and "htm" precedes it. The name after the slash
// is index.htm, 9 characters, so Start is 17 - 9 = 8.
void nameBeforeQuote(const QString& text, qsizetype q, ScanTables& t) {
    if (q < 3) return;
    const QStringView before = QStringView(text).mid(q - 3, 3);
    const bool link = endsWithOneOf(before, kLinkEnds);
    if (!link && !endsWithOneOf(before, kImageEnds)) return;
    // Looks back at most 30 characters; a longer name loses its beginning.
    const qsizetype from = qMax<qsizetype>(0, q - 30);
    const QStringView window = QStringView(text).mid(from, q - from);
    const QStringView name = afterLast(window, link ? u"/:\" " : u"/\\\"");
    append(link ? t.LinkEntries : t.ImageEntries, link ? "linkki " : "kuva ", name, qint32(q - name.size()),
           qint32(name.size()));
}

void colourAfterQuote(const QString& text, qsizetype q, ScanTables& t) {
    // The length test comes first and keeps the later indexes inside the text. Six characters must
    // stand between # and the closing quote, but they are not checked to be hex digits.
    if (q + 8 >= text.size() || text[q + 1] != QLatin1Char('#') || text[q + 8] != QLatin1Char('"')) return;
    const qsizetype from = qMax<qsizetype>(0, q - 20);
    const QStringView window = QStringView(text).mid(from, q + 9 - from);
    const QStringView label = afterLast(window, u"< /");
    // For BGCOLOR="#FFCC00" this is q + 2, and the length below is q + 8 - (q + 2) = 6. The label
    // keeps the attribute name and both quotes.
    const qsizetype firstDigit = from + window.lastIndexOf(QLatin1Char('#')) + 1;
    append(t.HexEntries, "hex ", label, qint32(firstDigit), qint32(q + 8 - firstDigit));
}

}  // namespace

void scanText(const QString& text, ScanTables& tables) {
    for (qsizetype q = text.indexOf(QLatin1Char('"')); q >= 0; q = text.indexOf(QLatin1Char('"'), q + 1)) {
        tables.sawQuote = true;
        nameBeforeQuote(text, q, tables);
        colourAfterQuote(text, q, tables);
    }
}
