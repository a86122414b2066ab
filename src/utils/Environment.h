#pragma once

#include "runtime/device/Device.h"

/// The main screen's visible area in device pixels.
namespace korvel::Environment {

inline int getScreenWidth()
{
    return Device::visibleScreenSize().width();
}
inline int getScreenHeight()
{
    return Device::visibleScreenSize().height();
}

} // namespace korvel::Environment
