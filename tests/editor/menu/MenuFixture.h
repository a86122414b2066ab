#pragma once

#include "core/Globals.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/menu/Picker.h"
#include "editor/selection/Selection.h"
#include "support/AppTest.h"

namespace korvel {

/// The whole app, with its menu worked by touch.
class MenuFixture : public AppTest {
protected:
    static Menu& menu() { return Menu::getInstance(); }
    static Selection& selection() { return Selection::getInstance(); }
    static int mode() { return menu().getMode(); }
    /// The test fails when it is not shown.
    static Picker& picker(const QString& name = "picker");
    /// The value that the main picker marks.
    static Value marked();

    /// Starts recording what the menu sends in `commands`.
    void record();
    /// Selects the panel's first asset of a type, or the one that was added last.
    void select(const QString& typeName, bool newest = false);
    /// Taps a button, unfolding the less used ones first if need be.
    void press(const QString& button);
    /// Scrolls to an item and taps it.
    void pickAt(int index, const QString& pickerName = "picker");
    void pick(const Value& value);
    /// Drags the shown slider's thumb to a share of its range.
    void slideTo(double share);
    /// Searches from the mode's search button, or in the search popup if that is open already.
    void search(const QString& words);
    /// Adds the first prop that a search finds, which leaves it selected.
    void addProp(const QString& name);

    std::vector<Command> commands;
};

} // namespace korvel
