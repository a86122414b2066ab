/*
 * Loads skins, poses and characters, and turns them into records for the replies and into panel
 * entries. The constructor's order matters: a skin and its poses must be stored before `addPoses`
 * looks them up, and the characters come last because `genome` asks their skin for its type and
 * looks. Afterwards `entry` goes from a character's name to its skin, and from there to the pose
 * data. Unknown names stop the build.
 */
#include "Cast.h"

#include "core/Globals.h"
#include "utils/Utils.h"

namespace korvel::art {

namespace {

// The first skin is the default for characters that name none.
const QStringList SKINS = {"human", "dog"};
// The position in this list is the key under which `genome` stores a colour ("hair" becomes "1"),
// so reordering the list changes the meaning of the records.
const QStringList COLOR_SLOTS = {"skin", "hair",     "lips",      "shirt",  "pants",   "shoes",
                                 "hat",  "gloves",   "accessory", "iris",   "eyelids", "socks",
                                 "belt", "earrings", "eyewear",   "buckle", "cape"};

/// `base` with the members of `top` put over it, objects member by member.
Value overlaid(Value base, const Value& top)
{
    // Putting {"a": {"y": 3}} over {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y": 3}}. Values
    // that are not objects, lists included, are replaced whole.
    for (const auto& [key, value] : top.members())
        base.set(key, value.isObject() ? overlaid(base[key], value) : value);
    return base;
}

const Value& named(const Value& poses, const Value& name)
{
    // A source that gives no pose or face gets the one called "default", so both groups of a skin
    // need that entry as soon as a character relies on it.
    const Value& pose = poses[name.toString("default")];
    if (pose.isMissing())
        fail("there is no pose or face called " + name.toString());
    return pose;
}

} // namespace

Cast::Cast(Project& project)
{
    for (const QString& name : SKINS) {
        _skins.try_emplace(name, project, name);
        _poses.set(name, project.sources.readJson("skins/" + name + "-poses.json"));
        addPoses(project, name, "poses", Globals::EXPR_BODY);
        addPoses(project, name, "faces", Globals::EXPR_HEAD);
    }
    const Value lists = project.sources.readJson("characters.json");
    for (const auto& [listName, characters] : lists.members()) {
        Value& reply = listName == "communityCharacters" ? project.comicData : project.platformData;
        for (const Value& source : characters.items()) {
            reply.edit(listName).append(genome(source, project.colors));
            // Names are shared by all the lists: a later character of the same name takes the
            // earlier one's place here, though both have their record in a reply.
            _characters[source["name"].toString()] = {source["id"].toInt(), source["skin"].toString(SKINS[0])};
        }
    }
}

void Cast::addPoses(Project& project, const QString& skinName, const QString& group, int kind)
{
    Value& list = project.platformData.edit("presetPoses");
    for (const auto& [name, pose] : _poses[skinName][group].members()) {
        // The id counts on from what the list already holds, so poses, faces and the following
        // skins share one sequence. Changing the order of the calls renumbers the presets.
        list.append({{"id", list.size() + 1},
                     {"t1", Globals::TARGET_CHARACTER},
                     {"t2", skin(skinName).type()},
                     {"n", kind},
                     {"nm", name},
                     {"d", Utils::encode(skin(skinName).poseData(pose))}});
    }
}

Value Cast::genome(const Value& source, const Colors& colors) const
{
    const Skin& kind = skin(source["skin"].toString(SKINS[0]));
    Value slotColors = Value::object();
    for (const auto& [slot, color] : source["colors"].members()) {
        if (!COLOR_SLOTS.contains(slot))
            fail("there is no colour slot " + slot);
        slotColors.set(QString::number(COLOR_SLOTS.indexOf(slot)), colors.id(color.toString()));
    }
    Value record{{"id", source["id"]},
                 {"t", kind.type()},
                 {"n", source["name"]},
                 {"w", source["width"].toNumber(1)},
                 {"h", source["height"].toNumber(1)},
                 {"d", Utils::encode(kind.looks(source["looks"]))},
                 {"ex", Utils::encode(kind.plainExtraLooks().set("c", slotColors))},
                 {"m", 0},
                 {"hd", 0},
                 {"img", 1}};
    if (source.has("owner"))
        record.set("u", source["owner"]);
    return record;
}

Value Cast::entry(const Value& source) const
{
    const Character& who = character(source["character"].toString());
    const Skin& kind = skin(who.skin);
    const Value& poses = _poses[who.skin];
    // Three layers, the later one winning: the body pose, the face, then the keys that the source
    // itself gives.
    const Value pose = overlaid(named(poses["poses"], source["pose"]), named(poses["faces"], source["face"]));
    Value data = kind.poseData(overlaid(pose, source));
    // Mirroring comes after the layers are joined, so the source's own keys are mirrored too.
    if (source["mirrored"].toBool())
        data = kind.mirrored(data);
    return {{"a", 1},
            {"e", Utils::encode(data["e"])},
            {"id", who.id},
            {"k", 0},
            {"p", Utils::encode(data["p"])},
            {"px", Utils::encode(data["px"])},
            {"s", 0},
            {"sx", 1},
            {"skinType", kind.type()}};
}

const Cast::Character& Cast::character(const QString& name) const
{
    if (!_characters.contains(name))
        fail("there is no character called " + name);
    return _characters.at(name);
}

const Skin& Cast::skin(const QString& name) const
{
    if (!_skins.contains(name))
        fail("there is no skin called " + name);
    return _skins.at(name);
}

} // namespace korvel::art
