#pragma once

#include "runtime/base/Lifetime.h"
#include "runtime/base/Signal.h"
#include "runtime/display/Container.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QWindow;

namespace korvel {

class NativeWindow;
class TouchDispatcher;

/// The app's one window. It shows the stage with the overlay above it, and turns fingers and the mouse into touches.
/// A frame is drawn only when something has changed.
///
/// With a mouse, holding Ctrl adds a second finger, mirrored about the point where the pointer was when Ctrl went
/// down; holding Shift as well moves both fingers together.
class Window : public Lifetime {
public:
    /// Opens the window, stopped. The size is in device pixels.
    Window(const QString& title, QSize size);
    ~Window();

    /// Qt reads some choices only once: call this before the QGuiApplication is made.
    static void configureQt();
    /// Null while there is no window.
    static Window* current();

    /// The size has changed; the stage and the Device already have the new one.
    Signal<> resized;
    /// The GPU context is there: once after the window has opened, and again after every loss.
    Signal<> contextCreated;

    QSize size() const;
    void resize(QSize size);

    /// Drawn above the stage, in the same units. It takes no touches and is not part of a read-back.
    Container& overlay() { return *_overlay; }

    /// Touches are delivered only between start() and stop(). Stopping cancels those under way.
    void start();
    void stop();

    /// Everything on the screen, controls and overlay included.
    QImage grab();
    /// Gives the GPU context up and gets a new one, as the system may make it do at any time.
    void recreateContext();

    /// Where Qt's input events go.
    QWindow& nativeWindow();

private:
    void open(const QString& title, QSize size);
    void close();
    void onContextLost();
    void fitStage();

    std::shared_ptr<Container> _overlay;
    std::unique_ptr<TouchDispatcher> _router;
    std::unique_ptr<NativeWindow> _native;
    bool _hasContext = false;
};

} // namespace korvel
