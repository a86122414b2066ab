#pragma once

#include "comics/PanelGesture.h"
#include "comics/ResizeSnaps.h"

namespace korvel {

/// Two fingers spread or pinch on a panel of the grid, and change its width or its row's height.
class SpreadResize final : public PanelGesture {
public:
    /// The fingers as they now are choose the axis for good.
    SpreadResize(PanelBoard& board, GridHost& host, std::span<const Touch> fingers, double startDistance);

    static double distanceOf(std::span<const Touch> fingers);
    /// Whether the fingers have moved far enough from their distance at the start to mean a resize.
    static bool isSpread(std::span<const Touch> fingers, double startDistance);

    void move(std::span<const Touch> fingers) override;
    void finish() override;
    void abort() override;

private:
    void resizeWidth(double spread);
    void resizeHeight(double spread);
    void showNumber(const QString& text);

    PanelBoard& _board;
    GridHost& _host;
    PanelPtr _panel;
    double _startDistance;
    bool _isVertical;
    int _room;
};

} // namespace korvel
