/*
 * Keeps the packs in one list that `setData` rebuilds from scratch, so a pointer from either
 * getter holds only until the next `setData`.
 */
#include "assets/props/PropPack.h"

#include "assets/props/PropSimple.h"
#include "utils/Utils.h"

namespace korvel {

namespace {

std::vector<PropPack> packs;

/// The content is a list of ids, "free" for none, or any other text for all.
std::vector<int> propsOf(const Value& content)
{
    std::vector<int> ids;
    // The text "random" is neither a list nor "free", so it takes all props and is shuffled below.
    // Other text takes them all in the order `getAll` gives.
    if (content.isString() && content.toString() != "free")
        ids = PropSimple::getAll();
    for (const Value& id : content.items())
        ids.push_back(id.toInt());

    if (content.isList() || content.toString() == "random")
        Utils::shuffle(ids);
    // A list may name props that the catalogue lacks, and these are dropped.
    std::erase_if(ids, [](int id) { return !PropSimple::exists(id); });
    return ids;
}

} // namespace

void PropPack::setData(const Value& records)
{
    packs.clear();
    for (const auto& [key, record] : records.entries())
        packs.push_back({record["id"].toInt(), propsOf(record["p"])});
}

int PropPack::getNum()
{
    return static_cast<int>(packs.size());
}

const PropPack* PropPack::getPackByIndex(int index)
{
    return index >= 0 && index < getNum() ? &packs[index] : nullptr;
}

const PropPack* PropPack::getPackByID(int id)
{
    const auto found = std::ranges::find(packs, id, &PropPack::id);
    return found == packs.end() ? nullptr : &*found;
}

} // namespace korvel
