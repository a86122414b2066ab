#pragma once

#include "runtime/data/Value.h"
#include "runtime/net/RemotingConnection.h"

#include <concepts>
#include <functional>

namespace korvel {

/// What `Net::remote` can call back: something that takes the reply, or the reply and how the call ended.
template <typename F>
concept RemoteReplyHandler =
    std::invocable<const F&, const Value&> || std::invocable<const F&, const Value&, RemotingOutcome::Kind>;

/// Calls to the server's `Editor` service, and the addresses of the server and its files.
class Net {
public:
    /// How a call ended. The reply alone cannot say it: a server that refused and one that was never reached both
    /// give an error reply.
    using CallEnd = RemotingOutcome::Kind;

    /// A reply handler, which takes the reply, and how the call ended if it wants to know.
    class Handler {
    public:
        Handler() = default;
        template <RemoteReplyHandler F>
        Handler(F handler)
        {
            if constexpr (std::invocable<const F&, const Value&, CallEnd>)
                _handler = std::move(handler);
            else
                _handler = [handler = std::move(handler)](const Value& reply, CallEnd) { handler(reply); };
        }

        explicit operator bool() const { return static_cast<bool>(_handler); }
        void operator()(const Value& reply, CallEnd end) const { _handler(reply, end); }

    private:
        std::function<void(const Value&, CallEnd)> _handler;
    };

    /// The one method that is called without the auth block.
    static constexpr QLatin1StringView METHOD_INIT{"initTabletApp"};

    /// Calls a method once. The handler runs exactly once and never before this returns: with the result, the fault, or
    /// {netError} when the server could not be reached or understood. The trace log says how a failed call ended.
    static void remote(const QString& method, Value data = {}, Handler handler = {});

    /// Whether a reply reports an error, in which case `showAlert` brings up the error screen. Null is no error.
    static bool detectError(const Value& response, bool showAlert = true);
    /// `detectError` for a caller that needs the reply's fields or has to know that its call was carried out: null
    /// counts as a failure too.
    static bool detectFailure(const Value& response, bool showAlert = true);
    /// What went wrong according to the reply; may be empty.
    static QString errorText(const Value& response);

    /// Takes the download bases from the platform data.
    static void init(const Value& platformData);
    /// Forgets the download bases.
    static void restart();
    /// The next call connects anew, to the server and as the user then in force.
    static void forgetConnection();

    /// The task's base URL if it can be trusted, else the default host with the language path.
    static QString getServer();
    /// Whether a URL names a host directly under the trusted domain.
    static bool validURL(const QString& url);
    /// The page that starts the web flow.
    static QString getStartURL();
    /// The start page's path, in which "{APP_VERSION}" stands for the app's version.
    static void setStartURL(const QString& path);

    static const QString& serverStatic();
    static const QString& serverDynamic();
    static const QString& serverStreaming();
    /// The base of the images that the server generates.
    static const QString& serverDynamicBase();
};

} // namespace korvel
