/*
 * Feeds arbitrary bytes to the call, reply and AMF3 decoders, and aborts if a decoded value does
 * not survive being encoded and decoded again; the two values are not compared.
 */
#include "runtime/data/Amf3.h"
#include "runtime/data/Json.h"
#include "runtime/net/RemotingEnvelope.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QByteArray bytes(data, static_cast<qsizetype>(size));
    RemotingEnvelope::decodeCall(bytes);
    if (const auto reply = RemotingEnvelope::decodeReply(bytes, "/1"))
        Json::encode(reply->value);

    // Whatever has been read can be written, and read again.
    if (const auto value = Amf3::decode(bytes); value && !Amf3::decode(Amf3::encode(*value)))
        std::abort();
    return 0;
}
