#include "comics/PanelBoard.h"

#include "comics/Comic.h"
#include "comics/ComicScroller.h"
#include "comics/GridLayout.h"
#include "comics/PanelSizes.h"
#include "core/Shell.h"
#include "ui/KorvelTheme.h"
#include "ui/UI.h"

namespace korvel {
namespace {

double gridScale()
{
    const double room = shell().getStageWidth() - 2 * UI::pixels(KorvelTheme::getPadding());
    return std::min(UI::scale(), std::max(1.0, room) / GridLayout::ROW_WIDTH);
}

void addToRow(LayoutGroup& row, const PanelPtr& panel)
{
    if (!panel->isPlaceholder()) {
        panel->setScale(1);
    } else if (Comic::getInstance().showNew(false)) {
        // It is shown larger than the layout reckons it, but must not stick out of its row.
        const double left = row.numChildren() > 0 ? row.width() + GridLayout::GAP : 0;
        panel->setScale(std::min(UI::scale(), (GridLayout::ROW_WIDTH - left) / panel->getWidth()));
    } else {
        // A full comic of fixed count shows no "+": it would offer a panel that the comic may not hold.
        return;
    }
    row.addChild(panel);
}

} // namespace

PanelBoard::PanelBoard() : _surface(addNew<ScrollContainer>(Layout{})) {}

// Each shape keeps its surface, since the grid and the strip take turns at every panel that opens or closes. The one
// that goes keeps no panel and no finger.
void PanelBoard::setShape(Shape shape)
{
    _surface->letGo();
    _surface->content().removeChildren();
    removeChildren();
    _shape = shape;
    std::shared_ptr<ScrollContainer>& surface = _surfaces[shape];
    if (!surface) {
        const double gap = isGrid() ? GridLayout::ROW_GAP : KorvelTheme::getGap();
        surface = std::make_shared<ScrollContainer>(shape == Shape::Row ? Layout::row(gap) : Layout::column(gap));
        surface->setClipContent(false);
    }
    _surface = surface;
    addChild(_surface);
    updateScaleAndHighlight();
    setExtent(shape == Shape::Row ? shell().getStageWidth() : shell().getStageHeight());
}

void PanelBoard::setExtent(double length, double coveredEnd)
{
    // The host tells the extent only after the layout, which may have scrolled as far as it then could.
    const double position = _surface->scrollPosition();
    const bool isAtEnd = position > 0 && position >= _surface->maxScrollPosition();
    const double units = length / _surface->scaleX() - (isGrid() ? GridLayout::ROW_GAP : 0);
    Layout layout = _surface->content().layout();
    if (const double end = coveredEnd / _surface->scaleX(); layout.padding.bottom() != end) {
        layout.padding.setBottom(end);
        _surface->content().setLayout(layout);
    }
    if (_surface->isVertical())
        _surface->setMaxHeight(units);
    else
        _surface->setMaxWidth(units);
    if (isAtEnd)
        _surface->setScrollPosition(_surface->maxScrollPosition());
}

void PanelBoard::layOut()
{
    const Comic::Panels& all = Comic::getInstance().getPanels();
    if (all.size() > 1)
        all.back()->setHeight(all[all.size() - 2]->getFullHeight());
    const std::vector<PanelPtr> panels = panelsInOrder();
    for (const PanelPtr& panel : panels)
        panel->loadImage();

    _surface->content().removeChildren();
    if (isGrid())
        fillGrid(panels);
    else
        fillStrip(panels);
    updateScaleAndHighlight();
    _surface->setScrollPosition(_positions.contains(_shape) ? _positions[_shape] : positionOfRecentPanel());
}

void PanelBoard::layOutInPlace()
{
    const double position = _surface->scrollPosition();
    layOut();
    _surface->setScrollPosition(position);
}

void PanelBoard::restore(bool inPlace)
{
    _preview = {};
    PanelSizes::reset();
    if (inPlace)
        layOutInPlace();
    else
        layOut();
}

bool PanelBoard::saveSizes()
{
    return PanelSizes::save(this, [this] {
        if (isOnStage() && !_preview.held)
            layOutInPlace();
    });
}

void PanelBoard::updateScaleAndHighlight()
{
    _surface->setScale(isGrid() ? gridScale() : 1);
    ComicPanel::resetHighlight();
    if (const PanelPtr& active = Comic::getInstance().getActivePanel(); active && !isGrid())
        active->highlight(1 / active->scaleX(), 1 / active->scaleY());
}

PanelPtr PanelBoard::panelAt(QPointF point) const
{
    const DisplayObject* hit = _surface->hitTest(_surface->globalToLocal(point));
    auto* panel = hit ? hit->ancestor<ComicPanel>() : nullptr;
    return panel ? std::static_pointer_cast<ComicPanel>(panel->shared_from_this()) : nullptr;
}

void PanelBoard::setRowHeight(const ComicPanel& panel, int height)
{
    auto* row = panel.ancestor<LayoutGroup>();
    if (!row)
        return;
    for (const DisplayObjectPtr& neighbour : row->children())
        static_cast<ComicPanel&>(*neighbour).setTempHeight(height);
    row->layOut();
}

std::vector<PanelPtr> PanelBoard::panelsInOrder() const
{
    std::vector<PanelPtr> panels = Comic::getInstance().getPanels();
    if (_preview.dropTarget || _preview.isOverTrash)
        std::erase(panels, _preview.held);
    if (_preview.dropTarget)
        panels.insert(std::ranges::find(panels, _preview.dropTarget), _preview.held);
    return panels;
}

void PanelBoard::fillGrid(const std::vector<PanelPtr>& panels)
{
    std::vector<GridLayout::Cell> cells;
    cells.reserve(panels.size());
    for (const PanelPtr& panel : panels)
        cells.push_back({panel->getWidth(), panel->getImageHeight(), panel->isPlaceholder()});
    const auto heldHeight = _preview.held ? std::optional(_preview.held->getImageHeight()) : std::nullopt;

    auto next = panels.begin();
    for (const GridLayout::Row& row : GridLayout::arrange(cells, heldHeight)) {
        const auto group = std::make_shared<LayoutGroup>(Layout::row(GridLayout::GAP));
        for (const GridLayout::Cell& cell : row.cells) {
            const PanelPtr& panel = *next++;
            panel->setTempWidth(cell.width);
            panel->setTempHeight(cell.imageHeight);
            if (!_preview.keepsRooms)
                panel->setSpaceLeftInRow(row.room);
            addToRow(*group, panel);
        }
        _surface->content().addChild(group);
    }
}

void PanelBoard::fillStrip(const std::vector<PanelPtr>& panels)
{
    for (const PanelPtr& panel : panels) {
        const double across = _shape == Shape::Column ? 1.0 * ComicScroller::STRIP_WIDTH / panel->getWidth()
                                                      : 1.0 * ComicScroller::STRIP_HEIGHT / panel->getFullHeight();
        panel->setScale(across * UI::scale());
        panel->setSpaceLeftInRow(0);
        _surface->content().addChild(panel);
    }
}

double PanelBoard::positionOfRecentPanel() const
{
    const Comic& comic = Comic::getInstance();
    const PanelPtr recent = comic.findPanel(comic.getRecentPanelKey());
    if (!recent || recent->isPlaceholder() || !contains(*recent))
        return 0;
    // The panel's middle goes half a stage below the top of the surface: its top plus half its height as it is shown,
    // which in the grid is its full height after its row has been given a common height. Half the stage is taken in
    // the surface's own units, those of the scroll position: taken in stage pixels, as if the grid were drawn at scale
    // 1, it would leave the panel below the middle, and on a tablet partly below the screen.
    const QPointF halfStage = QPointF(shell().getStageWidth(), shell().getStageHeight()) / 2 / _surface->scaleX();
    const QPointF position = recent->boundsIn(_surface->content()).center() - halfStage;
    return _surface->isVertical() ? position.y() : position.x();
}

} // namespace korvel
