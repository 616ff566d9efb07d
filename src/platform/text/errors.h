#pragma once
#include <QObject>
#include <QString>
#include <exception>
#include <functional>

// An error the program reports to the user with the platform's message.
class EError : public std::exception {
public:
    explicit EError(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

QString appTitle();
void setAppTitle(const QString& title);

// Where error reports go. The windows install the error box (installErrorBox in prompts.h);
// without a reporter, or after an empty one, a report is a line on standard error.
using ErrorReporter = std::function<void(const QString& message)>;
void setErrorReporter(ErrorReporter reporter);
// Hands the message to the installed reporter.
void reportError(const QString& message);
// Runs f; an exception that leaves it is reported with its message.
void runGuarded(const std::function<void()>& f);

// Remembers a handler's connection until disconnectHandlers().
QMetaObject::Connection keepHandler(QMetaObject::Connection connection);
// Cuts every handler connected through the wrappers below. The windows go after this: a signal
// raised while one of them is half destroyed must not run a handler of any of them.
void disconnectHandlers();

// Connects a signal to a handler so that no exception escapes into Qt's event loop.
template <typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(Args...)) {
    return keepHandler(QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
        runGuarded([&] { (receiver->*handler)(args...); });
    }));
}

template <typename Sender, typename Signal, typename Receiver, typename F>
QMetaObject::Connection connectGuardedFn(Sender* sender, Signal signal, Receiver* context, F f) {
    return keepHandler(QObject::connect(sender, signal, context, [f]() { runGuarded(f); }));
}

// Posts a call to run when the message loop next gets to it.
void postCall(QObject* context, std::function<void()> f);
