#include "platform/desktop/treecopy.h"

#include <QtGlobal>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/text/filedescriptor.h"
#include "platform/text/filenames.h"

namespace {

QByteArray child(const QByteArray& folder, const char* name) { return folder + '/' + name; }

bool writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

bool copyBytes(int in, int out) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!writeAll(out, buffer, n)) return false;
    }
}

bool removeNative(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.constData()) == 0;
    std::vector<QByteArray> names;
    bool all = filenames::list(path, names);
    for (const QByteArray& name : names) all = removeNative(child(path, name.constData())) && all;
    return ::rmdir(path.constData()) == 0 && all;
}

}  // namespace

bool TreeCopy::copy(const QString& from, const QString& to) {
    m_top = filenames::encode(from);
    m_skipped.clear();
    m_reason.clear();
    return copyEntry(m_top, filenames::encode(to));
}

QString TreeCopy::below(const QByteArray& item) const {
    return item.size() > m_top.size() ? filenames::decode(item.mid(m_top.size() + 1)) : QString();
}

bool TreeCopy::failed(const QByteArray& item) {
    const QString error = qt_error_string(errno);
    const QString where = below(item);
    m_reason = where.isEmpty() ? error : QStringLiteral("\"%1\": %2").arg(where, error);
    return false;
}

bool TreeCopy::copyEntry(const QByteArray& from, const QByteArray& to) {
    struct stat st {};
    if (::lstat(from.constData(), &st) != 0) return failed(from);
    switch (st.st_mode & S_IFMT) {
    case S_IFLNK: return copyLink(from, to);
    case S_IFDIR: return copyFolder(from, to, st.st_mode & 07777);
    case S_IFREG: return copyFile(from, to);
    case S_IFIFO:  // with its own mode, as files and folders get theirs, whatever the umask takes off
        return (::mkfifo(to.constData(), 0600) == 0 && ::chmod(to.constData(), st.st_mode & 07777) == 0) ||
               failed(from);
    default: break;  // a socket or a device: copying it would make no such thing
    }
    m_skipped << below(from);
    return true;
}

// The folder is made open to us and gets its own mode once full, so a read-only one can be filled.
bool TreeCopy::copyFolder(const QByteArray& from, const QByteArray& to, unsigned mode) {
    std::vector<QByteArray> names;
    if (!filenames::list(from, names)) return failed(from);
    if (::mkdir(to.constData(), 0700) != 0) return failed(from);
    for (const QByteArray& name : names)
        if (!copyEntry(child(from, name.constData()), child(to, name.constData()))) return false;
    return ::chmod(to.constData(), mode) == 0 || failed(from);
}

// Opened without waiting, and only read once it shows itself a regular file.
bool TreeCopy::copyFile(const QByteArray& from, const QByteArray& to) {
    const FileDescriptor in(::open(from.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!in.ok() || ::fstat(in.get(), &st) != 0) return failed(from);
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return failed(from);
    }
    FileDescriptor out(::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!out.ok()) return failed(from);
    if (!copyBytes(in.get(), out.get()) || ::fchmod(out.get(), st.st_mode & 07777) != 0) return failed(from);
    return out.close() || failed(from);
}

bool TreeCopy::copyLink(const QByteArray& from, const QByteArray& to) {
    QByteArray target(4096, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(from.constData(), target.data(), size_t(target.size()));
        if (n < 0) return failed(from);
        if (n < target.size()) {
            target.truncate(n);
            break;
        }
        target.resize(target.size() * 2);
    }
    return ::symlink(target.constData(), to.constData()) == 0 || failed(from);
}

bool TreeCopy::remove(const QString& path) { return removeNative(filenames::encode(path)); }
