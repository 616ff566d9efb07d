// What a user waits for with large pages (switching, opening, saving, the first key far down,
// Find Next and Replace, memory), each against the least a bare QPlainTextEdit or a plain QString
// needs for the same work, in one run. Ends with one table of the ratios.
// BENCH_LARGE=1 adds open, save and switch at 200 MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

#include "benchsupport.h"
#include "app/programmain.h"
#include "app/windows.h"
#include "editor/tmainform.h"
#include "platform/text/ansi.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/dialogs/finddialogs.h"
#include "platform/widgets/pagecontrol.h"
#include "platform/widgets/webbrowser.h"

namespace {

using bench::Clock;
using bench::ms;
using bench::settle;

constexpr qsizetype kMB = 1024 * 1024;

// HTML with a long paragraph line now and then, which the editor wraps.
QByteArray documentBytes(qsizetype bytes, char tag = 'A') {
    QByteArray line = "<TR><TD BGCOLOR=\"#FFCC00\">Solu \xe4 ja &Ouml;</TD><TD>toinen solu</TD></TR>\r\n";
    QByteArray para = "<P>";
    while (para.size() < 420) para += "Pitk\xe4 kappale teksti\xe4, joka rivittyy editorissa monelle riville. ";
    para += tag;
    para += "</P>\r\n";
    QByteArray out;
    out.reserve(bytes + para.size());
    for (int n = 0; out.size() < bytes; ++n) out += n % 12 == 11 ? para : line;
    return out;
}

QTemporaryDir* dir = nullptr;

QString writeDocument(const QString& name, const QByteArray& bytes) { return bench::writeFile(*dir, name, bytes); }

// Heap bytes in use, small blocks and mapped ones.
double heapMB() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / double(kMB);
}

void idleFor(int msecs) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msecs) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The least an editor needs to show a text: a bare QPlainTextEdit of the editor's size.
std::unique_ptr<QPlainTextEdit> bareEdit() {
    auto e = std::make_unique<QPlainTextEdit>();
    e->setFont(MainForm->ColorMemo1->font());
    e->resize(MainForm->ColorMemo1->size());
    e->show();
    settle();
    return e;
}

double bareSetText(QPlainTextEdit* e, const QString& text) {
    const auto t = Clock::now();
    e->setPlainText(text);
    e->viewport()->repaint();
    return ms(t);
}

QString decodeFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return ansi::decode(f.readAll());
}

void closeAllButFirst() {
    for (auto& p : MainForm->Pages) p.Modified = false;
    MainForm->TabSet1->setTabIndex(MainForm->TabSet1->count() - 1);
    while (MainForm->TabSet1->count() > 1) MainForm->Suljedokumentti1Click();
    MainForm->Suljedokumentti1Click();  // clears the first
    settle();
}

void switchTo(int tab) {
    MainForm->TabSet1->setTabIndex(tab);
    MainForm->ColorMemo1->viewport()->repaint();
}

double timedSwitch(int tab) {
    const auto t = Clock::now();
    switchTo(tab);
    return ms(t);
}

double typeKey(QWidget* w) { return bench::typeKey(w, MainForm->ColorMemo1->viewport()); }

using bench::Row;
std::vector<Row> rows;

void addRow(Row r) { rows.push_back(r); }

void BM_SwitchTwoLargePages(benchmark::State& state) {
    const QString path = writeDocument("ten.htm", documentBytes(10 * kMB));
    MainForm->LoadPage(path);
    MainForm->FileNewClick();
    MainForm->LoadPage(path);
    switchTo(0);
    switchTo(1);  // each shown once
    auto bare = bareEdit();
    const QString text = MainForm->ColorMemo1->toPlainText();
    double b = 0, e = 0;
    for (auto _ : state) {
        b += bareSetText(bare.get(), text);
        const double s = timedSwitch(MainForm->currentTab() == 0 ? 1 : 0);
        e += s;
        state.SetIterationTime(s / 1e3);
    }
    const double n = double(state.iterations());
    addRow({"switch between two 10 MB pages", "one bare setPlainText of 10 MB", b / n, e / n, "<= 0.1"});
    closeAllButFirst();
}
BENCHMARK(BM_SwitchTwoLargePages)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

