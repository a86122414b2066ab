/*
 * Checks the JSON reader and writer against each other, and the Encoder that keeps text between
 * calls against fresh results. Bad input must give no value rather than a partial one.
 */
#include "runtime/data/Json.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel {

TEST(Json, KeepsOrderNumbersAndTextBothWays)
{
    // The text must come back byte for byte, so keys may not be sorted and numbers and escapes
    // must be written in just this form.
    const QByteArray text = R"({"z":[1,-2.5,1e+21,0.1,1798306619],"a":{"":null},"t":"é🙂\"\\\n\u0001","b":true})";
    EXPECT_EQ(Json::encode(Json::decode(text).value()), text);
}

TEST(Json, ReadsSpaceEscapesAndAByteOrderMark)
{
    EXPECT_EQ(Json::decode("\xef\xbb\xbf [ \"\\ud83d\\ude42\\/\\t\" ,\r\n{ } , 2E2 ] "),
              Value::list({"🙂/\t", Value::object(), 200}));
}

TEST(Json, WritesWhatItCannotSayAsNull)
{
    const Value value{{"gone", Value()}, {"list", Value::list({{}, NAN, INFINITY})}};
    // A null member is left out, but in a list each null is written, since dropping it would shift
    // the items after it.
    EXPECT_EQ(Json::encode(value), R"({"list":[null,null,null]})");
}

TEST(Json, AnEncoderThatReusesTextStillSeesEveryChange)
{
    Value large{{"text", QString(2000, 'x')}, {"inner", Value{{"n", 0}}}};
    Value history = Value::list();
    Json::Encoder encoder;
    for (int step = 1; step < 5; ++step) {
        history.append(large);
        // Values already encoded in an earlier step are changed here and below, so text kept for
        // them would show up as a stale number.
        large.edit("inner").set("n", step);
        history.edit(0).set("step", step);
        const Value state{{"now", large}, {"history", history}};
        EXPECT_EQ(Json::decode(encoder.encode(state)), state) << step;
    }
}

TEST(Json, AnEncoderTakesOverManyObjectsAndWritesWhatAFreshOneWould)
{
    Value::Items records;
    for (int index = 0; index < 600; ++index)
        records.push_back(Value{{"index", index}, {"name", QString("record %1").arg(index)}});
    Json::Encoder encoder(16);
    for (int step = 0; step < 3; ++step) {
        // Some records are replaced and the rest kept, so that both those found and those new follow one another.
        for (std::size_t index = static_cast<std::size_t>(step); index < records.size(); index += 7)
            records[index] = Value{{"index", static_cast<int>(index)}, {"step", step}};
        const Value state{{"records", Value::list(records)}, {"step", step}};
        // Compares the text itself and not decoded values, so kept pieces must be put together
        // exactly as a fresh encoding would be.
        EXPECT_EQ(encoder.encode(state), Json::encode(state)) << step;
    }
}

TEST(Json, RefusesBadInput)
{
    // The brackets match, so only the depth is wrong. A reader that called itself for each level
    // without a limit could run out of stack here.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    const QByteArray cases[] = {"",   "{", "[1,]", "{\"a\"}", "{a:1}", "\"a", "\"\\",    "\"\n\"",    "01",
                                "1.", "-", "1e",   "1e999",   "nul",   "1 2", "\"\\x\"", "\"\\u12\"", deep};
    for (const QByteArray& text : cases)
        EXPECT_FALSE(Json::decode(text)) << text.left(20).constData();
}

} // namespace korvel
