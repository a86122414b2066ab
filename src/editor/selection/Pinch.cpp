/*
 * Turns the steps of two fingers into a rotation or scaling of the selected asset, or into ROTATE
 * and ZOOM commands for the scene. A landing finger fixes the pivot and empties the samples; the
 * steps that follow are sampled until the kind is settled, and later ones are carried out. A
 * lifting finger removes the pivot, which shuts out further moves until the next landing, and
 * records what changed. The kind outlives the pivot, so lifting one finger and putting it down
 * again goes on turning or scaling.
 */
#include "editor/selection/Pinch.h"

#include "assets/dialogs/Dialog.h"
#include "editor/Editor.h"
#include "editor/selection/Selection.h"
#include "editor/template/Template.h"
#include "utils/Utils.h"

namespace korvel {

namespace {

/// Fingers that land this much further apart one way than the other size a bubble without any sampling.
constexpr double CLEAR_AXIS_RATIO = 2;

} // namespace

void Pinch::onTouches(const Touch& first, const Touch& second, Subject subject)
{
    const auto countIn = [&](TouchPhase phase) { return (first.phase == phase) + (second.phase == phase); };
    if (countIn(TouchPhase::Began) > 0)
        begin(first, second);
    else if (_pivot && countIn(TouchPhase::Moved) == 2)
        move(first, second, subject);

    if (_pivot && countIn(TouchPhase::Ended) > 0)
        end(subject);
    // end() still reads the kind, so it is forgotten afterwards.
    if (countIn(TouchPhase::Ended) == 2)
        forgetKind();
}

void Pinch::drop()
{
    forgetKind();
    _pivot.reset();
    _hasChangedAsset = false;
}

void Pinch::begin(const Touch& first, const Touch& second)
{
    const Container& layer = Editor::getInstance().getScalableArea();
    // The pivot stays where the fingers landed and does not follow their midpoint.
    _pivot = Utils::getMidPoint(first.location(layer), second.location(layer));
    _samples = {};
    _isVertical = false;

    const QPointF line = first.location(layer) - second.location(layer);
    const double across = std::abs(line.x());
    const double down = std::abs(line.y());
    // Fingers 100 apart across and 40 down pass, as 100 exceeds 2 * 40; with 60 down they do not.
    if (_selection.getActiveAs<Dialog>() && std::max(across, down) > CLEAR_AXIS_RATIO * std::min(across, down)) {
        _kind = Kind::Scale;
        _isVertical = down > across;
    }
}

void Pinch::move(const Touch& first, const Touch& second, Subject subject)
{
    const Container& view = Editor::getInstance().getContainer();
    const auto step = PinchStep::between(first.previousLocation(view) - second.previousLocation(view),
                                         first.location(view) - second.location(view));
    if (!step || !decideKind(*step))
        return;
    if (subject == Subject::Scene && _kind == Kind::Turn)
        _selection.changed.dispatch({.type = Dispatcher::ROTATE, .value = step->angle, .pivot = *_pivot});
    else if (subject == Subject::Scene)
        _selection.changed.dispatch({.type = Dispatcher::ZOOM, .value = step->ratio, .pivot = *_pivot});
    else if (_kind == Kind::Turn)
        turn(*_selection.getActive(), step->angle);
    else
        scale(*_selection.getActive(), step->ratio);
    _selection.update();
}

bool Pinch::decideKind(const PinchStep& step)
{
    if (_kind != Kind::Undecided)
        return true;
    // Five steps are swallowed as samples; the sixth settles the kind and is itself carried out.
    if (!_samples.isComplete()) {
        _samples.add(step);
        return false;
    }
    const AssetPtr& asset = _selection.getActive();
    // A summed turn of 0.3 against a summed shrink of 0.2 is a turn, since 0.3 exceeds 1.4 * 0.2.
    // Without a selected asset that allows rotation the gesture scales, even on the scene.
    _kind = asset && asset->allowRotation() && _samples.suggestsTurn() ? Kind::Turn : Kind::Scale;
    _isVertical = _kind == Kind::Scale && _samples.isVertical();
    return true;
}

void Pinch::turn(Asset& asset, double angle)
{
    // With the pivot at (100, 100), a quarter turn takes an asset from (150, 100) to (100, 150).
    asset.setPosition(*_pivot + QTransform().rotateRadians(angle).map(asset.position() - *_pivot));
    asset.setRotation(asset.rotation() + angle);
    _hasChangedAsset = _hasChangedAsset || angle != 0;
}

void Pinch::scale(Asset& asset, double ratio)
{
    auto* bubble = dynamic_cast<Dialog*>(&asset);
    if (bubble && !_isVertical) {
        bubble->adjustWidth(ratio);
    } else if (!bubble || !Template::isActive()) {
        asset.setPosition(*_pivot + (asset.position() - *_pivot) * ratio);
        asset.setScale(asset.scale() * ratio);
    }
    _hasChangedAsset = true;
}

void Pinch::end(Subject subject)
{
    _pivot.reset();
    if (subject == Subject::Asset)
        settle(*_selection.getActive());
    else if (_kind != Kind::Undecided)
        _selection.changed.dispatch({.type = _kind == Kind::Turn ? Dispatcher::ROTATE : Dispatcher::ZOOM});
    // Clearing the flag as it is read keeps the next gesture from recording this change again.
    if (std::exchange(_hasChangedAsset, false))
        _selection.changed.dispatch({.type = Dispatcher::ASSET_MOVED});
}

void Pinch::settle(Asset& asset)
{
    const bool wasScaled = _kind == Kind::Scale && _hasChangedAsset;
    asset.updateHash();
    _selection.changed.dispatch({.type = Dispatcher::ASSET_RESIZED});
    auto* bubble = dynamic_cast<Dialog*>(&asset);
    if (!bubble)
        return;
    if (wasScaled && _isVertical)
        bubble->scaleFontSize();
    else if (wasScaled)
        bubble->scaleWidth();
    bubble->invalidate();
    _selection.update();
}

} // namespace korvel
