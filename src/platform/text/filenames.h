#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// File names as this file system holds them: bytes, as a rule UTF-8. A name that is not valid
// UTF-8 keeps each byte that does not decode as the lone surrogate U+DC80 to U+DCFF, so that the
// file it names can still be opened, written and copied by its own bytes.
namespace filenames {

QString decode(const QByteArray& name);
QByteArray encode(const QString& name);

// The entries of a folder but "." and "..", as their bytes; false (errno set) when it cannot be listed.
bool list(const QByteArray& folder, std::vector<QByteArray>& names);
// The names in a folder that are not valid UTF-8, decoded: the ones Qt's own listings leave out.
QStringList undecodableNames(const QString& folder);

}  // namespace filenames
