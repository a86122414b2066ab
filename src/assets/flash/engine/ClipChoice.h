#pragma once

#include "runtime/vector/VectorClip.h"

namespace korvel {

/// Sibling clips of which at most one is on their parent at a time: the looks of a part, or the expressions of a look.
class ClipChoice {
public:
    ClipChoice() = default;
    /// Shows the first of the options, which are children of `parent`.
    ClipChoice(ClipPtr parent, std::vector<ClipPtr> options);

    int size() const { return static_cast<int>(_options.size()); }
    /// Null while an index is shown that has no clip.
    const ClipPtr& current() const { return _current; }
    /// The option shown goes on top of its parent's children, the first as much as any other.
    void show(int index);

private:
    ClipPtr _parent;
    std::vector<ClipPtr> _options;
    ClipPtr _current;
};

} // namespace korvel
