#pragma once

#include "runtime/data/Value.h"

#include <vector>

namespace korvel {

/// The steps in which the server lets each body part be stretched or shifted.
///
/// Parts go by their normalised names, so "upperArm1" and "lowerArm2" both mean "arm". A field is "scaleX", "scaleY",
/// "scaleXY", "x" or "y".
class Designer {
public:
    /// Adds the step trees of the platform data to the table.
    static void init(const Value& platformData);

    static bool hasPart(const QString& part);
    /// The field that a stretch in that direction changes; empty when the part has none.
    static QString getField(const QString& part, bool horizontal, bool vertical);
    /// In ascending order; empty for an unknown part or field.
    static std::vector<double> getSteps(const QString& part, const QString& field);
    static int getNumSteps(const QString& part, const QString& field);
    static std::optional<double> getListValue(const QString& part, const QString& field, int index);
    /// The index of the step nearest to `value`; a midpoint goes to the lower step.
    static int getListIndex(const QString& part, const QString& field, double value);
};

} // namespace korvel
