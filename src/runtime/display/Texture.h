#pragma once

#include <QImage>
#include <QSize>

#include <memory>

namespace korvel {

/// Pixels for the display tree to show. A texture never changes, keeps its own copy of the pixels (so it comes back
/// by itself after a lost GPU context), and is freed when its last user lets go.
class Texture {
public:
    /// The depth asked for. Qt has no packed 16-bit upload, so both are shown in full colour.
    enum class Format { Packed16, FullColor };

    /// Takes the top left `size` pixels of the image, or all of it when no size is given. The caller may draw on its
    /// image again at once.
    static std::shared_ptr<Texture> fromImage(const QImage& image, Format format = Format::FullColor, QSize size = {});
    /// Keeps the image itself, without copying its pixels: the caller hands over an image that nothing else draws on.
    static std::shared_ptr<Texture> adopt(QImage image, Format format);
    /// A picture that measures `naturalSize` however many pixels it has, so that it stays sharp when enlarged.
    static std::shared_ptr<Texture> fromDenseImage(const QImage& image, QSizeF naturalSize, Format format);
    static std::shared_ptr<Texture> fromColor(QSize size, const QColor& color);

    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    QSize size() const { return _image.size(); }
    /// What an image of it measures: one unit for each pixel, unless the texture is a dense one.
    QSizeF naturalSize() const { return _naturalSize; }
    /// Pixels for each unit.
    double density() const { return _naturalSize.isEmpty() ? 1 : width() / _naturalSize.width(); }
    Format format() const { return _format; }
    /// The pixels, with premultiplied alpha.
    const QImage& image() const { return _image; }

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

private:
    Texture(QImage image, Format format);

    QImage _image;
    QSizeF _naturalSize;
    Format _format;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace korvel
