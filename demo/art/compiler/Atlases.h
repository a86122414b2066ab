#pragma once

#include "Project.h"

namespace korvel::art {

/// Writes the atlas set of a type ("prop", "color") from equally large tiles by id.
void writeAtlases(const Project& project, const QString& type, const std::map<int, QImage>& tiles);

/// Writes the swatches and the map of similar colours, and enters the palette into the platform data.
void compilePalette(Project& project);

} // namespace korvel::art
