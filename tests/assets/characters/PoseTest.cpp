/*
 * Checks how pose records are filed by pool, skin and kind, and how thumbnail addresses are put
 * together from mode, part and version.
 */
#include "assets/characters/Pose.h"

#include "assets/flash/Mannequin.h"
#include "core/Globals.h"
#include "io/Net.h"

namespace korvel::mannequin {

using namespace Globals;

TEST(Pose, FilesPresetsByNameSkinAndKind)
{
    // The data repeats the id under "p", so that a pose handed back shows which record it came
    // from.
    const auto record = [](int id, const char* name, int skinType = HUMAN) {
        return Value{{"id", id},       {"nm", name},     {"t1", 1},
                     {"t2", skinType}, {"n", EXPR_BODY}, {"d", Utils::encode({{"p", id}})}};
    };
    Pose::setData({{"userPoses", "none"},
                   {"presetPoses", Value::list({record(9, "Default"), record(2, "default"), record(3, "sit"),
                                                record(4, "sit", HORSE)})}});
    // The preset spelled "default" in small letters is absent here and turns up in POOL_NEW below,
    // while "Default" stays. The horse's record is left out because of its skin.
    EXPECT_THAT(Pose::getList(POOL_PRESET, TARGET_CHARACTER, HUMAN, EXPR_BODY), testing::ElementsAre(9, 3));
    EXPECT_EQ(Pose::getRandom(TARGET_CHARACTER, HUMAN, EXPR_BODY, POOL_NEW)["p"], 2);
    EXPECT_TRUE(Pose::getRandom(TARGET_CHARACTER, HUMAN, EXPR_HEAD, POOL_NEW).isMissing());
    EXPECT_EQ(Pose::getPose(4)->getPoseData()["p"], 4);
    Pose::setData({});
    EXPECT_FALSE(Pose::getPose(4));
}

TEST(Pose, NamesThumbnails)
{
    Net::init({{"sass", "https://dyn/"}});
    EXPECT_EQ(Pose::getURL(MODE_EXPR_BODY, 2, {}, 77), "https://dyn/app/pose/char-2/_77.png");
    Pose::setData({{"pv", 3}});
    EXPECT_EQ(Pose::getURL(MODE_PARTS_LOOKS, 0, "upperArm1", 2), "https://dyn/app/look/char-0/_arm-2_v3_.png");
    EXPECT_EQ(Pose::getURL(MODE_PARTS_EXPR, 0, "mouth", 0), "https://dyn/app/expr/char-0/_mouth-0_v3_.png");
}

} // namespace korvel::mannequin
