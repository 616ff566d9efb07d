#include "editor/tmainform.h"

void TMainForm::InsertPresetTag(int) {}
