/*
 * Settles which looks the parts of a figure may wear together and writes the result back through
 * setLooks. A changed part goes through enforceLooks, which on a human first settles footwear,
 * belt and shirt details and then copies the look to the part's partners. adjustForSex clears or
 * swaps a human's looks by hair, ribs and facial hair, then sends some leading parts through
 * enforceLooks so that their partners follow. Looks are read from the figure on each call, so the
 * order of calls decides which part wins.
 */
#include "assets/flash/engine/LooksRules.h"

#include "assets/flash/PartNames.h"
#include "runtime/device/Random.h"

namespace korvel {

namespace {

/// Every part's first look is its plain or empty one.
constexpr int PLAIN = 0;
// Goes on all four leg parts when boots meet pants outside looksPantsBoots.
constexpr int PANTS_FOR_BOOTS = 14;
constexpr int TORSO_FOR_BREASTS = 2;
/// A boot's shoe look lies this far above its sock look.
constexpr int BOOT_SHOE_OFFSET = 2;

const QStringList FEET{"foot1", "foot2"};
const QStringList SOCKS{"sock1", "sock2"};

constexpr std::pair<QLatin1StringView, QLatin1StringView> LAYERED_PAIRS[] = {
    {QLatin1StringView("hair"), QLatin1StringView("hairBehind")},
    {QLatin1StringView("collar"), QLatin1StringView("collarBehind")},
    {QLatin1StringView("cape"), QLatin1StringView("capeBehind")},
};
// Bases whose two sides match even where the skin does not list them as symmetrical.
const QStringList SIDED_PAIRS{"eye", "eyeShadow", "ear", "earring", "brow", "sock", "foot", "hand"};

int randomOf(const SkinInfo::Indexes& looks)
{
    // An index outside the list, as with an empty one, falls back on PLAIN.
    return looks.value(Random::below(static_cast<int>(looks.size())), PLAIN);
}

} // namespace

void LooksRules::enforceLooks(const QString& name)
{
    const FlashBodyPart* part = _figure.part(name);
    if (!part)
        return;
    if (_skin.human) {
        if (FEET.contains(name) || SOCKS.contains(name)) {
            matchFootwear(FEET.contains(name) ? Changed::Foot : Changed::Sock, part->look());
        } else if (_skin.legParts.contains(name)) {
            matchFootwear(Changed::Leg, part->look());
            if (_outfit.isOverlappingShirt() && (part->look() == Outfit::SKIRT_SHORT || !_outfit.hasShirt()))
                _figure.setLooks({"belt"}, Outfit::BELT_NONE);
        }
        if (_skin.armParts.contains(name) && !_outfit.hasShirt())
            _figure.setLooks({"detail", "collar", "collarBehind"}, PLAIN);
    }
    // matchFootwear may have reset a sock that was just chosen, so the look is read again here and
    // the other sock gets the final one.
    _figure.setLooks(partnersOf(name), part->look());
}

void LooksRules::updateHairMask()
{
    if (!_skin.human || !_figure.has("hair"))
        return;
    const FlashBodyPart* hat = _figure.shownPart("hat");
    std::vector<ClipPtr> maskers;
    if (hat && hat->currentLook() && !_skin.looksHairBig.contains(_figure.look("hair")))
        maskers = hat->currentLook()->maskers();
    // Padding with null clips makes both indexes valid, and without a masking hat it replaces
    // masks set earlier by null.
    maskers.resize(2);
    _figure.part("hair")->target().setMask(maskers[0]);
    if (const FlashBodyPart* behind = _figure.part("hairBehind"))
        behind->target().setMask(maskers[1]);
}

void LooksRules::chooseStartLooks()
{
    for (FlashBodyPart* part : _figure.parts()) {
        // The looks of a human's head and neck follow the width of the neck.
        if (part->numLooks() <= 1 || (_skin.human && (part->name() == u"head" || part->name() == u"neck")))
            continue;
        const int defaultLook = _skin.defaultLooks.value(part->name());
        if (_skin.newRandomParts.contains(part->name()))
            part->randomize(defaultLook);
        else
            part->setLook(defaultLook);
    }
}

void LooksRules::doSymmetryLooks()
{
    for (const QString& base : _skin.symmetrical) {
        if (const FlashBodyPart* second = _figure.part(base + '2'))
            _figure.setLooks({base + '1'}, second->look());
    }
}

void LooksRules::adjustForSex()
{
    QStringList leaders;
    if (!_skin.human) {
        // The first member that the figure has passes its look to the whole group, so the later
        // ones already match.
        for (const QStringList& group : _skin.lookGroups)
            leaders += group;
    } else if (_figure.has("breasts")) {
        adjustHuman();
        leaders = {"hair", "cape", "collar", "upperArm1", "upperLeg1"};
    }
    for (const QString& name : leaders)
        enforceLooks(name);
}

void LooksRules::matchFootwear(Changed changed, int look)
{
    // The changed part's look comes from the caller, the other two from the outfit. These locals
    // follow the changes made below, since the sock rules at the end need the new values.
    int shoes = changed == Changed::Foot ? look : _outfit.getShoesType();
    int socks = changed == Changed::Sock ? look : _outfit.getSocksType();
    int pants = changed == Changed::Leg ? look : _outfit.getPantsType();
    if (_skin.looksShoesBoots.contains(shoes) || _skin.looksSocksBoots.contains(socks)) {
        matchBoots(changed, shoes, socks);
        // New pants that do not go with boots take shoes and socks off; after a change of foot or
        // sock it is the pants that give way.
        if (!_skin.looksPantsBoots.contains(pants) && changed == Changed::Leg)
            _figure.setLooks(FEET + SOCKS, socks = PLAIN);
        else if (!_skin.looksPantsBoots.contains(pants))
            _figure.setLooks({"upperLeg1", "upperLeg2", "lowerLeg1", "lowerLeg2"}, pants = PANTS_FOR_BOOTS);
    }

    const bool bootSocks = _skin.looksSocksBoots.contains(socks);
    const bool showsAnkles = _skin.looksPantsShortish.contains(pants);
    for (const QString& name : SOCKS) {
        if (FlashBodyPart* sock = _figure.part(name))
            sock->show(showsAnkles || bootSocks);
    }
    // Shortish pants that are not short allow only short socks, and socked pants allow only boot
    // socks; others become PLAIN.
    const bool tooLong =
        showsAnkles && !_skin.looksPantsShort.contains(pants) && !_skin.looksSocksShort.contains(socks);
    if (tooLong || (_skin.looksPantsSocked.contains(pants) && !bootSocks))
        _figure.setLooks(SOCKS, PLAIN);
}

/// A boot is a shoe and a sock. One of the two is a boot's here; the one that was not just chosen gives way.
void LooksRules::matchBoots(Changed changed, int& shoes, int& socks)
{
    const bool boots = _skin.looksShoesBoots.contains(shoes);
    const bool bootSocks = _skin.looksSocksBoots.contains(socks);
    if (changed == Changed::Sock) {
        shoes = !bootSocks ? PLAIN : boots ? socks + BOOT_SHOE_OFFSET : _skin.looksShoesBoots.value(0, PLAIN);
        _figure.setLooks(FEET, shoes);
    } else if (changed == Changed::Foot) {
        // With boot socks already on, a boot's shoe look 5 gives sock look 5 - 2 = 3. Otherwise
        // the first of looksSocksBoots is taken.
        socks = !boots ? PLAIN : bootSocks ? shoes - BOOT_SHOE_OFFSET : _skin.looksSocksBoots.value(0, PLAIN);
        _figure.setLooks(SOCKS, socks);
    }
}

QStringList LooksRules::partnersOf(const QString& name) const
{
    // A part in two groups ties both together. The joined list is searched first below, so it
    // takes precedence over the arm, leg, torso and neck parts.
    QStringList grouped;
    for (const QStringList& group : _skin.lookGroups) {
        if (group.contains(name))
            grouped += group;
    }
    for (const QStringList& group : {grouped, _skin.armParts, _skin.legParts, _skin.torsoParts, _skin.neckParts}) {
        if (group.contains(name))
            return group;
    }
    const QString base = PartNames::baseName(name);
    if (_skin.symmetrical.contains(base) || SIDED_PAIRS.contains(base))
        return {PartNames::oppositeName(name)};
    for (const auto& [front, behind] : LAYERED_PAIRS) {
        if (name == front || name == behind)
            return {front, behind};
    }
    return {};
}

void LooksRules::adjustHuman()
{
    const int hair = _figure.look("hair");
    const int ribs = _figure.look("ribs");
    const bool female = _skin.looksHairFemale.contains(hair) || _skin.looksRibsFemale.contains(ribs);
    if (female) {
        _figure.setLooks({"beard", "moustache"}, PLAIN);
        dropIfIn(_skin.looksChinsMale, "chin", {_skin.rootHeadPart});
        dropIfIn(_skin.looksBrowsMale, "brow1", {"brow1", "brow2"});
        dropIfIn(_skin.looksAccessoriesMale, "accessory", {"accessory"});
    } else {
        dropIfIn(_skin.looksHatsFemale, "hat", {"hat"});
    }
    // A figure counted as female has lost beard and moustache by now, so only its hair can still
    // make it male as well. Female ribs with male hair then become random male ribs, without
    // breasts.
    const bool male =
        _figure.look("beard") > PLAIN || _figure.look("moustache") > PLAIN || _skin.looksHairMale.contains(hair);
    if (male)
        dropIfIn(_skin.looksAccessoriesFemale, "accessory", {"accessory"});

    if (female && _skin.looksRibsMale.contains(ribs))
        _figure.setLooks({"ribs"}, randomOf(_skin.looksRibsFemale));
    else if (male && _skin.looksRibsFemale.contains(ribs))
        _figure.setLooks({"ribs"}, randomOf(_skin.looksRibsMale));

    if (male)
        _figure.setLooks({"breasts"}, PLAIN);
    else if (female && _figure.look("breasts") > PLAIN)
        _figure.setLooks({"ribs", "torso"}, TORSO_FOR_BREASTS);
}

// Tests the look of one part but clears those listed, so a male look on brow1 also clears brow2.
void LooksRules::dropIfIn(const SkinInfo::Indexes& looks, const QString& worn, const QStringList& parts)
{
    if (looks.contains(_figure.look(worn)))
        _figure.setLooks(parts, PLAIN);
}

} // namespace korvel
