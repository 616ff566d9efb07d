#include "editor/tmainform.h"

void TMainForm::buildTagPanel() {}

void TMainForm::FitTagGrids() {}

void TMainForm::FillTagGrids() {}
