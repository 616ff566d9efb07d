#pragma once
#include <QStringList>

// The 140 HTML colour names with their values RRGGBB, name and value on alternate lines
// (line 2i the name, line 2i+1 its value), in alphabetical order.
const QStringList& colourTableLines();
// The 140 names alone, in table order.
QStringList colourNames();
