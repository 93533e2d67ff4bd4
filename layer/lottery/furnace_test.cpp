// The furnace: its entry closes the minigame chooser and shows the closed-feature notice; window
// 9004 opens on the server's open-menu reply, offers each slot the action its completeness and
// the player's gold allow, and sends the slot's request.
#include "layer/lottery/furnace.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/kit/item_tip.h"
#include "layer/daily/daily.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct Slot {
    uint32_t quality, completeness, rewards;
};

class FurnaceTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "sanlogin", "furnace"});
    }
    void setGold(uint32_t gold) { host.hero().heroInfo().dwEMoney = gold; }
    // The open-menu reply, as the host hands it on (sub-message 3310).
    void openMenu(const std::vector<Slot>& slots) {
        BodyBuilder b;
        b.u32(static_cast<uint32_t>(slots.size()));
        for (const Slot& s : slots) {
            b.u8(s.quality).u32(s.completeness).u32(s.rewards);
            for (uint32_t i = 0; i < s.rewards; ++i) b.u32(100 + i).u32(1);
        }
        subMessage(3310, b);
    }
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::as<ZUButton>(node(path)); }
    std::string title(const std::string& path) {
        auto b = button(path);
        return b ? b->getTitleImage() : "";
    }
    int look(const std::string& path) {
        auto b = button(path);
        return b ? b->getButtonType() : -1;
    }
    FurnaceModule& furnace() { return *layerModule<FurnaceModule>(); }
    int stackCount(int tag) {
        int n = 0;
        for (int t : stackTags()) n += t == tag;
        return n;
    }
    uint32_t tipShown() {
        auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
        return tip ? tip->getItemType() : 0;
    }
};

TEST_F(FurnaceTest, EntryClosesTheChooserAndShowsTheNotice) {
    run([] { sanlogin_qql(); });
    ASSERT_EQ(stackTags(), std::vector<int>{9007});
    takeMessages();
    sentNumbers();
    run([] { furnace_Click(); });
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(takeMessages(), Texts{"str6194"});
    EXPECT_TRUE(sentNumbers().empty()) << "no request";
    // with no chooser up it still answers, and opens no window
    run([] { furnace_Click(); });
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(takeMessages(), Texts{"str6194"});
    EXPECT_TRUE(sentNumbers().empty());
}

TEST_F(FurnaceTest, OpenMenuReplyOpensTheWindowUnaskedAndRefreshesItInPlace) {
    setGold(10000);
    openMenu({});
    ASSERT_EQ(stackCount(9004), 1) << "a reply with no slots opens the window in its build state";
    for (const char* path : {"9004-10018-10035", "9004-10020-10040", "9004-10022-10057", "9004-10018-10032"})
        EXPECT_EQ(text(path), "label_text") << path;
    for (const char* path : {"9004-10018-10048", "9004-10020-10049", "9004-10022-10050", "9004-10018-10071"}) {
        press(path);
        EXPECT_TRUE(sentNumbers().empty()) << path << " does nothing";
    }
    EXPECT_TRUE(node("9004-10026") && node("9004-10027") && node("9004-10028") && node("9004-10064"));
    openMenu({{0, 0, 1}, {0, 40, 1}, {3, 100, 1}});
    EXPECT_EQ(stackCount(9004), 1) << "no second window";
    EXPECT_EQ(text("9004-10018-10035"), "str5176");
    EXPECT_EQ(text("9004-10020-10036"), "str5180");
    EXPECT_EQ(text("9004-10022-10037"), "str5182");
    EXPECT_EQ(text("9004-10020-10040"), "40%");
    EXPECT_EQ(text("9004-10018-10038"), "0%");
    EXPECT_EQ(text("9004-10022-10041"), "100%");
    EXPECT_EQ(text("9004-10020-10033"), "str5175");
    EXPECT_EQ(text("9004-10022-10057"), "str5141");
    openMenu({});
    EXPECT_EQ(text("9004-10020-10036"), "str5180") << "an empty reply changes nothing on screen";
    EXPECT_TRUE(furnace().m_tmpfurnace.TreeInfo.empty()) << "but replaces the slot data";
    press("9004-10018-10048");
    EXPECT_TRUE(sentNumbers().empty()) << "a slot the latest reply did not deliver does nothing";
}

