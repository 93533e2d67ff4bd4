// The turntable event: its info parts, the target search, the spin's phases on the fake clock and the
// award display.
#include "layer/lottery/turntable.h"

#include "host/game/table_parser.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// In the order and with the meaning of the record's fields in the stream: 16 bits for the award
// type, then 32 each for the item type and the amount.
struct Slot {
    uint32_t award, type, num;
};

// Runs the module against a fake host: replies are built byte by byte, time moves only by tick,
// and nodes are found by their tag paths.
class TurnTableTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ItemImages", "ChargeFirst",
                     "NewTurnTable"});
        // The pictures must exist for the code under test to go on: showMoveAnimation, for one,
        // builds no award line without img/img2077.pn.
        for (const char* p : {"img/new00002.png", "img/new00003.png", "item/2001001.jp", "img/img2077.pn",
                              "2.6/zhuanpan/new01265.pn", "img/new00530.png", "2.6/zhuanpan/new01262.png"})
            host.resources().addVirtualFile(p);
        for (uint32_t i = 0; i < 3; ++i) {
            ItemInfoRecord r;
            r.id = 3900000100 + i;
            r.name = "Item" + std::to_string(i);
            r.icon = 800 + i;
            TableParser::getSingleton()->items().set(r);
            host.resources().addVirtualFile("item/" + std::to_string(800 + i) + ".jp");
        }
        // The one text given a value, as it needs a number filled in. Other keys show up as
        // themselves, which is why the tests expect names such as strke000052 on screen.
        host.text().set("strke000044", "%d left");
    }
    // Eight slots: money 10000 on slot 2, money 50000 on slot 5, items elsewhere.
    static std::vector<Slot> wheel() {
        return {{0, 3900000100, 1}, {1, 1, 10000}, {0, 3900000101, 3}, {0, 3900000102, 1},
                {1, 1, 50000},      {4, 4, 500},   {0, 3900000101, 7}, {5, 5, 20}};
    }
    // Builds the reply in the order turntableInfo reads it, behind the 16-bit sub-action: days,
    // draws, last day, count, slots.
    static BodyBuilder part(uint32_t sub, uint32_t days, uint32_t draws, const std::vector<Slot>& slots,
                            uint32_t lastDay = 20270531) {
        BodyBuilder b;
        b.u16(sub).u8(days).u32(draws).u32(lastDay).u8(static_cast<uint32_t>(slots.size()));
        for (const Slot& s : slots) b.u16(s.award).u32(s.type).u32(s.num);
        return b;
    }
    // Two counted lists, currencies first, as stPriceInfo::read expects them.
    static BodyBuilder award(uint32_t sub, const std::vector<std::pair<uint32_t, uint32_t>>& currencies,
                             const std::vector<std::pair<uint32_t, uint32_t>>& items) {
        BodyBuilder b;
        b.u16(sub).u8(static_cast<uint32_t>(currencies.size()));
        for (auto [id, num] : currencies) b.u32(id).u32(num);
        b.u8(static_cast<uint32_t>(items.size()));
        for (auto [id, num] : items) b.u32(id).u32(num);
        return b;
    }
    // Plays the whole opening with an empty first part and the slots in the last one. The request
    // sent is taken off at the end, so a test sees just its own.
    void open(uint32_t draws = 12, uint32_t days = 0, const std::vector<Slot>& slots = wheel()) {
        run([] { NewTurnTable_sendOpenWindowMsg(); });
        reply(_MSG_GIFTINFO, part(42, days, draws, {}));
        reply(_MSG_GIFTINFO, part(43, days, draws, slots));
        takeSentNumbers();
    }
    NewTurnTableModule& table() { return *layerModule<NewTurnTableModule>(); }
    // The slot lit now, 0 when none.
    int lit() {
        // The lit slot is known by its background picture, the one step() sets.
        for (int k = 1; k <= 8; ++k) {
            auto b = ZUTypeCast::as<ZUButton>(node("9205-1-" + std::to_string(10 + k)));
            if (b && b->getBackgroundImage() == RES("img/new00003.png")) return k;
        }
        return 0;
    }
    // Ticks of 10 ms until the wheel stands; the steps made in each phase.
    std::pair<int, int> spin() {
        int fast = 0, slow = 0, angle = table().m_nAngle;
        for (int i = 0; i < 1000 && (table().m_spin.running()); ++i) {
            // Read before the tick, because the step that ends the fast phase sets the slow speed
            // itself and would be counted wrongly. 0.06 lies between the fast gap of 0.05 and the
            // first slow one of 0.10.
            const bool wasFast = table().m_speed && *table().m_speed < 0.06;
            tick(0.01);
            // The angle changes with each step, even from 360 to 45, so it serves as a step
            // counter.
            if (table().m_nAngle != angle) {
                angle = table().m_nAngle;
                (wasFast ? fast : slow)++;
            }
        }
        return {fast, slow};
    }
};

