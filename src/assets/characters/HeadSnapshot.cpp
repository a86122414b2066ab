/*
 * Scales a character's head to fit a small fixed-size image, keeping its proportions, and draws it
 * there.
 */
#include "assets/characters/HeadSnapshot.h"

#include "assets/flash/FlashBodyParts.h"
#include "assets/flash/FlashCharacter.h"
#include "core/Globals.h"
#include "graphics/BitmapManager.h"
#include "runtime/vector/Rasteriser.h"

namespace korvel {

namespace {

constexpr int WIDTH = 59;
constexpr int HEIGHT = 64;
/// A human's head leaves room for its hair and its hat.
constexpr double HUMAN_SHARE = 0.7;

} // namespace

const QImage& drawHeadSnapshot(const FlashCharacter& character)
{
    QImage& image = BitmapManager::getBMD(WIDTH, HEIGHT);
    const QRectF head = character.getHeadRect();
    // Avoids a division by zero below.
    if (head.isEmpty())
        return image;
    const double share = character.getSkinInfo().type == Globals::HUMAN ? HUMAN_SHARE : 1;
    const double scale = share * std::min(WIDTH / head.width(), HEIGHT / head.height());
    QTransform fit = QTransform::fromTranslate(WIDTH * (1 - share) / 2, HEIGHT * (1 - share) / 2);
    // The last call applies first: the head's corner moves to the origin, is scaled, then shifted
    // by the margin, which is 8.85 by 9.6 for a human.
    fit.scale(scale, scale).translate(-head.x(), -head.y());
    Rasteriser::draw(character.bodyParts().target(), image, fit);
    return image;
}

} // namespace korvel
