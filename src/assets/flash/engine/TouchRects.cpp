/*
 * Measures each part that has a look, in the part's own unscaled coordinates, and stores the
 * placement of its clip beside those bounds. Names are the key: a later rectangle replaces an
 * earlier one of the same name, so group areas, put in after the parts, win over a part that
 * shares their name. The handles are appended last.
 */
#include "assets/flash/engine/TouchRects.h"

#include "assets/flash/PartNames.h"
#include "assets/flash/engine/Figure.h"

#include <algorithm>

namespace korvel {

namespace {

constexpr QLatin1StringView BEHIND("behind");

/// The bounds of a part's look, mirrored to suit a target that is only rotated where the part is flipped.
QRectF lookBounds(const FlashBodyPart* part)
{
    if (!part || !part->currentLook())
        return {};
    QRectF bounds = part->currentLook()->artBounds();
    const QString base = PartNames::baseName(part->name());
    // Mirrors about x 0: bounds from 10 to 30 become -30 to -10, with the width unchanged.
    if (part->name().endsWith('1'))
        bounds.moveLeft(-bounds.right());
    if ((base != part->name() && (base == u"eye" || base == u"brow")) || part->target().scaleY() < 0)
        bounds.moveTop(-bounds.bottom());
    return bounds;
}

/// The layer behind a part goes by that part's name, and covers both.
PartRect rectOf(const Figure& figure, const FlashBodyPart& part)
{
    QString name = part.name();
    QRectF bounds = lookBounds(&part);
    // "hairBehind" becomes "hair" and takes in the bounds of the hair's look. The size check keeps
    // a part named just "behind" from losing its whole name.
    if (name.size() > BEHIND.size() && name.endsWith(BEHIND, Qt::CaseInsensitive)) {
        name.chop(BEHIND.size());
        bounds |= lookBounds(figure.part(name));
    }
    const VectorClip& clip = part.target();
    return {name,          clip.x(),   clip.y(),   clip.rotation(), clip.scaleX(),
            clip.scaleY(), bounds.x(), bounds.y(), bounds.width(),  bounds.height()};
}

PartRect areaRect(const QString& name, const QRectF& area)
{
    return {.name = name, .x = area.x(), .y = area.y(), .width = area.width(), .height = area.height(), .extra = true};
}

/// A handle over two parts, one above the other.
PartRect handleRect(const Figure& figure, const QString& name, const QString& firstName, const QString& secondName)
{
    const auto rectNamed = [&](const QString& part) {
        return figure.has(part) ? rectOf(figure, *figure.part(part)) : PartRect();
    };
    const PartRect a = rectNamed(firstName);
    const PartRect b = rectNamed(secondName);
    PartRect handle = figure.has(firstName) ? a : b;
    // Heights add up and the larger width counts: 40 by 30 over 50 by 20 gives 50 by 50. With only
    // one of the parts there, the handle is that part's rectangle under a new name.
    if (figure.has(firstName) && figure.has(secondName)) {
        handle =
            areaRect(name, {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.width, b.width), a.height + b.height});
        handle.rotation = (a.rotation + b.rotation) / 2;
        handle.xo = (a.xo + b.xo) / 2;
        handle.yo = (a.yo + b.yo) / 2;
    }
    handle.name = name;
    handle.extra = true;
    return handle;
}

void put(std::vector<PartRect>& rects, const PartRect& rect)
{
    // Replacing in place keeps the position in the list that the name first had.
    const auto namesake = std::ranges::find(rects, rect.name, &PartRect::name);
    if (namesake == rects.end())
        rects.push_back(rect);
    else
        *namesake = rect;
}

} // namespace

std::vector<PartRect> touchRects(const Figure& figure)
{
    std::vector<PartRect> rects;
    std::map<QString, QRectF> groups;
    for (const FlashBodyPart* part : figure.parts()) {
        if (!part->currentLook())
            continue;
        const PartRect rect = rectOf(figure, *part);
        put(rects, rect);
        // A group's area starts out null, and uniting it with the first member gives that member's
        // bounds. Parts whose name is already the group's are not added to it.
        if (const QString group = PartNames::normalizePartName(rect.name); group != rect.name)
            groups[group] |= part->target().mappedBounds(part->target().matrix());
    }
    for (const auto& [name, area] : groups)
        put(rects, areaRect(name, area));

    if (figure.skin().human) {
        rects.push_back(areaRect(PartRect::RESIZE, figure.root().bounds()));
        rects.back().rotation = figure.root().rotation();
        rects.push_back(handleRect(figure, PartRect::TURN_BODY, "torso", "ribs"));
        rects.push_back(handleRect(figure, PartRect::TURN_HEAD, "head", "chin"));
    }
    return rects;
}

} // namespace korvel
