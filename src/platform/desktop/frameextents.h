#pragma once
#include <QMargins>
#include <optional>

class QWidget;

// What the window manager says about the frame it puts around a window (X11 only; nullopt
// elsewhere, and where the window manager does not say).
namespace frameextents {

// The window's frame as the window manager has it now, when the window is mapped in its normal
// state: a maximised window's frame is another (borders dropped or pushed off the screen).
std::optional<QMargins> normalNow(const QWidget* w);

// The frame the window manager would give a window of this one's type and decorations in its
// normal state, asked with _NET_REQUEST_FRAME_EXTENTS on an unmapped stand-in, before any such
// window has been framed. Creates the window's native window when it has none.
std::optional<QMargins> asked(QWidget* w);

}  // namespace frameextents
