#pragma once

#include "runtime/controls/Button.h"
#include "runtime/controls/LayoutGroup.h"

/// What the comic screen's two popups, the options and the help, have in common.
namespace korvel::Sheet {

/// The popup's column; `gapKind` is that of its spacing.
std::shared_ptr<LayoutGroup> makePanel(int gapKind, Align align);
Button& addOkay(LayoutGroup& group);

} // namespace korvel::Sheet
