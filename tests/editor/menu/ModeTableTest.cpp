/*
 * Checks, without building a menu, which buttons ModeTable::plan puts where and which mode
 * BackStep::from leads back to. Both work from a mode and a MenuSituation; plan also takes
 * ModeParams, and from takes a pool. Most checks are rows of a table, with the planned buttons
 * turned into text and compared as a whole, so the order of the buttons counts as well. Fields
 * that a row does not name keep their defaults.
 */
#include "editor/menu/ModeTable.h"

#include "core/Globals.h"
#include "editor/menu/BackStep.h"

#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::Globals;
using enum SelectedAsset::Kind;

namespace {

// An empty list gives an empty string, which is what the rows expecting "" rely on. As
// std::string, both sides of a failed comparison are printed readably.
std::string words(const QStringList& names)
{
    return names.join(' ').toStdString();
}

/// The regions that are not empty; a disabled button is marked with "!".
std::string describe(const MenuPlan& plan)
{
    QStringList text;
    // This order is part of the expected texts: a row that names "n:" before "sw:" would fail even
    // with the right buttons.
    const std::pair<const char*, QStringList> regions[] = {{"nw:", plan.nw}, {"sw:", plan.sw}, {"n:", plan.n},
                                                           {"s:", plan.s},   {"ne:", plan.ne}, {"se:", plan.se}};
    for (const auto& [region, names] : regions) {
        if (!names.isEmpty())
            text << region;
        // A disabled name shows up only if some region holds it. With "search" disabled, the north
        // region of MODE_PHOTOSET reads "n: !search photos photoset-sel".
        for (const QString& name : names)
            text << (plan.disabled().contains(name) ? '!' + name : name);
    }
    return words(text);
}

} // namespace

