/*
 * Checks how Fonts turns numeric ids into class names and font records, first with the packaged
 * fonts and then with records from a server. Its static calls share one state, so a test that
 * depends on the table replaces it through init first.
 */
#include "assets/dialogs/Fonts.h"

#include "support/TestData.h"

#include <gmock/gmock.h>

using namespace korvel;

TEST(Fonts, ClassNamesArePaddedBySign)
{
    // At least three characters follow FONT: zeros pad a short positive id, while U stands for the
    // minus sign and a missing digit, so -1 ends in UU1 and -10 in U10.
    for (const auto& [id, name] : {std::pair{4, "FONT004"}, {-1, "FONTUU1"}, {-10, "FONTU10"}, {1234, "FONT1234"}})
        EXPECT_EQ(Fonts::getClassName(id), name);
}

TEST(Fonts, ThePackagedFontsStandInForAllOthers)
{
    Fonts::init({{"def", -1}});
    EXPECT_TRUE(Fonts::requiresUnicode());
    EXPECT_EQ(Fonts::defaultFont(), 4);
    EXPECT_EQ(Fonts::getFontInfo(-1), (FontInfo{"FONTUU1", false, false, 1.05, 2}));
    EXPECT_EQ(Fonts::getFontInfo(7), (FontInfo{"FONT004"}));
    EXPECT_EQ(Fonts::getFontInfo(4, Fonts::STYLE_ITALIC), (FontInfo{"FONT004", false, true}));
    EXPECT_TRUE(Fonts::allExist({-1, 4}));
    EXPECT_FALSE(Fonts::allExist({4, 7}));
    EXPECT_FALSE(Fonts::canShow(4, "Привет"));
    EXPECT_TRUE(Fonts::canShow(-1, "Привет"));
}

TEST(Fonts, TheServersRecordsAreUsedAsFarAsTheyGo)
{
    const Value unicode{{"instance0", {{"fontName", "Other"}}}, {"bold0", true}, {"size", "1.5"}};
    Fonts::init({{"fontData", {{"-1", unicode}, {"4", {{"size", 1.25}, {"leading", "-3"}}}}}});
    EXPECT_EQ(Fonts::getFontInfo(-1), (FontInfo{"Other", true, false, 1.5, 0}));
    EXPECT_EQ(Fonts::getFontInfo(4), (FontInfo{"FONT004", false, false, 1.25, -3}));
    EXPECT_FALSE(Fonts::canShow(-1, "a"));
}

TEST(Fonts, LoadingDropsIdsBeyondTheServersFontsAndCallsBackAtOnce)
{
    Fonts::init({{"fnt", Value::list({"a", "b"})}});
    std::vector ids{4, -1, 3, 2};
    bool called = false;
    Fonts::loadAll(
        ids, [&] { called = true; }, true);
    EXPECT_TRUE(called);
    // Two server fonts make 2 the highest id, so 4 and 3 are dropped.
    EXPECT_THAT(ids, testing::ElementsAre(-1, 2));
    EXPECT_EQ(Fonts::defaultFont(), -1);
}
