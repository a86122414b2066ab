/*
 * Keeps an asset's placement, look and image in step. updateHash compares the present look and
 * scale with those last recorded and, where the redraw key differs, marks the image as out of
 * date; redraw then goes through draw, which fetches the artwork, renders it and ends in onDrawn.
 * Losing the art or the id takes the asset back to the state before its first drawing. Bubbles are
 * held by weak links, so the asset does not keep them alive.
 */
#include "assets/Asset.h"

#include "assets/AssetHost.h"
#include "core/Shell.h"
#include "graphics/TextureManager.h"
#include "io/Net.h"
#include "runtime/display/Quad.h"

#include <cmath>

namespace korvel {

namespace {

/// A smaller change of scale is not worth a drawing.
constexpr double MIN_SCALE_CHANGE = 0.05;
/// The least side of a touch target, in pixels.
constexpr double MIN_TOUCH_SIZE = 44;

QString spell(double number)
{
    return Value(number).toString();
}

/// Draws at once, and moves the redraw key along: an undo would otherwise take the new picture for the old look's.
void drawNewLook(Asset& asset)
{
    // With the image marked first, updateHash(true) finds it dirty and has an asset in view
    // resampled within this call.
    asset.invalidate();
    asset.updateHash(true);
}

} // namespace

QString Asset::getUniqueName() const
{
    return getTypeName() + '_' + QString::number(TextureManager::getInstance().getObjectMemoryHash(weak_from_this()));
}

void Asset::setUIName(const QString& newName)
{
    Net::remote("saveAssetName", {{"id", _id}, {"t", getTypeName()}, {"n", newName}});
}

void Asset::init(const Value& data)
{
    const int id = data["id"].toInt();
    if (id != _id || getTypeName() == TYPE_DIALOG)
        onChangedID();
    else
        resetCacheData();
    // Stored only now, so the reset hooks above still see the previous id.
    _id = id;
    _blurAmount = _blurAngle = _glowAmount = 0;
    setLocked(false);
    updateAlpha();
}

void Asset::onChangedID()
{
    setRotation(0);
    setPivot(0, 0);
    // The flips go back first because the default resetScale multiplies by them; the other way
    // round, a mirrored asset from the pool would stay mirrored.
    _flipX = _flipY = 1;
    resetScale();
    _loaded = true;
    _colorID = {};
    unlinkTargets();
    _image.reset();
    if (_padding)
        _padding->removeFromParent();
    forgetBounds();
}

void Asset::onLoaded(bool doUpdateHash, bool resampleNow)
{
    if (_loaded && doUpdateHash)
        updateHash(resampleNow);
}

void Asset::onStashed()
{
    unlinkTargets();
    clearTarget();
}

double Asset::scale() const
{
    // A horizontal flip is held as a negative scaleX, so the sign is dropped here.
    return std::abs(scaleX());
}

void Asset::setScale(double scale)
{
    setScale(scale * _flipX, scale * _flipY);
}

void Asset::flipH()
{
    _flipX = -_flipX;
    setScaleX(-scaleX());
    onChanged();
}

void Asset::flipV()
{
    _flipY = -_flipY;
    setScaleY(-scaleY());
    onChanged();
}

void Asset::resetPosition()
{
    if (rotation() != 0) {
        setRotation(0);
        completed.dispatch();
    } else if (!isDefaultScale()) {
        resetScale();
        invalidate();
    }
}

double Asset::getTotalScale() const
{
    return assetHost().getTotalScale(*this);
}

bool Asset::overlaps(const Asset& asset) const
{
    return bounds().intersects(asset.bounds());
}

int Asset::getColor(int index) const
{
    return index >= 0 && index < NUM_COLORS ? _colorID[index] : 0;
}

void Asset::setBlurAmount(double amount, bool doUpdate)
{
    // The new amount is stored even when doUpdate is false; only the drawing is skipped.
    if (std::exchange(_blurAmount, amount) != amount && doUpdate)
        drawNewLook(*this);
}

void Asset::setGlowAmount(double amount, bool doUpdate)
{
    if (std::exchange(_glowAmount, amount) != amount && doUpdate)
        drawNewLook(*this);
}

void Asset::setSilhouette(bool silhouette, bool doUpdate)
{
    _silhouette = silhouette;
    if (doUpdate)
        drawNewLook(*this);
}

Value Asset::getExtraData() const
{
    const std::array numbers{_blurAmount, _blurAngle, _glowAmount};
    if (!_extraData || _extraData->first != numbers)
        _extraData.emplace(numbers, Value{{"bv", _blurAmount}, {"ba", _blurAngle}, {"gv", _glowAmount}});
    return _extraData->second;
}

void Asset::setExtraData(const Value& data)
{
    if (data.isNull())
        return;
    setBlurAmount(data["bv"].toNumber(), false);
    _blurAngle = data["ba"].toNumber();
    setGlowAmount(data["gv"].toNumber(_glowAmount), false);
}

void Asset::linkTarget(Asset& bubble)
{
    unlinkTarget(bubble);
    _targetDialogs.push_back(std::static_pointer_cast<Asset>(bubble.shared_from_this()));
}

void Asset::unlinkTarget(const Asset& bubble)
{
    // Links to bubbles that no longer exist are dropped along the way.
    std::erase_if(_targetDialogs, [&](const auto& link) { return link.expired() || link.lock().get() == &bubble; });
}

void Asset::unlinkTargets(bool resampleNow)
{
    // getDialogs returns a separate list of owning pointers, so a bubble may unlink itself from
    // this asset in clearTarget without upsetting the loop.
    for (const AssetPtr& bubble : getDialogs()) {
        bubble->clearTarget();
        if (resampleNow)
            bubble->invalidate(true);
    }
    _targetDialogs.clear();
}

std::vector<AssetPtr> Asset::getDialogs() const
{
    std::vector<AssetPtr> bubbles;
    for (const auto& link : _targetDialogs) {
        if (AssetPtr bubble = link.lock())
            bubbles.push_back(std::move(bubble));
    }
    return bubbles;
}

Asset::Look Asset::look() const
{
    return {_id, _colorID, _silhouette, _opacity, _blurAmount, _glowAmount};
}

QString Asset::getHash() const
{
    QStringList colors;
    for (const int color : _colorID)
        colors << QString::number(color);

    // The scale goes in as whole percent, rounded down: 1.237 counts as 123.
    QStringList parts{getTypeName(), spell(_id), spell(std::floor(getTotalScale() * 100)), "col" + colors.join('-')};
    if (_silhouette)
        parts << "sil";
    if (_glowAmount != 0)
        parts << 'g' + spell(_glowAmount);
    if (_blurAmount != 0)
        parts << 'b' + spell(_blurAmount);
    if (_opacity != 1)
        parts << 'a' + spell(_opacity * 100);
    if (_inView)
        parts << "vis";
    return parts.join('_');
}

bool Asset::hashChanged(double newScale) const
{
    if (_recentScale == 0 || look() != _recentLook)
        return true;
    // The larger of the two ratios treats growing and shrinking alike: from 1, a scale of 1.04 is
    // ignored, while 0.95 gives 1.053 and counts.
    return newScale > 0 && std::max(newScale / _recentScale, _recentScale / newScale) > 1 + MIN_SCALE_CHANGE;
}

bool Asset::updateHash(bool resampleNow)
{
    const double totalScale = getTotalScale();
    bool outdated = resampleNow && isDirty();
    if (outdated || hashChanged(totalScale)) {
        const QString hash = getHash();
        // The new key is stored even if the image is already known to be dirty, or a later call
        // would compare with a stale one.
        outdated |= std::exchange(_storedHash, hash) != hash;
        // The reference moves only when the key is looked at, so small steps add up: from 1, 1.03
        // passes unnoticed but 1.06 does not.
        _recentScale = totalScale;
        _recentLook = look();
    }

    if (outdated)
        invalidate(resampleNow);
    else
        showImage();

    if (_vectorLoaded)
        _inView = assetHost().inView(*this);
    return outdated;
}

void Asset::invalidate(bool resampleNow)
{
    invalidateImage();
    if (resampleNow)
        resample();
}

bool Asset::isDirty() const
{
    return _inView && _image.isDirty();
}

void Asset::hideImage()
{
    _image.setVisible(false);
}

void Asset::showImage()
{
    _image.setVisible(true);
}

TexturePtr Asset::getTexture() const
{
    return _image.getTexture();
}

QPointF Asset::getPivot() const
{
    return _image.getPivot();
}

QImage Asset::getBMDData()
{
    return draw() ? _image.getTexture()->image() : QImage();
}

void Asset::redraw()
{
    if (_image.isDirty())
        draw();
}

bool Asset::draw()
{
    const std::optional<Artwork> artwork = getArtwork();
    if (!artwork) {
        // A picture of the old scale may stand in until the art is there, but not one of old colours or effects.
        if (look() != _drawnLook)
            _image.reset();
        forgetBounds();
        return false;
    }
    // With a total scale of 3 and a downgrade of 2, the image is drawn at 1.5 pixels per unit.
    const double drawingScale = getTotalScale() / shell().getResolutionDowngrade();
    _image.redraw(*artwork, drawingScale);
    _drawnLook = look();
    onDrawn(drawingScale);
    return true;
}

// An asset that cannot tell where it is counts as in view, or it would never be drawn again.
void Asset::forgetBounds()
{
    _vectorLoaded = false;
    _inView = true;
}

void Asset::onDrawn(double drawingScale)
{
    // Only the first drawing after forgetBounds looks at the view here; later changes are picked
    // up by updateHash.
    if (!std::exchange(_vectorLoaded, true))
        _inView = assetHost().inView(*this);
    updateTouchPad(drawingScale);
    // Sent last, so listeners find the view state and the touch pad already settled.
    completed.dispatch();
}

void Asset::updateTouchPad(double drawingScale)
{
    // Measured with its pad, a small asset would seem large enough to do without.
    if (_padding)
        _padding->removeFromParent();
    // Written as a negation so that NaN leaves as well, before the division below. A short side of
    // 20 units at a scale of 1.5 makes 30 pixels, under 44, so a pad of 29.3 units is added.
    if (!(drawingScale > 0) || std::min(width(), height()) * drawingScale >= MIN_TOUCH_SIZE)
        return;

    if (!_padding) {
        _padding = std::make_shared<Quad>(1, 1, Qt::black);
        _padding->setAlpha(0);
    }
    const double side = MIN_TOUCH_SIZE / drawingScale;
    _padding->setSize(side, side);
    // Centres the pad on the asset's origin.
    _padding->setPosition(-side / 2, -side / 2);
    addChild(_padding);
}

} // namespace korvel
