#pragma once

#include <QImage>

/// The packaged pictures that stand outside the atlases. They can be had at any time, also before `UI` is ready.
namespace korvel::Pictures {

/// 600 pixels square, for a dark background.
QImage largeSplash();
/// 300 pixels square, for a dark background.
QImage smallSplash();
/// The square backdrop of the loading screen; its middle is kept clear for the progress bar.
QImage banner();
/// The spinner's black disc with the outer half ring: 128 units square, in pixels at the UI scale.
QImage spinnerOuter();
/// The spinner's inner half ring: 48 units square, in pixels at the UI scale.
QImage spinnerInner();

} // namespace korvel::Pictures
