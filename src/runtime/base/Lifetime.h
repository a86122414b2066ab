#pragma once

#include <memory>
#include <utility>

namespace korvel {

/// The base of whatever owns listeners, timers or reply handlers: they go quiet when it is destroyed. It can also be a
/// member, for handlers that are to end before their owner does.
class Lifetime {
public:
    /// Tells whether a lifetime still lasts, without keeping it alive.
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const
    {
        if (!_token)
            _token = std::make_shared<char>();
        return _token;
    }

    /// Silences everything that has been tied to this lifetime so far.
    void dropHandlers() { _token.reset(); }

private:
    mutable std::shared_ptr<const void> _token;
};

/// Wraps `handler` so that it does nothing once `owner` is gone.
template <typename Handler>
auto whileAlive(const Lifetime* owner, Handler handler)
{
    // The return type lets a caller tell which arguments the wrapped handler takes.
    return [watch = owner->watch(), handler = std::move(handler)](auto&&... arguments)
               -> decltype(void(std::declval<const Handler&>()(std::forward<decltype(arguments)>(arguments)...))) {
        if (!watch.expired())
            handler(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace korvel
