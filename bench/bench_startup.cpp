// Start-up with all windows, against a bare main window with an editor shown in the same run.
// Meant for a real display
// (tests/support/with-display env QT_QPA_PLATFORM=xcb build/bench_startup); offscreen it runs too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <functional>

#include "benchsupport.h"
#include "app/programmain.h"
#include "app/windows.h"
#include "editor/tmainform.h"
#include "platform/text/errors.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

using bench::waitShown;

double showBareWindow() {
    const auto t = Clock::now();
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit);
    window.showMaximized();
    waitShown(&window);
    return seconds(t);
}

struct Figures {
    double bare = 0, program = 0;
} figures;

void measure(benchmark::State& state, double& figure, const std::function<double()>& run) {
    double total = 0, bare = 0;
    for (auto _ : state) {
        bare += showBareWindow();
        const double t = run();
        total += t;
        state.SetIterationTime(t);
    }
    const double n = double(state.iterations());
    figures.bare = bare / n * 1000;
    figure = total / n * 1000;
    state.counters["ratio"] = total / bare;
}

void BM_StartUpWithAllWindows(benchmark::State& state) {
    measure(state, figures.program, [] {
        const auto t = Clock::now();
        CreateWindows();
        waitShown(MainForm);  // the posted settings load runs in here
        const double s = seconds(t);
        DestroyWindows();
        QApplication::processEvents();
        return s;
    });
}
BENCHMARK(BM_StartUpWithAllWindows)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    setAppTitle(QStringLiteral("Tuvaro light v2.0"));
    QTemporaryDir temp;
    qputenv("XDG_CONFIG_HOME", temp.path().toLocal8Bit());
    showBareWindow();  // the first window pays for fonts and the platform's set-up
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nbare maximised window with an editor: %.1f ms\n", figures.bare);
    std::printf("start-up with all windows: %.1f ms, ratio %.2f\n", figures.program, figures.program / figures.bare);
    return 0;
}
