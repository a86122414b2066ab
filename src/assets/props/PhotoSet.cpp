/*
 * Keeps the loaded photo sets in one value shared by all the static methods: `init` replaces it,
 * `restart` empties it, and the lookups read it afresh each time.
 */
#include "assets/props/PhotoSet.h"

#include "assets/props/PropPhoto.h"

namespace korvel {

namespace {

/// By set id.
Value sets;

} // namespace

void PhotoSet::init(const Value& loadedData)
{
    sets = loadedData["phs"];
}

void PhotoSet::restart()
{
    sets = {};
}

bool PhotoSet::exists()
{
    // An object counts even with no sets in it, so true does not promise that `getList` finds any.
    return sets.isObject() || sets.size() > 0;
}

std::vector<int> PhotoSet::getList()
{
    std::vector<int> ids;
    for (const auto& [id, set] : sets.entries())
        ids.push_back(id.toInt());
    return ids;
}

std::vector<int> PhotoSet::getPhotos(int photoSetID)
{
    std::vector<int> ids;
    for (const auto& [key, photo] : sets[photoSetID]["photos"].entries())
        ids.push_back(photo["id"].toInt());
    return ids;
}

QString PhotoSet::getURL(int photoSetID)
{
    const Value& set = sets[photoSetID];
    return set.isNull() ? QString() : PropPhoto::getURL(set["icon"].toInt());
}

Value PhotoSet::getPropPhotoData()
{
    Value photos = Value::list();
    for (const auto& [id, set] : sets.entries()) {
        // Photos are not compared, so one that is in two sets is listed twice.
        for (const auto& [key, photo] : set["photos"].entries())
            photos.append(photo);
    }
    return {{"lockedPropPhotos", photos}};
}

} // namespace korvel
