// The mount skill page: the skill list's sub-messages, the cells, the selected skill's target
// level, requirements and costs, the level-up request and its refusals.
#include "layer/mount/skill_page.h"
#include "tests/support/case_version.h"

#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "layer/framework/global_define.h"
#include "layer/mount/mount_fixture.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Supplies the item and study records, the player's merit and the helpers that the tests below
// share.
class SkillPageTest : public MountTest {
protected:
    void SetUp() override {
        MountTest::SetUp();
        // Skill type 12 at levels 20, 21, 139 and 140; type 13 at 1 and 2.
        for (uint32_t level : {20u, 21u, 139u, 140u}) {
            itemRecord(12000 + level, "Charge " + std::to_string(level), 40);
            // Each listed level of type 12 costs 5 pills and 100 merit and needs total mount level
            // 30.
            study(12000 + level, 5, 100, 30);
        }
        // Type 13 has no study records, so its costs stay blank. Level 3 is there as the target of
        // level 2.
        for (uint32_t level : {1u, 2u, 3u}) itemRecord(13000 + level, "Guard", 41);
        host.resources().addVirtualFile("Skill/40.png");
        host.text().set("str30512", "Next ");
        // Enough merit for the cost of 100, so a test that wants a shortfall lowers it.
        hero().heroInfo().dwBattleHonor = 1000;
    }
    MountSkillPage& skillPage() { return *layerModule<MountSkillPage>(); }
    void study(uint32_t id, uint32_t pills, uint32_t merit, int32_t level) {
        MagicStudyRecord r;
        r.id = id;
        r.money = pills;
        r.godexp = merit;
        r.need_level = level;
        tables().setMagicStudy(id, r);
    }
    void pills(uint32_t n) {
        // Removing the earlier stack first makes the call set the amount instead of adding to it;
        // 0 leaves no pills.
        host.bag().removeItem(900);
        if (n == 0) return;
        BagItem b;
        b.id = 900;
        b.idType = 3901000032u;
        b.amount = n;
        host.bag().addItem(b);
    }
    // Completes a path below the right panel, tag 3 of the page.
    std::string right(const std::string& rest) const { return pagePath(3) + "-3-" + rest; }
    std::shared_ptr<ZUButton> levelUp() const { return ZUTypeCast::castNodeToButton(node(right("14"))); }
    // Opens the window at a total level and shows the skill page.
    void showSkillPage(uint32_t level = 40) {
        open({.level = level});
        selectPage(3);
    }
};

class SkillPageAt339 : public SkillPageTest {
protected:
    int clientVersion() const override { return 339; }
};

// At 339 load returns before it subscribes, so the panel is built but gets no cells.
TEST_F(SkillPageAt339, NothingIsSubscribedBeforeVersion340) {
    for (uint32_t id : {LuaData_SCRIPT_MAGICTYPE_QUERY_END_MAGIC_HOESE, LuaData_SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE,
                        LuaData_SCRIPT_MAGICTYPE_UPDATE_MAGIC_HOESE})
        EXPECT_EQ(host.luaData()->subscriberCount(id), 0u) << id;
    showSkillPage();
    ASSERT_TRUE(node(pagePath(3) + "-2"));
    EXPECT_EQ(node(pagePath(3) + "-2")->getChildrenCount(), 0u) << "the page stays empty";
}

using SkillPageAtVersion = AtCaseVersion<SkillPageTest, VersionGateCase>;
TEST_P(SkillPageAtVersion, TheSkillRepliesFromVersion340) {
    for (uint32_t id : {LuaData_SCRIPT_MAGICTYPE_QUERY_END_MAGIC_HOESE, LuaData_SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE,
                        LuaData_SCRIPT_MAGICTYPE_UPDATE_MAGIC_HOESE})
        EXPECT_EQ(host.luaData()->subscriberCount(id), GetParam().open ? 1u : 0u) << id;
}
// The versions lie just below, at and just above the gate.
INSTANTIATE_TEST_SUITE_P(Versions, SkillPageAtVersion,
                         ::testing::Values(VersionGateCase{339, false}, VersionGateCase{340, true}, VersionGateCase{341, true}));

