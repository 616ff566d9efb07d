#pragma once
#include <QString>

// Starts a program with one argument, never through a shell, and does not wait for it.
// The argument arrives whole, blanks and leading dashes included. False when it did not start.
bool startProgram(const QString& program, const QString& argument);