// 100 pages of 1 MB: the time of a switch, and the heap they hold against 100 bare edits.
void BM_HundredPages(benchmark::State& state) {
    std::vector<QString> paths;
    for (int i = 0; i < kMaxPages; ++i)
        paths.push_back(writeDocument(QStringLiteral("p%1.htm").arg(i), documentBytes(kMB, char('A' + i % 26))));
    settle();
    const double before = heapMB();
    // As a user opens them: the window paints and its scroll bars settle after each step.
    MainForm->LoadPage(paths[0]);
    settle();
    for (int i = 1; i < kMaxPages; ++i) {
        MainForm->FileNewClick();
        settle();
        MainForm->LoadPage(paths[size_t(i)]);
        settle();
    }
    switchTo(0);
    settle();
    const double ours = heapMB() - before;
    double textMB = 0;
    {
        const double bareBefore = heapMB();
        std::vector<std::unique_ptr<QPlainTextEdit>> bare;
        for (const QString& p : paths) {
            bare.push_back(std::make_unique<QPlainTextEdit>());
            const QString t = decodeFile(p);
            textMB += double(t.size()) / double(kMB);
            bare.back()->setPlainText(t);
        }
        const double bareMB = heapMB() - bareBefore;
        addRow({"memory, 100 pages of 1 MB", "100 bare QPlainTextEdits", bareMB, ours, "<= 1.5", "MB"});
        addRow({"memory per byte of text", "one byte", textMB, ours, "<= 4", "MB"});
    }
    auto bare = bareEdit();
    const QString one = decodeFile(paths[0]);
    double b = 0, e = 0;
    int step = 0;
    for (auto _ : state) {
        b += bareSetText(bare.get(), one);
        step = (step + 37) % kMaxPages;
        const double s = timedSwitch(step);
        e += s;
        state.SetIterationTime(s / 1e3);
    }
    const double n = double(state.iterations());
    addRow({"switch among 100 pages of 1 MB", "one bare setPlainText of 1 MB", b / n, e / n, "<= 0.1"});
    closeAllButFirst();
}
BENCHMARK(BM_HundredPages)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_FirstKeyFarDown(benchmark::State& state) {
    const QString path = writeDocument("first.htm", documentBytes(10 * kMB));
    TColorMemo* m = MainForm->ColorMemo1;
    double top = 0, end = 0;
    for (auto _ : state) {
        MainForm->LoadPage(path);
        m->setFocus();
        idleFor(1000);
        m->setSelStart(0);
        top += typeKey(m);
        MainForm->LoadPage(path);
        idleFor(1000);
        m->setSelStart(m->textLength());  // as a click puts it, without a key
        m->viewport()->repaint();
        const double e = typeKey(m);
        end += e;
        state.SetIterationTime(e / 1e3);
    }
    const double n = double(state.iterations());
    addRow({"first key at the end of 10 MB, 1 s after open", "a key at its top", top / n, end / n, "<= 2"});
    closeAllButFirst();
}
BENCHMARK(BM_FirstKeyFarDown)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// Find Next with its match near the end, and Replace presses that each replace the first of many
// hits near the end.
void BM_FindAndReplace(benchmark::State& state) {
    QByteArray bytes = documentBytes(10 * kMB);
    for (int i = 0; i < 1000; ++i) bytes += "<P>MERKKI1</P>\r\n";
    MainForm->LoadPage(writeDocument("find.htm", bytes));
    const QString text = MainForm->ColorMemo1->text();
    MainForm->FindDialog2->setFindText(QStringLiteral("MERKKI1"));
    MainForm->ReplaceDialog1->setFindText(QStringLiteral("MERKKI1"));
    MainForm->ReplaceDialog1->setReplaceText(QStringLiteral("MERKKI2"));
    MainForm->FindDialog2Find();  // the twin takes the text once
    double index = 0, find = 0, replace = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        benchmark::DoNotOptimize(text.indexOf(QStringLiteral("MERKKI1")));
        index += ms(t);
        MainForm->RichEdit1->setSelStart(0);  // searches from the start, as after a miss
        t = Clock::now();
        MainForm->FindDialog2Find();
        const double f = ms(t);
        find += f;
        t = Clock::now();
        MainForm->ReplaceDialog1Replace();
        replace += ms(t);
        state.SetIterationTime(f / 1e3);
    }
    const double n = double(state.iterations());
    addRow({"Find Next at 10 MB, match near the end", "QString::indexOf over the text", index / n, find / n, "<= 3"});
    addRow({"one Replace press at 10 MB", "one Find Next", find / n, replace / n, "<= 3"});
    closeAllButFirst();
}
BENCHMARK(BM_FindAndReplace)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_NewPageWhileLargeShown(benchmark::State& state) {
    const QString path = writeDocument("ctrln.htm", documentBytes(10 * kMB));
    MainForm->LoadPage(path);
    switchTo(0);
    auto bare = bareEdit();
    const QString text = decodeFile(path);
    double b = 0, e = 0;
    for (auto _ : state) {
        b += bareSetText(bare.get(), text);
        const auto t = Clock::now();
        MainForm->FileNewClick();
        MainForm->ColorMemo1->viewport()->repaint();
        const double s = ms(t);
        e += s;
        state.SetIterationTime(s / 1e3);
        MainForm->Suljedokumentti1Click();  // back to the large page
    }
    const double n = double(state.iterations());
    addRow({"Ctrl+N while a 10 MB page is shown", "one bare setPlainText of 10 MB", b / n, e / n, "<= 0.1"});
    closeAllButFirst();
}
BENCHMARK(BM_NewPageWhileLargeShown)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

