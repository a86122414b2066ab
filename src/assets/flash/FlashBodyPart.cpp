/*
 * Dresses and poses one part of a figure by keeping its dress in _state and writing that to the
 * clip. The constructor sorts the clip's children into looks, markers and drawing layers and notes
 * where the art has the pivots. Setters such as setColor store a value first and then pass it to
 * the look on show, if there is one. setLook replays the stored values on the look it brings up,
 * and applyState goes through it both for a reset and when one variant takes over from another.
 */
#include "assets/flash/FlashBodyPart.h"

#include "assets/flash/PartNames.h"
#include "assets/flash/SkinInfo.h"
#include "assets/flash/Skins.h"
#include "runtime/device/Random.h"

#include <cmath>

namespace korvel {

namespace {

/// The share of random choices that leave a biased part with its default look.
constexpr double BIAS_PROBABILITY = 0.9;
/// Old poses carry this pupil position to mean "as drawn".
constexpr QPointF IGNORED_PUPIL(-4.55, 0);
constexpr int LAST_AUTHORED_LAYER = 2;

// Works by exclusion: any other named child that is not a look counts as a pivot, so a new kind of
// marker has to be added here or resetPivots will move it back.
bool isPivotMarker(const QString& name)
{
    return !name.startsWith("anchor") && !name.startsWith("drawing") && name != "hotspot" && name != "rotateHere" &&
           name != "turnHere";
}

} // namespace

FlashBodyPart::FlashBodyPart(QString name, ClipPtr target, const SkinInfo& skin)
    : _name(std::move(name)),
      _target(std::move(target)),
      _skin(skin),
      _authoredPosition(_target->position()),
      _authoredScale(_target->scaleX(), _target->scaleY()),
      _authoredRotation(_target->rotation())
{
    if (!_target->childNamed("drawing"))
        addLayer("drawing");
    // A layer at index 0 lies beneath the rest of the art and stays there. "drawing2" is listed
    // first so that "drawing" ends up above it when setLook adds both again.
    for (const char* layerName : {"drawing2", "drawing"}) {
        if (const ClipPtr layer = _target->childNamed(layerName); layer && _target->childIndex(*layer) > 0)
            _alwaysInFront.push_back(layer);
    }
    sortChildren();
    if (const ClipPtr photo = getMarker("photo"))
        photo->setVisible(false);
    // Hidden through its alpha, because setLook uses visibility to switch the hotspot on and off.
    if (const ClipPtr hotspot = getMarker("hotspot"))
        hotspot->setColorTransform({.multipliers = {1, 1, 1, 0}});
    // Needs sortChildren to have run, since it shows look 0.
    reset(TURNED_TOWARD);
}

void FlashBodyPart::reset(int turn)
{
    applyState({.rotation = _authoredRotation, .scale = _authoredScale}, turn);
}

void FlashBodyPart::takeOver(const FlashBodyPart& previous, int turn)
{
    // Copies the look, colours, flips and rotation, but not the position of the clip or its
    // pivots.
    applyState(previous._state, turn);
}

void FlashBodyPart::setLook(int index)
{
    _state.look = index;
    _lookClips.show(index);
    // Added again after the look is shown, so that the layers lie in front of it.
    for (const ClipPtr& layer : _alwaysInFront)
        _target->addChild(layer);
    // This look missed whatever was set while another was on show, so it gets the whole state. A
    // colour that was never set restores the art's own.
    if (FlashBodyPartLook* look = shownLook()) {
        look->clip()->setVisible(_state.visible);
        look->setExpression(_state.expression);
        look->showSpecial(_state.specialVisible);
        look->setMovablePos(_state.pupil);
        for (int fill = 0; fill < FlashBodyPartLook::NUM_FILLS; ++fill)
            look->setColor(_state.colors.at(fill), fill);
    }
    applyScale();
    // Comes last because blankPart measures the look that is now on show.
    if (const ClipPtr hotspot = getMarker("hotspot"))
        hotspot->setVisible(blankPart());
}

void FlashBodyPart::randomize(int defaultLook)
{
    // A draw of 0.4 keeps the default look, while 0.95 goes on to the free choice below, which may
    // still land on the default.
    if (_skin.biasedParts.contains(_name) && Random::next() < BIAS_PROBABILITY) {
        setLook(defaultLook);
        return;
    }
    const SkinInfo::Indexes allowed = _skin.randomLooks.value(PartNames::simplifyPartName(_name));
    setLook(allowed.isEmpty() ? Random::below(numLooks()) : allowed[Random::below(static_cast<int>(allowed.size()))]);
}

const FlashBodyPartLook* FlashBodyPart::currentLook() const
{
    // sortChildren fills _looks and _lookClips in the same order, so one index serves both.
    // Testing current() first keeps an index without a look away from _looks.
    return _lookClips.current() ? &_looks[_state.look] : nullptr;
}

bool FlashBodyPart::blankPart() const
{
    return !currentLook() || currentLook()->clip()->boundsIn(_target.get()).isEmpty();
}

void FlashBodyPart::setExpression(int index)
{
    _state.expression = index;
    if (FlashBodyPartLook* look = shownLook())
        look->setExpression(index);
}

void FlashBodyPart::setColor(const Color& color, int fill)
{
    if (fill < 0 || fill >= FlashBodyPartLook::NUM_FILLS)
        return;
    _state.colors.at(fill) = color;
    if (FlashBodyPartLook* look = shownLook())
        look->setColor(color, fill);
}

void FlashBodyPart::show(bool visible)
{
    _state.visible = visible;
    if (FlashBodyPartLook* look = shownLook())
        look->clip()->setVisible(visible);
}

void FlashBodyPart::showSpecial(bool visible)
{
    _state.specialVisible = visible;
    if (FlashBodyPartLook* look = shownLook())
        look->showSpecial(visible);
}

void FlashBodyPart::setMovablePos(QPointF position)
{
    if (position == IGNORED_PUPIL)
        return;
    _state.pupil = position;
    if (FlashBodyPartLook* look = shownLook())
        look->setMovablePos(position);
}

void FlashBodyPart::setYOff(double offset)
{
    // The offset is not part of _state, so it has to be set again once another look is on show.
    if (FlashBodyPartLook* look = shownLook())
        look->setYOff(offset);
}

void FlashBodyPart::setRotation(double degrees)
{
    // Brings the angle into -180 to 180, so 270 is stored as -90. The tilt goes to the clip alone:
    // with rotation 30 and tilt 10, a part whose name ends in 1 stands at 40 and its sibling at
    // 20, while rotation() gives 30 for both.
    _state.rotation = std::remainder(degrees, 360);
    _target->setRotation(_state.rotation + (_name.endsWith('1') ? _state.tilt : -_state.tilt));
}

void FlashBodyPart::setTilt(double degrees)
{
    _state.tilt = degrees;
    setRotation(_state.rotation);
}

void FlashBodyPart::setScale(QPointF scale)
{
    _state.scale = scale;
    applyScale();
}

void FlashBodyPart::setFlippedX(bool flipped)
{
    _state.flippedX = flipped;
    applyScale();
}

void FlashBodyPart::setFlippedY(bool flipped)
{
    _state.flippedY = flipped;
    applyScale();
}

ClipPtr FlashBodyPart::getAnchor(const QString& name) const
{
    if (ClipPtr own = getMarker(name))
        return own;
    return currentLook() ? currentLook()->getAnchor(name) : nullptr;
}

// By way of the part's own matrix, because a hidden part is not on the root.
QPointF FlashBodyPart::locate(const VectorClip& inner) const
{
    return _target->matrix().map(inner.mapTo(_target.get()));
}

std::optional<QPointF> FlashBodyPart::getPivotData(const QString& name) const
{
    if (!_pivotOrigins.contains(name))
        return std::nullopt;
    // Mirroring twice changes nothing, so setPivotData uses the same call and gives back what was
    // read here, even on a variant facing the other way.
    return seenFromFront(getMarker(name)->position() - _pivotOrigins[name]);
}

void FlashBodyPart::setPivotData(const QString& name, QPointF offset)
{
    if (_pivotOrigins.contains(name))
        getMarker(name)->setPosition(_pivotOrigins[name] + seenFromFront(offset));
}

void FlashBodyPart::resetPivots()
{
    for (auto origin = _pivotOrigins.cbegin(); origin != _pivotOrigins.cend(); ++origin)
        getMarker(origin.key())->setPosition(origin.value());
}

ClipPtr FlashBodyPart::getDrawing(int layer)
{
    const QString name = layer == 0 ? QStringLiteral("drawing") : "drawing" + QString::number(layer);
    // A layer inside the current look wins over the part's own of the same name.
    if (ClipPtr ofLook = currentLook() ? currentLook()->getDrawing(name) : nullptr)
        return ofLook;
    return _children.contains(name) || layer <= LAST_AUTHORED_LAYER ? getMarker(name) : addLayer(name);
}

void FlashBodyPart::clearDrawings()
{
    // The last entry is the look's layer if it has one, and otherwise the part's own once more.
    for (const ClipPtr& surface : {_target, getMarker(QStringLiteral("drawing")), getDrawing()}) {
        if (surface->drawing())
            surface->graphics().clear();
    }
}

void FlashBodyPart::sortChildren()
{
    std::vector<ClipPtr> lookClips;
    for (const ClipPtr& child : _target->childClips()) {
        if (Skins::isLook(*child)) {
            _looks.emplace_back(child);
            lookClips.push_back(child);
        } else if (!child->name().isEmpty()) {
            _children.insert(child->name(), child);
            if (isPivotMarker(child->name()))
                _pivotOrigins.insert(child->name(), child->position());
        }
    }
    _lookClips = ClipChoice(_target, std::move(lookClips));
}

ClipPtr FlashBodyPart::addLayer(const QString& name)
{
    auto layer = std::make_shared<VectorClip>();
    layer->setName(name);
    _target->addChild(layer);
    _children.insert(name, layer);
    return layer;
}

void FlashBodyPart::applyState(const State& state, int turn)
{
    _state = state;
    _turnPos = turn;
    // Uses the tilt of the state just stored, so _state has to be assigned first. setLook then
    // applies the scale and flips.
    setRotation(_state.rotation);
    setLook(_state.look);
}

void FlashBodyPart::applyScale()
{
    const double x = _state.flippedX ? -_state.scale.x() : _state.scale.x();
    const double y = _state.flippedY ? -_state.scale.y() : _state.scale.y();
    _target->setScale(x, y);
    if (FlashBodyPartLook* look = shownLook()) {
        look->updateScale(x, y);
        // Cancels the part's horizontal scale: at 2 the pupils get 0.5. The scale without flips is
        // used, so pupils still mirror with the part.
        if (!_skin.scaleMovables)
            look->updateMovableScale(1 / _state.scale.x());
    }
}

FlashBodyPartLook* FlashBodyPart::shownLook()
{
    return _lookClips.current() ? &_looks[_state.look] : nullptr;
}

QPointF FlashBodyPart::seenFromFront(QPointF offset) const
{
    // Turns 2, 3 and 4 count as turned away, so there an x of 5 becomes -5.
    return {isTurnedAway() ? -offset.x() : offset.x(), offset.y()};
}

} // namespace korvel
