#include "editor/templates.h"

namespace templates {
QStringList names(int) { return {}; }
}  // namespace templates