struct SizeFigures {
    double openBare = 0, open = 0, saveBare = 0, save = 0, write = 0, switchBare = 0, switching = 0;
};

// The bare baselines: read and show; take the shown text and write it with CR LF; show a text.
SizeFigures measureSize(qsizetype bytes, int rounds) {
    SizeFigures f;
    const QString path = writeDocument("size.htm", documentBytes(bytes));
    const QString out = dir->filePath(QStringLiteral("saved.htm"));
    auto bare = bareEdit();
    for (int r = 0; r < rounds; ++r) {
        auto t = Clock::now();
        bareSetText(bare.get(), decodeFile(path));
        f.openBare += ms(t);
        t = Clock::now();
        MainForm->LoadPage(path);
        MainForm->ColorMemo1->viewport()->repaint();
        f.open += ms(t);

        t = Clock::now();
        QString shown = bare->toPlainText();
        shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        const QByteArray encoded = ansi::encode(shown);
        QSaveFile file(out);
        file.open(QIODevice::WriteOnly);
        const auto w = Clock::now();
        file.write(encoded);
        file.commit();
        f.write += ms(w);
        f.saveBare += ms(t);
        MainForm->Pages[MainForm->currentTab()].FilePath = out;
        t = Clock::now();
        MainForm->SavePage(MainForm->currentTab());
        f.save += ms(t);
    }
    MainForm->FileNewClick();
    MainForm->LoadPage(path);
    switchTo(0);
    switchTo(1);
    const QString text = MainForm->ColorMemo1->toPlainText();
    for (int r = 0; r < rounds; ++r) {
        f.switchBare += bareSetText(bare.get(), text);
        f.switching += timedSwitch(MainForm->currentTab() == 0 ? 1 : 0);
    }
    for (double* v : {&f.openBare, &f.open, &f.saveBare, &f.save, &f.write, &f.switchBare, &f.switching}) *v /= rounds;
    closeAllButFirst();
    return f;
}

void BM_OpenSaveSwitchBySize(benchmark::State& state) {
    const qsizetype mb = state.range(0);
    SizeFigures f;
    for (auto _ : state) {
        f = measureSize(mb * kMB, mb >= 50 ? 1 : 3);
        state.SetIterationTime((f.open + f.save + f.switching) / 1e3);
    }
    static const char* names[][3] = {{"open 1 MB", "save 1 MB", "switch 1 MB"},
                                     {"open 10 MB", "save 10 MB", "switch 10 MB"},
                                     {"open 50 MB", "save 50 MB", "switch 50 MB"},
                                     {"open 200 MB", "save 200 MB", "switch 200 MB"}};
    const int k = mb == 1 ? 0 : mb == 10 ? 1 : mb == 50 ? 2 : 3;
    addRow({names[k][0], "bare read + setPlainText", f.openBare, f.open, "<= 1.5"});
    addRow({names[k][1], "bare toPlainText + CR LF + write", f.saveBare, f.save, "<= 1.5"});
    addRow({names[k][2], "one bare setPlainText", f.switchBare, f.switching, "<= 1.5"});
    if (mb == 10) addRow({"save 10 MB", "writing the encoded bytes once", f.write, f.save, "<= 2"});
}
BENCHMARK(BM_OpenSaveSwitchBySize)->Arg(1)->Arg(10)->Arg(50)->UseManualTime()->Iterations(1)->Unit(
    benchmark::kMillisecond);

