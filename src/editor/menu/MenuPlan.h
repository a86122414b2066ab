#pragma once

#include <QStringList>

#include <map>

namespace korvel {

/// The one large element that a mode may show beside its buttons.
enum class MenuControl { None, Picker, Slider, EyePad };

/// What one mode shows: the names of its buttons, in order, by region. The regions are named after their places in
/// landscape; in portrait the whole arrangement is mirrored along the diagonal.
struct MenuPlan {
    /// Left of the panel, from the top and from the bottom.
    QStringList nw;
    QStringList sw;
    /// Right of the panel, from the top and from the bottom. `n` holds the mode's own buttons.
    QStringList n;
    QStringList s;
    /// At the far edge, from the top and from the bottom.
    QStringList ne;
    QStringList se;

    /// The buttons whose state the mode sets: enabled or not. A button that the mode places without a state keeps the
    /// one that it was last given.
    std::map<QString, bool> enabled;
    MenuControl control = MenuControl::None;

    QStringList disabled() const
    {
        QStringList names;
        for (const auto& [name, isEnabled] : enabled) {
            if (!isEnabled)
                names << name;
        }
        return names;
    }
};

} // namespace korvel
