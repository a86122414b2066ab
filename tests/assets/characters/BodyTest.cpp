/*
 * Tests Body, which holds the rotations, expressions, turns and eye positions of a mannequin.
 * Rotations are lists in the order of the skin's parts, and flipPose mirrors everything in
 * separate steps. A step that fails is reported to the shell and must not keep the others from
 * running.
 */
#include "assets/characters/Body.h"

#include "assets/flash/FlashSkinManager.h"
#include "assets/flash/Mannequin.h"
#include "support/FakeShell.h"

namespace korvel::mannequin {

class BodyTest : public testing::Test {
protected:
    static Body make()
    {
        // The null leaves slot 1 without a part, so it stays empty throughout. The second skin
        // reflects a tail it has no parts for, which makes that step of a flip fail.
        FlashSkinManager::init(json(R"({"skins": [{"type": 0, "faceParts": ["mouth"],
            "parts": ["head", null, "mouth", "hand1", "hand2", "foot1", "foot2"], "reflectParts": ["head", "hand", "foot"]},
            {"type": 1, "parts": ["head", "hand1", "hand2"], "reflectParts": ["tail", "head", "hand"]}]})"));
        Body::setDefaultRotation(0, "hand1", 180);
        return Body(0);
    }

    // Declared before body, so the shell exists when make runs.
    FakeShell shell;
    Body body = make();
};

TEST_F(BodyTest, StartsAsTheArtAndTakesFaceAndBodyApart)
{
    EXPECT_EQ(body.getPositionData(), Value::list({0, {}, 0, 180, 0, 0, 0}));
    EXPECT_EQ(body.getExtraPositionData(), json(R"({"m": {}, "t": {"head": 0, "ribs": 0}})"));
    body.setPositionData(json("[1, 1, 1, 1]"), true, false);
    body.setPositionData(json("[2, 2, 2, 2]"), false, true);
    body.setPositionData(json("[3, 3, 3, 3]"), false, false);
    body.setPositionData({});
    // The mouth, as a face part, took the 1 of the first call, head and hand the 2 of the second,
    // and the last two calls changed nothing. Lists of four leave the slots after them empty.
    EXPECT_EQ(body.getPositionData(), Value::list({2, {}, 1, 2, {}, {}, {}}));
}

TEST_F(BodyTest, FlipsRotationsHandsTurnsAndEyes)
{
    body.setPositionData(json("[20, null, 5, 30, 100, 0, 0]"));
    body.setExpressionData(json("[0, 0, 0, 1, 2, 3, 4]"));
    body.setExtraPositionData(json(R"({"m": {}, "t": {"head": 2, "ribs": -1}, "h": {"hat": true}})"));
    body.setEyePos({QPointF(0.5, 0), QPointF(0.5, 0.2)}, 1);
    EXPECT_DOUBLE_EQ(body.getExtraPositionData()["m"]["eye1"]["x"].toNumber(), -2.35);
    EXPECT_DOUBLE_EQ(body.getExtraPositionData()["m"]["eye2"]["x"].toNumber(), -7.35);

    body.flipPose();
    // The head changes sign. Hands and feet swap sides and are taken from 180: 30 and 100 become
    // 80 and 150. The mouth is not among the reflected parts and stays.
    EXPECT_EQ(body.getPositionData(), json("[-20, null, 5, 80, 150, 180, 180]"));
    // Only the hands swap expressions; the feet keep 3 and 4.
    EXPECT_EQ(body.getExpressionData(), json("[0, 0, 0, 2, 1, 3, 4]"));
    EXPECT_EQ(body.getExtraPositionData()["t"], json(R"({"head": -2, "ribs": 1})"));
    EXPECT_TRUE(body.getExtraPositionData().has("h"));
    EXPECT_THAT(body.getEyePos(1), testing::ElementsAre(QPointF(-0.5, 0), QPointF(-0.5, 0.2)));
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(BodyTest, ReportsEachStepThatCannotFlipOnceAndFlipsTheRest)
{
    const auto reported = [this] {
        // Takes the reports out, so the next call returns only newer ones.
        std::vector<AppError> ids;
        for (const auto& report : std::exchange(shell.reports, {}))
            ids.push_back(report.id);
        return ids;
    };
    body.setPositionData(json(R"([20, null, 5, "up", 100, "down", "away"])"));
    body.setExtraPositionData(json(R"({"m": {"eye1": {"x": "left"}}, "t": {"head": "left", "ribs": 1}})"));
    body.flipPose();
    // Text cannot be taken from 180 but still changes sides, and three such values make one
    // report.
    EXPECT_EQ(body.getPositionData(), json(R"([-20, null, 5, 80, "up", "away", "down"])"));
    EXPECT_EQ(body.getTurn("ribs"), -1);
    EXPECT_THAT(reported(),
                testing::ElementsAre(AppError::FlipPoseCopy, AppError::FlipPoseTurn, AppError::FlipPoseEyes));

    Body tailless(1);
    tailless.setPositionData(json("[20, 30, 100]"));
    tailless.flipPose();
    // The tail comes first in the list, yet head and hands are flipped after it has failed.
    EXPECT_EQ(tailless.getPositionData(), json("[-20, 80, 150]"));
    EXPECT_THAT(reported(), testing::ElementsAre(AppError::FlipPoseParts));
}

TEST_F(BodyTest, BringsOlderExtraPositionsUpToDateOnlyForAnEdit)
{
    // The older form has the eyes at the top level. Reading leaves it as it is; the first edit
    // moves them under m and adds t.
    const Value older = json(R"({"eye1": {"x": 1, "y": 2}})");
    body.setExtraPositionData(older);
    EXPECT_EQ(body.getTurn("head"), 0);
    EXPECT_EQ(body.getExtraPositionData(), older);
    body.setTurn("head", 1);
    EXPECT_EQ(body.getExtraPositionData(), json(R"({"m": {"eye1": {"x": 1, "y": 2}}, "t": {"head": 1}})"));
}

} // namespace korvel::mannequin
