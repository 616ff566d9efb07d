#pragma once
#include <QTimer>

#include "platform/widgets/form.h"

// The platform's animation control: plays frames of its clip in a loop while active.
class TAnimate : public QWidget {
    Q_OBJECT
public:
    explicit TAnimate(QWidget* parent = nullptr);
    void Play(int fromFrame, int toFrame, int repeat);  // repeat 0: until stopped
    void Stop();
    bool Active() const { return m_timer.isActive(); }
    int frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void nextFrame();
    QTimer m_timer;
    int m_from = 1, m_to = 1, m_frame = 1, m_repeat = 0, m_passes = 0;
};

// The wait notice of a long refresh of the project window.
class TInfoform : public TForm {
    Q_OBJECT
public:
    explicit TInfoform(QWidget* parent = nullptr);
    TAnimate* Animate1 = nullptr;

    void startWaiting();  // shown, centred on the screen, animating
    void stopWaiting();
};

extern TInfoform* Infoform;
