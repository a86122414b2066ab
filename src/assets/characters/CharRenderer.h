#pragma once

#include "assets/flash/FlashCharacter.h"

namespace korvel {

/// The holder of the one vector character of a skin type. To draw a character: `setID`, then its colour, pose and
/// effects, then `redraw`.
class CharRenderer : public VectorClip {
public:
    CharRenderer(const ClipPtr& root, const SkinInfo& skin);

    const std::shared_ptr<FlashCharacter>& getCharacter() const { return _character; }
    /// Binds the vector character to the genome that the registry has for this id.
    void setID(int id);
    /// Counts the calls of `setID`, so that whoever made one can tell whether anybody came after.
    quint64 binding() const { return _binding; }

    void setColor(int slot, int colorID) { _character->setColor(slot, colorID); }
    void setExtraData(const Value& data) { _character->setExtraData(data); }
    void setPositionData(const Value& data);
    void setExpressionData(const Value& data);
    void setExtraPositionData(const Value& data);
    void redraw() { _character->redraw(); }

private:
    std::shared_ptr<FlashCharacter> _character;
    quint64 _binding = 0;
};

} // namespace korvel
