#pragma once

// The platform's own dialogs (file, colour, print, the buttons of Qt's boxes) speak the program's
// language: Qt's Finnish translation from Debian's qt6-translations-l10n. True when it was found.
bool installPlatformTranslation();
