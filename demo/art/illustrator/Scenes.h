/*
 * Draws comic panels, the intro picture and prop set thumbnails into image files.
 */
#pragma once

#include "Studio.h"

namespace korvel::art {

void drawComics(Studio& studio, const Folder& content);
void drawSetThumbnails(Studio& studio, const Folder& files);
void drawHowTo(Studio& studio, const Folder& content);

} // namespace korvel::art
