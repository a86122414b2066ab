#pragma once

#include "comics/PanelGesture.h"

namespace korvel {

/// One finger drags a panel of the strip; dropping it on the editor asks to copy its content into the open panel.
class CopyDrag final : public PanelGesture {
public:
    /// The paste happens only while `tenure`, the host's time with the strip, lasts.
    CopyDrag(StripHost& host, const Lifetime& tenure, Lift lift);

    void move(std::span<const Touch> fingers) override;
    void finish() override;
    void abort() override {}

private:
    StripHost& _host;
    const Lifetime& _tenure;
    Lift _lift;
    bool _isOverEditor = false;
};

} // namespace korvel
