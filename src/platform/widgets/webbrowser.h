#pragma once
#include <QUrl>
#include <QWidget>
#include <functional>

class QWebEngineView;

// The platform's web browser control: navigation, history and the two events the windows use.
class TWebBrowser : public QWidget {
    Q_OBJECT
public:
    // Command numbers of CommandStateChange.
    enum Command { NavigateForward = 1, NavigateBack = 2 };

    explicit TWebBrowser(QWidget* parent = nullptr);

    // A local path or an address.
    virtual void Navigate(const QString& target) = 0;
    // One page back or forward in the history; an error when there is no page that way.
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;

    // The control's own visible property. Setting it raises OnVisible; Qt's show and hide
    // (page switches among them) neither change it nor raise the event.
    bool browserVisible() const { return m_visible; }
    void setBrowserVisible(bool visible);

    // Every window's browser comes from here, so tests can put a recording one in its place.
    using Factory = std::function<TWebBrowser*(QWidget* parent)>;
    static TWebBrowser* create(QWidget* parent);
    static void setFactory(Factory factory);  // an empty one restores the real browser

signals:
    void CommandStateChange(int command, bool enable);
    void OnVisible(bool visible);

private:
    bool m_visible = true;
};

// What the browser is given for a target: an absolute path is a local file, a text with a
// scheme an address, anything else is read as the user typed it into an address box.
QUrl browserUrl(const QString& target);

// The real browser on QWebEngineView; the view (and Chromium) starts at the first navigation.
class TWebEngineBrowser : public TWebBrowser {
    Q_OBJECT
public:
    explicit TWebEngineBrowser(QWidget* parent = nullptr);
    void Navigate(const QString& target) override;
    void GoBack() override;
    void GoForward() override;
    QWebEngineView* view();

private:
    void emitCommandStates();
    QWebEngineView* m_view = nullptr;
    bool m_canBack = false;
    bool m_canForward = false;
};
