#pragma once

#include "runtime/vector/VectorClip.h"

namespace korvel {

/// A clip round a piece of art, by which it is moved, scaled and filtered as a whole while the art itself stays as it
/// is.
class FlashMoveable : public VectorClip {
protected:
    /// The art's origin becomes this clip's, wherever it stood in its file.
    explicit FlashMoveable(const ClipPtr& art)
    {
        art->setPosition({});
        addChild(art);
    }
};

} // namespace korvel
