// The colouring memo against a bare QPlainTextEdit of the same size and font, in one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <memory>

#include "benchsupport.h"
#include "editor/colourcoding.h"
#include "platform/editor/colormemo.h"

namespace {

using Clock = std::chrono::steady_clock;

// About 1 KB of HTML with every kind of key in it.
QString chunk() {
    return QStringLiteral(
        "<!-- Osio alkaa: <B>kommentti</B> -->\n"
        "<TABLE BORDER=1 WIDTH=\"100%\">\n"
        "<TR><TD BGCOLOR=\"#FFCC00\">Solu &auml; ja &Ouml;</TD><TD>toinen</TD></TR>\n"
        "</TABLE>\n"
        "<P ALIGN=\"center\">Tuvaro light sisält&auml;&auml; my&ouml;s v&auml;rikoodauksen.</P>\n"
        "<FONT COLOR=\"#0000FF\" FACE=\"Arial\">Sininen teksti &copy; 2001</FONT><BR>\n"
        "<A HREF=\"sivu.htm\">Linkki</A> &nbsp; <IMG SRC=\"./Kuvat/kuva1.jpg\" ALT=\"kuva\">\n"
        "Tavallista tekstiä ilman tageja, jotta rivit eivät ole pelkkää merkintää.\n"
        "<UL><LI>Kohta yksi</LI><LI>Kohta kaksi &gt; kolme</LI></UL>\n"
        "<H2>Otsikko</H2>\n"
        "<table><tr><td>pienillä kirjaimilla</td></tr></table>\n"
        "<DIV CLASS=\"laatikko\" STYLE=\"color: #336699\">Laatikko</DIV>\n");
}

// The size is counted in characters of the QString. Whole copies of the chunk are added until the
// wanted size is reached, so the text overshoots by less than one chunk and never ends inside a
// tag. For 0 or less it is empty.
QString document(qsizetype bytes) {
    const QString c = chunk();
    QString text;
    // Room for the overshoot as well, so the string is not moved while it grows.
    text.reserve(bytes + c.size());
    while (text.size() < bytes) text += c;
    return text;
}

template <typename Edit>
std::unique_ptr<Edit> makeEdit(const QString& text) {
    auto e = std::make_unique<Edit>();
    e->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    e->resize(1000, 700);
    e->setPlainText(text);
    e->show();
    for (int i = 0; i < 100 && !(e->windowHandle() && e->windowHandle()->isExposed()); ++i)
        QApplication::processEvents();
    // Typing inside an element, so that the keys after the caret move with each key.
    QTextCursor c = e->textCursor();
    c.setPosition(int(text.indexOf(QStringLiteral("</DIV>"), text.size() / 2)));
    e->setTextCursor(c);
    e->ensureCursorVisible();
    e->viewport()->repaint();
    return e;
}

std::unique_ptr<TColorMemo> makeColourMemo(const QString& text) {
    auto m = makeEdit<TColorMemo>(text);
    InstallColourRules(m.get());
    m->viewport()->repaint();
    bench::letLineCountFinish(m.get());
    return m;
}

struct Editors {
    std::unique_ptr<QPlainTextEdit> bare10mb;
    std::unique_ptr<TColorMemo> colour10mb;
    std::unique_ptr<TColorMemo> colour10kb;
};

// Built on the first call, when the QApplication already exists, and shared by both benchmarks.
// The set-up cost falls outside the timed parts.
Editors& editors() {
    static Editors e = [] {
        Editors x;
        const QString big = document(10 * 1024 * 1024);
        x.bare10mb = makeEdit<QPlainTextEdit>(big);
        x.colour10mb = makeColourMemo(big);
        // Each chunk has 12 lines, so even 10 KB gives well over a hundred. Both colouring memos
        // fill the 700-pixel window, and the recolouring compares equal amounts of visible text.
        x.colour10kb = makeColourMemo(document(10 * 1024));
        return x;
    }();
    return e;
}

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

enum class Repaint { AsMarked, WholeWindow };

// One key as the user types it: the text changes, then the editor repaints what the key marked
// (the edited line), or the whole window.
double typeKey(QPlainTextEdit* e, Repaint repaint) {
    const auto t0 = Clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(e, &press);
    QApplication::sendEvent(e, &release);
    if (repaint == Repaint::WholeWindow) e->viewport()->repaint();
    QApplication::processEvents();
    return seconds(t0);
}

// A repaint of the whole window in which every visible key takes a new colour.
double recolourWindow(TColorMemo* m) {
    const auto t0 = Clock::now();
    TColorRule& tags = m->ColorRules[cpTags];
    // The value flips between two colours, so every call makes a real change: 0x800000 becomes
    // 0x808000, and the next call turns it back.
    tags.DefKeyColor = tags.DefKeyColor == 0x800000 ? 0x808000 : 0x800000;
    m->viewport()->repaint();
    return seconds(t0);
}

struct KeyFigures {
    double bare = 0, colour = 0;
};
struct Figures {
    KeyFigures line, window;
    double paint10kb = 0, paint10mb = 0;
} figures;

void typeKeys(benchmark::State& state, Repaint repaint, KeyFigures& figure) {
    Editors& e = editors();
    double bare = 0, colour = 0;
    for (auto _ : state) {
        bare += typeKey(e.bare10mb.get(), repaint);
        const double c = typeKey(e.colour10mb.get(), repaint);
        colour += c;
        state.SetIterationTime(c);
    }
    const double n = double(state.iterations());
    figure.bare = bare / n * 1e3;
    figure.colour = colour / n * 1e3;
    state.counters["bare_ms"] = figure.bare;
    state.counters["colour_ms"] = figure.colour;
    state.counters["ratio"] = colour / bare;
}

void BM_TypingKey10MB(benchmark::State& state) { typeKeys(state, Repaint::AsMarked, figures.line); }
BENCHMARK(BM_TypingKey10MB)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_TypingKey10MBWholeWindow(benchmark::State& state) { typeKeys(state, Repaint::WholeWindow, figures.window); }
BENCHMARK(BM_TypingKey10MBWholeWindow)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_RecolourWindow10MBvs10KB(benchmark::State& state) {
    Editors& e = editors();
    double small = 0, big = 0;
    for (auto _ : state) {
        small += recolourWindow(e.colour10kb.get());
        const double b = recolourWindow(e.colour10mb.get());
        big += b;
        state.SetIterationTime(b);
    }
    const double n = double(state.iterations());
    figures.paint10kb = small / n * 1e3;
    figures.paint10mb = big / n * 1e3;
    state.counters["10kb_ms"] = figures.paint10kb;
    state.counters["10mb_ms"] = figures.paint10mb;
    state.counters["ratio"] = big / small;
}
BENCHMARK(BM_RecolourWindow10MBvs10KB)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto printKey = [](const char* what, const KeyFigures& f) {
        std::printf("key in 10 MB, %s: bare %.2f ms, colouring memo %.2f ms, ratio %.2f (limit 1.3)\n", what, f.bare,
                    f.colour, f.colour / f.bare);
    };
    std::printf("\n");
    printKey("the edited line repainted", figures.line);
    printKey("the whole window repainted", figures.window);
    std::printf("full-window recolour: 10 KB %.2f ms, 10 MB %.2f ms, ratio %.2f (limit 1.5)\n", figures.paint10kb,
                figures.paint10mb, figures.paint10mb / figures.paint10kb);
    editors() = Editors{};
    return 0;
}
