// The instance treasure-chest store 4419.
#include "layer/dungeon/store.h"
#include "layer/dungeon/dungeon_fixture.h"

#include "host/game/table_parser.h"
#include "host/kit/main_interface.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Low byte first, as the request body is compared: 77 becomes 77, 0, 0, 0 and 4242 becomes 146,
// 16, 0, 0.
std::vector<uint8_t> le32(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}

// Drives the store through replies and button presses and checks the nodes, the requests sent and
// the chat lines.
class StoreTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadModules({"Store", "Clearance_reward"});
        // The limit for the price tests: 500 can just be paid, 501 cannot.
        host.hero().heroInfo().dwMoney = 500;
        host.resources().addVirtualFile("ani/lookface/1032");
        // Gives reward type 1 a picture, so that a flight can take place.
        host.resources().addVirtualFile("img/2001001.png");
    }
    // Reply 13: I chest id, I price, I item id.
    void useChest(uint32_t price) { reply(_MSG_COPYAWARD, BodyBuilder().u16(13).u32(77).u32(price).u32(4242)); }
    // Builds reply 11 in the layout recvData reads: a one-byte count, then type and number of each
    // reward.
    void draw(const std::vector<std::pair<uint32_t, uint32_t>>& rewards) {
        BodyBuilder b;
        b.u16(11).u8(static_cast<uint32_t>(rewards.size()));
        for (auto [type, n] : rewards) b.u32(type).u32(n);
        reply(_MSG_COPYAWARD, b);
    }
    // The expected body of an open request: the sub-action in two bytes, then the chest and item
    // ids that useChest announced.
    std::vector<uint8_t> body(uint8_t sub) {
        std::vector<uint8_t> out{sub, 0};
        for (uint8_t b : le32(77)) out.push_back(b);
        for (uint8_t b : le32(4242)) out.push_back(b);
        return out;
    }
};

TEST_F(StoreTest, APriceOfAllTheMoneyOpensAndOneMoreAsksForCoins) {
    useChest(501);
    ASSERT_EQ(stackTags(), std::vector<int>{4419});
    EXPECT_EQ(text("4419-1-10013"), "str0350") << "the price's caption";
    // The price label is added without a tag of its own, so it is looked for by its text among the
    // panel's children.
    bool price = false;
    ASSERT_TRUE(node("4419-1"));
    for (const auto& c : node("4419-1")->getChildren())
        if (auto label = ZUTypeCast::castNodeToLabel(c)) price |= label->getString() == "501";
    EXPECT_TRUE(price) << "the price beside it";
    takeSent();
    press("4419-1-10014");
    EXPECT_TRUE(node("788889")) << "the coins prompt";
    EXPECT_TRUE(takeRaw().empty());
    press("788889-0");
    useChest(500);  // the open store is left as it is, the new chest's values are taken
    // The button was built for a price of 501, but sendData compares the new price of 500 and lets
    // it through.
    press("4419-1-10014");
    EXPECT_EQ(takeRaw(), (Raw{{1182, body(11)}}));
    EXPECT_FALSE(node("4419-1-10014")) << "one chest, one request";
    EXPECT_FALSE(node("4419-1-10044"));
}

TEST_F(StoreTest, TheMoneyPromptsSecondButtonTakesItDownAndTheStoreStays) {
    useChest(501);
    // Starts from open-all and ends with open, as both buttons go through the same money check.
    press("4419-1-10044");
    ASSERT_TRUE(node("788889"));
    press("788889-0");
    EXPECT_FALSE(node("788889")) << "str0237 removes the prompt";
    EXPECT_EQ(stackTags(), std::vector<int>{4419});
    press("4419-1-10014");
    EXPECT_TRUE(node("788889")) << "the slot is free for the next prompt";
}

