#pragma once

#include "runtime/base/Lifetime.h"

#include <QtGlobal>

#include <functional>

namespace korvel {

/// A one-shot or repeating timer on the Clock. It stops when it is destroyed, so a member timer may capture `this`.
/// Its callback may stop, restart or destroy it.
class Timer {
public:
    using Callback = std::function<void()>;

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Calls back once after the delay, replacing whatever was pending.
    void start(int milliseconds, Callback callback);
    void startRepeating(int milliseconds, Callback callback);
    void stop();
    bool isRunning() const;

    /// Calls back once after the delay unless the owner is gone by then. A null owner never goes.
    static void singleShot(int milliseconds, const Lifetime* owner, Callback callback);

private:
    quint64 _ticket = 0;
};

} // namespace korvel
