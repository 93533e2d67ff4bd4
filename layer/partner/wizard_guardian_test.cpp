// The guardian spirit 5904: its kinds by level, the window from the guardian record, the
// experience column, the attribute row and tips, the trainings, the floats and the bursts.
#include "layer/partner/partner_fixture.h"

#include "host/kit/action_node.h"
#include "host/kit/animation.h"
#include "host/sys/device.h"
#include "layer/partner/wizard_guardian.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Texts = std::vector<std::string>;

// Default record for the tests: level 25 falls in kind 2, and 30 of 120 experience fills a quarter
// of the column. A test changes just the fields it is about, so the expected texts elsewhere rest
// on these defaults.
struct GuardRow {
    std::string name = "Azure";
    int16_t level = 25;
    uint32_t currExp = 30, needExp = 120;
    std::string state = "*2Resting";
    uint8_t remain = 5;
    uint32_t money = 2000, gold = 20;
    std::string description = "A guardian";
    // Values are tenths of a percent and index 0 is slot 4, so 125 at index 1 is slot 5 with
    // 12.5%, and 9 at index 4 is slot 8 with 0.9%.
    std::array<uint16_t, 7> now{0, 125, 0, 0, 9, 0, 0};   // slots 4 to 10
    std::array<uint16_t, 7> next{0, 130, 40, 0, 10, 0, 0};

    // Writes the fields in the order the record is read from the stream. The bonuses of the next
    // level come last, so the final two bytes belong to slot 10.
    BodyBuilder body() const {
        BodyBuilder b;
        b.str(name).u16(static_cast<uint16_t>(level)).u32(currExp).u32(needExp).str(state).u8(remain).u32(money).u32(gold).str(description);
        for (uint16_t v : now) b.u16(v);
        for (uint16_t v : next) b.u16(v);
        return b;
    }
};

class Guardian : public PartnerTest {
protected:
    void open(const GuardRow& row = {}) { subMessage(LuaData_USERINFO_ELF_GUARD_OPEN, row.body()); }
    void train(uint32_t gain, uint8_t remain = 4, uint8_t critical = 0) {
        subMessage(LuaData_USERINFO_ELF_GUARD_TRAIN, BodyBuilder().u32(gain).u8(remain).u8(critical));
    }
    WizardGuardian& guardian() { return *layer->module<WizardGuardian>(); }
    // Gives -1 when there is no column, so a missing column can't pass for an empty one, whose
    // height is 0.
    double columnHeight() {
        auto column = ZUTypeCast::castNodeToImage(node("5904-6004"));
        return column ? column->getRealRect().size.height : -1;
    }
};

TEST_F(Guardian, TheHostAsksTheKindOfALevel) {
    // Takes both sides of each band's edge, such as 20 and 21. A negative level is neither 0 nor
    // in a band, so it gets 7.
    const std::pair<int64_t, int64_t> cases[] = {{0, 0},  {20, 1}, {21, 2}, {40, 2}, {41, 3}, {60, 3}, {61, 4}, {70, 4},
                                                 {71, 5}, {80, 5}, {81, 6}, {90, 6}, {91, 7}, {-1, 7}, {1, 1}};
    for (auto [level, kind] : cases) {
        // nID carries the level in and the kind out, so it must be set again before each call.
        host.reCall().setnID(level);
        call("getWizardKing");
        EXPECT_EQ(host.reCall().getnID(), kind) << "level " << level;
    }
}

