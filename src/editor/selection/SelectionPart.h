#pragma once

#include "assets/flash/PartRect.h"
#include "runtime/display/Container.h"

namespace korvel {

class Quad;

/// The unseen touch target over one body part, named after it. Its origin is the part's joint.
class SelectionPart final : public Container {
public:
    SelectionPart();

    /// Lays it over a part, with the rotation that the part is seen at.
    void cover(const PartRect& part, double radians);
    /// Where it takes touches, in its own space.
    QRectF area() const;
    /// Lets the area show, as the picture of a part that is being swung round its joint.
    void reveal();

    /// Lets go of the outline or icon that it was given, and hides its area again.
    void strip();

private:
    std::shared_ptr<Quad> _area;
};

} // namespace korvel
