/*
 * Checks the AMF3 reader and writer against samples from another encoder, handwritten bytes, the
 * writer's own output and broken input. Samples and cases are written as hex and go through
 * decodeHex, which yields no value when the input is refused. The samples serve twice: whole, they
 * must decode and encode as given, and cut short, they must be refused.
 */
#include "runtime/data/Amf3.h"

#include "runtime/data/Json.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace korvel {

namespace {

std::optional<Value> decodeHex(const QByteArray& hex)
{
    // fromHex skips characters that are not hex digits, so the spaces in the cases only set the
    // fields apart.
    return Amf3::decode(QByteArray::fromHex(hex));
}

Value::Items foreignVectors()
{
    return Json::decode(testData("amf3-vectors.json")).value().items();
}

} // namespace

TEST(Amf3, AgreesWithAnotherEncoder)
{
    // The other encoder refers back to objects and traits, which ours need not do.
    const QStringList withReferences{"repeated object", "nested reply"};
    // Without this, an empty sample file would let the loop below pass with nothing checked.
    ASSERT_FALSE(foreignVectors().empty());
    for (const Value& vector : foreignVectors()) {
        SCOPED_TRACE(vector["name"].toString().toStdString());
        const QByteArray hex = vector["amf3"].toString().toLatin1();
        EXPECT_EQ(decodeHex(hex), vector["value"]);
        EXPECT_EQ(Amf3::decode(Amf3::encode(vector["value"])), vector["value"]);
        // Samples with references need only agree in value, as checked above; the others must
        // match byte for byte.
        EXPECT_TRUE(withReferences.contains(vector["name"].toString()) || Amf3::encode(vector["value"]).toHex() == hex);
    }
}

TEST(Amf3, ReadsEveryKindOfValue)
{
    const Value sealed{{"x", 1}};
    const struct {
        const char* hex;
        Value expected;
    } cases[] = {
        {"08 01 4059000000000000", 100},
        {"0b 09 3c612f3e", "<a/>"},
        {"0c 05 0102", Value::bytes("\1\2")},
        {"0d 05 00 ffffffff 00000002", Value::list({-1, 2})},
        {"0e 03 00 ffffffff", Value::list({4294967295.0})},
        {"0f 03 01 3ff8000000000000", Value::list({1.5})},
        {"10 03 00 032a 0407", Value::list({7})},
        {"11 03 00 0405 060361", {{"5", "a"}}},
        {"09 05 01 0a13 0350 0378 0401 0a01 0401", Value::list({sealed, sealed})},
        {"09 03 036b 0402 01 0401", {{"0", 1}, {"k", 2}}},
        {"09 03 0333 0402 01 0401", Value::list({1, {}, {}, 2})},
        {"09 01 0b3630303030 0402 01", {{"60000", 2}}},
    };
    for (const auto& [hex, expected] : cases)
        EXPECT_EQ(decodeHex(hex), expected) << hex;
}

TEST(Amf3, ReadsBackItsOwnRepeatedLongTextsAndHoles)
{
    Value list = Value::list(Value::Items(3000, QString(2000, 'x')));
    // The list ends at 2999, so setting 3005 leaves holes at 3000 to 3004, and the second "short"
    // lands at 3006.
    list.set(3005, "short").append("short");
    // EXPECT_EQ would print both lists on a failure, some six million characters each.
    EXPECT_TRUE(Amf3::decode(Amf3::encode(list)) == list);
}

TEST(Amf3, RefusesBadInput)
{
    QByteArray doubling = "09 51 01 090101";
    QByteArray deepening = "09 7f 01 090101";
    for (int level = 1; level < 63; ++level) {
        // An even number refers back to an earlier object, here object number level. Stopping at
        // 62 keeps the number at 124 or less, which fits in a single byte.
        const QByteArray previous = "09" + QByteArray(1, static_cast<char>(level * 2)).toHex();
        // Each list holds the one before it twice, so 39 short rounds describe a value that
        // doubles 39 times when unfolded.
        doubling += level < 40 ? "090501" + previous + previous : "";
        deepening += "090301" + previous;
    }
    const QByteArray cases[] = {
        "",
        "12",
        "06 ffffffff 41",
        "09 ffffffff 01",
        "0d ffffffff 00",
        "0a fffffff3 01",
        "06 02",
        "0a 05",
        "0a 07 0350",
        "09 03 01 0900",
        QByteArray("090301").repeated(100'000) + "01",
        doubling,
        "090301 090301" + deepening,
    };
    for (const QByteArray& hex : cases)
        EXPECT_FALSE(decodeHex(hex)) << hex.left(40).constData();

    for (const Value& vector : foreignVectors()) {
        QByteArray hex = vector["amf3"].toString().toLatin1();
        // Two hex digits are one byte, so every shorter beginning of each sample is tried.
        for (hex.chop(2); !hex.isEmpty(); hex.chop(2))
            EXPECT_FALSE(decodeHex(hex)) << hex.constData();
    }
}

} // namespace korvel
