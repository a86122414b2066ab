#pragma once

#include "assets/flash/PartRect.h"

#include <vector>

namespace korvel {

class Figure;

/// The touch rectangles of a drawn figure, in the coordinates of its root: its parts, the groups that they form, and
/// for a human the three handles.
std::vector<PartRect> touchRects(const Figure& figure);

} // namespace korvel
