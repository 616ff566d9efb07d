#include "platform/form.h"

#include "platform/windowbounds.h"

TForm::TForm(const QString& objectName, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(objectName);
    setCaption(this, caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    windowbounds::keepOnScreen(this);
}

void setCaption(QWidget* window, const QString& caption) {
    window->setWindowTitle(QString(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}
