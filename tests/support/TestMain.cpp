#include "support/Headless.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Libraries that we only use keep allocations of their own until the process ends.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libglib\nleak:libgst\nleak:libpulse\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir runtimeFolder;
    korvel::runHeadless(runtimeFolder.path());
    qputenv("LC_ALL", "C.UTF-8");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
