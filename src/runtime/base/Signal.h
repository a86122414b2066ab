#pragma once

#include "runtime/base/Lifetime.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace korvel {

/// An event with its listeners, which are called in the order in which they connected.
///
/// A listener may connect, disconnect or destroy the signal itself. One that is removed during a dispatch is not called
/// any more; one that is added first hears the next dispatch.
template <typename... Arguments>
class Signal {
public:
    using Handler = std::function<void(const Arguments&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Listens for as long as `owner` lives. Connecting twice listens twice.
    void connect(const Lifetime* owner, Handler handler)
    {
        std::erase_if(_listeners, [](const auto& listener) { return listener->owner.expired(); });
        _listeners.push_back(std::make_shared<Listener>(Listener{owner->watch(), std::move(handler)}));
    }

    /// Removes every listener of `owner`.
    void disconnect(const Lifetime* owner)
    {
        const auto token = owner->watch().lock();
        for (const auto& listener : _listeners) {
            if (listener->owner.lock() == token)
                listener->owner.reset();
        }
    }

    void disconnectAll()
    {
        for (const auto& listener : std::exchange(_listeners, {}))
            listener->owner.reset();
    }

    void dispatch(const Arguments&... arguments) const
    {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (!listener->owner.expired())
                listener->handler(arguments...);
        }
    }

private:
    struct Listener {
        Lifetime::Watch owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace korvel
