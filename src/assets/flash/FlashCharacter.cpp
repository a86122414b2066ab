/*
 * Carries one character between its stored genome and the body-part engine that draws it. Loading
 * clears the engine and then sets extra looks, height, width, looks and colours in that order,
 * because later steps depend on earlier ones. The setters act on the engine's state, and `redraw`
 * then has the engine put the art in order. The main colour is kept apart from the engine's colour
 * slots, and how it is painted depends on the silhouette flag and on whether the skin is locked.
 */
#include "assets/flash/FlashCharacter.h"

#include "assets/characters/Pose.h"
#include "assets/flash/FlashBodyParts.h"
#include "core/Globals.h"
#include "graphics/Palette.h"
#include "utils/Utils.h"

namespace korvel {

using namespace Globals;

namespace {

/// The slots in the order of painting, in which the later wins a fill that two share, each with the key under which
/// older genomes keep its colour.
constexpr std::pair<int, const char*> SLOTS[] = {
    {SKIN_COLOR, "sc"},      {HAIR_COLOR, "hc"}, {IRIS_COLOR, "ic"}, {EYELID_COLOR, "ec"},  {LIP_COLOR, "lc"},
    {SHIRT_COLOR, "uc"},     {PANT_COLOR, "pc"}, {SHOE_COLOR, "fc"}, {HAT_COLOR, "tc"},     {GLOVE_COLOR, "gc"},
    {ACCESSORY_COLOR, "ac"}, {SOCK_COLOR, "zc"}, {BELT_COLOR, "fc"}, {EARRING_COLOR, "ac"}, {EYEWEAR_COLOR, "fc"},
    {BUCKLE_COLOR, "ac"},    {CAPE_COLOR, "pc"},
};

// Serves genomes whose extra looks hold no "c". Several slots share a key, so an "fc" of 7 colours
// the shoes, the belt and the eyewear alike.
Value legacyColors(const Value& genome)
{
    Value colors;
    for (const auto& [slot, key] : SLOTS)
        colors.set(slot, genome[key]);
    // A stored lip colour of 0 means lips in the colour of the skin. An empty optional does not
    // equal 0, so a missing number does not get here.
    if (genome["lc"].number() == 0)
        colors.set(LIP_COLOR, genome["sc"]);
    return colors;
}

} // namespace

// Reads the figure as it stands, so call it before another genome is loaded into the figure.
void FlashCharacter::update(const FlashCharacter& target)
{
    updateByID(target.id(), target.getGenome(), POOL_MINE);
}

FlashCharacter::FlashCharacter(const ClipPtr& root, const SkinInfo& skin)
    : FlashAsset(root),
      _bodyParts(std::make_unique<FlashBodyParts>(root, skin)),
      _skinType(skin.type),
      _characterName(defaultName())
{
    // At the transparent id `paintMainColor` leaves a locked skin untinted. The white of any other
    // skin is not painted on the body until it becomes a silhouette.
    setColor(MAIN_COLOR, isLockedLooks() ? Palette::TRANSPARENT_ID : Palette::WHITE_ID, false);
    for (const auto& [slot, legacyKey] : SLOTS)
        setColor(slot, 0, false);
    _bodyParts->randomize();
}

FlashCharacter::~FlashCharacter() = default;

const SkinInfo& FlashCharacter::getSkinInfo() const
{
    return _bodyParts->getSkinInfo();
}

bool FlashCharacter::isLockedLooks() const
{
    return _bodyParts->isLocked();
}

// Leaves `_id` alone, although `getGenome` writes it as "id". `fillLipColor` and `markChanged`
// work with `_id`, so `setID` has to come first.
void FlashCharacter::setGenome(const Value& data)
{
    _bodyParts->reset();
    if (std::exchange(_silhouette, false))
        paintMainColor();
    // Has to be set before the sizes, since the size setters treat horses and birds by this type.
    _skinType = data["t"].toInt(getSkinInfo().type);
    _characterName = data["n"].toString();

    const Value extraLooks = Utils::decode(data["ex"].toString());
    _bodyParts->setExtraLooksData(extraLooks);
    fillLipColor(_id);
    // The limits of the width depend on the height.
    setBodyHeight(data["h"].toNumber(1), false);
    // For a horse this also replaces the height just set, so "w" decides both.
    setBodyWidth(data["w"].toNumber(1), false);
    _bodyParts->setLooksData(Utils::decode(data["d"].toString()));

    // Which parts a slot paints depends on the looks.
    const Value colors = extraLooks["c"].isNull() ? legacyColors(data) : extraLooks["c"];
    for (const auto& [slot, legacyKey] : SLOTS)
        setColor(slot, colors[slot].toInt(), false);
}

// Colours go into the extra looks under "c", whose presence tells `setGenome` not to fall back on
// the older keys.
Value FlashCharacter::getGenome() const
{
    Value colors = Value::object();
    for (int slot = 0; slot <= MAX_COLOR; ++slot)
        colors.set(slot, getPartColor(slot));
    return {{"id", _id},
            {"t", _skinType},
            {"w", bodyWidth()},
            {"h", bodyHeight()},
            {"n", _characterName},
            {"d", Utils::encode(_bodyParts->getLooksData())},
            {"ex", Utils::encode(_bodyParts->getExtraLooksData().set("c", colors))}};
}

void FlashCharacter::setColor(int slot, int colorID, bool modified)
{
    if (slot == MAIN_COLOR) {
        // 0 means that no colour was chosen.
        _mainColor = colorID == 0 ? Palette::WHITE_ID : colorID;
        paintMainColor();
    } else {
        _bodyParts->colors().setColor(slot, colorID);
    }
    markChanged(modified);
}

int FlashCharacter::getPartColor(int slot) const
{
    return _bodyParts->colors().getColor(slot);
}

void FlashCharacter::setSilhouette(bool silhouette, bool modified)
{
    // For a locked skin "transparent" means no tint, which is no colour for a silhouette.
    if (isLockedLooks() && _silhouette && !silhouette)
        _mainColor = Palette::TRANSPARENT_ID;
    else if (isLockedLooks() && !_silhouette && silhouette && _mainColor == Palette::TRANSPARENT_ID)
        _mainColor = Palette::WHITE_ID;
    // `paintMainColor`, which `setColor` calls, reads this flag, so it has to be set first.
    _silhouette = silhouette;
    setColor(MAIN_COLOR, _mainColor, modified);
}

double FlashCharacter::bodyWidth() const
{
    return _bodyParts->widthScale();
}

double FlashCharacter::bodyHeight() const
{
    return _bodyParts->heightScale();
}

void FlashCharacter::setBodyWidth(double factor, bool modified)
{
    // The height goes first, since it sets the limits of the width.
    if (_skinType == HORSE)
        _bodyParts->setHeightScale(factor);
    _bodyParts->setWidthScale(factor);
    markChanged(modified);
}

// A horse has one factor for both directions, whichever setter is used. A bird's height takes its
// width along, but its width can then be changed alone.
void FlashCharacter::setBodyHeight(double factor, bool modified)
{
    _bodyParts->setHeightScale(factor);
    if (_skinType == HORSE || _skinType == BIRD)
        _bodyParts->setWidthScale(factor);
    markChanged(modified);
}

// "px" is read for a body pose only, after "p" and before "e".
void FlashCharacter::setPose(const Value& data, int type)
{
    const bool isBody = type == EXPR_BODY;
    _bodyParts->setPositionData(data["p"], !isBody, isBody);
    if (isBody)
        _bodyParts->setExtraPositionData(data["px"]);
    _bodyParts->setExpressionData(data["e"], !isBody, isBody);
}

void FlashCharacter::resetPose()
{
    for (const int type : {EXPR_BODY, EXPR_HEAD})
        setPose(Pose::getRandom(TARGET_CHARACTER, _skinType, type, POOL_NEW), type);
}

void FlashCharacter::redraw()
{
    setScale(1);
    _bodyParts->render();
}

// Each part's own matrix maps its bounds into the body clip. A part that the skin lacks adds
// nothing, so the result is a null rectangle if both are absent.
QRectF FlashCharacter::getHeadRect() const
{
    QRectF rect;
    for (const char* name : {"head", "mouth"}) {
        if (const FlashBodyPart* part = _bodyParts->getPart(name))
            rect |= part->target().mappedBounds(part->target().matrix());
    }
    return rect;
}

// Tint and silhouette exclude each other: a silhouette passes no colour to `setTint`, and the body
// is painted in the main colour afterwards.
void FlashCharacter::paintMainColor()
{
    VectorClip& body = _bodyParts->target();
    const Color color = Palette::getColor(_mainColor);
    const bool tinted = !_silhouette && isLockedLooks() && _mainColor != Palette::TRANSPARENT_ID;
    Palette::setTint(body, tinted ? std::optional(color) : std::nullopt);
    if (_silhouette)
        Palette::setColor(body, color, 0, true);
}

// Without a bound character each change counts, even an unmodified one: loading a genome under id
// 12 keeps its thumbnail, while under id 0 it does not. A locked skin never invalidates an image.
void FlashCharacter::markChanged(bool modified) const
{
    if (!isLockedLooks() && (modified || _id <= 0))
        invalidateImage(_id);
}

} // namespace korvel
