#include "platform/widgets/eventhook.h"

#include "platform/text/errors.h"

namespace {
class EventHook : public QObject {
public:
    EventHook(QObject* target, QEvent::Type type, QObject* context, std::function<void()> f)
        : QObject(context), m_target(target), m_type(type), m_f(std::move(f)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_target && event->type() == m_type) runGuarded(m_f);
        return false;
    }

private:
    QObject* m_target;
    QEvent::Type m_type;
    std::function<void()> m_f;
};
}  // namespace

void onEvent(QObject* target, QEvent::Type type, QObject* context, std::function<void()> f) {
    new EventHook(target, type, context, std::move(f));
}
