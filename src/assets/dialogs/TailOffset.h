#pragma once

#include "runtime/data/Value.h"

#include <QPointF>

#include <variant>

namespace korvel {

/// A tail's tip, told by the line from the bubble's origin to its target's attach point, so that it follows both.
struct TailAim {
    /// Degrees by which that line is turned about the attach point.
    double angle = 0;
    /// The place on the line: 0 at the bubble, 1 at the attach point.
    double ratio = 1;

    /// The aim that comes closest to `tip`. The three points may be in any one space.
    static TailAim towards(QPointF tip, QPointF bubble, QPointF attachPoint);
    QPointF tip(QPointF bubble, QPointF attachPoint) const;

    bool operator==(const TailAim&) const = default;
};

/// Where the user has put a tail's tip: on a photo a point of the photo's own space, on anything else an aim.
using TailOffset = std::variant<TailAim, QPointF>;

/// Nothing for a value that is neither {angle, ratio} nor {x, y}.
std::optional<TailOffset> readTailOffset(const Value& value);
Value writeTailOffset(const std::optional<TailOffset>& offset);

} // namespace korvel
