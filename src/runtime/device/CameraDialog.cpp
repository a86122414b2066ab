/*
 * Shows live camera frames in a dialog and keeps the latest one as the picture to be taken. The
 * constructor connects everything before it starts the camera, and showFrame() unlocks the shutter
 * with the first usable frame.
 */
#include "runtime/device/CameraDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>

namespace korvel {

namespace {

constexpr QSize VIEWFINDER_SIZE{640, 480};

} // namespace

CameraDialog::CameraDialog() : _viewfinder(new QLabel(this))
{
    _viewfinder->setFixedSize(VIEWFINDER_SIZE);
    _viewfinder->setAlignment(Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    _shutter = buttons->button(QDialogButtonBox::Ok);
    _shutter->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(_viewfinder);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Queued, because the camera may fail while the constructor is still running, and a reject()
    // before the dialog is shown would be lost.
    connect(&_camera, &QCamera::errorOccurred, this, &QDialog::reject, Qt::QueuedConnection);
    connect(&_sink, &QVideoSink::videoFrameChanged, this, &CameraDialog::showFrame);
    _session.setCamera(&_camera);
    _session.setVideoSink(&_sink);
    _camera.start();
}

void CameraDialog::showFrame(const QVideoFrame& frame)
{
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    // Kept at full size; only the preview is scaled, so 1280 by 720 shows as 640 by 360.
    _picture = image;
    _viewfinder->setPixmap(QPixmap::fromImage(image.scaled(VIEWFINDER_SIZE, Qt::KeepAspectRatio)));
    _shutter->setEnabled(true);
}

} // namespace korvel
