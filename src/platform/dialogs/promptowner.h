#pragma once
#include <QShowEvent>

class QDialog;
class QWidget;

// Follows which of the program's windows the user works in; call once at start-up.
void trackActiveWindows();

// Shows a window the user opens, raised and with the keyboard: window managers give none to a
// tool window that merely appears (openbox maps utility and tool-bar windows inactive).
void openWindow(QWidget* window);

// The window a prompt belongs to: the application's active window; while none is (between two
// prompts, say), the window the user worked in last; else the main window. `except` (the
// prompt itself) is never its own owner.
QWidget* promptOwner(const QWidget* except = nullptr);

// True while a window of the program other than `except` is shown and kept on top.
bool programHasWindowOnTop(const QWidget* except = nullptr);

// Runs a dialog modally as its owner's: the window manager keeps it over that window (and it
// is centred there unless it places itself), and above every window of the program even
// while one of them stays on top. The dialog's own flags are given back afterwards, and the
// keyboard goes back to the owner unless the dialog opened another window.
int execOwned(QDialog& dialog);

// Puts a dialog's frame at the centre of its owner's frame, within the owner's screen.
void centreOverOwner(QWidget& dialog);

// One of Qt's dialogs, centred over its owner when it shows. Qt's own centring guesses the
// frame and can land tens of pixels off under a window manager.
template <typename Dialog>
class OwnedDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* e) override {
        Dialog::showEvent(e);
        if (!e->spontaneous()) centreOverOwner(*this);
    }
};
