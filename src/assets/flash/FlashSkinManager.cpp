/*
 * Fills a process-wide map of skin descriptions once and hands out pointers into it, which stay
 * valid because nothing is removed.
 */
#include "assets/flash/FlashSkinManager.h"

namespace korvel {

namespace {

std::map<int, SkinInfo> descriptions;
bool initialized = false;

} // namespace

void FlashSkinManager::init(const Value& platformData)
{
    if (std::exchange(initialized, true))
        return;
    for (const auto& [index, description] : platformData["skins"].entries()) {
        // Skips only a missing number, so type 0 counts. The later of two descriptions of one type
        // wins.
        if (description["type"].number())
            descriptions.insert_or_assign(description["type"].toInt(), SkinInfo::read(description));
    }
}

const SkinInfo* FlashSkinManager::getInfo(int skinType)
{
    const auto found = descriptions.find(skinType);
    return found == descriptions.end() ? nullptr : &found->second;
}

} // namespace korvel