// The prompt's confirm closes the store, not a window over it, and declines nothing.
TEST_F(StoreTest, TheMoneyPromptsConfirmClosesTheStoreWithoutADecline) {
    for (bool windowOver : {false, true}) {
        SCOPED_TRACE(windowOver);
        useChest(501);
        press("4419-1-10014");
        ASSERT_TRUE(node("788889"));
        // With window 4242 on top, closing whatever is uppermost would take the wrong one; the
        // store has to close its own.
        if (windowOver) pushWindowOf(4242);
        takeSent();
        press("788889-1");
        EXPECT_FALSE(node("788889"));
        EXPECT_EQ(stackTags(), windowOver ? std::vector<int>{4242} : std::vector<int>{});
        EXPECT_TRUE(takeRaw().empty());
        // Empties the stack, so the second pass does not start with window 4242 or a store left
        // standing.
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(StoreTest, OpenAllThenItsReplyClosesAndDeclines) {
    useChest(100);
    takeSent();
    press("4419-1-10044");
    EXPECT_EQ(takeRaw(), (Raw{{1182, body(16)}}));
    reply(_MSG_COPYAWARD, BodyBuilder().u16(16));
    EXPECT_TRUE(stackTags().empty());
    // The decline is the sub-action alone. It is sent because flag is still false when closeWnd
    // runs.
    EXPECT_EQ(takeRaw(), (Raw{{1182, {12, 0}}})) << "no draw result came: the chest is declined";
}

TEST_F(StoreTest, ThreeRewardsFlyOutOfThreeChestsAndTheStoreClosesAfterTheLastFlight) {
    ItemInfoRecord pelt;
    pelt.id = 4100001;
    pelt.name = "Pelt";
    pelt.icon = 5;
    TableParser::getSingleton()->items().set(pelt);
    // Several seeds give different draws, since the three chests must differ whatever the random
    // numbers are.
    for (uint32_t seed : {1u, 2u, 3u, 42u}) {
        SCOPED_TRACE(seed);
        run([] { removeAllWindwoController(); });
        // Seeded before the draw, because recvData takes its chests from this scheduler.
        host.scheduler().seed(seed);
        useChest(100);
        press("4419-1-10014");
        // Drops the open request, so that the check for an empty list below sees only what follows
        // the draw.
        takeSent();
        // Money with a picture; an item and a kind without one: the last flight is the money's.
        draw({{1, 30}, {4100001, 2}, {999999, 1}});
        const auto* m = layerModule<Store>();
        ASSERT_EQ(m->time.size(), 3u);
        EXPECT_EQ(std::set<int>(m->time.begin(), m->time.end()).size(), 3u) << "three different chests";
        // Long enough for the chest animation and the flight of 1.5 seconds after it.
        tick(5);
        EXPECT_TRUE(stackTags().empty()) << "closed after the reveal";
        EXPECT_TRUE(takeRaw().empty()) << "a drawn chest is not declined";
    }
    const auto& lines = ChatProcessor::getSingleton()->charLines();
    ASSERT_GE(lines.size(), 3u);
    // Each seed adds three lines, so only the last three are compared, in the order of the
    // rewards.
    EXPECT_EQ(lines[lines.size() - 3], "str0382str035130*0");
    EXPECT_EQ(lines[lines.size() - 2], "str0382PeltX2*0");
    // 999999 is neither an award kind nor a known item, so nothing follows the prefix.
    EXPECT_EQ(lines[lines.size() - 1], "str0382");
}

TEST_F(StoreTest, WithNoPictureToFlyTheStoreClosesAtOnce) {
    // The only reward has no picture, so reveal finds no flight to wait for and calls finish
    // itself.
    useChest(100);
    press("4419-1-10014");
    draw({{999999, 1}});
    tick(2);
    EXPECT_TRUE(stackTags().empty());
}

}  // namespace

namespace {

TEST_F(StoreTest, TheGuildExpeditionTakesNotTheStoreForItsWindow) {
    loadModules({"SocietyControllScreen", "SocietyExpedition"});
    useChest(500);
    ASSERT_EQ(stackTags(), std::vector<int>{4419});
    // An expedition boss changed (91) while only the store stands: nothing of the store is touched.
    reply(_MSG_TRIBE, BodyBuilder().u16(91).u32(300).u32(11).u8(0).u32(0).u8(1));
    EXPECT_EQ(stackTags(), std::vector<int>{4419});
    EXPECT_TRUE(node("4419-1-10014")) << "the store's chest";
    // The boss list's last part opens the expedition's own window above the store.
    reply(_MSG_TRIBE, BodyBuilder().u16(88).u32(300).u32(40).u16(0));
    // Two windows now share the tag, so the tag alone no longer tells them apart.
    EXPECT_EQ(stackTags(), (std::vector<int>{4419, 4419}));
    EXPECT_TRUE(node("4419-1-10014")) << "the store stays as it was";
}

}  // namespace
