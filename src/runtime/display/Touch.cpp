/*
 * Answers questions about a touch from its stored stage positions and the path recorded when it
 * began.
 */
#include "runtime/display/Touch.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>

namespace korvel {

QPointF Touch::location(const DisplayObject& space) const
{
    return space.globalToLocal(position);
}

QPointF Touch::previousLocation(const DisplayObject& space) const
{
    return space.globalToLocal(previousPosition);
}

bool Touch::isOn(const DisplayObject& object) const
{
    // The path includes the ancestors of the object hit, so a match also covers touches on
    // descendants.
    return std::ranges::find(path, &object, &DisplayObjectPtr::get) != path.end();
}

std::vector<Touch> TouchEvent::touchesOn(const DisplayObject& object) const
{
    std::vector<Touch> found = touches;
    std::erase_if(found, [&](const Touch& touch) { return !touch.isOn(object); });
    return found;
}

} // namespace korvel
