/*
 * Loads the interface theme at several scales and checks that the textures, icons and styles which
 * the app asks for by name are there. Loading takes two steps: init() begins it, and advancing the
 * virtual Clock lets it complete. The fixture's load() does both after setting the scale, and most
 * tests start with it. FakeShell collects the error reports that a missing texture causes.
 */
#include "ui/UI.h"

#include "runtime/controls/Styles.h"
#include "runtime/device/Clock.h"
#include "support/FakeShell.h"
#include "ui/Pictures.h"

#include <gtest/gtest.h>

using namespace korvel;

namespace {

class UITest : public testing::Test, public Lifetime {
protected:
    // With virtual time, loading moves on only when a test advances the Clock.
    UITest() { Clock::useVirtualTime(); }

    static void load(double scale)
    {
        // The scale comes first, so that init() loads the theme for it.
        UI::setScale(scale, scale);
        UI::getInstance().init();
        Clock::advance(1);
    }

    // Splits the names at spaces and puts the prefix before each, so "bkgd-black" is looked up as
    // "korvel-bkgd-black" among the styles of this one type.
    template <class Style>
    static void expectStyles(const QString& names)
    {
        for (const QString& name : names.split(' '))
            EXPECT_TRUE(Styles::has<Style>("korvel-" + name)) << name.toStdString();
    }

    FakeShell fake;
};

} // namespace

TEST_F(UITest, EachInitCompletesOnceFromTheFrameLoop)
{
    int completions = 0;
    UI& ui = UI::getInstance();
    ui.completed.connect(this, [&] { ++completions; });
    for (const int expected : {1, 2}) {
        ui.init();
        // Holds in the second round too: a new init() takes the ready state back until the frame
        // loop has run.
        EXPECT_FALSE(ui.isReady());
        Clock::advance(100);
        EXPECT_TRUE(ui.isReady());
        EXPECT_EQ(completions, expected);
    }
}

TEST_F(UITest, IconsMeasureThemeUnitsAndHaveThePixelsOfTheScale)
{
    load(2.25);
    // The icon is 48 theme units wide, which gives 48 * 2.25 = 108 pixels here and 48 * 0.75 = 36
    // at the smaller scale below.
    EXPECT_EQ(UI::getTexture("icon-attach")->size(), QSize(108, 108));
    EXPECT_EQ(UI::getIcon("icon-attach")->bounds(), QRectF(0, 0, 108, 108));
    EXPECT_EQ(UI::getIcon("icon-turn")->size(), QSizeF(144, 48));

    load(0.75);
    EXPECT_EQ(UI::getTexture("icon-attach")->size(), QSize(36, 36));
    EXPECT_EQ(UI::getTexture("logo-korvel")->size(), QSize(450, 89));
}

TEST_F(UITest, AnUnknownNameIsReportedAndShowsNothing)
{
    load(1);
    // findTexture() is the quiet way to ask: it returns nothing and reports nothing. getIcon()
    // below still returns an icon, but one without a texture, and files a single report.
    EXPECT_FALSE(UI::findTexture("icon-nothing"));
    EXPECT_TRUE(fake.reports.empty());
    EXPECT_FALSE(UI::getIcon("icon-nothing")->texture());
    ASSERT_EQ(fake.reports.size(), 1U);
    EXPECT_EQ(fake.reports[0].id, AppError::TextureMissing);
    EXPECT_EQ(fake.reports[0].text, "Missing texture: icon-nothing");
}

TEST_F(UITest, EveryPictureThatTheScreensAndTheOverlayUseIsPackaged)
{
    load(1);
    for (const char* name :
         {"icon-okay", "icon-save", "icon-settings", "icon-help", "icon-trash", "icon-error", "icon-revert",
          "icon-dupl", "icon-close", "logo-korvel", "image-add-panel", "image-blank-panel", "image-char-selection",
          "icon-attached", "icon-detach", "icon-record"})
        EXPECT_TRUE(UI::findTexture(name)) << name;
    for (const char* name : {"image-gestures-comic", "image-gestures-comic-limited", "image-gestures-nodbl"})
        EXPECT_TRUE(UI::getHelpTexture(name)) << name;
    // These are functions that each return a picture, so they are called instead of being looked
    // up by name.
    for (const auto picture : {Pictures::largeSplash, Pictures::smallSplash, Pictures::banner, Pictures::spinnerOuter,
                               Pictures::spinnerInner})
        EXPECT_FALSE(picture().isNull());
}

TEST_F(UITest, TheThemeHasEveryStyleThatTheAppAsksFor)
{
    load(1);
    // Styles are registered by type as well as by name, so "bkgd-black" has to be checked again
    // for each kind of control that uses it.
    expectStyles<PanelStyle>("bkgd-black");
    expectStyles<ProgressBarStyle>("bkgd-black");
    expectStyles<HeaderStyle>("bkgd-black header-comic header-bare");
    expectStyles<LabelStyle>("bkgd-black label-centered label-popup label label-text-black panel-title panel-desc");
    expectStyles<CheckBoxStyle>("check-centered");
    expectStyles<TextInputStyle>("text-input-huge text-input-large text-input-multiline text-input-multiline-short");
    expectStyles<SliderStyle>("slider-blue slider-orange");
    expectStyles<ButtonStyle>("button-icon-green button-icon-red button-gray-text button-large-yellow "
                              "button-medium-yellow button-text-small-colored button-white-b button-transp");
    expectStyles<TileStyle>("default gradient color char char-2 char-expr char-looks prop propset propset-blue photo "
                            "photoset");
}
