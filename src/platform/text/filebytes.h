#pragma once
#include <QByteArray>
#include <QString>

// Whole-file reading and writing on this file system, for every file the program reads as text or
// writes. A failed write never leaves less than the old file.
namespace filebytes {

// Replaces the file's bytes. Where the folder allows it, a new file is renamed over the old one,
// keeping its mode and owner; a file with several hard links, or in a folder we may not write,
// is rewritten in place after its new size has been reserved, and gets its old bytes back if the
// write still fails. Symbolic links are followed. Throws EError with the platform's message when
// the file cannot be created or opened; returns false, with errno telling why, when the write
// itself fails.
bool write(const QString& path, const QByteArray& bytes);

// The largest file read as text: its text must fit the editor's int positions even when every
// byte is a line end that grows to CR LF.
inline constexpr qint64 kMaxTextBytes = 0x7fffffff / 2;

// Reads a regular file whole. Throws EError with the platform's message when the file cannot be
// opened, is not a regular file (a FIFO, a device, a folder) or is larger than kMaxTextBytes;
// returns false, with errno telling why, when reading fails after that.
bool read(const QString& path, QByteArray& bytes);

// A path beside the target for a temporary item: prefix, the target's name and suffix, the name
// cut short where the whole would pass the folder's limit on a name's bytes.
QString nameBeside(const QString& target, const QString& prefix, const QString& suffix);

// Whether a regular file holds a NUL byte; false also when it cannot be read as text (read() tells why).
bool holdsNul(const QString& path);

}  // namespace filebytes
