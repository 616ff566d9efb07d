#pragma once
#include <QStringList>

#include "platform/widgets/webbrowser.h"

// A browser that records what it is asked and keeps a history as the real one does, raising
// the command-state event for each direction whose possibility changes.
class TRecordingBrowser : public TWebBrowser {
    Q_OBJECT
public:
    using TWebBrowser::TWebBrowser;
    void Navigate(const QString& target) override;
    void GoBack() override;
    void GoForward() override;

    QStringList navigations;  // every Navigate, in order
    QStringList history;
    int current = -1;

private:
    void step(int by);
    void reportStates(bool back, bool forward);
};

// While it lives, every window's browser is a recording one.
class RecordingBrowsers {
public:
    RecordingBrowsers();
    ~RecordingBrowsers();
    static TRecordingBrowser* of(TWebBrowser* browser);
};
