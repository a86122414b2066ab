#pragma once

#include "runtime/data/Value.h"

/// Who takes what from the server's three start-up replies. The order counts: later catalogues consult earlier ones.
namespace korvel::Catalogues {

void takeInitData(const Value& data);
void takePlatformData(const Value& data);
/// All but the comic itself and the fonts.
void takeComicData(const Value& data);

/// Empties what came from the platform data, for a task with another hash. The palette and the loaded art stay.
void restartAll();

} // namespace korvel::Catalogues
