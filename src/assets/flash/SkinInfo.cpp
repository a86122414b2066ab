/*
 * Translates the loosely typed description of a skin into the fields that the engine works with,
 * and fills in defaults where data is missing. `read` starts with the skeleton, because the ranges
 * need the pivots and the sizes need the root body part. Two passes at the end report what does
 * not fit together but change nothing. The small readers at the top each accept the forms in which
 * one kind of entry may come.
 */
#include "assets/flash/SkinInfo.h"

#include "assets/flash/FlashBodyPartLook.h"
#include "core/Debug.h"
#include "core/Globals.h"

#include <algorithm>
#include <type_traits>

namespace korvel {

namespace {

// Caps `maxHeight` whatever the description says: 1.5 becomes 1.1.
constexpr double TALLEST = 1.1;
// Also bounds the lists of `turningParts`, which are resized to the number of turns.
constexpr int MAX_TURNS = 360;

/// A list's items, also when the server sent it as an object with numeric keys.
Value::Items itemsOf(const Value& list)
{
    if (list.isList())
        return list.items();
    Value rebuilt = Value::list();
    for (const auto& [key, item] : list.members())
        rebuilt.set(key, item);
    return rebuilt.items();
}

// Drops nothing, so positions in the result match those in the list. `readByKey` leaves null
// entries out instead.
template <typename Read>
auto readEach(const Value& list, Read read)
{
    std::vector<std::invoke_result_t<Read, const Value&>> result;
    for (const Value& item : itemsOf(list))
        result.push_back(read(item));
    return result;
}

template <typename Read>
auto readByKey(const Value& object, Read read)
{
    QHash<QString, std::invoke_result_t<Read, const Value&>> result;
    for (const auto& [key, value] : object.members()) {
        // A null counts as a missing key, so a later lookup does not find it.
        if (!value.isNull())
            result.insert(key, read(value));
    }
    return result;
}

QString text(const Value& value)
{
    return value.toString();
}

// A missing factor is 1, which changes nothing when multiplied.
double factor(const Value& value)
{
    return value.toNumber(1);
}

int integer(const Value& value)
{
    return value.toInt();
}

QStringList names(const Value& list)
{
    const auto all = readEach(list, text);
    return {all.begin(), all.end()};
}

SkinInfo::Indexes indexes(const Value& list)
{
    const auto all = readEach(list, integer);
    return {all.begin(), all.end()};
}

// Keeps a missing list apart from an empty one: null gives no value, while an empty list gives an
// empty set of indexes.
std::optional<SkinInfo::Indexes> indexesIfAny(const Value& list)
{
    return list.isNull() ? std::nullopt : std::optional(indexes(list));
}

// Both ends are needed; a lone number gives no limits. The two are neither compared nor swapped.
std::optional<SkinInfo::Limits> limits(const Value& pair)
{
    const auto min = pair[0].number();
    const auto max = pair[1].number();
    return min && max ? std::optional(SkinInfo::Limits{*min, *max}) : std::nullopt;
}

SkinInfo::Pivot pivot(const Value& entry)
{
    // A bare name is short for a pair whose second name is empty.
    return entry.isList() ? SkinInfo::Pivot{text(entry[0]), text(entry[1])} : SkinInfo::Pivot{text(entry), {}};
}

// Accepts one pair for all turns or a list of pairs by turn. [-30, 45] for a part whose parent is
// "torso" gives one pair with the reference "torso"; [[[-30, 45], [-10, 20]], "head"] gives two
// pairs with the reference "head". Only the first form falls back on the parent.
std::optional<SkinInfo::Range> range(const Value& entry, const QString& parent)
{
    const bool byTurn = entry[0].isList();
    SkinInfo::Range result{{}, byTurn ? text(entry[1]) : entry[2].toString(parent)};
    // In the first form the entry itself serves as the only pair, of which `limits` reads the
    // first two items.
    for (const Value& pair : byTurn ? entry[0].items() : Value::Items(1, entry)) {
        const auto bounds = limits(pair);
        // One bad pair discards the whole range, since skipping it would move the later pairs to
        // other turns.
        if (!bounds)
            return std::nullopt;
        result.byTurn.push_back(*bounds);
    }
    return result.byTurn.empty() ? std::nullopt : std::optional(result);
}

SkinInfo::Axis axis(const Value& entry)
{
    return text(entry) == "y" ? SkinInfo::Axis::Vertical : SkinInfo::Axis::Neither;
}

std::vector<SkinInfo::HeadParts> headParts(const Value& list)
{
    // A plain list of names is one entry with nothing at the back, which `headPartsAt` returns for
    // every turn.
    if (list[0].isString())
        return {{{}, names(list)}};
    return readEach(list, [](const Value& it) { return SkinInfo::HeadParts{names(it["BACK"]), names(it["FRONT"])}; });
}

SkinInfo::DepthToken depthToken(const Value& entry)
{
    return entry.isList() ? SkinInfo::DepthToken{text(entry[0]), text(entry[1])}
                          : SkinInfo::DepthToken{text(entry), {}};
}

SkinInfo::BendyLimb bendyLimb(const Value& pair)
{
    return {text(pair[0]), text(pair[1])};
}

// Reads the entry both as a single factor and as a list of factors, so the description may use
// either form.
SkinInfo::Foreshortening foreshortening(const Value& entry)
{
    return {factor(entry), readEach(entry, factor)};
}

// "sxy1" and "sxy2" give one range for both directions. Otherwise each direction has its own, and
// a missing end counts as 1: with only sx1 0.8 and sx2 1.2, the width runs from 0.8 to 1.2 and the
// height stays at 1. The last field is true for a shared range and also when either direction
// lacks its first key.
SkinInfo::MovableLook movableLook(const Value& entry)
{
    const auto between = [&](const QString& key) {
        return SkinInfo::Limits{factor(entry[key + '1']), factor(entry[key + '2'])};
    };
    if (entry.has("sxy1"))
        return {text(entry["name"]), between("sxy"), between("sxy"), true};
    return {text(entry["name"]), between("sx"), between("sy"), !entry.has("sx1") || !entry.has("sy1")};
}

void readSkeleton(SkinInfo& info, const Value& from)
{
    info.parts = names(from["parts"]);
    info.rootBodyPart = text(from["rootBodyPart"]);
    info.rootHeadPart = text(from["rootHeadPart"]);
    info.pivots = readByKey(from["pivots"], pivot);
    info.movableDependents = readByKey(from["movableDependents"], names);
    // Joins the lists of all parts into one. A part may depend on several others, hence the
    // removal of duplicates.
    for (const auto& [part, dependents] : from["movableDependents"].members())
        info.allMovableDependents += names(dependents);
    info.allMovableDependents.removeDuplicates();
    info.flippedParts = readByKey(from["flippedParts"], text);
    info.yOffset = readByKey(from["yOffset"], text);
    // Stays without a value if none is given, unlike the factors that become 1.
    info.bodyScale = from["bodyScale"].number();
}

/// What the engine cannot use of a description it leaves out, and says so.
void traceFault(const SkinInfo& info, const QString& fault)
{
    Debug::echo(QString("Skin %1: %2").arg(info.type).arg(fault));
}

// Needs the pivots from `readSkeleton`, because a range without a reference of its own takes the
// part's parent.
void readRanges(SkinInfo& info, const Value& ranges)
{
    // True for any ranges at all, even if none of them turns out to be understood.
    info.hasRange = !ranges.isNull();
    for (const auto& [part, entry] : ranges.members()) {
        if (const auto found = range(entry, info.pivots.value(part).parent))
            info.range.insert(part, *found);
        else if (part != u"head")
            traceFault(info, "the range of " + part + " is not understood");
    }
    info.accessoryRange = limits(ranges["accessory"]);
    // For the head a single number is enough, which is why the loop above does not report a head
    // without a full range.
    info.headTilt = ranges["head"][0].number();
}

void readTurnsAndDepths(SkinInfo& info, const Value& from)
{
    // At least one turn is needed, or the upper bound for `defTurn` would fall below 0 and its
    // clamp would have no valid range. With 8 turns, a default of 9 becomes 7.
    info.numTurns = std::clamp(from["numTurns"].toInt(), 1, MAX_TURNS);
    info.defTurn = std::clamp(from["defTurn"].toInt(), 0, info.numTurns - 1);
    // Compares with the number as sent, so a fraction is reported as well. A missing key is not a
    // fault.
    if (from.has("numTurns") && info.numTurns != from["numTurns"].toNumber())
        traceFault(info, "numTurns is out of range");
    if (from.has("defTurn") && info.defTurn != from["defTurn"].toNumber())
        traceFault(info, "defTurn is out of range");
    info.turningParts = readByKey(from["turningParts"], indexes);
    // Gives each part a code for every turn: with 4 turns, [1, 2] becomes [1, 2, 0, 0], and a
    // longer list is cut.
    for (auto& codes : info.turningParts)
        codes.resize(info.numTurns);
    info.turningAxis = readByKey(from["turningAxis"], axis);
    info.saveTurningParts = names(from["saveTurningParts"]);
    info.headParts = headParts(from["headParts"]);
    // Without an entry the order that `SkinInfo` starts with stays in force.
    if (!from["orderParts"].isNull())
        info.orderParts = readEach(from["orderParts"], depthToken);
    const Value& arm = from["armParts2"];
    // A flat list serves both directions. A list of lists gives the facing order first and the
    // other second; if the second is missing, the first serves for both.
    info.armPartsFacing = names(arm[0].isList() ? arm[0] : arm);
    info.armPartsAway = arm[1].isList() ? names(arm[1]) : info.armPartsFacing;
}

void readDrawing(SkinInfo& info, const Value& from)
{
    info.lineSize = factor(from["lineSize"]);
    info.lineAlpha = factor(from["lineAlpha"]);
    info.lineScaleMode = from["lineScaleMode"].toString("none");
    info.curviness = factor(from["curviness"]);
    info.curveParts = readByKey(from["curveParts"], factor);
    // Left unset rather than 0 when missing, because 0 is a colour slot.
    if (!from["torsoColor"].isNull())
        info.torsoColor = integer(from["torsoColor"]);
    // For these four the mere presence of the key switches the drawing off, whatever its value.
    info.canConnectTorso = !from.has("connectTorso");
    info.canDrawHead = !from.has("drawHead");
    info.canDrawArms = !from.has("drawArms");
    info.canDrawLegs = !from.has("drawLegs");
    info.bendyParts = readByKey(from["bendy"]["parts"], bendyLimb);
    info.bendyThickness = factor(from["bendy"]["thickness"]);
    // Only 1 gives true. A part with another number stays in the table as false.
    info.lineParts = readByKey(from["lineParts"], [](const Value& it) { return it.toNumber() == 1; });
    info.textureParts = readByKey(from["textureParts"], [](const Value& it) { return text(it[0]); });
}

void readSizes(SkinInfo& info, const Value& from)
{
    // Without limits both ends become 1, which leaves the height no play.
    info.minHeight = factor(from["minHeight"]);
    info.maxHeight = std::min(factor(from["maxHeight"]), TALLEST);
    info.minWidth = from["minWidth"].toNumber(info.minWidth);
    info.maxWidth = from["maxWidth"].toNumber(info.maxWidth);
    info.widthFactor = from["widthFactor"].toNumber(info.widthFactor);
    info.wExcludes = readByKey(from["wExcludes"], factor);
    info.hExcludes = readByKey(from["hExcludes"], factor);
    // Looks up the root body part only, so `readSkeleton` has to have run.
    info.narrowShoulders = indexesIfAny(from["narrowShoulders"][info.rootBodyPart]);
    info.foreshortenedParts = readByKey(from["foreshortenedParts"], names);
    info.foreshortening = readEach(from["foreshortening"], foreshortening);
    info.limbForeshortening = readEach(from["limbForeshortening"], factor);
    info.movableLooks = readEach(from["movableLooks"], movableLook);
    info.movableLooksGroups =
        readEach(from["movableLooksGroups"], [](const Value& it) { return readByKey(it, names); });
    info.matchScale = readByKey(from["matchScale"], names);
    // Only an explicit false switches this off; a missing key leaves it on.
    info.scaleMovables = from["scaleMovables"] != Value(false);
}

// The keys are slot numbers. Null entries make no slot, so a list may have gaps: default colours
// of [null, 12] give slot 1 the colour 12 and leave slot 0 out.
void readColors(SkinInfo& info, const Value& from)
{
    info.colorMap = readEach(from["colorMap"], names);
    for (const auto& [slot, fills] : from["colorParts"].entries()) {
        if (!fills.isNull())
            info.colorParts[slot.toInt()] = readEach(fills, names);
    }
    for (const auto& [slot, id] : from["defaultColor"].entries()) {
        if (!id.isNull())
            info.defaultColor[slot.toInt()] = integer(id);
    }
}

// Pairs each key with the field it fills, so that `readLooks` can handle them all in one loop.
// Another list of part names needs a field and a row here.
constexpr std::pair<const char*, QStringList SkinInfo::*> PART_LISTS[] = {
    {"faceParts", &SkinInfo::faceParts},
    {"armParts", &SkinInfo::armParts},
    {"legParts", &SkinInfo::legParts},
    {"torsoParts", &SkinInfo::torsoParts},
    {"neckParts", &SkinInfo::neckParts},
    {"symmetrical", &SkinInfo::symmetrical},
    {"reflectParts", &SkinInfo::reflectParts},
    {"movableParts", &SkinInfo::movableParts},
    {"newRandomParts", &SkinInfo::newRandomParts},
    {"biasedParts", &SkinInfo::biasedParts},
};

// The same scheme for lists of look numbers instead of part names.
constexpr std::pair<const char*, SkinInfo::Indexes SkinInfo::*> LOOK_LISTS[] = {
    {"looksShirtsLongSleeved", &SkinInfo::looksShirtsLongSleeved},
    {"looksPantsShort", &SkinInfo::looksPantsShort},
    {"looksPantsShortish", &SkinInfo::looksPantsShortish},
    {"looksPantsSocked", &SkinInfo::looksPantsSocked},
    {"looksPantsBoots", &SkinInfo::looksPantsBoots},
    {"looksPantsNarrow", &SkinInfo::looksPantsNarrow},
    {"looksShoesBoots", &SkinInfo::looksShoesBoots},
    {"looksSocksBoots", &SkinInfo::looksSocksBoots},
    {"looksSocksNone", &SkinInfo::looksSocksNone},
    {"looksSocksShort", &SkinInfo::looksSocksShort},
    {"looksBeltsLong", &SkinInfo::looksBeltsLong},
    {"looksBeardsFull", &SkinInfo::looksBeardsFull},
    {"looksHairBig", &SkinInfo::looksHairBig},
    {"looksHairFemale", &SkinInfo::looksHairFemale},
    {"looksHairMale", &SkinInfo::looksHairMale},
    {"looksHatsFemale", &SkinInfo::looksHatsFemale},
    {"looksChinsMale", &SkinInfo::looksChinsMale},
    {"looksRibsFemale", &SkinInfo::looksRibsFemale},
    {"looksRibsMale", &SkinInfo::looksRibsMale},
    {"looksBrowsMale", &SkinInfo::looksBrowsMale},
    {"looksAccessoriesMale", &SkinInfo::looksAccessoriesMale},
    {"looksAccessoriesFemale", &SkinInfo::looksAccessoriesFemale},
    {"looksAccessoriesUnder", &SkinInfo::looksAccessoriesUnder},
};

// A key that is missing from the description leaves its list empty, which is not reported.
void readLooks(SkinInfo& info, const Value& from)
{
    for (const auto& [key, list] : PART_LISTS)
        info.*list = names(from[key]);
    for (const auto& [key, list] : LOOK_LISTS)
        info.*list = indexes(from[key]);
    info.lookGroups = readEach(from["lookGroups"], names);
    info.defaultLooks = readByKey(from["defaultLooks"], integer);
    info.randomLooks = readByKey(from["randomLooks"], indexes);
    // These two keep "not given" apart from "given but empty", unlike the lists above.
    info.speechExpressions = indexesIfAny(from["speechExpressions"]);
    info.nonSpeechExpressions = indexesIfAny(from["nonSpeechExpressions"]);
}

/// A name that no part of the skin has leaves out the piece that it was meant for.
void traceUnknownParts(const SkinInfo& info)
{
    // An empty name is reported too, since no part is called that. This is how a range by turn
    // without a reference shows up.
    const auto check = [&](const QString& key, const QString& name) {
        if (!info.parts.contains(name))
            traceFault(info, key + " names no part: " + name);
    };
    check("rootBodyPart", info.rootBodyPart);
    check("rootHeadPart", info.rootHeadPart);
    for (auto pivot = info.pivots.cbegin(); pivot != info.pivots.cend(); ++pivot) {
        check("pivots", pivot.key());
        check("pivots", pivot->parent);
    }
    for (const SkinInfo::Range& limits : info.range)
        check("range", limits.reference);
    for (auto limb = info.bendyParts.cbegin(); limb != info.bendyParts.cend(); ++limb) {
        for (const QString& name : {limb.key(), limb->middle, limb->end})
            check("bendy", name);
    }
    for (auto turning = info.turningParts.cbegin(); turning != info.turningParts.cend(); ++turning)
        check("turningParts", turning.key());
    // The key is checked along with the names listed under it, since both have to be parts.
    for (auto shortened = info.foreshortenedParts.cbegin(); shortened != info.foreshortenedParts.cend(); ++shortened) {
        for (const QString& name : QStringList(shortened.key()) + *shortened)
            check("foreshortenedParts", name);
    }
    for (auto textured = info.textureParts.cbegin(); textured != info.textureParts.cend(); ++textured) {
        for (const QString& name : {textured.key(), *textured})
            check("textureParts", name);
    }
}

// Checks numbers against the fixed sizes of the engine. Slots run from 0 to `MAX_COLOR` inclusive,
// and a slot may list at most `NUM_FILLS` fills. Entries that fail are reported but stay in
// `info`.
void traceOtherFaults(const SkinInfo& info)
{
    for (const auto& [slot, fills] : info.colorParts) {
        if (slot < 0 || slot > Globals::MAX_COLOR || std::ssize(fills) > FlashBodyPartLook::NUM_FILLS)
            traceFault(info, QString("colorParts of slot %1 reach beyond the slots or fills").arg(slot));
    }
    if (info.torsoColor && (*info.torsoColor < 0 || *info.torsoColor > Globals::MAX_COLOR))
        traceFault(info, "torsoColor is no colour slot");
    for (const SkinInfo::MovableLook& look : info.movableLooks) {
        if (look.name.isEmpty())
            traceFault(info, "a movable look has no name");
    }
}

} // namespace

SkinInfo SkinInfo::read(const Value& description)
{
    SkinInfo info;
    // Comes before the readers because the messages of `traceFault` name the skin by its type.
    info.type = integer(description["type"]);
    info.human = description.has("human");
    info.locked = description["locked"].toBool();
    readSkeleton(info, description);
    readRanges(info, description["range"]);
    readTurnsAndDepths(info, description);
    readDrawing(info, description);
    readSizes(info, description);
    readColors(info, description);
    readLooks(info, description);
    traceUnknownParts(info);
    traceOtherFaults(info);
    return info;
}

// Gives -1 for an empty name as well as for an unknown one.
int SkinInfo::indexOf(const QString& part) const
{
    return part.isEmpty() ? -1 : static_cast<int>(parts.indexOf(part));
}

// With both flags set every named part is chosen, and with neither none is. With one flag the part
// has to lie on that side: a part listed in `faceParts` is left out when only `doBody` is set. An
// empty name is never chosen.
bool SkinInfo::isChosen(const QString& part, bool doFace, bool doBody) const
{
    if (part.isEmpty() || doFace == doBody)
        return !part.isEmpty() && doFace;
    return faceParts.contains(part) == doFace;
}

// Decided by the type alone; `headTilt` plays no part in it.
bool SkinInfo::hasTiltingHead() const
{
    return type == Globals::CARNIVORE || type == Globals::HORSE;
}

// A single entry holds for every turn. With several, a turn beyond the list gets the empty entry,
// which is static because a reference to it is returned. The turn must not be negative.
const SkinInfo::HeadParts& SkinInfo::headPartsAt(int headTurn) const
{
    static const HeadParts none;
    if (headParts.size() == 1)
        return headParts.front();
    return headTurn < std::ssize(headParts) ? headParts[headTurn] : none;
}

} // namespace korvel
