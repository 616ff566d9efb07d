#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// An application of the desktop, as its desktop entry describes it.
struct DesktopApp {
    QString id;          // the entry's desktop file id, "org.example.Editor.desktop"
    QString name;        // in Finnish where the entry has it
    QString exec;        // the Exec line, unescaped as a string
    QString icon;
    QString entryPath;   // the .desktop file
    QString workingDirectory;
};

namespace desktopapps {

// The applications folders in their order of precedence: $XDG_DATA_HOME's, then $XDG_DATA_DIRS'.
QStringList applicationFolders();
// The applications registered for a MIME type or a type it inherits, the desktop's default first.
// Entries that are hidden, need a terminal or whose program is missing are left out.
QList<DesktopApp> applicationsFor(const QString& mimeType);
// The program and its arguments that open the file, the Exec line's field codes filled in;
// empty when the line cannot be read.
QStringList commandLine(const DesktopApp& app, const QString& filePath);
// Starts the application on the file without a shell; false when it did not start.
bool open(const DesktopApp& app, const QString& filePath);

}  // namespace desktopapps
