/*
 * Feeds the activity prompts with server announcements and checks what follows: the list of open
 * activities, the rings on the top bar and in the assistant window, and the windows an ended
 * activity closes. Announcements go in as whole replies, or as bare message bodies where a test
 * needs a cut one. Results are read through the module's global functions, the node tree, the
 * window stack and the recorded requests. The escort cases also run under different client
 * versions, since closing its window depends on the version.
 */
#include "layer/hud/activity_prompts.h"
#include "tests/support/case_version.h"

#include "host/kit/guide_mask.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/guide/guide.h"
#include "layer/hud/dispatcher_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Fixture with both world-event buttons on the top bar. Their entries are opened before the main
// screen is built so that the buttons are there, and forget() then clears what building recorded.
class ActivityPrompts : public HudActionsTest {
protected:
    void SetUp() override {
        HudActionsTest::SetUp();
        open(UNLOCK_TYPE_WOLRD_BOSS, 5006);
        open(UNLOCK_TYPE_TYPE12, 5007);
        build();
        forget();
    }
    // The server's announcement: activity number, kind (1 guild, 2 world), 1 opened / 0 closed.
    void announce(uint32_t number, uint8_t kind, uint8_t opened) {
        // The leading u16 selects the announcement; the handler then reads number, kind and flag
        // in this order, so the widths and the order here must match it.
        reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_SHOW_ACTIVITY).u32(number).u8(kind).u8(opened));
    }
    // The world-event buttons of the top bar: the world boss's shows its animation (type 19 on
    // the top bar), the other its ring.
    bool topRingsOn() {
        auto boss = node("5918-5932-" + std::to_string(UNLOCK_TYPE_WOLRD_BOSS));
        return ringOn("5918-5932-" + std::to_string(UNLOCK_TYPE_TYPE12)) && boss &&
               ZUTypeCast::castNodeToAnimationNode(boss->getChildren().empty() ? nullptr : boss->getChildren().front());
    }
    // Not simply the opposite of topRingsOn: with only one button lit both answer false, and a
    // missing boss button satisfies neither.
    bool topRingsOff() {
        auto boss = node("5918-5932-" + std::to_string(UNLOCK_TYPE_WOLRD_BOSS));
        return !ringOn("5918-5932-" + std::to_string(UNLOCK_TYPE_TYPE12)) && boss && boss->getChildrenCount() == 0;
    }
    // A window on the stack, tagged.
    void pushWindow(int tag) { pushWindowOf(tag); }
    // The assistant window 5201, opened by an empty daily-use list, with list entries (page kind +
    // 1, list 401) holding their icon button 1000.
    NodePtr assistant(const std::vector<std::pair<uint8_t, uint32_t>>& entries) {
        // A count of 0 opens the window without entries of its own, so the tests control which
        // ones exist.
        subMessage(LuaData_USERINFO_OPEN_EVERYDAY, BodyBuilder().u16(0).u8(1));
        NodePtr wnd = node("5201");
        if (!wnd) return nullptr;
        for (const auto& [kind, number] : entries) {
            // Kind 2, world, is on page 3 and kind 1, guild, on page 2.
            auto list = ZUTypeCast::as<ZUListBox>(node("5201-1-" + std::to_string(kind + 1) + "-401-1"));
            if (!list) return nullptr;
            auto item = ZUNode::node();
            // The item's tag is the activity number and the button's tag is 1000; the module
            // follows exactly these to find the ring.
            item->setTag(static_cast<int>(number));
            list->addItem(item);
            item->addChild(BtnMainInterface::getMainInterfaceButton(5010), 0, 1000);
        }
        return wnd;
    }
};

TEST_F(ActivityPrompts, AWorldActivityLightsTheTopRowAndRebuildsTheMainScreen) {
    ASSERT_TRUE(topRingsOff());
    // Numbers 7 and 9 have no special effects, so only the general handling is seen.
    announce(7, kWorldActivity, 1);
    EXPECT_TRUE(topRingsOn());
    EXPECT_EQ(getIsActivityVisible(), WORLD_ACTIVITY);
    EXPECT_TRUE(IsActivityVisible(7));
    // No assistant window: no animation, and nothing else was asked.
    EXPECT_EQ(node("5201"), nullptr);
    EXPECT_EQ(takeSent(), Calls{});
    announce(9, kGuildActivity, 1);
    EXPECT_EQ(getIsActivityVisible(), ALL_ACTIVITY);
    announce(7, kWorldActivity, 0);
    EXPECT_EQ(getIsActivityVisible(), PARTY_ACTIVITY);
    // The guild activity is still open, and the top bar is lit while any activity of either kind
    // is listed.
    EXPECT_TRUE(topRingsOn());
    announce(9, kGuildActivity, 0);
    EXPECT_EQ(getIsActivityVisible(), NONE_ACTIVITY);
    EXPECT_TRUE(topRingsOff());
}