TEST_F(FurnaceTest, SlotTableOfGatesCompletenessAndQuality) {
    struct Case {
        const char* what;
        std::vector<Slot> slots;
        uint32_t gold;
        std::string panel, action, status;
        const char* title;
        int look;
        const char* statusText;
        Texts sent;  // empty: the press opens the "str0439" prompt
    } cases[] = {
        {"idle below the start gate", {{0, 0, 1}}, 299, "10018", "10048", "10035", "img/new00261.png", 1, "str5176",
         {}},
        {"idle at the start gate", {{0, 0, 1}}, 300, "10018", "10048", "10035", "img/new00260.png", 0, "str5176",
         {"1821 u16:18 u8:1"}},
        {"running at the speed-up gate", {{0, 0, 1}, {0, 40, 1}}, 50, "10020", "10049", "10036", "img/new00212.png", 0,
         "str5180", {"1821 u16:20 u8:2"}},
        {"running below the speed-up gate", {{0, 0, 1}, {0, 40, 1}}, 49, "10020", "10049", "10036", "img/new00213.png",
         1, "str5180", {}},
        {"ready", {{0, 0, 1}, {0, 0, 1}, {3, 100, 1}}, 0, "10022", "10050", "10037", "img/new00210.png", 0, "str5182",
         {"1821 u16:19 u8:3"}},
        {"finished with another quality", {{0, 0, 1}, {0, 0, 1}, {1, 100, 1}}, 100000, "10022", "10050", "10037",
         "img/new00213.png", 1, "label_text", {}},
        {"slot 3 idle at 4500", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, 4500, "10022", "10050", "10037", "img/new00260.png",
         0, "str5178", {"1821 u16:18 u8:3"}},
        {"slot 3 idle at 4499", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, 4499, "10022", "10050", "10037", "img/new00261.png",
         1, "str5178", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setGold(c.gold);
        openMenu(c.slots);
        const std::string action = "9004-" + c.panel + "-" + c.action;
        EXPECT_EQ(title(action), RES(c.title));
        EXPECT_EQ(look(action), c.look);
        EXPECT_EQ(text("9004-" + c.panel + "-" + c.status), c.statusText);
        press(action);
        EXPECT_EQ(sentNumbers(), c.sent);
        EXPECT_EQ(text("888889"), c.sent.empty() ? "str0439" : "") << "the recharge question, only when nothing went";
        if (c.sent.empty()) {
            press("888889-1");
            EXPECT_EQ(ZUPay::getSingleton()->calls(), Texts{"ShowPlatformPayWnd"});
        }
        ZUPay::getSingleton()->clearCalls();
        run([] { REMOVE_CTRL_BY_TAG(9004); });
    }
}

TEST_F(FurnaceTest, BarFillFollowsTheCompletenessAndReplacesAnyOlderFill) {
    setGold(10000);
    openMenu({{0, 0, 1}, {0, 40, 1}});
    auto track = node("9004-10020-10030");
    ASSERT_TRUE(track);
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(track));
    EXPECT_EQ(ZUTypeCast::as<ZUImage>(track)->getFile(), RES("img/new00014.png"));
    EXPECT_DOUBLE_EQ(track->getScaleX(), 0.7);
    auto fill = track->getChildByTag(40);
    ASSERT_TRUE(fill);
    EXPECT_DOUBLE_EQ(fill->getContentSize().width, SX(64));
    EXPECT_DOUBLE_EQ(fill->getContentSize().height, SY(16));
    EXPECT_FALSE(node("9004-10018-10029-0")) << "no fill at 0";
    openMenu({{0, 0, 1}, {0, 45, 1}});
    EXPECT_EQ(track->getChildren().size(), 1u) << "the fill of 40 goes though it is not one step of 10 below";
    EXPECT_TRUE(track->getChildByTag(45));
    openMenu({{0, 0, 1}, {0, 100, 1}});
    openMenu({{0, 0, 1}, {0, 0, 1}});
    EXPECT_TRUE(track->getChildren().empty()) << "the full bar goes at the next reply";
    openMenu({{0, 0, 1}, {0, 45, 1}});
    ASSERT_TRUE(track->getChildByTag(45));
    openMenu({{0, 0, 1}, {0, 0, 1}});
    EXPECT_TRUE(track->getChildren().empty()) << "a slot back at 0 (collected) shows no fill";
}

