#pragma once

#include "runtime/display/TextureAtlas.h"

#include <map>
#include <optional>

namespace korvel {

/// One of the atlases that the build embeds. Its sheet is drawn more densely than a screen needs, and each picture is
/// reduced to the UI scale when it is first asked for, which looks far better than leaving that to the GPU.
class PackagedAtlas {
public:
    /// `path` names the two files, without their extensions.
    static std::optional<PackagedAtlas> load(const QString& path, Texture::Format format, double scale);

    /// Null for an unknown name.
    TexturePtr texture(const QString& name);

private:
    PackagedAtlas(TextureAtlas atlas, double scale);

    TextureAtlas _atlas;
    double _scale;
    std::map<QString, TexturePtr> _reduced;
};

} // namespace korvel
