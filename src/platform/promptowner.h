#pragma once
#include <QShowEvent>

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
