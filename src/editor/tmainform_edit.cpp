#include "editor/tmainform.h"

void TMainForm::buildEditCommands() {}
