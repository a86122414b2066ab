#pragma once

#include "editor/menu/MenuPlan.h"
#include "editor/menu/MenuSituation.h"
#include "editor/menu/ModeParams.h"

namespace korvel::ModeTable {

MenuControl control(int mode);

/// Which buttons a mode shows in that situation, and where. No button appears twice.
MenuPlan plan(int mode, const ModeParams& params, const MenuSituation& situation);

} // namespace korvel::ModeTable
