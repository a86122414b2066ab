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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("XDG_DATA_HOME", QFile::encodeName(runtimeFolder.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(runtimeFolder.path()));
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
