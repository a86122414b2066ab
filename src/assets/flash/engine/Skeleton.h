#pragma once

#include "assets/flash/engine/Figure.h"

namespace korvel {

/// How the parts of a figure hang on each other: passes turns down, keeps rotations within their limits and holds
/// every part on its pivot.
class Skeleton {
public:
    explicit Skeleton(Figure& figure);

    /// Turns a part and all that hangs on it, except the head. True when the part itself changed.
    bool setTurn(const QString& name, int turn);
    /// Settles the rotation of a part, and then places all that hangs on it.
    void reposition(const QString& name);
    /// Lifts or lowers the figure until its lowest point is at y 0.
    void updateYPosition();

private:
    /// A part that hangs on another, and the name of the marker that holds it there.
    struct Link {
        QString child;
        QString marker;
        bool onAnchor;
    };

    void link(const QString& name);
    bool hangsOn(QString name, const QString& ancestor) const;
    void followNeighbour(FlashBodyPart& part);
    bool isLimited(const QString& name) const;
    void limitRotation(FlashBodyPart& part);
    void rotateDependents(const FlashBodyPart& part);
    void offsetLook(FlashBodyPart& part);
    void place(const Link& link, const FlashBodyPart& parent);

    Figure& _figure;
    const SkinInfo& _skin;
    QHash<QString, QList<Link>> _links;
    QHash<QString, QString> _parents;
};

} // namespace korvel
