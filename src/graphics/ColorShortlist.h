#pragma once

#include "runtime/data/Value.h"

#include <map>
#include <vector>

namespace korvel {

/// The base colours that the picker offers first, each with the colours that are similar to it.
class ColorShortlist {
public:
    ColorShortlist() = default;
    /// From the colour map that comes with the colour atlas.
    explicit ColorShortlist(const Value& colorMap);

    int size() const { return static_cast<int>(_baseIDs.size()); }
    /// The base colours in groups as long as the picker's longer side; `withMoreTiles`, each group is followed by its
    /// negated ids. Colours after the last whole group are left out, so that the grid has no ragged end.
    std::vector<int> grouped(int columns, int rows, bool withMoreTiles) const;
    std::vector<int> similarTo(int baseID) const;

private:
    std::vector<int> _baseIDs;
    std::map<int, std::vector<int>> _similar;
};

} // namespace korvel
