#include "dialogwatcher.h"

#include <QApplication>
#include <QDialog>

DialogWatcher::DialogWatcher(std::function<void(QDialog*)> inspect, bool everyOne)
    : m_inspect(std::move(inspect)), m_everyOne(everyOne) {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start();
}

void DialogWatcher::look() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || m_looking) return;
    if (!m_everyOne) m_timer.stop();
    found = true;
    m_looking = true;  // the inspection may run events, and this timer with them
    m_inspect(dialog);
    m_looking = false;
    dialog->reject();
}
