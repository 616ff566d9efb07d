#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The platform's timer component. Its ticks come only on the system clock's ticks, 64 a
// second: an interval of 1 ms fires every 15.625 ms, and every interval is rounded up to
// whole clock ticks. Qt honours 1 ms, which would run a scroller designed for the clock's
// pace 16 times too fast.
class TTimer : public QObject {
    Q_OBJECT
public:
    static constexpr double kClockTickMs = 1000.0 / 64;

    explicit TTimer(QObject* parent = nullptr);
    int interval() const { return m_interval; }
    void setInterval(int ms);  // restarts a running timer, as the platform's does
    void start();
    void stop();
    bool isActive() const { return m_active; }

    // The clock ticks between two firings of an interval, at least one.
    static int periodTicks(int intervalMs);
    // The time of the first clock tick at or after `ms`, both counted from the clock's start.
    static double clockTickAtOrAfter(double ms);

signals:
    void timeout();

private:
    void schedule(double dueMs);
    void fire();
    double now() const;

    QTimer m_shot;
    QElapsedTimer m_clock;
    int m_interval = 1000;
    bool m_active = false;
    double m_next = 0;  // the clock tick of the next firing
};
