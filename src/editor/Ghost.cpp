/*
 * Draws the target into a texture and keeps that picture over the place where the target stands.
 * The target's `completed` signal draws it anew; its `changed` signal only places it again.
 * Drawing sets `_area` and `_resolution`, which placing reads, so `onTargetDrawn` ends by placing
 * the picture and switching the halo on afresh.
 */
#include "editor/Ghost.h"

#include "core/Shell.h"
#include "editor/Editor.h"
#include "runtime/display/Image.h"
#include "runtime/display/RenderTexture.h"
#include "user/User.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr QRgb GLOW_COLOR = 0xFFC000;
constexpr double GLOW_BLUR = 2;
constexpr double GLOW_RESOLUTION = 0.2;
constexpr int PULSE_FRAMES = 50;

} // namespace

double Ghost::getAlpha()
{
    return User::getInstance().getPref(User::PREF_GHOST_STYLE) != 0 ? ALPHA_SEL_DEF : 0;
}

Ghost::Ghost(Asset& target)
    : _target(std::static_pointer_cast<Asset>(target.shared_from_this())),
      _image(addNew<Image>())
{
    Q_ASSERT(target.parent());
    setTouchable(false);
    target.completed.connect(this, [this] { onTargetDrawn(); });
    target.changed.connect(this, [this] { onTargetChange(); });
    onTargetDrawn();
}

double Ghost::resolution(QSizeF size) const
{
    // A temporary factor below 1 is ignored. With a wanted 2, a size of 1000 x 500 and a limit of
    // 1024, the result is 1.024.
    const double wanted = _target->getTotalScale() * std::max(1.0, Editor::getInstance().getTempScaleFactor());
    return std::min(wanted, shell().getMaxSize() / std::max(size.width(), size.height()));
}

void Ghost::onTargetDrawn()
{
    const QRectF area = _target->boundsIn(*_target);
    if (area.isEmpty())
        return;
    const double scale = resolution(area.size());
    const QSizeF size = (area.size() * scale).boundedTo(QSize(shell().getMaxSize(), shell().getMaxSize()));

    // The lifted target is faded, but its picture must not be. The old alpha is back before a
    // failure can leave the method.
    const double faded = _target->alpha();
    _target->setAlpha(1);
    auto texture = renderTexture(*_target, size, QTransform::fromScale(scale, scale).translate(-area.x(), -area.y()));
    _target->setAlpha(faded);
    if (!texture) {
        shell().logError(AppError::RenderTextureFailed,
                         QString("Failed to create RenderTexture: %1 x %2").arg(size.width()).arg(size.height()));
        return;
    }

    _area = area;
    _resolution = scale;
    _image->setTexture(std::move(texture));
    _image->readjustSize();
    onTargetChange();
    highlight();
}

void Ghost::onTargetChange()
{
    setPosition(_target->position());
    setRotation(_target->rotation());
    // The picture has `_resolution` pixels for each unit, so the scale is divided by it: 1.5 at
    // resolution 3 gives 0.5. The pivot is counted in pixels from the picture's corner.
    setScale(_target->scaleX() / _resolution, _target->scaleY() / _resolution);
    setPivot((_target->pivot() - _area.topLeft()) * _resolution);
}

void Ghost::highlight()
{
    // The halo keeps the shape that it was switched on with.
    setHighlightStrength(0);
    _pulse.stop();

    const int style = User::getInstance().getPref(User::PREF_HIGHLIGHT_TYPE);
    if (style == HIGHLIGHT_NONE)
        return;
    setHighlightStrength(1);
    if (style == HIGHLIGHT_FLASH) {
        // Fades from 0.98 to 0 over 50 frames; at 0 the glow is removed.
        _pulse.start([this, framesLeft = PULSE_FRAMES]() mutable {
            setHighlightStrength(static_cast<double>(--framesLeft) / PULSE_FRAMES);
            if (framesLeft == 0)
                _pulse.stop();
        });
    }
}

void Ghost::setHighlightStrength(double strength)
{
    setGlow(strength > 0 ? std::optional(Glow{GLOW_COLOR, strength, GLOW_BLUR, GLOW_RESOLUTION}) : std::nullopt);
}

} // namespace korvel
