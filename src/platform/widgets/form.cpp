#include "platform/widgets/form.h"

#include <QKeyEvent>

#include "platform/desktop/windowbounds.h"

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

QWidget* firstControl(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        const bool takesTab = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (w->window() == window && takesTab && w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy())
            return w;
    }
    return nullptr;
}

// Qt's dialog hands the focus it had when it was hidden a focus-in "by Tab" as it shows, which
// selects an edit box's whole text: the focus is cleared first, and given without Tab after.
void TForm::setVisible(bool visible) {
    const bool opening = visible && !isVisible();
    if (opening && focusWidget()) focusWidget()->clearFocus();
    QDialog::setVisible(visible);
    if (!opening || focusWidget()) return;  // the window's own showing chose a control
    if (QWidget* first = firstControl(this)) first->setFocus(Qt::ActiveWindowFocusReason);
}