TEST_F(Guardian, TheRecordOpensTheWindowWithItsTextsCostsAndKind) {
    // Set before the record arrives, because the gold training is hidden in a window opened
    // without this unlock.
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_EXTRA27, true);
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{5904});
    EXPECT_EQ(titlePicture(5904), "img/titile06.png") << "the window's title";
    EXPECT_EQ(text("5904-2"), "Azure(25" + L("str0266") + ")");
    EXPECT_EQ(text("5904-3"), "*9" + L("str0192") + " 30/120_*2Resting_");
    EXPECT_EQ(text("5904-12"), "5");
    EXPECT_EQ(text("5904-60"), L("str5101") + ":2000");
    EXPECT_EQ(text("5904-61"), L("str5101") + ":20");
    EXPECT_NE(text("5904-11").find("img/img5076.png"), std::string::npos);  // kind 2
    ASSERT_TRUE(node("5904-5"));
    EXPECT_TRUE(node("5904-5")->getIsVisible());
    ASSERT_TRUE(node("5904-1"));
    EXPECT_TRUE(node("5904-1")->getIsVisible());
    ASSERT_TRUE(node("5904-0"));
    EXPECT_EQ(node("5904-0")->getZOrder(), 20);
    ASSERT_TRUE(node("5904-6007"));
    EXPECT_EQ(node("5904-6007")->getPosition(), (ZUPoint{257, 168}));
    press("5904-5");
    EXPECT_EQ(text("888888"), "A guardian");
}

TEST_F(Guardian, ASecondRecordWhileTheWindowStandsRedrawsItInPlace) {
    open();
    GuardRow later;
    later.name = "Crimson";
    later.level = 45;
    later.currExp = 80;
    later.remain = 2;
    open(later);
    EXPECT_EQ(stackTags(), std::vector<int>{5904}) << "no second window";
    EXPECT_EQ(text("5904-2"), "Crimson(45" + L("str0266") + ")");
    EXPECT_EQ(text("5904-3"), "*9" + L("str0192") + " 80/120_*2Resting_");
    EXPECT_EQ(text("5904-12"), "2");
    // Level 45 lies in the band 41 to 60, so the portrait moves on from the 5076 of level 25.
    EXPECT_NE(text("5904-11").find("img/img5077.png"), std::string::npos) << "kind 3";
}

// Without the unlock the gold button, its frame and its cost stay in the tree but are hidden. The
// positions checked for the three money controls are those of this locked state.
TEST_F(Guardian, TheGoldTrainingWaitsForItsUnlock) {
    open();
    for (const char* path : {"5904-1", "5904-59", "5904-61"}) {
        ASSERT_TRUE(node(path)) << path;
        EXPECT_FALSE(node(path)->getIsVisible()) << path;
    }
    ASSERT_TRUE(node("5904-0"));
    EXPECT_EQ(node("5904-0")->getPosition(), (ZUPoint{125, 20}));
    ASSERT_TRUE(node("5904-58"));
    EXPECT_EQ(node("5904-58")->getPosition(), (ZUPoint{219, 16}));
    ASSERT_TRUE(node("5904-60"));
    EXPECT_EQ(node("5904-60")->getPosition(), (ZUPoint{229, 30}));
}

TEST_F(Guardian, TheAttributeRowPutsTheBonusesFirstAndDimsTheOnesToCome) {
    open();
    // Slots 5 and 8 give a bonus now, slot 6 only from the next level; 4, 7, 9, 10 nothing.
    ASSERT_TRUE(node("5904-205"));
    // Buttons stand 43 apart from x 35. Slots 5 and 8 come first because they give a bonus now;
    // slot 6 follows them despite its lower number, since its current value is 0 and its next is
    // 40.
    EXPECT_EQ(node("5904-205")->getPosition(), (ZUPoint{35, 110}));
    ASSERT_TRUE(node("5904-208"));
    EXPECT_EQ(node("5904-208")->getPosition(), (ZUPoint{35 + 43, 110}));
    ASSERT_TRUE(node("5904-206"));
    EXPECT_EQ(node("5904-206")->getPosition(), (ZUPoint{35 + 86, 110}));
    EXPECT_EQ(node("5904-205-1"), nullptr);
    ASSERT_TRUE(node("5904-206-1"));
    EXPECT_EQ(node("5904-206-1")->getBackgroundColor(), (ZUColor{0, 0, 0, 150}));
    for (const char* path : {"5904-204", "5904-207", "5904-209", "5904-210"}) EXPECT_EQ(node(path), nullptr) << path;
    press("5904-205");
    // The tip drops the tenths: 125 shows as 12, and 9 shows as 0. Slot 8 still gets a button
    // because its raw value isn't zero. A slot with a current bonus uses the str5059 label, a slot
    // still to come str5060 with the next level's value.
    EXPECT_EQ(text("888888"), L("str5059") + ":" + L("str5009") + " +12%");
    press("5904-208");
    EXPECT_EQ(text("888888"), L("str5059") + ":" + L("str5012") + " +0%");
    press("5904-206");
    EXPECT_EQ(text("888888"), L("str5060") + ":" + L("str5010") + " +4%");

    // A new record while open refreshes in place: slot 6 now gives its bonus and loses its cover.
    GuardRow later;
    // With 40 at index 2, slot 6 joins the current bonuses, which stand in slot order: 5, 6, 8. It
    // therefore moves from the third place to the second, x 78.
    later.now = {0, 125, 40, 0, 9, 0, 0};
    later.money = 9999;
    open(later);
    EXPECT_EQ(stackTags(), std::vector<int>{5904});
    EXPECT_EQ(node("5904-206-1"), nullptr);
    ASSERT_TRUE(node("5904-206"));
    EXPECT_EQ(node("5904-206")->getPosition(), (ZUPoint{35 + 43, 110}));
    EXPECT_EQ(text("5904-60"), L("str5101") + ":2000");  // the costs keep the first record's
}

