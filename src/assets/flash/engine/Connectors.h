#pragma once

#include "assets/flash/engine/Joints.h"

namespace korvel {

/// Draws all that the art leaves out between the parts of a figure, area by area, onto layers that were wiped before.
class Connectors {
public:
    Connectors(Figure& figure, const ColorSlots& colors, const BodySize& size)
        : _figure(figure),
          _skin(figure.skin()),
          _outfit(figure),
          _colors(colors),
          _joints(figure, colors, size)
    {
    }

    /// The hips, shoulders and waist of a human. `legBehind` is a side, or empty.
    void drawTorso(const QString& legBehind);
    /// The neck of an animal.
    void drawNeck() { _joints.drawJoint("neck", _skin.rootBodyPart); }
    void drawArms();
    void drawLegs();
    /// The neck, cheeks and collar of a human.
    void drawHead();

private:
    void drawWaist(FlashBodyPart& core);
    void drawLimb(const QStringList& segments, const QString& side);
    void drawCurve(const FlashBodyPart& upper, const SkinInfo::BendyLimb& limb);
    void drawConnection(const QString& upper, const QString& lower, FlashBodyPart& surface, bool swapped,
                        bool firstEdgeOutlined);
    void drawCollarNeck(FlashBodyPart& collar);

    Figure& _figure;
    const SkinInfo& _skin;
    Outfit _outfit;
    const ColorSlots& _colors;
    Joints _joints;
};

} // namespace korvel
