#pragma once

#include "runtime/data/Value.h"

#include <map>
#include <vector>

namespace korvel {

/// The styles of a bubble's text: runs that each begin at a character and name some of four features. This app draws
/// a whole text in the style of its first character, but keeps the other runs for the web editor.
class StyleRuns {
public:
    static constexpr QLatin1StringView FEATURE_FONT{"f"};
    static constexpr QLatin1StringView FEATURE_SIZE{"s"};
    static constexpr QLatin1StringView FEATURE_COLOR{"c"};
    static constexpr QLatin1StringView FEATURE_STYLE{"v"};

    /// One empty run at the first character, which is always there.
    StyleRuns() = default;
    /// From an object of runs by character index. Members with any other key are dropped.
    explicit StyleRuns(const Value& runs);

    Value toValue() const;

    /// From the nearest run at or before the character that has the feature.
    std::optional<double> feature(QLatin1StringView key, int index = 0) const;
    /// Sets the feature of the first run.
    void setFirst(QLatin1StringView key, double value);
    /// Makes the feature hold for a whole text of that length, and drops the runs that this leaves without effect.
    void setThroughout(QLatin1StringView key, double value, qsizetype textLength);

    /// The distinct fonts of the runs that begin within a text of that length or right behind it, in order.
    std::vector<int> fonts(qsizetype textLength) const;

private:
    std::map<qint64, Value> _runs{{0, Value::object()}};
};

} // namespace korvel
