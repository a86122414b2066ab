/*
 * Looks up how a mode's picker is styled, in a fixed table that is searched from the top, with a
 * plain look for modes it does not list. The result refers to an object that lives as long as the
 * program, so callers may keep it.
 */
#include "editor/menu/PickerLook.h"

#include "core/Globals.h"

#include <algorithm>
#include <vector>

namespace korvel {
namespace {

using namespace Globals;

constexpr QSizeF ICON{48, 48};
constexpr QSizeF PORTRAIT{59, 64};
constexpr QSizeF BODY_PART{59, 72};

const PickerLook PLAIN{"korvel-default", "korvel-default", ICON};

// The two flags at the end of a look are `clearsMark` and then `fadesIn`, so `false, true` keeps
// the mark and fades in. No mode is named in two rows, so their order does not matter.
const std::pair<std::vector<int>, PickerLook> LOOKS_BY_MODE[] = {
    {{MODE_GRADIENT}, {"korvel-gradient", "korvel-gradient", ICON}},
    {{MODE_COLORS, MODE_PARTS_COLORS}, {"korvel-color", "korvel-color", ICON}},
    {{MODE_ADD_CHAR, MODE_SWAP_CHAR}, {"korvel-char", "korvel-char", PORTRAIT, true, true}},
    {{MODE_EXPR_BODY, MODE_EXPR_HEAD}, {"korvel-char", "korvel-char-expr", PORTRAIT, false, true}},
    {{MODE_CHAR_EXPR, MODE_LOOKS_BODY, MODE_LOOKS_HEAD, MODE_CHAR_COLORS, MODE_PARTS_MOVE},
     {"korvel-char-2", "korvel-char-2", ICON}},
    {{MODE_PARTS_EXPR}, {"korvel-char-expr", "korvel-char-expr", BODY_PART, false, true}},
    {{MODE_PARTS_LOOKS}, {"korvel-char-looks", "korvel-char-looks", BODY_PART, false, true}},
    {{MODE_PROP}, {"korvel-prop", "korvel-prop", {80, 80}, true}},
    {{MODE_BKGD, MODE_PROPSET_BKGD, MODE_COMM_BKGD, MODE_PROPSET, MODE_COMM},
     {"korvel-propset", "korvel-propset", {124, 83}, true, true}},
    {{MODE_PHOTO}, {"korvel-photo", "korvel-photo", {57, 62}}},
    {{MODE_PHOTOSET}, {"korvel-photoset", "korvel-photoset", {49, 54}}},
};

} // namespace

const PickerLook& PickerLook::of(int mode)
{
    // Bound by reference, as a copy would be gone when the function returns.
    for (const auto& [modes, look] : LOOKS_BY_MODE) {
        if (std::ranges::count(modes, mode))
            return look;
    }
    return PLAIN;
}

} // namespace korvel
