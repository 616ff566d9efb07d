#include "app/programmain.h"

#include <QQuickWindow>
#include <unistd.h>

#include "app/windows.h"
#include "platform/buttonkeys.h"
#include "platform/errors.h"
#include "platform/translations.h"

namespace {
constexpr char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";
bool g_glIntegrationSetHere = false;
QtMessageHandler g_previousHandler = nullptr;

// Expected while the GL integration is off: the browser engine still asks for its shared context.
void dropNoGlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QXcbIntegration: Cannot create platform OpenGL")))
        return;
    if (g_previousHandler) g_previousHandler(type, context, message);
    else qt_message_output(type, context, message);
}

// The web view draws through Qt Quick's software renderer (Chromium then composites in software),
// so no window has to become an OpenGL surface, which would re-create it and lose its state.
// The browser engine creates a shared GL context while the application object is built; with the
// X GL integration off that context stays empty instead of loading the GL driver (for software GL
// LLVM with it, about 80 MB) that nothing draws with.
int& prepare(int& argc) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsSet(kGlIntegration)) {
        qputenv(kGlIntegration, "none");
        g_glIntegrationSetHere = true;
    }
    g_previousHandler = qInstallMessageHandler(dropNoGlWarning);
    return argc;
}
}  // namespace

// The platform read the variable while the object was built; programs started later
// (external browsers) get the environment the user gave.
TApplication::TApplication(int& argc, char** argv) : QApplication(prepare(argc), argv) {
    qInstallMessageHandler(g_previousHandler);
    if (g_glIntegrationSetHere) qunsetenv(kGlIntegration);
    ButtonKeys::install();
}

int ProgramMain(int argc, char** argv) {
    TApplication app(argc, argv);
    installPlatformTranslation();
    setAppTitle(QStringLiteral("Tuvaro light v2.0"));
    QApplication::setApplicationName(appTitle());
    CreateWindows();
    const int rc = app.exec();
    DestroyWindows();
    return rc;
}
