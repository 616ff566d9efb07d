// Pages of one 1 MB line (a minified page with blanks, and letters and digits with no break
// opportunity at all) and a start with a 1 MB settings line, each against a baseline measured in
// the same run. Ends with one table of the ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "benchsupport.h"
#include "app/programmain.h"
#include "app/windows.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "settings/settingslines.h"

namespace {

using bench::Clock;
using bench::letLineCountFinish;
using bench::ms;
using bench::settle;
using bench::waitShown;

constexpr int kMB = 1024 * 1024;

// A minified page: tags, attributes and words on one line.
QByteArray minifiedLine() {
    QByteArray out;
    out.reserve(kMB + 200);
    for (int n = 0; out.size() < kMB; ++n)
        out += "<tr><td class=\"c" + QByteArray::number(n % 97) +
               "\"><a href=\"sivu.htm\">Solu ja linkki</a></td><td>toinen solu tekstia</td></tr>";
    out.truncate(kMB);
    return out;
}

QByteArray lettersAndDigits() {
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QRandomGenerator rng(24);
    QByteArray out(kMB, Qt::Uninitialized);
    for (char& c : out) c = kAlphabet[rng.bounded(int(sizeof kAlphabet - 1))];
    return out;
}

QTemporaryDir* dir = nullptr;

QString writeFile(const QString& name, const QByteArray& bytes) { return bench::writeFile(*dir, name, bytes); }

double typeKey(QPlainTextEdit* e) { return bench::typeKey(e, e->viewport()); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median of keys typed near the start of the line.
double medianKey(QPlainTextEdit* e, int keys) {
    QTextCursor c = e->textCursor();
    c.setPosition(100);
    e->setTextCursor(c);
    e->viewport()->repaint();
    std::vector<double> t;
    for (int i = 0; i < keys; ++i) t.push_back(typeKey(e));
    return median(t);
}

double openPage(const QString& path) {
    const auto t = Clock::now();
    MainForm->LoadPage(path);
    MainForm->ColorMemo1->viewport()->repaint();
    return ms(t);
}

using bench::Row;
std::vector<Row> rows;

struct Pages {
    QString minified, letters;
};
Pages& pages() {
    static Pages p{writeFile(QStringLiteral("minified.htm"), minifiedLine()),
                   writeFile(QStringLiteral("letters.htm"), lettersAndDigits())};
    return p;
}

void closePage() {
    for (auto& p : MainForm->Pages) p.Modified = false;
    MainForm->Suljedokumentti1Click();
    settle();
}

void BM_OpenOneLinePage(benchmark::State& state) {
    CreateWindows();
    waitShown(MainForm);
    double minified = 0, letters = 0;
    for (auto _ : state) {
        minified += openPage(pages().minified);
        closePage();
        const double l = openPage(pages().letters);
        letters += l;
        closePage();
        state.SetIterationTime(l / 1e3);
    }
    const double n = double(state.iterations());
    rows.push_back({"open 1 MB line of letters and digits", "open 1 MB line with blanks", minified / n, letters / n,
                    "<= 1.5"});
    DestroyWindows();
}
BENCHMARK(BM_OpenOneLinePage)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_KeyInOneLinePage(benchmark::State& state) {
    CreateWindows();
    waitShown(MainForm);
    TColorMemo* m = MainForm->ColorMemo1;
    QFile f(pages().minified);
    f.open(QIODevice::ReadOnly);
    auto bare = std::make_unique<QPlainTextEdit>();
    bare->setFont(m->font());
    bare->resize(m->size());
    bare->setPlainText(QString::fromLatin1(f.readAll()));
    bare->show();
    settle();
    double plain = 0, minified = 0, letters = 0;
    for (auto _ : state) {
        plain += medianKey(bare.get(), 5);
        MainForm->LoadPage(pages().minified);
        letLineCountFinish(m);
        minified += medianKey(m, 5);
        closePage();
        MainForm->LoadPage(pages().letters);
        letLineCountFinish(m);
        const double l = medianKey(m, 5);
        letters += l;
        closePage();
        state.SetIterationTime(l / 1e3);
    }
    const double n = double(state.iterations());
    rows.push_back({"key in 1 MB line of letters and digits", "key in 1 MB line with blanks", minified / n,
                    letters / n, "<= 1.5"});
    rows.push_back({"key in 1 MB line with blanks", "bare QPlainTextEdit key, same text", plain / n, minified / n,
                    "<= 1.3"});
    bare.reset();
    DestroyWindows();
}
BENCHMARK(BM_KeyInOneLinePage)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void writeSettings(bool longLine) {
    SettingsLines lines(settingsfile::defaults());
    if (longLine) lines.setLine(0, QString(kMB, QLatin1Char('<')));
    settingsfile::write(settingsfile::path(), lines);
}

double start() {
    const auto t = Clock::now();
    CreateWindows();
    waitShown(MainForm);  // the posted settings load runs in here
    const double s = ms(t);
    DestroyWindows();
    settle();
    return s;
}

void BM_StartWithLongSettingsLine(benchmark::State& state) {
    double plain = 0, longLine = 0;
    for (auto _ : state) {
        writeSettings(false);
        plain += start();
        writeSettings(true);
        const double l = start();
        longLine += l;
        state.SetIterationTime(l / 1e3);
    }
    const double n = double(state.iterations());
    rows.push_back({"start with a 1 MB settings line", "start with the default file", plain / n, longLine / n,
                    "<= 2"});
}
BENCHMARK(BM_StartWithLongSettingsLine)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    setAppTitle(QStringLiteral("Tuvaro light v2.0"));
    QTemporaryDir temp;
    dir = &temp;
    qputenv("XDG_CONFIG_HOME", temp.path().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printTable(rows, 40);
    return 0;
}
