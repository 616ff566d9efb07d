// Opening a large document and switching between large pages, against a bare QPlainTextEdit
// doing the least the same work needs (reading the file and showing the text), in one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "app/programmain.h"
#include "app/windows.h"
#include "editor/tmainform.h"
#include "platform/ansi.h"
#include "platform/colormemo.h"
#include "platform/errors.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// One byte per character, with \xe4 as a single byte and CR LF line ends, so reading it back
// includes a real decoding step. Whole lines are added, and the result exceeds the wanted size by
// less than one line.
QByteArray documentBytes(qsizetype bytes) {
    const QByteArray line = "<TR><TD BGCOLOR=\"#FFCC00\">Solu \xe4 ja &Ouml;</TD><TD>toinen solu</TD></TR>\r\n";
    QByteArray out;
    out.reserve(bytes + line.size());
    while (out.size() < bytes) out += line;
    return out;
}

// Averages in milliseconds, kept past the benchmarks for the summary that main prints.
struct Figures {
    double openBare = 0, openEditor = 0, switchBare = 0, switchEditor = 0;
} figures;

QTemporaryDir* dir = nullptr;
QString bigFile;

void BM_OpenLargeDocument(benchmark::State& state) {
    double bare = 0, editor = 0;
    // One edit serves all iterations, so from the second one on setPlainText also has to drop the
    // previous text, as happens in a reused editor.
    QPlainTextEdit plain;
    for (auto _ : state) {
        auto t = Clock::now();
        QFile f(bigFile);
        f.open(QIODevice::ReadOnly);
        // Reading and decoding count towards the bare time, since LoadPage is given just the file
        // name.
        plain.setPlainText(ansi::decode(f.readAll()));
        bare += seconds(t);
        t = Clock::now();
        MainForm->LoadPage(bigFile);
        const double e = seconds(t);
        editor += e;
        // The editor's time is what the benchmark reports; the bare time enters through the ratio.
        state.SetIterationTime(e);
    }
    const double n = double(state.iterations());
    figures.openBare = bare / n * 1000;
    figures.openEditor = editor / n * 1000;
    state.counters["ratio"] = editor / bare;
}
BENCHMARK(BM_OpenLargeDocument)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SwitchBetweenLargePages(benchmark::State& state) {
    // The file is loaded once before and once after FileNewClick, so that there are two large
    // pages to switch between. None of this is timed.
    MainForm->LoadPage(bigFile);
    MainForm->FileNewClick();
    MainForm->LoadPage(bigFile);
    // Taken once before the loop, so the bare side measures setPlainText without fetching the
    // text.
    const QString text = MainForm->ColorMemo1->toPlainText();
    QPlainTextEdit plain;
    double bare = 0, editor = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        plain.setPlainText(text);
        bare += seconds(t);
        t = Clock::now();
        // Tab 0 leads to 1 and any other tab to 0, so each iteration really changes the page.
        MainForm->TabSet1->setTabIndex(MainForm->currentTab() == 0 ? 1 : 0);
        const double e = seconds(t);
        editor += e;
        state.SetIterationTime(e);
    }
    const double n = double(state.iterations());
    figures.switchBare = bare / n * 1000;
    figures.switchEditor = editor / n * 1000;
    state.counters["ratio"] = editor / bare;
}
BENCHMARK(BM_SwitchBetweenLargePages)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set unconditionally, unlike a default, so the windows stay off the screen even on a desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareApplication();
    QApplication app(argc, argv);
    setAppTitle(QStringLiteral("Tuvaro light v2.0"));
    QTemporaryDir temp;
    dir = &temp;
    // Must precede CreateWindows, so that code looking up the configuration directory from then on
    // finds the temporary one and not the user's.
    qputenv("XDG_CONFIG_HOME", temp.path().toLocal8Bit());
    bigFile = temp.filePath(QStringLiteral("big.htm"));
    QFile f(bigFile);
    f.open(QIODevice::WriteOnly);
    f.write(documentBytes(10 * 1024 * 1024));
    // Closing flushes the buffered bytes, so the benchmarks read the complete file.
    f.close();
    CreateWindows();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nopen 10 MB: bare edit %.0f ms, editor %.0f ms, ratio %.2f\n", figures.openBare, figures.openEditor,
                figures.openEditor / figures.openBare);
    std::printf("switch between two 10 MB pages: one bare setPlainText %.0f ms, switch %.0f ms, ratio %.2f\n",
                figures.switchBare, figures.switchEditor, figures.switchEditor / figures.switchBare);
    // The loaded pages are throwaway, so none is left marked as changed when the windows are torn
    // down.
    for (auto& p : MainForm->Pages) p.Modified = false;
    // The windows are deleted while app still exists, as widgets require.
    DestroyWindows();
    return 0;
}
