/*
 * Hosts a Qt Quick item inside a display object and feeds it touches as mouse events. Items come
 * from components cached by name and belong to one shared engine. Properties, signals and events
 * go to _input, while size and parent are set on _root. A touch is followed by its ID from
 * onTouch() to send(), until it is lifted or letGo() ends it early.
 */
#include "runtime/controls/QuickView.h"

#include "runtime/device/Clock.h"
#include "runtime/display/Container.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalMapper>

namespace korvel {
namespace {

constexpr QPointF FAR_AWAY{-1e5, -1e5};

QQmlEngine& engine()
{
    static QQmlEngine* const instance = [] {
        // It goes, with the items that are left, while Qt's application still stands.
        qAddPostRoutine([] {
            // The items go before the engine that they were created with.
            qDeleteAll(engine().findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
            delete &engine();
        });
        return new QQmlEngine;
    }();
    return *instance;
}

QQuickItem* instantiate(const QString& name, const QVariantMap& properties)
{
    static std::map<QString, QQmlComponent*> components;
    QQmlComponent*& component = components[name];
    // The map inserts a null pointer for a new name, so a component is created on first use and
    // reused after that.
    if (!component)
        component = new QQmlComponent(&engine(), QUrl("qrc:/runtime/controls/" + name + ".qml"), &engine());
    auto* item = qobject_cast<QQuickItem*>(component->createWithInitialProperties(properties));
    if (!item)
        qFatal("The Qt Quick modules are missing or damaged: %s", qPrintable(component->errorString()));
    item->setParent(&engine());
    return item;
}

/// A control that has been taken away, hidden or locked since the finger landed must not act on its lifting.
bool isWithinReach(const DisplayObject& control)
{
    for (const DisplayObject* object = &control; object; object = object->parent()) {
        if (!object->isVisible() || !object->isTouchable())
            return false;
    }
    return control.isOnStage();
}

} // namespace

QuickView::QuickView(const char* name, const QVariantMap& properties, QQuickItem& parent)
    : _root(instantiate(name, properties)),
      _input(_root->property("input").value<QQuickItem*>())
{
    // A root without an input property takes the properties and events itself.
    if (!_input)
        _input = _root;
    _root->setZ(-1);
    _root->setParentItem(&parent);
}

QuickView::~QuickView()
{
    dropHandlers();
    if (!_root)
        return;
    _root->setParentItem(nullptr);
    // Enter in a text field may be what closes its popup, so the item can still be handling the key.
    _root->deleteLater();
}

QVariantMap QuickView::describe(const Skin& skin)
{
    return {{"fill", skin.fill}, {"radius", skin.radius}, {"border", skin.border}, {"borderWidth", skin.borderWidth}};
}

QVariantMap QuickView::describe(const TextStyle& text)
{
    QFont font = text.family.isEmpty() ? QGuiApplication::font() : QFont(text.family);
    // QFont needs a pixel size above zero, so a size of 0.4, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, qRound(text.size)));
    font.setBold(text.bold);
    return {{"font", font}, {"color", text.color}, {"align", static_cast<int>(text.align)}};
}

QVariantMap QuickView::describe(const QMarginsF& margins)
{
    return {{"left", margins.left()}, {"top", margins.top()}, {"right", margins.right()}, {"bottom", margins.bottom()}};
}

QVariant QuickView::get(const char* property) const
{
    return _input->property(property);
}

void QuickView::set(const char* property, const QVariant& value)
{
    _input->setProperty(property, value);
}

void QuickView::call(const char* method)
{
    QMetaObject::invokeMethod(_input, method);
}

void QuickView::on(const char* signal, std::function<void()> handler)
{
    // The items' classes are private to Qt, so their signals are known by name only, and such a signal needs a slot.
    auto* relay = new QSignalMapper(_input);
    // The mapper emits nothing for a sender without a mapping. The number itself is not used.
    relay->setMapping(_input, 0);
    const QMetaObject& from = *_input->metaObject();
    const QMetaObject& to = *relay->metaObject();
    // The signal has to be given as a full signature such as "clicked()", since indexOfSignal()
    // does not find a bare name.
    QObject::connect(_input, from.method(from.indexOfSignal(signal)), relay, to.method(to.indexOfSlot("map()")));
    QObject::connect(relay, &QSignalMapper::mappedInt, [call = whileAlive(this, std::move(handler))] { call(); });
}

void QuickView::setSize(QSizeF size)
{
    _root->setSize(size);
}

void QuickView::takeTouches(DisplayObject& owner, Cancel cancel)
{
    _cancel = cancel;
    owner.touched.connect(this, [this, &owner](const TouchEvent& event) {
        for (const Touch& touch : event.touchesOn(owner))
            onTouch(owner, touch);
    });
}

void QuickView::letGo()
{
    // The ID is cleared before any event is sent, so a handler that calls letGo() again finds
    // nothing to end. Later phases of the same touch no longer match and are ignored.
    if (!std::exchange(_touchID, std::nullopt))
        return;
    // Moving off the item first makes the release count as one outside it, so a button is let go
    // without a click. Other modes release at the last point.
    if (_cancel == Cancel::Away) {
        _point = FAR_AWAY;
        send(QEvent::MouseMove);
    }
    send(QEvent::MouseButtonRelease);
}

void QuickView::onTouch(const DisplayObject& owner, const Touch& touch)
{
    // The first finger holds the view; a second one is ignored until the first is done.
    if (touch.phase == TouchPhase::Began && !_touchID)
        _touchID = touch.id;
    if (touch.id != _touchID || touch.phase == TouchPhase::Stationary)
        return;
    if (touch.cancelled || !isWithinReach(owner)) {
        letGo();
        return;
    }
    // The location is in the owner's units, which match those of _root, but _input may lie
    // elsewhere inside it.
    _point = _root->mapToItem(_input, touch.location(owner));
    if (touch.phase == TouchPhase::Ended) {
        // Reset before sending, so that a letGo() from a handler of this release does not send a
        // second one.
        _touchID.reset();
        send(QEvent::MouseButtonRelease);
    } else {
        send(touch.phase == TouchPhase::Began ? QEvent::MouseButtonPress : QEvent::MouseMove);
    }
}

void QuickView::send(QEvent::Type type)
{
    // Qt keeps the point of the press with the device, and two controls may be held at once.
    if (!_pointer) {
        _pointer = std::make_unique<QPointingDevice>("finger", 0, QInputDevice::DeviceType::Mouse,
                                                     QPointingDevice::PointerType::Generic,
                                                     QInputDevice::Capability::Position, 1, 1);
    }
    // Qt expects a move to name no button as its cause while still listing the held one, and a
    // release to list none as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, _point, _input->mapToScene(_point), _input->mapToGlobal(_point), button, held,
                      Qt::NoModifier, _pointer.get());
    // A flickable drops a move that has taken no time.
    _timestamp = std::max<quint64>(_timestamp + 1, Clock::now());
    // Timestamps strictly increase: after an event at 500, another at clock time 500 is stamped
    // 501, and one at 520 keeps 520.
    event.setTimestamp(_timestamp);
    QCoreApplication::sendEvent(_input, &event);
}

} // namespace korvel
