/*
 * Places a character in a panel and ties its pose, colour and position to the genome that
 * FlashCharacter keeps by id. The drawing is done by a renderer whose character may be carrying
 * another placement's state, so code that reads or edits parts goes through `bind`, which calls
 * `load` when needed. Pose setters change `_body` and then bring the hash up to date, while look
 * setters change the bound character and store its genome. `add` builds a placement from the pool
 * or anew, and `resampleImage` loads and draws one that is dirty.
 */
#include "assets/characters/Char.h"

#include "assets/AssetHost.h"
#include "assets/AssetPool.h"
#include "assets/characters/CharRenderer.h"
#include "assets/characters/Designer.h"
#include "assets/characters/HeadSnapshot.h"
#include "assets/characters/Pose.h"
#include "assets/flash/FlashBodyParts.h"
#include "assets/flash/PartNames.h"
#include "comics/Comic.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "graphics/Palette.h"
#include "io/AppState.h"

#include <QtMath>

namespace korvel {

using namespace Globals;

namespace {

/// Where a newcomer's feet go, in panel sizes from the middle of the view.
constexpr double NEWCOMER_ASIDE = 0.3;
constexpr double NEWCOMER_BELOW = 0.475;
constexpr double TEMPLATE_GLOW = 2;

/// All that can be chosen about a cape is in the layer behind the body.
QString artOf(const QString& partName)
{
    return partName == u"cape" ? "capeBehind" : partName;
}

/// The other segment of the same arm or leg; empty for any other part.
QString limbPartner(const QString& partName)
{
    static const QStringList segments{"upperArm", "lowerArm", "upperLeg", "lowerLeg"};
    const qsizetype index = segments.indexOf(PartNames::baseName(partName));
    // Flipping the lowest bit swaps neighbours in the list: lowerLeg at 3 gives upperLeg at 2, and
    // the suffix of the given part is put back.
    return index < 0 ? QString() : segments[index ^ 1] + PartNames::getSuffix(partName);
}

/// The first two characters of a panel stand left and right of the middle, any others in it.
QPointF newcomerPosition()
{
    const Comic& comic = Comic::getInstance();
    const int present = assetHost().getNumChars();
    const double side = present == 0 ? -1 : present == 1 ? 1 : 0;
    const QPointF offset(side * NEWCOMER_ASIDE * comic.getPanelWidth(), NEWCOMER_BELOW * comic.getPanelHeight());
    // Divided by the zoom, so that the spot in the view is the same at any zoom. In a panel of 600
    // by 400 at zoom 2, the first character's offset of (-180, 190) becomes (-90, 95).
    return assetHost().getVisibleCenter() + offset / assetHost().getZoom();
}

/// A genome without the bookkeeping that does not show.
Value appearanceOf(Value genome)
{
    // Appearances are compared to decide whether a drawing is out of date, so a change to these
    // keys alone does not cause a new one.
    for (const char* key : {"id", "n", "m", "u", "v", "hd", "img"})
        genome.remove(key);
    return genome;
}

/// Rounded, so that an angle which nobody changed is saved as it was read.
double savedDegrees(double radians)
{
    constexpr double STEPS_PER_DEGREE = 1e9;
    return std::round(qRadiansToDegrees(radians) * STEPS_PER_DEGREE) / STEPS_PER_DEGREE;
}

/// From the body clip's coordinates to the placement's, which differ for a skin that is scaled as a whole.
PartRect scaled(PartRect rect, const VectorClip& body)
{
    rect.x *= body.scaleX();
    rect.y *= body.scaleY();
    rect.scaleX *= body.scaleX();
    rect.scaleY *= body.scaleY();
    return rect;
}

} // namespace

std::shared_ptr<Char> Char::add(Value data, Container* target, bool doUpdateHash, int layer)
{
    const int id = data["id"].toInt();
    const int skinType = getData(id)["t"].toInt();
    // No data for the id, a skin that is not allowed or a skin without a renderer all end in null,
    // before anything is created or taken from the pool.
    CharRenderer* renderer = FlashCharacter::hasData(id) && isAllowed(skinType) ? requireSkin(skinType) : nullptr;
    if (!renderer)
        return nullptr;
    // Replaced before the pool is searched, so that the search and `init` both work with the new
    // id.
    if (!FlashCharacter::inPool(id, POOL_MINE))
        data.set("id", makeNewID(id));

    auto placement = AssetPool::getInstance().grab<Char>({StashKey::Kind::Character, skinType}, data["id"].toInt());
    if (!placement)
        placement = std::make_shared<Char>(skinType, *renderer);
    placement->hideImage();
    placement->init(data);
    // Must be asked before `welcome`, which may fill in the position. `readEntry` comes after it,
    // to pick up what it wrote into the entry.
    const bool isNewcomer = data["x"].isNull();
    if (isNewcomer)
        placement->welcome(data);
    placement->readEntry(data);
    if (target)
        target->addChildAt(placement, layer < 0 ? target->numChildren() : layer);
    placement->onLoaded(doUpdateHash);
    // A newcomer to a template shows its glow from the start, whether or not the caller draws the others now.
    if (isNewcomer && shell().isTemplateActive())
        placement->drawNow();
    return placement;
}

Char::Char(int skinType, CharRenderer& renderer) : _skinType(skinType), _renderer(renderer), _body(skinType) {}

bool Char::isHuman() const
{
    return _skinType == HUMAN;
}

const SkinInfo& Char::getSkinInfo() const
{
    return _renderer.getCharacter()->getSkinInfo();
}

void Char::setID(int newID)
{
    // The renderer's character is renamed only if it carries this id; otherwise it is in use for
    // another one.
    if (FlashCharacter& character = *_renderer.getCharacter(); character.id() == id())
        character.setID(newID);
    // A change that is still waiting for its drawing must not pass for drawn.
    const bool upToDate = !hashChanged();
    setId(newID);
    if (upToDate)
        updateIDInHash();
}

void Char::makeNew()
{
    setID(makeNewID(id(), false));
}

void Char::onChange(bool isReverting)
{
    // A revert stores the same 0 as `setSaved` does, in place of the time of the change.
    FlashCharacter::setModified(id(), isReverting ? 0 : Utils::time());
    AppState::getInstance().updateChar(id(), getData(id()));
}

void Char::setSaved()
{
    FlashCharacter::setModified(id(), 0);
    FlashCharacter::reset(id());
}

bool Char::isUnsaved() const
{
    return id() < 0 || FlashCharacter::isChanged(id());
}

void Char::revert()
{
    if (isUnsaved())
        FlashCharacter::revert(id());
}

void Char::setPose(const Value& data, int type)
{
    // Goes through `applyPose`, so the hash is worked out once, after all the parts are set.
    applyPose(data, type);
    updateHash();
}

int Char::getExpression(const QString& partName) const
{
    return _body.getExpression(artOf(partName));
}

void Char::setExpression(const QString& partName, int value)
{
    _body.setExpression(artOf(partName), value);
    updateHash();
}

void Char::setPartRotation(const QString& partName, double value)
{
    _body.setPartRotation(partName, value);
    updateHash();
}

void Char::setTurn(const QString& partName, int value, bool doOnChange)
{
    _body.setTurn(partName, value);
    // Without `doOnChange` the hash stays as it was, and a later call has to bring it up to date.
    if (doOnChange)
        updateHash();
}

bool Char::isTurnedToward() const
{
    // Turns are stored unwrapped, so with 8 turns a stored 10 is compared as 2.
    return getTurn("head") % getSkinInfo().numTurns == FlashBodyPart::TURNED_TOWARD;
}

void Char::setEyePos(const EyePositions& a)
{
    // The flip goes along because pupils are stored unflipped. At a flip of -1, an x offset of 0.5
    // for the first eye is stored as -4.85 - 2.5 = -7.35.
    _body.setEyePos(a, flipX());
    updateHash();
}

void Char::speak(bool doSpeak)
{
    const SkinInfo& skin = getSkinInfo();
    // A skin need not list such mouths, hence the empty list to fall back on.
    const auto mouths = (doSpeak ? skin.speechExpressions : skin.nonSpeechExpressions).value_or(SkinInfo::Indexes());
    setExpression("mouth", mouths.value(Random::below(static_cast<int>(mouths.size()))));
}

int Char::getLook(const QString& partName) const
{
    const FlashBodyPart* part = boundParts().getPart(partName);
    return part ? part->look() : 0;
}

void Char::setLook(const QString& partName, int value)
{
    FlashBodyParts& parts = boundParts();
    if (FlashBodyPart* part = parts.getPart(partName)) {
        part->setLook(value);
        // Looks are enforced before the genome is stored, so that what this changes in other parts
        // is stored too.
        parts.enforceLooks(partName);
        storeGenome();
    }
}

void Char::setColor(const QString& partName, int value, int fillNumber, bool isExplicit)
{
    // An empty name means the placement's own colour, which is saved under `k` and not in the
    // genome. A part's colour goes to the bound character, and into the genome only if
    // `isExplicit` is set.
    if (partName.isEmpty()) {
        _colorID[0] = value;
    } else if (const int slot = getPickerColor(partName, fillNumber); slot != ColorSlots::NONE) {
        bind().setColor(slot, value);
        if (isExplicit)
            storeGenome();
    }
}

int Char::getPartColor(const QString& partName, int fillNumber) const
{
    const ColorSlots& colors = boundParts().colors();
    return colors.getColor(colors.getPickerColor(partName, fillNumber));
}

double Char::getStretch(const QString& partName, const QString& field) const
{
    return boundParts().getLooksScale(partName, field);
}

void Char::setStretch(const QString& partName, const QString& field, int step)
{
    // A face gets longer at the chin.
    const QString stretched = partName == u"head" && field == u"scaleY" ? "chin" : partName;
    FlashBodyParts& parts = boundParts();
    // The other segment of a limb takes the same step, so that upper and lower arm or leg are
    // stretched together. A name for which Designer has no value is passed over.
    for (const QString& name : {stretched, limbPartner(stretched)}) {
        if (const auto value = Designer::getListValue(name, field, step))
            parts.setLooksScale(name, field, *value);
    }
    storeGenome();
}

void Char::updateGenome(const Value& newData)
{
    FlashCharacter& character = bind();
    // Only `w` and `h` are taken from the data, and one that is not a number leaves that size as
    // it is.
    if (const auto width = newData["w"].number())
        character.setBodyWidth(*width);
    if (const auto height = newData["h"].number())
        character.setBodyHeight(*height);
    storeGenome();
}

double Char::getHeight() const
{
    return bind().bodyHeight();
}

bool Char::hasExpr(const QString& partName) const
{
    return boundParts().hasExpressions(artOf(partName));
}

bool Char::hasLooks(const QString& partName) const
{
    return boundParts().hasLooks(partName);
}

bool Char::isMovable(const QString& partName) const
{
    return boundParts().isMovable(partName);
}

int Char::getNumParts(const QString& partName, int mode) const
{
    const FlashBodyPart* part = boundParts().getPart(artOf(partName));
    // Exclusion is asked about the name as given, while the count comes from the layer that
    // `artOf` names. It matters for looks alone, so an excluded part still reports its
    // expressions.
    if (!part || (mode == MODE_PARTS_LOOKS && isExclPart(partName)))
        return 0;
    return mode == MODE_PARTS_EXPR ? part->numExpressions() : part->numLooks();
}

int Char::getPickerColor(const QString& partName, int fillNumber) const
{
    // The first fill of a whole limb follows the clothes: colouring fill 0 of upperArm changes the
    // shirt colour, whatever slot the part itself names.
    if (fillNumber == 0 && partName.contains("arm", Qt::CaseInsensitive))
        return SHIRT_COLOR;
    if (fillNumber == 0 && partName.contains("leg", Qt::CaseInsensitive))
        return PANT_COLOR;
    return boundParts().colors().getPickerColor(partName, fillNumber);
}

QStringList Char::getAllPartsColors() const
{
    QStringList names;
    for (const QString& name : boundParts().colors().getAllPartsColors())
        names.append(normalizePartName(name));
    names.sort();
    names.removeDuplicates();
    return names;
}

QStringList Char::getPartsByColor(int slot) const
{
    return boundParts().colors().getPartsByColor(slot);
}

QList<int> Char::getFillNums(const QString& partName) const
{
    return boundParts().colors().getFillNums(partName);
}

QList<int> Char::getColorIndexes(const QString& partName) const
{
    const FlashBodyParts& parts = boundParts();
    // For any part but the cape both calls ask about the same name, so each fill turns up twice:
    // 1, 2, 1, 2 is sorted to 1, 1, 2, 2 and cut to 1, 2. The sort is needed because `unique`
    // removes only neighbours.
    QList<int> fills = parts.getColorIndexes(partName) + parts.getColorIndexes(artOf(partName));
    std::ranges::sort(fills);
    fills.erase(std::unique(fills.begin(), fills.end()), fills.end());
    return fills;
}

int Char::getColorIndex(const QString& partName, int slot) const
{
    return boundParts().colors().getColorIndex(partName, slot);
}

std::vector<PartRect> Char::getRects(bool skipRedraw)
{
    if (!skipRedraw)
        invalidate(true);
    // Fetched after the redraw and through `bind`, so the rectangles are those of this placement
    // even if another was drawn last.
    const FlashBodyParts& parts = boundParts();
    std::vector<PartRect> rects = parts.getRects();
    for (PartRect& rect : rects)
        rect = scaled(rect, parts.target());
    return rects;
}

QString Char::getSnapshot() const
{
    FlashCharacter& character = *_renderer.getCharacter();
    // Sets up the renderer directly and not through `load`, since the head is drawn in the reset
    // pose and not in that of the placement.
    _renderer.setID(id());
    character.setColor(FlashCharacter::MAIN_COLOR, getSilhouette() ? Palette::TRANSPARENT_ID : getColor(), false);
    character.resetPose();
    _renderer.redraw();
    return Utils::bmd2String(drawHeadSnapshot(character));
}

QString Char::getUIName() const
{
    return getData(id())["n"].toString();
}

void Char::setUIName(const QString& newName)
{
    Asset::setUIName(newName);
    FlashCharacter::updateName(id(), newName);
    if (isUnsaved())
        AppState::getInstance().updateChar(id(), getData(id()));
}

void Char::init(const Value& data)
{
    Asset::init(data);
    _flipY = 1;
    // A placement from the pool still has its last pose and binding. The new body starts from the
    // skin's default rotations, and without a binding an earlier load no longer counts.
    _body = Body(_skinType);
    _binding.reset();
}

Value Char::getSaveData() const
{
    Value entry{{"a", 1},
                {"id", id()},
                {"k", getColor()},
                {"r", savedDegrees(rotation())},
                {"s", 0},
                {"sh", getSilhouette() ? 1 : 0},
                {"sx", 1},
                {"sz", scale()},
                {"skinType", _skinType},
                {"x", x()},
                {"y", y()},
                {"z", assetHost().getZIndex(*this)}};
    for (const auto& [key, field] : packPose())
        entry.set(key, field->text());
    // An equal record is discarded for the earlier one, so repeated saves of an unchanged
    // placement return the same record.
    if (entry != _lastRecord)
        _lastRecord = std::move(entry);
    return _lastRecord;
}

StashKey Char::stashKey() const
{
    return {StashKey::Kind::Character, _skinType};
}

void Char::flipH()
{
    // The pose data is mirrored and not the picture, which is why the saved `sx` can stay at 1.
    _body.flipPose();
    updateHash();
    onChanged();
    resample();
}

void Char::setBlurAmount(double amount, bool doUpdate)
{
    // The amount is stored in either case. `welcome` passes false for `doUpdate`, because the
    // placement has no pose yet.
    if (std::exchange(_blurAmount, amount) != amount && doUpdate)
        drawNow();
}

void Char::setGlowAmount(double amount, bool doUpdate)
{
    if (std::exchange(_glowAmount, amount) != amount && doUpdate)
        drawNow();
}

bool Char::updateHash(bool resampleNow)
{
    // The character may have been edited in another panel while this placement waited in the pool.
    if (!image().isDirty() && appearanceOf(getData(id())) != _drawnAppearance)
        resetHash();
    return Asset::updateHash(resampleNow);
}

void Char::onChangedID()
{
    Asset::onChangedID();
    // Both describe the former character's drawing and are set again by `resampleImage`.
    _attachPos.reset();
    _speaking = false;
}

void Char::resampleImage()
{
    if (!isDirty())
        return;
    // Called directly, since `bind` does not notice a change of pose alone.
    load();
    // Those who hear of the end of the drawing ask where the mouth is now.
    const FlashBodyParts& parts = _renderer.getCharacter()->bodyParts();
    _speaking = parts.isSpeaking();
    _attachPos = parts.target().matrix().map(parts.getMouthPos());
    _drawnAppearance = appearanceOf(_boundGenome);
    redraw();
}

std::optional<Artwork> Char::getArtwork()
{
    // The clip handed out is the renderer's own character, so it must carry this placement before
    // it is drawn.
    bind();
    return Artwork{.clip = _renderer.getCharacter(), .cropped = shell().isCharCreate()};
}

QString Char::getHash() const
{
    QString hash = Asset::getHash();
    // With the pose in the hash, a changed rotation, expression or turn makes the placement differ
    // from its last drawing.
    for (const auto& [key, field] : packPose())
        hash += '_' + field->digest();
    return hash;
}

bool Char::hashChanged(double /*newScale*/) const
{
    return getHash() != _storedHash;
}

std::array<std::pair<const char*, const PackedField*>, 4> Char::packPose() const
{
    // `readEntry` decodes the same four keys. The hash takes the digests in this order and without
    // their keys, so another order would give another hash.
    return {{{"e", &_packed[0].pack(_body.getExpressionData())},
             {"ex", &_packed[1].pack(getExtraData())},
             {"p", &_packed[2].pack(_body.getPositionData())},
             {"px", &_packed[3].pack(_body.getExtraPositionData())}}};
}

void Char::applyPose(const Value& data, int type)
{
    if (data.isNull())
        return;
    const bool isBody = type == EXPR_BODY;
    _body.setPositionData(data["p"], !isBody, isBody);
    _body.setExpressionData(data["e"], !isBody, isBody);
    // Extra positions are replaced as a whole and cannot be split by part, so they come with a
    // body pose, and a face pose leaves turns and pupils alone.
    if (isBody)
        _body.setExtraPositionData(data["px"]);
}

void Char::welcome(Value& entry)
{
    entry.set("r", 0).set("sz", 1);
    // Drawn by `add` once the placement has its pose and stands in its panel.
    if (shell().isTemplateActive())
        setGlowAmount(TEMPLATE_GLOW, false);
    if (shell().isCharCreate())
        return;
    const QPointF position = newcomerPosition();
    entry.set("x", position.x()).set("y", position.y());
    // Each pose touches only its own parts, so the face pose leaves the body pose in place.
    for (const int type : {EXPR_BODY, EXPR_HEAD})
        applyPose(Pose::getRandom(TARGET_CHARACTER, _skinType, type, POOL_NEW), type);
}

void Char::readEntry(const Value& entry)
{
    const auto unpack = [&](const char* key) { return Utils::decode(entry[key].toString()); };
    _body.setPositionData(unpack("p"));
    _body.setExpressionData(unpack("e"));
    // The setters above ignore null, but this one replaces whatever is there. Without the check,
    // an entry that lacks the key would lose the turns and pupils chosen by `welcome`.
    if (entry.has("px"))
        _body.setExtraPositionData(unpack("px"));
    setExtraData(unpack("ex"));
    setPosition(entry["x"].toNumber(), entry["y"].toNumber());
    setRotation(qDegreesToRadians(entry["r"].toNumber()));
    setScale(entry["sz"].toNumber(1));
    setSilhouette(entry["sh"].toInt() == 1, false);
    _colorID[0] = entry["k"].toInt();
}

void Char::drawNow()
{
    // The hash comes first, because `resampleImage` does nothing for a placement that is not
    // dirty.
    updateHash();
    invalidate(true);
}

void Char::load() const
{
    _renderer.setID(id());
    _renderer.setColor(FlashCharacter::MAIN_COLOR, getColor());
    _renderer.setExpressionData(_body.getExpressionData());
    _renderer.setExtraData(getExtraData());
    _renderer.setPositionData(_body.getPositionData());
    _renderer.setExtraPositionData(_body.getExtraPositionData());
    _renderer.getCharacter()->setSilhouette(getSilhouette());
    _renderer.redraw();
    // Noted after the redraw, as the state that `bind` compares with. Once an edit has changed the
    // stored genome, it no longer equals `_boundGenome`, and the next `bind` loads again.
    _binding = _renderer.binding();
    _boundGenome = getData(id());
}

FlashCharacter& Char::bind() const
{
    FlashCharacter& character = *_renderer.getCharacter();
    // Covers another load on the renderer, another id and an edited genome. The pose is not
    // compared, so the character may still stand in an older one until the next `load`.
    if (_binding != _renderer.binding() || character.id() != id() || _boundGenome != getData(id()))
        load();
    return character;
}

FlashBodyParts& Char::boundParts() const
{
    return bind().bodyParts();
}

void Char::storeGenome() const
{
    // Stores whatever the renderer's character holds at the moment, so a caller must have bound
    // this placement first, or another one's looks would be written.
    FlashCharacter::update(*_renderer.getCharacter());
}

} // namespace korvel
