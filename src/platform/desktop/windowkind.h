#pragma once
#include <qnamespace.h>

class QWidget;

// The kinds of window the program's windows are designed as, each with the title-bar buttons
// the window manager is to give it.
enum class WindowKind {
    ToolWindow,  // a small caption bar with only a close box: no minimise, no maximise
    Borderless,  // no border and no title bar: palettes, the start screen, the wait notice
};

// Gives a top-level window its kind; `extra` adds flags such as Qt::WindowStaysOnTopHint.
void setWindowKind(QWidget* window, WindowKind kind, Qt::WindowFlags extra = {});
