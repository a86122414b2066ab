#pragma once

#include "editor/selection/PartDrag.h"

namespace korvel {

/// Makes the character taller or wider. The picture is stretched under the finger and the genome changes at the
/// release; a double tap brings the factor back to 1. In the other looks modes the drag has no axis.
class SizeDrag final : public PartDrag {
public:
    /// The travel, in the character's units, that doubles a factor.
    static constexpr double RESIZE_MAX_DRAG = 176;

    SizeDrag(Selection& selection, const Touch& landing);
    ~SizeDrag() override;

    void move(const Touch& touch) override;
    void lift(const Touch& touch) override;

private:
    bool isTap(const Touch& touch) const;
    void stretchPicture(double width, double height);

    int _mode;
    QPointF _startScale;
    /// Stage pixels for each of the character's units.
    double _pixelScale;
    double _startWidth;
    double _startHeight;
    double _width;
    double _height;
};

} // namespace korvel
