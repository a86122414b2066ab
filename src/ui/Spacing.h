#pragma once

#include "runtime/controls/LayoutGroup.h"

/// The margins and gaps that screens and popups share.
namespace korvel::Spacing {

/// The greatest width of a popup, in stage pixels.
inline constexpr double MAX_WIDTH = 640;
/// The greatest width of a form, in theme units.
inline constexpr double MID_WIDTH = 480;

enum Gap {
    GAP_OUTER_PADDING,
    GAP_OUTER_PADDING_POPUP,
    GAP_INNER_PADDING,
    GAP_BUTTON_GROUP,
    GAP_VERTICAL,
    GAP_VERTICAL_LOADING,
    GAP_INNER,
};

/// In whole stage pixels; 0 for a kind that is no `Gap`.
double getGap(int kind);

/// The shorter side of the stage less a margin on either side, but at most `MAX_WIDTH`.
double popupWidth(Gap margin);

/// Wraps a control so that it keeps its own width, in the middle, inside a column that stretches its children.
std::shared_ptr<LayoutGroup> center(DisplayObjectPtr control);

} // namespace korvel::Spacing
