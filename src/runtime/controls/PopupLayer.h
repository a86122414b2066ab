#pragma once

#include "runtime/controls/Control.h"

/// Modal popups. Each stands above everything on the stage, over a veil that takes the touches beside it, and stays
/// centred when its own size or the stage's changes.
namespace korvel::PopupLayer {

void add(std::shared_ptr<Control> popup);
/// Does nothing for a control that is not shown as a popup.
void remove(const Control& popup);

} // namespace korvel::PopupLayer
