#pragma once

#include "comics/PanelGesture.h"

namespace korvel {

/// One finger drags a panel of the grid; dropping it on the trash area asks to delete it.
class TrashDrag final : public PanelGesture {
public:
    TrashDrag(PanelBoard& board, GridHost& host, Lift lift);

    void move(std::span<const Touch> fingers) override;
    void finish() override;
    void abort() override;

private:
    PanelBoard& _board;
    GridHost& _host;
    Lift _lift;
};

} // namespace korvel
