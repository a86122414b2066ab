/*
 * Builds a tree of parts from the skin's pivots, once, in the constructor, and walks it from then
 * on. Turns pass down the tree, and `reposition` settles a part's rotation before it places the
 * children and goes on into each of them, so a child is always placed from a finished parent. The
 * walks have no guard against circles of their own; they end because `link` refuses any pivot that
 * would close one.
 */
#include "assets/flash/engine/Skeleton.h"

#include "assets/flash/PartNames.h"
#include "assets/flash/engine/Outfit.h"
#include "core/Debug.h"
#include "utils/Utils.h"

namespace korvel {

namespace {

/// The limit that an angle has passed, if any. With `min` above `max` the allowed arc runs through 180 degrees.
std::optional<double> passedLimit(double angle, SkinInfo::Limits limits)
{
    // The angle and both ends are wrapped alike, because the comparisons below need `min` under
    // `max`. An angle exactly on a limit has not passed it.
    if (limits.min > limits.max) {
        angle = Utils::wrap(angle);
        limits = {Utils::wrap(limits.min), Utils::wrap(limits.max)};
    }
    if (angle < limits.min)
        return limits.min;
    return angle > limits.max ? std::optional(limits.max) : std::nullopt;
}

} // namespace

Skeleton::Skeleton(Figure& figure) : _figure(figure), _skin(figure.skin())
{
    // The root comes last, so that a circle of pivots through it is cut there and the rest still hangs together.
    for (const FlashBodyPart* part : figure.parts()) {
        if (part->name() != _skin.rootBodyPart)
            link(part->name());
    }
    link(_skin.rootBodyPart);
}

bool Skeleton::setTurn(const QString& name, int turn)
{
    const bool changed = _figure.setTurn(name, turn);
    for (const Link& link : _links.value(name)) {
        // Skipping the head also skips what hangs on it, as the walk does not go on from there.
        if (link.child != _skin.rootHeadPart)
            setTurn(link.child, turn);
    }
    return changed;
}

void Skeleton::reposition(const QString& name)
{
    FlashBodyPart* part = _figure.part(name);
    if (!part)
        return;
    // The order counts: a rotation taken from a neighbour still has to be limited, and the
    // dependents must copy the limited value.
    followNeighbour(*part);
    limitRotation(*part);
    rotateDependents(*part);
    offsetLook(*part);
    for (const Link& link : _links.value(name)) {
        place(link, *part);
        reposition(link.child);
    }
}

void Skeleton::updateYPosition()
{
    // Measured once, before the parts move and change the bounds. With a bottom of 40, the parts
    // and the drawing layer all go up by 40, so drawn shapes stay in line.
    const double lift = _figure.root().bounds().bottom();
    for (const FlashBodyPart* part : _figure.parts())
        part->target().setY(part->target().y() - lift);
    _figure.drawing().setY(_figure.drawing().y() - lift);
}

void Skeleton::link(const QString& name)
{
    if (!_figure.has(name) || !_skin.pivots.contains(name))
        return;
    const auto& [parentName, anchor] = *_skin.pivots.constFind(name);
    const FlashBodyPart* parent = _figure.part(parentName);
    if (!parent) {
        Debug::echo("Missing body part: " + name);
    } else if (hangsOn(parentName, name)) {
        Debug::echo("Body part hangs on itself: " + name);
    } else {
        // Without a named anchor, the parent's marker that bears the child's name goes before its
        // general "pivot".
        const QString pivot = parent->getMarker(name) ? name : "pivot";
        _links[parentName].append({name, anchor.isEmpty() ? pivot : anchor, !anchor.isEmpty()});
        _parents.insert(name, parentName);
    }
}

bool Skeleton::hangsOn(QString name, const QString& ancestor) const
{
    // Climbs from parent to parent until it meets the ancestor or runs out. A part counts as
    // hanging on itself, so a pivot on the part's own name is refused too.
    while (!name.isEmpty() && name != ancestor)
        name = _parents.value(name);
    return name == ancestor;
}

void Skeleton::followNeighbour(FlashBodyPart& part)
{
    QString leader;
    if (part.name() == u"sock1" || part.name() == u"sock2")
        leader = "lowerLeg" + PartNames::getSuffix(part.name());
    else if (part.name() == u"hairBehind" && part.currentLook() && part.currentLook()->isFixed())
        leader = "hair";
    if (const FlashBodyPart* found = _figure.part(leader))
        part.setRotation(found->rotation());
}

bool Skeleton::isLimited(const QString& name) const
{
    // The accessory's range is about its depth, and the scale pass looks after a tilting head.
    if (name == u"accessory" || (name == _skin.rootHeadPart && _skin.hasTiltingHead()))
        return false;
    // Human thighs are held within their range only under a skirt, and human lower legs not at
    // all.
    if (_skin.human && (name == u"upperLeg1" || name == u"upperLeg2"))
        return Outfit(_figure).isSkirt();
    return !_skin.human || (name != u"lowerLeg1" && name != u"lowerLeg2");
}

void Skeleton::limitRotation(FlashBodyPart& part)
{
    const auto range = _skin.range.constFind(part.name());
    if (range == _skin.range.cend() || !isLimited(part.name()) || !_figure.has(range->reference))
        return;
    // A short list repeats: with two ranges, turn 3 uses the second. The list must not be empty.
    // Limits are relative to the reference, so a limit of 45 on a reference at 20 gives a rotation
    // of 65.
    const SkinInfo::Limits limits = range->byTurn[part.turnPos() % range->byTurn.size()];
    if (const auto limit = passedLimit(_figure.angle(part.name(), range->reference), limits))
        part.setRotation(_figure.rotation(range->reference) + *limit);
}

void Skeleton::rotateDependents(const FlashBodyPart& part)
{
    for (const QString& dependent : _skin.movableDependents.value(part.name())) {
        // The second of a pair is a mirror image, which follows its twin by way of `flippedParts`.
        if (dependent.endsWith('2') && !part.name().endsWith('2'))
            continue;
        _figure.setRotation(dependent, part.rotation());
        _figure.setRotation(_skin.flippedParts.value(dependent), part.rotation() + 180);
    }
}

void Skeleton::offsetLook(FlashBodyPart& part)
{
    const FlashBodyPart* source = _figure.part(_skin.yOffset.value(part.name()));
    // A source without a look resets the offset to 0, so none lingers from an earlier look.
    if (source && !(part.name() == u"beard" && Outfit(_figure).isFullBeard()))
        part.setYOff(source->currentLook() ? source->currentLook()->getYOffset() : 0);
}

void Skeleton::place(const Link& link, const FlashBodyPart& parent)
{
    ClipPtr marker = link.onAnchor ? parent.getAnchor(link.marker) : parent.getMarker(link.marker);
    // Only a link by marker can fall back on the look's pivot. If that fails too, the child stays
    // where it was.
    if (!marker && !link.onAnchor && parent.currentLook())
        marker = parent.currentLook()->getPivot(link.child);
    if (marker)
        _figure.part(link.child)->target().setPosition(parent.locate(*marker));
    else
        Debug::echo("MISSING pivot " + link.child + " on " + parent.name());
}

} // namespace korvel
