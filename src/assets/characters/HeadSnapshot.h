#pragma once

#include <QImage>

namespace korvel {

class FlashCharacter;

/// The thumbnail of a rendered character: its head, 59 by 64 pixels. It is a scratch bitmap, to be used at once.
const QImage& drawHeadSnapshot(const FlashCharacter& character);

} // namespace korvel
