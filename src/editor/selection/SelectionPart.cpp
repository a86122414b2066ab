/*
 * Lays a single quad over a body part, at the part's scaled size, and shows or hides it through
 * its alpha.
 */
#include "editor/selection/SelectionPart.h"

#include "runtime/display/Quad.h"

#include <cmath>

namespace korvel {

namespace {

constexpr double PART_ALPHA_ACTIVE = 0.75;

} // namespace

SelectionPart::SelectionPart() : _area(addNew<Quad>(0, 0, Qt::white)) {}

void SelectionPart::cover(const PartRect& part, double radians)
{
    setName(part.name);
    setPosition(part.x, part.y);
    setRotation(radians);
    // A mirrored part has a negative scale; a width of 40 at -0.5 must still give 20.
    const double scaleX = std::abs(part.scaleX);
    const double scaleY = std::abs(part.scaleY);
    _area->setPosition(part.xo * scaleX, part.yo * scaleY);
    _area->setSize(part.width * scaleX, part.height * scaleY);
}

QRectF SelectionPart::area() const
{
    return {_area->position(), _area->size()};
}

void SelectionPart::reveal()
{
    _area->setAlpha(PART_ALPHA_ACTIVE);
}

void SelectionPart::strip()
{
    _area->setAlpha(0);
    // The area was added first, so removing from the back leaves it as the last child.
    while (numChildren() > 1)
        children().back()->removeFromParent();
}

} // namespace korvel
