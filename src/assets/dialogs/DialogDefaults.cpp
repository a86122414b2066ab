/*
 * Keeps the one shared set of bubble defaults, which `read` overlays with platform data and
 * `recent` copies as the start of the user's choices.
 */
#include "assets/dialogs/DialogDefaults.h"

#include "assets/dialogs/Fonts.h"

namespace korvel {

DialogDefaults& DialogDefaults::shared()
{
    static DialogDefaults defaults;
    return defaults;
}

void DialogDefaults::read(const Value& platformData)
{
    fontSize = platformData["defFontSize"].toInt(fontSize);
    look.padding = std::max(0, platformData["defPadding"].toInt(look.padding));
    look.leading = platformData["defLeading"].toInt(look.leading);
    look.borderSize = platformData["defBorderSize"].toNumber(look.borderSize);
    look.setShape(platformData["defBubbleShape"].toInt(look.shape));
    look.setSpike(SPIKE_STRAIGHT);
}

DialogDefaults::Recent& DialogDefaults::recent()
{
    // The copy is made once, so a later `read` no longer changes it.
    if (!_recent)
        _recent = {look, Fonts::defaultFont()};
    return *_recent;
}

} // namespace korvel
