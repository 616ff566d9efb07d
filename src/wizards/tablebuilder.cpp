#include "wizards/tablebuilder.h"

#include "wizards/htmlcolor.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

// Adding 4 before dividing by 8 rounds in whole numbers: 10 points give 24 / 8 = 3, 9 give 22 / 8
// = 2.
int htmlFontSize(int points) { return (points * 2 + 4) / 8; }

QString buildTable(const TableSpec& s) {
    const QString font = QStringLiteral("<FONT COLOR=\"#%1\" FONT FACE=\"%2\" FONT SIZE=\"%3\">")
                             .arg(ToHtmlColor(s.fontColour), s.face)
                             .arg(htmlFontSize(s.fontPoints));
    QString out = QStringLiteral(
                      "<TABLE BORDER=\"%1\" BGCOLOR=\"#%2\" BORDERCOLOR=\"#%3\" BORDERCOLORLIGHT=\"#%4\" "
                      "BORDERCOLORDARK=\"#%5\">")
                      .arg(s.border, ToHtmlColor(s.background), ToHtmlColor(s.borderColour),
                           ToHtmlColor(s.borderLight), ToHtmlColor(s.borderDark)) +
                  kCrLf + kCrLf;
    out += QStringLiteral("   <TR><TH>") + font + s.title + QStringLiteral("</TH></TR>") + kCrLf + kCrLf;
    for (int r = 0; r < s.rows; ++r) {
        out += QStringLiteral("   <TR ALIGN=\"%1\">").arg(s.align) + kCrLf + kCrLf;
        for (int c = 1; c <= s.columns; ++c) {
            const QString text = s.numberCells ? s.cellText + QLatin1Char(':') + QString::number(c) : s.cellText;
            out += QStringLiteral("       <TD>") + font + text + QStringLiteral("</TD>") + kCrLf;
        }
        out += kCrLf + QStringLiteral("   </TR>") + kCrLf + kCrLf;
    }
    return out + QStringLiteral("</TABLE>") + kCrLf;
}