TEST_F(FurnaceTest, EverySlotOfAReplyIsRefreshedAndGreyButtonsGetTheNormalLookBack) {
    setGold(299);
    openMenu({{0, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(text("9004-10018-10035"), "str5176") << "a slot without reward entries is refreshed too";
    EXPECT_EQ(look("9004-10018-10048"), 1);
    setGold(300);
    openMenu({{0, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(look("9004-10018-10048"), 0) << "leaving the grey state";
    setGold(30);
    openMenu({{0, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(look("9004-10020-10049"), 1);
    openMenu({{0, 0, 0}, {0, 10, 1}});
    EXPECT_EQ(look("9004-10020-10049"), 1) << "slot 2 speeds up from 50";
    setGold(50);
    openMenu({{0, 0, 0}, {0, 10, 1}});
    EXPECT_EQ(look("9004-10020-10049"), 0);
    EXPECT_EQ(title("9004-10020-10049"), RES("img/new00212.png"));
}

TEST_F(FurnaceTest, SlotsAndRewardEntriesBeyondTheScreenAreReadAndStored) {
    setGold(10000);
    openMenu({{0, 0, 5}, {0, 20, 0}, {0, 30, 1}, {2, 70, 2}});
    ASSERT_EQ(furnace().m_tmpfurnace.TreeInfo.size(), 4u);
    EXPECT_EQ(furnace().m_tmpfurnace.TreeInfo[0].RewardInfo.size(), 5u);
    EXPECT_EQ(furnace().m_tmpfurnace.TreeInfo[3].Completeness, 70u);
    for (const char* path : {"9004-10018-10071", "9004-10018-10072", "9004-10018-10073"}) {
        ASSERT_TRUE(button(path)) << path;
        EXPECT_TRUE(button(path)->hasClickHandler()) << path;
    }
    ASSERT_TRUE(button("9004-10020-10074"));
    EXPECT_FALSE(button("9004-10020-10074")->hasClickHandler()) << "no reward entry reached it";
    EXPECT_EQ(text("9004-10022-10041"), "30%");
    openMenu({{0, 0, 1}, {0, 40, 3}});
    EXPECT_EQ(text("9004-10022-10041"), "30%") << "a reply of two slots leaves panel 3";
    press("9004-10020-10075");
    EXPECT_EQ(tipShown(), 3461040005u) << "whatever the server sent for the slot";
    run([] { layerModule<FurnaceModule>()->getarticledata(9); });
    EXPECT_EQ(tipShown(), 3461040009u);
    run([] { layerModule<FurnaceModule>()->getarticledata(1); });
    EXPECT_EQ(tipShown(), 3461040001u);
    run([] { layerModule<FurnaceModule>()->getarticledata(10); });
    EXPECT_EQ(tipShown(), 3461040001u) << "number 10 shows nothing";
}

TEST_F(FurnaceTest, PressesSendTheSlotByteOnTheLastReceivedState) {
    setGold(300);
    openMenu({{0, 0, 1}, {0, 40, 1}, {0, 100, 1}});
    press("9004-10018-10048");
    EXPECT_EQ(sentNumbers(), Texts{"1821 u16:18 u8:1"});
    EXPECT_EQ(title("9004-10018-10048"), RES("img/new00260.png")) << "gold at the speed-up gate keeps the button";
    setGold(29);
    press("9004-10018-10048");
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(sentNumbers(), Texts{"1821 u16:18 u8:1"}) << "nothing changes until the reply";
    EXPECT_EQ(title("9004-10018-10048"), RES("img/new00213.png")) << "below the speed-up gate: the grey prompt";
    EXPECT_EQ(look("9004-10018-10048"), 1);
    press("9004-10018-10048");
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_EQ(text("888889"), "str0439");
    press("888889-0");
    EXPECT_TRUE(ZUPay::getSingleton()->calls().empty()) << "no does nothing";
    struct Case {
        void (FurnaceModule::*press)();
        Texts sent;
    } cases[] = {
        {&FurnaceModule::startfurnace2, {}},
        {&FurnaceModule::furnacefire1, {"1821 u16:20 u8:1"}},
        {&FurnaceModule::furnacefire2, {"1821 u16:20 u8:2"}},
        {&FurnaceModule::furnacefire3, {}},
        {&FurnaceModule::getfurnace1, {"1821 u16:19 u8:1"}},
        {&FurnaceModule::getfurnace3, {"1821 u16:19 u8:3"}},
    };
    for (const Case& c : cases) {
        run([&] { (furnace().*c.press)(); });
        EXPECT_EQ(sentNumbers(), c.sent);
    }
    run([this] { furnace().getfurnace2(); });
    ASSERT_TRUE(indicatorShown());
    EXPECT_EQ(takeSentNumbers(), Texts{"1821 u16:19 u8:2"});
    openMenu({{0, 0, 1}});
    EXPECT_FALSE(indicatorShown()) << "the reply closes the waiting indicator";
    run([this] { furnace().startfurnace2(); });
    run([this] { furnace().furnacefire2(); });
    EXPECT_TRUE(sentNumbers().empty()) << "slot 2 was not delivered";
}

TEST_F(FurnaceTest, CutRepliesChangeNothing) {
    setGold(10000);
    openMenu({{0, 40, 1}});
    struct Case {
        const char* what;
        BodyBuilder body;
    } cases[] = {
        {"no body", BodyBuilder{}},
        {"count cut", BodyBuilder{}.u8(1)},
        {"slot cut", BodyBuilder{}.u32(1).u8(0).u32(70)},
        {"reward entry cut", BodyBuilder{}.u32(1).u8(0).u32(70).u32(2).u32(5).u32(1).u32(6)},
        {"count above the records", BodyBuilder{}.u32(4000000000u).u8(0).u32(70).u32(0)},
        {"reward count above the entries", BodyBuilder{}.u32(1).u8(0).u32(70).u32(4000000000u).u32(5).u32(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        subMessage(3310, c.body);
        EXPECT_EQ(text("9004-10018-10038"), "40%");
        ASSERT_EQ(furnace().m_tmpfurnace.TreeInfo.size(), 1u);
        EXPECT_EQ(furnace().m_tmpfurnace.TreeInfo[0].Completeness, 40u);
    }
    run([] { REMOVE_CTRL_BY_TAG(9004); });
    subMessage(3310);
    EXPECT_EQ(text("9004-10018-10038"), "label_text") << "a reply without a body opens the build state";
    EXPECT_EQ(furnace().m_tmpfurnace.TreeInfo.size(), 1u) << "closing resets nothing";
}

TEST_F(FurnaceTest, ARequestEndsTheMoneySymbolGuide) {
    loadModules({"BeginnerGuide"});
    host.reCall().setnID(251);
    call("initStep");
    sentNumbers();
    setGold(300);
    openMenu({{0, 0, 1}});
    press("9004-10018-10048");
    EXPECT_EQ(sentNumbers(), (Texts{"1821 u16:18 u8:1", "1006 u16:79 u32:251"}));
}

}  // namespace
