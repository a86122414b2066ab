#pragma once

#include "runtime/base/Lifetime.h"
#include "runtime/base/Signal.h"
#include "runtime/display/Face.h"
#include "runtime/display/Touch.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>

class QPainter;

namespace korvel {

class Container;
class DisplayItem;

/// A halo round the drawn pixels of a display object.
struct Glow {
    QColor color;
    double alpha = 1;
    /// The halo reaches about `blur / resolution` of the object's units beyond its pixels.
    double blur = 1;
    double resolution = 1;
};

/// A node of the display tree. Make it with std::make_shared (or Container::addNew). A parent owns its children, and
/// there is nothing to dispose of: an object that is taken off the tree dies with its last holder.
///
/// The pivot is the point of the object's own space that lands on its position; scale and rotation act about it.
class DisplayObject : public Lifetime, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// A touch that began on this object or on a descendant has changed. It is sent once for each event, to the
    /// target first and to the stage last.
    Signal<TouchEvent> touched;
    Signal<> addedToStage;

    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    double x() const { return _position.x(); }
    double y() const { return _position.y(); }
    QPointF position() const { return _position; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(QPointF position);

    QPointF pivot() const { return _pivot; }
    void setPivot(double x, double y) { setPivot({x, y}); }
    void setPivot(QPointF pivot);

    /// A negative scale flips.
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { setScale(scale, _scaleY); }
    void setScaleY(double scale) { setScale(_scaleX, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// In radians, clockwise; brought into -pi..pi when set.
    double rotation() const { return _rotation; }
    void setRotation(double radians);

    /// 0 to 1. An object of alpha 0 still takes touches.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    /// The object's own flag, whatever those of its ancestors are.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible);

    /// Touches pass through an untouchable object and all its descendants.
    bool isTouchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// Limits drawing, bounds and touches to a rectangle of the object's own space.
    const std::optional<QRectF>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<QRectF>& rect);

    /// The halo takes its shape from the object's look when it is switched on; changing only its alpha afterwards is
    /// cheap enough for every frame. It is on screen only: paint() leaves it out.
    void setGlow(const std::optional<Glow>& glow);
    const std::optional<Glow>& glow() const { return _glow; }

    Container* parent() const { return _parent; }
    /// May destroy the object, when the parent was its last holder.
    void removeFromParent();
    bool isOnStage() const;

    /// The nearest ancestor that is a T, or null. The object itself is not tested.
    template <class T>
    T* ancestor() const
    {
        for (DisplayObject* object = parentObject(); object; object = object->parentObject()) {
            if (auto* match = dynamic_cast<T*>(object))
                return match;
        }
        return nullptr;
    }

    /// From the object's own space to its parent's.
    QTransform transform() const;
    /// From the object's own space to that of any other object.
    QTransform transformTo(const DisplayObject& space) const;
    /// "Global" is the space of the stage or, for an object that is not on it, the one that its top ancestor stands in.
    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;

    /// The box round the object in its parent's space. Hidden descendants count.
    QRectF bounds() const;
    /// The same in any space; `boundsIn(*this)` is the object's own.
    QRectF boundsIn(const DisplayObject& space) const;
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }

    /// The topmost visible and touchable object at a point of this object's own space, or null.
    DisplayObject* hitTest(QPointF point);

    /// The mouse wheel has turned over the object or a descendant, by so many stage pixels. True when that was used.
    virtual bool takeWheel(double /*distance*/) { return false; }

    /// Draws the object and its visible descendants, in the object's own space and with its alpha. Quads and images
    /// are drawn; the skins and texts of controls are not.
    void paint(QPainter& painter) const;

protected:
    DisplayObject();

    void setFace(Face face);
    DisplayItem& item() const { return *_item; }

    /// The box round the content after the transform, before clipping.
    virtual QRectF contentBounds(const QTransform& transform) const = 0;
    /// Asked only of a visible and touchable object, for a point inside its clip rectangle.
    virtual DisplayObject* hitContent(QPointF point) = 0;
    virtual void paintContent(QPainter& painter) const;
    virtual void announceStage();

private:
    friend class Container;
    friend class Window;

    DisplayObject* parentObject() const;
    QTransform globalTransform() const;
    void mirrorTransform();
    QRectF boundsUnder(const QTransform& transform) const;

    std::unique_ptr<DisplayItem> _item;
    std::unique_ptr<DisplayItem> _halo;
    Container* _parent = nullptr;
    /// Where the parent last found it among its children; checked before it is trusted.
    mutable int _indexHint = -1;
    QString _name;
    QPointF _position;
    QPointF _pivot;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    std::optional<QRectF> _clipRect;
    std::optional<Glow> _glow;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace korvel
