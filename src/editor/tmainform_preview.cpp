#include "editor/tmainform.h"

void TMainForm::buildPreviewPage() {}

void TMainForm::showInPreview(const QString& address) { Edit1->setText(address); }
