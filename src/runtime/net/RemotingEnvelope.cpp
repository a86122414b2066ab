#include "runtime/net/RemotingEnvelope.h"

#include "runtime/data/Amf0Reader.h"
#include "runtime/data/Amf3.h"

namespace korvel::RemotingEnvelope {

namespace {

constexpr quint16 VERSION = 3;
constexpr QLatin1StringView RESULT_SUFFIX{"/onResult"};
constexpr QLatin1StringView FAULT_SUFFIX{"/onStatus"};

struct Message {
    QString target;
    QString responseId;
    Value body;
};

template <typename Number>
QByteArray bigEndian(qsizetype number)
{
    QByteArray bytes(sizeof(Number), Qt::Uninitialized);
    qToBigEndian(static_cast<Number>(number), bytes.data());
    return bytes;
}

QByteArray counted(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return bigEndian<quint16>(bytes.size()) + bytes;
}

QByteArray switchedToAmf3(const Value& value)
{
    return static_cast<char>(Amf0Marker::SwitchToAmf3) + Amf3::encode(value);
}

QByteArray envelopeOf(const QString& target, const QString& responseId, const QByteArray& body)
{
    constexpr int HEADER_COUNT = 0;
    constexpr int MESSAGE_COUNT = 1;
    return bigEndian<quint16>(VERSION) + bigEndian<quint16>(HEADER_COUNT) + bigEndian<quint16>(MESSAGE_COUNT) +
           counted(target) + counted(responseId) + bigEndian<quint32>(body.size()) + body;
}

QString readName(AmfInput& input)
{
    return input.readText(input.read<quint16>());
}

Value readBody(AmfInput& input)
{
    // Servers often leave the length open or get it wrong, so the value itself says where it ends.
    [[maybe_unused]] const auto length = input.read<quint32>();
    return Amf0Reader(input).readValue();
}

void skipHeader(AmfInput& input)
{
    readName(input);
    [[maybe_unused]] const auto mustUnderstand = input.read<quint8>();
    readBody(input);
}

/// None when any part of the envelope is damaged.
std::vector<Message> readMessages(const QByteArray& envelope)
{
    AmfInput input(envelope);
    if (input.read<quint16>() > VERSION)
        return {};
    for (int headers = input.read<quint16>(); headers > 0 && !input.failed(); --headers)
        skipHeader(input);
    std::vector<Message> messages;
    for (const auto count = input.read<quint16>(); messages.size() < count && !input.failed();)
        messages.push_back({readName(input), readName(input), readBody(input)});
    return input.failed() ? std::vector<Message>() : messages;
}

} // namespace

QByteArray encodeCall(const RemoteCall& call)
{
    constexpr int ARGUMENT_COUNT = 1;
    QByteArray body = static_cast<char>(Amf0Marker::StrictArray) + bigEndian<quint32>(ARGUMENT_COUNT);
    body += switchedToAmf3(call.argument);
    return envelopeOf(call.target, call.responseId, body);
}

std::optional<RemoteCall> decodeCall(const QByteArray& envelope)
{
    const std::vector<Message> messages = readMessages(envelope);
    if (messages.empty() || !messages.front().body.isList())
        return std::nullopt;
    const auto& [target, responseId, arguments] = messages.front();
    return RemoteCall{target, responseId, arguments[0]};
}

QByteArray encodeReply(const RemoteReply& reply)
{
    const QString target = reply.responseId + (reply.isFault ? FAULT_SUFFIX : RESULT_SUFFIX);
    return envelopeOf(target, "null", switchedToAmf3(reply.value));
}

std::optional<RemoteReply> decodeReply(const QByteArray& envelope, const QString& responseId)
{
    for (const Message& message : readMessages(envelope)) {
        const bool isFault = message.target == responseId + FAULT_SUFFIX;
        if (isFault || message.target == responseId + RESULT_SUFFIX)
            return RemoteReply{responseId, isFault, message.body};
    }
    return std::nullopt;
}

} // namespace korvel::RemotingEnvelope
