#pragma once

#include "Studio.h"

namespace korvel::art {

void drawCharacterThumbnails(const Folder& files);
/// The poses, faces, looks and expressions of each skin, shown on its first starter character.
void drawSkinThumbnails(const Studio& studio, const Folder& files);

} // namespace korvel::art
