#pragma once
#include <QString>
#include <QStringList>

// The library of 100 HTML tags of the tag panel page "Kirjasto".
namespace taglibrary {
// The 100 tag names, "<!DOCTYPE>" to "<WBR>", in order.
QStringList names();
// Lines 66 to 465 of the built-in settings: for each row, wide text, its offset, narrow text, its offset.
QStringList defaultSettingsLines();
}  // namespace taglibrary
