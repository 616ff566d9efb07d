#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Copies a file system item as what it is, working on the names' own bytes: a file's bytes, a
// symbolic link's own target text, a FIFO as a new FIFO, a folder with everything in it. Sockets
// and devices are left out and listed; nothing but regular files is ever opened for reading.
class TreeCopy {
public:
    // False when something could not be read or made; the part already made stays for the caller.
    bool copy(const QString& from, const QString& to);

    // The sockets and devices left out, as paths below the item copied ("" for the item itself).
    const QStringList& skipped() const { return m_skipped; }
    // Why the copy stopped, naming the item below the copied one where that was not the item itself.
    const QString& reason() const { return m_reason; }

    // Takes an item away, a folder with all it holds; false when something stayed.
    static bool remove(const QString& path);

private:
    bool copyEntry(const QByteArray& from, const QByteArray& to);
    bool copyFolder(const QByteArray& from, const QByteArray& to, unsigned mode);
    bool copyFile(const QByteArray& from, const QByteArray& to);
    bool copyLink(const QByteArray& from, const QByteArray& to);
    bool failed(const QByteArray& item);
    QString below(const QByteArray& item) const;

    QByteArray m_top;
    QStringList m_skipped;
    QString m_reason;
};
