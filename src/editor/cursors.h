#pragma once
#include <QCursor>

// The application's custom cursors, registered by number as the platform does.
namespace cursors {
// Loads "YLA", "ALA", "OIK" and "VAS" from the resources as custom cursors 2 to 5.
void registerCustomCursors();
QCursor custom(int number);
}  // namespace cursors
