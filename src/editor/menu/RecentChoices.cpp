/*
 * Carries a user's last prop list, character search and list positions from one picker to the
 * next. `apply` merges a request with that memory and may change both, `notePick` records a
 * position and its time, and `scrollIndex` gives a position back for a matching list.
 */
#include "editor/menu/RecentChoices.h"

namespace korvel {

using namespace Globals;

void RecentChoices::apply(int mode, ModeParams& params, qint64 now)
{
    // Browsing the settings of backgrounds leaves the memory of props alone; any other background
    // request would clear it.
    const bool browsesSettings = !params.setting.isEmpty() || (mode == MODE_BKGD && params.back);
    if (!browsesSettings)
        applyToProps(mode, params, now);
    applyToCharacters(mode, params, now);
}

void RecentChoices::notePick(int mode, int index, qint64 now)
{
    if (mode == MODE_PROP) {
        propIndex = index;
        propTime = now;
    } else if (mode == MODE_ADD_CHAR) {
        charIndex = index;
        charTime = now;
    }
}

std::optional<int> RecentChoices::scrollIndex(int mode, const ModeParams& params) const
{
    // A position means something only in the list it came from, so the pack or the keywords must
    // match.
    const bool isSearch = !params.keywords.isEmpty();
    if (mode == MODE_PROP && (isSearch ? params.keywords == propKeywords : params.propPackID == propPack))
        return propIndex;
    if (mode == MODE_BKGD && !isSearch && params.setting.isEmpty())
        return propIndex;
    return mode == MODE_ADD_CHAR ? charIndex : std::nullopt;
}

void RecentChoices::applyToProps(int mode, ModeParams& params, qint64 now)
{
    if (mode != MODE_PROP_PACK && mode != MODE_PROP) {
        startProps(std::nullopt, {});
    } else if (params.propPackID == 0) {
        // After a pick at 10000, a request at 35000 gets the old list back; at 40000 the window
        // has closed, and the pack is left unset.
        const bool isFresh = propTime && now - *propTime < WINDOW;
        params.propPackID = isFresh ? propPack : std::nullopt;
        if (isFresh)
            params.keywords = propKeywords;
    } else if (mode == MODE_PROP && params.isExplicit && !params.keywords.isEmpty()) {
        startProps(std::nullopt, params.keywords);
    } else if (mode == MODE_PROP_PACK && params.propPackID) {
        startProps(params.propPackID, {});
    }
}

void RecentChoices::applyToCharacters(int mode, ModeParams& params, qint64 now)
{
    const bool isSearch = !params.keywords.isEmpty();
    if (mode != MODE_ADD_CHAR || (params.isExplicit && !isSearch)) {
        charKeywords.clear();
        charIndex.reset();
    } else if (params.isExplicit) {
        charKeywords = params.keywords;
    } else if (isSearch && params.keywords == charKeywords && (!charTime || now - *charTime > WINDOW)) {
        charKeywords.clear();
        params.keywords.clear();
    }
}

void RecentChoices::startProps(std::optional<int> pack, const QString& keywords)
{
    propPack = pack;
    propKeywords = keywords;
    // The old position belongs to the list that is being replaced.
    propIndex.reset();
}

} // namespace korvel
