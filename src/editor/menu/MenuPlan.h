#pragma once

#include <QStringList>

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

    QStringList disabled;
    MenuControl control = MenuControl::None;
};

} // namespace korvel
