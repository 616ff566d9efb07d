#include "fifowatchdog.h"

#include <QFile>
#include <QStringList>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FifoWatchdog::~FifoWatchdog() { stop(); }

bool FifoWatchdog::make(const QString& path) {
    if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0) return false;
    m_paths << path;
    return true;
}

void FifoWatchdog::start() { m_thread = std::thread([this] { watch(); }); }

bool FifoWatchdog::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_done.notify_all();
    if (m_thread.joinable()) m_thread.join();
    return m_fired;
}

// A writer opened without blocking finds a blocked reader; with none it fails at once (ENXIO).
void FifoWatchdog::watch() {
    std::unique_lock lock(m_mutex);
    while (!m_stopped) {
        if (m_done.wait_for(lock, std::chrono::seconds(m_seconds), [this] { return m_stopped; })) return;
        for (const QString& path : m_paths) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            m_fired = true;
            ::close(fd);
        }
    }
}
