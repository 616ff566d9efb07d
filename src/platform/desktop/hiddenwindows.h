#pragma once

// A window hidden before the window manager got round to mapping it can still be mapped by it
// afterwards (icewm does so under load): it then stands on the screen, empty, while the program
// takes it for hidden. Installed once, on X11 only: such a window is withdrawn again.
void keepHiddenWindowsHidden();
