#include "app/windows.h"
#include "appfixture.h"
#include "dialogs/tesikatselu1.h"
#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "platform/text/ansi.h"
#include "platform/text/textfile.h"
#include "realdisplay.h"
#include "settings/settingslines.h"
#include "wizards/tintkuva.h"

using namespace realdisplay;

namespace {

// A window's stored bounds: the first of its four lines, in the order the file keeps them.
struct Stored {
    const char* name;
    int first;
    bool topFirst;  // the project window keeps top, left, width, height; the others width, height, top, left
    QRect rect;
};

QRect boundsIn(const QStringList& lines, const Stored& w) {
    const int f = w.first;
    if (w.topFirst) return QRect(lines[f + 1].toInt(), lines[f].toInt(), lines[f + 2].toInt(), lines[f + 3].toInt());
    return QRect(lines[f + 3].toInt(), lines[f + 2].toInt(), lines[f].toInt(), lines[f + 1].toInt());
}

void store(QStringList& lines, const Stored& w) {
    const QRect& r = w.rect;
    const QList<int> values = w.topFirst ? QList<int>{r.top(), r.left(), r.width(), r.height()}
                                         : QList<int>{r.width(), r.height(), r.top(), r.left()};
    for (int i = 0; i < 4; ++i) lines[w.first + i] = QString::number(values[i]);
}

QWidget* windowNamed(const char* name) {
    if (!qstrcmp(name, "main")) return MainForm;
    if (!qstrcmp(name, "preview")) return Esikatselu1;
    if (!qstrcmp(name, "imagemap")) return intkuva;
    return Projekti;
}

}  // namespace

class WindowBoundsOnDisplay : public AppFixture {
protected:
    void SetUp() override {
        createWindows = false;
        AppFixture::SetUp();
    }
    QString file() const { return configDir() + QStringLiteral("/Tuvaro_data.dat"); }
    void writeSettings(const QStringList& lines) { writeBytes(file(), ansi::encode(textfile::joinLines(lines))); }
    QStringList readSettings() const { return ansi::decode(readBytes(file())).split(QStringLiteral("\r\n")); }

    // One run of the program: start, show the stored windows, exit through the close query.
    QStringList startAndExit(const QList<Stored>& windows) {
        CreateWindows();
        processEvents();
        Esikatselu1->show();
        intkuva->show();
        for (const Stored& w : windows) {
            QWidget* window = windowNamed(w.name);
            EXPECT_TRUE(waitForFrame(window)) << w.name;
            on[w.name] = clientRect(window);
            framed[w.name] = frameRect(window);
            // A user's exit comes after what the server told the program before it, so the
            // program knows where its windows are by then.
            EXPECT_TRUE(waitUntil([&] { return window->geometry() == clientRect(window); }, 5000))
                << w.name << ": the program has " << testing::PrintToString(window->geometry()) << ", the server "
                << testing::PrintToString(clientRect(window));
        }
        MainForm->close();
        DestroyWindows();
        processEvents();
        return readSettings();
    }

    QMap<QString, QRect> on, framed;
};

