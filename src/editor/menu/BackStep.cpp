/*
 * Works out where "back" leads from the menu's mode and the selection. The cases are tried in
 * order: nothing selected, then MODE_MOVE, then a mode with a parent, and what is left returns to
 * MODE_MOVE. The result only describes the step; carrying it out is left to the caller.
 */
#include "editor/menu/BackStep.h"

#include "core/Globals.h"
#include "editor/selection/Selection.h"

namespace korvel {
namespace {

using namespace Globals;

BackStep withoutSelection(int mode, int recentPool)
{
    if (mode == MODE_BKGD)
        return {mode, {.pool = recentPool, .back = true}, true};
    if (mode == MODE_ADD_CHAR)
        return {mode, {.isExplicit = true}, true};
    return {MODE_MAIN};
}

/// The mode that this one was opened from, where that is not the asset's first.
std::optional<int> parentMode(int mode, const MenuSituation& now)
{
    // These modes are settled before the template check, so their parents are the same in a
    // template. Stretching a part that is neither head nor neck leads to MODE_PARTS_LOOKS, and
    // from there to MODE_LOOKS_BODY unless it is a head part.
    switch (mode) {
    case MODE_STRETCH_X:
    case MODE_STRETCH_Y:
    case MODE_STRETCH_XY: return now.selected.isHeadOrNeck() ? MODE_LOOKS_HEAD : MODE_PARTS_LOOKS;
    case MODE_PARTS_LOOKS: return now.selected.isHeadPart ? MODE_LOOKS_HEAD : MODE_LOOKS_BODY;
    case MODE_PARTS_COLORS: return MODE_CHAR_COLORS;
    default: break;
    }
    if (Selection::isColorsMode(mode) && now.selected.isBubble())
        return MODE_COLOR_DIALOG;
    // Past this point a template knows only the eyes' parent; its other modes fall through to
    // MODE_MOVE.
    if (now.isTemplate)
        return mode == MODE_EYES ? std::optional(MODE_EXPR_HEAD) : std::nullopt;
    if (mode == MODE_SWAP_CHAR)
        return MODE_LOOKS_HEAD;
    if (mode != MODE_CHAR_EXPR && Selection::isExprMode(mode))
        return MODE_CHAR_EXPR;
    return std::nullopt;
}

bool returnsUnfolded(int mode)
{
    return mode == MODE_PADDING || mode == MODE_ALIGNMENT || mode == MODE_FONT || mode == MODE_BLUR ||
           mode == MODE_GLOW;
}

} // namespace

BackStep BackStep::from(int mode, const MenuSituation& situation, int recentPool)
{
    if (!situation.selected.exists())
        return withoutSelection(mode, recentPool);
    if (mode == MODE_MOVE)
        return {std::nullopt};
    if (const auto parent = parentMode(mode, situation))
        return {parent, {.skipAutoSelect = !situation.selected.part.isEmpty()}};
    return {.mode = MODE_MOVE, .force = returnsUnfolded(mode), .showMore = returnsUnfolded(mode)};
}

} // namespace korvel
