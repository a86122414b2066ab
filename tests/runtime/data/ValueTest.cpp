/*
 * Checks how a Value of each kind reads as flag, number and text, that a copy shares no nested
 * change with its original, and how lists and objects answer to keys. The tests build their own
 * values, so none depends on another.
 */
#include "runtime/data/Value.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

namespace korvel {

TEST(Value, ReadsLoosely)
{
    const struct {
        Value value;
        bool flag;
        double number;
        QString text;
    } cases[] = {
        {{}, false, -1, "?"},       {nullptr, false, -1, "?"},
        {true, true, 1, "true"},    {0, false, 0, "0"},
        {0.1, true, 0.1, "0.1"},    {1e15, true, 1e15, "1000000000000000"},
        {NAN, false, -1, "NaN"},    {"", false, 0, ""},
        {"0", true, 0, "0"},        {" 295 ", true, 295, " 295 "},
        {"0x1F", true, 31, "0x1F"}, {"inf", true, -1, "inf"},
        {"12px", true, -1, "12px"}, {Value::list(), true, -1, "?"},
    };
    for (const auto& [value, flag, number, text] : cases) {
        SCOPED_TRACE(testing::PrintToString(value));
        EXPECT_EQ(value.toBool(), flag);
        // The -1 is the fallback: NaN, infinity and unreadable text give it, while empty text
        // counts as 0.
        EXPECT_EQ(value.toNumber(-1), number);
        EXPECT_EQ(value.toString("?"), text);
    }
    EXPECT_EQ(Value(-2.9).toInt(), -2);
    // 4294967297 is 2^32 + 1, so wrapping to 32 bits leaves 1.
    EXPECT_EQ(Value(4294967297.0).toInt(), 1);
}

TEST(Value, CopiesAreIndependent)
{
    const Value original{{"p", Value::list({Value{{"x", 1}}})}};
    Value copy = original;
    copy.edit("p").edit(0).set("x", 2);
    EXPECT_EQ(original["p"][0]["x"], 1);
    EXPECT_EQ(copy["p"][0]["x"], 2);
    EXPECT_NE(copy, original);
}

TEST(Value, ListsAndObjectsAnswerToTheSameKeys)
{
    Value value;
    value.set(2, "c");
    EXPECT_EQ(value, Value::list({{}, {}, "c"}));
    EXPECT_EQ(value["2"], "c");
    EXPECT_FALSE(value.has("02"));

    // A list would need two billion places here, so the value turns into an object, and the two
    // null places in front of "c" are dropped on the way.
    value.set(2'000'000'000, "far");
    EXPECT_EQ(value, (Value{{"2", "c"}, {"2000000000", "far"}}));
    EXPECT_EQ(value[2], "c");
}

TEST(Value, LargeObjectsKeepTheirOrderThroughRemovals)
{
    Value value;
    for (int number = 99; number >= 0; --number)
        value.set("k" + QString::number(number), number);
    value.remove("k50");
    // k50 went in at place 49, counting down from k99 at 0, so its removal moves k49 up from place
    // 50.
    EXPECT_EQ(value.members()[49].key, "k49");
    EXPECT_EQ(value["k7"], 7);
    EXPECT_FALSE(value.has("k50"));
}

} // namespace korvel
