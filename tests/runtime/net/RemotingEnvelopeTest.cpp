/*
 * Checks the binary remoting format in both directions. A call must encode to exact bytes and
 * decode to itself, replies spelled out in hex must give the expected values, and malformed ones
 * must give no reply at all.
 */
#include "runtime/net/RemotingEnvelope.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

namespace korvel {

namespace {

/// A version 0 envelope with one header and a message whose length is left open.
QByteArray replyTo(const QByteArray& target, const QByteArray& bodyHex)
{
    // The 000b is the target's length, so a target must have exactly 11 bytes, as /1/onResult and
    // /1/onStatus do. fromHex() skips the spaces.
    return QByteArray::fromHex("0000 0001 000168 00 00000001 05 0001 000b") + target +
           QByteArray::fromHex("00046e756c6c ffffffff" + bodyHex);
}

} // namespace

TEST(RemotingEnvelope, WritesACallAsVersionThreeWithOneSwitchedArgument)
{
    const QByteArray envelope = RemotingEnvelope::encodeCall({"S.m", "/1", {{"k", 1}}});
    // The length 0000000e covers 14 bytes: five for the list of one argument, one for the 11 that
    // switches the encoding, and eight for the object itself.
    EXPECT_EQ(envelope,
              QByteArray::fromHex("0003 0000 0001 0003532e6d 00022f31 0000000e 0a00000001 11 0a0b01036b040101"));

    const RemoteCall call = RemotingEnvelope::decodeCall(envelope).value();
    EXPECT_EQ(call.target, "S.m");
    EXPECT_EQ(call.responseId, "/1");
    EXPECT_EQ(call.argument, (Value{{"k", 1}}));
}

TEST(RemotingEnvelope, ReadsRepliesInEitherEncoding)
{
    // In the row with 07 0001 the list counts as reference 0 and its first object as 1, so the
    // same object comes out twice.
    const Value object{{"k", true}};
    const struct {
        const char* hex;
        Value expected;
    } cases[] = {
        {"00 3ff8000000000000", 1.5},
        {"02 0002 6869", "hi"},
        {"0c 00000002 6869", "hi"},
        {"05", nullptr},
        {"0b 4059000000000000 0000", 100},
        {"08 00000001 00016b 0101 000009", object},
        {"10 000150 00016b 0101 000009", object},
        {"0a 00000002 03 00016b 0101 000009 07 0001", Value::list({object, object})},
        {"11 0a0b01 036b 03 01", object},
    };
    for (const auto& [hex, expected] : cases) {
        const auto reply = RemotingEnvelope::decodeReply(replyTo("/1/onResult", hex), "/1");
        ASSERT_TRUE(reply) << hex;
        EXPECT_FALSE(reply->isFault);
        EXPECT_EQ(reply->value, expected) << hex;
    }
    EXPECT_TRUE(RemotingEnvelope::decodeReply(replyTo("/1/onStatus", "05"), "/1").value().isFault);
}

TEST(RemotingEnvelope, RefusesBadInput)
{
    // After the web page come a reply to another call, a missing value, a list claiming more items
    // than there are bytes, an object that contains itself, and lists nested 100,000 deep, which
    // would exhaust the stack if followed without a limit.
    const QByteArray cases[] = {
        "<html>Service unavailable</html>",
        replyTo("/2/onResult", "05"),
        replyTo("/1/onResult", ""),
        replyTo("/1/onResult", "0a ffffffff"),
        replyTo("/1/onResult", "03 00016b 07 0000 000009"),
        replyTo("/1/onResult", QByteArray("0a00000001").repeated(100'000) + "05"),
    };
    for (const QByteArray& envelope : cases)
        EXPECT_FALSE(RemotingEnvelope::decodeReply(envelope, "/1")) << envelope.toHex().left(120).constData();
}

} // namespace korvel
