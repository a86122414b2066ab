/*
 * Sorts the children of a look's clip once, on construction, into fills, pupils, maskers and other
 * roles, and later works on those lists alone. Direct children are filed by name, and those
 * without a reserved name are searched one level deeper for fills and pupils. The colours and
 * positions found then are kept as the art's own, so construction has to come before any painting.
 * Setting no colour or no pupil position goes back to them.
 */
#include "assets/flash/FlashBodyPartLook.h"

#include "assets/flash/Skins.h"
#include "graphics/Palette.h"

#include <QStringList>

#include <algorithm>

namespace korvel {

namespace {

constexpr QLatin1StringView PIVOT_PREFIX("pivot_");

/// A child of such a name is never an expression, and nothing inside it is looked at for fills and pupils.
bool isReserved(const QString& name)
{
    static const QStringList reserved{"fill",    "fill1",    "fill2",    "fill3",    "fill4",    "fill5",   "line",
                                      "line1",   "line2",    "line3",    "line4",    "line5",    "special", "ear1",
                                      "ear2",    "movable",  "brow",     "ontop",    "long",     "masker",  "buttons",
                                      "drawing", "drawing2", "drawing3", "drawing4", "drawing5", "photo"};
    return reserved.contains(name) || name.startsWith("anchor") || name.startsWith("pivot");
}

// Gives 0 for "fill", 1 for "fill2" and 5 for "fill6", or -1 for any other name, "fill1" included.
qsizetype fillNumber(const QString& name)
{
    static const QStringList names{"fill", "fill2", "fill3", "fill4", "fill5", "fill6"};
    return names.indexOf(name);
}

} // namespace

FlashBodyPartLook::FlashBodyPartLook(ClipPtr clip) : _clip(std::move(clip)), _authoredY(_clip->y())
{
    std::vector<ClipPtr> expressions;
    for (const ClipPtr& child : _clip->childClips()) {
        sortChild(child);
        if (isReserved(child->name()))
            continue;
        // Art that is not an expression is searched too, so its fills are painted along with the
        // rest.
        scanArt(*child);
        if (Skins::isExpression(*child))
            expressions.push_back(child);
    }
    _expressions = ClipChoice(_clip, std::move(expressions));
}

QRectF FlashBodyPartLook::artBounds() const
{
    // The quick way will do when an expression is on show or there are no maskers. Otherwise the
    // children are joined one by one, because the bounds of the whole clip could take in the
    // maskers.
    if (getMC() != _clip || _maskers.empty())
        return getMC()->boundsIn(_clip->parent());
    QRectF bounds;
    for (const auto& child : _clip->children()) {
        if (std::ranges::count(_maskers, child) == 0)
            bounds |= child->boundsIn(_clip->parent());
    }
    return bounds;
}

ClipPtr FlashBodyPartLook::getPivot(const QString& name) const
{
    return _children.value(_children.contains(name) ? name : "pivot");
}

ClipPtr FlashBodyPartLook::getAnchor(const QString& name) const
{
    if (ClipPtr own = _children.value(name))
        return own;
    return _expressions.current() ? _expressions.current()->childNamed(name) : nullptr;
}

double FlashBodyPartLook::getYOffset() const
{
    const ClipPtr marker = _expressions.current() ? _expressions.current()->childNamed("yoffset") : nullptr;
    return marker ? marker->y() : 0;
}

QList<int> FlashBodyPartLook::getColorIndexes() const
{
    QList<int> numbers;
    for (int fill = 0; fill < NUM_FILLS; ++fill) {
        if (!_fills[fill].empty())
            numbers.append(fill);
    }
    return numbers;
}

void FlashBodyPartLook::setColor(const std::optional<Color>& color, int fill)
{
    for (const auto& [clip, authored, keepsAlpha] : _fills.at(fill)) {
        if (color)
            Palette::setColor(*clip, color, 0, keepsAlpha);
        else
            clip->setColorTransform(authored);
    }
    // Images have no fill clips, so they follow the first colour as a tint; without a colour they
    // get an empty one.
    if (fill == 0) {
        for (const ClipPtr& image : _images)
            Palette::setTint(*image, color);
    }
}

void FlashBodyPartLook::showSpecial(bool visible)
{
    for (const ClipPtr& special : _specials)
        special->setVisible(visible);
}

void FlashBodyPartLook::updateScale(double partScaleX, double partScaleY)
{
    // In a part scaled 2 by 0.5 the clip gets a vertical scale of 4, and 0.5 times 4 matches the 2
    // across.
    for (const ClipPtr& clip : _unscaled)
        clip->setScaleY(partScaleX / partScaleY);
}

void FlashBodyPartLook::updateMovableScale(double scale)
{
    for (const Pupil& pupil : _pupils)
        pupil.clip->setScale(scale);
}

void FlashBodyPartLook::setMovablePos(const std::optional<QPointF>& position)
{
    for (const Pupil& pupil : _pupils)
        pupil.clip->setPosition(position.value_or(pupil.authored));
}

void FlashBodyPartLook::sortChild(const ClipPtr& child)
{
    const QString& name = child->name();
    // "pivot_head" is filed as "head", the part name that getPivot asks for. A plain "pivot" keeps
    // its name and serves as the fallback there.
    if (!name.isEmpty())
        _children.insert(name.startsWith(PIVOT_PREFIX) ? name.mid(PIVOT_PREFIX.size()) : name, child);
    addFill(child);
    if (name.startsWith("drawing") || name.startsWith("anchor")) {
        // Only the clip itself is needed as a marker or a surface, so what the art has inside it
        // is dropped.
        child->removeChildren();
    } else if (name == "fill" || name == "noscale") {
        // "noscale" counts either as a direct child or inside "fill"; a fill without one may be
        // distorted with the part.
        if (ClipPtr unscaled = name == "fill" ? child->childNamed("noscale") : child)
            _unscaled.push_back(std::move(unscaled));
    } else if (name == "image") {
        _images.push_back(child);
    } else if (name == "photo") {
        child->setVisible(false);
    } else if (name == "special") {
        _specials.push_back(child);
        for (const ClipPtr& inner : child->childClips())
            addFill(inner);
    } else if (name == "masker") {
        // Hidden, yet its fill is registered so that it takes the same colour as the look.
        _maskers.push_back(child);
        child->setVisible(false);
        addFill(child->childNamed("fill"));
    }
}

void FlashBodyPartLook::scanArt(const VectorClip& art)
{
    for (const ClipPtr& child : art.childClips()) {
        addFill(child);
        if (child->name() == "movable") {
            _pupils.push_back({child, child->position()});
            addFill(child->childNamed("fill"));
        }
    }
}

void FlashBodyPartLook::addFill(const ClipPtr& clip)
{
    // The null test comes before the name is read, so callers can pass the result of childNamed
    // directly. The colour transform is taken before any painting and is what setColor restores.
    if (const qsizetype number = clip ? fillNumber(clip->name()) : -1; number >= 0)
        _fills.at(number).push_back({clip, clip->colorTransform(), clip->childNamed("preserveAlpha") != nullptr});
}

} // namespace korvel
