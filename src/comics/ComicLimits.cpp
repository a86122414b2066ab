/*
 * Merges the server's comic data into the limits held so far, where many absent values leave what
 * stood before, and ties the width limits to a given default width.
 */
#include "comics/ComicLimits.h"

#include <algorithm>

namespace korvel {

namespace {

constexpr int PANELS_PER_ROW = 3;

constexpr auto ACTIVITY_CHARS = "chars";
constexpr auto ACTIVITY_POSES = "poses";

constexpr auto PANEL_STYLE_ALL = "all";
constexpr auto PANEL_STYLE_TITLE = "title";
constexpr auto PANEL_STYLE_DESC = "desc";

bool allows(const Value& rules, const Value& activity)
{
    return std::ranges::find(rules.items(), activity) != rules.items().end();
}

void readFlag(const Value& value, bool& flag)
{
    if (!value.isNull())
        flag = value.toBool();
}

} // namespace

void ComicLimits::read(const Value& data)
{
    // A maximum of 0 counts as not given, and then rows of three are counted: 4 rows allow 12
    // panels.
    if (const int panels = data["maxPanels"].toInt())
        maxPanels = panels;
    else if (const double rows = data["maxRows"].toInt(); rows != 0)
        maxPanels = toInt32(PANELS_PER_ROW * rows);
    maxPanelsFixed = maxPanelsFixed || data["maxRowsFixed"].toBool();

    // Without a nonzero default width, the default height and both width bounds are ignored too.
    if (const int width = data["defWidth"].toInt()) {
        defWidth = width;
        defHeight = data["defHeight"].toInt(defHeight);
        minWidth = data["minWidth"].toInt(minWidth);
        // A missing maximum gives 899, not 900.
        maxWidth = toInt32(data["maxWidth"].toNumber(MAX_WIDTH) - 1);
    }
    minHeight = data["minHeight"].toInt(minHeight);
    maxHeight = data["maxHeight"].toInt(maxHeight);
    readFlag(data["fixedWidth"], fixedWidth);
    readFlag(data["fixedHeight"], fixedHeight);
    lockBorders = data["ffl"].toBool();

    // A list that lacks an activity limits it to presets; no list leaves both flags alone.
    if (const Value& rules = data["rules"]; !rules.isNull()) {
        presetCharsOnly = !allows(rules, ACTIVITY_CHARS);
        presetPosesOnly = !allows(rules, ACTIVITY_POSES);
    }

    const QString style = data["pl"].toString();
    hasPanelTitles = style == PANEL_STYLE_ALL || style == PANEL_STYLE_TITLE;
    hasPanelDescriptions = style == PANEL_STYLE_ALL || style == PANEL_STYLE_DESC;
}

} // namespace korvel
