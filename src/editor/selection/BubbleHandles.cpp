/*
 * Shows the handles that fit the selected bubble's state and turns their release into a change of
 * its target, its tail or the recording. follow() ties the placing to one bubble, so the handles
 * are laid out again each time it completes. Points are passed between the methods in stage
 * coordinates and become overlay coordinates only when a button is positioned.
 */
#include "editor/selection/BubbleHandles.h"

#include "assets/SoundSource.h"
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropPhoto.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/selection/Selection.h"

#include <cmath>

namespace korvel {

namespace {

/// On the stage: a character's mouth, or any other asset's origin.
QPointF attachPointOf(const Asset& target)
{
    // A character without an attach position falls through to its origin, as other assets do.
    if (const auto mouth = dynamic_cast<const Char*>(&target) ? target.getAttachPos() : std::nullopt)
        return target.localToGlobal(*mouth);
    if (target.parent())
        return target.parent()->localToGlobal(target.position());
    shell().logError(AppError::TargetWithoutParent, "target has no parent");
    return target.position();
}

QPointF tailTipOf(const Dialog& bubble)
{
    return bubble.localToGlobal(bubble.getSpikePosition().value_or(SpikePosition()).tip);
}

/// Where the aiming handle rests: on the tail's tip, unless that lies so near the mouth that it would cover the handle
/// that frees the bubble. It then stands beside that handle on the side away from the bubble, where it covers neither
/// the text nor the tail.
QPointF clearOf(QPointF tip, QPointF mouth, const Dialog& bubble, double handleSize)
{
    const QPointF fromMouth = tip - mouth;
    // Nearness is judged by the larger of the two distances: with a handle of 40, a tip 10 across
    // and 30 down is too near, while one 45 across stays where it is.
    if (std::max(std::abs(fromMouth.x()), std::abs(fromMouth.y())) >= handleSize)
        return tip;
    QPointF way = mouth - bubble.localToGlobal(bubble.boundsIn(bubble).center());
    // When the mouth lies on the bubble's centre there is no direction to follow; straight down is
    // taken, which also keeps the division below from being by zero.
    if (way.manhattanLength() == 0)
        way = {0, 1};
    // Scales the direction until its larger side equals the handle's size: (30, 60) with a size of
    // 40 becomes (20, 40).
    return mouth + way * (handleSize / std::max(std::abs(way.x()), std::abs(way.y())));
}

/// The larger side of a handle, icon included, on the stage.
double stageSizeOf(const DisplayObject& handle)
{
    const QRectF own = handle.boundsIn(handle);
    // The extents may be negative under a mirrored parent, hence the absolute values below.
    const QPointF extent = handle.localToGlobal(own.bottomRight()) - handle.localToGlobal(own.topLeft());
    return std::max({std::abs(extent.x()), std::abs(extent.y()), SelectionButton::FIXED_SIZE});
}

void attachOrAim(Dialog& bubble, QPointF stagePoint)
{
    // Must be read before setTarget(), after which a bubble attached just now looks like one that
    // was attached all along.
    const bool wasFree = !bubble.target();
    if (wasFree)
        bubble.setTarget(Editor::getInstance().getClosest(stagePoint));
    // A bubble that already had a target keeps it and is only aimed anew. One attached just now
    // takes the point as its offset only when its target is a photo.
    if (!wasFree || dynamic_cast<PropPhoto*>(bubble.target().get()))
        bubble.setOffset(stagePoint.x(), stagePoint.y());
}

} // namespace

void BubbleHandles::follow(Dialog& bubble)
{
    // The handlers of the bubble followed before go first, or its redrawing would go on moving the
    // handles.
    _following.dropHandlers();
    bubble.completed.connect(&_following, [this, &bubble] { place(bubble); });
    place(bubble);
}

void BubbleHandles::hide()
{
    _following.dropHandlers();
    for (const auto& [key, button] : _buttons)
        button->setVisible(false);
}

void BubbleHandles::onTouch(const Touch& touch)
{
    const auto button = touch.nearest<SelectionButton>();
    Dialog* bubble = _overlay.getActiveAs<Dialog>();
    if (!bubble || !button->isVisible())
        return;
    if (touch.phase == TouchPhase::Moved && (button->name() == BTN_ATTACH || button->name() == BTN_ATTACHED))
        button->setPosition(touch.location(_overlay));
    if (touch.phase != TouchPhase::Ended)
        return;
    // A cancelled touch changes nothing on the bubble, but the overlay is updated for it too, as
    // the handle may have been pulled from its place.
    if (!touch.cancelled)
        release(button->name(), *bubble, touch.position);
    _overlay.update();
}

void BubbleHandles::place(const Dialog& bubble)
{
    for (const auto& [key, button] : _buttons)
        button->setVisible(false);
    if (_overlay.getMode() == Globals::MODE_RECORD) {
        show(BTN_RECORD, _overlay.localToGlobal({}));
    } else if (const AssetPtr target = bubble.target()) {
        const QPointF mouth = attachPointOf(*target);
        show(BTN_DETACH, mouth);
        // BTN_DETACH has to be shown before this: show() creates the button that is measured here
        // and gives it its scale.
        show(BTN_ATTACHED, clearOf(tailTipOf(bubble), mouth, bubble, stageSizeOf(*_buttons[BTN_DETACH])));
    } else if (Editor::getInstance().hasAssets()) {
        show(BTN_ATTACH, tailTipOf(bubble));
    }
}

void BubbleHandles::show(const QString& key, QPointF stagePoint)
{
    std::shared_ptr<SelectionButton>& button = _buttons[key];
    if (!button)
        button = _overlay.addNew<SelectionButton>(key);
    button->setVisible(true);
    button->setPosition(_overlay.globalToLocal(stagePoint));
    // Cancels the scales of the view and the overlay, so handles keep their size on the stage: 2
    // and 2 give a scale of 0.25.
    button->setScale(1 / (Editor::getInstance().getViewScale() * _overlay.scaleY()));
}

void BubbleHandles::release(const QString& key, Dialog& bubble, QPointF stagePoint)
{
    if (key == BTN_RECORD) {
        SoundSource::getInstance().startRecording();
    } else if (key == BTN_DETACH) {
        bubble.setTarget(nullptr);
        bubble.invalidate();
    } else {
        attachOrAim(bubble, stagePoint);
    }
    _overlay.changed.dispatch({.type = Dispatcher::ASSET_MOVED});
}

} // namespace korvel
