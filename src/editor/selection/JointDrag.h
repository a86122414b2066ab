#pragma once

#include "editor/selection/DragThreshold.h"
#include "editor/selection/PartDrag.h"

#include <QString>

namespace korvel {

class PartTargets;
class SelectionPart;

/// Swings the selected part round its joint. Only its target follows the finger; the figure is posed at the release.
/// A tap selects the part under the finger instead, or none.
class JointDrag final : public PartDrag {
public:
    JointDrag(Selection& selection, const Touch& landing, const PartTargets& targets, const SelectionPart& target);
    ~JointDrag() override;

    void move(const Touch& touch) override;
    void lift(const Touch& touch) override;

private:
    double angleTo(const Touch& touch) const;

    const PartTargets& _targets;
    QString _part;
    /// Empty when the finger landed on no part.
    QString _touchedPart;
    QPointF _joint;
    double _startRotation;
    double _startAngle;
    DragThreshold _threshold;
    bool _hasMoved = false;
    double _swing = 0;
};

} // namespace korvel
