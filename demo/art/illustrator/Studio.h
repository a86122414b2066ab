#pragma once

#include "assets/AssetHost.h"
#include "common/Files.h"
#include "core/Shell.h"
#include "runtime/display/Container.h"

#include <QTemporaryDir>

namespace korvel::art {

/// As much of the app as it takes to draw its assets without a window or a server: the catalogues, filled from the
/// content folder, and a bare panel in place of the editor. Every error that the app would report stops the build.
class Studio final : public Shell, public AssetHost {
public:
    explicit Studio(const Folder& content);

    const Value& platformData() const { return _platformData; }
    const Value& comicData() const { return _comicData; }

    /// The picture of a panel record, with `density` pixels for each of its units. Without a colour the ground is
    /// clear.
    QImage drawPanel(const Value& record, double density);

private:
    void loadProps(const Folder& files);
    void loadSkins(const Folder& files);
    void placeAssets(const Value& record);
    void drawAssets(const Container& layer);

    const ScreenFacts& screen() const override { return _screen; }
    bool isIOS() const override { return false; }
    QString getVersion() const override { return {}; }
    void showSpinner() override {}
    void hideSpinner() override {}
    bool spinnerVisible() const override { return false; }
    void hideSplash() override {}
    void showError() override { fail("the app shows its error screen"); }
    void showSaveError() override { showError(); }
    void logError(AppError, const QString& text) override { fail(text); }
    QString getRemembered(TaskField) const override { return {}; }
    bool parseLink(const QString&, bool) override { return false; }
    void startOver() override {}
    void leaveComicForReload() override {}
    void gotoURL(const QString&) override {}
    QString getActiveScreenID() const override { return SCREEN_EDIT; }
    void deletePanel() override {}
    int getMaxSize() const override { return MAX_IMAGE_SIZE; }
    double getViewScale() const override { return _view->scaleX(); }
    double getResolutionDowngrade() const override { return 1; }
    bool isPhotoMenuVisible() const override { return false; }
    bool isTemplateActive() const override { return false; }
    QString getComicKey() const override { return {}; }
    Value getEditorState() const override { return {}; }
    bool canRestoreEditorState(const Value&) const override { return false; }
    Value getCharGenome() const override { return {}; }

    double getTotalScale(const Asset& asset) const override;
    bool inView(const Asset&) const override { return true; }
    int getMaxImageSize() const override { return MAX_IMAGE_SIZE; }
    QPointF getVisibleCenter() const override { return {}; }
    double getZoom() const override { return _scene->scaleX(); }
    Container& containerC() const override { return *_scene; }
    int getZIndex(const Asset&) const override { return 0; }
    int getTargetIndex(const Asset&) const override { return -1; }
    int getNumChars() const override { return 0; }
    void purgeBackground() override {}
    void setBkgdColor(int) override {}
    void addPhoto(int) override {}
    void showPhotoMode() override {}
    QString getTemplateSetting() const override { return {}; }
    QString getSettingName(const QString&) const override { return {}; }

    static constexpr int MAX_IMAGE_SIZE = 2048;

    QTemporaryDir _storage;
    ScreenFacts _screen;
    Value _platformData;
    Value _comicData;
    std::shared_ptr<Container> _view = std::make_shared<Container>();
    std::shared_ptr<Container> _scene = _view->addNew<Container>();
    std::shared_ptr<Container> _bubbles = _view->addNew<Container>();
};

} // namespace korvel::art
