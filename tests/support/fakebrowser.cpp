#include "fakebrowser.h"

#include "platform/text/errors.h"

void TRecordingBrowser::Navigate(const QString& target) {
    const bool back = current > 0, forward = current + 1 < history.size();
    navigations.append(target);
    // Going somewhere new drops the forward entries: with current 1 of three, mid(0, 2) keeps two.
    // At the start current is -1 and nothing is kept.
    history = history.mid(0, current + 1);
    history.append(target);
    current = int(history.size()) - 1;
    reportStates(back, forward);
}

void TRecordingBrowser::GoBack() {
    // Thrown before anything changes, so history and current stay valid.
    if (current <= 0) throw EError(QStringLiteral("Unspecified error"));
    step(-1);
}

void TRecordingBrowser::GoForward() {
    if (current + 1 >= history.size()) throw EError(QStringLiteral("Unspecified error"));
    step(1);
}

void TRecordingBrowser::step(int by) {
    const bool back = current > 0, forward = current + 1 < history.size();
    current += by;
    reportStates(back, forward);
}

void TRecordingBrowser::reportStates(bool back, bool forward) {
    const bool canForward = current + 1 < history.size();
    const bool canBack = current > 0;
    if (canForward != forward) emit CommandStateChange(NavigateForward, canForward);
    if (canBack != back) emit CommandStateChange(NavigateBack, canBack);
}

RecordingBrowsers::RecordingBrowsers() {
    TWebBrowser::setFactory([](QWidget* parent) { return new TRecordingBrowser(parent); });
}

RecordingBrowsers::~RecordingBrowsers() { TWebBrowser::setFactory({}); }

TRecordingBrowser* RecordingBrowsers::of(TWebBrowser* browser) { return qobject_cast<TRecordingBrowser*>(browser); }
