#pragma once

#include "runtime/device/ImagePicker.h"

#include <QColor>
#include <QImage>

namespace korvel {

/// A photo library that hands over one picture of the given size as soon as it is opened, and no camera.
struct OnePictureLibrary : ImagePicker {
    explicit OnePictureLibrary(QSize size = {640, 480}) : size(size) {}

    bool isCameraAvailable() const override { return false; }
    void openCamera(Answer answer) override { answer({}); }
    bool isLibraryAvailable() const override { return true; }
    void openLibrary(Answer answer) override
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        answer(picture);
    }

    QSize size;
};

} // namespace korvel
