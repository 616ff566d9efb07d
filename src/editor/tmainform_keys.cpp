#include "editor/tmainform.h"

void TMainForm::buildKeyHandling() {}
