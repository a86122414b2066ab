#pragma once

#include "assets/dialogs/BubbleLook.h"
#include "assets/dialogs/BubbleTail.h"
#include "assets/dialogs/SpikePosition.h"
#include "runtime/vector/VectorClip.h"
#include "runtime/vector/VectorText.h"

namespace korvel {

class Dialog;

/// The renderer that all speech bubbles share. It lays out a bubble's text and draws outline and tail around it, as
/// vector art in the bubble's own space that lasts until the next bubble is drawn.
class FlashDialog : public VectorClip {
public:
    /// What the pickers offer, in their order.
    static std::vector<int> getShapes();
    static std::vector<int> getSpikes();
    static std::vector<int> getAlignments();

    FlashDialog();

    void redraw(const Dialog& dialog);

    const ClipPtr& getBubble() const { return _bubble; }
    const SpikePosition& getSpikePosition() const { return _spikePosition; }

private:
    QRectF layOutText(const Dialog& dialog);
    std::optional<double> wrapWidthFor(const Dialog& dialog) const;
    void drawOutline(const BubbleOutline& outline, const BubbleLook& look);
    void drawLooseTail(const BubbleTail& tail, const BubbleLook& look);

    ClipPtr _bubble = std::make_shared<VectorClip>();
    std::shared_ptr<VectorText> _field = std::make_shared<VectorText>();
    SpikePosition _spikePosition;
};

} // namespace korvel
