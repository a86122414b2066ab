#pragma once

#include "runtime/data/Value.h"

#include <QByteArray>
#include <QString>

namespace korvel {

/// The bytes of a file of the built demo content, or nothing when it is missing.
QByteArray demoContent(const QString& path);

/// Sets the palette, the skins with their meta files, the characters and the poses up from the demo content, as the
/// start-up chain does, without a server. Gives the platform data.
Value loadDemoSkins();

} // namespace korvel
