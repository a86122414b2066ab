/*
 * Runs a whole figure: it reads and writes the stored pose, expressions and looks, and lays out
 * and draws the result. Stored lists are addressed by the skin's index of a part, while extra data
 * goes by part name. Setters change the parts or the helpers' data, and render then works out
 * depths, scale and positions and draws the connecting lines from them. Extra looks data has to be
 * set before the looks, because its version decides how those are read.
 */
#include "assets/flash/FlashBodyParts.h"

#include "assets/characters/Body.h"
#include "assets/flash/CharacterRegistry.h"
#include "assets/flash/engine/ScalePass.h"
#include "assets/flash/engine/TouchRects.h"

namespace korvel {

namespace {

/// Before this version every look of the eyes was counted twice.
constexpr int LOOKS_VERSION = 2;
constexpr int TEXTURE_LAYER = 4;

} // namespace

FlashBodyParts::FlashBodyParts(ClipPtr root, const SkinInfo& skin) : _skin(skin), _figure(std::move(root), skin)
{
    // Read while the parts still have the rotation of the art, before a pose changes it.
    for (const FlashBodyPart* part : _figure.parts())
        Body::setDefaultRotation(skin.type, part->name(), part->rotation());
}

void FlashBodyParts::reset()
{
    _figure.reset();
    _colors.clear();
    _movableLooks.read({});
}

void FlashBodyParts::randomize()
{
    _looksRules.chooseStartLooks();
    _size.setHeight(Utils::normalize(_skin.minHeight, _skin.maxHeight));
    _size.setWidth(1);
    _movableLooks.doSymmetryPivots("eye1");
    _looksRules.doSymmetryLooks();
    _looksRules.adjustForSex();
}

void FlashBodyParts::render()
{
    _figure.clearLayout();
    _looksRules.updateHairMask();
    // Depths come first, since updateScale asks the depth order which arm is behind. Repositioning
    // follows the scale, and the lines are drawn once the parts are in place.
    _depthOrder.updateDepths();
    updateScale();
    _skeleton.reposition(_skin.rootBodyPart);
    _colors.repaintForOutfit();
    if (_skin.human) {
        _connectors.drawTorso(_depthOrder.legBehind());
    } else {
        _connectors.drawNeck();
        // The head tilts against the neck, whose own rotation has only now been settled.
        updateScale();
        _skeleton.reposition(_skin.rootHeadPart);
    }
    _connectors.drawArms();
    _connectors.drawLegs();
    updateSpecialLines();
    _connectors.drawHead();
    for (const QString& name : _skin.textureParts.values() + _skin.textureParts.keys()) {
        // Layer 4 is above the authored ones, so getDrawing makes it if it is absent and does not
        // return null here.
        if (FlashBodyPart* part = getPart(name))
            part->getDrawing(TEXTURE_LAYER)->graphics().clear();
    }
    _skeleton.updateYPosition();
}

void FlashBodyParts::setPositionData(const Value& data, bool doFace, bool doBody)
{
    if (data.isNull())
        return;
    for (FlashBodyPart* part : _figure.parts()) {
        const QString& name = part->name();
        if (!_skin.isChosen(name, doFace, doBody))
            continue;
        // Poses that are older than a part have no rotation for it.
        const double fallback = name == u"earring1" ? 0 : name == u"earring2" ? 180 : _figure.rotation("torso");
        // An entry that is null means 0, while one that is absent takes the fallback. The torso's
        // rotation is read anew for each part, so parts after the torso get the one just set.
        const Value& stored = data[_skin.indexOf(name)];
        part->setRotation(stored.type() == Value::Type::Null ? 0 : stored.toNumber(fallback));
    }
}

void FlashBodyParts::setExpressionData(const Value& data, bool doFace, bool doBody)
{
    if (data.isNull())
        return;
    for (FlashBodyPart* part : _figure.parts()) {
        if (_skin.isChosen(part->name(), doFace, doBody))
            part->setExpression(data[_skin.indexOf(part->name())].toInt());
    }
}

void FlashBodyParts::setExtraPositionData(const Value& data)
{
    // Without "m" the data is the older form, which holds pupil positions by part name and nothing
    // else. The newer form has pupils in "m", turns in "t" and hidden parts in "h".
    if (data["m"].isNull()) {
        setPupils(data);
        return;
    }
    setPupils(data["m"]);
    for (const auto& [name, turn] : data["t"].members())
        setTurn(name, turn.toInt());
    for (const auto& [name, hidden] : data["h"].members())
        _figure.setHidden(name, hidden.toBool());
}

bool FlashBodyParts::setTurn(const QString& name, int turn)
{
    const bool changed = _skeleton.setTurn(name, turn);
    // Applied even if the turn did not change.
    _movableLooks.applyOffsets();
    return changed;
}

bool FlashBodyParts::isSpeaking() const
{
    // A figure without a mouth counts as speaking, and one whose skin lists no speech expressions
    // does not.
    const FlashBodyPart* mouth = getPart("mouth");
    if (!mouth || !_skin.speechExpressions)
        return !mouth;
    // An expression on neither list speaks if the skin has a second list: with speech {2} and
    // non-speech {0, 1}, expression 5 counts as speech.
    return _skin.speechExpressions->contains(mouth->expression()) ||
           (_skin.nonSpeechExpressions && !_skin.nonSpeechExpressions->contains(mouth->expression()));
}

void FlashBodyParts::setLooksData(const Value& data)
{
    if (data.isNull())
        return;
    for (FlashBodyPart* part : _figure.parts()) {
        const int look = lookFor(part->name(), data);
        // An index outside the part's looks becomes 0, because setLook would take it and show
        // nothing.
        part->setLook(look >= 0 && look < part->numLooks() ? look : 0);
    }
    if (_skin.human)
        enforceLooks("sock1");
}

Value FlashBodyParts::getLooksData() const
{
    Value::Items looks;
    for (const FlashBodyPart* part : _figure.parts()) {
        // Pads the gaps with null: after index 0, a part at index 2 leaves null at 1. The parts
        // must come in rising order of index, because resize would otherwise cut off looks already
        // written.
        looks.resize(_skin.indexOf(part->name()), nullptr);
        looks.emplace_back(part->look());
    }
    return Value::list(std::move(looks));
}

void FlashBodyParts::setExtraLooksData(const Value& data)
{
    // lookFor uses this version, so call this before setLooksData. Data without "m" counts as
    // version 0, whose eye looks are halved.
    _looksVersion = data["m"].isNull() ? 0 : data["v"].toInt();
    _movableLooks.read(data);
}

Value FlashBodyParts::getExtraLooksData() const
{
    // Writes the current version whatever was read, since the looks in memory have been converted
    // by then.
    return _movableLooks.write().set("v", LOOKS_VERSION);
}

double FlashBodyParts::getLooksScale(const QString& name, const QString& field) const
{
    return _movableLooks.getLooksScale(name, field);
}

void FlashBodyParts::setLooksScale(const QString& name, const QString& field, double value)
{
    _movableLooks.setLooksScale(name, field, value);
}

QList<int> FlashBodyParts::getColorIndexes(const QString& name) const
{
    const FlashBodyPart* part = getPart(name);
    return part && part->currentLook() ? part->currentLook()->getColorIndexes() : QList<int>();
}

std::vector<PartRect> FlashBodyParts::getRects() const
{
    return touchRects(_figure);
}

QPointF FlashBodyParts::getMouthPos() const
{
    // Falls back to the head for a figure without a mouth, and to the origin without either.
    const FlashBodyPart* part = getPart(_figure.has("mouth") ? "mouth" : "head");
    return part ? part->target().position() : QPointF();
}

bool FlashBodyParts::hasLooks(const QString& name) const
{
    return _figure.has(name) && getPart(name)->numLooks() > 1;
}

bool FlashBodyParts::hasExpressions(const QString& name) const
{
    // An empty name asks about the figure as a whole.
    if (name.isEmpty())
        return !_skin.movableParts.isEmpty();
    return _figure.has(name) && getPart(name)->numExpressions() > 1;
}

bool FlashBodyParts::isMovable(const QString& name) const
{
    return _skin.movableParts.contains(name) && !_skin.allMovableDependents.contains(name);
}

int FlashBodyParts::lookFor(const QString& name, const Value& data) const
{
    const int index = _skin.indexOf(name);
    const Value& stored = data[index];
    if (!_skin.human)
        return stored.toInt();
    if (name == u"breasts" && !CharacterRegistry::allowFemale())
        return 0;
    // An old 6 and an old 7 both become look 3.
    if ((name == u"eye1" || name == u"eye2") && _looksVersion < LOOKS_VERSION)
        return stored.toInt() / 2;
    // Ribs and chin were once part of the torso and the head.
    if (stored.isNull() && (name == u"ribs" || name == u"chin")) {
        const int whole = _skin.indexOf(name == u"ribs" ? "torso" : "head");
        // With a torso look of 4, absent ribs get 4 too. This holds only if the torso or head has
        // the lower index; otherwise the look is 0.
        return whole < index ? data[whole].toInt() : 0;
    }
    return stored.toInt();
}

void FlashBodyParts::setPupils(const Value& byPart)
{
    for (const auto& [name, position] : byPart.members()) {
        const auto x = position["x"].number();
        const auto y = position["y"].number();
        // A position without both numbers is skipped, and the pupil stays where it is.
        if (FlashBodyPart* part = getPart(name); part && x && y)
            part->setMovablePos({*x, *y});
    }
}

void FlashBodyParts::updateScale()
{
    ScalePass::run(_figure, _size, _movableLooks, _depthOrder.armBehind());
}

void FlashBodyParts::updateSpecialLines()
{
    const bool bare = !Outfit(_figure).hasShirt();
    for (auto entry = _skin.lineParts.cbegin(); entry != _skin.lineParts.cend(); ++entry) {
        // A part marked true shows its special lines on a figure without a shirt, and one marked
        // false shows them with a shirt.
        if (FlashBodyPart* part = getPart(entry.key()))
            part->showSpecial(entry.value() == bare);
    }
}

} // namespace korvel