// Arrivals are not checked for duplicates, so the list holds 5, 5, 6. Closing removes by number
// and takes both 5s, leaving a single entry.
TEST_F(ActivityPrompts, AnActivityAnnouncedTwiceGoesWithOneClosing) {
    announce(5, kWorldActivity, 1);
    announce(5, kWorldActivity, 1);
    announce(6, kWorldActivity, 1);
    announce(5, kWorldActivity, 0);
    EXPECT_FALSE(IsActivityVisible(5));
    EXPECT_TRUE(IsActivityVisible(6));
    EXPECT_EQ(layerModule<ActivitiesPrompted>()->m_ActivityList.size(), 1u);
}

TEST_F(ActivityPrompts, TheDrillGroundsEndClosesItsWindowsUntilAnyActivityOpens) {
    pushWindow(50050);
    pushWindow(50051);
    // An unrelated window, which must survive the closing.
    pushWindow(4000);
    announce(kActivityDrillGround, kWorldActivity, 1);
    // The opening leaves the pushed windows alone; it is the closing that removes 50050 and 50051.
    EXPECT_TRUE(Activities_Ppted_mark());
    announce(kActivityDrillGround, kWorldActivity, 0);
    EXPECT_FALSE(Activities_Ppted_mark());
    EXPECT_EQ(stackTags(), std::vector<int>{4000});
    // Another activity, of another kind, is enough to set the mark again.
    announce(3, kGuildActivity, 1);
    EXPECT_TRUE(Activities_Ppted_mark());
}

TEST_F(ActivityPrompts, TheEscortsEndClearsItsDataOnlyWithItsWindowOpen) {
    loadModules({"VanFood"});
    // No escort window is open yet, so the closing has nothing to close and nothing is sent.
    announce(kActivityProvisionsEscort, kWorldActivity, 0);
    EXPECT_EQ(takeSentNumbers(), Calls{});
    // The escort's own status reply opens its window 9110.
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(3).u32(1).u32(1).u32(0).u8(0));
    EXPECT_EQ(stackTags(), std::vector<int>{9110});
    announce(kActivityProvisionsEscort, kWorldActivity, 0);
    // Lets the closing run its course before the stack is read.
    tick(0.1);
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(takeSentNumbers(), Calls{"1626 u16:17"}) << "the escort's window closed and told the server";
}

using ActivityPromptsAt327 = HudActionsAt<327>;
// The same closing as above on client 327, one below the limit: the window stays. The message is
// spelled out because this fixture has no announce().
TEST_F(ActivityPromptsAt327, TheEscortsDataStaysBeforeVersion328) {
    loadModules({"VanFood"});
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(3).u32(1).u32(1).u32(0).u8(0));
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_SHOW_ACTIVITY).u32(kActivityProvisionsEscort).u8(2).u8(0));
    tick(0.1);
    EXPECT_EQ(stackTags(), std::vector<int>{9110});
}

// The escort's end closes its open window from client version 328 on.
struct EscortEndCase {
    // A client version and the window stack expected after the escort has ended on it.
    int version;
    std::vector<int> stack;
};
// Lets the test framework print the version when a case fails instead of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const EscortEndCase& c) { return os << "client " << c.version; }

using ActivityPromptsAtVersion = AtCaseVersion<HudActionsTest, EscortEndCase>;
TEST_P(ActivityPromptsAtVersion, TheEscortsEndClosesItsWindowFromVersion328) {
    loadModules({"VanFood"});
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(3).u32(1).u32(1).u32(0).u8(0));
    // Without this check the cases expecting an empty stack would pass even if the window had not
    // opened.
    ASSERT_EQ(stackTags(), std::vector<int>{9110});
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_SHOW_ACTIVITY).u32(kActivityProvisionsEscort).u8(2).u8(0));
    tick(0.1);
    EXPECT_EQ(stackTags(), GetParam().stack);
}
// The last version before the limit, the limit itself and the one after.
INSTANTIATE_TEST_SUITE_P(Versions, ActivityPromptsAtVersion,
                         ::testing::Values(EscortEndCase{327, {9110}}, EscortEndCase{328, {}}, EscortEndCase{329, {}}));

TEST_F(ActivityPrompts, AnOpenWorldEventWindowIsAskedAgain) {
    announce(4, kWorldActivity, 1);
    EXPECT_EQ(takeSent(), Calls{}) << "no board shown: nothing asked";
    // The window is pushed only now, so the earlier opening shows the silent case and the closing
    // below the asking one.
    pushWindow(50052);
    forget();
    // The request follows from the open window, not from the flag: a closing refreshes the board
    // too.
    announce(4, kWorldActivity, 0);
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_OPEN_WORLD_EVENT"});
}

