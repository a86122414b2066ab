#pragma once

#include "Project.h"

namespace korvel::art {

/// The keys of a prop's colour slots, in catalogue records and in panel entries.
inline const QStringList PROP_COLOR_KEYS = {"c", "c2", "c3", "c4", "c5"};

/// Writes the art, the meta list and the atlas of the props, and enters props and packs into the platform data.
void compileProps(Project& project);
/// Writes the photos with their thumbnails, and enters them into the photo set or among the user's own.
void compilePhotos(Project& project);

} // namespace korvel::art
