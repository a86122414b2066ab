#pragma once

#include "events/Dispatcher.h"
#include "runtime/data/Value.h"

#include <QPointF>

namespace korvel {

/// What the menu or the selection overlay asks of the editor: `Command{.type = Dispatcher::BLUR, .value = 5}`.
struct Command {
    CommandName type;
    /// The choice: an id, a slider value, a part name, a text, a panel key, a zoom factor, an angle in radians, or the
    /// list of the two eye offsets, each an object {x, y}. Null or missing asks the editor to open the choice, or ends
    /// a zoom or a turn. A change of the selection carries true when an asset is now selected, else nothing.
    Value value{};
    /// To the front or back: the button was held, so the asset goes all the way.
    bool isLong = false;
    /// Colour picks: the index of the fill being coloured.
    int colorNum = 0;
    /// A new prop set: 1 when it was picked as a background.
    int propSetType = 0;
    /// Zooming and turning: the gesture's pivot in the scene layer.
    QPointF pivot{};
    /// A moved asset: whatever is out of date is redrawn without the usual pause.
    bool resampleNow = false;
};

} // namespace korvel
