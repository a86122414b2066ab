/*
 * Files each set by id in `_sets`, along with its pool, and puts the id on the shelf for that pool
 * and kind. The constructor, `merge` and `addOwn` bring sets in; `has`, `list` and `search` all
 * start from `visibleOn`, and the last two narrow its records and hand out ids. An id on a shelf
 * must have its record in `_sets` by the time the shelf is read, because `visibleOn` looks it up
 * without a fallback.
 */
#include "assets/props/PropSetCatalog.h"

#include "assets/AssetHost.h"
#include "assets/props/PropSet.h"
#include "core/Globals.h"

#include <tuple>

namespace korvel {

namespace {

using Records = std::vector<const PropSetRecord*>;

std::vector<int> idsOf(const Records& records)
{
    std::vector<int> ids;
    std::ranges::transform(records, std::back_inserter(ids), &PropSetRecord::id);
    return ids;
}

/// The sets of one setting first, then by setting and scene, and those without a setting last.
void sortBySetting(Records& records, const QString& firstSetting)
{
    // Tuples compare field by field and false sorts before true. With "012" as the first setting,
    // "003.01", "012.02" and "012.01" become "012.01", "012.02", "003.01". The sort is stable, so
    // sets without a setting, which all compare equal, stay in shelf order.
    std::ranges::stable_sort(records, {}, [&](const PropSetRecord* record) {
        return std::tuple(record->setting.isEmpty(), record->settingNum() != firstSetting, record->settingNum().toInt(),
                          record->sceneNum());
    });
}

/// The first scene of each setting. A set without a setting stands for itself.
Records representatives(const Records& records)
{
    Records firsts;
    for (const PropSetRecord* record : records) {
        // A lower scene takes over the place its setting already has: "012.03", "005.01", "012.01"
        // give "012.01", "005.01".
        const auto first = std::ranges::find(firsts, record->settingNum(), &PropSetRecord::settingNum);
        if (record->setting.isEmpty() || first == firsts.end())
            firsts.push_back(record);
        else if (record->sceneNum() < (*first)->sceneNum())
            *first = record;
    }
    return firsts;
}

void replace(PropSetRecord& known, PropSetRecord record)
{
    // A known owner outlives the replacement, even when the new record names another.
    if (!known.owner.isEmpty())
        record.owner = known.owner;
    known = std::move(record);
}

} // namespace

PropSetCatalog::PropSetCatalog(const Value& data)
{
    for (const auto& [key, record] : data["userPropSets"].entries())
        append(PropSetRecord::read(record), Globals::POOL_MINE);
    for (const auto& [key, record] : data["presetPropSets"].entries())
        append(PropSetRecord::read(record), Globals::POOL_PRESET);
    for (const auto& [key, record] : data["lockedPropSets"].entries()) {
        // One shared set among the locked ones is enough to set `_hasSharedSets`.
        const bool shared = record["shared"].toInt() == 1;
        _hasSharedSets |= shared;
        append(PropSetRecord::read(record), shared ? Globals::POOL_COMMUNITY : Globals::POOL_LOCKED);
    }
}

void PropSetCatalog::merge(const Value& data)
{
    const bool community = !data["communityPropSets"].isNull();
    for (const auto& [key, fields] : data[community ? "communityPropSets" : "userPropSets"].entries()) {
        PropSetRecord record = PropSetRecord::read(fields);
        PropSetRecord* known = find(record.id);
        if (!known)
            append(std::move(record), community ? Globals::POOL_COMMUNITY : Globals::POOL_MINE);
        else if (!record.brief || (known->brief && !community))
            replace(*known, std::move(record));
    }
}

void PropSetCatalog::addOwn(const PropSetRecord& record)
{
    if (const PropSetRecord* known = find(record.id); known && !known->brief)
        return;
    std::vector<int>& shelf = shelfFor(record, Globals::POOL_MINE);
    // The set may be here already with a brief record; without this its id would be listed twice.
    std::erase(shelf, record.id);
    shelf.insert(shelf.begin(), record.id);
    _sets[record.id] = {record, Globals::POOL_MINE};
}

void PropSetCatalog::update(PropSetRecord record)
{
    if (PropSetRecord* known = find(record.id)) {
        // The thumbnail's version comes from the known record, whatever the new one holds.
        record.version = known->version;
        replace(*known, std::move(record));
    }
}

std::vector<int>& PropSetCatalog::shelfFor(const PropSetRecord& record, int pool)
{
    return _shelves[{pool, record.bkgdColor > 0 ? PropSet::BACKGROUND : PropSet::OBJECT}];
}

void PropSetCatalog::append(PropSetRecord record, int pool)
{
    // This order decides between children of equal z.
    std::ranges::stable_sort(record.props, {}, [](const Value& entry) { return entry["sz"].toNumber(); });
    const int id = record.id;
    shelfFor(record, pool).push_back(id);
    _sets[id] = {std::move(record), pool};
}

PropSetRecord* PropSetCatalog::find(int id)
{
    const auto found = _sets.find(id);
    return found == _sets.end() ? nullptr : &found->second.record;
}

int PropSetCatalog::poolOf(int id) const
{
    const auto found = _sets.find(id);
    return found == _sets.end() ? -1 : found->second.pool;
}

PropSetCatalog::Records PropSetCatalog::visibleOn(Shelf shelf) const
{
    Records records;
    // A shelf that was never filled counts as empty; the subscript would create it, which a const
    // method cannot do.
    if (const auto ids = _shelves.find(shelf); ids != _shelves.end()) {
        for (const int id : ids->second)
            records.push_back(&_sets.at(id).record);
    }
    std::erase_if(records, [](const PropSetRecord* record) { return record->hidden; });
    return records;
}

std::vector<int> PropSetCatalog::list(Shelf shelf, const QString& settingNum) const
{
    Records records = visibleOn(shelf);
    const bool presets = shelf.pool == Globals::POOL_PRESET;
    // The first visible set speaks for the whole shelf.
    const bool bySetting = !records.empty() && !records.front()->setting.isEmpty();

    // Presets are filtered even when their first set has no setting. On other shelves without
    // settings `settingNum` is ignored.
    if (!settingNum.isEmpty() && (presets || bySetting)) {
        std::erase_if(records, [&](const PropSetRecord* record) { return record->settingNum() != settingNum; });
        sortBySetting(records, settingNum);
    } else if (bySetting) {
        records = representatives(records);
    }

    // Runs on the representatives too, so the setting in use leads the preset picker.
    if (const QString current = assetHost().getTemplateSetting(); presets && !current.isEmpty())
        sortBySetting(records, current);
    return idsOf(records);
}

std::vector<int> PropSetCatalog::search(Shelf shelf, const QString& keywords) const
{
    // Every text contains the empty one, so empty keywords find all visible sets.
    const auto holds = [&](const QString& text) { return text.contains(keywords, Qt::CaseInsensitive); };
    Records records = visibleOn(shelf);
    std::erase_if(records, [&](const PropSetRecord* record) {
        return !holds(record->name) && !holds(record->owner) && !holds(assetHost().getSettingName(record->setting));
    });
    return idsOf(records);
}

} // namespace korvel
