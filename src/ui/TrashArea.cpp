/*
 * Lays two bars over each other with an icon on top, and shows one bar at a time. The visibility
 * of _on is itself the active state, so both bars must be switched together.
 */
#include "ui/TrashArea.h"

#include "ui/UI.h"

namespace korvel {
namespace {

constexpr QRgb COLOR_OFF = 0x999897;
constexpr QRgb COLOR_ON = 0xF8555B;
constexpr double PADDING_X = 20;
constexpr double PADDING_Y = 4;

} // namespace

TrashArea::TrashArea()
    : _off(addNew<Quad>(0, 0, COLOR_OFF)),
      _on(addNew<Quad>(0, 0, COLOR_ON)),
      _icon(UI::getIcon("icon-trash"))
{
    addChild(_icon);
    // With its pivot in its middle, the icon can be centred by position alone.
    _icon->setPivot(_icon->boundsIn(*_icon).center());
    _off->setPosition(PADDING_X, PADDING_Y);
    setActive(false);
}

void TrashArea::setSize(double width, double height)
{
    setPivot(width / 2, 0);
    _off->setSize(width - 2 * PADDING_X, height - 2 * PADDING_Y);
    _on->setSize(width, height);
    _icon->setPosition(width / 2, height / 2);
}

void TrashArea::setActive(bool active)
{
    _on->setVisible(active);
    _off->setVisible(!active);
}

} // namespace korvel
