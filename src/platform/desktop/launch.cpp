#include "platform/desktop/launch.h"

#include <QProcess>

bool startProgram(const QString& program, const QString& argument) {
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, {argument});
}
