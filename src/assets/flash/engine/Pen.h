#pragma once

#include "runtime/vector/VectorClip.h"

namespace korvel {

struct SkinInfo;

/// A corner of a shape between parts. It is missing where the art has no such anchor.
using Corner = std::optional<QPointF>;

/// The control point of a curve from a to b that bulges away from `opposite`, if all three are there.
Corner bulge(const Corner& a, const Corner& b, const Corner& opposite, double factor = 0.5);
/// Where two infinite lines, or two segments, cross, if all four ends are there.
Corner lineCrossing(const Corner& a1, const Corner& a2, const Corner& b1, const Corner& b2);
Corner segmentCrossing(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

/// Draws one shape, edge by edge, and finishes it when it goes out of scope.
///
/// A missing corner drops its edge and a missing control point straightens its curve. The shape starts at the first
/// corner that is there.
class Pen {
public:
    /// Without a fill only the outlined edges show. A line opacity of 1 stands for the skin's own.
    Pen(VectorClip& surface, const SkinInfo& skin, std::optional<QRgb> fill, const Corner& start, double lineAlpha = 1);
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    ~Pen();

    Pen& outlineTo(const Corner& point, const Corner& control = {}) { return edgeTo(true, point, control); }
    /// An edge without a line, where the shape merges with a part.
    Pen& openTo(const Corner& point) { return edgeTo(false, point); }
    Pen& edgeTo(bool outlined, const Corner& point, const Corner& control = {});

private:
    Graphics& _graphics;
    LineStyle _line;
    bool _started = false;
    bool _outlining = false;
};

} // namespace korvel
