// Small helpers the benchmarks share: timing, letting events run, a shown window, files to open,
// one typed key.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/editor/memo.h"

namespace bench {

using Clock = std::chrono::steady_clock;
inline double ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

inline void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Until the window is on the screen and has painted.
inline void waitShown(QWidget* w) {
    while (!w->windowHandle() || !w->windowHandle()->isExposed()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    settle();
}

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// One key as the user types it, with the repaint that follows.
inline double typeKey(QWidget* target, QWidget* repainted) {
    const auto t = Clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    repainted->repaint();
    return ms(t);
}

// The memo counts the wrapped lines of a new text in the background; keys are typed after that,
// as a user reads a page before typing in it.
inline void letLineCountFinish(TMemo* m) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200 || (m->memoDocument()->lineCounter()->isCounting() && t.elapsed() < 60000))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// One line of a benchmark's closing table: a measure against its baseline from the same run.
struct Row {
    const char* measure;
    const char* baseline;
    double base = 0, ours = 0;
    const char* target;
    const char* unit = "ms";
};

inline void printTable(const std::vector<Row>& rows, int measureWidth) {
    std::printf("\n%-*s %-36s %10s %10s %7s  %s\n", measureWidth, "measure", "baseline", "baseline", "ours", "ratio",
                "target");
    for (const Row& r : rows)
        std::printf("%-*s %-36s %8.1f%-2s %8.1f%-2s %7.3f  %s\n", measureWidth, r.measure, r.baseline, r.base, r.unit,
                    r.ours, r.unit, r.ours / r.base, r.target);
}

}  // namespace bench
