#pragma once

#include "assets/dialogs/BubbleOutline.h"

namespace korvel {

/// What a tail points at, in the bubble's own space.
struct TailTarget {
    QPointF point;
    /// The user has put the tip on this very point. Otherwise the tail stops short of it.
    bool placed = false;
};

/// The geometry of a bubble's tail. It grows from where a band between the bubble's centre and the target crosses the
/// outline.
class BubbleTail {
public:
    struct Circle {
        QPointF center;
        double radius;
    };

    /// Half the width of the band, for a box of that `bubblePerimeter`.
    static double halfWidth(double perimeter);

    /// Nothing when the band does not leave the outline, as with a target inside the bubble.
    static std::optional<BubbleTail> find(const BubbleOutline& outline, const QRectF& box, int spike,
                                          const TailTarget& target);

    QPointF base() const { return (_start.point + _end.point) / 2; }
    QPointF tip() const { return along(base(), 1); }

    /// The outline that the tail was found on, with the tail as a wedge in place of the part between its sides.
    BubbleOutline joinedTo(const BubbleOutline& outline) const;
    /// The outline that the tail was found on, for a tail drawn on top of it. When the walk round it met the band's
    /// far side first, it stops where it meets the near side, and the fill closes straight from there.
    BubbleOutline besideOf(const BubbleOutline& outline) const;
    /// The tail as a row of thought circles.
    std::vector<Circle> circles(double borderSize) const;

private:
    /// A point on the stretch of the outline that ends at the point of this index.
    struct Crossing {
        std::size_t index = 0;
        QPointF point;
    };

    static std::optional<Crossing> firstCrossing(const BubbleOutline& outline, QPointF from, QPointF to);
    /// The point a share of the tail's length on the way from `from` to the target.
    QPointF along(QPointF from, double share) const { return from + (_target - from) * _reach * share; }
    BubbleOutline wedge() const;

    int _spike = 0;
    Crossing _start;
    Crossing _end;
    QPointF _target;
    /// How much of the way to the target the tail covers.
    double _reach = 1;
    bool _pointsLeft = false;
};

} // namespace korvel
