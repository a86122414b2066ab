/*
 * Lets the user take or choose a picture in a dialog and hands the result to a callback. Both ways
 * in build their dialog and pass it to ask(), which returns at once; the answer follows when the
 * dialog closes. An installed picker takes the place of this one for callers of current().
 */
#include "runtime/device/ImagePicker.h"

#include "runtime/data/ImageCodec.h"
#include "runtime/device/CameraDialog.h"
#include "runtime/device/Files.h"

#include <QApplication>
#include <QCameraDevice>
#include <QFileDialog>
#include <QMediaDevices>
#include <QStandardPaths>

namespace korvel {

namespace {

/// As many as Qt is willing to allocate for one image.
constexpr qint64 PHOTO_PIXEL_LIMIT = 64'000'000;

bool canShowDialogs()
{
    // Widgets need a QApplication; under a plain QCoreApplication or QGuiApplication the cast
    // gives null, and both sources report themselves unavailable.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QImage readPhoto(const QString& path)
{
    // An unreadable file is decoded as empty bytes, and a failed decode ends as the null image
    // that Answer promises.
    return ImageCodec::decode(Files::read(path).value_or(QByteArray()), PHOTO_PIXEL_LIMIT).value_or(QImage());
}

/// Takes the dialog over and answers with its picture when it closes.
void ask(QDialog* dialog, std::function<QImage()> picture, ImagePicker::Answer answer)
{
    const auto onFinished = [dialog, picture = std::move(picture), answer = std::move(answer)](int result) {
        // Deletion waits for the event loop, so picture() on the next line can still read from the
        // dialog.
        dialog->deleteLater();
        answer(result == QDialog::Accepted ? picture() : QImage());
    };
    QObject::connect(dialog, &QDialog::finished, dialog, onFinished, Qt::SingleShotConnection);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

class SystemImagePicker : public ImagePicker {
public:
    bool isCameraAvailable() const override { return canShowDialogs() && !QMediaDevices::videoInputs().isEmpty(); }
    bool isLibraryAvailable() const override { return canShowDialogs(); }

    void openCamera(Answer answer) override
    {
        auto* dialog = new CameraDialog;
        ask(
            dialog, [dialog] { return dialog->picture(); }, std::move(answer));
    }

    void openLibrary(Answer answer) override
    {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        auto* dialog = new QFileDialog(nullptr, {}, pictures, "*.png *.jpg *.jpeg *.gif");
        dialog->setFileMode(QFileDialog::ExistingFile);
        // With nothing selected, value(0) gives an empty path instead of reading past the end of
        // the list.
        ask(
            dialog, [dialog] { return readPhoto(dialog->selectedFiles().value(0)); }, std::move(answer));
    }
};

std::shared_ptr<ImagePicker>& installedPicker()
{
    static std::shared_ptr<ImagePicker> picker;
    return picker;
}

} // namespace

ImagePicker& ImagePicker::current()
{
    static SystemImagePicker system;
    // Looked up on each call, so installing null brings the system's picker back.
    return installedPicker() ? *installedPicker() : system;
}

void ImagePicker::install(std::shared_ptr<ImagePicker> picker)
{
    installedPicker() = std::move(picker);
}

} // namespace korvel