TEST_F(TurnTableTest, InfoPartsOpenTheWindowOnTheLastPart) {
    run([] { NewTurnTable_sendOpenWindowMsg(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:42"});
    // All slots come in the first part, so the window must wait for the closing one although the
    // wheel is already full.
    reply(_MSG_GIFTINFO, part(42, 0, 12, wheel()));
    EXPECT_FALSE(node("9205"));
    reply(_MSG_GIFTINFO, part(43, 0, 12, {}));
    ASSERT_TRUE(node("9205-1-21"));
    EXPECT_EQ(table().m_nTurnTableInfo->size(), 8u) << "eight in the first part, none in the last";
    EXPECT_EQ(text("9205-1-19"), "12 left");
    EXPECT_EQ(text("9205-1-20"), "strke0000545strdov0001031strdov0001224:00");
    // 10000 on slot 2 and 50000 on slot 5 are shown as 1 and 5 of the unit.
    EXPECT_EQ(text("9205-1-12-1"), "1str0285");
    EXPECT_EQ(text("9205-1-15-1"), "5str0285");
}

TEST_F(TurnTableTest, PartsOfAHundredAreReadAndOfMoreAreNot) {
    run([] { NewTurnTable_sendOpenWindowMsg(); });
    reply(_MSG_GIFTINFO, part(42, 0, 1, std::vector<Slot>(100, {0, 3900000100, 1})));
    EXPECT_EQ(table().m_nTurnTableInfo->size(), 100u);
    reply(_MSG_GIFTINFO, part(43, 0, 1, std::vector<Slot>(101, {0, 3900000100, 1})));
    EXPECT_FALSE(node("9205")) << "a part over the cap opens nothing";
    // The refused part is dropped whole, so the hundred slots read before it stay as they were.
    EXPECT_EQ(table().m_nTurnTableInfo->size(), 100u);
}

TEST_F(TurnTableTest, TheTargetTable) {
    // The third case meets slot 3 by its item before slot 5 by its money. The fourth wins 9 of an
    // item that stands on slot 4 with amount 1, which matches because ten draws ignore amounts.
    struct Case {
        const char* what;
        uint32_t sub;
        std::vector<std::pair<uint32_t, uint32_t>> currencies, items;
        int target;
    } cases[] = {
        {"one draw of money 50000", 44, {{1, 50000}}, {}, 5},
        {"ten draws of money 50000", 45, {{1, 50000}}, {}, 2},
        {"currency and item: the earlier slot", 44, {{1, 50000}}, {{3900000101, 3}}, 3},
        {"an item on the wheel", 45, {}, {{3900000102, 9}}, 4},
        {"empty lists", 44, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        reply(_MSG_GIFTINFO, award(c.sub, c.currencies, c.items));
        EXPECT_EQ(table().m_num, c.target);
        // Closing clears the slot list and the running spin, so the next case starts from a fresh
        // wheel.
        run([] { REMOVE_CTRL_BY_TAG(9205); });
    }
}

TEST_F(TurnTableTest, FastPhaseLengthByTargetAndNineSlowSteps) {
    // The wheel starts on slot 1. For target 2 the eighth step is back on slot 1, just before it,
    // and the fast phase ends. For target 1 slot 8 is first lit at step 7, one too early, so it
    // takes another turn to step 15.
    for (auto [target, fastSteps, litAfterFast] : {std::tuple{2, 8, 1}, std::tuple{1, 15, 8}}) {
        SCOPED_TRACE(target);
        open();
        const std::vector<std::pair<uint32_t, uint32_t>> items = {{target == 1 ? 3900000100u : 0u, 1}};
        reply(_MSG_GIFTINFO, target == 2 ? award(44, {{1, 10000}}, {}) : award(44, {}, items));
        ASSERT_EQ(table().m_num, target);
        // Stops one step short, to show that the speed changes on exactly the last fast step.
        for (int i = 0; i < fastSteps - 1; ++i) tick(0.05);
        EXPECT_DOUBLE_EQ(*table().m_speed, 0.05);
        tick(0.05);
        EXPECT_DOUBLE_EQ(*table().m_speed, 0.10) << "the slow phase begins";
        EXPECT_EQ(lit(), litAfterFast);
        const auto [fast, slow] = spin();
        EXPECT_EQ(fast, 0);
        EXPECT_EQ(slow, 9);
        EXPECT_EQ(lit(), target);
        EXPECT_TRUE(node("9205-1-" + std::to_string(100 + target))) << "the flight starts";
        EXPECT_TRUE(node("9205-1-" + std::to_string(200 + target)));
        tick(1.0);
        EXPECT_FALSE(node("9205-1-" + std::to_string(100 + target))) << "gone a second later";
        ASSERT_TRUE(node("9205-1-6"));
        // Target 2 takes 8 + 9 = 17 steps and ends at 45 degrees; target 1 takes 24 and ends at
        // 360, not 0.
        EXPECT_DOUBLE_EQ(node("9205-1-6")->getRotation(), table().m_nAngle) << "the pointer ends its turns there";
        run([] { REMOVE_CTRL_BY_TAG(9205); });
    }
}

TEST_F(TurnTableTest, DrawsLeftGreyTheTenDrawsAndOnlyOneDrawWaits) {
    open(12);
    press("9205-1-21");
    // Takes the wait away but brings no award, so the second press must be held back by
    // m_drawAsked.
    run([] { CLOSE_WAIT(); });
    press("9205-1-21");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:44"}) << "one request while it is unanswered";
    reply(_MSG_GIFTINFO, award(44, {{1, 10000}}, {}));
    EXPECT_EQ(table().m_nData, 11);
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("9205-1-8")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("9205-1-8"))->getButtonType(), ZUButton::EnumBtnType9Atlas);
    // The wheel has to stand before the next press, as a running spin refuses draws.
    spin();
    press("9205-1-8");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:45"});
    reply(_MSG_GIFTINFO, award(45, {{1, 10000}}, {}));
    // Ten off the 11 left; with 1 remaining the ten-draw button turns grey.
    EXPECT_EQ(table().m_nData, 1);
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("9205-1-8")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("9205-1-8"))->getButtonType(), ZUButton::EnumBtnTypeAsh);
}

