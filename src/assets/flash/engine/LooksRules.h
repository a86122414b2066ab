#pragma once

#include "assets/flash/engine/Outfit.h"

namespace korvel {

/// Keeps the looks of a figure consistent: boots, socks and pants agree, pairs match, and a hat hides the hair under
/// it.
class LooksRules {
public:
    explicit LooksRules(Figure& figure) : _figure(figure), _skin(figure.skin()), _outfit(figure) {}

    /// Makes the other parts agree with the new look of this one.
    void enforceLooks(const QString& name);
    void updateHairMask();

    /// Gives every part with a choice its default look or, where the skin asks for it, a random one.
    void chooseStartLooks();
    /// Gives the first part of every symmetrical pair the look of the second.
    void doSymmetryLooks();
    /// Takes off what does not go with the figure's hair and chest.
    void adjustForSex();

private:
    enum class Changed { Foot, Sock, Leg };

    void matchFootwear(Changed changed, int look);
    void matchBoots(Changed changed, int& shoes, int& socks);
    QStringList partnersOf(const QString& name) const;
    void adjustHuman();
    void dropIfIn(const SkinInfo::Indexes& looks, const QString& worn, const QStringList& parts);

    Figure& _figure;
    const SkinInfo& _skin;
    Outfit _outfit;
};

} // namespace korvel
