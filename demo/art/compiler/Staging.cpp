/*
 * Places props, sets, characters and bubbles, and writes the settings, the how-to panel and the
 * comics. The constructor turns each source set into a record, keeps it by name and adds it to a
 * reply; later steps look sets up there. All panels pass through panelRecord, which numbers the
 * items and calls itemEntry and bubbleEntry. Props are found by name in the platform data, so the
 * catalogue has to be filled before sets or panels are made from them.
 */
#include "Staging.h"

#include "Props.h"
#include "utils/Utils.h"

namespace korvel::art {

namespace {

enum PropType { LIBRARY_PROP, PROP_SET };

constexpr QSize PANEL_SIZE(295, 300);
constexpr double DEFAULT_ZOOM = 0.76;
constexpr int FONT_ID = 4;
/// Any time but 0, which would tell the app that the panel was never saved.
constexpr int SAVE_TIME = 1700000000;
/// The image state of a panel that has its picture.
constexpr int HAS_IMAGE = 2;

const std::map<QString, int> BUBBLE_SHAPES = {{"speech", 0}, {"caption", 1}, {"thought", 4}, {"shout", 6}, {"bare", 7}};
constexpr int THOUGHT_TAIL = 2;

} // namespace

Staging::Staging(Project& project, const Cast& cast) : _project(project), _cast(cast)
{
    const Value lists = project.sources.readJson("sets.json");
    for (const auto& [listName, sets] : lists.members()) {
        Value& reply = listName == "communityPropSets" ? project.comicData : project.platformData;
        // Each record is stored before the next is made, so a set may extend or hold sets that
        // come before it; one that comes later is not found and fails.
        for (const Value& source : sets.items())
            reply.edit(listName).append(_sets[source["name"].toString()] = setRecord(source));
    }
}

const Value& Staging::set(const QString& name) const
{
    if (!_sets.contains(name))
        fail("there is no set called " + name);
    return _sets.at(name);
}

Value Staging::setRecord(const Value& source) const
{
    // The entries of the base come first and keep their z: after a base of 3 entries the first new
    // item gets z = 3.
    Value entries = source.has("extends") ? set(source["extends"].toString())["p"] : Value::list();
    for (const Value& item : source["items"].items())
        entries.append(itemEntry(item, entries.size()));
    const Value& border = source["border"];
    Value record{{"id", source["id"]},
                 {"n", source["name"]},
                 {"k", source.has("color") ? _project.colors.id(source["color"].toString()) : 0},
                 {"bs", source["gradient"].toInt()},
                 {"scene", "set" + source["id"].toString()},
                 {"b", Utils::encode({{"Dx", border[0]}, {"Dy", border[1]}, {"Bx", border[2]}, {"By", border[3]}})},
                 {"p", entries},
                 {"d", Value::list()},
                 {"hd", 0}};
    if (source.has("setting"))
        record.set("setting", source["setting"]);
    if (source.has("owner"))
        record.set("u", source["owner"]);
    return record;
}

Value Staging::propEntry(const Value& source) const
{
    const auto& props = _project.platformData["p"].items();
    const auto prop = std::ranges::find_if(props, [&](const Value& record) { return record["n"] == source["prop"]; });
    if (prop == props.end())
        fail("there is no prop called " + source["prop"].toString());
    Value entry{{"id", (*prop)["id"]}, {"s", int(LIBRARY_PROP)}};
    for (int slot = 0; const QString& key : PROP_COLOR_KEYS) {
        const Value& chosen = source["colors"][slot++];
        // An empty place in the colours keeps the prop's default, and a key that the prop lacks
        // becomes 0. With [null, red] only c2 changes.
        entry.set(key, chosen.isNull() ? (*prop)[key].toInt() : _project.colors.id(chosen.toString()));
    }
    return entry;
}

Value Staging::itemEntry(const Value& source, qsizetype z) const
{
    Value entry;
    if (source.has("character")) {
        // A character's entry skips the flip and the opacity below, but place, z, rotation and
        // scale are set here for all kinds.
        entry = _cast.entry(source);
    } else {
        entry = source.has("set") ? Value{{"id", set(source["set"].toString())["id"]}, {"s", int(PROP_SET)}, {"c", 0}}
                                  : propEntry(source);
        entry.set("sx", source["mirrored"].toBool() ? -1 : 1).set("sy", 1).set("a", source["opacity"].toNumber(100));
    }
    entry.set("x", source["at"][0].toNumber()).set("y", source["at"][1].toNumber()).set("z", z);
    return entry.set("r", source["rotation"].toNumber()).set("sz", source["scale"].toNumber(1)).set("sh", 0);
}

Value Staging::bubbleEntry(const Value& source, const Value& items, qsizetype z) const
{
    const QString kind = source["kind"].toString("speech");
    if (!BUBBLE_SHAPES.contains(kind))
        fail("there is no bubble of the kind " + kind);
    // The position among all items, which is also the z that panelRecord gives; -1 means that no
    // speaker was found. If a character appears twice, the later one is taken.
    int target = -1;
    for (int i = 0; i < items.size(); ++i) {
        // Without the has check, a bubble with no speaker could match an item that is no
        // character.
        if (source.has("speaker") && items[i]["character"] == source["speaker"])
            target = i;
    }
    const int black = _project.colors.id("black");
    const Value style{{"f", FONT_ID}, {"s", source["size"].toNumber(14)}, {"c", black}, {"v", 0}};
    return {{"x", source["at"][0]},
            {"y", source["at"][1]},
            {"sm", BUBBLE_SHAPES.at(kind)},
            {"s", kind == "thought" ? THOUGHT_TAIL : 0},
            {"w", source["width"].toNumber()},
            {"z", z},
            {"r", 0},
            {"p", 5},
            {"t", source["text"]},
            {"ff", QString::number(FONT_ID)},
            {"st", Utils::encode(Value::object().set("0", style))},
            {"tgt", target},
            {"k", _project.colors.id(source["color"].toString("white"))},
            {"ex", Utils::encode(
                       {{"o", source.has("tail") ? source["tail"] : nullptr}, {"b", 1.5}, {"bc", black}, {"l", 0}})}};
}

Value Staging::panelRecord(const Value& source) const
{
    const Value& items = source["items"];
    // A panel whose first item is a set takes over its colour and gradient unless the source gives
    // its own; without such a set both fall back to 0.
    const Value backdrop = items[0].has("set") ? set(items[0]["set"].toString()) : Value();
    Value record{{"c", Value::list()},
                 {"p", Value::list()},
                 {"d", Value::list()},
                 {"w", source["width"].toNumber(PANEL_SIZE.width())},
                 {"h", PANEL_SIZE.height()},
                 {"z", source["zoom"].toNumber(DEFAULT_ZOOM)},
                 {"k", source.has("color") ? _project.colors.id(source["color"].toString()) : backdrop["k"].toInt()},
                 {"bs", source["gradient"].toInt(backdrop["bs"].toInt())},
                 {"m", SAVE_TIME},
                 {"x", source["camera"][0].toNumber()},
                 {"y", source["camera"][1].toNumber()},
                 {"r", 0},
                 {"im", HAS_IMAGE}};
    // Characters and props go to separate lists but share one count of z, so that they can overlap
    // in any order: a set, a character and a prop leave z 0 and 2 in p and 1 in c.
    for (qsizetype z = 0; z < items.size(); ++z)
        record.edit(items[z].has("character") ? "c" : "p").append(itemEntry(items[z], z));
    // Bubbles have a count of their own, which starts from 0.
    for (const Value& bubble : source["bubbles"].items())
        record.edit("d").append(bubbleEntry(bubble, items, record["d"].size()));
    return record;
}

void Staging::writeSettings() const
{
    const Value arrangements = _project.sources.readJson("template-scenes.json");
    for (const auto& [name, record] : _sets) {
        if (!record.has("setting"))
            continue;
        Value replies;
        for (Value scene : arrangements.items()) {
            // The scene is a copy, so each setting starts from an untouched arrangement. As the
            // set becomes the first item, panelRecord also takes colour and gradient from it where
            // the arrangement names none.
            scene.edit("items").edit(0).set("set", name);
            replies.append({{"sceneData", panelRecord(scene)}});
        }
        _project.content.writeJson("settings/" + record["setting"].toString() + ".json", replies);
    }
}

void Staging::writeHowTo() const
{
    _project.content.writeJson("how-to.json", panelRecord(_project.sources.readJson("how-to.json")));
}

void Staging::writeComics() const
{
    for (const QString& fileName : _project.sources.find("comics", "*.json")) {
        const Value source = _project.sources.readJson(fileName);
        Value comic{{"title", source["title"]}, {"extra", Value::object()}};
        if (source.has("setting")) {
            QStringList ids;
            // Ids are written in hexadecimal: 255 becomes ff.
            for (const Value& name : source["characters"].items())
                ids << QString::number(_cast.idOf(name.toString()), 16);
            comic.set("extra", {{"setting", source["setting"]}, {"chars", ids.join(',')}, {"numChars", ids.size()}});
        }
        // The scenes list comes into being with the first panel, so a comic without panels has no
        // such key.
        for (const auto& [key, panel] : source["panels"].members())
            comic.edit("scenes").append({{"key", key}, {"record", panelRecord(panel)}});
        _project.content.writeJson(fileName, comic);
    }
}

} // namespace korvel::art
