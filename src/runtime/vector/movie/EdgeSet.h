#pragma once

#include <QPainterPath>
#include <QPointF>

#include <optional>
#include <vector>

namespace korvel {

/// A straight line or a quadratic curve, in twips. These are whole numbers, so that ends can be matched exactly.
struct Edge {
    QPointF from;
    QPointF to;
    std::optional<QPointF> control;

    Edge reversed() const { return {to, from, control}; }
};

/// The edges of a shape that use one style. A movie gives them in any order; this makes paths of them, in pixels.
class EdgeSet {
public:
    void add(const Edge& edge) { _edges.push_back(edge); }

    /// The edges as they came.
    QPainterPath toStroke() const;
    /// The edges joined end to start into outlines. All of them must have the fill on the same side.
    QPainterPath toFill() const;

private:
    std::vector<Edge> _edges;
};

} // namespace korvel
