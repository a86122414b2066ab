/*
 * Keeps the base colours in the map's order with their similar colours, and cuts them into groups
 * of tiles for the picker.
 */
#include "graphics/ColorShortlist.h"

#include <algorithm>
#include <span>

namespace korvel {

ColorShortlist::ColorShortlist(const Value& colorMap)
{
    for (const Value& entry : colorMap.items()) {
        const int baseID = std::max(0, entry["b"].toInt());
        _baseIDs.push_back(baseID);
        // A base id that comes again replaces its similar colours, though its tile is listed
        // twice.
        std::vector<int>& similar = _similar[baseID] = {};
        for (const Value& id : entry["l"].items())
            similar.push_back(id.toInt());
    }
}

std::vector<int> ColorShortlist::grouped(int columns, int rows, bool withMoreTiles) const
{
    // For 5 columns, 3 rows and 12 colours, the groups are of 5 and 2 colours are dropped. Without
    // a grid, all colours form one group.
    const int groupSize = columns > 0 && rows > 0 ? std::min(std::max(columns, rows), size()) : size();
    std::vector<int> tiles;
    for (int first = 0; groupSize > 0 && first + groupSize <= size(); first += groupSize) {
        const auto group = std::span(_baseIDs).subspan(first, groupSize);
        tiles.insert(tiles.end(), group.begin(), group.end());
        if (withMoreTiles)
            std::ranges::transform(group, std::back_inserter(tiles), std::negate());
    }
    return tiles;
}

std::vector<int> ColorShortlist::similarTo(int baseID) const
{
    const auto found = _similar.find(baseID);
    return found == _similar.end() ? std::vector<int>() : found->second;
}

} // namespace korvel
