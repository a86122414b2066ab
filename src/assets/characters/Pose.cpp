/*
 * Sorts the ready-made poses of the platform data into one catalogue that the static methods
 * share. A record goes in twice: whole under its id, and as a bare id in the list of its pool,
 * target type, skin type and kind. `setData` has to run first, since until then each lookup comes
 * up empty.
 */
#include "assets/characters/Pose.h"

#include "assets/flash/PartNames.h"
#include "core/Globals.h"
#include "io/FileLoader.h"
#include "io/Net.h"
#include "runtime/device/Random.h"
#include "utils/Utils.h"

#include <array>
#include <map>

namespace korvel {

using namespace Globals;

namespace {

constexpr int UNSET = -1;

/// Pool, target type, skin type and kind.
using ListKey = std::array<int, 4>;

struct Catalogue {
    int version = 0;
    std::map<int, Pose> poses;
    std::map<ListKey, std::vector<int>> lists;

    void add(int pool, const Value& record)
    {
        if (!record.isObject())
            return;
        const Pose pose(record);
        // A repeated id is listed again, but `emplace` keeps the pose that came first, so both
        // entries lead to that one.
        lists[{pool, pose.targetType(), pose.targetSubtype(), pose.targetMode()}].push_back(pose.id());
        poses.emplace(pose.id(), pose);
    }
};

Catalogue catalogue;

QString thumbnailKind(int mode)
{
    switch (mode) {
    case MODE_PARTS_EXPR: return "expr";
    case MODE_PARTS_LOOKS: return "look";
    default: return "pose";
    }
}

} // namespace

void Pose::setData(const Value& rawData)
{
    // The assignment drops the old poses and lists together, which is what ends the life of
    // earlier `getPose` pointers.
    catalogue = {rawData["pv"].toInt()};
    for (const Value& record : rawData["userPoses"].items())
        catalogue.add(POOL_MINE, record);
    for (const Value& record : rawData["presetPoses"].items())
        catalogue.add(record["nm"].toString() == "default" ? POOL_NEW : POOL_PRESET, record);
}

const Pose* Pose::getPose(int id)
{
    const auto found = catalogue.poses.find(id);
    return found == catalogue.poses.end() ? nullptr : &found->second;
}

std::vector<int> Pose::getList(int pool, int targetType, int skinType, int kind)
{
    // Asking for an unknown key adds an empty list under it; the caller gets a copy either way.
    return catalogue.lists[{pool, targetType, skinType, kind}];
}

Value Pose::getRandom(int targetType, int skinType, int kind, int pool)
{
    const std::vector<int> ids = getList(pool, targetType, skinType, kind);
    // `add` stores a pose for each id it lists, so `getPose` cannot return null here.
    return ids.empty() ? Value() : getPose(ids[Random::below(static_cast<int>(ids.size()))])->getPoseData();
}

QString Pose::getURL(int mode, int skinType, const QString& partName, int value)
{
    const QString part = partName.isEmpty() ? QString() : PartNames::normalizePartName(partName) + '-';
    return Net::serverDynamic() + "app/" + thumbnailKind(mode) + "/char-" + QString::number(skinType) + "/_" + part +
           QString::number(value) + FileLoader::v(catalogue.version) + ".png";
}

Pose::Pose(const Value& record)
    : _id(record["id"].toInt()),
      _name(record["nm"].toString()),
      _targetType(record["t1"].toInt(UNSET)),
      _targetSubtype(record["t2"].toInt(UNSET)),
      _targetMode(record["n"].toInt(UNSET)),
      _data(Utils::decode(record["d"].toString()))
{
}

} // namespace korvel
