#pragma once

#include "core/AppError.h"
#include "core/ScreenFacts.h"
#include "core/Task.h"
#include "runtime/data/Value.h"

#include <optional>

namespace korvel {

inline constexpr QLatin1StringView SCREEN_COMIC{"comic"};
inline constexpr QLatin1StringView SCREEN_EDIT{"edit"};
inline constexpr QLatin1StringView SCREEN_LOADING{"loading"};
inline constexpr QLatin1StringView SCREEN_MESSAGE{"message"};
inline constexpr QLatin1StringView SCREEN_INTRO{"intro"};
inline constexpr QLatin1StringView SCREEN_LOGIN{"login"};
inline constexpr QLatin1StringView SCREEN_ERROR{"error"};

/// What the root controller keeps for the rest of the app, and what they leave there for each other.
struct ShellState {
    /// The task edits one character, not a comic.
    bool isCharCreate = false;
    /// The folder of skins, props and atlases, both on the server and in the cache.
    QString basePath;
    /// The order or the sizes of the panels are being saved; a second such save is refused meanwhile.
    bool backgroundBusy = false;
    /// The panel for the comic screen to open at once. An empty key stands for a new panel.
    std::optional<QString> pendingPanel;
    /// What the panel being opened should edit first: one of `ComicPanel`'s targets.
    int pendingPanelTargetType = 0;
};

/// What everything below `app/` asks of the app's root. There is one at a time, which `shell()` gives.
class Shell {
public:
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    ShellState& state() { return _state; }
    bool isCharCreate() const { return _state.isCharCreate; }

    // The device

    virtual const ScreenFacts& screen() const = 0;
    bool isSmallScreen() const { return screen().isSmallScreen; }
    int getStageWidth() const { return screen().stageWidth; }
    int getStageHeight() const { return screen().stageHeight; }
    virtual bool isIOS() const = 0;
    virtual QString getVersion() const = 0;

    // Waiting and failing

    /// Covers the stage and blocks touches, except while the splash or the loading screen shows.
    virtual void showSpinner() = 0;
    virtual void hideSpinner() = 0;
    virtual bool spinnerVisible() const = 0;
    virtual void hideSplash() = 0;
    /// Shows the error screen, whose button ends the task.
    virtual void showError() = 0;
    /// Shows the error screen after a failed save. When a panel is being edited, the button leads back to it.
    virtual void showSaveError() = 0;
    /// Reports an error to the server, as long as its limit allows. The user sees nothing.
    virtual void logError(AppError id, const QString& text) = 0;

    // The task

    /// A field of the remembered task; empty when there is none.
    virtual QString getRemembered(TaskField field) const = 0;
    /// Takes up the task of a link. False when the text is no task link.
    virtual bool parseLink(const QString& link, bool fromBrowser) = 0;
    /// Drops the task and shows the intro or the login screen.
    virtual void startOver() = 0;
    /// Does what the comic screen's Done button does, and has the web page load the comic anew.
    virtual void leaveComicForReload() = 0;
    /// Opens a page in the browser. A URL without a scheme lies on the server.
    virtual void gotoURL(const QString& url) = 0;

    // The comic and its editor

    /// One of the `SCREEN_` ids, or empty.
    virtual QString getActiveScreenID() const = 0;
    /// Asks, and then deletes the panel open in the editor or, in the grid, the one last touched.
    virtual void deletePanel() = 0;
    /// The largest side of a bitmap or a texture.
    virtual int getMaxSize() const = 0;
    /// Stage pixels per panel unit in the editor.
    virtual double getViewScale() const = 0;
    /// By how much assets are drawn smaller than they are shown.
    virtual double getResolutionDowngrade() const = 0;
    virtual bool isPhotoMenuVisible() const = 0;
    virtual bool isTemplateActive() const = 0;

    // What the resume state is made of

    virtual QString getComicKey() const = 0;
    virtual Value getEditorState() const = 0;
    /// Whether the editor takes up such a state whole, with its record and its history.
    virtual bool canRestoreEditorState(const Value& state) const = 0;
    /// The genome of the character task's one character.
    virtual Value getCharGenome() const = 0;

protected:
    Shell();
    ~Shell();

private:
    ShellState _state;
};

Shell& shell();

} // namespace korvel
