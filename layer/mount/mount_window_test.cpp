// The mount window 11011: its opening by the two requests and reply 126, the page switch with its
// skill-page gate, the close, and the rules of steps, levels and colours; the rider and the skill
// tip.
#include "layer/mount/mount_window.h"
#include "tests/support/case_version.h"

#include "host/kit/dialogs.h"
#include "host/kit/role.h"
#include "layer/framework/global_define.h"
#include "layer/mount/info_page.h"
#include "layer/mount/mount_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class MountWindowTest : public MountTest {
protected:
    // Dereferences without a check, so the fixture must have loaded the mount module before a test
    // calls this.
    MountWindow& window() { return *layerModule<MountWindow>(); }
    size_t advanceRequests() const {
        size_t n = 0;
        // Adds 1 for each request of this type whose first body byte is 113. The size test comes
        // first, so body[0] is not read from an empty body.
        for (const SentRequest& r : sent()) n += r.type == _MSG_MATERIALMADE && r.body.size() >= 2 && r.body[0] == 113;
        return n;
    }
};

// ---- the rules

TEST(MountRules, StepsOfMountLevelsEquipmentAndSkills) {
    // The rows keep apart three inputs that are easy to mix up: no value, an id of 0 and a level
    // of 0. The first gives 0/0, an id of 0 also gives 0/0, but a level of 0 gives 0/20.
    struct Case {
        const char* name;
        MountStep got, want;
    };
    // Id 12081 leaves 81, and 80 / 20 + 1 = 5 with 81 - 80 = 1. The last equipment type has level
    // digits 999, so 998 / 20 + 1 = 50 and 999 - 980 = 19.
    const Case cases[] = {
        {"mount: nothing", getMountLevById(std::nullopt), {0, 0}},
        {"mount: 0", getMountLevById(0), {0, 20}},
        {"mount: 1", getMountLevById(1), {1, 1}},
        {"mount: 20", getMountLevById(20), {1, 20}},
        {"mount: 21", getMountLevById(21), {2, 1}},
        {"mount: 140", getMountLevById(140), {7, 20}},
        {"skill: id 12081", getSkillLevById(12081), {5, 1}},
        {"skill: level 81", getSkillLevById(81), {5, 1}},
        {"skill: 0", getSkillLevById(0), {0, 0}},
        {"skill: nothing", Mounts::getSkillLevById(std::nullopt), {0, 0}},
        {"skill: id 9000", getSkillLevById(9000), {0, 20}},
        {"equipment: digits 021", getEquipLevById(2530200214u), {2, 1}},
        {"equipment: digits 000", getEquipLevById(2530200004u), {0, 20}},
        {"equipment: 0", getEquipLevById(0), {0, 0}},
        {"equipment: nothing", getEquipLevById(std::nullopt), {0, 0}},
        {"equipment: first type", getEquipLevById(2510000000u), {0, 20}},
        {"equipment: last type", getEquipLevById(2569999999u), {50, 19}},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the row's name shows which one
    // failed.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST_F(MountWindowTest, AttributeColoursComeFromTheRangeOfTheLevelsBucket) {
    // Attribute 4111: bucket 10 greens from 5, bucket 21 from 50, bucket 100 from 500.
    for (auto [bucket, green] : {std::pair{10u, 5}, std::pair{21u, 50}, std::pair{100u, 500}}) {
        MountsAttrRangeRecord r;
        // Built like the key in getAttrColor: bucket 10 with attribute 4111 is stored under
        // 104111.
        r.id = bucket * 10000 + 4111;
        // The four minimums are 1, 2, 3 and 4 times the green one, so bucket 10 changes colour at
        // 5, 10, 15 and 20, and bucket 100 at 500, 1000, 1500 and 2000.
        r.green_min = green;
        r.blue_min = green * 2;
        r.purple_min = green * 3;
        r.yellow_min = green * 4;
        tables().mountRanges().set(r);
    }
    struct Case {
        uint32_t type;  // level digits in the middle
        int64_t value;
        ZUColor want;
    };
    // Type 2530200204 has level digits 020 and so reads bucket 10, while 2530200214 has 021 and
    // reads bucket 21; this is why value 10 is sky blue for one and white for the other. Level 50
    // has a bucket but no record, and the lookup does not fall back to a lower bucket.
    const Case cases[] = {
        {2530200094u, 1000000, color_white},   // level 9: no bucket, no lookup
        {2530200104u, 5, color_green},         // level 10
        {2530200204u, 4, color_white},         // level 20 takes bucket 10
        {2530200204u, 10, color_skyBlue},      // a value equal to blue_min
        {2530200204u, 14, color_skyBlue},
        {2530200204u, 15, color_purple},
        {2530200204u, 20, color_yellow},
        {2530200214u, 10, color_white},        // level 21: bucket 21
        {2530200214u, 100, color_skyBlue},
        {2530201404u, 2000, color_yellow},     // level 140 takes bucket 100
        {2530201404u, 499, color_white},
        {2530200504u, 5000, color_white},      // bucket 50 has no range here
    };
    for (const Case& c : cases) EXPECT_EQ(getAttrColor(c.type, 4111, c.value), c.want) << c.type << " " << c.value;
    // Key 104121 was not stored, so even a value that would be sky blue for attribute 4111 stays
    // white.
    EXPECT_EQ(getAttrColor(2530200204u, 4121, 10), color_white) << "another attribute: no range";
}

TEST(MountRules, SkillLevelsShowTheirGradeAboveEveryTwentyLevels) {
    struct Case {
        int64_t level;
        ZUColor colour;
        std::optional<int> effect;
    };
    // The rows sit on both sides of the limits, such as 20 and 21, 40 and 41, 80 and 81, so a
    // change from > to >= would fail here.
    const Case cases[] = {{1, color_white, std::nullopt},   {20, color_white, std::nullopt}, {21, color_green, 1012},
                          {40, color_green, 1012},          {41, color_skyBlue, 1013},       {61, color_purple, 1014},
                          {80, color_purple, 1014},         {81, color_yellow, 1015},        {140, color_yellow, 1015}};
    for (const Case& c : cases) {
        EXPECT_EQ(getMountSkillLook(c.level).color, c.colour) << c.level;
        EXPECT_EQ(getMountSkillLook(c.level).effect, c.effect) << c.level;
    }
}

// ---- opening

TEST_F(MountWindowTest, TheEntryAsksTheSkillsThenTheAttributesAndTheReplyOpensTheWindow) {
    run([] { Mounts::reqWndMsg(); });
    // ASSERT stops the test here if a request is missing, because the lines below index the list
    // directly.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].type, 1818);
    // Six bytes: a two-byte command with the low byte first, then a four-byte zero.
    EXPECT_EQ(bytesSent(0), (std::vector<uint8_t>{70, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sent()[1].type, 1521);
    EXPECT_EQ(bytesSent(1), (std::vector<uint8_t>{126, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(indicatorShown());
    EXPECT_TRUE(stackTags().empty()) << "only the reply opens the window";
    // Plays the attribute reply; this, and not the request, is what puts 11011 on the stack.
    material(attrBody({.level = 21}));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{11011});
    EXPECT_TRUE(node(pagePath(0))) << "page 0 is built at the opening";
    // The page containers exist from the start; what is absent here is their content.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(node(pagePath(i))) << "page " << i << " waits for its selection";
    EXPECT_TRUE(node("11011-518"));
    ASSERT_TRUE(node("11011"));
    ASSERT_TRUE(node("11011")->getChildByTag(518));
    EXPECT_EQ(node("11011")->getChildByTag(518)->getZOrder(), 100000);
    EXPECT_EQ(selectedPage(), 0);
}

TEST_F(MountWindowTest, ASecondReplyKeepsTheOneWindowAndReplacesTheRecordWithoutARedraw) {
    open({.level = 20, .force = 300});
    // Taken before the second reply. Level 20 reads as step 1, level 20, and 45 would read as step
    // 3, level 5, so a redraw would show up as a changed text.
    const std::string step = text(pagePath(0) + "-2-4-31");
    material(attrBody({.level = 45, .force = 999}));
    EXPECT_EQ(stackTags(), std::vector<int>{11011});
    // The stored record does change, so the unchanged label proves that showWnd returned early and
    // not that the reply was ignored.
    EXPECT_EQ(layerModule<MountInfoPage>()->getMountAllLev(), 45);
    EXPECT_EQ(text(pagePath(0) + "-2-4-31"), step) << "nothing on screen changes";
}

TEST_F(MountWindowTest, TheSkillPageIsRefusedBelowTotalLevel21) {
    open({.level = 20});
    // Moves off page 0 first, so that returning to the previous page can be told apart from
    // falling back to the first one.
    selectPage(2);
    selectPage(3);
    EXPECT_EQ(messages(), Strings{L("str30327")});
    EXPECT_EQ(selectedPage(), 2) << "back to the page shown before";
    EXPECT_FALSE(node(pagePath(3)));
    // Raises the level while the window stays open; the gate reads the current record, so the next
    // selection passes without reopening.
    material(attrBody({.level = 21}));
    selectPage(3);
    EXPECT_EQ(selectedPage(), 3);
    EXPECT_TRUE(node(pagePath(3)));
}

TEST_F(MountWindowTest, EachPageIsBuiltOncePerOpening) {
    open({.level = 30});
    selectPage(1);
    reply(_MSG_MATERIALMADE, advanceBody({}));
    // Keeps the node itself, so the later comparison is by identity: a rebuilt page with equal
    // content would still fail.
    NodePtr built = node(pagePath(1));
    // Page 1 is left and entered again twice, once from page 0 and once from page 2, and neither
    // visit may send another request.
    selectPage(0);
    selectPage(1);
    selectPage(2);
    selectPage(1);
    EXPECT_EQ(advanceRequests(), 1u);
    EXPECT_EQ(node(pagePath(1)), built) << "not rebuilt";
    // After a close the next opening builds the pages afresh and asks again.
    run([] { removeWindowCtrlByTag(11011); });
    open({.level = 30});
    selectPage(1);
    // The newly built page asks once more. A count over both openings would be 2, so 1 relies on
    // the list of sent requests starting afresh in between.
    EXPECT_EQ(advanceRequests(), 1u);
}

TEST_F(MountWindowTest, ThePagesCarryTheirCaptions) {
    open({.level = 30});
    // The tabs: information, advance, equipment, skills.
    const char* const tabs[] = {"img/new00010.png", "2.0/horse/new01049.png", "2.0/horse/new01050.png", "2.0/horse/new01048.png"};
    // Compares by position, which ties the order of kTabImages to the page indexes.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tabPicture("11011-1", i), tabs[i]) << "tab " << i;
    const std::pair<const char*, const char*> info[] = {
        {"11011-1-0-1-3-5", "str30230"}, {"11011-1-0-1-3-7", "str30231"}, {"11011-1-0-1-3-24", "strke000083"}};
    for (const auto& [path, caption] : info) EXPECT_EQ(text(path), caption) << path;
    selectPage(1);
    // Must be read before the reply below, since that record clears the caption.
    EXPECT_EQ(text("11011-1-1-1-2-4-26"), "str30236") << "the count-down's caption, until a record without time clears it";
    reply(_MSG_MATERIALMADE, advanceBody({}));
    const std::pair<const char*, const char*> advance[] = {{"11011-1-1-1-3-17", "str30237"}, {"11011-1-1-1-3-23", "str30240"}};
    for (const auto& [path, caption] : advance) EXPECT_EQ(text(path), caption) << path;
    selectPage(2);
    EXPECT_EQ(text("11011-1-2-1-3-5"), "str30297") << "sell all";
}

TEST_F(MountWindowTest, TheCloseResetsEveryPageSoTheNextRefusalReturnsToPage0) {
    open({.level = 20});
    // Leaves m_selectIndex at 2, so a missing reset at the close would be noticed.
    selectPage(2);
    run([] { removeWindowCtrlByTag(11011); });
    EXPECT_EQ(window().m_selectIndex, 0);
    EXPECT_EQ(layerModule<MountInfoPage>()->getMountAllLev(), 0) << "the record goes with the window";
    // With the record back at level 0, the gate is shut until a new reply arrives.
    EXPECT_FALSE(window().isOpenSkill());
    open({.level = 20});
    selectPage(3);
    // If the index had survived the close, the refusal would have returned to page 2.
    EXPECT_EQ(selectedPage(), 0);
}

TEST_F(MountWindowTest, PagesAreReachedOnlyWhileTheWindowIsOpen) {
    EXPECT_EQ(window().getPageNodeByIndex(0), nullptr);
    open();
    EXPECT_NE(window().getPageNodeByIndex(0), nullptr);
    // The four pages have indexes 0 to 3, so 4 is the first one past the end and gives null.
    EXPECT_EQ(window().getPageNodeByIndex(4), nullptr);
}

// ---- the rider and the skill tip

TEST_F(MountWindowTest, TheRiderSitsOnHisHorseAndCarriesTheSuperWeaponFromVersion370) {
    // Makes groups 7 and 12 available for the horse and the weapon. Group 8 is left out on purpose
    // for the failing lookup at the end.
    host.resources().addVirtualFile("ani/lookface/7");
    host.resources().addVirtualFile("ani/lookface/12");
    hero().setSuperWeaponId(12);
    auto plain = window().createRole();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getScaleX(), 1.25);
    EXPECT_EQ(plain->getRole()->getHorseAnimation()->getGroup(), 30001) << "horse look 0";
    // The hero's horse photo id is still 0 here, so the fixed pair applies and not the id-based
    // formula.
    EXPECT_EQ(plain->getRole()->getHorseAnimation()->getIndex(), 300011);
    ASSERT_TRUE(plain->getRole()->getSuperWeaponAnimation());
    // Weapon 12 gives 12 * 100 + 1.
    EXPECT_EQ(plain->getRole()->getSuperWeaponAnimation()->getIndex(), 1201);
    hero().setHorsePhotoId(7);
    auto own = window().createRole();
    ASSERT_TRUE(own);
    // Horse 7 gives 7 * 10 + 1.
    EXPECT_EQ(own->getRole()->getHorseAnimation()->getIndex(), 71);
    hero().setHorsePhotoId(8);  // no such horse in the pack: no figure
    // The weapon could still be found, but without a horse animation createRole gives up on the
    // whole figure.
    EXPECT_FALSE(window().createRole());
}

class MountWindowAt369 : public MountWindowTest {
protected:
    // One below the limit of 370, the highest client version that must not show the weapon.
    int clientVersion() const override { return 369; }
};

TEST_F(MountWindowAt369, NoSuperWeaponBeforeVersion370) {
    // The weapon's files are present, so the client version is the only thing that can keep it
    // off.
    host.resources().addVirtualFile("ani/lookface/12");
    hero().setSuperWeaponId(12);
    auto rider = window().createRole();
    // The rider must still be made: the limit drops the weapon, not the figure.
    ASSERT_TRUE(rider);
    EXPECT_FALSE(rider->getRole()->getSuperWeaponAnimation());
}

using MountWindowAtVersion = AtCaseVersion<MountWindowTest, VersionGateCase>;
TEST_P(MountWindowAtVersion, TheSuperWeaponFromVersion370) {
    host.resources().addVirtualFile("ani/lookface/12");
    hero().setSuperWeaponId(12);
    auto rider = window().createRole();
    ASSERT_TRUE(rider);
    // The same setup runs for each case, and only the expected presence of the weapon differs.
    EXPECT_EQ(static_cast<bool>(rider->getRole()->getSuperWeaponAnimation()), GetParam().open);
}
// The values lie just below, on and just above the limit, which catches a shift by one in either
// direction.
INSTANTIATE_TEST_SUITE_P(Versions, MountWindowAtVersion,
                         ::testing::Values(VersionGateCase{369, false}, VersionGateCase{370, true}, VersionGateCase{371, true}));

TEST_F(MountWindowTest, TheSkillTipShowsTheSkillInsideTheWindow) {
    // Without a window showTip returns before it creates anything, so the stack stays empty.
    run([&] { window().showTip(12081); });
    EXPECT_TRUE(stackTags().empty()) << "no window: nothing";
    open();
    run([&] { window().showTip(12081); });
    // Keeps the last matching child, so when several tips hang on the window the newest one is
    // returned.
    auto tipOf = [&]() -> NodePtr {
        NodePtr found;
        if (NodePtr wnd = node("11011"))
            for (const NodePtr& c : wnd->getChildren())
                if (c->kind() == NodeKind::TipWindow) found = c;
        return found;
    };
    NodePtr empty = tipOf();
    ASSERT_TRUE(empty);
    // The tip is attached before the record is looked up, which is why it exists but has no
    // children.
    EXPECT_EQ(empty->getChildrenCount(), 0u) << "no item record: an empty tip";
    itemRecord(12081, "Charge");
    // Gives the level line a known prefix, so the full text can be compared below.
    host.text().set("str30328", "Level ");
    run([&] { window().showTip(12081); });
    NodePtr tip = tipOf();
    ASSERT_TRUE(tip);
    // Makes sure that the checks below look at the second tip and not at the empty one from the
    // first call.
    ASSERT_NE(tip, empty);
    std::vector<std::string> texts;
    // Collected in the order showTip adds them: name, icon, level line, caption, description. The
    // indexes below depend on that order.
    for (const NodePtr& c : tip->getChildren()) texts.push_back(c->displayText());
    // Guards texts[3], the highest index read below.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Charge");
    EXPECT_EQ(tip->getChildren()[0]->getColor(), color_yellow) << "level 81";
    EXPECT_TRUE(tip->getChildren()[1]->getChildByTag(8899)) << "the icon carries the level's effect";
    // Id 12081 has level 81, shown as step 5, level 1 after the prefix set above.
    EXPECT_EQ(texts[2], "Level (5/1)");
    EXPECT_EQ(texts[3], L("str30329"));
}

}  // namespace
