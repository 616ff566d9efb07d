#pragma once
#include <QString>
#include <QStringList>

// The library of 100 HTML tags of the tag panel page "Kirjasto".
namespace taglibrary {

constexpr int kCount = 100;
constexpr int kFirstLine = 66;  // settings line of tag 1's wide text
constexpr int kFlagsLine = 466;

struct Tag {
    QString name;
    QString wide;
    int wideOffset = 0;
    QString narrow;
    int narrowOffset = 0;
};

// The built-in table, in row order.
const QList<Tag>& tags();
// The 100 tag names, "<!DOCTYPE>" to "<WBR>", in order.
QStringList names();
// Lines 66 to 465 of the built-in settings: for each row, wide text, its offset, narrow text, its offset.
QStringList defaultSettingsLines();
// The settings line of row r's (1..100) wide text; its offset, the narrow text and offset follow.
constexpr int baseLine(int row) { return kFirstLine + 4 * (row - 1); }

}  // namespace taglibrary
