#pragma once

#include "core/Singleton.h"
#include "runtime/base/Lifetime.h"
#include "runtime/data/Value.h"

#include <QImage>

namespace korvel {

/// Makes a picture from the camera or the photo library one of the user's photos, and has the editor place it. When
/// nothing comes of it, the menu goes back to its photo mode.
class PhotoSource : public Singleton<PhotoSource>, public Lifetime {
public:
    /// The longest side of an upload, in pixels.
    static constexpr int MAX_SIZE = 1024;

    /// Takes the platform data.
    static void init(const Value& loadedData);
    static void restart();
    static bool uploadingAllowed();
    static bool isVisible();

    void showCamera();
    void showCameraRoll();

private:
    friend class Singleton<PhotoSource>;

    PhotoSource() = default;
    void refuse(const QString& textKey);
    void upload(const QImage& picture);
    void onUploaded(const Value& reply);
};

} // namespace korvel
