#pragma once

#include "comics/ComicScroller.h"
#include "comics/PanelGesture.h"
#include "runtime/device/Timer.h"

namespace korvel {

/// Watches the fingers on the board until it is clear what they mean: a tap, or one of the panel gestures, to which it
/// then hands them. Only the first two fingers count, and in the strip only the first.
class PanelGestures : public Lifetime {
public:
    explicit PanelGestures(PanelBoard& board);

    Signal<PanelTap> tapped;

    /// At most one of the two; with none, touches do nothing. A change of host aborts the gesture under way.
    void setHost(GridHost* grid, StripHost* strip);
    GridHost* gridHost() const { return _grid; }
    void abort();

private:
    enum class State {
        Idle,
        /// One finger is down, and may yet tap, scroll or lift the panel.
        Pressed,
        /// Two fingers are down, and may yet resize or lift it.
        Pinching,
        /// `_gesture` has the fingers.
        Engaged,
        /// Nothing more happens until the fingers have lifted.
        Spent,
    };

    void onTouch(const TouchEvent& event);
    void onFirstFinger(const Touch& touch);
    void onSecondFinger(std::span<const Touch> fingers);
    void onMove(std::span<const Touch> fingers);
    void onLift(std::span<const Touch> fingers);
    void awaitLongPress();
    void onLongPress();
    void engage(std::unique_ptr<PanelGesture> gesture);
    PanelTap tapOf(const Touch& touch) const;
    /// Lets go of the panel, and hands over the gesture for its last call.
    std::unique_ptr<PanelGesture> disengage();

    PanelBoard& _board;
    GridHost* _grid = nullptr;
    StripHost* _strip = nullptr;
    Lifetime _tenure;

    State _state = State::Idle;
    std::vector<int> _fingerIDs;
    QPointF _grabPoint;
    double _startDistance = 0;
    bool _hasStrayed = false;
    Timer _longPress;
    std::weak_ptr<LiftedPanel> _lift;
    std::unique_ptr<PanelGesture> _gesture;
};

} // namespace korvel
