/*
 * Shows a texture given directly or decoded from a download, and both ways end in show(), which
 * lays the control out again. The size follows the picture's proportions, and arrange() fits the
 * picture inside whatever size results.
 */
#include "runtime/controls/ImageLoader.h"

#include "runtime/data/ImageCodec.h"
#include "runtime/net/Http.h"

namespace korvel {

ImageLoader::ImageLoader(TexturePtr texture) : _image(addNew<Image>())
{
    show(std::move(texture));
}

void ImageLoader::setSource(const QString& url)
{
    // Has to come first, because it drops the handlers of an earlier download and also clears
    // _source.
    setTexture(nullptr);
    _source = url;
    Http::get(url, whileAlive(&_download, [this](const HttpResponse& response) { onDownloaded(response); }));
}

void ImageLoader::setTexture(TexturePtr texture)
{
    _download.dropHandlers();
    _source.clear();
    show(std::move(texture));
}

QSizeF ImageLoader::sourceSize() const
{
    return texture() ? texture()->naturalSize() : QSizeF(0, 0);
}

QSizeF ImageLoader::measure()
{
    const QSizeF source = sourceSize();
    if (source.isEmpty())
        return source;
    // A set height decides the measured width: a 200 by 100 picture at height 50 measures 100 by
    // 50.
    if (explicitHeight())
        return source * (*explicitHeight() / source.height());
    return source * (explicitWidth().value_or(std::min(source.width(), availableWidth())) / source.width());
}

void ImageLoader::arrange()
{
    const QSizeF fitted = sourceSize().isEmpty() ? sourceSize() : sourceSize().scaled(size(), Qt::KeepAspectRatio);
    _image->setSize(fitted.width(), fitted.height());
    centerIn(*_image, rect());
}

void ImageLoader::show(TexturePtr texture)
{
    _image->setTexture(std::move(texture));
    layOut();
}

void ImageLoader::onDownloaded(const HttpResponse& response)
{
    // A handler of failed or completed may release the last reference to this loader, so one is
    // held until the function returns.
    const auto keptAlive = weak_from_this().lock();
    const std::optional<QImage> picture = response.ok() ? ImageCodec::decode(response.body) : std::nullopt;
    if (!picture) {
        failed.dispatch();
        return;
    }
    show(Texture::fromImage(*picture));
    completed.dispatch();
}

} // namespace korvel
