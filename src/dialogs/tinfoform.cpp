#include "dialogs/tinfoform.h"

#include <QGuiApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/widgets/paintnow.h"
#include "platform/desktop/windowkind.h"

TInfoform* Infoform = nullptr;

namespace {

QLabel* captionBar(QWidget* parent, const QString& caption) {
    auto* bar = new QLabel(caption, parent);
    bar->setObjectName(QStringLiteral("Caption"));
    bar->setAutoFillBackground(true);
    bar->setContentsMargins(3, 1, 3, 2);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::WindowText, p.color(QPalette::Active, QPalette::HighlightedText));
    bar->setPalette(p);
    QFont f = bar->font();
    f.setBold(true);
    bar->setFont(f);
    return bar;
}

}  // namespace

TAnimate::TAnimate(QWidget* parent) : QWidget(parent) {
    setFixedSize(48, 45);
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { nextFrame(); });
}

void TAnimate::Play(int fromFrame, int toFrame, int repeat) {
    m_from = fromFrame;
    // A last frame before the first is raised to it, so the range holds at least one frame.
    m_to = qMax(fromFrame, toFrame);
    m_frame = m_from;
    m_repeat = repeat;
    m_passes = 0;
    m_timer.start();
    update();
}

void TAnimate::Stop() { m_timer.stop(); }

void TAnimate::nextFrame() {
    if (++m_frame > m_to) {
        m_frame = m_from;
        // A pass counts when the range wraps: Play(1, 10, 2) stops after 20 ticks, about two
        // seconds, back on frame 1.
        if (m_repeat > 0 && ++m_passes >= m_repeat) m_timer.stop();
    }
    update();
}

// A magnifier sweeping over a page of lines, one step per frame.
void TAnimate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(8, 4, 28, 36);
    for (int y = 10; y < 36; y += 5) p.drawLine(12, y, 32, y);
    const int steps = qMax(1, m_to - m_from + 1);
    // For frames 1 to 10 steps is 10, and x goes from 10 to 10 + 9 * 24 / 10 = 31 in whole pixels.
    const int x = 10 + (m_frame - m_from) * 24 / steps;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawEllipse(QPoint(x + 6, 20), 7, 7);
    p.drawLine(x + 11, 25, x + 17, 31);
}

TInfoform::TInfoform(QWidget* parent)
    : TForm(QStringLiteral("Infoform"), QStringLiteral("Päivitetään tietoja, odota hetki..."), parent) {
    // Borderless, so the window manager adds no title-bar buttons; the notice draws its own
    // small caption bar with the caption.
    setWindowKind(this, WindowKind::Borderless, Qt::WindowStaysOnTopHint);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(1, 1, 1, 1);
    v->setSpacing(0);
    v->addWidget(captionBar(frame, windowTitle()));
    auto* client = new QWidget(frame);
    client->setFixedSize(192, 44);
    auto* h = new QHBoxLayout(client);
    h->setContentsMargins(0, 0, 0, 0);
    Animate1 = new TAnimate(client);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    h->addWidget(Animate1, 0, Qt::AlignCenter);
    v->addWidget(client);
    setFixedSize(sizeHint());
}

void TInfoform::startWaiting() {
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
    Animate1->Play(1, 10, 0);
    // The refresh holds the message loop: the notice must be on the screen before it starts.
    showAndPaintNow(this);
}

void TInfoform::stopWaiting() {
    Animate1->Stop();
    close();
}
