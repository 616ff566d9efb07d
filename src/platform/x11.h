#pragma once
#include <xcb/xcb.h>

// The X server the program runs on, for the few things Qt does not say to it; null on any
// other platform (the offscreen one answers to Qt's X11 interface without a connection).
xcb_connection_t* x11Connection();
xcb_atom_t x11Atom(xcb_connection_t* c, const char* name);
