#pragma once

#include "runtime/base/Lifetime.h"

#include <functional>

/// The temporary sizes of all the comic's panels, taken together.
namespace korvel::PanelSizes {

/// Puts every panel back to its stored size.
void reset();

/// Sends the temporary sizes in the background; the reply confirms them or, if it is a failure, resets them, and then
/// `onSettled` is called. False, and nothing is sent, while another background save runs.
bool save(const Lifetime* owner, std::function<void()> onSettled);

} // namespace korvel::PanelSizes
