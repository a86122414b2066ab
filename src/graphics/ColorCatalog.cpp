/*
 * Reads the data once into two maps, one from id to colour and one from type to ids, from which
 * the lookups answer.
 */
#include "graphics/ColorCatalog.h"

#include <QStringList>

#include <algorithm>

namespace korvel {

namespace {

Color parseColor(const QString& text)
{
    const QStringList parts = text.split(',');
    // Parts are clamped, so "300,20,-5" gives 255, 20 and 0.
    const auto component = [&](int index) { return std::clamp(Value(parts.value(index).trimmed()).toInt(), 0, 255); };
    return {component(0), component(1), component(2)};
}

} // namespace

ColorCatalog::ColorCatalog(const Value& data) : _version(data["pav"].toString())
{
    for (const auto& [index, entry] : data["pal"].entries()) {
        const int id = entry["id"].toInt();
        _colors[id] = parseColor(entry["v"].toString());
        // An id that comes twice keeps its last colour but is listed once for each entry.
        _idsByType[entry["t"].toInt()].push_back(id);
    }
}

std::optional<Color> ColorCatalog::find(int id) const
{
    const auto found = _colors.find(id);
    return found == _colors.end() ? std::nullopt : std::optional(found->second);
}

std::vector<int> ColorCatalog::idsOfType(int type) const
{
    const auto found = _idsByType.find(type);
    return found == _idsByType.end() ? std::vector<int>() : found->second;
}

} // namespace korvel
