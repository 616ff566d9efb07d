#pragma once

class QDialog;
class QWidget;

// The window a prompt belongs to: the application's active window, else the main window.
// `except` (the prompt itself) is never its own owner.
QWidget* promptOwner(const QWidget* except = nullptr);

// True while a window of the program other than `except` is shown and kept on top.
bool programHasWindowOnTop(const QWidget* except = nullptr);

// Runs a dialog modally as its owner's: the window manager keeps it over that window (and it
// is centred there unless it places itself), and above every window of the program even
// while one of them stays on top. The dialog's own flags are given back afterwards.
int execOwned(QDialog& dialog);
