/*
 * Describes the device as text, judges its age from such a text and gives the time in seconds.
 */
#include "runtime/device/Clock.h"
#include "runtime/device/Device.h"
#include "utils/Utils.h"

#include <cmath>

namespace korvel::Utils {

QString getSystemInfo()
{
    const QSize screen = Device::screenSize();
    // The longer side comes first, so the text does not depend on how the device is held.
    return Device::osDescription() + QString("; %1x%2 @%3dpi")
                                         .arg(std::max(screen.width(), screen.height()))
                                         .arg(std::min(screen.width(), screen.height()))
                                         .arg(Device::dpi());
}

bool isOldDevice()
{
    // Worked out on the first call and kept for the rest of the run.
    static const bool isOld = isOldDevice(Device::osDescription());
    return isOld;
}

bool isOldDevice(const QString& osDescription)
{
    // An iPad is old only if the text contains "iPad2"; any iPhone or iPod counts as old, and a
    // text with none of these names does not.
    if (osDescription.contains("iPad"))
        return osDescription.contains("iPad2");
    return osDescription.contains("iPhone") || osDescription.contains("iPod");
}

double time()
{
    // The clock's milliseconds are rounded, not cut: 1500 gives 2.
    return std::round(static_cast<double>(Clock::unixTime()) / 1000);
}

} // namespace korvel::Utils
