/*
 * Leaves dragging and flicking to a Qt Quick item and moves its own pane to match. Finger, wheel
 * and setter all change the item's position first. Its change signal then leads to
 * onContentMoved(), which stores the position, shifts the pane and dispatches scrolled.
 */
#include "runtime/controls/Scroller.h"

#include "runtime/controls/QuickView.h"

namespace korvel {

Scroller::Scroller(bool isVertical, const Skin& skin, const QString& styleName)
    : Control(styleName),
      _pane(addNew<Container>()),
      _isVertical(isVertical)
{
    QuickView& flickable = loadView("Scroller", {{"skin", QuickView::describe(skin)}, {"isVertical", isVertical}});
    // Ahead of the flickable, which forgets a flick as soon as a finger lands.
    touched.connect(this, [this](const TouchEvent& event) { onTouch(event); });
    flickable.takeTouches(*this, QuickView::Cancel::InPlace);
    flickable.on("dragStarted()", [this] { _hasScrolled = true; });
    flickable.on(isVertical ? "contentYChanged()" : "contentXChanged()", [this] { onContentMoved(); });
}

void Scroller::setScrollPosition(double position)
{
    view().call("cancelFlick");
    view().set(positionProperty(), std::clamp(position, 0.0, maxScrollPosition()));
}

double Scroller::maxScrollPosition() const
{
    // Negative where the content is smaller than the view port, hence the limit at 0.
    const QSizeF excess = contentSize() - size();
    return std::max(0.0, _isVertical ? excess.height() : excess.width());
}

void Scroller::setScrollEnabled(bool enabled)
{
    view().set("interactive", enabled);
    if (!enabled)
        view().letGo();
}

void Scroller::setClipContent(bool clip)
{
    _clipsContent = clip;
    layOut();
}

bool Scroller::takeWheel(double distance)
{
    if (!view().get("interactive").toBool())
        return false;
    // The length of one global pixel in local units: at a scale of 2 it is 0.5, so a distance of
    // 10 scrolls by 5.
    const double unitsPerPixel = QLineF(globalToLocal({0, 0}), globalToLocal({0, 1})).length();
    setScrollPosition(_position + distance * unitsPerPixel);
    return true;
}

void Scroller::arrange()
{
    view().set("contentWidth", contentSize().width());
    view().set("contentHeight", contentSize().height());
    setClipRect(_clipsContent ? std::optional(rect()) : std::nullopt);
    // Content that has shrunk can leave the position beyond its end; the setter clamps it.
    if (_position > maxScrollPosition())
        setScrollPosition(_position);
}

void Scroller::onTouch(const TouchEvent& event)
{
    const std::vector<Touch> touches = event.touchesOn(*this);
    // A finger that lands on a flick counts as scrolling at once. Otherwise the flag is cleared
    // until a drag starts.
    if (!touches.empty() && touches.front().phase == TouchPhase::Began)
        _hasScrolled = view().get("flicking").toBool();
}

void Scroller::onContentMoved()
{
    _position = view().get(positionProperty()).toDouble();
    // The pane moves by whole units while _position keeps the fraction: 10.6 gives -11.
    const double shift = -std::round(_position);
    _pane->setPosition(_isVertical ? QPointF(0, shift) : QPointF(shift, 0));
    scrolled.dispatch();
}

} // namespace korvel
