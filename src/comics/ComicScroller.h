#pragma once

#include "comics/ScrollerHost.h"
#include "core/Singleton.h"
#include "runtime/display/Container.h"

namespace korvel {

class PanelBoard;
class PanelGestures;

/// A tap on a panel of the grid or the strip.
struct PanelTap {
    /// MODE_COMIC for the grid, MODE_MAIN for the strip.
    int mode = 0;
    /// The panel's key; empty for the add-panel placeholder.
    QString value;
    /// One of ComicPanel's targets.
    int targetType = 0;
    /// For the placeholder: a width that still fits its row, or 0 for the comic's default.
    int newPanelWidth = 0;
};

/// The comic's panels in a scrolling view, with the gestures on them: the grid of the comic screen, or the strip of the
/// editor. The two take turns: a host adds the scroller as its child, loads it, and deactivates it before it goes.
class ComicScroller final : public Container, public Singleton<ComicScroller> {
public:
    /// The strip's thickness in theme units, as a column and as a row.
    static constexpr int STRIP_WIDTH = 147;
    static constexpr int STRIP_HEIGHT = 150;
    static constexpr int NO_MODE = -1;

    ~ComicScroller() override;

    Signal<PanelTap> changed;

    /// Shows the grid (MODE_COMIC), or the strip (MODE_MAIN), laying it out if anything has changed.
    void load(GridHost& host);
    void load(StripHost& host);
    /// Lays it out again in its mode.
    void reload(bool keepScrollPosition = true);
    /// Hides it, ends any gesture and leaves the host. The mode stays.
    void deactivate();
    int getMode() const { return _mode; }

    /// Dirty: the next load lays the panels out again.
    void setDirty(bool dirty = true) { _isDirty = dirty; }
    bool isDirty() const { return _isDirty; }

    /// Stage pixels for each panel unit in the grid.
    double getRowScale() const;
    /// The room for the grid, in stage pixels, of which the host's buttons cover the last `coveredEnd`. The grid can
    /// scroll its last row clear of them.
    void setHeight(double height, double coveredEnd = 0);
    /// The room along the strip, in stage pixels.
    void setExtent(double length);
    void resetRecentScrollPosition();

    /// Puts every panel back to its stored size.
    void resetPanelSizes();
    /// Ends a deletion in the grid, done or declined: the header comes back and the temporary sizes are saved.
    void onDoneDelete();

private:
    friend Singleton;
    ComicScroller();

    void show(int mode, bool isVertical);

    int _mode = NO_MODE;
    bool _isDirty = false;
    bool _wasLandscape = false;
    bool _wasVertical = false;
    std::shared_ptr<PanelBoard> _board;
    std::unique_ptr<PanelGestures> _gestures;
};

} // namespace korvel
