/*
 * Answers questions about clothing by comparing the current looks of a few parts with the skin's
 * index lists and the constants below. Nothing is cached, so an answer taken before a look changes
 * has to be asked for again afterwards.
 */
#pragma once

#include "assets/flash/engine/Figure.h"

namespace korvel {

/// What a figure wears, read afresh from the looks of its parts.
class Outfit {
public:
    // A look of upperArm1; unlike the values for no gloves and no belt, it is not 0.
    static constexpr int SHIRT_NONE = 3;
    static constexpr int SKIRT_SHORT = 7;
    static constexpr int GLOVES_NONE = 0;
    static constexpr int BELT_NONE = 0;

    explicit Outfit(const Figure& figure) : _figure(figure), _skin(figure.skin()) {}

    // Each type is read from side 1 alone, so it speaks for both sides only while the pair
    // matches.
    int getShirtType() const { return _figure.look("upperArm1"); }
    int getPantsType() const { return _figure.look("upperLeg1"); }
    int getSocksType() const { return _figure.look("sock1"); }
    int getGlovesType() const { return _figure.look("hand1"); }
    int getShoesType() const { return _figure.look("foot1"); }

    bool hasShirt() const { return getShirtType() != SHIRT_NONE; }
    bool hasLongSleeves() const { return _skin.looksShirtsLongSleeved.contains(getShirtType()); }
    bool hasGloves() const { return getGlovesType() != GLOVES_NONE; }
    bool isSkirt() const { return getPantsType() == SKIRT_SHORT; }
    // A figure without the part sock1 counts as having no socks, whatever the skin lists.
    bool hasSocks() const { return _figure.has("sock1") && !_skin.looksSocksNone.contains(getSocksType()); }
    bool hasBootSocks() const { return _skin.looksSocksBoots.contains(getSocksType()); }
    /// Pants that cover the feet too.
    bool hasSockedPants() const { return _figure.has("lowerLeg1") && _skin.looksPantsSocked.contains(getPantsType()); }
    bool hasLongBelt() const { return _skin.looksBeltsLong.contains(_figure.look("belt")); }
    bool isFullBeard() const { return _skin.looksBeardsFull.contains(_figure.look("beard")); }

    bool bareWrists() const { return _skin.human && !hasLongSleeves(); }
    bool bareKnees() const { return _skin.human && _skin.looksPantsShort.contains(getPantsType()); }
    bool bareAnkles() const { return _skin.human && _skin.looksPantsShortish.contains(getPantsType()); }
    /// The shirt reaches over the belt.
    bool isOverlappingShirt() const { return _figure.has("belt") && _figure.part("belt")->getAnchor("anchor0"); }

private:
    // Held by reference, so the figure and its skin must outlive the outfit.
    const Figure& _figure;
    const SkinInfo& _skin;
};

} // namespace korvel
