/*
 * Loads a skin, writes its movies and turns names into the numbers of genomes and poses. The
 * constructor reads the part names first, as their order fixes the place of each part in the
 * number lists, then takes each movie through writeFiles and learnParts. Looks and poses go
 * through byPart, which spreads groups over parts, and indexes, which finds a name's position.
 * Those methods rely on the constructor's check that each part has art.
 */
#include "Skin.h"

#include "MovieWriter.h"

#include <QtMath>

namespace korvel::art {

namespace {

/// Where the app puts a pupil that looks straight ahead, and how far it moves it from there.
constexpr QPointF PUPIL_REST(-4.85, -0.45);
constexpr double PUPIL_REACH = 5;
constexpr int LOOKS_VERSION = 2;

const std::map<QString, QString> KIND_KEYS = {{"part", "p"}, {"look", "l"}, {"expression", "e"}};

QString instanceName(const Drawing& clip)
{
    if (clip.slot > 0)
        return clip.slot == 1 ? "fill" : QString("fill%1").arg(clip.slot);
    return clip.name();
}

Value metaTree(const Drawing& clip)
{
    Value node = Value::object();
    if (const QString name = instanceName(clip); !name.isEmpty())
        node.set("n", name);
    if (KIND_KEYS.contains(clip.tag))
        node.set(KIND_KEYS.at(clip.tag), 1);
    if (clip.tag == "skin")
        node.set("c", "com.korvel.character::" + clip.attribute("class"));
    for (const Drawing& child : clip.children) {
        if (!child.shape)
            node.edit("a").append(metaTree(child));
    }
    return node;
}

QStringList labels(const Drawing& clip, const QString& tag)
{
    QStringList found;
    for (const Drawing& child : clip.children) {
        if (child.tag == tag)
            found << child.attribute("label");
    }
    return found;
}

// The second eye moves the opposite way sideways: a gaze of 1 to the side and 0 down puts eye1 at
// x = 0.15 and eye2 at x = -9.85.
Value pupils(double x, double y)
{
    const auto pupil = [&](double sideways) {
        return Value{{"x", PUPIL_REST.x() + sideways * PUPIL_REACH}, {"y", PUPIL_REST.y() + y * PUPIL_REACH}};
    };
    return {{"eye1", pupil(x)}, {"eye2", pupil(-x)}};
}

} // namespace

Skin::Skin(Project& project, const QString& name)
{
    const Value source = project.sources.readJson("skins/" + name + ".json");
    _description = source["description"];
    _groups = source["groups"];
    for (const Value& part : _description["parts"].items())
        _partNames << part.toString();
    for (const auto& [slot, color] : source["defaultColors"].entries())
        _description.edit("defaultColor").set(slot.toInt(), project.colors.id(color.toString()));
    for (const Value& fileName : source["movies"].items()) {
        const Drawing movie = project.sketchbook.draw("skins/" + fileName.toString());
        writeFiles(project, movie);
        learnParts(movie);
    }
    // Checked after the last movie, since the parts may be spread over several.
    for (const QString& partName : _partNames) {
        if (!_parts.contains(partName))
            fail(QString("the skin %1 has no art for %2").arg(name, partName));
    }
    project.platformData.edit("skins").append(_description);
}

void Skin::writeFiles(Project& project, const Drawing& movie) const
{
    const QString stem = QString("%1character-%2-%3").arg(ART_PATH, movie.attribute("file")).arg(project.version);
    project.files.write(stem + "-codeless.swf", writeMovie(movie));
    project.files.writeJson(stem + ".swf.json", {{"a", Value::list({metaTree(movie)})}});
    // The three lists grow together, so that one index stands for the same movie in each.
    project.platformData.edit("fc").append(stem + "-codeless.swf");
    project.platformData.edit("fcm").append(stem + ".swf.json");
    project.platformData.edit("fcs").append(type());
}

void Skin::learnParts(const Drawing& movie)
{
    std::map<QString, QStringList> looks;
    for (const Drawing& clip : movie.children) {
        // Clips that differ only after the underscore are turns of one part: head_1 and head_2
        // both count as head.
        const QString partName = clip.name().section('_', 0, 0);
        // The map starts empty for each movie, so a part that comes again in a later movie adds
        // its looks behind the earlier ones and their numbers go on.
        const auto [known, isFirstTurn] = looks.emplace(partName, labels(clip, "look"));
        // A look that one turn lacks would be lost from every genome that is loaded while the figure stands in that
        // turn.
        if (known->second.size() != labels(clip, "look").size())
            fail(clip.name() + " has not as many looks as the other turns");
        if (!isFirstTurn)
            continue;
        Part& part = _parts[partName];
        // The angle at which the art is placed, taken from its matrix; poseData adds the pose's
        // angles to it.
        part.rotation = qRadiansToDegrees(std::atan2(clip.matrix.m12(), clip.matrix.m11()));
        part.looks += known->second;
        // Only the first look is read for expressions, so its order sets the numbers for the other
        // looks too.
        if (const auto look = std::ranges::find(clip.children, "look", &Drawing::tag); look != clip.children.end())
            part.expressions += labels(*look, "expression");
    }
}

std::map<QString, Value> Skin::byPart(const Value& values) const
{
    std::map<QString, Value> spread;
    for (const auto& [name, value] : values.members()) {
        const Value parts = _groups.has(name) ? _groups[name] : Value::list({name});
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (indexOf(parts[i].toString()) < 0)
                fail("there is no body part " + parts[i].toString());
            // A list is matched to the parts of the group by position. When two names cover the
            // same part, the one that comes later wins.
            spread[parts[i].toString()] = value.isList() ? value[i] : value;
        }
    }
    return spread;
}

