#pragma once

#include <QPointF>

#include <optional>

namespace korvel {

/// Where a drawn bubble's tail is, in the bubble's own space.
struct SpikePosition {
    /// Without a tail, the middle of the drawing's bottom edge.
    QPointF tip;
    /// The middle of the tail's base; nothing without a tail.
    std::optional<QPointF> base{};
};

} // namespace korvel
