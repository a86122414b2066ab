/*
 * Runs the app, unless starting the application already yields an exit code, even 0.
 */
#include "app/KorvelMobile.h"
#include "runtime/device/Application.h"
#include "runtime/display/Window.h"

int main(int argc, char** argv)
{
    korvel::Window::configureQt();
    korvel::Application application(argc, argv, "Korvel", KORVEL_VERSION);
    if (const auto exitCode = application.start())
        return *exitCode;
    // Declared after `application`, so it is destroyed first.
    const korvel::KorvelMobile app;
    return application.run();
}
