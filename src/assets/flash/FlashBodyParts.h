#pragma once

#include "assets/flash/PartRect.h"
#include "assets/flash/engine/Connectors.h"
#include "assets/flash/engine/DepthOrder.h"
#include "assets/flash/engine/LooksRules.h"
#include "assets/flash/engine/MovableLooks.h"
#include "assets/flash/engine/Skeleton.h"

namespace korvel {

/// The body-part engine of one skin: makes of its art and its description a figure that can be posed, turned, dressed,
/// coloured and sized.
///
/// One engine serves every character of its skin type in turn: `reset`, load the character's data, `render`. The
/// setters only take note; the art is in order after `render`. Data that is missing is ignored.
class FlashBodyParts {
public:
    FlashBodyParts(ClipPtr root, const SkinInfo& skin);
    FlashBodyParts(const FlashBodyParts&) = delete;
    FlashBodyParts& operator=(const FlashBodyParts&) = delete;

    /// The skin's root clip. After `render` the figure stands on y 0.
    VectorClip& target() const { return _figure.root(); }
    const SkinInfo& getSkinInfo() const { return _skin; }
    /// Null for a part that the skin lacks.
    FlashBodyPart* getPart(const QString& name) const { return _figure.part(name); }

    /// Forgets all that the previous character left behind.
    void reset();
    /// Dresses and sizes the figure as a newcomer, partly at random.
    void randomize();
    void render();

    // Pose

    void setPositionData(const Value& data, bool doFace = true, bool doBody = true);
    void setExpressionData(const Value& data, bool doFace = true, bool doBody = true);
    /// {m pupils, t turns, h hidden parts}, each by part name; or, in the older form, only the pupils.
    void setExtraPositionData(const Value& data);
    bool setTurn(const QString& name, int turn);
    int getTurn(const QString& name) const { return _figure.turn(name); }
    bool isSpeaking() const;

    // Looks

    /// Set the extra looks first: their version tells how to read the looks.
    void setLooksData(const Value& data);
    Value getLooksData() const;
    void setExtraLooksData(const Value& data);
    Value getExtraLooksData() const;
    void enforceLooks(const QString& name) { _looksRules.enforceLooks(name); }
    void adjustForSex() { _looksRules.adjustForSex(); }

    // Size

    double widthScale() const { return _size.width(); }
    void setWidthScale(double factor) { _size.setWidth(factor); }
    double heightScale() const { return _size.height(); }
    void setHeightScale(double factor) { _size.setHeight(factor); }
    double getLooksScale(const QString& name, const QString& field) const;
    void setLooksScale(const QString& name, const QString& field, double value);

    // Colour

    ColorSlots& colors() { return _colors; }
    const ColorSlots& colors() const { return _colors; }
    /// The fills that the current look of a part has art for.
    QList<int> getColorIndexes(const QString& name) const;
    bool isLocked() const { return _skin.locked; }

    // Touch

    std::vector<PartRect> getRects() const;
    /// The origin of the mouth or, without one, of the head.
    QPointF getMouthPos() const;
    bool hasLooks(const QString& name) const;
    bool hasExpressions(const QString& name) const;
    bool isMovable(const QString& name) const;

private:
    int lookFor(const QString& name, const Value& data) const;
    void setPupils(const Value& byPart);
    void updateScale();
    void updateSpecialLines();

    const SkinInfo& _skin;
    Figure _figure;
    Skeleton _skeleton{_figure};
    LooksRules _looksRules{_figure};
    ColorSlots _colors{_figure};
    DepthOrder _depthOrder{_figure};
    MovableLooks _movableLooks{_figure};
    BodySize _size{_skin};
    Connectors _connectors{_figure, _colors, _size};
    int _looksVersion = 0;
};

} // namespace korvel