// Rows of one mode are best read against each other. In MODE_MOVE, for instance, a small screen
// alone keeps "undo redo" and so does showMore alone, but the two together drop them to make way
// for the longer row. The isCharCreate row has none either, and swaps "home" for its own save and
// close buttons.
TEST(ModeTable, FillsTheRegionsForTheTaskAndTheSelection)
{
    const struct {
        int mode;
        // Rows for a scene with content set isEmpty to false. The first row leaves it at its
        // default and gets neither "clear" nor "close-white".
        MenuSituation situation;
        const char* expected;
    } cases[] = {
        {MODE_MAIN,
         {.offersPhotos = true},
         "nw: add-char add-text add-prop add-bkgd add-photo sw: undo redo n: save color-white more-main"},
        {MODE_MAIN,
         {.hasPanelTitles = true,
          .hasPanelDescriptions = true,
          .hasSceneAsset = true,
          .hasSeveralSceneAssets = true,
          .isEmpty = false,
          .hasLocks = true,
          .canDelete = true,
          .canPaste = true,
          .showMore = true},
         "nw: add-char add-text add-prop add-bkgd sw: undo redo n: save pan zoom color-white unlock duplicate-white "
         "paste-main group-bkgd group clear close-white delete s: panel-desc panel-title"},
        {MODE_MAIN,
         {.isSmallScreen = true, .isPhotoEssay = true, .hasSceneAsset = true, .isEmpty = false, .showMore = true},
         "nw: add-text n: save copy-main clear close-white se: undo redo"},
        {MODE_MAIN,
         {.isTemplate = true, .isEmpty = false, .numChars = 3},
         "nw: !add-char add-bkgd sw: undo redo n: save close-white"},
        {MODE_MOVE,
         {.selected = {.kind = PropSet, .isAtBack = true}},
         "nw: home move colors-purple sw: undo redo n: !to-back to-front !ungroup flip-h more-blue s: delete"},
        {MODE_MOVE,
         {.selected = {.kind = Photo}, .showMore = true},
         "nw: home sw: undo redo n: to-back to-front flip-h flip-v duplicate-blue lock copy s: delete"},
        {MODE_MOVE,
         {.selected = {.kind = Bubble, .needsUnicode = true},
          .isSmallScreen = true,
          .canPasteBubble = true,
          .canRecord = true,
          .showMore = true},
         "nw: home move edit colors-purple n: to-back to-front bubble spike alignment padding duplicate-blue lock copy "
         "paste sound s: delete"},
        {MODE_MOVE,
         {.selected = {.kind = Character}, .isSmallScreen = true, .showMore = true},
         "nw: home move expr looks colors-purple n: to-back to-front flip-h duplicate-blue silhouette blur glow lock "
         "copy s: delete"},
        {MODE_MOVE,
         {.selected = {.kind = Prop}, .isSmallScreen = true},
         "nw: home move colors-purple sw: undo redo n: to-back to-front flip-h more-blue s: delete"},
        {MODE_LOOKS_HEAD,
         {.selected = {.kind = Character}, .isSmallScreen = true},
         "nw: home move expr looks colors-purple n: looks-head looks-body char-h char-w duplicate-orange"},
        {MODE_CHAR_EXPR,
         {.selected = {.kind = Character}, .isSmallScreen = true},
         "nw: home move expr looks colors-purple n: expr-head expr-body articulate eyes"},
        {MODE_MOVE,
         {.selected = {.kind = Character, .isSilhouette = true}, .presetCharsOnly = true, .showMore = true},
         "nw: home move expr sw: undo redo n: to-back to-front flip-h duplicate-blue unsilhouette color-blue blur glow "
         "lock copy s: delete"},
        {MODE_MOVE,
         {.selected = {.kind = Character}, .isTemplate = true},
         "nw: home sw: undo redo n: flip-h expr-body expr-head swap s: delete"},
        {MODE_MOVE,
         {.selected = {.kind = Character}, .isCharCreate = true},
         "nw: looks-white colors-white s: delete ne: save se: close-gray"},
        {MODE_LOOKS_HEAD,
         {.selected = {.kind = Character, .canRevert = true}, .isCharCreate = true},
         "nw: looks colors-white n: looks-head looks-body char-h char-w name-orange ne: save se: close-gray"},
        {MODE_CHAR_COLORS,
         {.selected = {.kind = Character, .canRevert = true}},
         "nw: home move expr looks colors-purple n: duplicate-purple revert-purple"},
        {MODE_PHOTOSET,
         {.hasOwnPhotos = true, .hasPhotoSets = true},
         "nw: home sw: undo redo n: !search photos photoset-sel"},
    };
    // The parameters stay at their defaults here; the next test varies them. EXPECT_EQ lets the
    // remaining rows run after a failure.
    for (const auto& [mode, situation, expected] : cases)
        EXPECT_EQ(describe(ModeTable::plan(mode, {}, situation)), expected);
}

// Looks at the north region alone, where the buttons that depend on ModeParams appear.
TEST(ModeTable, ModeButtonsFollowTheParameters)
{
    const MenuSituation prop{.selected = {.kind = Prop}};
    // Turns on what the catalogue modes need to offer their neighbours: MODE_PROP then lists
    // "groups" and "comm" beside its own button, which carries "-sel" as the current one.
    const MenuSituation rich{.hasOwnObjectSets = true, .hasOwnBackgrounds = true, .offersCommunity = true};
    const struct {
        int mode;
        // num counts from zero but the button names count from one, so num 1 of three colors gives
        // "color-1 color-sel-2 color-3". A single color, or showSingle, leaves the region empty,
        // and a baseID replaces the numbered buttons with "back-purple random-purple". In the
        // catalogues, keywords or a setting bring in "back-blue" and remove the buttons that lead
        // elsewhere.
        ModeParams params;
        MenuSituation situation;
        const char* expected;
    } cases[] = {
        {MODE_ADD_CHAR, {}, {}, "search new toggle"},
        {MODE_ADD_CHAR, {.pool = POOL_NEW}, {}, "search toggle"},
        {MODE_ADD_CHAR, {.keywords = "ann"}, {}, "back-blue search"},
        {MODE_PROP, {}, rich, "search presets-prop-sel groups comm"},
        {MODE_COMM_BKGD, {}, rich, "search presets-bkgd groups-bkgd comm-bkgd-sel"},
        {MODE_BKGD, {.setting = "12"}, rich, "search back-blue"},
        {MODE_COLORS, {}, {}, "random-purple gradient"},
        {MODE_COLORS, {.numColors = 1}, prop, ""},
        {MODE_COLORS, {.numColors = 3, .num = 1}, prop, "color-1 color-sel-2 color-3"},
        {MODE_COLORS, {.numColors = 3, .showSingle = true}, prop, ""},
        {MODE_COLORS, {.baseID = 4, .numColors = 3}, prop, "back-purple random-purple"},
        {MODE_PARTS_LOOKS,
         {},
         {.selected = {.kind = Character, .part = "neck", .stretchesY = true}},
         "back-orange scale-y"},
    };
    for (const auto& [mode, params, situation, expected] : cases)
        EXPECT_EQ(words(ModeTable::plan(mode, params, situation).n), expected);
    // The text of the north region does not mark disabled buttons, so the preset pool's disabled
    // search is checked on its own.
    EXPECT_EQ(words(ModeTable::plan(MODE_ADD_CHAR, {.pool = POOL_PRESET}, {}).disabled()), "search");
}