TEST_F(TurnTableTest, DaysBeforeTheStartBlockDrawing) {
    // Twelve draws are left, so it is the three days alone that block the press.
    open(12, 3);
    for (const auto& [path, caption] :
         {std::pair{"9205-1-7", "strke000045"}, std::pair{"9205-1-8", "strke000046"}, std::pair{"9205-1-9", "str20003"}})
        EXPECT_EQ(text(path), caption) << path;
    auto one = ZUTypeCast::as<ZUButton>(node("9205-1-21"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->getTitleImage(), RES("2.6/zhuanpan/new01265.pn"));
    EXPECT_EQ(one->getChildrenCount(), 1u) << "the day count in digits";
    ASSERT_TRUE(node("9205-1-20"));
    EXPECT_FALSE(node("9205-1-20")->isShownOnScreen());
    press("9205-1-21");
    EXPECT_EQ(text("788889"), "strke000052");
    EXPECT_TRUE(takeSentNumbers().empty());
}

TEST_F(TurnTableTest, TenDrawDisplayShowsEachKindOnce) {
    std::vector<Slot> slots = wheel();
    slots[5] = {1, 1, 7};  // slot 6 holds money too
    open(12, 0, slots);
    press("9205-1-8");
    // 60000 stands on no slot, so the money is matched by its kind. The item is on slots 3 and 7,
    // and the lower one shows it.
    reply(_MSG_GIFTINFO, award(45, {{1, 60000}}, {{3900000101, 3}}));
    spin();
    EXPECT_TRUE(node("9205-1-202")) << "money once, on slot 2";
    EXPECT_FALSE(node("9205-1-206"));
    EXPECT_TRUE(node("9205-1-203")) << "the item on slot 3";
    EXPECT_FALSE(node("9205-1-207")) << "and not again on slot 7";
    EXPECT_NE(dump().find("Item1X3"), std::string::npos);
}

TEST_F(TurnTableTest, AnAwardOnNoSlotStopsWithoutADisplay) {
    open();
    press("9205-1-21");
    // Currency 9 is not on this wheel, so the target is 0 and the wheel stops after its fast
    // steps.
    reply(_MSG_GIFTINFO, award(44, {{9, 1}}, {}));
    spin();
    EXPECT_FALSE(table().m_spin.running()) << "the wheel stands";
    EXPECT_FALSE(table().m_bRet);
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(node("9205-1-" + std::to_string(200 + k)));
}

TEST_F(TurnTableTest, CloseStopsTheSpinAndALateAwardIsIgnored) {
    open();
    press("9205-1-21");
    // Counted after the press and before the award, so the one entry more is the spin's.
    const size_t idle = host.scheduler().entryCount();
    reply(_MSG_GIFTINFO, award(44, {{1, 10000}}, {}));
    // Four fast steps at most, so the window closes in the middle of the fast phase.
    tick(0.2);
    ASSERT_EQ(host.scheduler().entryCount(), idle + 1) << "the spin's one entry";
    press("9205-1-5");
    EXPECT_FALSE(node("9205"));
    EXPECT_EQ(host.scheduler().entryCount(), idle) << "gone with the window";
    EXPECT_FALSE(table().m_spin.running());
    EXPECT_FALSE(table().m_nTurnTableInfo);
    reply(_MSG_GIFTINFO, award(44, {{1, 10000}}, {}));
    EXPECT_FALSE(table().m_spin.running());
    EXPECT_FALSE(table().m_nItemInfo);
    run([] { SHOW_WAIT(); });
    // Says two currencies but ends inside the first. The wait shown just before must still end,
    // since turntableAward closes it before reading.
    reply(_MSG_GIFTINFO, BodyBuilder().u16(44).u8(2).u32(1));  // cut
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(table().m_nItemInfo) << "a cut award is not kept";
    EXPECT_FALSE(node("9205"));
}

}  // namespace
