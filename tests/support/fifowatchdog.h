#pragma once
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <thread>

// Makes FIFOs and, should anything still be blocked opening or reading one when the time is up,
// opens each for writing once, so that a test that would otherwise hang ends and fails.
class FifoWatchdog {
public:
    explicit FifoWatchdog(int seconds = 5) : m_seconds(seconds) {}
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Makes a FIFO at path; false when it cannot be made.
    bool make(const QString& path);
    // Starts the watch over every FIFO made so far.
    void start();
    // Ends the watch; whether it had to unblock a reader.
    bool stop();

private:
    void watch();

    int m_seconds;
    QStringList m_paths;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stopped = false;
    bool m_fired = false;
};
