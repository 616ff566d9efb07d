#include "app/windows.h"

#include "dialogs/taboutbox.h"
#include "dialogs/tesikatselu1.h"
#include "dialogs/thakutiedot.h"
#include "dialogs/tinfoform.h"
#include "dialogs/tmerkit.h"
#include "dialogs/tposti.h"
#include "dialogs/tprojekti.h"
#include "dialogs/trgblaskuri.h"
#include "dialogs/tsplash.h"
#include "dialogs/tvarit.h"
#include "editor/tmainform.h"
#include "platform/desktop/hiddenwindows.h"
#include "platform/widgets/controls.h"
#include "platform/text/errors.h"
#include "platform/dialogs/promptowner.h"
#include "platform/desktop/windowbounds.h"
#include "platform/widgets/icons.h"
#include "settings/tasetukset.h"
#include "settings/ttagiedit.h"
#include "settings/ttagiedit2.h"
#include "wizards/tintkuva.h"
#include "wizards/tpolku.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"

namespace {

template <typename T>
void create(T*& instance) {
    instance = new T();
    showLabelsAsPlainText(instance);
}

// Deleting a null pointer does nothing, so an instance that was never created is harmless here.
template <typename T>
void destroy(T*& instance) {
    delete instance;
    instance = nullptr;
}

}  // namespace

void CreateWindows() {
    installProgramIcon();  // every window takes it from the application
    trackActiveWindows();
    keepHiddenWindowsHidden();
    create(MainForm);
    // The main window is on the screen, maximised, before any other window exists.
    MainForm->setGeometry(150, 127, 800, 550);
    windowbounds::keepOnScreen(MainForm);
    MainForm->showMaximized();
    create(Splash);
    create(Projekti);
    create(Sivuvelho);
    create(RGBlaskuri);
    create(Hakutiedot);
    create(AboutBox);
    create(Taulukkovelho);
    create(Sivuvelho_sivu1);
    create(Sivuvelho_sivu3);
    create(Sivuvelho_sivu4);
    create(Esikatselu1);
    create(Infoform);
    create(Asetukset);
    create(intkuva);
    create(Merkit);
    create(Varit);
    create(Tagiedit);
    create(Tagiedit2);
    create(Posti);
    create(Polku);
    create(Sivuvelho_sivu5);
    create(Sivuvelho_sivu2);
}

void DestroyWindows() {
    disconnectHandlers();
    destroy(Sivuvelho_sivu2);
    destroy(Sivuvelho_sivu5);
    destroy(Polku);
    destroy(Posti);
    destroy(Tagiedit2);
    destroy(Tagiedit);
    destroy(Varit);
    destroy(Merkit);
    destroy(intkuva);
    destroy(Asetukset);
    destroy(Infoform);
    destroy(Esikatselu1);
    destroy(Sivuvelho_sivu4);
    destroy(Sivuvelho_sivu3);
    destroy(Sivuvelho_sivu1);
    destroy(Taulukkovelho);
    destroy(AboutBox);
    destroy(Hakutiedot);
    destroy(RGBlaskuri);
    destroy(Sivuvelho);
    destroy(Projekti);
    destroy(Splash);
    destroy(MainForm);
}
