/*
 * Draws a panel as stacked children: a plain ground, optional title and description bands, then an
 * image or icon added once loading is asked for. Each size change runs through layOut, which
 * derives the positions from the size shown, so the setters end there. Finished textures go into a
 * cache shared by all panels, keyed by panel and matched by source. The highlight frame is shared
 * as well, so it marks one panel at a time.
 */
#include "comics/ComicPanel.h"

#include "comics/Comic.h"
#include "core/Shell.h"
#include "lang/L.h"
#include "runtime/display/Tween.h"
#include "ui/UI.h"

namespace korvel {
namespace {

constexpr QRgb GROUND_COLOR = 0x343332;
constexpr QRgb HIGHLIGHT_COLOR = 0xFFCC00;
constexpr double HIGHLIGHT_WIDTH = 2;
constexpr double LABEL_INSET_X = 12;
constexpr double TITLE_INSET_Y = 2;
constexpr double DESC_INSET_Y = 10;
constexpr double FADE_SECONDS = 0.3;
/// A screen that is squarer than this suits panels of any shape.
constexpr double SQUARISH_RATIO = 1.2;
/// Far beyond any panel, and low enough for sums of sizes to stay in range.
constexpr int MAX_SIDE = 1 << 15;

struct CachedImage {
    QString source;
    TexturePtr texture;
};

std::map<QString, CachedImage> imageCache;
std::weak_ptr<Container> highlightFrame;

// Zero and negative sides take the fallback, and very large ones are capped, so 40000 becomes
// 32768.
int sideOr(const Value& side, int fallback)
{
    return side.toInt() > 0 ? std::min(side.toInt(), MAX_SIDE) : fallback;
}

QString textOr(const Value& text, const char* fallbackKey)
{
    return text.toString().isEmpty() ? L::text(fallbackKey) : text.toString();
}

} // namespace

ComicPanel::ComicPanel(const Value& entry)
    : _key(entry["key"].toString()),
      _version(entry["v"].toInt()),
      _isNew(entry["isNew"].toInt() == 1)
{
    const ComicLimits& limits = Comic::getInstance().limits();
    _width = sideOr(entry["w"], isPlaceholder() ? limits.minHeight : limits.defWidth);
    _height = sideOr(entry["h"], limits.defHeight);
    // The placeholder keeps a null ground and empty bands, which layOut and Band check for.
    if (isPlaceholder())
        return;
    _ground = addNew<Quad>(0, 0, GROUND_COLOR);
    if (limits.hasPanelTitles)
        _title = addBand(Qt::black, "korvel-panel-title", textOr(entry["pt"], "panel-title"));
    if (limits.hasPanelDescriptions)
        _description = addBand(Qt::white, "korvel-panel-desc", textOr(entry["pd"], "panel-desc"));
    layOut();
}

void ComicPanel::resetHighlight()
{
    if (const auto frame = highlightFrame.lock())
        frame->removeFromParent();
}

void ComicPanel::deleteCachedImage(const QString& key)
{
    imageCache.erase(key);
}

int ComicPanel::getFullHeight() const
{
    return getImageHeight() + (_title.ground ? PANEL_TITLE_HEIGHT : 0) + (_description.ground ? PANEL_DESC_HEIGHT : 0);
}

void ComicPanel::setWidth(int width)
{
    // A temporary width equal to the new stored one stops counting: with 295 stored and 320
    // temporary, setWidth(320) leaves hasTempWidth false.
    _width = sideOr(width, _width);
    layOut();
}

void ComicPanel::setHeight(int height)
{
    _height = sideOr(height, _height);
    layOut();
}

void ComicPanel::setTempWidth(int width)
{
    _tempWidth = width == _width ? 0 : width;
    layOut();
}

void ComicPanel::setTempHeight(int height)
{
    _tempHeight = height == _height ? 0 : height;
    layOut();
}

void ComicPanel::loadImage()
{
    if (std::exchange(_isLoadStarted, true))
        return;
    if (isPlaceholder())
        showIcon("image-add-panel");
    else
        showImage();
    // A cached texture is set without a layout, so its scale is worked out here.
    layOut();
}

QString ComicPanel::getImageSource() const
{
    return Comic::getImageURL(Comic::getInstance().getKey(), _key, _version);
}

bool ComicPanel::needsSaving(bool strict) const
{
    if (_isNew)
        return true;
    // Answered before the scale is looked at: a temporary size stretches the image too, and a
    // lenient caller must not count that.
    if (hasTempWidth() || hasTempHeight())
        return strict;
    return _image && (_image->scaleX() != 1 || _image->scaleY() != 1);
}

// On a screen of ratio 1.5, a 900 by 300 panel has aspect 3 and is wide; a narrow one lies below
// 0.67. Up to a ratio of 1.2 neither applies.
bool ComicPanel::isWide() const
{
    const double ratio = shell().screen().screenRatio;
    return ratio > SQUARISH_RATIO && aspect() > ratio;
}

bool ComicPanel::isNarrow() const
{
    const double ratio = shell().screen().screenRatio;
    return ratio > SQUARISH_RATIO && aspect() < 1 / ratio;
}

void ComicPanel::highlight(double factorX, double factorY)
{
    resetHighlight();
    const auto frame = addNew<Container>();
    highlightFrame = frame;
    frame->setTouchable(false);
    const QSizeF size = rect().size();
    // The bars are two stage pixels thick: a factor of 1.5 makes them 3 panel units.
    const QSizeF bar(HIGHLIGHT_WIDTH * factorX, HIGHLIGHT_WIDTH * factorY);
    for (const double x : {0.0, size.width() - bar.width()})
        frame->addNew<Quad>(bar.width(), size.height(), HIGHLIGHT_COLOR)->setX(x);
    for (const double y : {0.0, size.height() - bar.height()})
        frame->addNew<Quad>(size.width(), bar.height(), HIGHLIGHT_COLOR)->setY(y);
}

bool ComicPanel::isHighlighted() const
{
    const auto frame = highlightFrame.lock();
    return frame && frame->parent() == this;
}

int ComicPanel::getTargetType(const DisplayObject* touchedObject) const
{
    if (_title.has(touchedObject))
        return TARGET_TITLE;
    return _description.has(touchedObject) ? TARGET_DESC : TARGET_IMAGE;
}

QRectF ComicPanel::imageRect() const
{
    return QRect(0, _title.ground ? PANEL_TITLE_HEIGHT : 0, getWidth(), getImageHeight());
}

QRectF ComicPanel::contentBounds(const QTransform& transform) const
{
    return transform.mapRect(rect());
}

DisplayObject* ComicPanel::hitContent(QPointF point)
{
    return rect().contains(point) ? hitChildren(point) : nullptr;
}

ComicPanel::Band ComicPanel::addBand(const QColor& color, const QString& styleName, const QString& text)
{
    return {addNew<Quad>(0, 0, color), addNew<Label>(text, styleName)};
}

void ComicPanel::showImage()
{
    _image = addNew<ImageLoader>();
    _image->setSmoothing(shell().isSmallScreen() ? Smoothing::Trilinear : Smoothing::Bilinear);
    // A cached texture serves only while its source matches the one for the current key and
    // version; otherwise the entry is dropped and the image loaded again.
    if (const auto cached = imageCache.find(_key);
        cached != imageCache.end() && cached->second.source == getImageSource()) {
        _image->setTexture(cached->second.texture);
        removeGround();
        return;
    }
    deleteCachedImage(_key);
    // Connected before the source is set, so that a load finishing at once is still heard.
    _image->completed.connect(this, [this] { onImageLoaded(); });
    _image->failed.connect(this, [this] { showIcon("image-blank-panel"); });
    _image->setSource(getImageSource());
}

void ComicPanel::onImageLoaded()
{
    imageCache[_key] = {_image->source(), _image->texture()};
    // The real source size is known only now, so the scale is worked out again. The ground stays
    // behind the image until the fade ends.
    layOut();
    Tween::fadeIn(*_image, FADE_SECONDS, whileAlive(this, [this] { removeGround(); }));
}

void ComicPanel::removeGround()
{
    if (const auto ground = std::exchange(_ground, nullptr))
        removeChild(*ground);
}

void ComicPanel::showIcon(const QString& name)
{
    _icon = addNew<Image>(UI::getTexture(name));
    layOut();
}

/// The placeholder is no larger than its picture, whatever size the layout gives it.
QRectF ComicPanel::rect() const
{
    return isPlaceholder() && _icon ? _icon->bounds() : QRectF(0, 0, getWidth(), getFullHeight());
}

double ComicPanel::aspect() const
{
    return static_cast<double>(getWidth()) / getImageHeight();
}

void ComicPanel::layOut()
{
    const QRectF area = imageRect();
    if (_ground) {
        _ground->setSize(area.width(), area.height());
        _ground->setY(area.y());
    }
    if (_image) {
        // Until a texture arrives the stored size stands in for the source, giving scale 1 when no
        // temporary size is set. A source 590 wide in a panel 295 wide gets 0.5.
        const QSizeF source = _image->texture() ? _image->sourceSize() : QSizeF(_width, _height);
        _image->setScale(area.width() / source.width(), area.height() / source.height());
        _image->setY(area.y());
    }
    if (_icon && !isPlaceholder())
        _icon->setPosition((rect().center() - _icon->boundsIn(*_icon).center()).toPoint());
    _title.place({0, 0, area.width(), PANEL_TITLE_HEIGHT}, TITLE_INSET_Y);
    // With both bands and an image 300 high, the title covers 0 to 34, the image 34 to 334 and the
    // description 334 to 422, which is the full height.
    _description.place({0, area.bottom(), area.width(), PANEL_DESC_HEIGHT}, DESC_INSET_Y);
}

bool ComicPanel::Band::has(const DisplayObject* object) const
{
    // An absent band has null pointers, so without the ground test a null object would match it.
    return ground && (object == ground.get() || object == label.get());
}

void ComicPanel::Band::place(const QRectF& area, double insetY) const
{
    if (!ground)
        return;
    ground->setPosition(area.topLeft());
    ground->setSize(area.width(), area.height());
    label->setPosition(area.x() + LABEL_INSET_X, area.y() + insetY);
    label->setSize(area.width() - 2 * LABEL_INSET_X, area.height() - 2 * insetY);
}

} // namespace korvel
