#pragma once

#include "core/Singleton.h"
#include "runtime/display/Texture.h"

#include <QString>

#include <map>

namespace korvel {

/// The textures that the app makes from bitmaps, by name. A freed texture lives on for as long as an image shows it.
class TextureManager : public Singleton<TextureManager> {
public:
    static constexpr int FLAG_DEFAULT = 0;
    /// The texture is redrawn often: registering its name again replaces it.
    static constexpr int FLAG_VOLATILE = 1;

    /// A texture of the top left `size` pixels of the bitmap, or of all of it. Without `FLAG_VOLATILE`, a name that is
    /// registered already gives the texture that it has.
    TexturePtr fromBitmapData(const QString& name, const QImage& bitmap, QSize size = {}, int flags = FLAG_DEFAULT,
                              Texture::Format format = Texture::Format::Packed16);

    /// The same with a bitmap that the texture keeps as it is, which nothing else may draw on afterwards.
    TexturePtr adoptBitmap(const QString& name, QImage bitmap, int flags, Texture::Format format);

    /// False for an unknown name.
    bool freeTextureByName(const QString& name);
    void freeTextureByRef(const TexturePtr& texture);
    /// Notes that the texture's owner is gone.
    void disuseTexture(const TexturePtr& texture);
    /// Frees the textures that are both volatile and disused.
    void freeVolatileTextures();

    /// A number for the object, to make names with. It stays the same, and no other object ever gets it.
    int getObjectMemoryHash(const std::weak_ptr<const void>& object);

private:
    friend class Singleton<TextureManager>;

    struct Entry {
        TexturePtr texture;
        int flags = FLAG_DEFAULT;
        bool isDisused = false;
    };

    TextureManager() = default;

    std::map<QString, Entry> _entries;
    std::map<std::weak_ptr<const void>, int, std::owner_less<>> _objectNumbers;
    int _lastObjectNumber = 0;
};

} // namespace korvel
