#pragma once

#include "runtime/display/Stage.h"
#include "runtime/display/Window.h"

namespace korvel {

/// A started window for a test that has no App to open one. It puts the Clock on virtual time, and empties the stage
/// when it goes.
class TestWindow : public Window {
public:
    explicit TestWindow(QSize size = {1024, 768});
    ~TestWindow();
};

/// The colour on the screen at a stage point, without alpha: 0xRRGGBB.
QRgb colorAt(QPoint point);

/// Writes what the window shows to "<name>.png" in the folder that the environment variable KORVEL_SCREENSHOTS names.
/// Does nothing without the variable.
void screenshot(const QString& name);

} // namespace korvel
