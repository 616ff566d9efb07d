#pragma once
#include <QString>

// The TABLE element the table wizard inserts.
struct TableSpec {
    int columns = 2;
    int rows = 2;
    QString border;  // the border width as shown
    QString align;   // "left", "center", "right" or empty
    QString face;
    int fontPoints = 8;
    quint32 fontColour = 0;  // RGB values $00BBGGRR
    quint32 background = 0;
    quint32 borderColour = 0;
    quint32 borderLight = 0;
    quint32 borderDark = 0;
    QString title;
    QString cellText;
    bool numberCells = true;
};

// Every line ends with CR LF, "</TABLE>" too.
QString buildTable(const TableSpec& spec);
// Points divided by 4, halves rounded up.
int htmlFontSize(int points);
