#include "platform/form.h"

TForm::TForm(const QString& objectName, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(objectName);
    setCaption(this, caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void setCaption(QWidget* window, const QString& caption) {
    window->setWindowTitle(QString(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}