TEST_F(SkillPageTest, TheListArrivesBeforeTheWindowAndShowsWhenThePageIsBuilt) {
    // The list is delivered with no window open, so it must be stored while every lookup of the
    // page fails.
    skills({{12, 21}, {13, 1}, {13, 2}, {13, 3}});
    EXPECT_TRUE(skillPage().m_stAllMagicInfo) << "kept without a window";
    showSkillPage();
    const std::string cells = pagePath(3) + "-2-";
    EXPECT_EQ(text(cells + "1-2"), "Charge 21");
    ASSERT_TRUE(node(cells + "1-2"));
    EXPECT_EQ(node(cells + "1-2")->getColor(), color_green);
    // Level 21 is the first level of step 2, as 20 levels make a step.
    EXPECT_EQ(text(cells + "1-3"), "2-1");
    EXPECT_TRUE(node(cells + "1-1-8899")) << "level 21 carries the green effect";
    ASSERT_TRUE(node(cells + "4"));
    ASSERT_TRUE(node(cells + "1"));
    // Four skills are needed to reach a second row of the three-column grid.
    EXPECT_EQ(node(cells + "4")->getPosition().x, node(cells + "1")->getPosition().x) << "second row, first column";
    EXPECT_LT(node(cells + "4")->getPosition().y, node(cells + "1")->getPosition().y);
    EXPECT_TRUE(node(cells + "1-1-1250")) << "position 1 is selected";
    EXPECT_EQ(skillPage().m_choiceBtn, 1);
    // The query sub-message is taken and ignored; after the close the list is gone.
    skills({{12, 139}}, LuaData_SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE);
    // Had the query sub-message been read, the first cell would now show level 139.
    EXPECT_EQ(text(cells + "1-2"), "Charge 21");
    run([] { removeWindowCtrlByTag(11011); });
    EXPECT_FALSE(skillPage().m_stAllMagicInfo);
}

TEST_F(SkillPageTest, TheTargetLevelIsTheNextOneUpTo140) {
    // The three entries cover a change of step, the last level that can still rise, and the top.
    skills({{12, 20}, {12, 139}, {12, 140}});
    showSkillPage();
    EXPECT_EQ(text(pagePath(3) + "-3-14"), "str30322") << "the level-up button";
    EXPECT_EQ(skillPage().m_levUpSkill, 12021u);
    ASSERT_TRUE(node(right("9")));
    // The target, level 21, is already green while the cell of level 20 is still white.
    EXPECT_EQ(node(right("9"))->getColor(), color_green) << "the next level's grade";
    ASSERT_TRUE(node(pagePath(3) + "-2-1-2"));
    EXPECT_EQ(node(pagePath(3) + "-2-1-2")->getColor(), color_white) << "the cell shows the level it has";
    // The path names the cell panel, cell 2 and icon 2.
    press(pagePath(3) + "-2-2-2");
    EXPECT_EQ(skillPage().m_levUpSkill, 12140u);
    // Level 140 is the twentieth level of step 7, since six full steps make 120.
    EXPECT_EQ(text(right("9")), "Next (7/20)");
    press(pagePath(3) + "-2-3-3");
    EXPECT_EQ(skillPage().m_levUpSkill, 12140u);
    EXPECT_EQ(text(right("11-16")), L("str6271"));
    EXPECT_EQ(levelUp()->getButtonType(), 3);
    press(right("14"));
    EXPECT_TRUE(messages().empty()) << "the top level refuses without a reason";
    EXPECT_TRUE(sent().empty());
    // Merit 1000 covers 100 and is marked *3; with no pills in the bag the 5 is marked *2.
    EXPECT_EQ(text(right("20-5000")), "*0" + L("str30238") + " *3100  *0" + L("str30325") + " *25") << "level 140's costs";
}

