#include "platform/widgets/webbrowser.h"

#include <QAction>
#include <QDir>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/text/errors.h"

namespace {
TWebBrowser::Factory& factory() {
    static TWebBrowser::Factory f;
    return f;
}

// The platform's message for a history step the control refuses.
const char* const kRefused = "Unspecified error";
}  // namespace

TWebBrowser::TWebBrowser(QWidget* parent) : QWidget(parent) {}

void TWebBrowser::setBrowserVisible(bool visible) {
    m_visible = visible;
    emit OnVisible(visible);
}

TWebBrowser* TWebBrowser::create(QWidget* parent) {
    if (factory()) return factory()(parent);
    return new TWebEngineBrowser(parent);
}

void TWebBrowser::setFactory(Factory f) { factory() = std::move(f); }

QUrl browserUrl(const QString& target) {
    if (target.isEmpty()) return QUrl(QStringLiteral("about:blank"));
    if (QDir::isAbsolutePath(target)) return QUrl::fromLocalFile(target);
    const QUrl url(target);
    if (url.isValid() && url.scheme().size() > 1) return url;
    return QUrl::fromUserInput(target, QDir::currentPath());
}

TWebEngineBrowser::TWebEngineBrowser(QWidget* parent) : TWebBrowser(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWebEngineView* TWebEngineBrowser::view() {
    if (m_view) return m_view;
    m_view = new QWebEngineView(this);
    layout()->addWidget(m_view);
    for (auto action : {QWebEnginePage::Back, QWebEnginePage::Forward})
        connect(m_view->pageAction(action), &QAction::changed, this, &TWebEngineBrowser::emitCommandStates);
    return m_view;
}

void TWebEngineBrowser::Navigate(const QString& target) { view()->load(browserUrl(target)); }

void TWebEngineBrowser::GoBack() {
    if (!m_view || !m_view->history()->canGoBack()) throw EError(QString::fromLatin1(kRefused));
    m_view->back();
}

void TWebEngineBrowser::GoForward() {
    if (!m_view || !m_view->history()->canGoForward()) throw EError(QString::fromLatin1(kRefused));
    m_view->forward();
}

// Raised as the control does: once for each direction whose possibility changed.
void TWebEngineBrowser::emitCommandStates() {
    const bool back = m_view->pageAction(QWebEnginePage::Back)->isEnabled();
    const bool forward = m_view->pageAction(QWebEnginePage::Forward)->isEnabled();
    if (forward != m_canForward) {
        m_canForward = forward;
        emit CommandStateChange(NavigateForward, forward);
    }
    if (back != m_canBack) {
        m_canBack = back;
        emit CommandStateChange(NavigateBack, back);
    }
}
