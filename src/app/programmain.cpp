#include "app/programmain.h"

#include <QApplication>
#include <unistd.h>

#include "app/windows.h"
#include "platform/errors.h"
#include "platform/translations.h"

void PrepareApplication() {
    // The embedded browser needs shared GL contexts; Chromium's sandbox cannot run as root.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

int ProgramMain(int argc, char** argv) {
    PrepareApplication();
    QApplication app(argc, argv);
    installPlatformTranslation();
    setAppTitle(QStringLiteral("Tuvaro light v2.0"));
    QApplication::setApplicationName(appTitle());
    CreateWindows();
    const int rc = app.exec();
    DestroyWindows();
    return rc;
}
