#pragma once

#include "assets/dialogs/BubbleLook.h"

#include <QRectF>

/// The sizes of a bubble, from those of its text field.
namespace korvel::BubbleMetrics {

/// The width at which an unwrapped field of that size wraps into a pleasant block.
double automaticWidth(QSizeF unwrapped);
/// The field's width in a bubble of that wrap width.
double fieldWidth(double wrapWidth, const BubbleLook& look);
/// Where a field of that size lies: centred on the bubble's origin and hanging from it.
QRectF placeField(QSizeF size);
/// The box that the outline is drawn around. On a small screen the least box is larger, to stay a target for a finger.
QRectF box(const QRectF& field, const BubbleLook& look, bool smallScreen);

} // namespace korvel::BubbleMetrics
