#include "editor/tmainform.h"

void TMainForm::buildTemplates() {}

void TMainForm::InsertTemplate(int, int) {}
