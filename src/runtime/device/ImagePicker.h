#pragma once

#include <QImage>

#include <functional>
#include <memory>

namespace korvel {

/// The device's camera and photo library.
class ImagePicker {
public:
    /// Called once, from the event loop. The picture is null when the user cancelled or it could not be read.
    using Answer = std::function<void(const QImage& picture)>;

    virtual ~ImagePicker() = default;

    /// The system's picker, unless another was installed.
    static ImagePicker& current();
    static void install(std::shared_ptr<ImagePicker> picker);

    virtual bool isCameraAvailable() const = 0;
    virtual void openCamera(Answer answer) = 0;
    virtual bool isLibraryAvailable() const = 0;
    virtual void openLibrary(Answer answer) = 0;
};

} // namespace korvel
