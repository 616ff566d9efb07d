#pragma once

class QWidget;

// Shows a window and has its pixels on the screen when it returns, for a caller that then
// holds the message loop (a long scan). Until the window system has exposed the window, events
// other than the user's input are handled; a window painted before that is never seen.
void showAndPaintNow(QWidget* window, int timeoutMs = 2000);
