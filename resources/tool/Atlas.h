#pragma once

#include "Drawings.h"

namespace korvel {

/// Packs the drawings into the sheet `path`.png and describes it in `path`.xml. False when a file cannot be written.
bool writeAtlas(std::vector<Drawing> drawings, const QString& path);

} // namespace korvel
