#include "comics/ReorderDrag.h"

#include "comics/Comic.h"
#include "comics/GridLayout.h"
#include "core/Shell.h"

#include <QLineF>

namespace korvel {
namespace {

constexpr int REST_MS = 500;
/// Resting fingers still tremble by this many stage pixels.
constexpr double REST_THRESHOLD = 2;

} // namespace

ReorderDrag::ReorderDrag(PanelBoard& board, GridHost& host, Lift lift)
    : _board(board),
      _host(host),
      _lift(std::move(lift))
{
    _host.setHeaderState(GridHost::HeaderState::Hidden);
    _lift->ghost().takeNormalForm();
    if (std::exchange(_board.preview().isOverTrash, false))
        _board.layOutInPlace();
}

void ReorderDrag::move(std::span<const Touch> fingers)
{
    _dropPoint = middleOf(fingers);
    _lift->ghost().follow(_dropPoint);
    if (!_rest.isRunning() || QLineF(_dropPoint, middleOf(fingers, &Touch::previousPosition)).length() > REST_THRESHOLD)
        awaitRest();
    if (!_autoScroll.isRunning())
        _autoScroll.start([this] { autoScroll(); });
}

bool ReorderDrag::outlastsFinger()
{
    _host.setHeaderState(GridHost::HeaderState::Title);
    return true;
}

void ReorderDrag::finish()
{
    const PanelPtr target = _board.preview().dropTarget;
    if (target && Comic::getInstance().movePanel(_lift->panel()->getKey(), target->getKey())) {
        _board.preview() = {};
        _board.layOutInPlace();
        _host.setHeaderState(GridHost::HeaderState::Title);
    } else {
        abort();
    }
}

void ReorderDrag::abort()
{
    // Wherever the edges may have scrolled the grid, it goes back to where the fingers came down.
    _board.restore(false);
    _host.setHeaderState(GridHost::HeaderState::Title);
}

void ReorderDrag::awaitRest()
{
    _rest.start(REST_MS, [this] { chooseTarget(); });
}

void ReorderDrag::chooseTarget()
{
    // The held panel moves in under the fingers; taking it for a target would send it straight back.
    PanelPtr target = _board.panelAt(_dropPoint);
    if (!target || target == _lift->panel())
        return;
    const Comic::Panels& panels = Comic::getInstance().getPanels();
    if (target->globalToLocal(_dropPoint).x() > target->getWidth() / 2.0)
        target = panels[std::min<size_t>(target->index() + 1, panels.size() - 1)];
    // Just behind the panel before the held one is the held panel's own place: the target goes, so that letting go
    // there keeps the order instead of moving the panel to a place that the fingers have left.
    if (target == _lift->panel())
        target = nullptr;
    if (std::exchange(_board.preview().dropTarget, target) != target)
        _board.layOutInPlace();
}

void ReorderDrag::autoScroll()
{
    const double stageHeight = shell().getStageHeight();
    _isScrollArmed = _isScrollArmed || GridLayout::armsAutoScroll(_dropPoint.y(), stageHeight);
    if (!_isScrollArmed)
        return;
    ScrollContainer& surface = _board.surface();
    const double before = surface.scrollPosition();
    surface.setScrollPosition(before + GridLayout::autoScrollStep(_dropPoint.y(), stageHeight));
    if (surface.scrollPosition() != before)
        awaitRest();
}

} // namespace korvel
