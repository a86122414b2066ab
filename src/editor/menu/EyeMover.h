#pragma once

#include "editor/menu/EyeMoverControl.h"

#include <array>

namespace korvel {

/// The pad on which the user aims a character's eyes. While it is shown, a drag anywhere on the stage moves both
/// pupils, two fingers move one each, and a double tap centres them. It is measured in stage pixels.
class EyeMover final : public Container {
public:
    /// The left eye and the right.
    using Eyes = std::array<QPointF, 2>;

    static constexpr double SIZE_BALL = 96;
    static constexpr double SIZE_PUPIL = 44;
    static constexpr double PADDING = 8;
    /// How much larger size 2 is.
    static constexpr double SIZE_2 = 1.5;

    /// 1 or 2, for that much free width.
    static int getSize(double maxWidth);

    explicit EyeMover(int size);

    /// At the end of a drag, and on a double tap.
    Signal<Eyes> changed;

    int getSize() const { return _size; }
    double getBallSize() const { return SIZE_BALL * factor(); }
    double getPupilSize() const { return SIZE_PUPIL * factor(); }
    double getPadding() const { return PADDING * factor(); }

    /// Starts listening to the stage, once however often it is called.
    void onShow();
    void onHide();
    /// Hidden, with the eyes ahead and no touch remembered, as a new pad.
    void reset();

    void setPos(const Eyes& eyes);
    Eyes getPos() const { return {_left->getPos(), _right->getPos()}; }
    /// Whether the current or last touch has moved.
    bool hasMoved() const { return _hasMoved; }

private:
    double factor() const { return _size == 2 ? SIZE_2 : 1; }
    void onTouch(const std::vector<Touch>& touches);
    void drag(const std::vector<Touch>& touches);

    int _size;
    std::shared_ptr<EyeMoverControl> _left;
    std::shared_ptr<EyeMoverControl> _right;
    /// A touch has begun since the pad was shown.
    bool _isActive = false;
    bool _hasMoved = false;
};

} // namespace korvel
