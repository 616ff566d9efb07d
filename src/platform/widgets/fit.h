#pragma once
#include <QSize>

class QPlainTextEdit;
class QScrollArea;
class QTreeView;
class QWidget;

namespace fit {

// The windows were designed for the platform's narrower font: a design size stays where the
// contents fit in our fonts, and grows the least that they need where they do not.
void setFixedDesignSize(QWidget* window, const QSize& design);
void resizeToDesign(QWidget* window, const QSize& design);

// A box the user only reads is as high as its whole text needs at its width, at least minHeight.
void fitWholeText(QPlainTextEdit* box, int minHeight);
// A tree whose entries are wider than it scrolls sideways instead of cutting them.
void scrollSideways(QTreeView* tree);

// The body of a window that may be taller than a small screen's work area: it scrolls there,
// while the window's buttons, outside it, stay in view.
QScrollArea* scrollingBody(QWidget* body);
// Sizes a window whose layout holds the scrolling body: as its whole content needs, but no
// taller than the work area of its screen leaves inside the window frame; again at every
// showing, when the screen and the frame are known.
void setFixedSizeInWorkArea(QWidget* window, QScrollArea* body);

}  // namespace fit
