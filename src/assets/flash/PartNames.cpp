/*
 * Derives the related names of a body part from the text of its name alone, without asking whether
 * such a part exists.
 */
#include "assets/flash/PartNames.h"

#include <QRegularExpression>

namespace korvel::PartNames {

namespace {

bool hasSide(const QString& name)
{
    return name.endsWith('1') || name.endsWith('2');
}

} // namespace

QString normalizePartName(const QString& name, bool isAssymetrical)
{
    static const QRegularExpression layer("behind");
    static const QRegularExpression layerSegmentAndSide("behind|upper|lower|[0-9]");
    // Lower case comes first, or the pattern would miss the "Behind" of "hairBehind". Matches are
    // removed anywhere in the name.
    return name.toLower().remove(isAssymetrical ? layer : layerSegmentAndSide);
}

QString simplifyPartName(const QString& name)
{
    QString base = baseName(name);
    for (const QString segment : {"upper", "lower"}) {
        // The prefix has to match in lower case, and only a name that loses one is lowered:
        // "upperArm1" becomes "Arm1" without its side, then "arm".
        if (base.startsWith(segment))
            return base.mid(segment.size()).toLower();
    }
    return base;
}

QString getSuffix(const QString& name)
{
    return !name.isEmpty() && name.back() >= '1' && name.back() <= '9' ? name.right(1) : QString();
}

QString baseName(const QString& name)
{
    return hasSide(name) ? name.chopped(1) : name;
}

QString oppositeName(const QString& name)
{
    return hasSide(name) ? name.chopped(1) + (name.endsWith('1') ? '2' : '1') : QString();
}

} // namespace korvel::PartNames
