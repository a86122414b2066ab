/*
 * Checks the general helpers: packing values into text, merging and sorting collections, loose
 * comparisons, shuffling, and the arithmetic of angles and lines. Most tests write their values as
 * JSON through json() and compare whole values, so an extra or missing member fails as well.
 * Several tables hold inputs on which two similar functions differ, and show both answers side by
 * side.
 */
#include "utils/Utils.h"

#include "runtime/data/ImageCodec.h"
#include "runtime/data/Zlib.h"
#include "runtime/device/Device.h"
#include "support/TestData.h"

#include <gmock/gmock.h>

#include <cmath>

namespace korvel {

namespace {

Value json(const char* text)
{
    return Utils::decodeJSON(text);
}

} // namespace

TEST(PackedFields, ComeBackEqualAndEqualValuesPackAlike)
{
    const Value value = json(R"({"b":[1,2.5,"é",true,null],"a":{"y":1,"x":2}})");
    EXPECT_EQ(Utils::decode(Utils::encode(value)), value);
    // The keys come in another order here, yet the packed text is the same.
    EXPECT_EQ(Utils::encode(value), Utils::encode(json(R"({"a":{"x":2,"y":1},"b":[1,2.5,"é",true,null]})")));
    EXPECT_EQ(Utils::encode(nullptr), "eJxjBAAAAgAC");
    // A value that was packed before, and one that differs from it by a little, each still come back as they are.
    const Value changed = json(R"({"b":[1,2.5,"é",true,null],"a":{"y":1,"x":3}})");
    EXPECT_EQ(Utils::decode(Utils::encode(changed)), changed);
    EXPECT_EQ(Utils::decode(Utils::encode(value)), value);
    const Value large = json(QString(R"({"text":"%1"})").arg(QString(5000, 'x')).toUtf8().constData());
    EXPECT_EQ(Utils::decode(Utils::encode(large)), large);
    // Asked a second time, after other values have been packed in between.
    EXPECT_EQ(Utils::encode(nullptr), "eJxjBAAAAgAC");
    // The last of these is the start of the valid text above, cut short. Each gives null instead
    // of an error.
    for (const char* damaged : {"", "not packed", "eJxjBAAA"})
        EXPECT_EQ(Utils::decode(damaged), nullptr) << damaged;
    // What one reader does to its value does not reach the next reader of the same text.
    Value unpacked = Utils::decode(Utils::encode(value));
    unpacked.edit("a").set("x", 5);
    EXPECT_EQ(Utils::decode(Utils::encode(value)), value);
}

TEST(PackedFields, AnUploadCarriesATwiceCompressedPng)
{
    QImage image(59, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x80008000);
    Value upload = Utils::encodedPNG(image);
    // Undoes the layers in reverse: base64, then zlib, then the PNG, which is compressed itself.
    EXPECT_EQ(ImageCodec::decode(Zlib::uncompress(Utils::decodeBase64(upload["data"].toString())).value()), image);
    upload.remove("data");
    EXPECT_EQ(upload, json(R"({"s":1,"t":1,"imageWidth":59,"w":59,"imageHeight":64,"h":64})"));
}

TEST(Collections, MergingSkipsNullsAndCloningKeepsThem)
{
    Value target{{"a", 1}};
    // The null argument is skipped, and the null member leaves the earlier 1 in place. For "b" the
    // later 3 wins over 2.
    EXPECT_EQ(Utils::mergeObjects(target, nullptr, json(R"({"a":null,"b":2})"), json(R"({"b":3})")),
              json(R"({"a":1,"b":3})"));
    EXPECT_EQ(Utils::clone(json(R"({"a":null})")), json(R"({"a":null})"));
}

TEST(Collections, UniqueSortsAsTextAndKeepsTheLastOfEquals)
{
    std::vector<int> numbers{10, 9, 10, 2};
    Utils::unique(numbers);
    // Compared as text, "10" comes before "2" and "2" before "9".
    EXPECT_THAT(numbers, testing::ElementsAre(10, 2, 9));

    Value mixed = json(R"([10,9,"10",2])");
    Utils::unique(mixed);
    // The number 10 and the text "10" are equal here, and the later one, the text, stays.
    EXPECT_EQ(mixed, json(R"(["10",2,9])"));

    Value sizes = json(R"([{"width":100,"n":1},{"width":50},{"width":"100","n":2}])");
    Utils::unique(sizes, "width");
    // Widths 100 and "100" count as equal, so only the entry with "n" 2 remains. The result is not
    // in text order, which would put "100" before 50.
    EXPECT_EQ(sizes, json(R"([{"width":50},{"width":"100","n":2}])"));
}

TEST(Collections, AnswerLooselyAboutMembershipAndEmptiness)
{
    EXPECT_TRUE(Utils::inArray("3", json("[1,2,3]")));
    // Two texts are compared letter by letter, so "3.0" does not match "3", although the text "3"
    // matches the number 3 above.
    EXPECT_FALSE(Utils::inArray("3.0", json(R"(["3"])")));
    EXPECT_FALSE(Utils::inArray(0, json("[null]")));

    // The two functions part on 7 and on an object whose only member is null: isEmpty() is true
    // for both, empty() for neither. The number 0 is empty, the text "0" is not.
    const struct {
        const char* value;
        bool empty, isEmpty;
    } cases[] = {{"null", true, true},  {"0", true, true},  {"7", false, true},    {R"("0")", false, false},
                 {R"("")", true, true}, {"[]", true, true}, {"[0]", false, false}, {R"({"a":null})", false, true}};
    for (const auto& [value, empty, isEmpty] : cases) {
        EXPECT_EQ(Utils::empty(json(value)), empty) << value;
        EXPECT_EQ(Utils::isEmpty(json(value)), isEmpty) << value;
    }
}

TEST(Collections, ShuffleGivesEveryOrderAlike)
{
    // A fixed seed makes the counts the same on each run.
    Random::seed(1);
    std::map<std::vector<int>, int> counts;
    for (int round = 0; round < 6000; ++round) {
        std::vector<int> list{1, 2, 3};
        Utils::shuffle(list);
        ++counts[list];
    }
    EXPECT_EQ(counts.size(), 6U);
    // Three items have 6 orders, so 6000 rounds give about 1000 each. The usual spread is near 29,
    // which leaves 100 as a wide margin.
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 100);
}

