#include "editor/selection/PinchSamples.h"

#include <cmath>

namespace korvel {

namespace {

/// Fingers that mean to scale always turn a little too, so a turn has to be clearly the stronger.
constexpr double TURN_DOMINANCE = 1.4;

} // namespace

std::optional<PinchStep> PinchStep::between(QPointF before, QPointF now)
{
    const double ratio = std::hypot(now.x(), now.y()) / std::hypot(before.x(), before.y());
    if (!std::isnormal(ratio))
        return std::nullopt;
    const double cross = before.x() * now.y() - before.y() * now.x();
    return PinchStep{std::atan2(cross, QPointF::dotProduct(before, now)), ratio, now - before};
}

void PinchSamples::add(const PinchStep& step)
{
    ++_count;
    _turn += step.angle;
    _shrink += 1 - step.ratio;
    _spread += step.spread;
}

bool PinchSamples::suggestsTurn() const
{
    return std::abs(_turn) > TURN_DOMINANCE * std::abs(_shrink);
}

bool PinchSamples::isVertical() const
{
    return std::abs(_spread.y()) > std::abs(_spread.x());
}

} // namespace korvel
