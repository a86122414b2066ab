#pragma once

#include "assets/flash/engine/Outfit.h"

namespace korvel {

/// Stacks the parts of a human from back to front for the turn of its body and the bend of its limbs, and mirrors
/// knees and elbows to match. Other skins keep the stacking of their art.
class DepthOrder {
public:
    explicit DepthOrder(Figure& figure) : _figure(figure), _skin(figure.skin()), _outfit(figure) {}

    void updateDepths();
    /// The side, "1" or "2", whose arm or leg lies behind the body. Empty for art that does not tell them apart.
    QString armBehind() const { return sideBehind(_skin.rootBodyPart, "upperArm2"); }
    QString legBehind() const { return sideBehind("torso", "upperLeg2"); }

private:
    using Tokens = std::vector<SkinInfo::DepthToken>;

    /// Which side of each pair of limbs is the nearer one.
    struct Sides {
        QString frontLeg = "1";
        QString frontArm = "1";
        /// The other arm is behind the body, although the body is seen from the front or the back.
        bool armTucked = false;
    };

    void bendLeg(const QString& side, Sides& sides);
    void bendArm(const QString& side, Sides& sides);
    Tokens builtInOrder(const Sides& sides) const;
    void apply(const SkinInfo::DepthToken& token, const Sides& sides);
    void bringPartToFront(const QString& name);
    void limbToFront(const QString& limb, const QString& side);
    QStringList legSegments(const QString& side) const;
    void tuckArmsUnderLongHair(const Sides& sides);
    void raiseAccessory();
    bool isFacingAway(const QString& name) const;
    QString sideBehind(const QString& coreName, const QString& secondLimb) const;

    Figure& _figure;
    const SkinInfo& _skin;
    Outfit _outfit;
};

} // namespace korvel
