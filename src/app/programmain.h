#pragma once

// Sets up what must stand before the application object exists (browser engine, sandbox).
void PrepareApplication();
// The program: application set-up, the windows, the message loop.
int ProgramMain(int argc, char** argv);
