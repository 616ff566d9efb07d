#include "editor/tmainform.h"

void TMainForm::buildTemplates() {}
