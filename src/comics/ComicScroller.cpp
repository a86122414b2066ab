/*
 * Switches one board and one gesture handler between the grid and the strip. Each load sets the
 * host before show compares the mode, and for the strip its orientation, with those of last time.
 * A change there or the dirty flag causes a full layout; otherwise just scale and highlight are
 * refreshed. Deactivating keeps the mode, so coming back to the same one can skip the layout.
 */
#include "comics/ComicScroller.h"

#include "comics/Comic.h"
#include "comics/PanelGestures.h"
#include "comics/PanelSizes.h"
#include "core/Globals.h"
#include "core/Shell.h"

namespace korvel {

ComicScroller::ComicScroller() : _board(addNew<PanelBoard>()), _gestures(std::make_unique<PanelGestures>(*_board))
{
    _gestures->tapped.connect(this, [this](const PanelTap& tap) { changed.dispatch(tap); });
    // Only marks the view as stale; the layout waits for the next load or reload.
    Comic::getInstance().panelUpdated.connect(this, [this] { setDirty(); });
}

// Defined here because the unique_ptr needs the complete PanelGestures to destroy it.
ComicScroller::~ComicScroller() = default;

void ComicScroller::load(GridHost& host)
{
    _gestures->setHost(&host, nullptr);
    show(Globals::MODE_COMIC, true);
}

void ComicScroller::load(StripHost& host)
{
    _gestures->setHost(nullptr, &host);
    show(Globals::MODE_MAIN, host.isLandscapeScroller());
}

void ComicScroller::reload(bool keepScrollPosition)
{
    // Before the first load, show has not yet set the board's shape.
    if (_mode == NO_MODE)
        return;
    _gestures->abort();
    _isDirty = false;
    if (keepScrollPosition)
        _board->layOutInPlace();
    else
        _board->layOut();
}

void ComicScroller::deactivate()
{
    _gestures->setHost(nullptr, nullptr);
    setVisible(false);
    removeFromParent();
}

double ComicScroller::getRowScale() const
{
    return _board->surface().scaleX();
}

void ComicScroller::setHeight(double height, double coveredEnd)
{
    _board->setExtent(height, coveredEnd);
}

void ComicScroller::setExtent(double length)
{
    _board->setExtent(length);
}

void ComicScroller::resetRecentScrollPosition()
{
    _board->forgetPositions();
}

void ComicScroller::resetPanelSizes()
{
    PanelSizes::reset();
}

void ComicScroller::onDoneDelete()
{
    if (GridHost* host = _gestures->gridHost()) {
        host->setHeaderState(GridHost::HeaderState::Title);
        _board->saveSizes();
    }
}

void ComicScroller::show(int mode, bool isVertical)
{
    using Shape = PanelBoard::Shape;
    const bool isLandscape = shell().screen().isLandscape;
    const bool isStrip = mode == Globals::MODE_MAIN;
    const bool isNewMode = std::exchange(_mode, mode) != mode;
    const bool isTurned = std::pair(isLandscape, isVertical) != std::pair(_wasLandscape, _wasVertical);
    _wasLandscape = isLandscape;
    _wasVertical = isVertical;

    setVisible(true);
    if (isNewMode && isStrip)
        _board->forgetPositions();
    // A turned grid keeps its shape and is not laid out for that alone; a strip may change between
    // column and row.
    if (isNewMode || (isStrip && isTurned)) {
        _gestures->abort();
        _board->setShape(!isStrip ? Shape::Grid : isVertical ? Shape::Column : Shape::Row);
        _isDirty = true;
    }
    if (_isDirty)
        reload(false);
    else
        _board->updateScaleAndHighlight();
}

} // namespace korvel
