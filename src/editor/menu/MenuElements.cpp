/*
 * Makes the menu's elements on first use, keeps them by name and connects their signals to the
 * menu. An element counts as shown while it has a parent, so hiding one keeps it for reuse. A
 * layout pass collects the names it shows, and whatever it did not name is hidden afterwards.
 * Putting away resets the kept elements, while destroying empties the store so that later requests
 * build new ones.
 */
#include "editor/menu/MenuElements.h"

#include "editor/menu/ButtonCatalogue.h"
#include "editor/menu/EyeMover.h"
#include "editor/menu/LabelledSlider.h"
#include "editor/menu/Menu.h"
#include "editor/menu/PickActions.h"
#include "editor/menu/Picker.h"
#include "runtime/controls/Button.h"
#include "ui/UI.h"

namespace korvel {
namespace {

Value toValue(const EyeMover::Eyes& eyes)
{
    Value list = Value::list();
    for (const QPointF& eye : eyes)
        list.append({{"x", eye.x()}, {"y", eye.y()}});
    return list;
}

/// A slider is kept together with its label, under a name of their own.
QString keyOf(const QString& name)
{
    // "slider-blue" becomes "slider-blue-group", and that key comes back unchanged, so lookups
    // accept the plain name as well as a stored one.
    return name.startsWith("slider-") && !name.endsWith("-group") ? name + "-group" : name;
}

} // namespace

template <class Element, class Make>
Element& MenuElements::element(const QString& name, Make make)
{
    // The lookup inserts an empty entry, which is filled at once. The element's name must equal
    // its key, because show() records names that replaceShown() compares with keys. The cast below
    // is unchecked, so a name must stay with one element type.
    DisplayObjectPtr& element = _elements[name];
    if (!element) {
        element = make();
        element->setName(name);
    }
    return static_cast<Element&>(*element);
}

// The menu has a mode from the panel's first layout until it closes.
template <class Handler>
auto MenuElements::whileOpen(Handler handler)
{
    // The mode is checked when the signal fires, not when it is connected, so an element that
    // outlasts a panel stays silent until the menu has a mode again.
    return whileAlive(this, [this, handler = std::move(handler)](const auto&... arguments) {
        if (_menu.getMode() != Menu::NO_MODE)
            handler(arguments...);
    });
}

Button* MenuElements::button(const QString& name)
{
    const ButtonKind* kind = ButtonKind::find(name);
    // Leaving before element() is called keeps an unknown name from putting a null entry into the
    // store, which other methods dereference without a check.
    if (!kind)
        return nullptr;
    return &element<Button>(name, [&] {
        const auto button = std::make_shared<Button>(kind->styleName(), kind->label(), UI::getIcon(kind->iconName()));
        button->triggered.connect(this, whileOpen([this, kind] {
                                      // The time is shared by all buttons that are not repeatable,
                                      // and a rejected press renews it. Presses at 0, 300 and 600
                                      // ms run just the first, as the third comes 300 ms after the
                                      // second. A repeatable button skips the call and leaves the
                                      // time alone.
                                      if (kind->isRepeatable() || !_menu.accidentalDblTap())
                                          kind->press(_menu);
                                  }));
        button->setLongPressEnabled(kind->hasLongPress());
        button->longPressed.connect(this, whileOpen([this, kind] { kind->longPress(_menu); }));
        return button;
    });
}

Picker& MenuElements::picker()
{
    return pickerNamed("picker");
}

Picker& MenuElements::propPicker()
{
    return pickerNamed("picker-props");
}

Picker& MenuElements::pickerNamed(const QString& name)
{
    return element<Picker>(name, [&] {
        const auto picker = std::make_shared<Picker>();
        picker->changed.connect(this, whileOpen([this](const Pick& pick) { PickActions::onPick(_menu, pick); }));
        return picker;
    });
}

LabelledSlider& MenuElements::slider(const QString& name)
{
    // The group key names the whole element, while the constructor gets the plain name for the
    // slider and label inside.
    return element<LabelledSlider>(keyOf(name), [&] {
        const auto slider = std::make_shared<LabelledSlider>(name);
        slider->changed.connect(this, whileOpen([this](const Command& command) { _menu.changed.dispatch(command); }));
        return slider;
    });
}

EyeMover& MenuElements::eyePad(int size)
{
    // A pad's size is fixed when it is made, so the two sizes are separate elements with their own
    // eye positions.
    return element<EyeMover>("mover-" + QString::number(size), [&] {
        const auto pad = std::make_shared<EyeMover>(size);
        pad->changed.connect(this, whileOpen([this](const EyeMover::Eyes& eyes) {
                                 _menu.changed.dispatch({.type = Dispatcher::EYES, .value = toValue(eyes)});
                             }));
        return pad;
    });
}

DisplayObject* MenuElements::use(const QString& name)
{
    if (name == "picker")
        return &picker();
    if (name == "picker-props")
        return &propPicker();
    if (name == "slider-blue" || name == "slider-orange")
        return &slider(name);
    if (name == "mover-1" || name == "mover-2")
        return &eyePad(name.back().digitValue());
    return button(name);
}

bool MenuElements::has(const QString& name) const
{
    return _elements.contains(keyOf(name));
}

bool MenuElements::isShown(const QString& name) const
{
    const auto found = _elements.find(keyOf(name));
    return found != _elements.end() && found->second->parent();
}

void MenuElements::show(DisplayObject& element)
{
    // Recorded even for an element already on display, or replaceShown() would hide it at the end
    // of the pass.
    _wanted.insert(element.name());
    if (element.parent())
        return;
    _menu.addChild(element.shared_from_this());
    if (auto* pad = dynamic_cast<EyeMover*>(&element))
        pad->onShow();
}

void MenuElements::hide(const QString& name)
{
    if (!isShown(name))
        return;
    DisplayObject& element = *_elements.at(keyOf(name));
    // The pad listens to the stage, not to its own area, so without this it would go on following
    // touches while off the display.
    if (auto* pad = dynamic_cast<EyeMover*>(&element))
        pad->onHide();
    element.removeFromParent();
}

void MenuElements::replaceShown(const std::function<void()>& layOut)
{
    // If A and B are shown and the layout shows B and C, A is removed, C is added and B stays
    // attached throughout.
    _wanted.clear();
    layOut();
    for (const auto& [name, element] : _elements) {
        if (!_wanted.contains(name))
            hide(name);
    }
}

void MenuElements::hideAll()
{
    replaceShown([] {});
}

// Only what a user can leave behind differs from a new element: a finger still down, a disabled button, a list.
// Everything else is set anew each time an element is shown.
void MenuElements::putAway()
{
    hideAll();
    for (const auto& [name, element] : _elements) {
        if (auto* button = dynamic_cast<Button*>(element.get())) {
            button->letGo();
            button->setEnabled(true);
            button->setAlpha(1);
        } else if (auto* picker = dynamic_cast<Picker*>(element.get())) {
            picker->clear();
        } else if (auto* slider = dynamic_cast<LabelledSlider*>(element.get())) {
            // Letting go reports the value of a drag under way; whileOpen() drops that report if
            // the menu has already left its mode.
            slider->letGo();
        } else if (auto* pad = dynamic_cast<EyeMover*>(element.get())) {
            pad->reset();
        }
    }
}

void MenuElements::destroyAll()
{
    // Hiding comes first because it needs the stored entries to detach the elements from the menu
    // and to stop the pads listening.
    hideAll();
    dropHandlers();
    _elements.clear();
}

} // namespace korvel
