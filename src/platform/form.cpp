#include "platform/form.h"

#include <QKeyEvent>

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

// The platform's windows have no default button: an Enter that no control took (an edit box
// hands it on after its own handler ran) must not press one, or close the window.
void TForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
