#pragma once
#include <QString>

class QFont;
class QPaintDevice;

namespace celltext {

// The part of a one-line text that a cell draws inside width when it draws the text from its left
// edge: the whole text, unless it is long and a prefix of it shows the same pixels there. Drawing
// a megabyte would shape all of it for the few characters in view.
QString shownPart(const QString& text, const QFont& font, const QPaintDevice* device, qreal width);

}  // namespace celltext
