#pragma once

#include "app/PanelFlow.h"
#include "app/Screens.h"
#include "app/TaskFlow.h"
#include "core/Shell.h"
#include "core/Singleton.h"

namespace korvel {

/// The root of the stage and the app's controller, which everything below knows as the `Shell`.
///
/// This is a facade: `Screens` shows the screens, `TaskFlow` starts and ends tasks, and `PanelFlow` leads from the
/// comic to its panels and back.
class Main final : public Container, public Shell, public Singleton<Main> {
public:
    void start() { _tasks.start(); }
    void onBrowserAction(const TaskLink& link, bool fromBrowser) { _tasks.onBrowserAction(link, fromBrowser); }
    void onBrowserAdmin(const AdminLink& link) { _tasks.onBrowserAdmin(link); }
    void onResize();
    /// The GPU context is there again.
    void onRestore();
    bool isEditing() const { return getActiveScreenID() == SCREEN_EDIT; }

    const ScreenFacts& screen() const override;
    bool isIOS() const override;
    QString getVersion() const override;

    void showSpinner() override;
    void hideSpinner() override;
    bool spinnerVisible() const override;
    void hideSplash() override;
    void showError() override;
    void showSaveError() override;
    void logError(AppError id, const QString& text) override;

    QString getRemembered(TaskField field) const override;
    bool parseLink(const QString& link, bool fromBrowser) override;
    void startOver() override { _tasks.startOver(); }
    void leaveComicForReload() override;
    void gotoURL(const QString& url) override;

    QString getActiveScreenID() const override;
    void deletePanel() override { _panels.deletePanel(); }
    int getMaxSize() const override;
    double getViewScale() const override;
    double getResolutionDowngrade() const override;
    bool isPhotoMenuVisible() const override;
    bool isTemplateActive() const override;

    QString getComicKey() const override;
    Value getEditorState() const override;
    bool canRestoreEditorState(const Value& state) const override;
    Value getCharGenome() const override;

private:
    friend Singleton;
    Main();

    void onAction(const ScreenAction& request);
    void showErrorScreen(bool leadsBackToEditor);
    void onErrorAcknowledged();

    Screens _screens{*this};
    PanelFlow _panels{_screens};
    TaskFlow _tasks{_screens, _panels};
    /// While the error screen shows: the editor is waiting behind it.
    bool _errorLeadsBackToEditor = false;
    mutable int _maxSize = 0;
};

} // namespace korvel
