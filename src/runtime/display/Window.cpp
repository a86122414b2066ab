/*
 * Ties the stage and the overlay to a native window that can be closed and opened again while they
 * live on. open() hangs both into the window and connects its signals; close() takes them out,
 * drops the GPU uploads and destroys the window. Size changes meet in fitStage(), which tells the
 * Device, the stage and then the listeners.
 */
#include "runtime/display/Window.h"

#include "runtime/device/Device.h"
#include "runtime/display/DisplayItem.h"
#include "runtime/display/NativeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextureUploads.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace korvel {
namespace {

/// How far a finger may slip and still be tapping. Qt's own figure is in pixels, and too small on a dense screen.
constexpr double SLIP_INCHES = 0.05;
constexpr int MIN_SLIP_PIXELS = 10;

Window* currentWindow = nullptr;

} // namespace

Window::Window(const QString& title, QSize size)
    : _overlay(std::make_shared<Container>()),
      _router(std::make_unique<TouchDispatcher>())
{
    currentWindow = this;
    // At 400 dpi this gives 20 pixels; at 160 dpi the 8 pixels are raised to 10. The touch
    // dispatcher derives its tap reach from the same setting.
    QGuiApplication::styleHints()->setStartDragDistance(std::max(MIN_SLIP_PIXELS, qRound(SLIP_INCHES * Device::dpi())));
    open(title, size);
    stage().colorChanged.connect(this, [this] { _native->setColor(stage().color()); });
}

Window::~Window()
{
    dropHandlers();
    close();
    currentWindow = nullptr;
}

void Window::configureQt()
{
    // The display tree belongs to the one thread; by default Qt would read it from a render thread.
    qputenv("QSG_RENDER_LOOP", "basic");
}

Window* Window::current()
{
    return currentWindow;
}

QSize Window::size() const
{
    // The native window counts in logical pixels: 400 by 300 at a ratio of 2 is 800 by 600 here.
    return _native->size() * _native->devicePixelRatio();
}

void Window::resize(QSize size)
{
    _native->resize(size / _native->devicePixelRatio());
    // Called directly, because the window's own size signals arrive queued.
    fitStage();
}

void Window::start()
{
    _router->setEnabled(true);
}

void Window::stop()
{
    _router->setEnabled(false);
}

QImage Window::grab()
{
    QImage image = _native->grabWindow();
    image.setDevicePixelRatio(1);
    return image;
}

void Window::recreateContext()
{
    // Title and size are read from the native window, so this must come before close() destroys
    // it.
    const QString title = _native->title();
    const QSize oldSize = size();
    close();
    open(title, oldSize);
}

QWindow& Window::nativeWindow()
{
    return *_native;
}

void Window::open(const QString& title, QSize size)
{
    _native = std::make_unique<NativeWindow>(*_router);
    NativeWindow* native = _native.get();
    native->setTitle(title);
    native->setColor(stage().color());
    stage().item().setParentItem(native->contentItem());
    // Later siblings are drawn on top, so the overlay is attached after the stage.
    _overlay->item().setParentItem(native->contentItem());
    resize(size);

    // Queued: Qt announces these in the middle of its own work, one side at a time, or while it draws a frame.
    const auto fit = whileAlive(this, [this] { fitStage(); });
    const auto announce = whileAlive(this, [this] {
        // The signal behind this comes with every frame; the flag lets through the first one after
        // a loss.
        if (!std::exchange(_hasContext, true))
            contextCreated.dispatch();
    });
    QObject::connect(
        native, &QWindow::widthChanged, native, [fit] { fit(); }, Qt::QueuedConnection);
    QObject::connect(
        native, &QWindow::heightChanged, native, [fit] { fit(); }, Qt::QueuedConnection);
    QObject::connect(
        native, &QWindow::screenChanged, native, [fit] { fit(); }, Qt::QueuedConnection);
    QObject::connect(native, &QQuickWindow::afterRendering, native, announce, Qt::QueuedConnection);
    // Not queued like the others: the uploads have to go while the old context is being torn down.
    QObject::connect(native, &QQuickWindow::sceneGraphInvalidated, whileAlive(this, [this] { onContextLost(); }));
    native->show();
    native->requestActivate();
}

void Window::close()
{
    // Comes first, so that listeners hear the end of their touches while the stage is still in the
    // window.
    _router->cancel();
    stage().item().setParentItem(nullptr);
    _overlay->item().setParentItem(nullptr);
    onContextLost();
    _native.reset();
}

void Window::onContextLost()
{
    _hasContext = false;
    TextureUploads::forgetAll();
}

void Window::fitStage()
{
    _native->contentItem()->setTransformOrigin(QQuickItem::TopLeft);
    // At a ratio of 2 the half scale makes one stage unit one device pixel. It is set even when
    // the size is unchanged, since the ratio can change by itself.
    _native->contentItem()->setScale(1 / _native->devicePixelRatio());
    if (stage().size() != size()) {
        // The Device goes first, because setSize() already notifies listeners.
        Device::setScreenSize(size());
        stage().setSize(size());
        resized.dispatch();
    }
}

} // namespace korvel
