#include "runtime/net/RemotingConnection.h"

#include "runtime/net/Http.h"
#include "runtime/net/RemotingEnvelope.h"

namespace korvel {

namespace {

RemotingOutcome outcomeOf(const HttpResponse& response, const QString& responseId)
{
    using Kind = RemotingOutcome::Kind;
    using Failure = HttpResponse::Failure;
    switch (response.failure) {
    case Failure::None: break;
    case Failure::Transport: return {Kind::IoError, {}};
    case Failure::Stalled: return {Kind::Stalled, {}};
    case Failure::Security: return {Kind::SecurityError, {}};
    }
    if (!response.ok())
        return {Kind::BadStatus, {}};
    const auto reply = RemotingEnvelope::decodeReply(response.body, responseId);
    if (!reply)
        return {Kind::BadEnvelope, {}};
    return {reply->isFault ? Kind::Fault : Kind::Result, reply->value};
}

} // namespace

RemotingConnection::RemotingConnection(QString gatewayUrl) : _gatewayUrl(std::move(gatewayUrl)) {}

void RemotingConnection::call(const QString& target, const Value& argument, Callback onDone)
{
    const QString responseId = '/' + QString::number(++_callCount);
    Http::post(_gatewayUrl, RemotingEnvelope::CONTENT_TYPE,
               RemotingEnvelope::encodeCall({target, responseId, argument}),
               [responseId, onDone = std::move(onDone)](const HttpResponse& response) {
                   onDone(outcomeOf(response, responseId));
               });
}

} // namespace korvel
