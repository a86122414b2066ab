/*
 * Swaps sibling clips on their parent by detaching the current one before adding the next.
 */
#include "assets/flash/engine/ClipChoice.h"

namespace korvel {

ClipChoice::ClipChoice(ClipPtr parent, std::vector<ClipPtr> options)
    : _parent(std::move(parent)),
      _options(std::move(options))
{
    if (_options.empty())
        return;
    // Nothing is current yet, so `show` would not detach these itself.
    for (const ClipPtr& option : _options)
        option->removeFromParent();
    show(0);
}

void ClipChoice::show(int index)
{
    // An index out of range, such as -1, leaves no option on the parent.
    const ClipPtr chosen = index >= 0 && index < size() ? _options[index] : nullptr;
    if (chosen == _current)
        return;
    if (_current)
        _current->removeFromParent();
    _current = chosen;
    if (chosen)
        _parent->addChild(chosen);
}

} // namespace korvel
