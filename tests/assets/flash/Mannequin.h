#pragma once

#include "assets/flash/FlashBodyParts.h"
#include "support/TestData.h"
#include "utils/Utils.h"

#include <gmock/gmock.h>

/// Small skins made of boxes, with every measure known.
namespace korvel::mannequin {

/// A clip to be, with its node of the meta tree.
struct Sketch {
    QString name;
    std::vector<Sketch> children{};
    /// "p", "l" or "e".
    QString kind{};
    QPointF position{};
    /// A black rectangle, unless null.
    QRectF art{};
    bool mirrored = false;

    /// The first child of that name, which is added when there is none.
    Sketch& operator[](const QString& childName);
    void drop(const QStringList& childNames);
    Sketch& lookAt(int index);
};

Sketch marker(const QString& name, double x = 0, double y = 0);
Sketch box(const QString& name, const QRectF& art);
Sketch look(std::vector<Sketch> children);
Sketch expression(std::vector<Sketch> children);

/// A human with all the parts that the rules know, each with `NUM_LOOKS` looks that have the fills 0 and 1. The head
/// and the ribs have the turn variants 0 to 3.
Sketch humanArt();
constexpr int NUM_LOOKS = 16;
/// The description that goes with it, with the keys of `changes` replaced, or removed for null.
Value humanDescription(const char* changes = "{}");

Value json(const char* text);
/// Fills the palette so that the colour id n is rgb(n, 0, 0), but for white.
void initPalette();
/// Hands the skins a file of these top clips, which are named by their classes.
void loadFile(int index, const std::vector<Sketch>& clips);
/// Starts the catalogues with a skin of each description's type, and with the rest of the platform data.
void install(const std::vector<Value>& descriptions, Value platformData = {}, const Sketch& art = humanArt());

using Numbers = std::map<QString, double>;

/// An engine of its own.
class Rig {
public:
    explicit Rig(const char* changes = "{}", const Sketch& art = humanArt());

    FlashBodyParts* operator->() { return &_parts; }
    FlashBodyPart& operator[](const QString& name) { return *_parts.getPart(name); }
    /// Sets looks without running any rule.
    Rig& wear(const Numbers& looks);
    /// Sets rotations, and renders.
    Rig& pose(const Numbers& rotations = {});
    /// A list by part index.
    Value list(const Numbers& values) const;
    int depth(const QString& name) { return _parts.target().childIndex((*this)[name].target()); }
    /// Those parts, from back to front.
    QStringList stacked(QStringList names);
    QPointF scale(const QString& name) { return {(*this)[name].target().scaleX(), (*this)[name].target().scaleY()}; }
    /// The colour id on a fill of the part's current look; 0 while it is unpainted.
    int paint(const QString& name, const QString& fill = "fill");

private:
    SkinInfo _skin;
    FlashBodyParts _parts;
};

/// A rendered figure at its own size, with its origin at the bottom in the middle.
QImage picture(const VectorClip& figure);

} // namespace korvel::mannequin

void PrintTo(const QPointF& point, std::ostream* out);
