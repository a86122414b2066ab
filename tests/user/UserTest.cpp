/*
 * Checks how the user's preferences fall back to defaults, and that options are sent to the server
 * only when they change. Both tests share the one User instance.
 */
#include "user/User.h"

#include "support/FakeShell.h"
#include "support/TestData.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace korvel {

TEST(User, PreferencesAreZeroUntilTheyArriveAndThenDefaultByDevice)
{
    FakeShell app;
    User& user = User::getInstance();
    EXPECT_EQ(user.getPref(User::PREF_REDRAW), 0);

    user.setData({{"appPrefs", {{"max-size", "4096"}, {"res", 0}, {"redraw", nullptr}}}});
    // A null counts as not set and gives the default, while the 0 for "res" is kept. The default
    // is chosen on reading, so it changes with the screen size below without new data.
    EXPECT_EQ(user.getPref(User::PREF_REDRAW), 500);
    EXPECT_EQ(user.getPref(User::PREF_RESOLUTION), 0);
    app.facts.isSmallScreen = true;
    EXPECT_EQ(user.getPref(User::PREF_REDRAW), 3000);
    EXPECT_EQ(user.getPref(User::PREF_MAX_SIZE), 4096);
}

TEST(User, SavesOnlyAChangedOptionAndLeavesTheOtherBits)
{
    FakeShell app;
    TestServer server;
    User& user = User::getInstance();
    user.setPlatformData({{"opts", 0x80000041U}});
    // Bit 6 (0x40) is already set in 0x80000041, so this sends nothing. Clearing it leaves
    // 0x80000001, the one call expected.
    user.saveOpt(User::OPT_MORE, {"6"});
    EXPECT_TRUE(user.getOpt(User::OPT_MORE));
    user.saveOpt(User::OPT_MORE, {"-1"});
    EXPECT_FALSE(user.getOpt(User::OPT_MORE));

    waitForNetwork();
    const Value expected{{"key", "editor"}, {"value", 0x80000001U}, {"os", "android"}};
    EXPECT_EQ(server.calls("saveOption"), std::vector{expected});
}

} // namespace korvel
