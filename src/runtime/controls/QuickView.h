#pragma once

#include "runtime/base/Lifetime.h"
#include "runtime/controls/Styles.h"
#include "runtime/display/Touch.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>

#include <functional>

class QPointingDevice;
class QQuickItem;

namespace korvel {

class DisplayObject;

/// The Qt Quick item that gives a control its look and its behaviour, made from one of the QML files of this folder.
/// Properties, methods and signals are those of the file's `input` item where it names one, else of its root.
class QuickView : public Lifetime {
public:
    /// Where Qt is told that a cancelled touch was lifted: far away, so that nothing is clicked, or where it was.
    enum class Cancel { Away, InPlace };

    QuickView(const char* name, const QVariantMap& properties, QQuickItem& parent);
    ~QuickView();

    static QVariantMap describe(const Skin& skin);
    static QVariantMap describe(const TextStyle& text);
    static QVariantMap describe(const QMarginsF& margins);

    QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value);
    void call(const char* method);
    /// The signal is given with its brackets: "clicked()".
    void on(const char* signal, std::function<void()> handler);

    void setSize(QSizeF size);
    QQuickItem& item() const { return *_input; }

    /// From now on the first finger on the owner, whose space is that of the root item, works the item like a mouse.
    void takeTouches(DisplayObject& owner, Cancel cancel);
    /// Ends the touch under way as if it had been cancelled, and ignores the rest of it.
    void letGo();

private:
    void onTouch(const DisplayObject& owner, const Touch& touch);
    void send(QEvent::Type type);

    /// Null once the application has shut down.
    QPointer<QQuickItem> _root;
    QQuickItem* _input;
    std::unique_ptr<QPointingDevice> _pointer;
    Cancel _cancel = Cancel::Away;
    std::optional<int> _touchID;
    QPointF _point;
    quint64 _timestamp = 0;
};

} // namespace korvel
