/*
 * Feeds hand-built gift-info reply bodies to the invitation window and the seven-day popup,
 * presses their controls by tag path, and checks the texts, the window stack and the messages
 * sent. Two fixtures on RelationTest wrap the bytes in a ZUDataTransStream and call the modules'
 * receive entries, so decoding, stored state and drawing are exercised together. Steps within a
 * test build on each other: a window left open, a record kept or a message not yet taken carries
 * over into the next check.
 */
#include "layer/relation/relation_fixture.h"

#include "host/game/pay.h"

namespace {

class FriendGeneralizeTest : public RelationTest {
protected:
    // Delivers a reply as the gift-info dispatcher does: the stream after the sub-action.
    void deliver(uint32_t sub, BodyBuilder body) {
        auto bytes = body.bytes();
        idle();  // the dispatcher closes the busy indicator first
        run([&] {
            ZUDataTransStream s(_MSG_GIFTINFO, bytes);
            friendGeneralize_recvFriendGeneralize(s, sub);
        });
    }
    // amount is passed apart from gifts so that the two can disagree, as with amount 0 and one
    // gift. A gift is {type, earned, claimed, total}; the fixed u32 0 is the close-friend gift
    // type.
    BodyBuilder invite(const std::string& code, uint8_t status, std::vector<std::array<uint32_t, 4>> gifts, uint8_t amount) {
        BodyBuilder b;
        b.str(code).u32(0).u8(status).u8(amount);
        for (auto& g : gifts) b.u32(g[0]).u8(g[1]).u8(g[2]).u8(g[3]);
        return b;
    }
    std::string row(int item, int tag) const { return "4405-2-9-" + std::to_string(item) + "-" + std::to_string(tag); }
    // Item 1 has its button under tag 3002 while it offers a claim, item 0 under tag 6. A missing
    // list or row gives null.
    std::shared_ptr<ZUButton> action(int item) const {
        auto list = ZUTypeCast::castNodeToListBox(node("4405-2-9"));
        NodePtr row = list ? list->getItemAtIndex(item) : nullptr;
        return row ? ZUTypeCast::castNodeToButton(row->getChildByTag(item == 1 ? 3002 : 6)) : nullptr;
    }
    void pushHall() { pushWindowOf(4422); }
};

// Status 7 shares the expectations of 3, which pins how a value past the listed ones is drawn.
TEST_F(FriendGeneralizeTest, TheCloseFriendRowByStatus) {
    struct Case {
        uint8_t status;
        std::string count, title;
        bool grey;
    } cases[] = {{0, "0/1", "str3466", false}, {1, "", "str9300", false}, {2, "str3462", "str3462", true},
                 {3, "str3463", "str3463", true}, {7, "str3463", "str3463", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.status});
        // A 39 reply leaves an open window as it is, so without this removal every later case
        // would still see the first case's row.
        run([] { removeWindowCtrlByTag(4405); });
        deliver(39, invite("AB12", c.status, {{50, 1, 0, 3}}, 1));
        EXPECT_EQ(text(row(0, 5)), c.count);
        auto b = ZUTypeCast::castNodeToButton(node(row(0, 6)));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getTitle(), c.title);
        EXPECT_EQ(b->getButtonType() == ZUButton::EnumBtnTypeAsh, c.grey);
    }
    // A bind reply with 7 changes nothing; with 2 the count reads 1/1.
    run([] { removeWindowCtrlByTag(4405); });
    deliver(39, invite("AB12", 0, {{50, 1, 0, 3}}, 1));
    const std::pair<const char*, const char*> captions[] = {{"4405-2-4", "str3457"},     {"4405-2-6", "str3458"},
                                                            {"4405-2-8", "str0057"},     {"4405-2-9-0-7", "str3460"},
                                                            {"4405-2-9-1-7", "str3461"}};
    for (const auto& [path, caption] : captions) EXPECT_EQ(text(path), caption) << path;
    deliver(40, BodyBuilder().u8(7));
    EXPECT_EQ(text(row(0, 5)), "0/1");
    // The same status 2 reads differently by route: a record that arrives with it shows str3462 as
    // the count, while a bind reply turns 0/1 into 1/1.
    deliver(40, BodyBuilder().u8(2));
    EXPECT_EQ(text(row(0, 5)), "1/1");
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(row(0, 6))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(row(0, 6)))->getTitle(), "str3462");
}

