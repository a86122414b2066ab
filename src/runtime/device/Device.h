#pragma once

#include "runtime/base/Signal.h"
#include "runtime/device/LaunchOptions.h"

#include <QSize>
#include <QString>

namespace korvel {

/// An error that escaped every handler of the app.
struct UncaughtError {
    static constexpr int EXCEPTION = 1;
    static constexpr int WRITE_FAILED = 2;

    /// One of the kinds above, or 0 when nothing is known about the error.
    int number = 0;
    QString text;
};

/// What the device tells the app.
struct DeviceEvents {
    /// The app was opened with a link, at its start or later.
    Signal<QString> invoked;
    /// The app came back from the background, or went there.
    Signal<> activated;
    Signal<> deactivated;
    Signal<UncaughtError> failed;
    /// The app asked for this URL to be shown in the browser.
    Signal<QString> urlOpened;
};

/// Facts about the device the app runs on, or the one a desktop stands in for.
namespace Device {

DeviceEvents& events();

const LaunchOptions& options();
/// Call before anything asks for a fact or a file.
void configure(const LaunchOptions& options);

bool isIOS();
/// The operating system's name and version, with the device's model where it is known.
QString osDescription();
/// Two lower-case letters.
QString language();

/// The full screen in device pixels, as it is turned now. On a desktop the app's window is the screen.
QSize screenSize();
/// The part of the screen that no system bar covers.
QSize visibleScreenSize();
/// Called by the window when it was turned or resized.
void setScreenSize(QSize size);
double dpi();

/// The app's private storage folder, which only this user can read. It is created on demand.
QString storageDirectory();

/// Shows a URL in the system browser. False for anything but a well-formed http or https URL.
bool openURL(const QString& url);

} // namespace Device

} // namespace korvel
