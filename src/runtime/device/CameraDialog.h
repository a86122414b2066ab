#pragma once

#include <QCamera>
#include <QDialog>
#include <QImage>
#include <QMediaCaptureSession>
#include <QVideoSink>

class QLabel;
class QPushButton;

namespace korvel {

/// A viewfinder with a shutter button. It is accepted with a picture, and rejected when the user cancels or the camera
/// fails.
class CameraDialog : public QDialog {
public:
    CameraDialog();

    /// The latest frame.
    QImage picture() const { return _picture; }

private:
    void showFrame(const QVideoFrame& frame);

    QCamera _camera;
    QVideoSink _sink;
    QMediaCaptureSession _session;
    QLabel* _viewfinder;
    QPushButton* _shutter = nullptr;
    QImage _picture;
};

} // namespace korvel
