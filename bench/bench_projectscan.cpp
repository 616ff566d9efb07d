// The project window's scan against a bare pass over the same quotes, on a large page.
#include <benchmark/benchmark.h>

#include <QString>

#include "dialogs/projectscan.h"

namespace {

// Each row holds eight quotes and the BODY tag four, so 20000 rows give 160004. The colour takes
// its last two digits from the row number, padded with a zero: row 7 gives #12AB07 and row 1234
// gives #12AB34, always six digits.
QString largePage(int rows) {
    QString text = QStringLiteral("<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\r\n");
    for (int i = 0; i < rows; ++i)
        text += QStringLiteral("<P><A HREF=\"http://www.esimerkki.fi/sivu%1.htm\"><IMG SRC=\"kuvat/k%1.gif\" "
                               "WIDTH=\"20\"></A><FONT COLOR=\"#12AB%2\">rivi</FONT></P>\r\n")
                    .arg(i)
                    .arg(i % 100, 2, 10, QLatin1Char('0'));
    return text + QStringLiteral("</BODY>\r\n</HTML>\r\n");
}

// Built once and shared, so both benchmarks walk the same string.
const QString& page() {
    static const QString text = largePage(20000);
    return text;
}

void BareQuotePass(benchmark::State& state) {
    for (auto _ : state) {
        qsizetype n = 0;
        for (qsizetype q = page().indexOf(QLatin1Char('"')); q >= 0; q = page().indexOf(QLatin1Char('"'), q + 1)) ++n;
        benchmark::DoNotOptimize(n);
    }
}

void ProjectScan(benchmark::State& state) {
    for (auto _ : state) {
        // Fresh tables for every pass, because full ones would turn new entries away. This page
        // offers over 1000 finds of each kind, so all three lists reach their limit and later
        // finds are recognised but not stored.
        ScanTables t;
        scanText(page(), t);
        benchmark::DoNotOptimize(t.ImageEntries.size());
    }
}

}  // namespace

BENCHMARK(BareQuotePass)->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectScan)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Prints the usual table through the base class and also picks out the two times. Both
    // benchmarks use the same unit, so their quotient is a plain ratio.
    struct Ratio : benchmark::ConsoleReporter {
        double bare = 0, scan = 0;
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& r : runs) {
                if (r.benchmark_name() == "BareQuotePass") bare = r.GetAdjustedRealTime();
                if (r.benchmark_name() == "ProjectScan") scan = r.GetAdjustedRealTime();
            }
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A filter on the command line can leave out the bare pass; bare is then still 0 and nothing
    // is divided.
    if (reporter.bare > 0) std::printf("scan / bare quote pass: %.1f\n", reporter.scan / reporter.bare);
    benchmark::Shutdown();
    return 0;
}
