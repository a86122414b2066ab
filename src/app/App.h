#pragma once

#include "core/ScreenFacts.h"
#include "core/Singleton.h"
#include "runtime/display/Window.h"

namespace korvel {

class Image;
class Spinner;

/// The ground under the whole app: its window, the scale of the interface, the splash and the spinner above the stage,
/// the pause in the background, and the reports of errors. `Main` lives on its stage.
class App final : public Lifetime, public Singleton<App> {
public:
    ~App();

    /// Opens the window and puts `Main` on the stage.
    void open();
    /// Closes the window. The app cannot be opened again.
    void close();

    static bool isIOS();
    static QString getVersion();
    const ScreenFacts& screen() const { return _screen; }

    /// Takes a link from outside. One of neither form is ignored.
    void onInvoke(const QString& link);
    /// Hands the task of a link to `Main`. False when the text is no task link.
    bool parseLink(const QString& link, bool fromBrowser = true);

    void hideSplash();
    /// While it shows, `Main` takes no touches. Nothing happens as long as the splash is up.
    void showSpinner(bool doShow);
    bool spinnerVisible() const;

    /// The server's limit. One report more than that is sent in a process.
    void setMaxErrorsSent(int limit) { _maxErrorsSent = limit; }
    void logError(int errorID, const QString& errorText);
    /// Gives a small screen the interface of a large one, unless the editor has been built already.
    void requestHighResUI();

private:
    friend Singleton;
    App();

    void setScale();
    void showSplash();
    void onResize();
    void setActive(bool isActive);

    std::unique_ptr<Window> _window;
    ScreenFacts _screen;
    bool _highResUI = false;
    std::shared_ptr<Image> _splashImage;
    std::shared_ptr<Spinner> _spinner;
    int _maxErrorsSent = 0;
    int _errorsSent = 0;
};

} // namespace korvel
