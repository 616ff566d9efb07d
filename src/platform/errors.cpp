#include "platform/errors.h"

#include <QTimer>
#include <vector>

#include "platform/prompts.h"

EError::EError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

namespace {
QString& titleStore() {
    static QString title;
    return title;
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

void reportError(const QString& message) {
    QString text = message;
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    messageBox(text, appTitle(), MsgIcon::Error, mbOk);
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
    // Queued, so f waits for the event loop even on the same thread, and never runs if context is
    // destroyed first.
    QMetaObject::invokeMethod(context, [f = std::move(f)] { runGuarded(f); }, Qt::QueuedConnection);
}
