#pragma once

#include "comics/ComicPanel.h"
#include "runtime/controls/ScrollContainer.h"

#include <map>

namespace korvel {

using PanelPtr = std::shared_ptr<ComicPanel>;

/// The scrolling surface of the scroller: it lays the comic's panels out as a grid or a strip, and remembers how far
/// each was scrolled.
class PanelBoard final : public Container {
public:
    enum class Shape { Grid, Column, Row };

    /// How a gesture under way bends the layout.
    struct Preview {
        /// The panel in the user's hand.
        PanelPtr held;
        /// It shows just before this one, not in its own place.
        PanelPtr dropTarget;
        /// It is about to be deleted, and does not show at all.
        bool isOverTrash = false;
        /// Its width is changing, and the room in each row stays as it was at the start.
        bool keepsRooms = false;
    };

    PanelBoard();

    /// Starts again with an empty surface.
    void setShape(Shape shape);
    bool isGrid() const { return _shape == Shape::Grid; }
    ScrollContainer& surface() const { return *_surface; }
    /// The room in the scrolling direction, in stage pixels, of which the host covers the last `coveredEnd`.
    void setExtent(double length, double coveredEnd = 0);

    Preview& preview() { return _preview; }
    /// Shows the comic's panels anew, at the remembered position or else at the recent panel.
    void layOut();
    /// The same without moving.
    void layOutInPlace();
    /// Ends the preview, and shows the panels at their stored sizes again: where they are, or else at the remembered
    /// position.
    void restore(bool inPlace = true);
    /// Saves the panels' temporary sizes, and shows what the server makes of them. False while another save runs.
    bool saveSizes();
    /// Follows the stage's size and the comic's active panel.
    void updateScaleAndHighlight();

    void rememberPosition() { _positions[_shape] = _surface->scrollPosition(); }
    void forgetPositions() { _positions.clear(); }

    /// The panel at a stage point, or null.
    PanelPtr panelAt(QPointF point) const;
    /// Gives a temporary height to all of the panel's row in the grid.
    void setRowHeight(const ComicPanel& panel, int height);

private:
    std::vector<PanelPtr> panelsInOrder() const;
    void fillGrid(const std::vector<PanelPtr>& panels);
    void fillStrip(const std::vector<PanelPtr>& panels);
    double positionOfRecentPanel() const;

    Shape _shape = Shape::Grid;
    std::shared_ptr<ScrollContainer> _surface;
    std::map<Shape, std::shared_ptr<ScrollContainer>> _surfaces;
    std::map<Shape, double> _positions;
    Preview _preview;
};

} // namespace korvel
