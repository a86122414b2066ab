/*
 * Draws a panel's picture, or a plain quad without a texture, and switches it between forms that
 * differ in scale, alpha and clipping. Each form goes through setForm(), which drops the clip
 * rectangle. The rectangle doubles as a lock: while cover() has one set, follow() leaves the ghost
 * in place.
 */
#include "comics/DragGhost.h"

#include "runtime/display/Stage.h"

namespace korvel {
namespace {

/// How far the ghost stands off its panel at first, so that the lifting can be seen.
constexpr QPointF LIFT{10, -10};
constexpr double ALPHA_DELETE = 0.2;
constexpr double ALPHA_REPLACE = 0.9;
constexpr QRgb BLANK_COLOR = 0x555453;

} // namespace

DragGhost::DragGhost(const ComicPanel& panel, QPointF grabPoint, double alpha)
    : _rect(panel.boundsIn(panel)),
      _normalScale(panel.boundsIn(stage()).width() / _rect.width()),
      _normalAlpha(alpha)
{
    const QRectF area = panel.imageRect();
    if (const TexturePtr texture = panel.getImage() ? panel.getImage()->texture() : nullptr)
        addNew<Image>(texture, area.width(), area.height())->setY(area.y());
    else
        addNew<Quad>(area.width(), area.height(), BLANK_COLOR)->setY(area.y());
    setTouchable(false);
    // The pivot lies 10 left of the finger and 10 below it, so the ghost, held by it, appears 10
    // to the right and 10 higher.
    setPivot(panel.globalToLocal(grabPoint - LIFT));
    takeNormalForm();
}

void DragGhost::follow(QPointF point)
{
    if (!clipRect())
        setPosition(parent() ? parent()->globalToLocal(point) : point);
}

void DragGhost::takeNormalForm()
{
    setForm(_normalScale, _normalAlpha);
}

void DragGhost::takeDeletingForm(double trashWidth)
{
    setForm(trashWidth / _rect.height(), ALPHA_DELETE);
}

void DragGhost::cover(const QRectF& editorRect, double viewScale)
{
    setForm(viewScale, ALPHA_REPLACE);
    // follow() places the pivot, not the centre. At scale 2, with the editor's centre at 500, the
    // pivot at 30 and the panel's centre at 100, the pivot goes to 360 and the centre lands on 360
    // + 140 = 500.
    follow(editorRect.center() + (pivot() - _rect.center()) * viewScale);
    QRectF window({0, 0}, editorRect.size() / viewScale);
    window.moveCenter(_rect.center());
    setClipRect(window);
}

void DragGhost::setForm(double scale, double alpha)
{
    setScale(scale);
    setAlpha(alpha);
    setClipRect(std::nullopt);
}

} // namespace korvel
