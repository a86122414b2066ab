/*
 * Answers questions about characters and edits them by id. Genomes, versions and edit marks live
 * in the registry behind FlashCharacter; the one value kept here is the visibility switch. Copying
 * a character and confirming a save also update AppState, so that the resume state follows the
 * registry.
 */
#include "assets/characters/CharCatalog.h"

#include "assets/flash/FlashCharacter.h"
#include "assets/flash/PartNames.h"
#include "core/Globals.h"
#include "io/AppState.h"

#include <QStringList>

namespace korvel {

namespace {

bool showsCommunity = false;

} // namespace

bool CharCatalog::communityVisible()
{
    return showsCommunity;
}

void CharCatalog::setCommunityVisible(bool visible)
{
    showsCommunity = visible;
}

int CharCatalog::makeNewID(int id, bool useDefName)
{
    Value genome = getData(id);
    if (useDefName)
        genome.set("n", FlashCharacter::defaultName());
    const int newID = FlashCharacter::getNextTempID();
    setData(newID, genome);
    // Reads the genome back, so that the resume state gets what the registry now holds under the
    // new id.
    AppState::getInstance().updateChar(newID, getData(newID));
    return newID;
}

Value CharCatalog::getData(int id)
{
    return FlashCharacter::getData(id);
}

void CharCatalog::setData(int id, const Value& genome)
{
    FlashCharacter::updateByID(id, genome, Globals::POOL_MINE);
}

bool CharCatalog::has(int pool, int skinType)
{
    return FlashCharacter::has(pool, skinType);
}

void CharCatalog::remove(int id)
{
    FlashCharacter::remove(id);
}

void CharCatalog::updateID(int oldID, int newID)
{
    // An unchanged id skips the rename and still has its edit mark cleared. A rename that fails
    // ends here, so the resume record of the old id survives.
    if (oldID != newID && !FlashCharacter::updateID(oldID, newID))
        return;
    FlashCharacter::setModified(newID, 0);
    FlashCharacter::reset(newID);
    AppState::getInstance().removeChar(oldID);
}

void CharCatalog::updateVersion(int id, int version)
{
    FlashCharacter::updateVersion(id, version);
}

int CharCatalog::getVersion(int id)
{
    return FlashCharacter::getVersion(id);
}

QString CharCatalog::normalizePartName(const QString& partName, bool isAssymetrical)
{
    return PartNames::normalizePartName(partName, isAssymetrical);
}

bool CharCatalog::isExclPart(const QString& partName)
{
    return partName == u"head" || partName == u"neck";
}

bool CharCatalog::isHeadPart(const QString& partName)
{
    static const QStringList headParts{"head", "chin",    "hair",      "hairbehind", "ear",       "eye",
                                       "brow", "eyewear", "eyeshadow", "mouth",      "moustache", "beard",
                                       "hat",  "nose",    "earring",   "neck"};
    // The comparison ignores case and uses the base name; the neck counts as part of the head.
    return headParts.contains(PartNames::baseName(partName), Qt::CaseInsensitive);
}

} // namespace korvel
