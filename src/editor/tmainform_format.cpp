#include "editor/tmainform.h"

void TMainForm::buildFormatBar() {}
