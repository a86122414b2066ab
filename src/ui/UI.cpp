/*
 * Holds the scale of the interface and loads the theme and the three atlases that textures are
 * looked up in. init() installs the theme at once but leaves the atlases to a timer, so lookups
 * before the first load() find nothing. setScale() has to come before init() to affect either.
 */
#include "ui/UI.h"

#include "core/Shell.h"
#include "runtime/device/Timer.h"
#include "ui/KorvelTheme.h"

#include <cmath>

namespace korvel {
namespace {

TexturePtr lookUp(std::optional<PackagedAtlas>& atlas, const QString& key)
{
    return atlas ? atlas->texture(key) : nullptr;
}

} // namespace

void UI::setScale(double scale, double textScale)
{
    _scale = scale;
    _textScale = textScale;
}

double UI::pixels(double units)
{
    // Halves go away from zero: 3 units at a scale of 1.5 are 4.5, which gives 5.
    return std::round(units * _scale);
}

void UI::init()
{
    KorvelTheme::install(_scale);
    _isLoading = true;
    dropHandlers();
    // Decoding the sheets takes a moment, so the splash gets to the screen first.
    Timer::singleShot(0, this, [this] { load(); });
}

void UI::load()
{
    _icons = PackagedAtlas::load(":/icons/icons", Texture::Format::Packed16, _scale);
    _help = PackagedAtlas::load(":/help/help", Texture::Format::Packed16, _scale);
    _gradientIcons = PackagedAtlas::load(":/icons/icons-gradient", Texture::Format::FullColor, _scale);
    // Cleared before the dispatch, so that listeners already find isReady() true.
    _isLoading = false;
    completed.dispatch();
}

TexturePtr UI::findTexture(const QString& key)
{
    // A name found in both atlases gives the plain icon, not the gradient one.
    const TexturePtr icon = lookUp(getInstance()._icons, key);
    return icon ? icon : lookUp(getInstance()._gradientIcons, key);
}

TexturePtr UI::getTexture(const QString& key)
{
    TexturePtr texture = findTexture(key);
    if (!texture)
        shell().logError(AppError::TextureMissing, "Missing texture: " + key);
    return texture;
}

TexturePtr UI::getHelpTexture(const QString& key)
{
    return lookUp(getInstance()._help, key);
}

std::shared_ptr<ImageLoader> UI::getIcon(const QString& key)
{
    auto icon = std::make_shared<ImageLoader>(getTexture(key));
    icon->setScale(_scale);
    return icon;
}

} // namespace korvel