TEST_F(ActivityPrompts, TheAssistantWindowMarksItsOpenEntries) {
    // Provides the circling animation; without it the module would add none, and the checks for
    // 1008 and 1009 would fail.
    host.resources().addVirtualFile("ani/lookface/1109");
    auto wnd = assistant({{kWorldActivity, 4}, {kWorldActivity, 8}, {kGuildActivity, 3}});
    ASSERT_NE(wnd, nullptr);
    announce(4, kWorldActivity, 1);
    announce(3, kGuildActivity, 1);
    EXPECT_TRUE(ringOn("5201-1-3-401-1-4-1000"));
    // Entry 8 is in the window but was not announced, so its ring stays off.
    EXPECT_FALSE(ringOn("5201-1-3-401-1-8-1000"));
    EXPECT_TRUE(ringOn("5201-1-2-401-1-3-1000"));
    auto world = ZUTypeCast::castNodeToAnimationNode(wnd->getChildByTag(1008));
    auto guild = ZUTypeCast::castNodeToAnimationNode(wnd->getChildByTag(1009));
    ASSERT_NE(world, nullptr);
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(world->getPosition(), (ZUPoint{368, 284}));
    EXPECT_EQ(guild->getPosition(), (ZUPoint{280, 284}));
    // Rings and animations are the window's until it rebuilds: a closing leaves them.
    announce(4, kWorldActivity, 0);
    // Exactly one also shows that the guild announcement, which ran the ring routine again with
    // the world activity still open, did not add a second animation.
    EXPECT_EQ(wnd->getChildrenByTag(1008).size(), 1u);
}

TEST_F(ActivityPrompts, ACutOrEmptyAnnouncementChangesNothing) {
    announce(5, kWorldActivity, 1);
    forget();
    subMessage(LuaData_USERINFO_SHOW_ACTIVITY);
    // The number and kind match the open activity, so taking the absent flag for 0 would remove
    // it; the handler checks for a short body before acting.
    subMessage(LuaData_USERINFO_SHOW_ACTIVITY, BodyBuilder().u32(5).u8(kWorldActivity));  // no flag: not a closing
    EXPECT_TRUE(IsActivityVisible(5));
    EXPECT_TRUE(topRingsOn());
}

TEST_F(ActivityPrompts, FreeingForgetsTheActivitiesButNotTheDrillGroundMark) {
    announce(kActivityDrillGround, kWorldActivity, 1);
    announce(kActivityDrillGround, kWorldActivity, 0);
    // Opening another activity sets the mark to true again, so the next closing is needed to make
    // it false. That closing works although activity 20 is no longer listed.
    announce(8, kWorldActivity, 1);
    announce(kActivityDrillGround, kWorldActivity, 0);
    run([] { freeActivitiesPromptedData(); });
    EXPECT_EQ(getIsActivityVisible(), NONE_ACTIVITY);
    EXPECT_FALSE(IsActivityVisible(8));
    // True would be the mark's initial value, so false shows that freeing did not reset it.
    EXPECT_FALSE(Activities_Ppted_mark());
}

TEST_F(ActivityPrompts, OnlyTheFirstStartableAssistantGuideStarts) {
    // Loaded in the opposite order to the one in which they are looked for: the arena guide must
    // win by its place in the module's list, not by loading order.
    loadBeginnerGuide(GUIDE_TYPE_WOLRD_BOSS);
    loadBeginnerGuide(GUIDE_TYPE_AREAN);
    run([] { Noviceguidelines(); });
    EXPECT_EQ(getRestartGuideFlag(GUIDE_TYPE_AREAN), true);
    // No value at all, as the search stops at the first startable guide and leaves the flags of
    // later ones untouched.
    EXPECT_EQ(getRestartGuideFlag(GUIDE_TYPE_WOLRD_BOSS), std::nullopt);
    // The arena's step 2 (the world-activity tab) stands on the scene mask.
    auto mask = std::dynamic_pointer_cast<GuideMaskNode>(node("5919"));
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->holeOf(GUIDE_TYPE_AREAN));
    EXPECT_FALSE(mask->holeOf(GUIDE_TYPE_WOLRD_BOSS));

    // The assistant's own guide ends instead, and goes before every other.
    loadBeginnerGuide(GUIDE_TYPE_HELPER);
    forget();
    run([] { Noviceguidelines(); });
    EXPECT_EQ(takeSent(), Calls{beginnerGuideEnd(GUIDE_TYPE_HELPER)});
    EXPECT_FALSE(isGuideCanStart(GUIDE_TYPE_HELPER));
    EXPECT_FALSE(node("5919")) << "no other guide's step shows";
}

}  // namespace
