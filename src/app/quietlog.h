#pragma once
#include <QString>
#include <QtGlobal>

// What the browser engine and Qt print on every normal start and exit, as the program sets them up
// (software drawing, no X GL integration), stays off the terminal; every other message passes.
namespace quietlog {

// Installs the message filter and the logging rule; sandboxOffHere: the program itself turned
// the Chromium sandbox off.
void install(bool sandboxOffHere);

// A message that the set-up makes expected and that says nothing to the user.
bool isExpected(QtMsgType type, const QString& text, bool sandboxOffHere);

}  // namespace quietlog
