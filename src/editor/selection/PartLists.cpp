/*
 * Sorts a character's parts into the lists that the modes offer. A first pass notes which parts
 * have something drawn, and a second files each part that is not extra under its group name, its
 * sided name or its own. The names lead back to a part through _partByListedName.
 */
#include "editor/selection/PartLists.h"

#include "assets/characters/Char.h"
#include "assets/flash/CharacterRegistry.h"
#include "assets/flash/PartNames.h"
#include "core/Globals.h"

namespace korvel {

namespace {

void addOnce(QStringList& list, const QString& name)
{
    if (!list.contains(name))
        list.append(name);
}

} // namespace

PartLists::PartLists(Char& character, const std::vector<PartRect>& parts)
{
    // This pass must be complete before add() runs, because isColorable() also asks about parts
    // other than the one being added.
    for (const PartRect& part : parts) {
        if (part.width != 0 && part.height != 0)
            _shown.insert(part.name);
    }
    for (const PartRect& part : parts) {
        // Extra parts count as shown, which can make a group colorable, but they are not listed
        // themselves.
        if (!part.extra)
            add(character, part.name);
    }
}

const QStringList& PartLists::forMode(int mode) const
{
    switch (mode) {
    case Globals::MODE_PARTS_MOVE: return _movable;
    case Globals::MODE_LOOKS_BODY: return _ofBody;
    case Globals::MODE_LOOKS_HEAD: return _ofHead;
    case Globals::MODE_CHAR_COLORS: return _colorable;
    default: return _withExpressions;
    }
}

void PartLists::add(Char& character, const QString& part)
{
    const QString group = PartNames::normalizePartName(part);
    const QString sided = PartNames::normalizePartName(part, true);
    for (const QString& name : {group, sided}) {
        // The first part met under a name keeps it, so partNamed() depends on the order of the
        // rectangles.
        if (!_partByListedName.contains(name))
            _partByListedName.insert(name, part);
    }

    if (_shown.contains(part) && character.isMovable(part))
        _movable.append(part);
    if (_shown.contains(part) && character.hasExpr(part))
        addOnce(_withExpressions, sided);
    // A group that one part fails to make colorable gets another chance with its next part.
    if (!_colorable.contains(group) && isColorable(character, part, group))
        _colorable.append(group);
    // A part that shows nothing is listed all the same: that is how a bare head gets a hat.
    if (character.isHeadPart(part))
        addOnce(_ofHead, group);
    else if (group != "breasts" || CharacterRegistry::allowFemale())
        addOnce(_ofBody, group);
}

bool PartLists::isColorable(Char& character, const QString& part, const QString& group) const
{
    // A collar that is shown goes on to the color check even when the character's colors do not
    // name it.
    const bool isShownCollar = group == "collar" && (_shown.contains(part) || _shown.contains(group));
    if (!isShownCollar && !character.getAllPartsColors().contains(group))
        return false;
    const int slot = character.getPickerColor(part);
    // The slot is offered if it colors something visible: one shown part is enough, provided the
    // index that the slot has there is among that part's color indexes.
    return std::ranges::any_of(character.getPartsByColor(slot), [&](const QString& painted) {
        return _shown.contains(painted) &&
               std::ranges::count(character.getColorIndexes(painted), character.getColorIndex(painted, slot)) > 0;
    });
}

} // namespace korvel
