/*
 * Maps names to textures, and objects to numbers for use in such names. A disused texture stays
 * registered until freeVolatileTextures runs, which drops it only if it is volatile too.
 */
#include "graphics/TextureManager.h"

namespace korvel {

TexturePtr TextureManager::fromBitmapData(const QString& name, const QImage& bitmap, QSize size, int flags,
                                          Texture::Format format)
{
    Entry& entry = _entries[name];
    // The flags of this call decide, not the stored ones. A replaced entry also loses its disused
    // mark.
    if (!entry.texture || (flags & FLAG_VOLATILE))
        entry = {Texture::fromImage(bitmap, format, size), flags};
    return entry.texture;
}

TexturePtr TextureManager::adoptBitmap(const QString& name, QImage bitmap, int flags, Texture::Format format)
{
    Entry& entry = _entries[name];
    if (!entry.texture || (flags & FLAG_VOLATILE))
        entry = {Texture::adopt(std::move(bitmap), format), flags};
    return entry.texture;
}

bool TextureManager::freeTextureByName(const QString& name)
{
    return _entries.erase(name) > 0;
}

void TextureManager::freeTextureByRef(const TexturePtr& texture)
{
    std::erase_if(_entries, [&](const auto& named) { return named.second.texture == texture; });
}

void TextureManager::disuseTexture(const TexturePtr& texture)
{
    for (auto& [name, entry] : _entries) {
        // The search goes on after a match, since one texture may be registered under several
        // names.
        if (entry.texture == texture)
            entry.isDisused = true;
    }
}

void TextureManager::freeVolatileTextures()
{
    std::erase_if(_entries,
                  [](const auto& named) { return named.second.isDisused && (named.second.flags & FLAG_VOLATILE); });
    std::erase_if(_objectNumbers, [](const auto& numbered) { return numbered.first.expired(); });
}

int TextureManager::getObjectMemoryHash(const std::weak_ptr<const void>& object)
{
    // Keys compare by control block, which the weak pointer keeps allocated, so a new object
    // cannot be taken for a dead one.
    int& number = _objectNumbers[object];
    if (number == 0)
        number = ++_lastObjectNumber;
    return number;
}

} // namespace korvel