TEST_F(FriendGeneralizeTest, TheInviteCountRowClaimsAndAReplyRefreshesIt) {
    // Keys without a set text come back as the key itself, which is why the other expectations are
    // key names.
    host.text().set("str3465", "Claimed ");
    pushHall();
    // Only the first record, type 60, gets a row: the list holds the close-friend gift plus this
    // one. Its values 2, 1, 3 show as claimed over total, 1/3, and one earned gift is still open
    // to claim.
    deliver(39, invite("", 0, {{60, 2, 1, 3}, {61, 0, 0, 1}, {62, 0, 0, 1}}, 3));
    EXPECT_EQ(stackTags(), std::vector<int>{4405}) << "the hall is replaced";
    EXPECT_EQ(text("4405-2-7"), "str3464");
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("4405-2-9")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("4405-2-9"))->itemCount(), 2) << "one row of three records";
    EXPECT_EQ(text(row(1, 5)), "Claimed 1/3");
    takeSent();
    press(row(1, 3002));
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:41 u32:60"});
    // Now claimed equals earned (2 and 2) while the total is 3, so the next press brings a message
    // instead of a claim.
    deliver(41, BodyBuilder().u32(60).u8(2).u8(2).u8(3));
    EXPECT_EQ(text(row(1, 5)), "Claimed 2/3");
    press(row(1, 3002));
    EXPECT_EQ(messages(), Texts{"str3467"}) << "not yet earned";
    deliver(41, BodyBuilder().u32(60).u8(3).u8(3).u8(3));
    EXPECT_EQ(action(1)->getTitle(), "str3462");
    deliver(41, BodyBuilder().u32(99).u8(3).u8(3).u8(3));
    EXPECT_EQ(text(row(1, 5)), "Claimed 3/3") << "no record matches";
    // Copy without a code.
    press("4405-2-8");
    EXPECT_EQ(messages(), Texts{"str3467"});
}

