#pragma once
#include <QByteArray>
#include <QString>

// Every test binary runs in a desktop session of its own: its home and XDG folders are fresh
// folders of the process, and of the system only the MIME database stays visible. So no
// application, MIME type, user font, setting or desktop of the machine reaches a test.
namespace testsession {

// Called first in main, before the application object reads the environment.
void isolate();

// The process's own folder that holds the session's folders.
QString root();

// The data folders that hold the system's MIME database and nothing else: what a test puts
// after its own folders in XDG_DATA_DIRS.
QByteArray systemMimeDirs();

}  // namespace testsession