Value Skin::indexes(const Value& names, QStringList Part::*choices) const
{
    // Parts that are not named keep 0, their first choice. With the parts head and hair and the
    // hair looks bald and bob, {hair: bob} gives [0, 1].
    Value result = Value::list(Value::Items(_partNames.size(), 0));
    for (const auto& [partName, label] : byPart(names)) {
        const qsizetype index = (_parts.at(partName).*choices).indexOf(label.toString());
        if (index < 0)
            fail(QString("%1 has nothing called \"%2\"").arg(partName, label.toString()));
        result.set(indexOf(partName), index);
    }
    return result;
}

Value Skin::looks(const Value& names) const
{
    return indexes(names, &Part::looks);
}

Value Skin::plainExtraLooks() const
{
    const qsizetype count = _description["movableLooks"].size();
    return {{"m", Value::list(Value::Items(count, Value::list({0, 0})))},
            {"s", Value::list(Value::Items(count, nullptr))},
            {"v", LOOKS_VERSION}};
}

Value Skin::poseData(const Value& pose) const
{
    auto angles = byPart(pose["angles"]);
    Value rotations;
    // remainder brings the sum into -180 to 180: 170 + 30 becomes -160.
    for (const QString& partName : _partNames)
        rotations.append(std::remainder(_parts.at(partName).rotation + angles[partName].toNumber(), 360));
    const int turn = pose["turn"].toInt();
    const Value extra{{"m", pupils(pose["gaze"][0].toNumber(), pose["gaze"][1].toNumber())},
                      {"t", Value{{"head", pose["headTurn"].toInt(turn)}, {"ribs", turn}}}};
    return {{"p", rotations}, {"px", extra}, {"e", indexes(pose["expressions"], &Part::expressions)}};
}

Value Skin::mirrored(const Value& poseData) const
{
    Value result = poseData;
    for (const Value& entry : _description["reflectParts"].items()) {
        const QString name = entry.toString();
        // An entry is either a part of its own or the stem of a pair ending in 1 and 2.
        if (const qsizetype single = indexOf(name); single >= 0) {
            result.edit("p").set(single, -poseData["p"][single].toNumber());
            continue;
        }
        for (const auto& [to, from] : {std::pair("1", "2"), std::pair("2", "1")}) {
            // Reads the given data and not the result, or the second step would see values that
            // the first has changed. Angles of 30 and 100 for parts 1 and 2 become 80 and 150.
            result.edit("p").set(indexOf(name + to), 180 - poseData["p"][indexOf(name + from)].toNumber());
            result.edit("e").set(indexOf(name + to), poseData["e"][indexOf(name + from)]);
        }
    }
    const Value& extra = poseData["px"];
    for (const auto& [partName, turn] : extra["t"].members())
        result.edit("px").edit("t").set(partName, -turn.toInt());
    // Swapping the eyes is the same as turning the gaze to the other side, because pupils gives
    // them opposite offsets.
    result.edit("px").set("m", {{"eye1", extra["m"]["eye2"]}, {"eye2", extra["m"]["eye1"]}});
    return result;
}

} // namespace korvel::art
