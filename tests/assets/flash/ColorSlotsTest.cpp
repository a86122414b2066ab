/*
 * Checks how ColorSlots records a colour for a slot, which slot paints a part under a given
 * outfit, and how a skin's JSON ties slots to parts and fills. Each test builds its own Rig; where
 * paint is checked, the colours are set first and then read back from the art.
 */
#include "assets/flash/Mannequin.h"
#include "core/Globals.h"
#include "graphics/Palette.h"

namespace korvel::mannequin {

using namespace Globals;

TEST(ColorSlots, RecordWhatTheyPaint)
{
    Rig rig(R"({"defaultColor": {"6": 77}})");
    ColorSlots& colors = rig->colors();
    const struct {
        // A given 0 takes the default, 20 for the pants and the skin's own 77 for the hat. The
        // iris does not accept 5 and reads back 0.
        int slot, given, recorded;
    } cases[] = {{PANT_COLOR, 0, 20}, {HAT_COLOR, 0, 77}, {IRIS_COLOR, 5, 0}, {HAIR_COLOR, 193, 193}};
    for (const auto& [slot, given, recorded] : cases) {
        colors.setColor(slot, given);
        EXPECT_EQ(colors.getColor(slot), recorded) << slot;
    }
    EXPECT_EQ(rig.paint("hat"), 77);
    EXPECT_EQ(qAlpha(rig["hair"].currentLook()->clip()->childNamed("fill")->colorTransform().map(qRgb(0, 0, 0))), 0);
}

TEST(ColorSlots, TheOutfitDecidesWhatShowsOnTorsoAndFeet)
{
    const struct {
        Numbers worn;
        int ribs, foot;
    } cases[] = {{{}, SHIRT_COLOR, SKIN_COLOR},
                 {{{"upperArm1", Outfit::SHIRT_NONE}, {"sock1", 1}}, SKIN_COLOR, SOCK_COLOR},
                 {{{"upperLeg1", 4}}, SHIRT_COLOR, GLOVE_COLOR}};
    Rig rig;
    for (const auto& [worn, ribs, foot] : cases) {
        rig->reset();
        rig.wear(worn);
        // Slot n gets colour 100 + n, so the colour found on a part tells which slot painted it.
        for (int slot = 0; slot <= MAX_COLOR; ++slot)
            rig->colors().setColor(slot, 100 + slot);
        EXPECT_EQ(rig.pose().paint("ribs"), 100 + ribs);
        EXPECT_EQ(rig.paint("foot1", "fill2"), 100 + foot);
    }
    EXPECT_EQ(rig.wear({{"upperArm1", Outfit::SHIRT_NONE}}).pose().paint("torso"), 100 + SKIN_COLOR);
}

TEST(ColorSlots, TellThePickerWhichSlotAFillStandsFor)
{
    Rig rig(R"({"colorMap": [["head"], [], ["hat", "nose"]],
                "colorParts": [[["head"], ["hat"]], null, [[], [], ["hat"], ["hat"]]]})");
    const ColorSlots& colors = rig->colors();
    EXPECT_EQ(colors.getPickerColor("hat"), 2);
    EXPECT_EQ(colors.getPickerColor("collar"), SHIRT_COLOR);
    EXPECT_EQ(colors.getPickerColor("hat", 1), 0);
    EXPECT_EQ(colors.getPickerColor("hat", 0), ColorSlots::NONE);
    // In colorParts the outer index is the slot and the inner one the fill: hat stands at 0/1, 2/2
    // and 2/3, which gives the fills 3, 2, 1.
    EXPECT_EQ(colors.getFillNums("hat"), QList<int>({3, 2, 1}));
    EXPECT_EQ(colors.getPartsByColor(2), QStringList({"hat", "hat"}));
    EXPECT_EQ(colors.getAllPartsColors(), QStringList({"head", "belt", "hat"}));
    EXPECT_EQ(colors.getColorIndex("hat", 2), 3);
    EXPECT_EQ(colors.getColorIndex("hat", 5), 0);
    EXPECT_EQ(colors.getColorIndex("nose", 2), ColorSlots::NONE);
}

} // namespace korvel::mannequin
