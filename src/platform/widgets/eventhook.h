#pragma once
#include <QEvent>
#include <QObject>
#include <functional>

// Runs f (guarded) whenever target receives an event of the given type, just before the target
// handles it; the event is not consumed. The hook lives as long as context.
void onEvent(QObject* target, QEvent::Type type, QObject* context, std::function<void()> f);
