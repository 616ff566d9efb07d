#include "platform/widgets/timer.h"

#include <cmath>

TTimer::TTimer(QObject* parent) : QObject(parent) {
    m_clock.start();
    m_shot.setSingleShot(true);
    m_shot.setTimerType(Qt::PreciseTimer);
    connect(&m_shot, &QTimer::timeout, this, [this] { fire(); });
}

int TTimer::periodTicks(int intervalMs) {
    return qMax(1, int(std::ceil(intervalMs / kClockTickMs - 1e-9)));
}

double TTimer::clockTickAtOrAfter(double ms) { return std::ceil(ms / kClockTickMs - 1e-9) * kClockTickMs; }

double TTimer::now() const { return m_clock.nsecsElapsed() / 1e6; }

void TTimer::setInterval(int ms) {
    m_interval = ms;
    if (m_active) start();
}

void TTimer::start() {
    m_active = true;
    schedule(clockTickAtOrAfter(now() + qMax(1, m_interval)));
}

void TTimer::stop() {
    m_active = false;
    m_shot.stop();
}

void TTimer::schedule(double dueMs) {
    m_next = dueMs;
    m_shot.start(qMax(0, int(std::ceil(m_next - now()))));
}

// Ticks missed while the program was busy are not made up: one firing, then the clock's pace.
void TTimer::fire() {
    if (!m_active) return;
    const double late = clockTickAtOrAfter(now() + 1);
    schedule(qMax(m_next + periodTicks(m_interval) * kClockTickMs, late));
    emit timeout();
}
