/*
 * Runs the layout that the controls share. Setters record a wish and call layOut(), which
 * measures, settles the size, passes it to the view and arranges the content. If the size has
 * changed, a parent control is told first and resized is sent after that.
 */
#include "runtime/controls/Control.h"

#include "runtime/controls/QuickView.h"
#include "runtime/display/DisplayItem.h"

namespace korvel {

Control::Control(QString styleName) : _styleName(std::move(styleName)) {}

Control::~Control() = default;

void Control::setWidth(std::optional<double> width)
{
    if (std::exchange(_explicitWidth, width) != width)
        layOut();
}

void Control::setHeight(std::optional<double> height)
{
    if (std::exchange(_explicitHeight, height) != height)
        layOut();
}

void Control::setSize(double width, double height)
{
    _explicitWidth = width;
    _explicitHeight = height;
    layOut();
}

void Control::setMaxWidth(double width)
{
    _maxSize.setWidth(width);
    layOut();
}

void Control::setMaxHeight(double height)
{
    _maxSize.setHeight(height);
    layOut();
}

void Control::layOut()
{
    // Sizing the children makes them report back.
    if (std::exchange(_isLayingOut, true))
        return;
    const QSizeF wanted = measure().boundedTo(_maxSize);
    // The maximum binds a measured side only: measured 150 with a maximum of 100 gives 100, while
    // an explicit 300 stays 300.
    const QSizeF size(_explicitWidth.value_or(wanted.width()), _explicitHeight.value_or(wanted.height()));
    const QSizeF before = std::exchange(_size, size.expandedTo({0, 0}));
    if (_view)
        _view->setSize(_size);
    arrange();
    // Cleared before anyone hears of the new size, so that a layout asked for in response is not
    // swallowed by the guard.
    _isLayingOut = false;

    if (before == _size)
        return;
    if (auto* control = dynamic_cast<Control*>(parent()))
        control->onChildResized();
    resized.dispatch();
}

void Control::letGo()
{
    if (_view)
        _view->letGo();
}

void Control::placeAt(DisplayObject& object, QPointF corner)
{
    const QPointF whole(std::round(corner.x()), std::round(corner.y()));
    // An object's position need not be its top left corner. With position 10 and bounds starting
    // at 4, a target of 20 gives position 26.
    object.setPosition(whole + object.position() - object.bounds().topLeft());
}

void Control::centerIn(DisplayObject& object, const QRectF& area)
{
    placeAt(object, area.center() - QPointF(object.width(), object.height()) / 2);
}

QuickView& Control::loadView(const char* name, const QVariantMap& properties)
{
    _view = std::make_unique<QuickView>(name, properties, item());
    return *_view;
}

QRectF Control::contentBounds(const QTransform& transform) const
{
    return transform.mapRect(rect());
}

DisplayObject* Control::hitContent(QPointF point)
{
    return rect().contains(point) ? this : nullptr;
}

} // namespace korvel
