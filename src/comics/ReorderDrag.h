#pragma once

#include "comics/PanelGesture.h"
#include "runtime/device/FrameCallback.h"
#include "runtime/device/Timer.h"

namespace korvel {

/// Two fingers drag a panel of the grid. Resting chooses its place, the top and bottom edges scroll, and lifting the
/// last finger saves the order.
class ReorderDrag final : public PanelGesture {
public:
    ReorderDrag(PanelBoard& board, GridHost& host, Lift lift);

    void move(std::span<const Touch> fingers) override;
    bool outlastsFinger() override;
    void finish() override;
    void abort() override;

private:
    void awaitRest();
    void chooseTarget();
    void autoScroll();

    PanelBoard& _board;
    GridHost& _host;
    Lift _lift;
    QPointF _dropPoint;
    Timer _rest;
    FrameCallback _autoScroll;
    bool _isScrollArmed = false;
};

} // namespace korvel
