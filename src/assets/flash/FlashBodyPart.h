#pragma once

#include "assets/flash/FlashBodyPartLook.h"

namespace korvel {

struct SkinInfo;

/// One part of a figure, or one turn variant of it: its clip with the looks, markers and drawing layers inside.
///
/// The part remembers how it is dressed and passes that on only to the look on show, so that loading a character costs
/// the same however many looks the skin offers.
class FlashBodyPart {
public:
    static constexpr int TURNED_TOWARD = 0;
    static constexpr int TURNED_AWAY = 3;

    FlashBodyPart(QString name, ClipPtr target, const SkinInfo& skin);

    /// The part's name, which a turn variant shares with its siblings.
    const QString& name() const { return _name; }
    VectorClip& target() const { return *_target; }

    /// Forgets all that a character made of the part.
    void reset(int turn);
    /// Stands in for another variant of the part from now on, dressed and rotated as that one is.
    void takeOver(const FlashBodyPart& previous, int turn);
    int turnPos() const { return _turnPos; }
    bool isTurnedAway() const { return std::abs(_turnPos - TURNED_AWAY) <= 1; }

    int numLooks() const { return _lookClips.size(); }
    int look() const { return _state.look; }
    /// An index without a look shows nothing.
    void setLook(int index);
    /// Takes a random look, within what the skin allows for the part.
    void randomize(int defaultLook);
    /// Null while the part shows nothing.
    const FlashBodyPartLook* currentLook() const;
    bool blankPart() const;
    int numExpressions() const { return _looks.empty() ? 0 : _looks.back().getNum(); }
    int expression() const { return _state.expression; }
    void setExpression(int index);

    void setColor(const Color& color, int fill);
    void show(bool visible);
    void showSpecial(bool visible);
    void setMovablePos(QPointF position);
    void setYOff(double offset);

    /// Degrees, as a pose gives them: without the tilt of the part's look.
    double rotation() const { return _state.rotation; }
    void setRotation(double degrees);
    /// The designer's tilt, which leans the two sides of a pair in opposite directions.
    void setTilt(double degrees);
    QPointF authoredScale() const { return _authoredScale; }
    /// The scale before the part's flips.
    void setScale(QPointF scale);
    bool flippedX() const { return _state.flippedX; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    void resetPosition() { _target->setPosition(_authoredPosition); }

    /// The part's own marker of that name, or else that of its look.
    ClipPtr getAnchor(const QString& name) const;
    /// The child of the part's own clip by that name.
    ClipPtr getMarker(const QString& name) const { return _children.value(name); }
    /// Where a clip inside the part has its origin, in the coordinates of the skin's root.
    QPointF locate(const VectorClip& inner) const;
    /// How far a pivot marker is from its place in the art, as seen from the front. Nothing without such a marker.
    std::optional<QPointF> getPivotData(const QString& name) const;
    void setPivotData(const QString& name, QPointF offset);
    void resetPivots();

    /// Layer 0 is "drawing", and layer n "drawingN". Those above 2 are made on demand; 1 and 2 may be null.
    ClipPtr getDrawing(int layer = 0);
    /// Wipes what the engine drew on the part.
    void clearDrawings();

private:
    struct State {
        int look = 0;
        int expression = 0;
        std::array<std::optional<Color>, FlashBodyPartLook::NUM_FILLS> colors{};
        bool visible = true;
        bool specialVisible = true;
        std::optional<QPointF> pupil{};
        double rotation = 0;
        double tilt = 0;
        QPointF scale{1, 1};
        bool flippedX = false;
        bool flippedY = false;
    };

    void sortChildren();
    ClipPtr addLayer(const QString& name);
    void applyState(const State& state, int turn);
    void applyScale();
    FlashBodyPartLook* shownLook();
    QPointF seenFromFront(QPointF offset) const;

    QString _name;
    ClipPtr _target;
    const SkinInfo& _skin;
    QPointF _authoredPosition;
    QPointF _authoredScale;
    double _authoredRotation;
    std::vector<FlashBodyPartLook> _looks;
    ClipChoice _lookClips;
    QHash<QString, ClipPtr> _children;
    QHash<QString, QPointF> _pivotOrigins;
    std::vector<ClipPtr> _alwaysInFront;
    State _state;
    int _turnPos = TURNED_TOWARD;
};

} // namespace korvel
