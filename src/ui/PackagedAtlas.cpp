#include "ui/PackagedAtlas.h"

#include <QFile>

namespace korvel {
namespace {

TexturePtr reduce(const TexturePtr& texture, double density)
{
    // A picture with one pixel for each unit is measured in stage pixels, and is not shown at the UI scale.
    if (!texture || texture->density() == 1 || texture->density() <= density)
        return texture;
    const QSize size = (texture->naturalSize() * density).toSize();
    const QImage pixels = texture->image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Texture::fromDenseImage(pixels, texture->naturalSize(), texture->format());
}

} // namespace

std::optional<PackagedAtlas> PackagedAtlas::load(const QString& path, Texture::Format format, double scale)
{
    QFile description(path + ".xml");
    if (!description.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto atlas = TextureAtlas::parse(description.readAll(), QImage(path + ".png"), format);
    if (!atlas)
        return std::nullopt;
    return PackagedAtlas(std::move(*atlas), scale);
}

PackagedAtlas::PackagedAtlas(TextureAtlas atlas, double scale) : _atlas(std::move(atlas)), _scale(scale) {}

TexturePtr PackagedAtlas::texture(const QString& name)
{
    TexturePtr& texture = _reduced[name];
    if (!texture)
        texture = reduce(_atlas.texture(name), _scale);
    return texture;
}

} // namespace korvel
