/*
 * Finds the point between the fingers, and ties a ghost and the held panel's alpha to one object's
 * lifetime.
 */
#include "comics/PanelGesture.h"

namespace korvel {
namespace {

constexpr double ALPHA_GHOST = 0.5;

} // namespace

QPointF middleOf(std::span<const Touch> fingers, QPointF Touch::*point)
{
    // With a single finger, front and back are the same touch, and the result is its own point.
    return (fingers.front().*point + fingers.back().*point) / 2;
}

LiftedPanel::LiftedPanel(PanelBoard& board, Container& layer, QPointF grabPoint) : _panel(board.preview().held)
{
    const double alpha = board.isGrid() ? ALPHA_GHOST : 1;
    _ghost = layer.addNew<DragGhost>(*_panel, grabPoint, alpha);
    _ghost->follow(grabPoint);
    _panel->setAlpha(alpha);
}

LiftedPanel::~LiftedPanel()
{
    _panel->setAlpha(1);
    _ghost->removeFromParent();
}

} // namespace korvel
