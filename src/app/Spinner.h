#pragma once

#include "runtime/device/FrameCallback.h"
#include "runtime/display/Container.h"

namespace korvel {

class Image;
class Quad;

/// A dark veil over the stage with two turning half rings. It is hidden at first.
class Spinner final : public Container {
public:
    Spinner();

    void show(bool doShow);

private:
    std::shared_ptr<Image> addRing(const QImage& picture);
    void fitStage();
    void turn();

    std::shared_ptr<Quad> _veil;
    std::shared_ptr<Image> _outerRing;
    std::shared_ptr<Image> _innerRing;
    FrameCallback _turning;
};

} // namespace korvel