TEST_F(Guardian, TheColumnNeverDividesByZeroAndStopsFull) {
    struct Case {
        uint32_t curr, need;
        double height;
    };
    // A full column is 168 high, so 30/120 gives 42. A need of 0 counts as full whatever the
    // experience, and 300/120, which would give 420, is held at 168.
    const Case cases[] = {{30, 120, 42}, {0, 0, 168}, {5, 0, 168}, {300, 120, 168}, {0, 120, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.curr) + "/" + std::to_string(c.need));
        // Closes the window of the previous case, so that each case builds a new one and doesn't
        // refresh the old.
        run([] { removeAllWindwoController(); });
        GuardRow row;
        row.currExp = c.curr;
        row.needExp = c.need;
        open(row);
        EXPECT_DOUBLE_EQ(columnHeight(), c.height);
        ASSERT_TRUE(ZUTypeCast::castNodeToImage(node("5904-6004")));
        EXPECT_EQ(ZUTypeCast::castNodeToImage(node("5904-6004"))->getRealRect().size.width, 60);
        ASSERT_TRUE(node("5904-6005"));
        ASSERT_TRUE(node("5904-6004"));
        // The surface rides half the column's height above the column's position: 21 for a height
        // of 42, and level with it for an empty column.
        EXPECT_DOUBLE_EQ(node("5904-6005")->getPosition().y, node("5904-6004")->getPosition().y + c.height / 2);
    }
}

// Both presses come without a reply in between, and both requests must go out: the first doesn't
// block the second.
TEST_F(Guardian, ATrainingSendsItsModeWithoutWaiting) {
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_EXTRA27, true);
    open();
    press("5904-0");
    press("5904-1");
    EXPECT_EQ(takeSent(), (Texts{"_MSG_USERINFO u16:USERINFO_ELF_GUARD_TRAIN u8:0 u32:0",
                                 "_MSG_USERINFO u16:USERINFO_ELF_GUARD_TRAIN u8:0 u32:1"}));
    EXPECT_FALSE(indicatorShown());
}