// Pills, merit and mount level are tested in that order and the last one short picks the message,
// so each case expects the message of its rightmost shortfall.
TEST_F(SkillPageTest, RequirementsMarkWhatIsShortAndTheRefusalNamesTheLastShortfall) {
    struct Case {
        const char* name;
        uint32_t pills, merit, mountLevel;
        std::string refusal;
    };
    const Case cases[] = {
        {"pills short", 0, 1000, 40, "str30347"},
        {"pills and merit short", 0, 10, 40, "str30348"},
        {"all three short", 0, 10, 25, "str30349"},
        {"merit short", 9, 10, 40, "str30348"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages of the case before would otherwise fail the comparison below.
        messages().clear();
        pills(c.pills);
        hero().heroInfo().dwBattleHonor = c.merit;
        skills({{12, 20}});
        showSkillPage(c.mountLevel);
        EXPECT_EQ(levelUp()->getButtonType(), 3);
        press(right("14"));
        EXPECT_EQ(messages(), Strings{L(c.refusal)});
        EXPECT_TRUE(sent().empty());
        // Closing drops the list and the selection, so the next case starts from nothing.
        run([] { removeWindowCtrlByTag(11011); });
    }
}

TEST_F(SkillPageTest, TheRequirementLinesAndTheLevelUpRequest) {
    // Exactly the cost, which shows that the comparison lets an equal amount through.
    pills(5);
    skills({{12, 20}});
    showSkillPage(40);
    // A total level of 30 reads as step 2, level 10, and no part carries the *2 mark.
    EXPECT_EQ(text(right("11-16")), L("str30326") + "5_" + L("str9136") + "100_" + L("str9137") + "2-10");
    EXPECT_EQ(levelUp()->getButtonType(), 1);
    press(right("14"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1818);
    // The action takes two bytes and the two numbers four each, low byte first: 12021 is 0x2EF5,
    // sent as F5 2E 00 00.
    EXPECT_EQ(bytesSent(0), (std::vector<uint8_t>{71, 0, 0, 0, 0, 0, 0xF5, 0x2E, 0, 0})) << "71, 0, 12021";
    EXPECT_TRUE(indicatorShown());
}

TEST_F(SkillPageTest, UpdatesChangeOnlyListedSkillsAndKeepTheSelection) {
    skills({{12, 20}, {13, 1}});
    showSkillPage();
    press(pagePath(3) + "-2-2-2");
    // Type 14 is unknown to the list and stands first, so the entry after it must still be
    // applied.
    skills({{14, 5}, {13, 2}}, LuaData_SCRIPT_MAGICTYPE_UPDATE_MAGIC_HOESE);
    ASSERT_EQ(skillPage().m_stAllMagicInfo->Data.size(), 2u) << "type 14 is not added";
    EXPECT_EQ(skillPage().m_stAllMagicInfo->Data[0].ucLevel, 20);
    EXPECT_EQ(skillPage().m_stAllMagicInfo->Data[1].ucLevel, 2);
    EXPECT_EQ(skillPage().m_choiceBtn, 2);
    EXPECT_TRUE(node(pagePath(3) + "-2-2-2-1250"));
    // The redraw after the update has moved the target on from 13002.
    EXPECT_EQ(skillPage().m_levUpSkill, 13003u);
}

TEST_F(SkillPageTest, ACutListIsDroppedWhole) {
    skills({{12, 20}});
    const std::vector<uint8_t> whole = BodyBuilder().u32(0).u8(2).u32(12).u8(139).u32(13).u8(1).bytes();
    // Without its last byte the second record has a type but no level. The first record is
    // complete and must be refused all the same.
    host.deliverSubMessage(LuaData_SCRIPT_MAGICTYPE_QUERY_END_MAGIC_HOESE, std::vector<uint8_t>(whole.begin(), whole.end() - 1));
    ASSERT_TRUE(skillPage().m_stAllMagicInfo);
    EXPECT_EQ(skillPage().m_stAllMagicInfo->Data.size(), 1u);
    // The header promises 200 records and none follow.
    host.deliverSubMessage(LuaData_SCRIPT_MAGICTYPE_UPDATE_MAGIC_HOESE, {0, 0, 0, 0, 200});
    EXPECT_EQ(skillPage().m_stAllMagicInfo->Data[0].ucLevel, 20);
}

}  // namespace
