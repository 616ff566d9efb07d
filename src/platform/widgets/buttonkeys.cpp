#include "platform/widgets/buttonkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

bool isPlainEnter(const QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    return enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

void ButtonKeys::install() {
    static ButtonKeys* filter = nullptr;
    if (filter || !qApp) return;
    filter = new ButtonKeys(qApp);
    qApp->installEventFilter(filter);
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isPlainEnter(static_cast<QKeyEvent*>(event))) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    // A button with a menu opens it on Enter already.
    if (!button || button->window()->focusWidget() != button || button->menu()) return false;
    if (button->isEnabled()) button->click();
    return true;
}
