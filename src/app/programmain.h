#pragma once
#include <QApplication>

// The application object, with what must stand before it exists: the browser engine draws in
// software and the Chromium sandbox is off when running as root.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
};

// The program: application set-up, the windows, the message loop.
int ProgramMain(int argc, char** argv);
