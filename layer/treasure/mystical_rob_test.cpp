/*
 * Drives the rob window with button presses and hand-built server packets, then checks its texts,
 * pictures and colours and the exact requests sent. The fixture class opens the window, feeds
 * opponent lists and turns a slot number into the tag paths of its nodes. Sent requests and
 * messages are taken out as they are read, so a test reads them once to discard earlier traffic
 * and again to see the effect of a press. Captions appear as their string keys, with any number
 * joined on directly.
 */
#include "layer/treasure/treasure_fixture.h"

namespace {

struct Opponent {
    uint32_t id, status;
    std::string name;
    uint32_t clan, power;
};

class RobWindow : public TreasureTest {
protected:
    // The rob window of slot 2 of layer 1 (formula 3802000002, three fragments needed).
    void openRob(uint32_t layer = 1, uint32_t flags = 0) {
        made(layer, flags);
        openMystical();
        press("11007-29");
        ASSERT_TRUE(node("11005"));
        // Discards the requests sent while opening, so that a test compares only what it causes
        // itself.
        sentNumbers();
        mibao(BodyBuilder().u16(13).u32(0));  // the cooldown's answer takes the busy indicator down
    }
    // Builds an opponent packet: action 4, a byte, the count, then the entries. The fields must be
    // written in the order and widths stRobInfo reads, with the status as a single byte.
    void opponents(const std::vector<Opponent>& list) {
        BodyBuilder b;
        b.u16(4).u8(1).u8(static_cast<uint32_t>(list.size()));
        for (const Opponent& o : list) b.u32(o.id).u8(o.status).str(o.name).u32(o.clan).u32(o.power);
        mibao(b);
    }
    std::string photo(int slot) const {
        auto button = buttonOn("11005-" + std::to_string(slot + 2) + "-" + std::to_string(10 * slot + 3));
        if (!button) return "";
        // Cuts off the resource directory, so that expectations can name the image relative to it.
        const std::string root = defaultResourceDir() + "/";
        const std::string& image = button->getBackgroundImage();
        return image.starts_with(root) ? image.substr(root.size()) : image;
    }
    std::string name(int slot) const { return text("11005-" + std::to_string(slot + 2) + "-1"); }
    std::string power(int slot) const { return text("11005-" + std::to_string(slot + 2) + "-2"); }
    std::string robPath(int slot) const {
        return "11005-" + std::to_string(slot + 2) + "-" + std::to_string(10 * slot + 4);
    }
    std::string photoPath(int slot) const {
        return "11005-" + std::to_string(slot + 2) + "-" + std::to_string(10 * slot + 3);
    }
};

// One opponent for each known appearance type; only Cid in slot 3 has a status other than 0.
const std::vector<Opponent> kFive = {
    {101, 0, "Ann", 1, 1000}, {102, 0, "Bob", 2, 2000}, {103, 1, "Cid", 3, 3000},
    {104, 0, "Dan", 4, 4000}, {105, 0, "Eve", 5, 5000},
};

TEST_F(RobWindow, ThePanelShowsTheTreasureItsFragmentsAndTheLayersLife) {
    chips({{1, 2}});
    openRob();
    EXPECT_EQ(text("11005-2-32"), "Secret Bronze Mirror 1");
    EXPECT_EQ(text("11005-2-34"), "2/3");
    // The key str30167 followed by 400, the life of layer 1. The attempts below read the same way:
    // str30202 followed by 5.
    EXPECT_EQ(text("11005-2-35"), "str30167400");
    EXPECT_EQ(text("11005-31"), "str302025");
}

TEST_F(RobWindow, Layer4GivesSixteenHundredALife) {
    openRob(4);
    EXPECT_EQ(text("11005-2-35"), "str301671600");
}

TEST_F(RobWindow, ThreeOpponentsAfterFiveLeaveTheLastTwoSlotsEmptyWithTheirOldTexts) {
    openRob();
    opponents(kFive);
    // The shorter list must overwrite slots 1 to 3 and empty slots 4 and 5. Hal's type 6 has no
    // photo, so no picture is checked for slot 3.
    opponents({{201, 0, "Fay", 1, 10}, {202, 0, "Gus", 2, 20}, {203, 0, "Hal", 6, 30}});
    EXPECT_EQ(name(1), "Fay");
    EXPECT_EQ(name(3), "Hal");
    EXPECT_EQ(power(2), "str3015620");
    EXPECT_EQ(name(4), "Dan") << "an empty slot keeps its texts";
    EXPECT_EQ(power(5), "str301565000");
    EXPECT_TRUE(photo(1).starts_with("faceicon/311004.jp")) << photo(1);
    EXPECT_TRUE(photo(2).starts_with("faceicon/311003.jp")) << photo(2);
    EXPECT_EQ(photo(4), "img/new00363.png");
    EXPECT_EQ(photo(5), "img/new00363.png");
    // Discards earlier requests, so that the empty result below speaks for the two presses alone.
    sentNumbers();
    press(photoPath(5));
    press(robPath(4));
    EXPECT_EQ(sentNumbers(), Texts{}) << "empty slots do not react";
}

TEST_F(RobWindow, AnUnknownAppearanceKeepsThePhotoButStillViewsThePlayer) {
    openRob();
    opponents(kFive);
    // The list of five came first to give slot 1 a known photo, which type 6 must then leave in
    // place.
    opponents({{301, 0, "Ivy", 6, 10}});
    EXPECT_TRUE(photo(1).starts_with("faceicon/311004.jp")) << "type 6: the earlier photo stays";
    press(photoPath(1));
    EXPECT_EQ(sentNumbers(), Texts{"1303 u16:11 u32:301 u32:0 str:\"\""});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(RobWindow, ARedNameIsRedAndItsRobButtonSaysSo) {
    openRob();
    opponents(kFive);
    // Panel 5 is slot 3, Cid, whose status 1 turns the name red. Panel 3 further down is slot 1,
    // whose status 0 gives yellow.
    auto label = std::dynamic_pointer_cast<ZULabel>(node("11005-5-1"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getColor(), (ZUColor{255, 0, 0, 255}));
    auto white = std::dynamic_pointer_cast<ZULabel>(node("11005-3-2"));
    EXPECT_EQ(white->getColor(), (ZUColor{255, 252, 0, 255}));
    EXPECT_EQ(text(robPath(3)), "str30222");
    EXPECT_EQ(text(robPath(1)), "str30154");
}

TEST_F(RobWindow, RobbingNeedsTalliesAndSendsTheLayerAndTheOpponent) {
    openRob();
    opponents(kFive);
    // With no attempts the press must end in the message, before any request; a single attempt is
    // enough to send. The request carries 102, the id of the opponent in slot 2.
    hero().setHufu(0);
    press(robPath(2));
    EXPECT_EQ(takeMessages(), Texts{"str30203"});
    EXPECT_EQ(sentNumbers(), Texts{});
    hero().setHufu(1);
    press(robPath(2));
    EXPECT_EQ(sentNumbers(), Texts{"1820 u16:2 u8:1 u32:102"});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(RobWindow, ComposingNeedsTheFragments) {
    chips({{1, 2}});
    openRob();
    for (const auto& [path, caption] : {std::pair{"11005-2-9", "str30151"}, std::pair{"11005-10", "str30152"},
                                        std::pair{"11005-11", "str30153"}, std::pair{"11005-36", "str30155"},
                                        std::pair{"11005-50", "str30205"}})
        EXPECT_EQ(text(path), caption) << path;
    press("11005-2-9");
    EXPECT_EQ(takeMessages(), Texts{"str30200"});
    EXPECT_EQ(sentNumbers(), Texts{});
    // After this packet the layer 1 fragments reach the three needed, so the press refused above
    // now sends layer 1 and position 2.
    mibao(BodyBuilder().u16(7).u8(1).u8(1).u32(1));
    press("11005-2-9");
    EXPECT_EQ(sentNumbers(), Texts{"1820 u16:1 u8:1 u8:2"});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(RobWindow, TheCooldownBlocksTheRefreshUntilItEnds) {
    struct Case {
        int32_t seconds;
        bool blocked;
        int shown;
    };
    // The -5 travels as the unsigned 4294967291 and has to be read back as a negative, which
    // counts as no cooldown; taken as it stands it would block the refresh.
    for (const Case& c : {Case{90, true, 90}, Case{0, false, 0}, Case{-5, false, 0}}) {
        SCOPED_TRACE(c.seconds);
        openRob();
        mibao(BodyBuilder().u16(13).u32(static_cast<uint32_t>(c.seconds)));
        auto countdown = std::dynamic_pointer_cast<CountDownNode>(node("11005-550"));
        ASSERT_TRUE(countdown);
        EXPECT_EQ(countdown->getCurTime(), c.shown);
        press("11005-10");
        if (c.blocked) {
            EXPECT_EQ(takeMessages(), Texts{"str30206"});
            EXPECT_EQ(sentNumbers(), Texts{});
            // One second more than the 90 of the cooldown, so the countdown has ended and the same
            // press goes through.
            tick(91);
            press("11005-10");
        }
        EXPECT_EQ(sentNumbers(), Texts{"1820 u16:4 u8:1 u8:1"});
        // Two pops take down the rob window and the board below it, so that openRob starts from
        // the same place in the next round.
        run([] { POP_TOP_CTRL(); });
        run([] { POP_TOP_CTRL(); });
    }
}

TEST_F(RobWindow, BuyingAttemptsGoesThroughTheArenasPurchase) {
    openRob();
    press("11005-11");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:75 u8:0"});
    hero().setHufu(8);
    // The new count reaches the label only through this refresh; setting it on the hero redraws
    // nothing.
    run([] { Mystical::refreshRobTimes(); });
    EXPECT_EQ(text("11005-31"), "str302028");
}

TEST_F(RobWindow, ClosingForgetsTheOpponentsAndTheCooldown) {
    openRob();
    opponents(kFive);
    mibao(BodyBuilder().u16(13).u32(90));
    press("11005-2-8");  // the treasure's picture does nothing
    // Popping the window from the stack, without calling close, must also run releaseControl.
    run([] { POP_TOP_CTRL(); });
    EXPECT_FALSE(rob().m_PlayerInfo);
    EXPECT_FALSE(rob().m_MysticalId);
    EXPECT_TRUE(rob().m_isTimeOut);
}

TEST_F(RobWindow, AnOpponentListForAClosedWindowIsKeptAndDrawsNothing) {
    // The window is never opened here: the list is stored all the same, while the cooldown packet
    // leaves m_isTimeOut at its initial true.
    opponents({{201, 0, "Fay", 1, 10}});
    ASSERT_TRUE(rob().m_PlayerInfo);
    EXPECT_EQ(rob().m_PlayerInfo->info.size(), 1u);
    mibao(BodyBuilder().u16(13).u32(90));
    EXPECT_TRUE(rob().m_isTimeOut) << "no window: no countdown";
}

TEST_F(RobWindow, AnOpponentListCutShortIsDropped) {
    openRob();
    opponents(kFive);
    // Announces two opponents but ends after the second one's id. The complete first entry is
    // dropped too, so Ann and the list of five stay.
    mibao(BodyBuilder().u16(4).u8(1).u8(2).u32(401).u8(0).str("Jo").u32(1).u32(5).u32(402));
    EXPECT_EQ(name(1), "Ann");
    EXPECT_EQ(rob().m_PlayerInfo->info.size(), 5u);
}

TEST_F(RobWindow, ASecondSlotClickWhileTheWindowIsOpenOpensNoOther) {
    openRob();
    // Asks for position 3 while position 2 is open. Neither the window stack nor the stored
    // position may change.
    run([] { layerModule<MysticalRob>()->showMysticalWnd(3802000003, 1, 3); });
    EXPECT_EQ(stackTags(), (std::vector<int>{11007, 11005}));
    EXPECT_EQ(rob().m_Position, 2u);
}

}  // namespace
