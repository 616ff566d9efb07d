#include "editor/editorevents.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

EditorEvents::EditorEvents(QPlainTextEdit* editor)
    : QObject(editor), m_editor(editor), m_viewport(editor->viewport()) {
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
    editor->viewport()->setMouseTracking(true);
}

// AltGr+2 that types "@" may arrive as Ctrl+Alt with printable text; Ctrl and Alt are then removed
// and Shift stays. Ctrl+Alt+F5 has no printable text and keeps both.
Qt::KeyboardModifiers EditorEvents::handlerModifiers(const QKeyEvent* e) {
    Qt::KeyboardModifiers mods = e->modifiers();
    const QString t = e->text();
    const bool printable = !t.isEmpty() && t.at(0).isPrint();
    const bool altGr = (mods & Qt::GroupSwitchModifier) ||
                       ((mods & Qt::ControlModifier) && (mods & Qt::AltModifier) && printable);
    if (altGr) mods &= ~(Qt::AltModifier | Qt::ControlModifier | Qt::GroupSwitchModifier);
    return mods;
}

bool EditorEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor) return editorEvent(event);
    if (watched == m_viewport) return viewportEvent(event);
    return false;
}

bool EditorEvents::editorEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = handlerModifiers(e);
        emit keyDown(e->key(), mods);
        // An Alt combination types nothing: the editor would insert the letter or digit.
        return (mods & Qt::AltModifier) && !e->text().isEmpty();
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        emit keyUp(e->key(), handlerModifiers(e));
        return false;
    }
    case QEvent::FocusOut:
        emit exited();
        return false;
    case QEvent::InputMethod:
        // With an empty commit string the text is still being composed, so nothing has entered
        // yet.
        if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty()) emit textEntered();
        return false;
    default:
        return false;
    }
}

bool EditorEvents::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        // The second press of a double click arrives as MouseButtonDblClick and emits no
        // mouseDown().
        if (event->type() == QEvent::MouseButtonPress) emit mouseDown();
        // The middle button would paste the selection buffer behind the program's back.
        return e->button() == Qt::MiddleButton;
    }
    case QEvent::MouseMove:
        emit mouseMove();
        return false;
    case QEvent::Drop:
        emit textEntered();
        return false;
    default:
        return false;
    }
}
