#include "platform/text/filebytes.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/errors.h"
#include "platform/text/filedescriptor.h"
#include "platform/text/filenames.h"

namespace filebytes {
namespace {

QByteArray native(const QString& path) { return filenames::encode(path); }

[[noreturn]] void cannotCreate(const QString& path, const QString& reason) {
    throw EError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
}

[[noreturn]] void cannotOpen(const QString& path, const QString& reason) {
    throw EError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

const QString kNotRegular = QStringLiteral("It is not a regular file");

// On the name's own bytes: Qt's file information cannot carry a name that is not UTF-8.
QString followLinks(const QString& path) {
    QByteArray name = native(path);
    char target[PATH_MAX];
    for (int depth = 0; depth < 40; ++depth) {
        const ssize_t n = ::readlink(name.constData(), target, sizeof target);
        if (n <= 0 || size_t(n) == sizeof target) break;  // no link, or a target too long to follow
        const QByteArray to(target, n);
        const qsizetype slash = name.lastIndexOf('/');
        name = to.startsWith('/') || slash < 0 ? to : name.left(slash + 1) + to;
    }
    return filenames::decode(name);
}

bool failWith(int error) {
    errno = error;
    return false;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0 ? failWith(ENOSPC) : false;
        done += n;
    }
    return true;
}

bool readAll(int fd, QByteArray& bytes, qint64 sizeHint) {
    bytes.resize(qsizetype(sizeHint) + 1);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > kMaxTextBytes) return failWith(EFBIG);  // it grew while we read
            bytes.resize(done * 2 + 4096);
        }
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += n;
    }
    bytes.resize(done);
    return true;
}

enum class Outcome { Done, Failed, NotHere };

// A fresh file beside the target, renamed over it when whole. NotHere (with errno set) when the
// folder takes no new file or the new file could not be given the old one's owner.
Outcome replace(const QString& target, const struct stat* old, const QByteArray& bytes) {
    QString temp;
    FileDescriptor fd;
    for (int attempt = 0; attempt < 100 && !fd.ok(); ++attempt) {
        const quint32 mark = QRandomGenerator::global()->generate();
        temp = nameBeside(target, QString(), QStringLiteral(".%1").arg(mark, 8, 16, QLatin1Char('0')));
        fd.reset(::open(native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd.ok() && errno != EEXIST) return Outcome::NotHere;
    }
    if (!fd.ok()) return Outcome::NotHere;
    const QByteArray tempName = native(temp);
    // The owner first: changing it clears the set-id bits that the mode then gives back.
    if (old && (::fchown(fd.get(), old->st_uid, old->st_gid) != 0 || ::fchmod(fd.get(), old->st_mode & 07777) != 0)) {
        const int err = errno;
        ::unlink(tempName.constData());
        errno = err;
        return Outcome::NotHere;
    }
    const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.close() &&
                         ::rename(tempName.constData(), native(target).constData()) == 0;
    if (written) return Outcome::Done;
    const int err = errno;
    ::unlink(tempName.constData());
    errno = err;
    return Outcome::Failed;
}

// The same inode rewritten: the new size is reserved before the old bytes are touched, and the
// old bytes are put back if the write fails all the same.
bool rewriteInPlace(const QString& target, const QByteArray& bytes) {
    FileDescriptor fd(::open(native(target).constData(), O_RDWR | O_CLOEXEC));
    if (!fd.ok()) cannotCreate(target, qt_error_string(errno));
    struct stat st {};
    QByteArray old;
    if (::fstat(fd.get(), &st) != 0 || !readAll(fd.get(), old, st.st_size)) return false;
    if (bytes.size() > old.size()) {
        if (const int err = ::posix_fallocate(fd.get(), 0, off_t(bytes.size())); err != 0) {
            (void)::ftruncate(fd.get(), off_t(old.size()));  // the reservation may have grown the file
            return failWith(err);
        }
    }
    if (writeAll(fd.get(), bytes) && ::ftruncate(fd.get(), off_t(bytes.size())) == 0 && ::fsync(fd.get()) == 0)
        return fd.close();
    const int err = errno;
    if (writeAll(fd.get(), old)) (void)::ftruncate(fd.get(), off_t(old.size()));
    (void)::fsync(fd.get());
    return failWith(err);
}

}  // namespace

bool write(const QString& path, const QByteArray& bytes) {
    const QString target = followLinks(path);
    struct stat st {};
    const bool exists = ::stat(native(target).constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) cannotCreate(path, QStringLiteral("Filename refers to a directory"));
    if (exists && !S_ISREG(st.st_mode)) cannotCreate(path, kNotRegular);
    if (exists && ::faccessat(AT_FDCWD, native(target).constData(), W_OK, AT_EACCESS) != 0)
        cannotCreate(path, qt_error_string(errno));
    if (exists && st.st_nlink > 1) return rewriteInPlace(target, bytes);
    const Outcome outcome = replace(target, exists ? &st : nullptr, bytes);
    if (outcome != Outcome::NotHere) return outcome == Outcome::Done;
    if (!exists) cannotCreate(path, qt_error_string(errno));
    return rewriteInPlace(target, bytes);
}

QString nameBeside(const QString& target, const QString& prefix, const QString& suffix) {
    const QFileInfo info(target);
    const QString folder = info.path();
    const long limit = ::pathconf(native(folder).constData(), _PC_NAME_MAX);
    const qsizetype room = (limit > 0 ? limit : 255) - native(prefix + suffix).size();
    QString name = info.fileName();
    while (!name.isEmpty() && native(name).size() > room) name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    return folder + QLatin1Char('/') + prefix + name + suffix;
}

bool read(const QString& path, QByteArray& bytes) {
    struct stat st {};
    // Nothing but a regular file is opened: opening a FIFO waits for a writer.
    if (::stat(native(path).constData(), &st) != 0) cannotOpen(path, qt_error_string(errno));
    if (S_ISDIR(st.st_mode)) cannotOpen(path, qt_error_string(EISDIR));
    if (!S_ISREG(st.st_mode)) cannotOpen(path, kNotRegular);
    if (st.st_size > kMaxTextBytes) cannotOpen(path, qt_error_string(EFBIG));
    FileDescriptor fd(::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok()) cannotOpen(path, qt_error_string(errno));
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) cannotOpen(path, kNotRegular);
    return readAll(fd.get(), bytes, st.st_size);
}

bool holdsNul(const QString& path) {
    struct stat st {};
    if (::stat(native(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxTextBytes) return false;
    FileDescriptor fd(::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok()) return false;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (std::memchr(buffer, 0, size_t(n))) return true;
    }
}

}  // namespace filebytes
