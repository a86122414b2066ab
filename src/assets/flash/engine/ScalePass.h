#pragma once

#include "assets/flash/engine/BodySize.h"
#include "assets/flash/engine/MovableLooks.h"

namespace korvel {

/// Works out the scale of every part from the body's size, the designer's stretches and the turns. It always starts
/// from the art, so running it again changes nothing.
class ScalePass {
public:
    /// `armBehind` is the side whose arm is foreshortened, or empty.
    static void run(Figure& figure, const BodySize& size, const MovableLooks& looks, const QString& armBehind);

private:
    ScalePass(Figure& figure, const BodySize& size, const MovableLooks& looks);

    QPointF bodyScale(const FlashBodyPart& part) const;
    void proportionFace();
    void proportionHuman();
    void fitBelt();
    void stretchLooks();
    void tiltHead();
    void foreshorten(const QString& armBehind);
    void mirrorTurns();

    Figure& _figure;
    const SkinInfo& _skin;
    const BodySize& _size;
    const MovableLooks& _looks;
    /// The rules may write entries for parts that the skin lacks; those are never applied.
    std::map<QString, QPointF> _scales;
};

} // namespace korvel
