#pragma once

#include "runtime/data/Value.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvel {

struct RemoteCall {
    /// The service, a point and the method.
    QString target;
    /// The address that the reply must name, such as "/1".
    QString responseId;
    Value argument;
};

struct RemoteReply {
    QString responseId;
    bool isFault = false;
    Value value;
};

/// The AMF remoting envelope, for both ends of a call. It is written as version 3 with one message; the readers also
/// take version 0, headers, and values in AMF0.
namespace RemotingEnvelope {

inline constexpr char CONTENT_TYPE[] = "application/x-amf";

QByteArray encodeCall(const RemoteCall& call);
/// The first message of the envelope, with its first argument.
std::optional<RemoteCall> decodeCall(const QByteArray& envelope);

QByteArray encodeReply(const RemoteReply& reply);
/// The envelope's result or fault for the given address.
std::optional<RemoteReply> decodeReply(const QByteArray& envelope, const QString& responseId);

} // namespace RemotingEnvelope

} // namespace korvel
