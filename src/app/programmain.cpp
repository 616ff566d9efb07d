#include "app/programmain.h"

#include <QQuickWindow>
#include <unistd.h>

#include "app/quietlog.h"
#include "app/windows.h"
#include "platform/widgets/buttonkeys.h"
#include "platform/text/errors.h"
#include "platform/dialogs/prompts.h"
#include "platform/widgets/translations.h"

namespace {
constexpr char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";
constexpr char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";
bool g_glIntegrationSetHere = false;

// The web view draws through Qt Quick's software renderer (Chromium then composites in software),
// so no window has to become an OpenGL surface, which would re-create it and lose its state.
// The browser engine creates a shared GL context while the application object is built; with the
// X GL integration off that context stays empty instead of loading the GL driver (for software GL
// LLVM with it, about 80 MB) that nothing draws with.
int& prepare(int& argc) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const bool sandboxOffHere = geteuid() == 0 && !qEnvironmentVariableIsSet(kDisableSandbox);
    if (sandboxOffHere) qputenv(kDisableSandbox, "1");
    if (!qEnvironmentVariableIsSet(kGlIntegration)) {
        qputenv(kGlIntegration, "none");
        g_glIntegrationSetHere = true;
    }
    quietlog::install(sandboxOffHere);
    return argc;
}
}  // namespace

// The platform read the variable while the object was built; programs started later
// (external browsers) get the environment the user gave.
TApplication::TApplication(int& argc, char** argv) : QApplication(prepare(argc), argv) {
    if (g_glIntegrationSetHere) qunsetenv(kGlIntegration);
    installErrorBox();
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
