#pragma once

#include "runtime/device/Clock.h"
#include "support/FakeShell.h"
#include "support/TestWindow.h"
#include "ui/UI.h"

#include <gtest/gtest.h>

namespace korvel {

/// A window with the theme and the icons loaded, but no app.
class Themed : public testing::Test, public Lifetime {
protected:
    Themed()
    {
        UI::getInstance().init();
        Clock::advance(1);
    }

    FakeShell fake;
    TestWindow window;
};

} // namespace korvel
