/*
 * Turns the change in distance between two fingers into a new width or row height for the held
 * panel. The constructor fixes the axis and the room in the row; each move() then works out a
 * snapped size from the stored one, and finish() saves it or takes it back. The board's preview
 * carries the state between these steps.
 */
#include "comics/SpreadResize.h"

#include "comics/Comic.h"
#include "ui/UI.h"

#include <QLineF>

namespace korvel {
namespace {

/// In stage pixels.
constexpr double SPREAD_THRESHOLD = 4;
/// In theme units: the width of the two fingers, which cannot reach as far as the panel's edges are to go.
constexpr double REACH_REDUCTION = 88;

// Needs at least one finger; a single one gives a span of length zero.
QLineF spanOf(std::span<const Touch> fingers)
{
    return {fingers.front().position, fingers.back().position};
}

/// The server's limits need not be in order.
int limit(int value, int least, int most)
{
    // `std::clamp` is undefined when the lower limit exceeds the upper one. Here the lower one
    // wins: value 50 with limits 100 and 80 gives 100. The result is at least 1, even if the
    // limits are zero.
    return std::max({1, least, std::min(value, most)});
}

} // namespace

// The preview must already hold a panel, since `_room` is computed from it. The room is measured
// once, so the snaps do not shift while the panel changes its width. Equal horizontal and vertical
// distances count as horizontal.
SpreadResize::SpreadResize(PanelBoard& board, GridHost& host, std::span<const Touch> fingers, double startDistance)
    : _board(board),
      _host(host),
      _panel(board.preview().held),
      _startDistance(startDistance),
      _isVertical(std::abs(spanOf(fingers).dy()) > std::abs(spanOf(fingers).dx())),
      _room(_panel->getWidth() + _panel->getSpaceLeftInRow())
{
}

double SpreadResize::distanceOf(std::span<const Touch> fingers)
{
    return spanOf(fingers).length();
}

bool SpreadResize::isSpread(std::span<const Touch> fingers, double startDistance)
{
    // The absolute value lets a pinch count as well as a spread.
    return std::abs(distanceOf(fingers) - startDistance) > SPREAD_THRESHOLD;
}

void SpreadResize::move(std::span<const Touch> fingers)
{
    const ComicLimits& limits = Comic::getInstance().limits();
    const bool isFixed = _panel->isPlaceholder() || (_isVertical ? limits.fixedHeight : limits.fixedWidth);
    if (isFixed || !isSpread(fingers, _startDistance))
        return;
    // Measured from the start of the gesture and added to the stored size, so that successive
    // moves do not add up.
    const double spread = distanceOf(fingers) - _startDistance;
    if (_isVertical)
        resizeHeight(spread);
    else
        resizeWidth(spread);
}

void SpreadResize::finish()
{
    const bool isChanged = _board.preview().keepsRooms ? _panel->hasTempWidth() : _panel->hasTempHeight();
    Comic::getInstance().setRecentPanelKey({});
    // Copied because the preview is cleared before the axis is needed again below.
    const bool wasWidth = _board.preview().keepsRooms;
    // saveSizes() is called only after a change, so an untouched panel can never count as refused.
    const bool isRefused = isChanged && !_board.saveSizes();
    _board.preview() = {};
    _host.setHeaderState(GridHost::HeaderState::Title);
    if (!isRefused)
        return;
    // Only this resize goes back: the sizes of other panels may belong to the save that is under way.
    if (wasWidth) {
        _panel->resetTempWidth();
        _board.layOutInPlace();
    } else {
        _board.setRowHeight(*_panel, _panel->getStoredHeight());
    }
}

void SpreadResize::abort()
{
    _board.restore();
    _host.setHeaderState(GridHost::HeaderState::Title);
}

void SpreadResize::resizeWidth(double spread)
{
    const ComicLimits& limits = Comic::getInstance().limits();
    // finish() tells a width resize from a height resize by this flag.
    _board.preview().keepsRooms = true;
    const auto snaps = ResizeSnaps::widthSnaps(_room, limits.minWidth);
    // Brings theme units to the scale of the board's surface: with a UI scale of 2 and a surface
    // scale of 0.5, 88 becomes 352.
    const double reduction = REACH_REDUCTION * UI::scale() / _board.surface().scaleX();
    const auto& snap = ResizeSnaps::chooseWidth(snaps, qRound(_panel->getStoredWidth() + spread), _room, reduction);
    if (snap.width == _panel->getWidth())
        return;
    _panel->setTempWidth(limit(snap.width, limits.minWidth, limits.maxWidth));
    showNumber(snap.label);
    _board.layOut();
}

void SpreadResize::resizeHeight(double spread)
{
    const ComicLimits& limits = Comic::getInstance().limits();
    const int height =
        limit(ResizeSnaps::snapHeight(_panel->getStoredHeight() + spread), limits.minHeight, limits.maxHeight);
    // Compared after limiting, so spreading on beyond a limit does not set the row again.
    if (height == _panel->getImageHeight())
        return;
    showNumber(QString("%1px").arg(height));
    _board.setRowHeight(*_panel, height);
}

void SpreadResize::showNumber(const QString& text)
{
    _host.setHeaderState(GridHost::HeaderState::Number);
    _host.setNumber(text);
}

} // namespace korvel
