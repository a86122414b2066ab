#pragma once

#include <QString>

/// The rules by which body parts are named. The two sides of a pair end in "1" and "2".
namespace korvel::PartNames {

/// The name by which the user knows a part: "upperArm1" is "arm" and "hairBehind" is "hair". Asymmetrical names keep
/// their segment and side: "upperarm1".
QString normalizePartName(const QString& name, bool isAssymetrical = false);
/// The key of a part's random looks: "upperArm1" is "arm", but "hairBehind" stays.
QString simplifyPartName(const QString& name);
/// The final digit from 1 to 9, or nothing.
QString getSuffix(const QString& name);
/// The name without its side.
QString baseName(const QString& name);
/// The same part of the other side; empty for a part without a side.
QString oppositeName(const QString& name);

} // namespace korvel::PartNames
