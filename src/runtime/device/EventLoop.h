#pragma once

#include <QCoreApplication>

#include <functional>

namespace korvel {

/// Runs the function from the event loop as soon as the current event is done, whatever the Clock does.
inline void callSoon(std::function<void()> function)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(function), Qt::QueuedConnection);
}

} // namespace korvel