// The same mode can lead back to different places, depending on the selection and on isTemplate,
// so several modes appear in more than one row.
TEST(BackStep, LeadsToTheModeThatThisOneWasOpenedFrom)
{
    const MenuSituation character{.selected = {.kind = Character, .part = "hand1"}};
    // Differs from the character above in isHeadPart: MODE_PARTS_LOOKS leads to MODE_LOOKS_HEAD
    // instead of MODE_LOOKS_BODY, and MODE_STRETCH_X skips MODE_PARTS_LOOKS.
    const MenuSituation face{.selected = {.kind = Character, .part = "head", .isHeadPart = true}};
    // In a template the MODE_MOVE row offers "expr-body", "expr-head" and "swap" directly. The way
    // back is shorter to match: MODE_EXPR_BODY returns to MODE_MOVE, not to MODE_CHAR_EXPR.
    const MenuSituation cast{.selected = {.kind = Character}, .isTemplate = true};
    const MenuSituation bubble{.selected = {.kind = Bubble}};
    const struct {
        int mode;
        MenuSituation situation;
        // nullopt stands for a step that names no mode, as from MODE_MOVE. A step may also name
        // the mode it starts from: MODE_BKGD leads to MODE_BKGD.
        std::optional<int> expected;
    } cases[] = {
        {MODE_CHAR_EXPR, character, MODE_MOVE},
        {MODE_EYES, character, MODE_CHAR_EXPR},
        {MODE_STRETCH_X, character, MODE_PARTS_LOOKS},
        {MODE_STRETCH_X, face, MODE_LOOKS_HEAD},
        {MODE_PARTS_LOOKS, character, MODE_LOOKS_BODY},
        {MODE_PARTS_LOOKS, face, MODE_LOOKS_HEAD},
        {MODE_SWAP_CHAR, character, MODE_LOOKS_HEAD},
        {MODE_SWAP_CHAR, cast, MODE_MOVE},
        {MODE_EYES, cast, MODE_EXPR_HEAD},
        {MODE_EXPR_BODY, cast, MODE_MOVE},
        {MODE_PARTS_COLORS, character, MODE_CHAR_COLORS},
        {MODE_COLORS, character, MODE_MOVE},
        {MODE_COLORS, bubble, MODE_COLOR_DIALOG},
        {MODE_MOVE, bubble, std::nullopt},
        {MODE_BKGD, {}, MODE_BKGD},
        {MODE_PHOTO, {}, MODE_MAIN},
    };
    // The mode is added to the message because the compared values alone do not tell which row
    // failed.
    for (const auto& [mode, situation, expected] : cases)
        EXPECT_EQ(BackStep::from(mode, situation, POOL_PRESET).mode, expected) << mode;

    EXPECT_TRUE(BackStep::from(MODE_PARTS_LOOKS, face, POOL_PRESET).params.skipAutoSelect);
    // "blur" sits in the longer MODE_MOVE row, so going back has to ask for that row again. The
    // step back from MODE_OPACITY leaves showMore off.
    EXPECT_TRUE(BackStep::from(MODE_BLUR, character, POOL_PRESET).showMore);
    EXPECT_FALSE(BackStep::from(MODE_OPACITY, character, POOL_PRESET).showMore);
}