TEST(SystemFacts, NameTheLongSideFirstAndKnowOldDevices)
{
    Device::configure({.screen = QSize(768, 1024), .dpi = 132});
    EXPECT_EQ(Utils::getSystemInfo(), Device::osDescription() + "; 1024x768 @132dpi");
    // The limit differs by family: iPhone6,1 is old, while iPad4,1 is not.
    EXPECT_TRUE(Utils::isOldDevice("iPhone OS 7 iPad2,1"));
    EXPECT_FALSE(Utils::isOldDevice("iPhone OS 7 iPad4,1"));
    EXPECT_TRUE(Utils::isOldDevice("iPhone OS 7 iPhone6,1"));
}

TEST(Angles, WrapAndNormalizeEndOnEveryInput)
{
    // wrap() ends below 360, and normalizeAngle() runs from -180 up to but not including 180.
    // Adding 360 to -1e-20 rounds to 360 itself, which has to become 0. At -1e22 a step of 360 is
    // lost in rounding, so a loop of additions would not end; the remainder is -280, which wraps
    // to 80.
    const struct {
        double angle, wrapped, normalized;
    } cases[] = {{-30, 330, -30},   {-400, 320, -40}, {720, 0, 0},      {190, 190, -170},    {180, 180, -180},
                 {-180, 180, -180}, {540, 180, -180}, {INFINITY, 0, 0}, {-1e-20, 0, -1e-20}, {-1e22, 80, 80}};
    for (const auto& [angle, wrapped, normalized] : cases) {
        EXPECT_EQ(Utils::wrap(angle), wrapped) << angle;
        EXPECT_EQ(Utils::normalizeAngle(angle), normalized) << angle;
    }
    EXPECT_EQ(Utils::wrap(-1, 4), 3);
    EXPECT_EQ(Utils::wrap(5, 0), 0);
    EXPECT_TRUE(std::isnan(Utils::wrap(NAN)));
    EXPECT_TRUE(std::isnan(Utils::limit(NAN, 0, 3)));
    // With the bounds swapped, the first one wins.
    EXPECT_EQ(Utils::limit(1, 3, 0), 3);
}

TEST(Geometry, LinesAndSegmentsCross)
{
    const std::optional<QPointF> none;
    // The line through (12, 1) and (13, 2) meets the axis at (11, 0), past both segments. The one
    // rising 0.05 over 10 would meet it at x = -200, but counts as parallel. Lines that lie on
    // each other have no single crossing.
    const struct {
        QPointF c, d;
        std::optional<QPointF> ofLines, ofSegments;
    } againstTheXAxis[] = {
        {{5, -5}, {5, 5}, QPointF(5, 0), QPointF(5, 0)},
        {{10, 0}, {10, 10}, QPointF(10, 0), QPointF(10, 0)},
        {{12, 1}, {13, 2}, QPointF(11, 0), none},
        {{0, 1}, {10, 1.05}, none, none},
        {{8, 0}, {2, 0}, none, none},
    };
    for (const auto& [c, d, ofLines, ofSegments] : againstTheXAxis) {
        EXPECT_EQ(Utils::getIntersection({0, 0}, {10, 0}, c, d), ofLines) << c.x();
        EXPECT_EQ(Utils::getIntersection(c, d, {0, 0}, {10, 0}), ofLines) << c.x();
        EXPECT_EQ(Utils::getIntersection2({0, 0}, {10, 0}, c, d), ofSegments) << c.x();
    }
    EXPECT_EQ(Utils::getIntersection({0, 0}, {0, 1}, {1, 1}, {1, 0}), none);
}

TEST(Geometry, AControlPointBulgesAwayUnlessTheFactorIsNegative)
{
    // The middle is (5, 0), and the point moves half the length of 10 away from (5, 5).
    EXPECT_EQ(Utils::getControlPoint({0, 0}, {10, 0}, {5, 5}), QPointF(5, -5));
    EXPECT_EQ(Utils::getControlPoint({0, 0}, {10, 0}, {5, 5}, -0.5), QPointF(5, 5));
    // A factor of -0.2 moves it 10 * 0.2 = 2 towards the reference point.
    EXPECT_EQ(Utils::getControlPoint({0, 0}, {10, 0}, {5, -5}, -0.2), QPointF(5, -2));
    // The reference lies on the line and so on neither side, yet the result still bulges.
    EXPECT_EQ(Utils::getControlPoint({0, 0}, {10, 0}, {20, 0}, -0.5), QPointF(5, 5));
}

} // namespace korvel
