/*
 * Checks which other parts change when one look changes, when a hat goes on, or when a newcomer is
 * made consistent. The tables put looks on directly through Rig::wear, run one rule such as
 * enforceLooks() or adjustForSex(), and compare only the parts they name. Look numbers get their
 * meaning from the lists in the mannequin's standard description and the changes given here. One
 * rig serves a whole table, so reset() has to start each row.
 */
#include "assets/flash/Mannequin.h"

namespace korvel::mannequin {

namespace {

void expectLooks(Rig& rig, const Numbers& expected)
{
    for (const auto& [name, index] : expected)
        EXPECT_EQ(rig[name].look(), index) << qPrintable(name);
}

} // namespace

TEST(LooksRules, OtherPartsGiveWayToANewLook)
{
    // Boots 6 and 7 go with boot socks 4 and 5 by place in their lists. If a partner is already
    // worn the matching one is picked, so sock 5 gives boot 7 and boot 7 gives sock 5; otherwise
    // it is the first of the list, 6 or 4. Pants 2 are both short and shortish and keep any sock;
    // pants 3 are only shortish and keep just sock 1, the one listed as short.
    const struct {
        const char* story;
        Numbers worn;
        const char* part;
        int look;
        Numbers expected;
    } cases[] = {
        {"boot socks bring boots",
         {{"upperLeg1", 1}, {"foot1", 2}},
         "sock1",
         5,
         {{"foot1", 6}, {"foot2", 6}, {"sock2", 5}}},
        {"and pick the boot", {{"upperLeg1", 1}, {"foot1", 6}}, "sock2", 5, {{"foot2", 7}, {"sock1", 5}}},
        {"plain socks drop boots", {{"upperLeg1", 1}, {"foot1", 6}}, "sock1", 1, {{"foot1", 0}}},
        {"boots bring their socks", {{"upperLeg1", 1}}, "foot1", 7, {{"sock1", 4}, {"sock2", 4}, {"foot2", 7}}},
        {"and pick the sock", {{"upperLeg1", 1}, {"sock1", 4}}, "foot2", 7, {{"sock1", 5}, {"upperLeg1", 1}}},
        {"plain shoes drop boot socks", {{"upperLeg1", 1}, {"sock1", 4}}, "foot1", 2, {{"sock1", 0}}},
        {"boots change the pants", {}, "foot1", 6, {{"upperLeg1", 14}, {"lowerLeg2", 14}}},
        {"pants drop boots",
         {{"foot1", 6}, {"sock1", 4}},
         "lowerLeg2",
         5,
         {{"foot1", 0}, {"sock1", 0}, {"upperLeg1", 5}}},
        {"socked pants drop socks", {{"sock1", 2}}, "upperLeg1", 4, {{"sock1", 0}}},
        {"shortish pants drop long socks", {{"sock1", 2}}, "upperLeg1", 3, {{"sock1", 0}}},
        {"but not short ones", {{"sock1", 1}}, "upperLeg1", 3, {{"sock1", 1}}},
        {"short pants keep any", {{"sock1", 2}}, "upperLeg1", 2, {{"sock1", 2}}},
        {"a skirt drops a shirt tail", {{"belt", 1}}, "upperLeg2", 7, {{"belt", 0}}},
        {"but not a belt", {{"belt", 2}}, "upperLeg1", 7, {{"belt", 2}}},
        {"no shirt, no collar", {{"collar", 1}, {"detail", 1}}, "upperArm1", 3, {{"collar", 0}, {"detail", 0}}},
        {"the shirt is read first", {{"collar", 1}}, "lowerArm2", 3, {{"collar", 1}, {"upperArm1", 3}}},
        {"a group comes before a pair", {}, "brow1", 2, {{"nose", 2}, {"brow2", 0}}},
        {"layers pair up", {}, "hairBehind", 2, {{"hair", 2}}},
        {"the torso is one piece", {}, "ribs", 2, {{"torso", 2}}},
        {"so is the neck", {}, "neck", 2, {{"moustache", 2}}},
    };
    Sketch art = humanArt();
    // Belt 1 gets an anchor and belt 2 has none, which tells the shirt tail from a plain belt in
    // the two skirt rows.
    art["belt"].lookAt(1).children.push_back(marker("anchor0"));
    Rig rig(R"({"lookGroups": [["brow1", "nose"]], "neckParts": ["neck", "moustache"]})", art);
    for (const auto& [story, worn, part, index, expected] : cases) {
        SCOPED_TRACE(story);
        rig->reset();
        // wear() leaves clashes standing; enforceLooks() settles them in favour of the part it is
        // given.
        rig.wear(worn).wear({{part, index}})->enforceLooks(part);
        expectLooks(rig, expected);
    }
}

TEST(LooksRules, SocksShowOnlyAboveBareAnklesOrAsBoots)
{
    Rig rig;
    // Pants 2 are short and sock 4 is a boot sock, so both socks show; sock 1 under pants 0 has
    // neither reason to.
    for (const auto& [pants, socks, shown] : {std::tuple(0, 1, false), {2, 1, true}, {1, 4, true}}) {
        rig->setLooksData(rig.list({{"upperLeg1", pants}, {"sock1", socks}}));
        EXPECT_EQ(rig["sock2"].currentLook()->clip()->visible(), shown) << pants;
    }
}

TEST(LooksRules, AHatMasksAllButBigHair)
{
    Sketch art = humanArt();
    // The widths tell who gets which masker: the first, 1 wide, goes to hair and the second, 2
    // wide, to hairBehind.
    art["hat"].lookAt(1).children = {box("masker", {0, 0, 1, 1}), box("masker", {0, 0, 2, 2})};
    Rig rig(R"({"looksHairBig": [2]})", art);
    const auto maskWidth = [&](const char* part) {
        const auto mask = rig.pose()[part].target().mask();
        return mask ? mask->bounds().width() : 0;
    };
    rig.wear({{"hat", 1}});
    EXPECT_EQ(maskWidth("hair"), 1);
    EXPECT_EQ(maskWidth("hairBehind"), 2);
    rig.wear({{"hair", 2}});
    EXPECT_EQ(maskWidth("hair"), 0);
    rig.wear({{"hair", 0}})->setExtraPositionData(json(R"({"m": {}, "h": {"hat": true}})"));
    EXPECT_EQ(maskWidth("hair"), 0);
}

TEST(LooksRules, ANewcomerDropsWhatDoesNotGoWithItsHair)
{
    // Hair 1 is listed as female, so the beard goes along with the brow and accessory from the
    // male lists, and ribs 4 become 3; hair 2 turns ribs 3 into 4. In the third row the hair is in
    // neither list, and the beard decides against hat 1 and accessory 2.
    const struct {
        Numbers worn, expected;
    } cases[] = {
        {{{"hair", 1}, {"beard", 1}, {"chin", 1}, {"head", 2}, {"brow1", 1}, {"accessory", 1}, {"ribs", 4}, {"hat", 1}},
         {{"beard", 0}, {"head", 0}, {"brow1", 0}, {"accessory", 0}, {"ribs", 3}, {"hat", 1}, {"hairBehind", 1}}},
        {{{"hair", 1}, {"breasts", 1}}, {{"ribs", 2}, {"torso", 2}, {"breasts", 1}}},
        {{{"beard", 1}, {"hat", 1}, {"breasts", 1}, {"accessory", 2}}, {{"hat", 0}, {"breasts", 0}, {"accessory", 0}}},
        {{{"hair", 2}, {"ribs", 3}}, {{"ribs", 4}}},
    };
    Rig rig(R"({"looksHairFemale": [1], "looksHairMale": [2], "looksRibsFemale": [3], "looksRibsMale": [4],
                "looksHatsFemale": [1], "looksChinsMale": [1], "looksBrowsMale": [1], "looksAccessoriesMale": [1],
                "looksAccessoriesFemale": [2]})");
    for (const auto& [worn, expected] : cases) {
        rig->reset();
        rig.wear(worn)->adjustForSex();
        expectLooks(rig, expected);
    }
}

TEST(LooksRules, ANewcomerStartsFromTheDefaults)
{
    // hand2 is drawn from a list of one look, so 5 is certain without a seed, and symmetry carries
    // it over to hand1.
    Rig rig(R"({"defaultLooks": {"hat": 2, "head": 1}, "newRandomParts": ["hand2"], "randomLooks": {"hand": [5]},
                "symmetrical": ["hand"]})");
    rig->randomize();
    expectLooks(rig, {{"hat", 2}, {"head", 0}, {"hand1", 5}, {"hand2", 5}});
}

} // namespace korvel::mannequin
