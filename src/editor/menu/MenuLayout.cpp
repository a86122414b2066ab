/*
 * Turns the button names of a plan into rectangles around the panel and works out the room left
 * for the mode's control. One set of landscape rules serves both orientations: for portrait the
 * frame is mirrored on the way in and the layout on the way out. Each attempt computes a whole
 * arrangement in its constructor at one button size; if it does not fit, a new one is built with
 * smaller buttons.
 */
#include "editor/menu/MenuLayout.h"

#include "core/Globals.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr int SMALLEST_PERCENT = 60;
constexpr int PERCENT_STEP = 4;
/// A side that holds a whole number of buttons must not lose one to the rounding of the stage's size.
constexpr double TOLERANCE = 1;

// Swaps the axes: (10, 200) sized 50 by 40 becomes (200, 10) sized 40 by 50. Applied twice, it
// gives the rectangle back.
QRectF mirrored(const QRectF& rect)
{
    return {rect.y(), rect.x(), rect.height(), rect.width()};
}

/// Portrait is landscape mirrored along the diagonal, so the rules are written only once.
MenuFrame mirrored(MenuFrame frame)
{
    frame.stage.transpose();
    frame.panel = mirrored(frame.panel);
    frame.farEdge = frame.farEdge.transposed();
    frame.strip = mirrored(frame.strip);
    return frame;
}

MenuLayout mirrored(MenuLayout layout)
{
    for (MenuLayout::Place& button : layout.buttons)
        button.rect = mirrored(button.rect);
    layout.controlArea = mirrored(layout.controlArea);
    return layout;
}

/// The landscape arrangement, with buttons of one size.
class Columns {
public:
    Columns(int mode, const MenuPlan& plan, const MenuFrame& frame, double buttonScale);

    const MenuLayout& layout() const { return _layout; }
    bool fits() const;

private:
    int capacity() const;
    void placeFromTop(const QStringList& names, double x, int perColumn);
    void placeFromBottom(const QStringList& names, double x);
    void placeModeButtons();
    QRectF controlArea() const;

    const MenuPlan& _plan;
    const MenuFrame& _frame;
    bool _isMain;
    /// A few buttons stand in a row, which leaves the whole width to the control below them.
    bool _isRow;
    double _size;
    double _step;
    MenuLayout _layout;
    QRectF _modeButtons;
};

Columns::Columns(int mode, const MenuPlan& plan, const MenuFrame& frame, double buttonScale)
    : _plan(plan),
      _frame(frame),
      _isMain(mode == Globals::MODE_MAIN),
      _isRow(!_isMain && mode != Globals::MODE_MOVE && plan.ne.isEmpty() && plan.n.size() <= frame.minButtonSpace),
      _size(frame.buttonSize * buttonScale),
      _step(_size + frame.gap)
{
    // Has to come first: it unites every rectangle placed so far, and `controlArea` needs that
    // union to hold the mode's own buttons alone.
    placeModeButtons();
    placeFromBottom(plan.s, frame.panel.right() + frame.gap);
    placeFromTop(plan.nw, frame.gap, static_cast<int>(plan.nw.size()));
    placeFromBottom(plan.sw, frame.gap);
    placeFromTop(plan.ne, frame.farEdge.x() - _size, static_cast<int>(plan.ne.size()));
    placeFromBottom(plan.se, frame.farEdge.x() - _size);
    _layout.controlArea = controlArea();
    _layout.buttonScale = buttonScale;
}

/// How many of the mode's own buttons one column holds.
int Columns::capacity() const
{
    const double length = _isMain && !_frame.hasBands ? _frame.stage.height() : _frame.farEdge.y();
    // A column of n buttons takes n steps less one gap, hence the added gap. With size 50, gap 10
    // and length 349.5, 360.5 / 60 gives 6; without the tolerance it would give 5.
    int capacity = static_cast<int>((length + _frame.gap + TOLERANCE) / _step);
    if (!_plan.s.isEmpty()) {
        const bool leavesGap = !_frame.isSmallScreen && !(_isMain && _frame.hasBands);
        // The buttons of `s` stand in the first of these columns, so their slots are taken off,
        // and where a gap is left, one more.
        capacity -= static_cast<int>(_plan.s.size()) + (leavesGap ? 1 : 0);
    }
    capacity = std::max(capacity, 1);
    // Columns are shortened by one when the last would hold a single button: 4 buttons at a
    // capacity of 3 become 2 and 2. The result stays at least 1, as a remainder by 1 is 0.
    const bool endsWithSingle = _plan.n.size() > capacity && _plan.n.size() % capacity == 1;
    return endsWithSingle && !_isMain ? capacity - 1 : capacity;
}