TEST_F(FriendGeneralizeTest, OnlyTheRecordReplyPopsAndCopyPutsTheCode) {
    pushHall();
    deliver(40, BodyBuilder().u8(2));
    deliver(41, BodyBuilder().u32(60).u8(1).u8(0).u8(3));
    EXPECT_EQ(stackTags(), std::vector<int>{4422}) << "replies 40 and 41 with the window closed change nothing";
    // The amount byte is 0, yet one gift follows and must be read, by the max(n, 1) rule of the
    // reply.
    deliver(39, invite("XY9", 0, {{60, 0, 0, 1}}, 0));
    EXPECT_EQ(stackTags(), std::vector<int>{4405});
    ASSERT_EQ(layerModule<relation::friendGeneralize>()->record()->InfoGift.size(), 1u) << "one gift read all the same";
    EXPECT_EQ(text("4405-2-7"), "str3459XY9");
    press("4405-2-8");
    EXPECT_EQ(ZUPay::getSingleton()->getClipboard(), "XY9");
    EXPECT_EQ(messages(), Texts{"str3474"});
    // The module takes the new record, as the NEW check below shows, but the drawn code line keeps
    // XY9.
    deliver(39, invite("NEW", 0, {{60, 0, 0, 1}}, 0));
    EXPECT_EQ(text("4405-2-7"), "str3459XY9") << "an open window is not rebuilt";
    EXPECT_EQ(stackTags(), std::vector<int>{4405});
    // The body ends after the gift type, before the status byte, so the decoded record must not
    // replace the stored one.
    deliver(39, BodyBuilder().str("CUT").u32(1));
    EXPECT_EQ(layerModule<relation::friendGeneralize>()->record()->szInviteCode, "NEW") << "a cut record is dropped";
    // The code entry goes to the gift-code window.
    loadModules({"CdkeyWnd"});
    press(row(0, 6));
    EXPECT_EQ(stackTags(), (std::vector<int>{4405, 4431})) << "the code is typed in the gift-code window, over the invitation";
    run([] { friendGeneralize_requestFriendGeneralizeWndMsg(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:39"});
}

TEST_F(FriendGeneralizeTest, TheCloseButtonsAndTheSentCodeCloseTheirOwnWindow) {
    loadModules({"CdkeyWnd"});
    deliver(39, invite("XY9", 0, {{60, 0, 0, 1}}, 0));
    press(row(0, 6));
    ASSERT_EQ(stackTags(), (std::vector<int>{4405, 4431}));
    press("4431-5-2-9");
    EXPECT_EQ(stackTags(), std::vector<int>{4405});
    press(row(0, 6));
    type("4431-5-2-7-3", "AB12");
    // Drops what was sent so far, so the check after the press sees the bind request alone.
    takeSentNumbers();
    press("4431-5-2-4");
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:40 str:\"AB12\""});
    EXPECT_EQ(stackTags(), std::vector<int>{4405});
    press("4405-2-5");
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(FriendGeneralizeTest, IosBuildsHideTheCopyButton) {
    // Set before the reply, because the reply is what builds the window. The button node still
    // exists and is merely hidden.
    host.settings().appName = "zhanguo_IOS";
    deliver(39, invite("XY9", 1, {{60, 0, 0, 1}}, 0));
    ASSERT_TRUE(node("4405-2-8"));
    EXPECT_FALSE(node("4405-2-8")->getIsVisible());
    EXPECT_EQ(text("4405-2-7"), "str3459XY9");
}

// ---- the seven-day popup

class MarryLumiTest : public RelationTest {
protected:
    void state(uint8_t flag, uint32_t days) {
        auto bytes = BodyBuilder().u8(flag).u32(days).bytes();
        run([&] {
            ZUDataTransStream s(_MSG_GIFTINFO, bytes);
            MarryLumi::ReceData(s);
        });
    }
    std::shared_ptr<ZUButton> claim() const { return ZUTypeCast::castNodeToButton(node("9101-3-101")); }
    // For use while the popup is open: the cast result is dereferenced unchecked.
    std::string dayLine() const { return std::dynamic_pointer_cast<ParsedNode>(node("9101-102"))->getText(); }
};

TEST_F(MarryLumiTest, ClaimsAtZeroSixAndSevenDaysAndFlagZero) {
    run([] { MarryLumi_ShowMarryLumiWnd(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:17"});
    state(0, 3);
    ASSERT_NE(claim(), nullptr);
    EXPECT_FALSE(claim()->getIsTouchEnabled());
    EXPECT_EQ(claim()->getTitle(), "str20010");
    EXPECT_EQ(dayLine(), "Days counted: 3");
    // The button takes no touches at flag 0, so the handler is called directly to reach its own
    // check of the flag.
    run([] { layerModule<relation::MarryLumi>()->onMarryLumi(101); });
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "flag 0 sends nothing";
    state(1, 4);
    EXPECT_FALSE(claim()->getIsTouchEnabled()) << "an update never re-enables";
    EXPECT_EQ(dayLine(), "Days counted: 4");
    // Closing and reopening is what brings back an enabled button, since the popup is then built
    // anew from the flag.
    press("9101-103");
    EXPECT_EQ(node("9101"), nullptr);
    state(1, 0);
    press("9101-3-101");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:18"});
    idle();
    EXPECT_EQ(claim()->getTitle(), "str20010");
    press("9101-103");
    // Six days is below the seven that give str20008 on creation, so here the title changes
    // through the press itself.
    state(1, 6);
    press("9101-3-101");
    EXPECT_EQ(claim()->getTitle(), "str20008") << "the popup stays at 6 days";
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:18"});
    idle();
    press("9101-103");
    state(1, 7);
    EXPECT_EQ(claim()->getTitle(), "str20008");
    press("9101-3-101");
    EXPECT_EQ(node("9101"), nullptr) << "the popup closes";
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:18"});
    idle();
    EXPECT_FALSE(layerModule<relation::MarryLumi>()->clickEnable().has_value());
    state(1, 7);
    // Each press on the portrait adds a tip of its own, so two presses leave two FrameWindow
    // children under the popup.
    press("9101-2-1");
    press("9101-2-1");
    size_t tips = 0;
    ASSERT_TRUE(node("9101"));
    for (const auto& child : node("9101")->getChildren())
        if (std::dynamic_pointer_cast<FrameWindow>(child)) ++tips;
    EXPECT_EQ(tips, 2u);
}

}  // namespace
