#include "editor/surface/PanelBackground.h"

#include "graphics/Palette.h"
#include "graphics/TextureManager.h"
#include "runtime/display/Image.h"

namespace korvel {

PanelBackground::PanelBackground() : _image(addNew<Image>())
{
    _image->setName("bkgd");
}

void PanelBackground::draw(QSize panel, double rotation)
{
    const QImage& bitmap =
        Palette::generateGradient(Palette::getColor(_colorID), _gradientID, panel.width(), panel.height(), rotation);
    // A panel may be larger than the largest bitmap, which is then stretched over it.
    _image->setTexture(TextureManager::getInstance().fromBitmapData(
        "bkgd", bitmap, panel.boundedTo(bitmap.size()), TextureManager::FLAG_VOLATILE, Texture::Format::FullColor));
    _image->setSize(panel.width(), panel.height());
    _image->setPivot(panel.width() / 2.0, panel.height() / 2.0);
}

} // namespace korvel
