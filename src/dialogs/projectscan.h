#pragma once
#include <QList>
#include <QString>

// One thing the project window's scan found in the text.
struct ScanEntry {
    QString ListText;  // "kuva 1: logo.gif", "linkki 2: index.htm", "hex 1: BGCOLOR="#FFFFFF""
    qint32 Start = 0;  // of the name, or of the first digit of a colour value (CR LF positions)
    qint32 Length = 0;
    QString name() const { return ListText.mid(ListText.indexOf(QLatin1String(": ")) + 2); }
};

struct ScanTables {
    static constexpr int kMaxEntries = 1000;  // further finds of a kind are left out
    QList<ScanEntry> ImageEntries;
    QList<ScanEntry> LinkEntries;
    QList<ScanEntry> HexEntries;
    bool sawQuote = false;
};

// Visits every double quote of the text once, in order, and appends what it ends or opens.
void scanText(const QString& text, ScanTables& tables);
