#pragma once

#include "editor/selection/PinchSamples.h"
#include "runtime/display/Touch.h"

namespace korvel {

class Asset;
class Selection;

/// Two fingers that either turn or scale, the selected asset or the camera. Which of the two is settled from their
/// first steps, and holds while one of them stays down.
class Pinch {
public:
    enum class Subject { Asset, Scene };

    explicit Pinch(Selection& selection) : _selection(selection) {}

    void onTouches(const Touch& first, const Touch& second, Subject subject);

    /// The asset was moved before the second finger landed; the end of the gesture records that too.
    void noteChange() { _hasChangedAsset = true; }
    /// The next gesture is judged afresh.
    void forgetKind() { _kind = Kind::Undecided; }
    void drop();

private:
    enum class Kind { Undecided, Turn, Scale };

    void begin(const Touch& first, const Touch& second);
    void move(const Touch& first, const Touch& second, Subject subject);
    /// False while the step only serves as a sample.
    bool decideKind(const PinchStep& step);
    void turn(Asset& asset, double angle);
    void scale(Asset& asset, double ratio);
    void end(Subject subject);
    void settle(Asset& asset);

    Selection& _selection;
    Kind _kind = Kind::Undecided;
    PinchSamples _samples;
    bool _isVertical = false;
    bool _hasChangedAsset = false;
    /// In the editor's scalable layer. There is none unless this gesture has seen its fingers land.
    std::optional<QPointF> _pivot;
};

} // namespace korvel
