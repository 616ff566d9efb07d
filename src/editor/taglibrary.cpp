#include "editor/taglibrary.h"

namespace taglibrary {
QStringList names() { return {}; }
QStringList defaultSettingsLines() { return {}; }
}  // namespace taglibrary
