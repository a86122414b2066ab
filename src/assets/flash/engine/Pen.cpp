/*
 * Draws one shape edge by edge, and computes corners that may be missing. The constructor begins
 * the fill if there is one, edgeTo adds edges with or without an outline, and the destructor ends
 * the fill, so a shape is finished when its Pen goes out of scope.
 */
#include "assets/flash/engine/Pen.h"

#include "assets/flash/FlashAsset.h"
#include "assets/flash/SkinInfo.h"
#include "utils/Utils.h"

namespace korvel {

Corner bulge(const Corner& a, const Corner& b, const Corner& opposite, double factor)
{
    // One missing corner makes the result missing; edgeTo draws a straight edge for a missing
    // control and skips a missing point.
    return a && b && opposite ? Utils::getControlPoint(*a, *b, *opposite, factor) : Corner();
}

Corner lineCrossing(const Corner& a1, const Corner& a2, const Corner& b1, const Corner& b2)
{
    return a1 && a2 && b1 && b2 ? Utils::getIntersection(*a1, *a2, *b1, *b2) : Corner();
}

Corner segmentCrossing(const Corner& a, const Corner& b, const Corner& c, const Corner& d)
{
    return a && b && c && d ? Utils::getIntersection2(*a, *b, *c, *d) : Corner();
}

Pen::Pen(VectorClip& surface, const SkinInfo& skin, std::optional<QRgb> fill, const Corner& start, double lineAlpha)
    : _graphics(surface.graphics())
{
    // A lineAlpha of 1 selects the skin's own value, while 0.5 is used as given; both are scaled
    // by LINE_ALPHA.
    const double opacity = Utils::limit((lineAlpha == 1 ? skin.lineAlpha : lineAlpha) * FlashAsset::LINE_ALPHA, 0, 1);
    _line = {.width = skin.lineSize,
             .brush = QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)),
             .scaleMode = lineScaleModeNamed(skin.lineScaleMode)};
    _graphics.noLine();
    if (fill)
        _graphics.beginFill(*fill);
    openTo(start);
}

Pen::~Pen()
{
    _graphics.noLine();
    _graphics.endFill();
}

Pen& Pen::edgeTo(bool outlined, const Corner& point, const Corner& control)
{
    if (!point)
        return *this;
    // With no start so far, the first point that exists becomes the start and draws nothing.
    if (!std::exchange(_started, true)) {
        _graphics.moveTo(*point);
        return *this;
    }
    if (std::exchange(_outlining, outlined) != outlined)
        outlined ? _graphics.lineStyle(_line) : _graphics.noLine();
    if (control)
        _graphics.curveTo(*control, *point);
    else
        _graphics.lineTo(*point);
    return *this;
}

} // namespace korvel
