#pragma once

#include "graphics/Palette.h"

namespace korvel {

/// The outlines of a bubble. The `_R` forms are irregular; `SHAPE_NONE` shows the text alone.
enum BubbleShape {
    SHAPE_ROUNDED,
    SHAPE_RECT,
    SHAPE_OVAL,
    SHAPE_CLOUD,
    SHAPE_CLOUD_R,
    SHAPE_SPIKY,
    SHAPE_SPIKY_R,
    SHAPE_NONE,
    SHAPE_NOTCHED,
    NUM_SHAPES,
};

/// The tails of a bubble.
enum BubbleSpike { SPIKE_STRAIGHT, SPIKE_CURVED, SPIKE_THOUGHT, SPIKE_JAGGED, SPIKE_LINE, NUM_SPIKES };

enum BubbleAlignment { ALIGN_CENTER, ALIGN_LEFT, ALIGN_RIGHT };

/// The settings of a bubble that do not belong to its text's style runs. The ids are kept as they were stored, known
/// or not; lengths are in panel units.
struct BubbleLook {
    int shape = SHAPE_ROUNDED;
    int spike = SPIKE_STRAIGHT;
    int alignment = ALIGN_CENTER;
    int fillColorID = Palette::WHITE_ID;
    int lineColorID = Palette::BLACK_ID;
    double borderSize = 2;
    int padding = 8;
    int leading = 0;

    bool operator==(const BubbleLook&) const = default;

    bool isCloud() const { return shape == SHAPE_CLOUD || shape == SHAPE_CLOUD_R; }
    bool isRound() const { return shape >= SHAPE_OVAL && shape <= SHAPE_SPIKY_R; }
    /// The tail is a part of the outline.
    bool hasWedge() const { return spike != SPIKE_THOUGHT && spike != SPIKE_LINE; }

    /// A cloud cannot have a wedge: it turns one into a thought tail.
    void setShape(int newShape)
    {
        shape = newShape;
        if (isCloud() && hasWedge())
            spike = SPIKE_THOUGHT;
    }

    /// A wedge turns a cloud into the rounded shape.
    void setSpike(int newSpike)
    {
        spike = newSpike;
        if (isCloud() && hasWedge())
            shape = SHAPE_ROUNDED;
    }
};

} // namespace korvel
