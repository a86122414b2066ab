/*
 * Turns the short keys of one set's data into the named fields of a `PropSetRecord`.
 */
#include "assets/props/PropSetRecord.h"

namespace korvel {

PropSetRecord PropSetRecord::read(const Value& record)
{
    // `brief` goes by the presence of its key, not by its value, while a `setting` that counts as
    // false becomes the empty text.
    PropSetRecord set{
        .id = record["id"].toInt(),
        .name = record["n"].toString(),
        .owner = record["u"].toString(),
        .bkgdColor = record["k"].toInt(),
        .bkgdGradient = record["bs"].toInt(),
        .sceneKey = record["scene"].toString(),
        .setting = record["setting"].toBool() ? record["setting"].toString() : QString(),
        .border = record["b"].toString(),
        .hidden = record["hd"].toInt() == 1,
        .locked = record["locked"].toInt() == 1,
        .brief = !record["brief"].isNull(),
        .version = record["v"].toInt(),
    };
    // The props keep the order of the data here.
    for (const auto& [key, entry] : record["p"].entries())
        set.props.push_back(entry);
    return set;
}

} // namespace korvel
