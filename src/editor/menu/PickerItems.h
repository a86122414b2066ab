#pragma once

#include "editor/menu/ModeParams.h"
#include "runtime/controls/TileList.h"
#include "runtime/data/Value.h"

#include <functional>

namespace korvel {

/// What a picker lists in one mode.
struct PickerItems {
    /// Asks the catalogue that the mode shows. The shortlist of colours is laid out in lines of `lineLength`, or in
    /// one line when that is 0.
    static PickerItems gather(int mode, const ModeParams& params, bool isLandscape, int lineLength = 0);

    /// The position of a value, or `TileList::NONE`.
    int indexOf(const Value& value) const;

    /// What a pick reports: ids, indexes or part names.
    std::vector<Value> values;
    /// A value's thumbnail. It is asked for only when its tile comes into sight.
    std::function<TileItem(const Value&)> picture = {};
    /// The value that the panel has now, if any.
    Value current = {};
    /// Whose thumbnails these are, where the values alone do not say.
    QString subject = {};
    /// The pool, in a list of sets or characters.
    std::optional<int> pool = {};
};

/// The user's own characters or, while there are none, those to make a new one from.
int defaultCharacterPool();

} // namespace korvel
