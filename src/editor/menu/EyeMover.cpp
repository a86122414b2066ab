/*
 * Passes stage touches on to two eye controls, which keep their own positions and drags. A touch
 * must begin while the pad is listening before later events count; the first finger's tap count
 * then chooses between dragging and centring. During a drag the eyes collect their changes, and
 * lifting the first finger dispatches both positions together.
 */
#include "editor/menu/EyeMover.h"

#include "runtime/controls/Button.h"
#include "runtime/display/Stage.h"

namespace korvel {

int EyeMover::getSize(double maxWidth)
{
    return maxWidth >= (SIZE_BALL + PADDING) * 2 * SIZE_2 ? 2 : 1;
}

EyeMover::EyeMover(int size)
    : _size(size),
      _left(addNew<EyeMoverControl>(*this)),
      _right(addNew<EyeMoverControl>(*this))
{
    // At size 2 this is 144 + 2 * 12 = 168, the full width of the left eye's picture, so the two
    // meet without overlapping.
    _right->setX(getBallSize() + 2 * getPadding());
}

void EyeMover::onShow()
{
    stage().touched.disconnect(this);
    stage().touched.connect(this, [this](const TouchEvent& event) { onTouch(event.touches); });
}

void EyeMover::onHide()
{
    stage().touched.disconnect(this);
    _isActive = false;
}

void EyeMover::reset()
{
    onHide();
    setPos({});
    _hasMoved = false;
}

void EyeMover::setPos(const Eyes& eyes)
{
    _left->setPos(eyes[0]);
    _right->setPos(eyes[1]);
}

void EyeMover::onTouch(const std::vector<Touch>& touches)
{
    if (touches.empty() || touches.size() > 2 || touches.front().nearest<Button>())
        return;
    const Touch& first = touches.front();
    if (first.phase == TouchPhase::Began) {
        _isActive = true;
        _hasMoved = false;
    }
    if (!_isActive)
        return;
    _hasMoved = _hasMoved || std::ranges::count(touches, TouchPhase::Moved, &Touch::phase) > 0;
    if (first.tapCount == 1) {
        drag(touches);
    } else if (first.tapCount == 2) {
        setPos({});
        changed.dispatch(getPos());
    }
}

// An eye stays with its finger, or lifting one of two would throw that eye over to the other.
void EyeMover::drag(const std::vector<Touch>& touches)
{
    // A lone finger is both leftmost and rightmost, so both eyes grab it. When a second lands, the
    // eyes are dealt out anew by x.
    if (touches.back().phase == TouchPhase::Began) {
        const auto [left, right] =
            std::ranges::minmax_element(touches, {}, [](const Touch& touch) { return touch.position.x(); });
        _left->grab(*left);
        _right->grab(*right);
    }
    for (const Touch& touch : touches) {
        _left->onTouch(touch);
        _right->onTouch(touch);
    }
    if (touches.front().phase != TouchPhase::Ended)
        return;
    // Both flags must be taken: a short-circuit that skipped one would leave it for a later tap to
    // report.
    const bool leftChanged = _left->takeChange();
    if (_right->takeChange() || leftChanged)
        changed.dispatch(getPos());
}

} // namespace korvel
