#pragma once

#include "assets/Asset.h"
#include "assets/AssetHost.h"

#include <map>

namespace korvel {

/// Stands in for the editor while it lives: two bare layers, with answers that a test sets.
class FakeAssetHost : public AssetHost {
public:
    /// Scale it, or the scene layer, to zoom.
    const std::shared_ptr<Container> view = std::make_shared<Container>();
    const std::shared_ptr<Container> scene = view->addNew<Container>();
    const std::shared_ptr<Container> bubbles = view->addNew<Container>();

    /// In the view's space. While it is null, everything in the view is in view.
    QRectF visibleRect;
    QPointF visibleCenter;
    QString templateSetting;
    /// By setting number.
    std::map<QString, QString> settingNames;

    int bkgdColor = 0;
    int photoModesShown = 0;
    std::vector<int> addedPhotos;

    double getTotalScale(const Asset& asset) const override;
    bool inView(const Asset& asset) const override;
    int getMaxImageSize() const override;
    QPointF getVisibleCenter() const override { return visibleCenter; }
    double getZoom() const override { return scene->scaleX(); }

    Container& containerC() const override { return *scene; }
    int getZIndex(const Asset& asset) const override { return asset.parent() ? asset.parent()->childIndex(asset) : 0; }
    int getTargetIndex(const Asset& asset) const override { return scene->childIndex(asset); }
    int getNumChars() const override;

    void purgeBackground() override;
    void setBkgdColor(int colorID) override { bkgdColor = colorID; }
    void addPhoto(int photoID) override { addedPhotos.push_back(photoID); }
    void showPhotoMode() override { ++photoModesShown; }

    QString getTemplateSetting() const override { return templateSetting; }
    QString getSettingName(const QString& setting) const override;
};

} // namespace korvel