void Columns::placeFromTop(const QStringList& names, double x, int perColumn)
{
    for (int i = 0; i < names.size(); ++i) {
        // With `perColumn` 1 the names form a row. An empty list may come with 0, which is not
        // divided by because the loop does not run.
        const auto [column, row] = std::div(i, perColumn);
        const QPoint corner = QPointF(x + column * _step, _frame.gap + row * _step).toPoint();
        _layout.buttons.push_back({names[i], QRectF(corner, QSizeF(_size, _size).toSize())});
    }
}

void Columns::placeFromBottom(const QStringList& names, double x)
{
    // Chosen so that the last button ends on the far edge: 3 buttons of 50 with gap 10 and the
    // edge at 600 start at 430, and the last spans 550 to 600.
    const double top = _frame.farEdge.y() - static_cast<double>(names.size()) * _step + _frame.gap;
    for (int i = 0; i < names.size(); ++i) {
        const QPoint corner = QPointF(x, top + i * _step).toPoint();
        _layout.buttons.push_back({names[i], QRectF(corner, QSizeF(_size, _size).toSize())});
    }
}

void Columns::placeModeButtons()
{
    placeFromTop(_plan.n, _frame.panel.right() + _frame.gap, _isRow ? 1 : capacity());
    for (const MenuLayout::Place& button : _layout.buttons)
        _modeButtons |= button.rect;
}

QRectF Columns::controlArea() const
{
    const double gap = std::round(_frame.gap);
    QRectF area(QPointF(_frame.panel.right() + gap, gap), QPointF(_frame.stage.width() - gap, _frame.stage.height()));
    if (!_plan.ne.isEmpty())
        area.setRight(std::round(_frame.farEdge.x() - _step));
    if (_isRow && !_plan.n.isEmpty())
        area.setTop(_modeButtons.bottom() + gap);
    else if (!_plan.n.isEmpty())
        area.setLeft(_modeButtons.right() + gap);

    // A character is edited in this arrangement on an upright phone too, where the free room lies under the panel.
    QRectF below = area;
    below.setTopLeft({_frame.panel.left(), std::max(_frame.panel.bottom(), _modeButtons.bottom()) + gap});
    // The room below is taken only if the room beside is narrower than one unscaled button and at
    // least two buttons' height is free.
    return area.width() < _frame.buttonSize && below.height() >= 2 * _frame.buttonSize ? below : area;
}

bool Columns::fits() const
{
    if (_plan.control != MenuControl::None && _layout.controlArea.width() + TOLERANCE < _frame.buttonSize)
        return false;
    const QRectF stage({0, 0}, _frame.stage);
    const auto& buttons = _layout.buttons;
    // Each button is also compared with itself, so a count of 1 means that it meets no other.
    return std::ranges::all_of(buttons, [&](const MenuLayout::Place& button) {
        const auto overlaps = [&](const MenuLayout::Place& other) { return other.rect.intersects(button.rect); };
        return stage.contains(button.rect) && !_frame.strip.intersects(button.rect) &&
               std::ranges::count_if(buttons, overlaps) == 1;
    });
}

MenuLayout arrangeInColumns(int mode, const MenuPlan& plan, const MenuFrame& frame)
{
    // Tries 100, 96, 92 and so on down to 60, whose layout is returned whether it fits or not.
    for (int percent = 100;; percent -= PERCENT_STEP) {
        const Columns columns(mode, plan, frame, percent / 100.0);
        if (columns.fits() || percent <= SMALLEST_PERCENT)
            return columns.layout();
    }
}

} // namespace

MenuLayout MenuLayout::arrange(int mode, const MenuPlan& plan, const MenuFrame& frame)
{
    return frame.isLandscape ? arrangeInColumns(mode, plan, frame)
                             : mirrored(arrangeInColumns(mode, plan, mirrored(frame)));
}

} // namespace korvel
