/*
 * Names and titles a dialog that survives closing and can be shown again.
 */
#include "platform/form.h"

TForm::TForm(const QString& objectName, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
}
