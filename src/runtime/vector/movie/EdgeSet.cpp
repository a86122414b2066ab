/*
 * Turns a loose list of edges into painter paths, scaling twips to pixels. `toStroke` keeps the
 * order of the list, while `toFill` looks up each next edge by its start point to chain outlines.
 */
#include "runtime/vector/movie/EdgeSet.h"

#include "runtime/vector/movie/MovieStream.h"

#include <map>

namespace korvel {

namespace {

using PointKey = std::pair<double, double>;

PointKey keyOf(QPointF point)
{
    return {point.x(), point.y()};
}

void append(QPainterPath& path, const Edge& edge)
{
    if (edge.control)
        path.quadTo(*edge.control / TWIPS_PER_PIXEL, edge.to / TWIPS_PER_PIXEL);
    else
        path.lineTo(edge.to / TWIPS_PER_PIXEL);
}

} // namespace

QPainterPath EdgeSet::toStroke() const
{
    QPainterPath path;
    std::optional<PointKey> pen;
    for (const Edge& edge : _edges) {
        // The pen is empty at first, so the first edge always moves it; later ones do so only at a
        // gap.
        if (pen != keyOf(edge.from))
            path.moveTo(edge.from / TWIPS_PER_PIXEL);
        append(path, edge);
        pen = keyOf(edge.to);
    }
    return path;
}

QPainterPath EdgeSet::toFill() const
{
    // Several edges may start at one point, hence the multimap. Each is extracted when used, which
    // guarantees that the chains end.
    std::multimap<PointKey, const Edge*> unused;
    for (const Edge& edge : _edges)
        unused.emplace(keyOf(edge.from), &edge);

    QPainterPath path;
    const auto takeFrom = [&](QPointF point) -> const Edge* {
        const auto found = unused.lower_bound(keyOf(point));
        return found != unused.end() && found->first == keyOf(point) ? unused.extract(found).mapped() : nullptr;
    };
    // Starting in the file's order keeps an outline in one piece even when its author left it open.
    for (const Edge& first : _edges) {
        // Null when an earlier chain used up the edges from here: A to B, C to A, B to C form one
        // outline in the first round, and the other two rounds add nothing.
        const Edge* edge = takeFrom(first.from);
        if (edge)
            path.moveTo(edge->from / TWIPS_PER_PIXEL);
        for (; edge; edge = takeFrom(edge->to))
            append(path, *edge);
    }
    return path;
}

} // namespace korvel
