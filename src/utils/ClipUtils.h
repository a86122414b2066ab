#pragma once

#include "runtime/vector/VectorClip.h"

namespace korvel::Utils {

/// The clip's position, moved by an offset in its parent's coordinates, in the coordinates of `reference`. An offset
/// that is not a number counts as 0.
QPointF getPosition(const VectorNode& clip, const VectorNode& reference, double offsetX = 0, double offsetY = 0);
/// The clip's origin in the coordinates of `reference`.
QPointF getLocation(const VectorNode& clip, const VectorNode& reference);

/// Moves the clip onto the position of another clip, or onto a global point. A clip without a parent stays.
void matchPosition(VectorNode& clip, const VectorNode& reference);
void matchPosition(VectorNode& clip, QPointF globalPoint);

/// Brings the clip in front of its siblings.
void rearrange(VectorNode& clip);
/// Moves every child of `other`, in order, to the top of `clip`.
void mergeMCs(VectorClip& clip, VectorClip& other);

/// Whether a point in the clip's own coordinates lies on a fully opaque pixel of the unscaled clip. Only the first
/// 300 by 300 pixels of its bounds count. Recent answers are kept with the likeness of the clip, so a clip that is
/// asked again while it looks as it did then is not drawn again.
bool pointInside(QPointF point, const VectorNode& clip);

/// A size above 1 blurs the clip by that many pixels; any other size removes its blur.
void blur(VectorNode& clip, double size);
/// Puts the filter in place of the clip's filter of the same kind, or adds it at the end.
void replaceFilter(VectorNode& clip, const Filter& filter);
/// Removes the clip's first filter of that kind.
void removeFilter(VectorNode& clip, FilterKind kind);

} // namespace korvel::Utils
