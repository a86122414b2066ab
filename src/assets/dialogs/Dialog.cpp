/*
 * Holds the state of a speech bubble: its text, style runs, look, width and tail, and moves them
 * to and from saved entries. Setters change the state and, when asked to, invalidate the image;
 * `resampleImage` later has one shared renderer draw it. Many setters also note their value in the
 * shared recent settings, from which the next new bubble starts. The tail follows a weakly held
 * target asset, either at its attach point or at an offset the user has chosen.
 */
#include "assets/dialogs/Dialog.h"

#include "assets/AssetHost.h"
#include "assets/AssetPool.h"
#include "assets/dialogs/DialogDefaults.h"
#include "assets/dialogs/Fonts.h"
#include "assets/flash/FlashDialog.h"
#include "comics/Comic.h"
#include "core/Shell.h"
#include "utils/Utils.h"

#include <QStringList>

#include <cmath>

namespace korvel {

namespace {

/// An empty bubble of a template is only a hint of where a text may go.
constexpr double ALPHA_TEMPLATE = 0.5;
constexpr double MIN_STRETCH = 0.05;
constexpr double MAX_STRETCH = 5;

DialogDefaults& defaults()
{
    return DialogDefaults::shared();
}

double defaultFeature(QLatin1StringView key)
{
    if (key == StyleRuns::FEATURE_FONT)
        return Fonts::defaultFont();
    if (key == StyleRuns::FEATURE_SIZE)
        return defaults().fontSize;
    return key == StyleRuns::FEATURE_COLOR ? Palette::BLACK_ID : int{Fonts::STYLE_REGULAR};
}

/// Older entries have one style for the whole text, under keys of their own.
StyleRuns readStyles(const Value& data)
{
    // Packed runs win over the older keys, so an entry that has both, as `getSaveData` writes for
    // the fonts, loses nothing to the single style.
    if (const QString packed = data["st"].toString(); !packed.isEmpty())
        return StyleRuns(Utils::decode(packed));
    const std::pair<const char*, QLatin1StringView> keys[] = {
        {"ff", StyleRuns::FEATURE_FONT}, {"fs", StyleRuns::FEATURE_SIZE}, {"tc", StyleRuns::FEATURE_COLOR}};
    StyleRuns styles;
    for (const auto& [key, feature] : keys) {
        // A key with an empty text leaves its feature unset, and `getFeature` then falls back to
        // the default.
        if (!data[key].toString().isEmpty() && data[key].number())
            styles.setFirst(feature, data[key].toNumber());
    }
    return styles;
}

// Fonts 3 and 7 become "3|7".
QString joined(const std::vector<int>& fonts)
{
    QStringList texts;
    for (const int font : fonts)
        texts.append(QString::number(font));
    return texts.join('|');
}

/// The packed text of the value, packed again only when the value differs from the one that was packed last.
const QString& packed(std::optional<std::pair<Value, QString>>& last, Value value)
{
    if (!last || last->first != value) {
        // Has to come before `emplace`, whose move takes the value's content away.
        QString text = Utils::encode(value);
        last.emplace(std::move(value), std::move(text));
    }
    return last->second;
}

} // namespace

void Dialog::initDefaults(const Value& platformData)
{
    defaults().read(platformData);
}

// One renderer serves all dialogs, so what it holds belongs to the dialog that was redrawn last.
FlashDialog& Dialog::getRenderer()
{
    // Never destroyed: its glyphs must not outlive Qt's fonts.
    static auto* renderer = new FlashDialog;
    return *renderer;
}

std::shared_ptr<Dialog> Dialog::add(const Value& data, Container& container, bool doUpdateHash, int layer,
                                    const AssetPtr& targetAsset)
{
    auto dialog = AssetPool::getInstance().grab<Dialog>({StashKey::Kind::Dialog});
    if (!dialog)
        dialog = std::make_shared<Dialog>();
    dialog->init(data);
    // Set after `init`, since the reset in `onChangedID` clears the target.
    if (targetAsset)
        dialog->setTarget(targetAsset);
    // A negative layer puts the dialog on top of the children already there.
    container.addChildAt(dialog, layer < 0 ? container.numChildren() : layer);
    dialog->onLoaded(doUpdateHash);
    return dialog;
}

void Dialog::init(const Value& data)
{
    Asset::init(data);
    setId(0);
    setData(data);
    // Only an entry without "r" is a new bubble. An older entry without "st" keeps its own look, which the recent
    // settings would otherwise replace at its first load.
    if (data["r"].isNull())
        applyRecentSettings();
}

// Brings the dialog back to a blank state, as an instance may come from the pool with the marks of
// its former use. A width of 0 stands for an automatic one.
void Dialog::onChangedID()
{
    Asset::onChangedID();
    clearTarget();
    setScale(1);
    _styles = {};
    _look = defaults().look;
    _width = 0;
    _spikePosition.reset();
    resetHash();
}

void Dialog::applyRecentSettings()
{
    // A copy, because the setters below write to the shared recent settings themselves.
    const DialogDefaults::Recent recent = defaults().recent();
    _look = recent.look;
    setColor(TEXT, recent.textColorID, false);
    setFontFace(recent.font, false);
}

// Pasting takes over only the look: text, position, width, rotation and style runs stay as they
// are, and the image is invalidated at once. An entry without "r" carries no look or layout to
// read.
void Dialog::setData(const Value& data, bool isPasting)
{
    if (!isPasting) {
        setText(data["t"].toString());
        if (!data["x"].isNull() && !data["y"].isNull())
            setPosition(data["x"].toNumber(), data["y"].toNumber());
    }
    if (!data["r"].isNull()) {
        readLook(data);
        if (!isPasting)
            readLayout(data);
        setScale(1);
        // Writes the size in effect into the first run, so that an entry without a size holds the
        // default as its own from here on. It must follow `readLayout`, which replaces the runs.
        _styles.setFirst(StyleRuns::FEATURE_SIZE, getFeature(StyleRuns::FEATURE_SIZE));
    }
    redrawIf(isPasting);
}

void Dialog::readLook(const Value& data)
{
    if (!data["p"].isNull())
        setPadding(data["p"].toInt(), false);
    // The shape is set before the tail, so the tail wins where the two cannot go together. A
    // stored cloud with a straight tail first gets a thought tail, and then the straight tail
    // makes it a rounded bubble.
    if (!data["sm"].isNull())
        setShapeMode(data["sm"].toInt());
    if (!data["s"].isNull())
        setSpikeMode(data["s"].toInt());
    setExtraData(Utils::decode(data["ex"].toString()));
    if (!data["k"].isNull())
        setColor(FILL, data["k"].toInt(), false);
}

void Dialog::readLayout(const Value& data)
{
    // An empty bubble in an active template ignores its stored width and keeps the one it has.
    if (!data["w"].isNull() && !(shell().isTemplateActive() && _text.isEmpty()))
        _width = data["w"].toNumber();
    setRotation(data["r"].toNumber());
    _styles = readStyles(data);
}

// Builds the entry that `setData` reads back. The packed texts are cached because they are needed
// at each call but seldom change.
Value Dialog::getSaveData() const
{
    const AssetPtr asset = target();
    Value entry{{"x", x()},
                {"y", y()},
                {"sm", _look.shape},
                {"s", _look.spike},
                {"w", _width},
                {"h", height()},
                {"z", assetHost().getZIndex(*this)},
                {"r", rotation()},
                {"p", _look.padding},
                {"t", _text},
                {"ff", joined(_styles.fonts(_text.size()))},
                {"st", packed(_packedStyles, _styles.toValue())},
                {"tgt", asset ? assetHost().getTargetIndex(*asset) : -1},
                {"k", _look.fillColorID},
                {"ex", packed(_packedExtra, getExtraData())}};
    // An equal entry leaves the last record in place, so repeated saves without a change return
    // the same one.
    if (entry != _lastRecord)
        _lastRecord = std::move(entry);
    return _lastRecord;
}

Value Dialog::getExtraData() const
{
    return {
        {"o", writeTailOffset(_spikeOffset)}, {"b", _look.borderSize}, {"bc", _look.lineColorID}, {"l", _look.leading}};
}

// A key that is missing keeps the present setting, and so does a tail offset that cannot be read.
void Dialog::setExtraData(const Value& data)
{
    if (const auto offset = readTailOffset(data["o"]))
        _spikeOffset = offset;
    if (!data["b"].isNull())
        setBorderSize(data["b"].toNumber(_look.borderSize));
    if (!data["bc"].isNull())
        _look.lineColorID = data["bc"].toInt();
    if (!data["l"].isNull())
        _look.leading = data["l"].toInt();
}

void Dialog::setText(const QString& text, bool forceResample)
{
    _text = text;
    _requireUnicode = !Fonts::canShow(getFontFace(), text);
    updateAlpha();
    // Forced, because the caller wants a new image even when the text is the same as before.
    if (forceResample)
        updateHash(true);
}

double Dialog::getFeature(QLatin1StringView key, int index) const
{
    // The run at the index decides first, then the default for the feature; the result is a number
    // in each case.
    return _styles.feature(key, index).value_or(defaultFeature(key));
}

int Dialog::getFontFace() const
{
    return toInt32(getFeature(StyleRuns::FEATURE_FONT));
}

void Dialog::setFontFace(int font, bool doUpdate)
{
    // The font goes to the whole length of the text, so differences between its runs are lost.
    _styles.setThroughout(StyleRuns::FEATURE_FONT, font, _text.size());
    defaults().recent().font = font;
    if (doUpdate)
        invalidate();
}

int Dialog::getFontSize() const
{
    return toInt32(getFeature(StyleRuns::FEATURE_SIZE));
}

QRgb Dialog::getFontColor() const
{
    return Palette::rgb2hex(Palette::getColor(getColor(TEXT)));
}

void Dialog::setShapeMode(int shape, bool forceResample)
{
    // May change the tail as well, since a cloud cannot keep a wedge.
    _look.setShape(shape);
    redrawIf(forceResample);
}

void Dialog::setSpikeMode(int spike, bool forceResample)
{
    // May change the shape as well: a wedge makes a cloud rounded.
    _look.setSpike(spike);
    redrawIf(forceResample);
}

void Dialog::setPadding(int padding, bool doUpdate)
{
    // A negative padding becomes 0 in both places.
    _look.padding = defaults().recent().look.padding = std::max(0, padding);
    redrawIf(doUpdate);
}

void Dialog::setLeading(int leading, bool doUpdate)
{
    _look.leading = defaults().recent().look.leading = leading;
    redrawIf(doUpdate);
}

void Dialog::setAlignment(int alignment, bool doUpdate)
{
    _look.alignment = defaults().recent().look.alignment = alignment;
    redrawIf(doUpdate);
}

void Dialog::setBorderSize(double size)
{
    _look.borderSize = defaults().recent().look.borderSize = size;
}

int Dialog::getColor(int type) const
{
    if (type == TEXT)
        return toInt32(getFeature(StyleRuns::FEATURE_COLOR));
    return type == LINE ? _look.lineColorID : _look.fillColorID;
}

void Dialog::setColor(int type, int colorID, bool doUpdate)
{
    // Id 0 stands for no choice: the fill falls back to white, text and line to black.
    if (colorID == 0)
        colorID = type == FILL ? Palette::WHITE_ID : Palette::BLACK_ID;
    DialogDefaults::Recent& recent = defaults().recent();
    if (type == TEXT) {
        _styles.setThroughout(StyleRuns::FEATURE_COLOR, colorID, _text.size());
        recent.textColorID = colorID;
    } else if (type == LINE) {
        _look.lineColorID = recent.look.lineColorID = colorID;
    } else {
        _look.fillColorID = recent.look.fillColorID = colorID;
    }
    if (doUpdate)
        invalidate();
}

void Dialog::adjustWidth(double change)
{
    // The root softens the change: a factor of 4 doubles the stretch. Negative factors are
    // ignored, as they have no real root.
    if (change >= 0)
        setScaleX(Utils::limit(scaleX() * std::sqrt(change), MIN_STRETCH, MAX_STRETCH));
}

void Dialog::scaleWidth()
{
    // An automatic width starts from the bubble's own width, not from the one shown, which already holds the stretch:
    // counted twice, the stretch would leave the text wider than the fingers made it.
    const double unstretched = isDefaultWidth() ? boundsIn(*this).width() : _width;
    // Makes the stretch permanent: a width of 100 stretched by 1.5 becomes 150, within the panel's
    // width. It also fixes a width that was automatic. The stretch goes back to 1 afterwards, or
    // it would count twice.
    _width = Utils::limit(unstretched * scaleX(), MIN_WIDTH, Comic::getInstance().getPanelWidth());
    setScaleX(1);
}

void Dialog::scaleFontSize()
{
    // Size 14 at scale 1.5 becomes 21, within the limits. The scale must be read here before the
    // next line resets it.
    _styles.setFirst(StyleRuns::FEATURE_SIZE, Utils::limit(getFontSize() * scale(), MIN_FONT_SIZE, _maxFontSize));
    setScale(1);
}

// Undoes one thing per call, in a fixed order: rotation, then width, then font size. When all
// three are at their defaults, nothing is redrawn.
void Dialog::resetPosition()
{
    if (rotation() != 0)
        setRotation(0);
    else if (!isDefaultWidth())
        resetWidth();
    else if (!isDefaultScale())
        resetScale();
    else
        return;
    invalidate();
}

bool Dialog::isDefaultScale() const
{
    return getFeature(StyleRuns::FEATURE_SIZE) == defaults().fontSize;
}

void Dialog::resetScale()
{
    _styles.setFirst(StyleRuns::FEATURE_SIZE, defaults().fontSize);
}

void Dialog::setTarget(const AssetPtr& target)
{
    // The former target is told before the link is replaced. One that no longer exists has nothing
    // to undo, and setting the same target again does not unlink it.
    if (const AssetPtr former = _target.lock(); former && former != target)
        former->unlinkTarget(*this);
    _target = target;
    if (target)
        target->linkTarget(*this);
    else
        _spikeOffset.reset();
}

// Nothing when there is no target or when the target offers no attach point.
std::optional<QPointF> Dialog::globalAttachPoint() const
{
    const AssetPtr asset = target();
    const auto point = asset ? asset->getAttachPos() : std::nullopt;
    return point ? std::optional(asset->localToGlobal(*point)) : std::nullopt;
}

TailOffset Dialog::calculateOffset(QPointF globalPoint) const
{
    // On a photo the tip is kept as a point in the photo's own space, so it moves, turns and
    // scales with the picture. For other targets it is kept relative to the bubble's origin and
    // the attach point.
    if (const AssetPtr asset = target(); asset && asset->getTypeName() == TYPE_PHOTO)
        return asset->globalToLocal(globalPoint);
    const auto attachPoint = globalAttachPoint();
    return attachPoint ? TailAim::towards(globalPoint, localToGlobal({}), *attachPoint) : TailAim();
}

// The reverse of `calculateOffset`, worked out from where the bubble and its target are now.
std::optional<QPointF> Dialog::applyOffset(const TailOffset& offset) const
{
    const auto attachPoint = globalAttachPoint();
    if (!attachPoint)
        return std::nullopt;
    if (const auto* aim = std::get_if<TailAim>(&offset))
        return aim->tip(localToGlobal({}), *attachPoint);
    // There was an attach point, so the target exists and needs no test.
    return target()->localToGlobal(std::get<QPointF>(offset));
}

std::optional<TailTarget> Dialog::getTailTarget() const
{
    const auto point = _spikeOffset ? applyOffset(*_spikeOffset) : globalAttachPoint();
    // An offset marks the point as placed, which makes the tail reach it in full; a bare attach
    // point does not.
    return point ? std::optional(TailTarget{globalToLocal(*point), _spikeOffset.has_value()}) : std::nullopt;
}

QString Dialog::getHash() const
{
    // Covers just the text and whether there is a target. Changes of look leave it the same, so
    // their setters have to invalidate the image themselves.
    return getTypeName() + '_' + _text + (target() ? "_attached" : "");
}

bool Dialog::hashChanged(double) const
{
    return getHash() != _storedHash;
}

// Returns whether the image was invalidated. A forced call skips the comparison.
bool Dialog::updateHash(bool resampleNow)
{
    if (!resampleNow && !hashChanged())
        return false;
    invalidate(resampleNow);
    updateIDInHash();
    return true;
}

void Dialog::redrawIf(bool now)
{
    if (now)
        invalidate(true);
}

void Dialog::resampleImage()
{
    if (!image().isDirty())
        return;
    getRenderer().redraw(*this);
    // Read straight after the redraw, before another dialog can use the shared renderer.
    _spikePosition = getRenderer().getSpikePosition();
    redraw();
}

// The clip is the shared renderer's own, so this must be called while the dialog is the one drawn
// last.
std::optional<Artwork> Dialog::getArtwork()
{
    return Artwork{.clip = getRenderer().getBubble(), .solid = _look.shape == SHAPE_NONE};
}

void Dialog::updateAlpha()
{
    setAlpha(shell().isTemplateActive() && _text.isEmpty() ? ALPHA_TEMPLATE : 1);
}

} // namespace korvel
