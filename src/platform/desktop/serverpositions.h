#pragma once

// Qt takes a window's position from the window manager's synthetic ConfigureNotify, and some
// window managers report it wrongly: icewm puts a window that stays on top its title bar minus
// its border lower than it placed it, so every re-showing and every save moved it down.
// Installed once, on X11 only: the position comes from the X server instead.
void takeWindowPositionsFromTheServer();
