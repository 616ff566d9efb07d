#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <xcb/xcb.h>

// The X server the program runs on, for the few things Qt does not say to it; null on any
// other platform (the offscreen one answers to Qt's X11 interface without a connection).
xcb_connection_t* x11Connection();
xcb_atom_t x11Atom(xcb_connection_t* c, const char* name);
xcb_window_t x11Root(xcb_connection_t* c);
// A window's property as its bytes; empty when it has none of that type.
QByteArray x11Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type);

// Installs a native event filter built on the X connection, once for the program's life; nothing
// on any other platform.
template <typename Filter>
void installX11Filter() {
    xcb_connection_t* c = x11Connection();
    static bool installed = false;
    if (!c || installed) return;
    installed = true;
    static Filter filter(c);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}
