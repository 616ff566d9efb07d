#include "app/quietlog.h"

#include <QLoggingCategory>

namespace quietlog {
namespace {

QtMessageHandler g_previous = nullptr;
bool g_sandboxOffHere = false;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isExpected(type, message, g_sandboxOffHere)) return;
    if (g_previous) g_previous(type, context, message);
    else qt_message_output(type, context, message);
}

}  // namespace

bool isExpected(QtMsgType type, const QString& text, bool sandboxOffHere) {
    const QString message = text.trimmed();  // the engine ends some with a line break
    switch (type) {
    case QtWarningMsg:
        // The browser engine still asks for its shared GL context and a GL surface; it draws in software.
        return message.startsWith(QLatin1String("QXcbIntegration: Cannot create platform OpenGL")) ||
               message == QLatin1String("No suitable graphics backend found");
    case QtInfoMsg: return sandboxOffHere && message == QLatin1String("Sandboxing disabled by user.");
    default: return false;
    }
}

void install(bool sandboxOffHere) {
    g_sandboxOffHere = sandboxOffHere;
    g_previous = qInstallMessageHandler(filter);
    // The engine's start-up report of its GL set-up; QT_LOGGING_RULES still turns it back on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

}  // namespace quietlog
