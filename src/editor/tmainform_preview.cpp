#include "editor/tmainform.h"

void TMainForm::showInPreview(const QString& address) { Edit1->setText(address); }
