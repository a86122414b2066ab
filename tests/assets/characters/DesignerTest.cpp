/*
 * Feeds a small step tree to `Designer` and checks how its lists are read, which field a direction
 * selects and which step is chosen for a value.
 */
#include "assets/characters/Designer.h"

#include "assets/flash/Mannequin.h"

namespace korvel::mannequin {

TEST(Designer, ReadsStepTreesAndChoosesAFieldForADirection)
{
    // The part of "b" itself is passed over because "b" has nested steps, and "f" counts for
    // nothing without a list. The list in "designerMore" replaces the [1] given for the eye.
    Designer::init(json(R"({"designer": [{"steps": {
        "a": {"part": "upperLeg2", "stretch": "scaleY", "list": [1.2, 0.8, 1.0]},
        "b": {"part": "ignored", "stretch": "x", "list": [1], "steps": {
            "c": {"part": "eye1", "stretch": "x", "list": [1]}, "d": {"part": "nose", "stretch": "x", "list": [1]},
            "e": {"part": "nose", "stretch": "scaleX", "list": [1]}, "f": {"part": "hat", "stretch": "x"}}}}}],
        "designerMore": {"part": "eye2", "stretch": "x", "list": [3, 2]}})"));
    EXPECT_THAT(Designer::getSteps("lowerLeg1", "scaleY"), testing::ElementsAre(0.8, 1.0, 1.2));
    EXPECT_THAT(Designer::getSteps("eye1", "x"), testing::ElementsAre(2, 3));
    EXPECT_FALSE(Designer::hasPart("ignored") || Designer::hasPart("hat"));
    EXPECT_FALSE(Designer::getListValue("eye1", "x", 2));

    const struct {
        const char* part;
        bool horizontal, vertical;
        const char* field;
    } cases[] = {{"lowerLeg1", false, false, "scaleY"},
                 {"eye1", true, false, "x"},
                 {"eye1", true, true, ""},
                 {"eye1", false, true, ""},
                 {"nose", true, false, "scaleX"}};
    for (const auto& [part, horizontal, vertical, field] : cases)
        EXPECT_EQ(Designer::getField(part, horizontal, vertical), field) << part;

    // Halfway between 0.8 and 1.0 the lower step wins, values outside the list go to its nearer
    // end, and a value that is not a number gets the last index.
    for (const auto& [value, index] : {std::pair(0.9, 0), {0.91, 1}, {1.0, 1}, {0.5, 0}, {2.0, 2}, {std::nan(""), 2}})
        EXPECT_EQ(Designer::getListIndex("leg", "scaleY", value), index) << value;
}

} // namespace korvel::mannequin
