#pragma once
#include <QObject>

class QKeyEvent;
class QPlainTextEdit;

// The editor's events as the main window's handlers take them: key down before the editor handles
// the key (lone modifiers included), key up, mouse, focus loss, and text that enters without a key.
class EditorEvents : public QObject {
    Q_OBJECT
public:
    explicit EditorEvents(QPlainTextEdit* editor);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Alt as the handlers see it: AltGr (Ctrl+Alt or the group switch with a printable character) is not Alt.
    static Qt::KeyboardModifiers handlerModifiers(const QKeyEvent* e);

signals:
    void keyDown(int key, Qt::KeyboardModifiers shift);
    void keyUp(int key, Qt::KeyboardModifiers shift);
    void mouseDown();
    void mouseMove();
    void exited();
    // An input-method commit or a drop: text the user brings in without a key press.
    void textEntered();

private:
    bool editorEvent(QEvent* event);
    bool viewportEvent(QEvent* event);

    QObject* m_editor;
    // Kept from the start: the editor's destructor sends its viewport events when it is no editor any more.
    QObject* m_viewport;
};