void BM_OpenSaveSwitch200MB(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("BENCH_LARGE")) {
        state.SkipWithError("set BENCH_LARGE=1 for 200 MB");
        for (auto _ : state) {
        }
        return;
    }
    BM_OpenSaveSwitchBySize(state);
}
BENCHMARK(BM_OpenSaveSwitch200MB)->Arg(200)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak memory so far and whether the GL driver is mapped, as one line for the parent.
void printPeak(const char* when) {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    long peak = 0;
    for (const QByteArray& l : status.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) peak = l.mid(6).trimmed().split(' ').first().toLong();
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    const QByteArray m = maps.readAll();
    const bool gl = m.contains("libLLVM") || m.contains("swrast") || m.contains("libgallium");
    std::printf("%s %ld %d\n", when, peak, gl ? 1 : 0);
    std::fflush(stdout);
}

// The preview page shows a small saved page until it has loaded.
void showFirstPreview(const QString& folder) {
    const QString page = folder + QStringLiteral("/sivu.htm");
    QFile f(page);
    f.open(QIODevice::WriteOnly);
    f.write("<HTML><BODY><H1>Esikatselu</H1><P>Teksti\xe4 ja <A HREF=\"toinen.htm\">linkki</A>.</P></BODY></HTML>");
    f.close();
    MainForm->Pagecontrol2->setActivePageIndex(1);
    bool loaded = false;
    auto* browser = qobject_cast<TWebEngineBrowser*>(MainForm->WebBrowser1);
    QObject::connect(browser->view(), &QWebEngineView::loadFinished, [&] { loaded = true; });
    MainForm->showInPreview(page);
    QElapsedTimer t;
    t.start();
    while (!loaded && t.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    idleFor(500);
}

// A fresh process that builds every window and runs the settings load, then shows a page in the
// preview: peak memory and whether the GL driver is loaded, after each.
int emptyStart(int argc, char** argv) {
    TApplication app(argc, argv);
    QTemporaryDir temp;
    qputenv("XDG_CONFIG_HOME", temp.path().toLocal8Bit());
    CreateWindows();
    idleFor(500);
    printPeak("start");
    showFirstPreview(temp.path());
    printPeak("preview");
    DestroyWindows();
    return 0;
}

// Offscreen, or on a private X display with a window manager.
void emptyStartRows(bool onX) {
    QStringList command{QStringLiteral("env"), onX ? QStringLiteral("QT_QPA_PLATFORM=xcb") : QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                        QCoreApplication::applicationFilePath(), QStringLiteral("--empty-start")};
    if (onX) command.prepend(QStringLiteral(TUVARO_SOURCE_DIR "/tests/support/with-display"));
    QProcess p;
    p.start(command.takeFirst(), command);
    p.waitForFinished(180000);
    static const char* names[2][2][2] = {
        {{"empty start, peak, offscreen (no GL)", "empty start, peak, offscreen (GL loaded)"},
         {"first preview, peak, offscreen (no GL)", "first preview, peak, offscreen (GL loaded)"}},
        {{"empty start, peak, on X (no GL)", "empty start, peak, on X (GL loaded)"},
         {"first preview, peak, on X (no GL)", "first preview, peak, on X (GL loaded)"}}};
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 3 || (f[0] != "start" && f[0] != "preview")) continue;
        const bool preview = f[0] == "preview";
        addRow({names[onX][preview][f[2] == "1"], "the other editor's 122 MB", 122, f[1].toDouble() / 1024,
                preview ? "(shown)" : "<= 1", "MB"});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--empty-start") return emptyStart(argc, argv);
    TApplication app(argc, argv);
    setAppTitle(QStringLiteral("Tuvaro light v2.0"));
    QTemporaryDir temp;
    dir = &temp;
    qputenv("XDG_CONFIG_HOME", temp.path().toLocal8Bit());
    CreateWindows();
    settle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    emptyStartRows(false);
    emptyStartRows(true);
    bench::printTable(rows, 46);
    for (auto& p : MainForm->Pages) p.Modified = false;
    DestroyWindows();
    return 0;
}
