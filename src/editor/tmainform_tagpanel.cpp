#include "editor/tmainform.h"

void TMainForm::buildTagPanel() {}
