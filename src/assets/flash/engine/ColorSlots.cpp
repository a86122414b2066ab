/*
 * Keeps the colour id of each slot and paints the figure's parts with it. The constructor turns
 * the skin's tables, which are ordered by slot, into a lookup by part for the colour picker.
 * `setColor` resolves and stores an id, then paints the parts that the outfit does not assign to
 * another slot.
 */
#include "assets/flash/engine/ColorSlots.h"

#include "core/Globals.h"
#include "graphics/Palette.h"

namespace korvel {

using namespace Globals;

ColorSlots::ColorSlots(Figure& figure) : _figure(figure), _skin(figure.skin()), _outfit(figure)
{
    // Primary slots must be known before the fills are added, because `addFill` sorts by them.
    for (int slot = 0; slot < std::ssize(_skin.colorMap); ++slot) {
        for (const QString& part : _skin.colorMap[slot])
            _parts[part].primarySlot = slot;
    }
    for (const auto& [slot, partsByFill] : _skin.colorParts) {
        for (int fill = 0; fill < std::ssize(partsByFill); ++fill) {
            for (const QString& part : partsByFill[fill])
                addFill(part, slot, fill);
        }
    }
}

void ColorSlots::setColor(int slot, int id)
{
    const auto painted = _skin.colorParts.find(slot);
    if (painted == _skin.colorParts.end())
        return;
    // The id is stored even if every part is covered, so a later repaint can use it. An id of 0 is
    // replaced by the slot's default first.
    id = _ids[slot] = id == 0 ? defaultColor(slot) : id;
    const Color color = id == Palette::TRANSPARENT_ID ? Palette::getColor(id).withAlpha(0) : Palette::getColor(id);
    for (int fill = 0; fill < std::ssize(painted->second); ++fill) {
        for (const QString& name : painted->second[fill]) {
            if (FlashBodyPart* part = _figure.part(name); part && !isCovered(name, slot))
                part->setColor(color, fill);
        }
    }
}

QRgb ColorSlots::rgb(int slot) const
{
    return Palette::rgb2hex(Palette::getColor(getColor(slot)));
}

void ColorSlots::repaintForOutfit()
{
    for (const int slot : {SKIN_COLOR, SHIRT_COLOR, SOCK_COLOR, ACCESSORY_COLOR})
        setColor(slot, getColor(slot));
}

int ColorSlots::getPickerColor(const QString& part, int fill) const
{
    if (fill != WHOLE_PART)
        return _parts.value(part).slotByFill.value(fill, NONE);
    // A human collar is picked by the shirt's slot, whatever its own primary slot is.
    return _skin.human && part == u"collar" ? SHIRT_COLOR : _parts.value(part).primarySlot;
}

int ColorSlots::getColorIndex(const QString& part, int slot) const
{
    const QHash<int, int> fills = _parts.value(part).fillBySlot;
    // NONE means that the part has no fills at all. For a part with fills, a slot that does not
    // paint it gives 0.
    return fills.isEmpty() ? NONE : fills.value(slot);
}

QStringList ColorSlots::getPartsByColor(int slot) const
{
    QStringList parts;
    if (const auto painted = _skin.colorParts.find(slot); painted != _skin.colorParts.end()) {
        for (const QStringList& ofFill : painted->second)
            parts += ofFill;
    }
    return parts;
}

QStringList ColorSlots::getAllPartsColors() const
{
    QStringList parts;
    for (const QStringList& ofSlot : _skin.colorMap)
        parts.append(ofSlot.value(0, "belt"));
    return parts;
}

void ColorSlots::addFill(const QString& part, int slot, int fill)
{
    PartColors& colors = _parts[part];
    // Where slots share a fill, the highest slot stays here, since the constructor visits them in
    // ascending order.
    colors.slotByFill[fill] = slot;
    colors.fillBySlot[slot] = fill;
    // The primary slot's fill goes first. If slot 2 adds fill 0 and primary slot 5 then adds fill
    // 1, the list becomes 1, 0.
    if (slot == colors.primarySlot) {
        colors.fills.removeOne(fill);
        colors.fills.prepend(fill);
    } else if (!colors.fills.contains(fill)) {
        colors.fills.append(fill);
    }
}

int ColorSlots::defaultColor(int slot) const
{
    const auto own = _skin.defaultColor.find(slot);
    return own == _skin.defaultColor.end() ? Palette::getDefaultColor(slot, _skin.type) : own->second;
}

/// The torso and the feet have one fill for several slots, and the outfit decides which of them shows.
bool ColorSlots::isCovered(const QString& part, int slot) const
{
    // With a shirt on, the skin colour is held back here; without one, the shirt colour is.
    if (_skin.type == HUMAN && (part == u"torso" || part == u"ribs"))
        return slot == (_outfit.hasShirt() ? SKIN_COLOR : SHIRT_COLOR);
    if (!_skin.human || !part.startsWith(u"foot"))
        return false;
    switch (slot) {
    case SKIN_COLOR: return _outfit.hasSocks() || _outfit.hasSockedPants();
    case SOCK_COLOR: return !_outfit.hasSocks();
    case GLOVE_COLOR: return !_outfit.hasSockedPants();
    default: return false;
    }
}

} // namespace korvel
