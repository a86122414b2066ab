#pragma once

#include "assets/flash/engine/BodySize.h"
#include "assets/flash/engine/ColorSlots.h"
#include "assets/flash/engine/Pen.h"

namespace korvel {

/// Fills the gap between a part and the next one that swings on it: hips, shoulders, elbows, wrists, knees, ankles,
/// boot tops and an animal's neck. A joint is drawn on the layer of the part that is nearer to the body.
class Joints {
public:
    Joints(Figure& figure, const ColorSlots& colors, const BodySize& size)
        : _figure(figure),
          _skin(figure.skin()),
          _outfit(figure),
          _colors(colors),
          _size(size)
    {
    }

    /// Both names lack the side. The near part's anchors for this joint are numbered from `anchorOffset` on.
    void drawJoint(const QString& nearBase, const QString& farBase, const QString& side = {}, int anchorOffset = 0);
    /// How far a joint is bent, in degrees, counted so that it means the same on both sides of a human.
    double angleBetween(const QString& nearName, const QString& farBase, const QString& side = {}) const;

private:
    /// All corners are in the coordinates of the near part.
    struct Joint {
        FlashBodyPart& nearPart;
        const FlashBodyPart& farPart;
        QString farBase;
        QString side;
        std::array<Corner, 6> nearCorners;
        std::array<Corner, 4> farCorners;
        double angle;
        double curvature;
    };

    /// How a joint of the trunk differs from a plain band between two pairs of corners.
    struct TrunkShape {
        double firstBulge;
        double secondBulge;
        double capBulge;
        bool crossed = false;
        bool capped = false;
    };

    int slotFor(const QString& farBase) const;
    int humanSlotFor(const QString& farBase) const;
    Pen startShape(const Joint& joint, const Corner& start) const;
    TrunkShape trunkShape(const Joint& joint, const Corner& first, const Corner& second) const;
    std::pair<bool, bool> coveredEdges(const Joint& joint, const Corner& a, const Corner& b) const;
    void drawTrunkJoint(const Joint& joint) const;
    void drawLimbJoint(const Joint& joint) const;

    Figure& _figure;
    const SkinInfo& _skin;
    Outfit _outfit;
    const ColorSlots& _colors;
    const BodySize& _size;
};

} // namespace korvel
