/*
 * Opens a real window for tests and reads back what is drawn by grabbing the current window.
 */
#include "support/TestWindow.h"

#include "runtime/device/Clock.h"

#include <QDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace korvel {

TestWindow::TestWindow(QSize size) : Window("Test", size)
{
    Clock::useVirtualTime();
    start();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&nativeWindow()));
}

TestWindow::~TestWindow()
{
    stop();
    // Runs while the Window base still exists, since its destructor follows this body.
    stage().removeChildren();
}

QRgb colorAt(QPoint point)
{
    // The mask drops the alpha byte: 0xff2878c8 becomes 0x2878c8.
    return Window::current()->grab().pixel(point) & RGB_MASK;
}

void screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("KORVEL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(Window::current()->grab().save(folder + '/' + name + ".png"));
}

} // namespace korvel
