#include "platform/text/errors.h"

#include <QDebug>
#include <vector>

EError::EError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

namespace {
QString& titleStore() {
    static QString title;
    return title;
}

ErrorReporter& reporter() {
    static ErrorReporter r;
    return r;
}

std::vector<QMetaObject::Connection>& handlerConnections() {
    static std::vector<QMetaObject::Connection> connections;
    return connections;
}
}  // namespace

QMetaObject::Connection keepHandler(QMetaObject::Connection connection) {
    handlerConnections().push_back(connection);
    return connection;
}

void disconnectHandlers() {
    for (const QMetaObject::Connection& c : handlerConnections()) QObject::disconnect(c);
    handlerConnections().clear();
}

QString appTitle() { return titleStore(); }
void setAppTitle(const QString& title) { titleStore() = title; }

void setErrorReporter(ErrorReporter r) { reporter() = std::move(r); }

void reportError(const QString& message) {
    if (reporter()) reporter()(message);
    else qCritical().noquote() << message;
}

void runGuarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const EError& e) {
        reportError(e.message());
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

void postCall(QObject* context, std::function<void()> f) {
    QMetaObject::invokeMethod(context, [f = std::move(f)] { runGuarded(f); }, Qt::QueuedConnection);
}
