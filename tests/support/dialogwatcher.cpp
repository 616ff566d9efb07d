#include "dialogwatcher.h"

#include <QApplication>
#include <QDialog>

DialogWatcher::DialogWatcher(std::function<void(QDialog*)> inspect) : m_inspect(std::move(inspect)) {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start();
}

void DialogWatcher::look() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    m_timer.stop();
    found = true;
    m_inspect(dialog);
    dialog->reject();
}
