#pragma once
#include <QString>
#include <QStringList>

// The desktop's file operations for the shell controls. Each one that fails throws EError with
// a Finnish message and leaves the item it was working on as it was.
namespace fileops {

// Puts files and folders on the clipboard as text/uri-list, with the marks by which the
// desktops' file managers tell a cut from a copy.
void putOnClipboard(const QStringList& paths, bool cut);
// The local files on the clipboard; cut tells whether they were cut.
QStringList clipboardFiles(bool* cut = nullptr);
void clearClipboardFiles();

// Copies (or moves) each item into the folder. A name already there is replaced only when the
// user says so; the old item then goes to the wastebasket. A copy into its own folder gets a
// free name. Returns the new paths.
QStringList pasteInto(const QString& folder, const QStringList& items, bool move);
// The clipboard's files into the folder; a cut is taken off the clipboard once moved.
QStringList pasteClipboard(const QString& folder);

void moveToTrash(const QString& path);
// Makes a folder; throws "Kansiota ei voi luoda." when it cannot be made.
QString makeFolder(const QString& parent, const QString& name);

}  // namespace fileops
