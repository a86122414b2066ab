#pragma once

#include <QPointF>

#include <optional>

namespace korvel {

/// What two fingers did between two events.
struct PinchStep {
    /// From the line between the fingers before and now. Nothing when they were, or are, on one spot.
    static std::optional<PinchStep> between(QPointF before, QPointF now);

    /// In radians, the short way round.
    double angle = 0;
    double ratio = 1;
    /// The change of the line between the fingers.
    QPointF spread;
};

/// The first steps of a two-finger gesture, which move nothing and tell what the user means.
class PinchSamples {
public:
    static constexpr int PINCH_SAMPLES = 5;

    bool isComplete() const { return _count == PINCH_SAMPLES; }
    void add(const PinchStep& step);

    bool suggestsTurn() const;
    bool isVertical() const;

private:
    int _count = 0;
    double _turn = 0;
    double _shrink = 0;
    QPointF _spread;
};

} // namespace korvel
