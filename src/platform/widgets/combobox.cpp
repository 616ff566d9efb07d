#include "platform/widgets/combobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/widgets/controls.h"

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setValidator(new AnsiValidator(this));
    connect(this, &QComboBox::activated, this, [this](int) {
        if (!m_choosing) return;
        m_choosing = false;
        emit Click();
    });
}

void TComboBox::hidePopup() {
    // The list reports its choice right after it closes; a close without a choice is
    // forgotten once control returns to the event loop.
    m_choosing = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { m_choosing = false; });
}

void TComboBox::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    const bool step = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
    m_choosing = step && !(e->modifiers() & Qt::AltModifier);
    QComboBox::keyPressEvent(e);
    m_choosing = false;
}

void TComboBox::wheelEvent(QWheelEvent* e) { e->ignore(); }
