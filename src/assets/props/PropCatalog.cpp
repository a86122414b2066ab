/*
 * Turns the server's records into a lookup by id and a separate list of the ids that may be shown.
 * Searches run over that list, so a hidden prop can still be found by its id but never turns up in
 * a search.
 */
#include "assets/props/PropCatalog.h"

namespace korvel {

PropCatalog::PropCatalog(const Value& records)
{
    for (const auto& [key, fields] : records.entries()) {
        const PropRecord record = PropRecord::read(fields);
        _records[record.id] = record;
        if (!record.hidden)
            _visibleIDs.push_back(record.id);
    }
}

const PropRecord* PropCatalog::find(int id) const
{
    const auto found = _records.find(id);
    return found == _records.end() ? nullptr : &found->second;
}

std::vector<int> PropCatalog::search(const QString& keywords) const
{
    std::vector<int> ids = _visibleIDs;
    // Each visible id was listed right after its record was stored, so `find` cannot give null
    // here.
    std::erase_if(ids, [&](int id) { return !find(id)->searchIndex.contains(keywords, Qt::CaseInsensitive); });
    return ids;
}

bool PropCatalog::isRestricted(int id) const
{
    const PropRecord* record = find(id);
    return !record || record->restricted;
}

} // namespace korvel
