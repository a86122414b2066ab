#pragma once

#include "runtime/display/Container.h"

#include <QSizeF>
#include <QVariantMap>

#include <limits>
#include <memory>
#include <optional>

namespace korvel {

class QuickView;

/// The base of the touch controls: a display object with a size, which is measured from its content unless it is set.
/// Every change lays the control out at once, so size(), width() and height() are never stale.
class Control : public Container {
public:
    static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

    ~Control() override;

    Signal<> resized;

    const QString& styleName() const { return _styleName; }

    /// In the control's own units, whereas width() and height() include its scale.
    QSizeF size() const { return _size; }
    /// Without a value, that side is measured again.
    void setWidth(std::optional<double> width);
    void setHeight(std::optional<double> height);
    void setSize(double width, double height);
    /// Limits for a side that is measured.
    void setMaxWidth(double width);
    void setMaxHeight(double height);

    /// Measures and arranges the control again. Needed only after a child that is no control has changed its size.
    void layOut();
    /// Ends a touch under way on it as if the touch had been cancelled, and ignores the rest of that touch.
    void letGo();

protected:
    explicit Control(QString styleName = {});

    /// The size that the content asks for, given availableWidth().
    virtual QSizeF measure() = 0;
    /// Fits the content to size().
    virtual void arrange() {}
    virtual void onChildResized() {}

    const std::optional<double>& explicitWidth() const { return _explicitWidth; }
    const std::optional<double>& explicitHeight() const { return _explicitHeight; }
    double availableWidth() const { return _explicitWidth.value_or(_maxSize.width()); }
    QRectF rect() const { return {{0, 0}, _size}; }
    /// Moves an object so that the top left corner of its bounds lies at the point, on whole units.
    static void placeAt(DisplayObject& object, QPointF corner);
    static void centerIn(DisplayObject& object, const QRectF& area);

    /// Puts the Qt Quick item of "runtime/controls/<name>.qml" behind the children. It follows the control's size.
    QuickView& loadView(const char* name, const QVariantMap& properties);
    QuickView& view() const { return *_view; }

    QRectF contentBounds(const QTransform& transform) const override;
    /// A control is hit as a whole, anywhere in its rectangle.
    DisplayObject* hitContent(QPointF point) override;

private:
    QString _styleName;
    std::unique_ptr<QuickView> _view;
    QSizeF _size{0, 0};
    QSizeF _maxSize{UNLIMITED, UNLIMITED};
    std::optional<double> _explicitWidth;
    std::optional<double> _explicitHeight;
    bool _isLayingOut = false;
};

} // namespace korvel
