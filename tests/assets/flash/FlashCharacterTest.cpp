/*
 * Drives one whole character, installed through the global skin tables, and checks its colours,
 * filters, proportions and its reset between genomes. The mannequin's palette gives colour N the
 * red value N, so a pixel of the drawn chest tells which colour id reached it. Genome, pose and
 * colours are set first, redraw() follows, and only then is the picture taken.
 */
#include "assets/characters/CharRenderer.h"
#include "assets/flash/Mannequin.h"
#include "assets/flash/Skins.h"
#include "core/Globals.h"
#include "graphics/Palette.h"
#include "support/FakeShell.h"

namespace korvel::mannequin {

using namespace Globals;

namespace {

FlashCharacter& characterOf(const char* changes = "{}")
{
    const Value description = humanDescription(changes);
    install({description});
    return *Skins::requireSkin(description["type"].toInt())->getCharacter();
}

QRgb chestOf(FlashCharacter& character)
{
    character.redraw();
    // picture() puts the origin at (150, 310), so this pixel lies 10 right of and 10 above the
    // ribs' own origin, inside their box from -20 to 20 and -40 to 0.
    const QPointF chest = character.bodyParts().getPart("ribs")->target().position() + QPointF(160, 300);
    return picture(character).pixel(chest.toPoint());
}

} // namespace

TEST(FlashCharacter, ReadsColoursFromTheExtraLooksOrElseFromTheOldKeys)
{
    FlashCharacter& character = characterOf();
    Value genome{{"sc", 7}, {"lc", 0}, {"fc", 8}, {"pc", 9}};
    constexpr int OLD_ONE = 5;
    FlashCharacter::updateByID(OLD_ONE, genome, POOL_MINE);
    Skins::requireSkin(HUMAN)->setID(OLD_ONE);
    // The lip slot gets 7 from sc because lc is 0, and the shirt, which has no key here, gets its
    // default of 14.
    for (const auto& [slot, id] : {std::pair(LIP_COLOR, 7), {BELT_COLOR, 8}, {CAPE_COLOR, 9}, {SHIRT_COLOR, 14}})
        EXPECT_EQ(character.getPartColor(slot), id) << slot;
    EXPECT_EQ(FlashCharacter::getData(OLD_ONE)["lc"], 7) << "the record takes its lip colour too";
    character.setGenome(genome.set("ex", Utils::encode(json(R"({"c": {"12": 33}})"))));
    EXPECT_EQ(character.getPartColor(BELT_COLOR), 33);
    // Once the extra looks hold colours the old keys no longer count: sc is still 7, yet the skin
    // shows 4.
    EXPECT_EQ(character.getPartColor(SKIN_COLOR), 4);
}

TEST(FlashCharacter, KeepsNothingOfTheCharacterBefore)
{
    FlashCharacter& character = characterOf();
    const Value plain{{"ex", Utils::encode(json(R"({"m": [], "v": 2})"))}};
    const auto show = [&](const Value& genome, const char* pose) {
        character.setGenome(genome);
        character.setPose(json(pose), EXPR_BODY);
        character.redraw();
        return std::pair(picture(character), character.getGenome());
    };
    const auto before = show(plain, R"({"px": {"m": {}}})");
    // Width, looks, scales, colours, turns, pupils and a hidden hand all change here, so a
    // leftover would show in the second plain picture or genome.
    show(
        {{"w", 1.5},
         {"d", Utils::encode(Value::list(Value::Items(41, 7)))},
         {"ex", Utils::encode(json(R"({"m": [[3, 3]], "s": [{"scaleX": 2, "rotation": 9}], "c": {"0": 99}})"))}},
        R"({"p": [30], "e": [1], "px": {"m": {"eye2": {"x": 9, "y": 9}}, "t": {"head": 2, "ribs": 4}, "h": {"hand1": true}}})");
    // The silhouette stays switched on, so the next genome and pose have to clear it.
    character.setSilhouette(true);
    const auto after = show(plain, R"({"px": {"m": {}}})");
    EXPECT_TRUE(after.first == before.first);
    EXPECT_EQ(after.second, before.second);
}

TEST(FlashCharacter, TheMainColourFillsASilhouetteAndGlows)
{
    const FakeShell shell;
    FlashCharacter& character = characterOf();
    character.setGenome({{"uc", 50}});
    character.setColor(FlashCharacter::MAIN_COLOR, 0);
    EXPECT_EQ(character.getColor(), Palette::WHITE_ID);
    character.setColor(FlashCharacter::MAIN_COLOR, 90);
    EXPECT_EQ(chestOf(character), qRgb(50, 0, 0));
    character.setSilhouette(true);
    EXPECT_EQ(chestOf(character), qRgb(90, 0, 0));

    character.setExtraData({{"bv", 3}, {"gv", 4}});
    // 0x5A is 90, the red of the main colour set above.
    EXPECT_THAT(character.filters(),
                testing::ElementsAre(Filter(BlurFilter{4, 4, 3}), Filter(GlowFilter{0x5A0000, 1, {8, 8, 3}, 16})));
    character.setExtraData({{"bv", 0}, {"gv", 0}});
    EXPECT_TRUE(character.filters().empty());
}

TEST(FlashCharacter, TheMainColourTintsALockedSkin)
{
    FlashCharacter& character = characterOf(R"({"locked": true})");
    // On a white shirt the chest shows the tint alone: plain white while there is none, 90 red
    // once the main colour is set.
    character.setGenome({{"uc", Palette::WHITE_ID}});
    character.setSilhouette(true);
    EXPECT_EQ(character.getColor(), Palette::WHITE_ID);
    character.setSilhouette(false);
    EXPECT_EQ(character.getColor(), Palette::TRANSPARENT_ID);
    EXPECT_EQ(chestOf(character), qRgb(255, 255, 255));

    character.setSilhouette(true);
    character.setGenome({{"uc", Palette::WHITE_ID}});
    character.setColor(FlashCharacter::MAIN_COLOR, 90);
    character.setSilhouette(false);
    EXPECT_EQ(chestOf(character), qRgb(90, 0, 0)) << "a silhouette before it must not cost a character its tint";
}

TEST(FlashCharacter, AHorseKeepsItsProportions)
{
    FlashCharacter& horse = characterOf(R"({"type": 2, "human": null})");
    horse.setBodyHeight(1.05);
    EXPECT_EQ(horse.bodyWidth(), 1.05);
    horse.setBodyWidth(0.8);
    EXPECT_EQ(horse.bodyHeight(), 0.8);
}

} // namespace korvel::mannequin
