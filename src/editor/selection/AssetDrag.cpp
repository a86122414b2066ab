/*
 * Turns the touches of one finger into selecting, dragging, tapping or resetting an asset. A
 * landing makes the grip, which holds where the finger and the asset started; later phases do
 * nothing without it. Moves place the asset from those starting points, and the lift ends the grip
 * before it decides what a tap means. That the asset has moved is reported once, when the drag
 * finishes.
 */
#include "editor/selection/AssetDrag.h"

#include "core/Globals.h"
#include "editor/selection/Selection.h"
#include "editor/template/Template.h"
#include "ui/UI.h"
#include "utils/Utils.h"

namespace korvel {

using namespace Globals;

namespace {

/// A member of a prop set stands for its set.
AssetPtr outermostAsset(const Touch& touch)
{
    // The path is searched from its far end, so an enclosing asset is found before its members.
    for (auto object = touch.path.rbegin(); object != touch.path.rend(); ++object) {
        if (auto asset = std::dynamic_pointer_cast<Asset>(*object))
            return asset;
    }
    return nullptr;
}

} // namespace

void AssetDrag::onTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began)
        return land(touch);
    // The selection may have been cleared, or the asset taken off its layer, since the finger
    // landed.
    const AssetPtr asset = _selection.getActive();
    if (!_grip || !asset || !asset->parent())
        return;
    if (touch.tapCount == 1 && touch.phase == TouchPhase::Moved)
        move(touch, *asset);
    else if (touch.tapCount == 1 && touch.phase == TouchPhase::Ended)
        lift(touch, *asset);
    else if (touch.tapCount == 2 && touch.phase == TouchPhase::Ended && !touch.cancelled)
        resetAsset(*asset);
}

void AssetDrag::finish()
{
    if (!handOver())
        return;
    _selection.changed.dispatch({.type = Dispatcher::ASSET_MOVED});
    _selection.update();
}

bool AssetDrag::handOver()
{
    // Taking the grip out before looking at it makes a second call return false, so one drag is
    // not recorded twice.
    const auto grip = std::exchange(_grip, std::nullopt);
    return grip && grip->hasMoved;
}

void AssetDrag::drop()
{
    _grip.reset();
    _isFamiliar = false;
}

void AssetDrag::land(const Touch& touch)
{
    const bool wasSelected = _selection.getActive() != nullptr;
    // A landing selects only when nothing is selected yet; otherwise the finger works on the
    // present selection, wherever it lands.
    if (const AssetPtr touched = outermostAsset(touch); touched && !wasSelected && touch.tapCount == 1)
        _selection.setActive(touched);
    _grip.reset();
    if (const AssetPtr& asset = _selection.getActive(); asset && asset->parent())
        _grip = Grip{touch.location(*asset->parent()), asset->position(), wasSelected};
}

void AssetDrag::move(const Touch& touch, Asset& asset)
{
    const QPointF position = touch.location(*asset.parent());
    const double step = Utils::getDistance(touch.previousLocation(*asset.parent()), position);
    // Once the selection has been dragged or tapped, a touch on it moves it without waiting for
    // the threshold, except while a template is active.
    const bool startsAtOnce = _isFamiliar && !Template::isActive() && touch.isOn(asset);
    // The step is divided by the UI scale: a step of 6 at scale 2 counts as 3 and passes the limit
    // of 2 at once.
    if (!startsAtOnce && !_grip->threshold.isPassedBy(step / UI::scale()))
        return;
    _grip->hasMoved = true;
    _isFamiliar = true;
    // The asset stays put in these modes, but hasMoved is already set, so the lift counts as a
    // change and not as a tap.
    if (_selection.getMode() == MODE_BLUR || _selection.getMode() == MODE_GLOW)
        return;
    // Counted from the start and not step by step, so no error adds up: asset at 100, finger from
    // 40 to 55, gives 115.
    asset.setPosition(_grip->assetStart + position - _grip->touchStart);
    _selection.update();
}

void AssetDrag::lift(const Touch& touch, const Asset& asset)
{
    // Both values are read before finish(), which empties the grip.
    const bool isTap = !_grip->hasMoved && !touch.cancelled;
    const bool wasSelected = _grip->wasSelected;
    _isFamiliar = true;
    finish();
    if (_selection.getMode() == MODE_PARTS_LOOKS) {
        _selection.selectPart({});
        _selection.changed.dispatch({.type = Dispatcher::MODE_LOOKS});
    } else if (isTap && touch.isOn(asset) && Template::isActive()) {
        _selection.editText();
    } else if (isTap && !touch.isOn(asset) && wasSelected) {
        _selection.setActive(nullptr);
    }
}

void AssetDrag::resetAsset(Asset& asset)
{
    // Without a grip, a later finish() has nothing to report a second time.
    _grip.reset();
    // Only the rotation, or then the scale, goes back; the asset stays at its origin, about which it turns and scales.
    // A character's origin is its feet, so it stands up, or comes back to its size, on the ground where it stood.
    asset.resetPosition();
    _selection.changed.dispatch({.type = Dispatcher::ASSET_MOVED, .resampleNow = true});
    _selection.update();
}

} // namespace korvel
