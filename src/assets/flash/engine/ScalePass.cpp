/*
 * Collects a horizontal and a vertical scale for each part in a map keyed by name, and hands them
 * to the parts in one loop at the end. The constructor seeds the map from the art's own scale and
 * the body's size; later steps overwrite entries or multiply them, so their order matters. Only
 * the limit on a head's tilt goes straight to the figure, as a rotation.
 */
#include "assets/flash/engine/ScalePass.h"

#include "assets/flash/PartNames.h"

#include <algorithm>

namespace korvel {

namespace {

constexpr double LOWEST_PART = 0.8;
/// A taller head widens its features, and heightens its hair, by this power.
constexpr double FACE_GROWTH = 0.8;
constexpr double WIDEST_FOOT = 1.5;
constexpr double ACCESSORY_PER_TORSO = 1.4;

bool isShoulderOrArm(const QString& name)
{
    const QString base = PartNames::baseName(name);
    return base == u"shoulder" || base == u"upperArm" || base == u"lowerArm";
}

/// A positive `exclusion` damps the widening of a part; a negative one caps it, in proportion to the height.
double partWidth(double exclusion, double width, double height)
{
    // An exclusion of 0.5 turns a width of 1.4 into 1.2. A width of 0.8 would give 0.9 and is
    // raised to 1, so a damped part never gets narrower than that.
    if (exclusion > 0)
        return std::max(1 + (width - 1) * exclusion, 1.0);
    return width / height > -exclusion ? -exclusion * height : width;
}

} // namespace

void ScalePass::run(Figure& figure, const BodySize& size, const MovableLooks& looks, const QString& armBehind)
{
    ScalePass pass(figure, size, looks);
    pass.proportionFace();
    if (figure.skin().human)
        pass.proportionHuman();
    // Has to follow the proportions, which assign whole entries and would wipe out a stretch made
    // earlier.
    pass.stretchLooks();
    pass.tiltHead();
    pass.foreshorten(armBehind);
    // Signs go on after the face and hair are worked out, as a negative head height would turn
    // their powers into NaN.
    pass.mirrorTurns();
    for (FlashBodyPart* part : figure.parts())
        part->setScale(pass._scales[part->name()]);
}

ScalePass::ScalePass(Figure& figure, const BodySize& size, const MovableLooks& looks)
    : _figure(figure),
      _skin(figure.skin()),
      _size(size),
      _looks(looks)
{
    // Later steps read these two as references even when the figure lacks them. An entry made on
    // demand would be (0, 0) and shrink what derives from it to nothing.
    for (const QString& reference : {_skin.rootHeadPart, QString("torso")})
        _scales[reference] = {1, 1};
    for (const FlashBodyPart* part : figure.parts())
        _scales[part->name()] = bodyScale(*part);
}

QPointF ScalePass::bodyScale(const FlashBodyPart& part) const
{
    const QString& name = part.name();
    const bool fullWidth =
        _skin.narrowShoulders && isShoulderOrArm(name) && !_skin.narrowShoulders->contains(_figure.look("ribs"));
    QPointF scale = part.authoredScale();
    // No entry in `wExcludes` means the body's full width, while an entry of 0 keeps the width
    // that the art was given.
    if (fullWidth || !_skin.wExcludes.contains(name))
        scale.setX(_size.width());
    else if (const double exclusion = _skin.wExcludes[name]; exclusion != 0)
        scale.setX(partWidth(exclusion, _size.width(), _size.height()));
    if (!_skin.hExcludes.contains(name))
        scale.setY(_size.height());
    else if (const double exclusion = _skin.hExcludes[name]; exclusion != 0)
        scale.setY(std::max(1 + (_size.height() - 1) * exclusion, LOWEST_PART));
    return scale;
}

void ScalePass::proportionFace()
{
    const double height = _scales[_skin.rootHeadPart].y();
    for (const QString& name : _skin.faceParts)
        _scales[name] = {std::pow(height, FACE_GROWTH), height};
}

void ScalePass::proportionHuman()
{
    const QPointF head = _scales[_skin.rootHeadPart];
    const double torsoHeight = _scales["torso"].y();
    _scales["hand1"] = _scales["hand2"] = QPointF(1, 1) * std::sqrt(torsoHeight);
    if (const QPointF foot = _scales["foot1"]; foot.x() > WIDEST_FOOT * foot.y()) {
        for (const char* name : {"foot1", "foot2"})
            _scales[name].setX(WIDEST_FOOT * _scales[name].y());
    }
    _scales["chin"] = head;
    if (_figure.has("hair")) {
        for (const char* name : {"hair", "hairBehind", "beard", "moustache", "hat"})
            _scales[name] = {head.x(), std::pow(head.y(), FACE_GROWTH)};
    }
    _scales["breasts"].setY(_scales["breasts"].x());
    // Glasses take the width of the head, and are as tall as their clip is wide, mirror sign included.
    if (const FlashBodyPart* eyewear = _figure.part("eyewear"))
        _scales["eyewear"] = {head.x(), eyewear->flippedX() ? -head.x() : head.x()};
    // Stays at 1 until the torso's height falls below about 0.71; a height of 0.5 gives 0.7 on
    // both axes.
    _scales["accessory"] = QPointF(1, 1) * std::min(1.0, torsoHeight * ACCESSORY_PER_TORSO);
    if (_figure.has("belt"))
        fitBelt();
}

void ScalePass::fitBelt()
{
    const auto span = [this](const QString& name, const QString& from, const QString& to) -> std::optional<double> {
        const FlashBodyPart* part = _figure.part(name);
        const auto start = part ? _figure.getAnchor(name, from, part->target()) : std::nullopt;
        const auto end = part ? _figure.getAnchor(name, to, part->target()) : std::nullopt;
        return start && end ? std::optional(end->x() - start->x()) : std::nullopt;
    };
    const auto belt = span("belt", "anchorA", "anchorB");
    const auto waist = span("torso", "anchor0", "anchor1");
    double width = 1;
    // The torso's stretch is multiplied in here because `stretchLooks` has not run yet. A waist of
    // 60, a belt of 50 and a torso scale of 1.1 give 1.32. If an anchor is missing or the belt has
    // no width, the scale stays 1.
    if (waist && belt && *belt != 0)
        width = *waist / *belt * _scales["torso"].x() * _looks.sizeOf("torso").scaleX.value_or(1);
    _scales["belt"].setX(width);
    _scales["detail"].setX(width);
}

void ScalePass::stretchLooks()
{
    for (const auto& look : _skin.movableLooks) {
        if (!_figure.has(look.name))
            continue;
        const MovableLooks::Size size = _looks.sizeOf(look.name);
        // Copied before the loop, which changes the look's own entry first. With a width of 1.2
        // and a stretch of 1.5, the look and its followers all get 1.8; reading the entry again
        // would give the followers 2.7.
        const QPointF before = _scales[look.name];
        for (const QString& name : QStringList(look.name) + _skin.matchScale.value(look.name)) {
            if (size.scaleX)
                _scales[name].setX(before.x() * *size.scaleX);
            if (size.scaleY)
                _scales[name].setY(before.y() * *size.scaleY);
        }
    }
}

/// An animal seen from the side looks the way its head leans.
void ScalePass::tiltHead()
{
    if (_skin.human || !_skin.hasTiltingHead() || !_skin.headTilt)
        return;
    const double limit = *_skin.headTilt;
    const double angle = _figure.angle(_skin.rootHeadPart, "neck");
    // With a `headTilt` of -30, a head at 40 degrees to the neck is set back to 30, and one at -50
    // to -30.
    const bool pastRight = angle > -limit;
    const bool pastLeft = !pastRight && angle < limit;
    if (pastRight || pastLeft)
        _figure.setRotation(_skin.rootHeadPart, _figure.rotation("neck") + (pastRight ? -limit : limit));
    // With that same limit, 10 and 40 go on to be mirrored, while -10 and -50 stop here.
    if (!pastRight && (pastLeft || angle <= 0))
        return;
    const SkinInfo::HeadParts& head = _skin.headPartsAt(_figure.turn(_skin.rootHeadPart));
    QStringList mirrored = (head.back + head.front).replaceInStrings("/", "");
    // A name in both lists must flip once, since a second flip would undo the first.
    mirrored.removeDuplicates();
    mirrored.removeOne("body");
    for (const QString& name : mirrored)
        _scales[name].rx() *= -1;
}

void ScalePass::foreshorten(const QString& armBehind)
{
    for (auto entry = _skin.foreshortenedParts.cbegin(); entry != _skin.foreshortenedParts.cend(); ++entry) {
        const int turn = _figure.turn(entry.key());
        if (turn >= std::ssize(_skin.foreshortening))
            continue;
        const auto& [common, each] = _skin.foreshortening[turn];
        // Parts beyond the end of `each` share the common factor: with two factors listed, the
        // third part takes `common`.
        for (qsizetype index = 0; index < entry->size(); ++index)
            _scales[entry->at(index)].rx() *= index < std::ssize(each) ? each[index] : common;
    }
    if (const int turn = _figure.turn(_skin.rootBodyPart);
        !armBehind.isEmpty() && turn < std::ssize(_skin.limbForeshortening)) {
        for (const char* segment : {"upperArm", "lowerArm"})
            _scales[segment + armBehind].ry() *= _skin.limbForeshortening[turn];
    }
}

void ScalePass::mirrorTurns()
{
    for (const FlashBodyPart* part : _figure.parts()) {
        // A negative entry marks a mirrored turn; a part or turn without an entry reads as 0 and
        // is left alone.
        if (_skin.turningParts.value(part->name()).value(part->turnPos()) >= 0)
            continue;
        switch (_skin.turningAxis.value(part->name(), SkinInfo::Axis::Horizontal)) {
        case SkinInfo::Axis::Horizontal: _scales[part->name()].rx() *= -1; break;
        case SkinInfo::Axis::Vertical: _scales[part->name()].ry() *= -1; break;
        case SkinInfo::Axis::Neither: break;
        }
    }
}

} // namespace korvel
