#include "settings/tageditparts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>

#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/widgets/form.h"
#include "platform/widgets/icons.h"
#include "platform/desktop/windowbounds.h"

namespace tagedit {

QString caretText(const TEdit* edit) {
    return QStringLiteral("Kursorin paikka:") + QString::number(edit->cursorPosition());
}

// With the caret at 3 in a text of 10 characters this gives "7", a figure that stays right when
// text before the caret changes length.
QString caretOffset(const TEdit* edit) { return QString::number(edit->text().size() - edit->cursorPosition()); }

// The conversion comes first, so a text that is not an integer leaves the caret and the selection
// as they were.
void placeCaret(TEdit* edit, const QString& position) {
    const int pos = convert::strToInt(position);
    edit->deselect();
    edit->setCursorPosition(pos);
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

TMemo* logMemo(QWidget* parent, const QString& name, bool readOnly) {
    auto* m = new TMemo(parent);
    m->setObjectName(name);
    m->setReadOnly(readOnly);
    m->setFocusPolicy(Qt::ClickFocus);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m;
}

void appendLine(TMemo* log, const QString& text) {
    QStringList lines = log->lines();
    lines << text;
    log->setLines(lines);
}

QToolButton* stripButton(QWidget* strip, const char* name, int left, const QString& face, const QString& hint,
                         const char* glyph) {
    auto* b = new QToolButton(strip);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, 2, 25, 25);
    b->setText(face);
    setGlyph(b, QLatin1String(glyph));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

namespace {

class KeyDownHook : public QObject {
public:
    // As a child of context the hook lives until context is destroyed, so callers keep no pointer
    // to it.
    KeyDownHook(QObject* target, QObject* context, std::function<void(int, Qt::KeyboardModifiers)> f)
        : QObject(context), m_target(target), m_f(std::move(f)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter runs before the edit handles the key, so the handler sees the text and caret
        // from before this key press.
        if (watched == m_target && event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            runGuarded([&] { m_f(k->key(), k->modifiers()); });
        }
        return false;
    }

private:
    QObject* m_target;
    std::function<void(int, Qt::KeyboardModifiers)> m_f;
};
class ActivateHook : public QObject {
public:
    ActivateHook(QWidget* form, QObject* context, std::function<void()> f)
        : QObject(context), m_form(form), m_f(std::move(f)) {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_form) return false;
        switch (event->type()) {
        case QEvent::Show: m_due = true; break;
        // The active window is already the new one here. It is null when another application takes
        // over, and a message box is neither of the two form types, so both leave m_due false.
        case QEvent::WindowDeactivate: m_due = isProgramForm(QApplication::activeWindow()); break;
        case QEvent::WindowActivate:
            if (m_due) runGuarded(m_f);
            // Cleared so that the next run needs a new Show or a switch from another program
            // window.
            m_due = false;
            break;
        default: break;
        }
        return false;
    }

private:
    static bool isProgramForm(QWidget* w) { return qobject_cast<TForm*>(w) || qobject_cast<QMainWindow*>(w); }

    QWidget* m_form;
    std::function<void()> m_f;
    bool m_due = false;
};

}  // namespace

void onFormActivate(QWidget* form, QObject* context, std::function<void()> f) {
    new ActivateHook(form, context, std::move(f));
}

QWidget* bottomStrip(QWidget* parent, QBoxLayout* layout, QToolButton*& close, QToolButton*& open,
                     QToolButton*& save) {
    auto* strip = new QWidget(parent);
    strip->setFixedHeight(29);
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 navy, stop:1 silver);"));
    close = stripButton(strip, "SpeedButton9", 2, QStringLiteral("X"), QStringLiteral("Sulje"), "window-close");
    open = stripButton(strip, "SpeedButton5", 28, QStringLiteral("A"), QStringLiteral("Avaa talletetut tagit"),
                       "document-open");
    save = stripButton(strip, "SpeedButton8", 54, QStringLiteral("T"), QStringLiteral("Tallenna nykyiset tagit"),
                       "document-save");
    layout->addWidget(strip);
    return strip;
}

void onKeyDown(TEdit* edit, QObject* context, std::function<void(int, Qt::KeyboardModifiers)> f) {
    new KeyDownHook(edit, context, std::move(f));
}

void centreOnScreen(QWidget* w) { windowbounds::centreOnScreen(w); }

}  // namespace tagedit
