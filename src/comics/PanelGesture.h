#pragma once

#include "comics/DragGhost.h"
#include "comics/PanelBoard.h"
#include "comics/ScrollerHost.h"

#include <span>

namespace korvel {

/// Something that the fingers do with a panel that they hold, once it is clear that they are not tapping or scrolling.
/// It lasts until one call of finish() or abort().
class PanelGesture : public Lifetime {
public:
    virtual ~PanelGesture() = default;

    /// The fingers that are still down have moved.
    virtual void move(std::span<const Touch> fingers) = 0;
    /// One of two fingers has lifted. True when the gesture goes on with the other.
    virtual bool outlastsFinger() { return false; }
    virtual void finish() = 0;
    /// Puts everything back as it was.
    virtual void abort() = 0;
};

/// The point midway between the fingers, now or at the event before.
QPointF middleOf(std::span<const Touch> fingers, QPointF Touch::*point = &Touch::position);

/// A panel in the user's hand: while this lives, the board's held panel has a ghost in the scroller's host.
class LiftedPanel {
public:
    LiftedPanel(PanelBoard& board, Container& layer, QPointF grabPoint);
    LiftedPanel(const LiftedPanel&) = delete;
    LiftedPanel& operator=(const LiftedPanel&) = delete;
    ~LiftedPanel();

    const PanelPtr& panel() const { return _panel; }
    DragGhost& ghost() const { return *_ghost; }

private:
    PanelPtr _panel;
    std::shared_ptr<DragGhost> _ghost;
};

using Lift = std::shared_ptr<LiftedPanel>;

} // namespace korvel
