#include "runtime/display/TextureUploads.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <map>

namespace korvel::TextureUploads {
namespace {

// An upload cannot gain its mipmaps later, so each kind of smoothing has its own.
using Uploads = std::map<const Texture*, std::map<Smoothing, std::shared_ptr<QSGTexture>>>;

Uploads& uploads()
{
    // Never destroyed: textures in other statics may die after it would.
    static auto* const all = new Uploads;
    return *all;
}

} // namespace

std::shared_ptr<QSGTexture> acquire(QQuickWindow& window, const Texture& texture, Smoothing smoothing)
{
    auto& upload = uploads()[&texture][smoothing];
    if (!upload) {
        QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureHasAlphaChannel;
        options.setFlag(QQuickWindow::TextureHasMipmaps, smoothing == Smoothing::Trilinear);
        upload.reset(window.createTextureFromImage(texture.image(), options));
    }
    return upload;
}

void forget(const Texture& texture)
{
    uploads().erase(&texture);
}

void forgetAll()
{
    uploads().clear();
}

} // namespace korvel::TextureUploads
