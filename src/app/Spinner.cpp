/*
 * Shows a veil with two rings that a frame callback turns while it is visible. The rings are
 * created at the first showing, and the layout follows the stage only while the spinner shows.
 */
#include "app/Spinner.h"

#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "ui/Pictures.h"

#include <QtMath>

namespace korvel {

namespace {

constexpr double SPINNER_ALPHA = 0.6;
// Degrees for each frame.
constexpr double ICON_ROTATION_INCR_1 = 13;
// The inner ring gains 2 degrees a frame on the outer one, so they are back in the same relation
// after 180 frames.
constexpr double ICON_ROTATION_INCR_2 = 15;

} // namespace

Spinner::Spinner() : _veil(addNew<Quad>(0, 0, Qt::black))
{
    _veil->setAlpha(SPINNER_ALPHA);
    setVisible(false);
    stage().resized.connect(this, [this] { fitStage(); });
}

void Spinner::show(bool doShow)
{
    // A repeated request must not start the turning again.
    if (doShow == isVisible())
        return;
    setVisible(doShow);
    if (!doShow) {
        _turning.stop();
        return;
    }
    if (!_outerRing) {
        _outerRing = addRing(Pictures::spinnerOuter());
        _innerRing = addRing(Pictures::spinnerInner());
    }
    fitStage();
    _turning.start([this] { turn(); });
}

std::shared_ptr<Image> Spinner::addRing(const QImage& picture)
{
    auto ring = addNew<Image>(Texture::fromImage(picture));
    // Makes the ring turn about its centre and lets `fitStage` position it by that point.
    ring->setPivot(picture.width() / 2.0, picture.height() / 2.0);
    return ring;
}

void Spinner::fitStage()
{
    // Also covers a resize before the first showing, when both rings are still null.
    if (!isVisible())
        return;
    const QSizeF size = stage().size();
    _veil->setSize(size.width(), size.height());
    for (const auto& ring : {_outerRing, _innerRing})
        ring->setPosition(size.width() / 2, size.height() / 2);
}

void Spinner::turn()
{
    _outerRing->setRotation(_outerRing->rotation() + qDegreesToRadians(ICON_ROTATION_INCR_1));
    _innerRing->setRotation(_innerRing->rotation() + qDegreesToRadians(ICON_ROTATION_INCR_2));
}

} // namespace korvel
