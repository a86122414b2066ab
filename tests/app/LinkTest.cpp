/*
 * Checks how links are parsed into tasks and admin actions, and which texts are refused. The
 * helper joins a path to a complete default query, so a case spells out only the part it is about.
 */
#include "app/Link.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

namespace korvel {

namespace {

QString linkWith(const QString& path, const QString& query = "u=ann&a=code&p=hash&b=https://a.korvel.example/&r=")
{
    return "korvel://tablet/" + path + '?' + query;
}

} // namespace

TEST(TaskLink, GivesTheTenFields)
{
    // Unescaping comes before parsing. Both the UTF-8 form %C3%AB and the single byte %FC become
    // letters, and the broken escape %zz stays as it is. A plus turns into a space in the user and
    // the code but not in the hash. The last field, r, keeps its own "?" and "&".
    const auto link = TaskLink::parse(unescapeLink(linkWith(
        "de/trindel/edit-character/ab12cd34", "u=Zo%C3%AB+M%FCller&a=x%2By%zz&p=h+h&b=https://b/&r=page?a=1&b=2")));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->task, (Task{"tablet", "de", "trindel", "edit-character", "ab12cd34", "Zoë Müller", "x y%zz", "h+h",
                                "https://b/", "page?a=1&b=2"}));
}

TEST(TaskLink, SplitsOptionsFromTheKey)
{
    // Options follow the key after colons. Unknown ones such as x=1 are passed over, 2.0 counts as
    // 2, and a malformed "hd=2=2" leaves the flag off without spoiling the link.
    const struct {
        const char* field;
        const char* key;
        bool highResUI;
    } cases[] = {
        {"ab12cd34:hd=2", "ab12cd34", true},     {"ab12cd34:x=1:hd=2.0", "ab12cd34", true},
        {"ab12cd34:hd=3", "ab12cd34", false},    {"ab12cd34:hd=2=2", "ab12cd34", false},
        {"ab12cd34more", "ab12cd34more", false},
    };
    for (const auto& [field, key, highResUI] : cases) {
        const auto link = TaskLink::parse(linkWith(QString("en/vask/edit-comic/") + field));
        ASSERT_TRUE(link) << field;
        EXPECT_EQ(link->task[TASK_KEY], key);
        EXPECT_EQ(link->highResUI, highResUI) << field;
    }
}

TEST(TaskLink, RefusesOtherForms)
{
    const QString path = "en/vask/edit-comic/ab12cd34";
    // Each link departs from the accepted form in one respect, among them the order of the query
    // fields. An empty r is accepted elsewhere in these tests, but leaving r out is not. The last
    // case is a null text.
    for (const QString& link :
         {linkWith("EN/vask/edit-comic/ab12cd34"), linkWith("en/other/edit-comic/ab12cd34"),
          linkWith("en/vask/view-comic/ab12cd34"), linkWith("en/vask/edit-comic/short"),
          linkWith(path, "a=code&u=ann&p=h&b=b&r="), linkWith(path, "u=ann&a=code&p=h&b=b"), QString()})
        EXPECT_FALSE(TaskLink::parse(link)) << link.toStdString();
}

TEST(AdminLink, NeedsItsActionWordAndAUser)
{
    // The action word stands directly before "u=", with no separator.
    EXPECT_EQ(AdminLink::parse("korvel://resetu=ann").value().action, AdminLink::Action::Reset);
    EXPECT_EQ(AdminLink::parse("korvel://debugu=ann b").value().username, "ann b");
    EXPECT_FALSE(AdminLink::parse("korvel://u=ann"));
    EXPECT_FALSE(AdminLink::parse("korvel://resetu="));
}

} // namespace korvel
