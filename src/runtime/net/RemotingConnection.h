#pragma once

#include "runtime/data/Value.h"

#include <QString>

#include <functional>

namespace korvel {

struct RemotingOutcome {
    /// A result or a fault came back; the connection broke; the server stopped making progress; its certificate or
    /// address was refused; it answered with an error page; or with something that is no reply.
    enum class Kind { Result, Fault, IoError, Stalled, SecurityError, BadStatus, BadEnvelope };

    Kind kind = Kind::Result;
    /// The result or the fault object.
    Value value;
};

/// A client of one AMF remoting gateway.
class RemotingConnection {
public:
    using Callback = std::function<void(const RemotingOutcome&)>;

    explicit RemotingConnection(QString gatewayUrl);

    /// Calls back exactly once, from the event loop, even if the connection is gone by then.
    void call(const QString& target, const Value& argument, Callback onDone);

private:
    QString _gatewayUrl;
    quint64 _callCount = 0;
};

} // namespace korvel
