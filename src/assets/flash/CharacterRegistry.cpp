/*
 * Stores character genomes by id, and pools that list those ids in display order. `setData` fills
 * both, either afresh from platform data or by adding a comic's characters. Edits pass through
 * `updateByID`, which keeps a copy for `revert` until `reset` drops it, while `setModified` tracks
 * what is unsaved. Characters without a server id have negative ids and belong to no pool list;
 * `updateID` moves them to their final id. All of this is shared global state.
 */
#include "assets/flash/CharacterRegistry.h"

#include "assets/flash/Skins.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "io/FileLoader.h"
#include "io/Net.h"

#include <QList>

#include <algorithm>
#include <map>
#include <set>

namespace korvel {

using namespace Globals;

namespace {

// `visible` is a subset of `all`: a hidden character still belongs to the pool but is not listed.
struct Pool {
    QList<int> all;
    QList<int> visible;
};

struct Settings {
    QString defaultName;
    QList<int> skinTypes;
    bool allowFemale = true;
};

Settings settings;
std::map<int, Value> genomes;
std::map<int, Pool> pools;
// Each genome as it was before its first edit since the last `reset` or `revert`.
std::map<int, Value> revertCopies;
std::set<int> changedIDs;

bool isAllowed(const Value& genome)
{
    return Skins::isAllowed(genome["t"].toInt());
}

/// A character in several pools has one genome: the one that came first.
void append(int pool, const Value& genome, bool visible)
{
    const int id = genome["id"].toInt();
    // An id already in the pool keeps its place and its visibility.
    if (id <= 0 || pools[pool].all.contains(id))
        return;
    genomes.emplace(id, genome);
    pools[pool].all.append(id);
    if (visible)
        pools[pool].visible.append(id);
}

// Moves the id to the front of both lists, which also shows it again if it was hidden.
void prepend(int pool, int id)
{
    for (QList<int>* list : {&pools[pool].all, &pools[pool].visible}) {
        list->removeOne(id);
        list->prepend(id);
    }
}

void appendPreset(Value genome)
{
    const QString name = genome["n"].toString();
    // A preset named "*Anna" goes to the pool of new characters as "Anna".
    const bool isStarter = name.startsWith('*');
    if (isStarter)
        genome.set("n", name.mid(1));
    append(isStarter ? POOL_NEW : POOL_PRESET, genome, true);
}

void fillFromPlatformData(const Value& data)
{
    pools.clear();
    // Only positive ids are erased, so temporary characters, whose ids are negative, survive a
    // refill along with their change marks.
    genomes.erase(genomes.upper_bound(0), genomes.end());
    changedIDs.erase(changedIDs.upper_bound(0), changedIDs.end());
    // Characters with a skin that is not allowed are hidden rather than skipped, so their genomes
    // can still be looked up.
    for (const Value& genome : data["userCharacters"].items())
        append(POOL_MINE, genome, isAllowed(genome) && genome["hd"].toNumber() == 0);
    for (const Value& genome : data["presetCharacters"].items()) {
        if (isAllowed(genome))
            appendPreset(genome);
    }
    for (const Value& genome : data["presetOutfits"].items())
        append(POOL_PRESET_OUTFIT, genome, true);
}

void addFromComicData(const Value& data)
{
    // The presence of "communityCharacters" alone picks the pool; the user's characters are then
    // not read from this data.
    const int pool = data["communityCharacters"].isNull() ? POOL_MINE : POOL_COMMUNITY;
    for (const Value& genome : data[pool == POOL_MINE ? "userCharacters" : "communityCharacters"].items()) {
        const int id = genome["id"].toInt();
        if (!isAllowed(genome) || id <= 0)
            continue;
        if (genomes.contains(id)) {
            CharacterRegistry::updateByID(id, genome, pool);
            // This is what the server holds, so there is nothing older to revert to.
            CharacterRegistry::reset(id);
        } else {
            append(pool, genome, genome["hd"].number() == 0);
        }
    }
}

void setField(int id, QAnyStringView key, const Value& value)
{
    // Looks the id up instead of indexing, so an unknown id is ignored and creates no empty
    // genome.
    if (const auto found = genomes.find(id); found != genomes.end())
        found->second.set(key, value);
}

template <typename Test>
CharacterRegistry::Page page(int pool, int offset, int n, int skinType, Test keep)
{
    constexpr int ALL = CharacterRegistry::ALL;
    QList<int> ids = pools[pool].visible;
    // Filters a copy before cutting the page, so offsets count matches only. With 16 matches,
    // offset 10 and `n` 5, the page holds the matches 10 to 14 and reports that more follow.
    ids.removeIf([&](int id) { return (skinType != ALL && genomes[id]["t"].toInt() != skinType) || !keep(id); });
    const QList<int> shown = ids.mid(offset, n);
    return {{shown.begin(), shown.end()}, offset > 0, n != ALL && offset + n < ids.size()};
}

} // namespace

void CharacterRegistry::init(const Value& platformData)
{
    settings = {platformData["defaultName"].toString(), {}, platformData["fem"].toNumber() == 1};
    for (const Value& skinType : platformData["fcs"].items())
        settings.skinTypes.append(skinType.toInt());
}

void CharacterRegistry::restart()
{
    // Empties the name and skin types until the next `init`; genomes and pools stay as they are.
    settings = {.allowFemale = settings.allowFemale};
}

void CharacterRegistry::setData(const Value& rawData, bool init)
{
    if (init)
        fillFromPlatformData(rawData);
    else
        addFromComicData(rawData);
}

void CharacterRegistry::restoreState(const Value& state)
{
    for (const auto& [key, genome] : state.entries()) {
        if (!genome.isObject())
            continue;
        updateByID(key.toInt(), genome, POOL_MINE);
        // The edits that were unsaved when the app went down still have to go out with the next save.
        if (genome["m"].toNumber() > 0)
            changedIDs.insert(key.toInt());
    }
}

bool CharacterRegistry::allowFemale()
{
    return settings.allowFemale;
}

QString CharacterRegistry::defaultName()
{
    return settings.defaultName;
}

bool CharacterRegistry::hasSkin(int skinType)
{
    return settings.skinTypes.contains(skinType);
}

int CharacterRegistry::getFirstSkinType()
{
    return settings.skinTypes.value(0, HUMAN);
}

Value CharacterRegistry::getData(int id)
{
    // The check comes first because indexing a missing id would insert an empty genome, and
    // `hasData` would then report it.
    return hasData(id) ? genomes[id] : Value();
}

bool CharacterRegistry::hasData(int id)
{
    return genomes.contains(id);
}

bool CharacterRegistry::inPool(int id, int pool)
{
    // Temporary characters are in no list, so they count as the user's own by their sign.
    return id < 0 ? pool == POOL_MINE : pools[pool].all.contains(id);
}

int CharacterRegistry::getVersion(int id)
{
    return getData(id)["v"].toInt();
}

QString CharacterRegistry::getURL(int id)
{
    return Net::serverDynamicBase() + "character/_" + QString::number(id) + FileLoader::v(getVersion(id)) + ".png";
}

void CharacterRegistry::updateByID(int id, Value genome, int pool, bool isReverting)
{
    if (id == 0)
        return;
    // Taken before the genome is overwritten at the end, since the revert copy and the kept fields
    // come from it.
    const Value stored = getData(id);
    if (id < 0) {
        genome.set("id", id);
    } else if (stored.isMissing()) {
        prepend(pool, id);
    } else {
        // The stored "u" and "v" win over those passed in, so neither an edit nor a revert can set
        // them back.
        for (const char* key : {"u", "v"}) {
            if (!stored[key].isNull())
                genome.set(key, stored[key]);
        }
        if (!isReverting)
            revertCopies.emplace(id, stored);
    }
    genomes[id] = std::move(genome);
}

void CharacterRegistry::updateVersion(int id, int version)
{
    setField(id, "v", version);
}

void CharacterRegistry::updateName(int id, const QString& newName)
{
    setField(id, "n", newName);
    // A new name goes to the server at once, so reverting must not bring the old one back.
    if (const auto copy = revertCopies.find(id); copy != revertCopies.end())
        copy->second.set("n", newName);
}

void CharacterRegistry::fillLipColor(int id)
{
    if (getData(id)["lc"].number() == 0)
        setField(id, "lc", getData(id)["sc"]);
}

void CharacterRegistry::invalidateImage(int id)
{
    setField(id, "img", 0);
}

void CharacterRegistry::remove(int id)
{
    // Only hides the character; its genome and pool membership remain for whatever still refers to
    // it.
    pools[POOL_MINE].visible.removeOne(id);
}

int CharacterRegistry::getNextTempID()
{
    int id = -1;
    // With -1 and -2 taken this gives -3; a gap nearer to zero is used first.
    while (hasData(id))
        --id;
    return id;
}

bool CharacterRegistry::updateID(int oldID, int newID)
{
    if (oldID >= 0 || newID <= 0) {
        Debug::echo(QString("Cannot update character %1").arg(oldID));
        return false;
    }
    if (!hasData(oldID)) {
        Debug::echo(QString("WARNING: temp char %1 does not exist").arg(oldID));
        return false;
    }
    // The genome is stored under the new id before the old entry goes. The change mark is dropped
    // with the old id and not carried over.
    genomes[newID] = getData(oldID).set("id", newID);
    genomes.erase(oldID);
    changedIDs.erase(oldID);
    prepend(POOL_MINE, newID);
    return true;
}

void CharacterRegistry::setModified(int id, double time)
{
    // The time is stored in the genome as well, where `restoreState` finds it and sets the mark
    // again.
    setField(id, "m", time);
    if (time > 0)
        changedIDs.insert(id);
    else
        changedIDs.erase(id);
}

bool CharacterRegistry::isChanged(int id)
{
    return changedIDs.contains(id);
}

void CharacterRegistry::revert(int id)
{
    // Extracting uses the copy up, so a second call does nothing until another edit makes a new
    // one.
    if (auto copy = revertCopies.extract(id))
        updateByID(id, copy.mapped(), POOL_MINE, true);
}

void CharacterRegistry::reset(int id)
{
    revertCopies.erase(id);
}

bool CharacterRegistry::has(int pool, int skinType)
{
    // A page of one is enough to tell, and it counts visible characters only.
    return !getList(pool, 0, 1, skinType).array.empty();
}

CharacterRegistry::Page CharacterRegistry::getList(int pool, int offset, int n, int skinType,
                                                   const std::vector<int>& excludeIDs)
{
    return page(pool, offset, n, skinType, [&](int id) { return std::ranges::count(excludeIDs, id) == 0; });
}

CharacterRegistry::Page CharacterRegistry::searchList(int pool, const QString& search, int offset, int n, int skinType)
{
    return page(pool, offset, n, skinType, [&](int id) {
        return genomes[id]["n"].toString().contains(search, Qt::CaseInsensitive) ||
               genomes[id]["u"].toString().contains(search, Qt::CaseInsensitive);
    });
}

} // namespace korvel
