#include "editor/tmainform.h"

void TMainForm::buildLayout() {}
