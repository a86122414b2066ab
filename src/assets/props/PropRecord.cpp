/*
 * Reads one catalogue record and takes the cautious side where a flag is missing: without "hd" the
 * prop is hidden, and without "r" it is restricted.
 */
#include "assets/props/PropRecord.h"

#include "assets/props/PropEntry.h"

namespace korvel {

PropRecord PropRecord::read(const Value& record)
{
    PropRecord prop{
        .id = record["id"].toInt(),
        .name = record["n"].toString(),
        .searchIndex = record["n"].toString(),
        .hidden = record["hd"].toNumber(1) != 0,
        .restricted = record["r"].toNumber(1) != 0,
        .colors = PropEntry::readColors(record),
        .hasGradients = record["gr"].toInt() == 1,
        .version = record["v"].toInt(),
    };
    if (record["w"].toBool())
        prop.searchIndex += ' ' + record["w"].toString();
    // The text "1,,3" gives the slots 1 and 3, and an empty text gives none.
    for (const QString& slot : record["t"].toString().split(',', Qt::SkipEmptyParts))
        prop.transparentSlots.push_back(Value(slot).toInt(-1));
    return prop;
}

} // namespace korvel
