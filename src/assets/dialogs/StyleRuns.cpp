/*
 * Holds the runs in a map sorted by their first character, each with only the features that it
 * changes. A lookup therefore walks back from a character until a run names the feature. The run
 * at 0 is never erased, which gives each walk an end to fall back to.
 */
#include "assets/dialogs/StyleRuns.h"

#include <algorithm>

namespace korvel {

StyleRuns::StyleRuns(const Value& runs)
{
    for (const auto& [key, run] : runs.entries()) {
        bool isIndex = false;
        const qint64 index = key.toLongLong(&isIndex);
        if (isIndex && index >= 0 && run.isObject())
            _runs[index] = run;
    }
}

Value StyleRuns::toValue() const
{
    Value runs = Value::object();
    for (const auto& [index, run] : _runs)
        runs.set(QString::number(index), run);
    return runs;
}

std::optional<double> StyleRuns::feature(QLatin1StringView key, int index) const
{
    // `upper_bound` is the first run past the index, so its reverse starts at the run in force:
    // with runs at 0 and 5, index 7 tries 5, then 0.
    for (auto run = std::make_reverse_iterator(_runs.upper_bound(std::max(index, 0))); run != _runs.rend(); ++run) {
        if (const Value& value = run->second[key]; !value.isNull() && value != Value(""))
            return value.number();
    }
    return std::nullopt;
}

void StyleRuns::setFirst(QLatin1StringView key, double value)
{
    _runs[0].set(key, value);
}

void StyleRuns::setThroughout(QLatin1StringView key, double value, qsizetype textLength)
{
    if (textLength > 0) {
        for (auto& [index, run] : _runs)
            run.remove(key);
        // Must follow the removal above, which is what empties runs.
        std::erase_if(_runs, [&](const auto& entry) {
            return entry.first > 0 && (entry.first >= textLength || entry.second.size() == 0);
        });
    }
    setFirst(key, value);
}

std::vector<int> StyleRuns::fonts(qsizetype textLength) const
{
    std::vector<int> ids;
    for (const auto& [index, run] : _runs) {
        const Value& font = run[FEATURE_FONT];
        if (index <= textLength && !font.isNull() && std::ranges::count(ids, font.toInt()) == 0)
            ids.push_back(font.toInt());
    }
    return ids;
}

} // namespace korvel
