/*
 * Checks how skins are listed, put together from loaded files and handed out, and what is reported
 * when one cannot be built. Catalogue data goes in first, then the files with their clips and meta
 * trees, then buildSkins(), after which requireSkin() gives a renderer or null. FakeShell collects
 * the error reports, so a test can count them. Two further tests cover the descriptions and the
 * names of parts.
 */
#include "assets/flash/Skins.h"

#include "assets/characters/CharRenderer.h"
#include "assets/flash/FlashSkinManager.h"
#include "assets/flash/Mannequin.h"
#include "assets/flash/PartNames.h"
#include "support/FakeShell.h"

namespace korvel::mannequin {

TEST(Skins, NameTheCachedCopiesOfTheFilesInUse)
{
    // The lists belong together by position. The entry marked 1 is left out and the rest move up,
    // so index 1 means the third file.
    Skins::init(json(R"({"animals": false, "fcs": [0, 1, 0, 0],
        "fc": ["a/character-0-2.31-codeless.swf", "a/character-1-1-codeless.swf", "a/character-0-b-7-codeless.swf", "x"],
        "fcm": ["a/character-0-2.31.swf.json", "a/character-1-1.swf.json", "a/character-0-b-7.swf.json", "y"]})"));
    ASSERT_EQ(Skins::getNumSkins(), 3);
    EXPECT_EQ(Skins::getLocalFileName(0), "a/character-0.swf");
    EXPECT_EQ(Skins::getVersionFileName(0), "a/character-0-version.json");
    EXPECT_EQ(Skins::getMetaFileName(0), "a/character-0.json");
    EXPECT_EQ(Skins::getRemoteFileName(1), "a/character-0-b-7-codeless.swf");
    EXPECT_EQ(Skins::getMetaFileName(1, true), "a/character-0-b-7.swf.json");
    // Just the last piece, the version, is cut from the name: "0-b-7" becomes "0-b".
    EXPECT_EQ(Skins::getLocalFileName(1), "a/character-0-b.swf");
    // The name "x" does not have the expected form. It still counts as a skin but gets no local
    // name.
    EXPECT_EQ(Skins::getLocalFileName(2), "");
    Skins::restart();
    EXPECT_EQ(Skins::getNumSkins(), 0);
}

TEST(Skins, MergeAddonsIntoTheRootOnce)
{
    const Sketch hat = look({box("fill", {0, 0, 1, 1})});
    // The root has one look of the hat and no tail, though the description lists both parts.
    install({json(R"({"type": 1, "parts": ["hat", "tail"]})")}, {}, {{}, {{"hat", {hat}, "p"}}});
    loadFile(1, {{"com.korvel.character::Skin1_Addon2", {{"hat", {hat, hat}, "p"}, {"tail", {hat}, "p"}}}});
    Skins::buildSkins();

    CharRenderer* renderer = Skins::requireSkin(1);
    ASSERT_TRUE(renderer);
    // One look from the root and two from the addon.
    EXPECT_EQ(renderer->getCharacter()->bodyParts().getPart("hat")->numLooks(), 3);
    EXPECT_TRUE(Skins::isPart(renderer->getCharacter()->bodyParts().getPart("tail")->target()));
    // The same renderer comes back, so asking again does not merge the addon a second time.
    EXPECT_EQ(Skins::requireSkin(1), renderer);
}

TEST(Skins, ReportMissingArtAndFallBackForAnUnlistedType)
{
    FakeShell shell;
    install({json(R"({"type": 0})"), json(R"({"type": 1})")}, {}, {});
    FlashCharacter::init(json(R"({"fcs": [0]})"));
    // Two nulls would be equal as well, but the single report below, for type 2, shows that
    // neither of these was missing.
    EXPECT_EQ(Skins::requireSkin(1), Skins::requireSkin(0));
    EXPECT_FALSE(Skins::requireSkin(2));
    ASSERT_EQ(shell.reports.size(), 1U);
    EXPECT_EQ(shell.reports[0].id, AppError::SkinMissing);
    EXPECT_EQ(shell.reports[0].text, "skins[2] is null");
}

TEST(Skins, SurviveMetaTreesThatDoNotFitTheArt)
{
    FakeShell shell;
    FlashSkinManager::init(json(R"({"skins": [{"type": 3}]})"));
    loadFile(0, {{"a"}, {"b"}});
    // The tree has three entries for a file of two clips, among them an unknown class, an empty
    // child and a bare number. The one usable class is an addon, which has no root to join.
    Skins::setSkinMeta(
        0, json(R"({"a": [{"c": "Nonsense", "a": [{}]}, {"c": "com.korvel.character::Skin3_Addon1"}, 7]})"));
    // Describes a file for which no clips were loaded.
    Skins::setSkinMeta(1, json(R"({"a": [{"n": "without art"}]})"));
    Skins::buildSkins();
    EXPECT_FALSE(Skins::requireSkin(3));
    ASSERT_EQ(shell.reports.size(), 1U);
    EXPECT_EQ(shell.reports[0].id, AppError::SkinRootMissing);
    EXPECT_EQ(shell.reports[0].text, "root is null (skinType 3)");
}

TEST(FlashSkinManager, KeepsTheLastDescriptionOfATypeFromTheFirstData)
{
    FlashSkinManager::init(
        json(R"({"skins": [{"type": 0}, {"type": 0, "human": false, "maxHeight": 1.3}, {"type": 1}]})"));
    FlashSkinManager::init(json(R"({"skins": [{"type": 0}, {"type": 2}]})"));
    EXPECT_TRUE(FlashSkinManager::getInfo(0)->human);
    EXPECT_EQ(FlashSkinManager::getInfo(0)->maxHeight, 1.1);
    // Type 1 gives no values of its own, so these are the defaults for it: not human, and a height
    // limit of 1.
    EXPECT_FALSE(FlashSkinManager::getInfo(1)->human);
    EXPECT_EQ(FlashSkinManager::getInfo(1)->maxHeight, 1);
    // Type 2 occurs in the second call alone, which therefore changed nothing.
    EXPECT_FALSE(FlashSkinManager::getInfo(2));
}

TEST(PartNames, DropLayersSegmentsAndSides)
{
    // The normalized name is in lower case and loses layer, segment and side. The asymmetrical
    // form keeps the segment and the side but still loses the layer, and the simplified one keeps
    // the layer and the capitals: "hairBehind" gives "hair", "hair" and "hairBehind".
    const struct {
        const char *name, *normalized, *asymmetrical, *simplified;
    } cases[] = {{"upperArm1", "arm", "upperarm1", "arm"},
                 {"hairBehind", "hair", "hair", "hairBehind"},
                 {"eyeShadow2", "eyeshadow", "eyeshadow2", "eyeShadow"}};
    for (const auto& [name, normalized, asymmetrical, simplified] : cases) {
        EXPECT_EQ(PartNames::normalizePartName(name), normalized);
        EXPECT_EQ(PartNames::normalizePartName(name, true), asymmetrical);
        EXPECT_EQ(PartNames::simplifyPartName(name), simplified);
    }
}

} // namespace korvel::mannequin