TEST_F(Guardian, ATrainingReplyAddsTheGainFloatsItAndMayBurst) {
    open();
    train(60, 4);
    EXPECT_EQ(guardian().elfGuardInfo->currExp, 90u);
    EXPECT_EQ(text("5904-12"), "4");
    EXPECT_EQ(text("5904-3"), "*9" + L("str0192") + " 90/120_*2Resting_");
    // 30 + 60 gives 90 of 120, and 168 * 90 / 120 is 126. The reply alone updates the text and the
    // column; no new record is needed.
    EXPECT_DOUBLE_EQ(columnHeight(), 126);
    EXPECT_EQ(text("5904-100-0"), L("str0192") + "+60");
    auto mover = std::dynamic_pointer_cast<ActionNode>(node("5904-100"));
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->getPosition(), (ZUPoint{275, 100}));
    EXPECT_EQ(mover->getMove()->to, (ZUPoint{275, 230}));
    // Lets go of the test's own share of the node, so that the test doesn't keep it alive after
    // the window removes it.
    mover.reset();
    train(0, 3);
    // A gain of 0 floats a different text, str0236 with +1, and leaves the experience alone. It
    // takes tag 101 because the first float is still moving under 100.
    EXPECT_EQ(text("5904-101-0"), L("str0236") + "+1");
    EXPECT_EQ(guardian().elfGuardInfo->currExp, 90u);
    tick(3.1);
    EXPECT_EQ(node("5904-100"), nullptr);
    EXPECT_EQ(node("5904-101"), nullptr);

    train(1, 3, 1);
    ASSERT_TRUE(ZUTypeCast::castNodeToAnimationNode(node("5904-6003")));
    EXPECT_EQ(ZUTypeCast::castNodeToAnimationNode(node("5904-6003"))->getGroup(), 1105);
    ASSERT_TRUE(ZUTypeCast::castNodeToAnimationNode(node("5904-6006")));
    EXPECT_EQ(ZUTypeCast::castNodeToAnimationNode(node("5904-6006"))->getGroup(), 1104);
    // Arrives while the burst of kind 1 is still playing, so the lookup must now find group 1106
    // under the tag and not the earlier 1105.
    train(1, 3, 2);
    ASSERT_TRUE(ZUTypeCast::castNodeToAnimationNode(node("5904-6003")));
    EXPECT_EQ(ZUTypeCast::castNodeToAnimationNode(node("5904-6003"))->getGroup(), 1106);
    // Runs just past the play time so both burst tags are empty. A burst left over here would make
    // the check of kind 3 below fail.
    tick(ZUAnimationFactory::kDefaultPlaySeconds + 0.1);
    EXPECT_EQ(node("5904-6003"), nullptr);
    EXPECT_EQ(node("5904-6006"), nullptr);
    train(1, 3, 3);  // no burst of kind 3
    EXPECT_EQ(node("5904-6003"), nullptr);
}

TEST_F(Guardian, WithElevenFloatsMovingTheTwelfthTakesTag100Again) {
    open();
    // No time passes between the replies, so no float ends and the eleven tags 100 to 110 all fill
    // up.
    for (int i = 0; i < 11; ++i) train(1);
    for (int tag = 100; tag <= 110; ++tag) EXPECT_NE(node("5904-" + std::to_string(tag)), nullptr) << tag;
    train(7);
    ASSERT_TRUE(getRunningScene()->getUINode()->getChildByTag(5904));
    // The twelfth float joins the one already under tag 100 and doesn't replace it. A path names a
    // single node, so the children with that tag are counted instead.
    EXPECT_EQ(getRunningScene()->getUINode()->getChildByTag(5904)->getChildrenByTag(100).size(), 2u);
}

TEST_F(Guardian, ARecordCutShortOrATrainingAfterTheCloseChangesNothing) {
    std::vector<uint8_t> cut = GuardRow{}.body().bytes();
    // Drops the last byte of slot 10's next bonus. Everything before it is intact, yet the record
    // must be refused whole: no window and no stored part.
    cut.resize(cut.size() - 1);
    host.deliverSubMessage(LuaData_USERINFO_ELF_GUARD_OPEN, cut);
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_FALSE(guardian().elfGuardInfo.has_value());
    open();
    run([] { removeAllWindwoController(); });
    // Closing the window also clears the record, so the late training reply has nothing to add its
    // gain to and must not create a record or a window.
    EXPECT_FALSE(guardian().elfGuardInfo.has_value());
    train(10);
    EXPECT_FALSE(guardian().elfGuardInfo.has_value());
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(Guardian, AnEmptyDescriptionHidesItsButtonAndAnEmptyStateItsLine) {
    GuardRow row;
    row.description = "";
    row.state = "";
    open(row);
    ASSERT_TRUE(node("5904-5"));
    EXPECT_FALSE(node("5904-5")->getIsVisible());
    // The text ends right after the experience, with no trace of the state's own line.
    EXPECT_EQ(text("5904-3"), "*9" + L("str0192") + " 30/120_");
}

}  // namespace
