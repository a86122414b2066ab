/*
 * Works out what a mode's slider controls: the command it stands for, its limits and its present
 * value, read from the selected asset. There is no range when nothing is selected, when the mode
 * has no slider, or when the asset is of the wrong type for it.
 */
#include "editor/menu/SliderRange.h"

#include "assets/characters/Char.h"
#include "assets/characters/Designer.h"
#include "assets/dialogs/Dialog.h"
#include "core/Globals.h"
#include "editor/selection/Selection.h"

namespace korvel {
namespace {

constexpr double BLUR_MAX = 25;
constexpr double GLOW_MAX = 20;

std::optional<SliderRange> padding(const Selection& selection)
{
    // Only bubbles have padding, so any other asset gives no range.
    const auto* bubble = selection.getActiveAs<Dialog>();
    if (!bubble)
        return std::nullopt;
    return SliderRange{Dispatcher::PADDING, Dialog::PADDING_MIN, Dialog::PADDING_MAX,
                       static_cast<double>(bubble->getPadding())};
}

std::optional<SliderRange> stretch(const Selection& selection, CommandName command)
{
    const auto* character = selection.getActiveAs<Char>();
    const QString part = selection.getSelectedPart();
    const QString field = selection.getField();
    const double steps = Designer::getNumSteps(part, field);
    // The character must be checked before its stretch is read below, and a part without steps has
    // nothing to slide through.
    if (!character || steps == 0)
        return std::nullopt;
    const int index = Designer::getListIndex(part, field, character->getStretch(part, field));
    // The slider counts from 1 and the list from 0: index 2 of 5 sizes stands at 3, in a range
    // from 1 to 5.
    return SliderRange{command, 1, steps, index + 1.0, true};
}

} // namespace

std::optional<SliderRange> SliderRange::of(int mode)
{
    const Selection& selection = Selection::getInstance();
    const AssetPtr& asset = selection.getActive();
    if (!asset)
        return std::nullopt;
    switch (mode) {
    case Globals::MODE_OPACITY:
        // Opacity is scaled by 100 for the slider, so 0.5 shows as 50.
        return SliderRange{Dispatcher::OPACITY, Asset::ALPHA_MIN, Asset::ALPHA_MAX, asset->getOpacity() * 100};
    case Globals::MODE_BLUR: return SliderRange{Dispatcher::BLUR, 0, BLUR_MAX, asset->getBlurAmount()};
    case Globals::MODE_GLOW: return SliderRange{Dispatcher::GLOW, 0, GLOW_MAX, asset->getGlowAmount()};
    case Globals::MODE_PADDING: return padding(selection);
    case Globals::MODE_STRETCH_X: return stretch(selection, Dispatcher::SCALE_X);
    case Globals::MODE_STRETCH_Y: return stretch(selection, Dispatcher::SCALE_Y);
    case Globals::MODE_STRETCH_XY: return stretch(selection, Dispatcher::SCALE_XY);
    default: return std::nullopt;
    }
}

} // namespace korvel
