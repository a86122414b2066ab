/*
 * Keeps what the drags share: the finger's id and landing point, and the character that was active
 * then.
 */
#include "editor/selection/PartDrag.h"

#include "assets/characters/Char.h"
#include "editor/selection/Selection.h"

namespace korvel {

PartDrag::PartDrag(Selection& selection, const Touch& landing)
    : _selection(selection),
      _character(std::dynamic_pointer_cast<Char>(selection.getActive())),
      _touchID(landing.id),
      _start(landing.position)
{
}

void PartDrag::announceChange() const
{
    // The part rectangles are reloaded first, so that listeners find them matching the new pose.
    _selection.reloadPartRects();
    _selection.changed.dispatch({.type = Dispatcher::ASSET_MOVED});
    _selection.update();
}

} // namespace korvel
