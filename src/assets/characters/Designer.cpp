/*
 * Flattens the step trees of the platform data into a table by normalised part and field, and
 * answers lookups from it. Until init has run, the table is empty and lookups find nothing. Each
 * list is sorted as it is read, which the binary search for the nearest step relies on.
 */
#include "assets/characters/Designer.h"

#include "assets/flash/PartNames.h"

#include <QHash>

#include <algorithm>

namespace korvel {

namespace {

using StepsByField = QHash<QString, std::vector<double>>;

QHash<QString, StepsByField> table;

void readLeaf(const Value& leaf)
{
    const QString part = leaf["part"].toString();
    const QString field = leaf["stretch"].toString();
    if (part.isEmpty() || field.isEmpty() || !leaf["list"].isList())
        return;
    std::vector<double> steps;
    for (const Value& item : leaf["list"].items()) {
        // Items that are not numbers are dropped, so step indexes count the numeric ones alone.
        if (const auto step = item.number())
            steps.push_back(*step);
    }
    std::ranges::sort(steps);
    // A later leaf for the same normalised part and field replaces the earlier list, so
    // "designerMore" overrides "designer".
    table[PartNames::normalizePartName(part)][field] = steps;
}

void readTree(const Value& node)
{
    if (node["steps"].isNull())
        readLeaf(node);
    for (const auto& [name, child] : node["steps"].entries())
        readTree(child);
}

StepsByField fieldsOf(const QString& part)
{
    return table.value(PartNames::normalizePartName(part));
}

} // namespace

void Designer::init(const Value& platformData)
{
    if (platformData["designer"].size() == 0)
        return;
    readTree(platformData["designer"][0]);
    readTree(platformData["designerMore"]);
}

bool Designer::hasPart(const QString& part)
{
    return !fieldsOf(part).isEmpty();
}

QString Designer::getField(const QString& part, bool horizontal, bool vertical)
{
    const StepsByField fields = fieldsOf(part);
    const auto firstOf = [&](std::initializer_list<QString> candidates) {
        const auto* found = std::ranges::find_if(candidates, [&](const QString& it) { return fields.contains(it); });
        return found == candidates.end() ? QString() : *found;
    };
    // Also taken when neither direction is asked for. Candidates are tried in order, so a scale
    // wins over a shift.
    if (!horizontal)
        return firstOf({"scaleY", "y"});
    return vertical ? firstOf({"scaleXY"}) : firstOf({"scaleX", "x"});
}

std::vector<double> Designer::getSteps(const QString& part, const QString& field)
{
    return fieldsOf(part).value(field);
}

int Designer::getNumSteps(const QString& part, const QString& field)
{
    return static_cast<int>(getSteps(part, field).size());
}

std::optional<double> Designer::getListValue(const QString& part, const QString& field, int index)
{
    const auto steps = getSteps(part, field);
    return index >= 0 && index < std::ssize(steps) ? std::optional(steps[index]) : std::nullopt;
}

int Designer::getListIndex(const QString& part, const QString& field, double value)
{
    const auto steps = getSteps(part, field);
    const auto above = static_cast<int>(std::ranges::upper_bound(steps, value) - steps.begin());
    // An empty list gives 0 as well, for which getListValue returns nothing.
    if (above == 0)
        return 0;
    // With steps 1, 2 and 4, the value 3 gives above = 2 and a midpoint of 3, so index 1; 3.5
    // gives index 2. Beyond the last step, the last index is returned.
    return above < std::ssize(steps) && value > (steps[above - 1] + steps[above]) / 2 ? above : above - 1;
}

} // namespace korvel