// Bounds that put a window off the screen, or make it larger than the screen, show it whole
// on the screen from the first start, with the frame of its normal state (not the maximised
// one, nor none), and that is what the next run finds. First in the file: before any window
// of the process has been framed, as at a real first start.
TEST_F(WindowBoundsOnDisplay, WindowsOffOrLargerThanTheScreenComeWithinIt) {
    const QList<QList<Stored>> starts = {
        {{"main", 38, false, QRect(1, 1, 3000, 2500)},
         {"preview", 43, false, QRect(-900, -700, 500, 400)},
         {"imagemap", 59, false, QRect(-50, -20, 2000, 1500)},
         {"project", 30, true, QRect(0, 0, 300, 3000)}},
        {{"main", 38, false, QRect(-3000, 4000, 800, 550)},
         {"preview", 43, false, QRect(10, 10, 3000, 2500)},
         {"imagemap", 59, false, QRect(1200, 900, 800, 600)},
         {"project", 30, true, QRect(5000, -600, 300, 500)}},
    };
    for (const QList<Stored>& windows : starts) {
        QStringList lines = settingsfile::defaults();
        for (const Stored& w : windows) store(lines, w);
        lines[29] = QStringLiteral("1");
        lines[42] = lines[47] = lines[63] = QStringLiteral("Min");
        writeSettings(lines);
        const QStringList saved = startAndExit(windows);
        const QMap<QString, QRect> first = on;
        for (const Stored& w : windows) {
            const std::string name = w.name + std::string(" at ") + testing::PrintToString(w.rect);
            EXPECT_TRUE(workArea().contains(framed[w.name])) << name << ": " << testing::PrintToString(framed[w.name]);
            if (w.rect.width() > workArea().width()) {
                EXPECT_EQ(framed[w.name].width(), workArea().width()) << name << ": as wide as there is room";
            }
            if (w.rect.height() > workArea().height()) {
                EXPECT_EQ(framed[w.name].height(), workArea().height()) << name << ": as high as there is room";
            }
            EXPECT_EQ(boundsIn(saved, w), on[w.name]) << name;
        }
        startAndExit(windows);
        for (const Stored& w : windows) EXPECT_EQ(on[w.name], first[w.name]) << w.name << ": the next run";
    }
}

TEST_F(WindowBoundsOnDisplay, NormalWindowsKeepTheirBoundsOverThreeRuns) {
    const QList<Stored> windows = {
        {"main", 38, false, QRect(150, 127, 800, 550)},
        {"preview", 43, false, QRect(300, 200, 500, 400)},
        {"imagemap", 59, false, QRect(240, 100, 800, 600)},
        {"project", 30, true, QRect(900, 150, 300, 500)},
    };
    QStringList lines = settingsfile::defaults();
    for (const Stored& w : windows) store(lines, w);
    lines[29] = QStringLiteral("1");
    lines[42] = lines[47] = lines[63] = QStringLiteral("Min");
    writeSettings(lines);
    for (int run = 1; run <= 3; ++run) {
        const QStringList saved = startAndExit(windows);
        for (const Stored& w : windows) {
            EXPECT_EQ(boundsIn(saved, w), w.rect) << w.name << " after run " << run;
            EXPECT_EQ(on[w.name], w.rect) << w.name << " on the screen in run " << run;
        }
        EXPECT_EQ(saved[42], QStringLiteral("Min"));
    }
}

// Icewm reports a window that stays on top lower than it is by its title bar less its border;
// believed, the project and file preview windows crept down at every showing, and were saved so.
TEST_F(WindowBoundsOnDisplay, WindowsOnTopDoNotCreepWhenShownAgain) {
    const QList<Stored> windows = {
        {"preview", 43, false, QRect(300, 200, 500, 400)},
        {"project", 30, true, QRect(900, 150, 300, 500)},
    };
    QStringList lines = settingsfile::defaults();
    for (const Stored& w : windows) store(lines, w);
    lines[29] = QStringLiteral("1");
    lines[47] = QStringLiteral("Min");
    writeSettings(lines);
    CreateWindows();
    processEvents();
    for (int showing = 1; showing <= 3; ++showing) {
        Esikatselu1->show();
        if (!Projekti->isVisible()) MainForm->Projektipuu1Click();
        for (const Stored& w : windows) {
            QWidget* window = windowNamed(w.name);
            ASSERT_TRUE(waitForFrame(window)) << w.name;
            EXPECT_TRUE(waitUntil([&] { return clientRect(window) == w.rect && window->geometry() == w.rect; }))
                << w.name << " in showing " << showing << ": " << testing::PrintToString(clientRect(window))
                << ", Qt says " << testing::PrintToString(window->geometry());
        }
        Esikatselu1->close();
        MainForm->Projektipuu1Click();
    }
    MainForm->Projektipuu1Click();
    MainForm->close();
    DestroyWindows();
    processEvents();
    for (const Stored& w : windows) EXPECT_EQ(boundsIn(readSettings(), w), w.rect) << w.name << " saved";
}
