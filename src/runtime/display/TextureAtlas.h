#pragma once

#include "runtime/display/Texture.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace korvel {

/// Named pictures on one sheet, described as
///
///     <TextureAtlas><SubTexture name="icon-okay" x="0" y="0" width="48" height="48"/>...</TextureAtlas>
///
/// Packers also write `rotated="true"` (turned clockwise on the sheet) and, for a picture whose empty border they cut
/// off, `frameX`, `frameY`, `frameWidth` and `frameHeight`. Our own adds `density`, the pixels for each unit.
class TextureAtlas {
public:
    /// Nothing when the description is not well formed or the sheet is null. Entries that leave the sheet are skipped.
    static std::optional<TextureAtlas> parse(const QByteArray& xml, const QImage& sheet,
                                             Texture::Format format = Texture::Format::FullColor);

    /// Null for an unknown name. Asking again gives the same texture.
    TexturePtr texture(const QString& name) const;
    QStringList names() const;

private:
    struct Entry {
        QRect region;
        QRect frame;
        bool rotated = false;
        int density = 1;
        mutable TexturePtr texture;
    };

    TextureAtlas(QImage sheet, Texture::Format format);
    QImage cutOut(const Entry& entry) const;

    QImage _sheet;
    Texture::Format _format;
    std::map<QString, Entry> _entries;
};

} // namespace korvel
