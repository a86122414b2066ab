#pragma once

#include "runtime/display/Container.h"

#include <map>
#include <set>

namespace korvel {

class Button;
class EyeMover;
class LabelledSlider;
class Menu;
class Picker;

/// The menu's buttons and controls. Each is made and wired to the menu when it is first asked for, has its name as its
/// display name, and is kept for every later panel: making them is most of what the menu costs a panel's opening.
/// While no panel is open, what they report goes nowhere.
class MenuElements : public Lifetime {
public:
    explicit MenuElements(Menu& menu) : _menu(menu) {}

    /// Null for a name that the catalogue lacks.
    Button* button(const QString& name);
    Picker& picker();
    /// The second picker, for the props of a pack or a search.
    Picker& propPicker();
    LabelledSlider& slider(const QString& name);
    EyeMover& eyePad(int size);

    /// Any element by its name: a button's, "picker", "picker-props", "slider-blue", "slider-orange", "mover-1" or
    /// "mover-2". Null for a name that is none of these.
    DisplayObject* use(const QString& name);
    /// Whether it has been made.
    bool has(const QString& name) const;

    bool isShown(const QString& name) const;
    void show(DisplayObject& element);
    void hide(const QString& name);
    /// Hides all that `layOut` does not show. What stays is left alone, so that a finger on it is not disturbed.
    void replaceShown(const std::function<void()>& layOut);
    void hideAll();
    /// Hides them all and gives each the state in which it was made, for the next panel.
    void putAway();
    void destroyAll();

private:
    template <class Element, class Make>
    Element& element(const QString& name, Make make);
    template <class Handler>
    auto whileOpen(Handler handler);
    Picker& pickerNamed(const QString& name);

    Menu& _menu;
    std::map<QString, DisplayObjectPtr> _elements;
    std::set<QString> _wanted;
};

} // namespace korvel
