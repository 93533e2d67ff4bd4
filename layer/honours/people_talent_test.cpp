/*
 * Drives the stunt and talent window 5906 with hand-built records, then checks its nodes, the
 * module's state and the requests it sends. A test opens the window with a stunt record and, where
 * it needs talents, follows with talent records for the selected stunt. Whether a talent is lit is
 * read from its button's image and child 1001. The reveal runs on a timer, so the tests move time
 * on with tick and look at the state between steps. Sent requests are drained along the way, so
 * that a later check sees the newer ones alone.
 */
#include "layer/honours/people_talent.h"

#include "host/net/routing.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Entries of one type share a button, and the later name replaces the earlier one.
struct Stunt {
    std::string name;
    uint32_t type;
};
// State 2 is learnt and drawn lit. States 1 and 0 stay unlit, and of these two a press sends a
// study request for 1 and nothing for 0.
struct Talent {
    uint32_t state;
    uint32_t type;
};

class TalentsTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "PeopleTalenSystem"});
        // Drops what loading the modules may have sent, so that a test's first check sees its own
        // requests.
        takeSent();
    }
    void stunts(const std::vector<Stunt>& list) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(list.size()));
        for (const Stunt& s : list) b.str(s.name).u32(1).str(s.name + " text").u16(s.type);
        subMessage(LuaData_MSG_MAGICS_OPEN_USERTALENT, b);
    }
    // The head describes the stunt itself and carries the soul number shown at 5906-3-32. Names
    // and texts are numbered by place from 1, so "does 1" can only come from the first talent.
    void talents(const std::vector<Talent>& list, uint32_t soul = 40) {
        BodyBuilder b;
        b.str("Stunt").u32(1).str("Stunt text").u32(soul).u8(static_cast<uint32_t>(list.size()));
        int k = 0;
        for (const Talent& t : list) {
            ++k;
            b.str("Talent" + std::to_string(k)).u32(2).u8(t.state).str("does " + std::to_string(k)).u32(5).u16(t.type);
        }
        subMessage(LuaData_MSG_MAGICS_SEND_TALENTINFO, b);
    }
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::castNodeToButton(node(path)); }
    // Wants both signs at once. A button with the image but no child 1001 is neither lit nor
    // unlit, and a missing button fails both helpers.
    bool lit(int tag, const std::string& image) {
        auto b = button("5906-" + std::to_string(tag));
        return b && b->getTitleImage().ends_with(image) && b->getChildByTag(1001);
    }
    bool unlit(int tag) {
        auto b = button("5906-" + std::to_string(tag));
        return b && b->getTitleImage().ends_with("img/img5083.png") && !b->getChildByTag(1001);
    }
    // A missing button counts as not selected too, so a false result alone does not prove that the
    // button exists.
    bool selected(int type) {
        auto b = button("5906-5-" + std::to_string(type));
        return b && b->getBackgroundImage().ends_with("img/img8003.png");
    }
    PeopleTalenSystem& talentsModule() { return *layer->module<PeopleTalenSystem>(); }
};

TEST_F(TalentsTest, TheOpenRecordMergesStuntTypesSelectsTheLastAndAStuntPressAsksForItsTalents) {
    // Type 2 comes twice: "Spear II" takes over the place of "Spear" at index 1, and four entries
    // leave three. The selection is the last of the merged list, type 3, although the record's own
    // last entry has type 2.
    stunts({{"Sword", 1}, {"Spear", 2}, {"Bow", 3}, {"Spear II", 2}});
    ASSERT_EQ(stackTags(), std::vector<int>{5906});
    ASSERT_EQ(talentsModule().CompletionTalent.size(), 3u);
    EXPECT_EQ(talentsModule().CompletionTalent[1].name, "Spear II");
    ASSERT_TRUE(node("5906-5"));
    EXPECT_EQ(node("5906-5")->getChildrenCount(), 3u) << "one button a type";
    EXPECT_EQ(text("5906-5-2"), "Spear II");
    EXPECT_EQ(talentsModule().nowPosSkill, 3);
    EXPECT_TRUE(selected(3));
    EXPECT_EQ(takeSentNumbers(), Calls{}) << "the window asks nothing when it opens";

    // Type 3 is already selected, so pressing it asks for nothing; only a change of stunt sends a
    // request.
    press("5906-5-3");
    EXPECT_EQ(takeSentNumbers(), Calls{});
    press("5906-5-1");
    EXPECT_EQ(takeSent(), Calls{"_MSG_MAGICINFO u16:MSG_MAGICS_SEND_TALENTINFO u16:1"});
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(3));

    // Another open record while open keeps the selection and adds the new stunt.
    stunts({{"Sword", 1}, {"Spear", 2}, {"Bow", 3}, {"Axe", 4}});
    // A fresh selection would have picked the last type, 4, so 1 shows that the old one was kept.
    EXPECT_EQ(talentsModule().nowPosSkill, 1);
    EXPECT_TRUE(node("5906-5-4"));
    EXPECT_EQ(stackTags(), std::vector<int>{5906});

    // Closing forgets the selection: the next opening takes the last stunt again.
    host.call([] { removeWindowCtrlByTag(5906); });
    EXPECT_FALSE(talentsModule().nowPosSkill);
    stunts({{"Sword", 1}, {"Spear", 2}});
    EXPECT_EQ(talentsModule().nowPosSkill, 2);
}

TEST_F(TalentsTest, LearntTalentsLightOneByOneAndTheRevealEndsAtTickNPlusOne) {
    stunts({{"Sword", 1}, {"Spear", 2}, {"Bow", 3}});
    press("5906-5-1");
    takeSent();
    // With states 2, 2, 1, 0, ticks 1 and 2 light buttons 11 and 12, ticks 3 and 4 pass over 13
    // and 14, and tick 5, one past the count, ends the reveal.
    talents({{2, 101}, {2, 102}, {1, 103}, {0, 104}}, 55);
    EXPECT_EQ(text("5906-3-32"), "str5025 55");
    EXPECT_TRUE(unlit(11));
    tick(0.2);
    EXPECT_TRUE(lit(11, "img/img5111.png")) << "the image of stunt type 1";
    EXPECT_TRUE(unlit(12));
    tick(0.2);
    EXPECT_TRUE(lit(12, "img/img5111.png"));
    tick(0.2);
    tick(0.2);
    EXPECT_TRUE(unlit(13));
    EXPECT_TRUE(unlit(14));
    EXPECT_TRUE(talentsModule().m_reveal.running()) << "tick 4 of 4 talents: still running";
    tick(0.2);
    EXPECT_FALSE(talentsModule().m_reveal.running()) << "tick 5 ends it";
    EXPECT_EQ(talentsModule().nCount, 0);

    // Button 13 holds the talent in state 1, so the press asks to learn its type, 103. The learnt
    // one on button 11 shows its text instead.
    press("5906-13");
    EXPECT_EQ(takeSent(), Calls{"_MSG_MAGICINFO u16:MSG_MAGICS_STUDY_USERTALENT u16:103"});
    EXPECT_FALSE(indicatorShown());
    press("5906-14");
    EXPECT_EQ(takeSentNumbers(), Calls{});
    press("5906-11");
    ASSERT_TRUE(node("888888"));
    EXPECT_EQ(node("888888")->displayText(), "does 1");
    press("5906-3-31");
    ASSERT_TRUE(node("888888"));
    EXPECT_EQ(node("888888")->displayText(), "str5024");

    // The fresh record after learning lights everything at once.
    talents({{2, 101}, {2, 102}, {2, 103}, {0, 104}});
    // No tick lies between the record and these checks, so the lighting cannot have come from the
    // timer.
    EXPECT_TRUE(lit(13, "img/img5111.png"));
    EXPECT_TRUE(lit(11, "img/img5111.png"));
    EXPECT_FALSE(talentsModule().m_reveal.running());
}

TEST_F(TalentsTest, TheCloseEndsARevealUnderWay) {
    stunts({{"Sword", 1}, {"Spear", 2}});
    press("5906-5-1");
    takeSent();
    talents({{2, 101}, {2, 102}, {2, 103}});
    // One tick of the four that three talents need, so the window closes in the middle of the
    // reveal.
    tick(0.2);
    ASSERT_TRUE(talentsModule().m_reveal.running());
    host.call([] { removeWindowCtrlByTag(5906); });
    EXPECT_FALSE(talentsModule().m_reveal.running());
    EXPECT_EQ(talentsModule().nCount, 0);
    EXPECT_TRUE(talentsModule().bAniPlayer) << "the next record reveals again";
}

TEST_F(TalentsTest, TheEmblemShowsOnlyAfterTheOpeningAnimationOfAFullyLearntStunt) {
    stunts({{"Sword", 1}});
    // One talent short of fully learnt: neither the emblem nor the animation node may appear.
    talents({{2, 101}, {1, 102}});
    ASSERT_TRUE(node("5906-4"));
    EXPECT_FALSE(node("5906-4")->getIsVisible());
    EXPECT_FALSE(node("5906-6001"));
    talents({{2, 101}, {2, 102}});
    ASSERT_TRUE(node("5906-4"));
    EXPECT_FALSE(node("5906-4")->getIsVisible()) << "not before the animation ends";
    ASSERT_TRUE(node("5906-6001"));
    ASSERT_TRUE(ZUTypeCast::castNodeToAnimationNode(node("5906-6001")));
    EXPECT_EQ(ZUTypeCast::castNodeToAnimationNode(node("5906-6001"))->getGroup(), 1108);
    // Long enough for the opening animation to end. Node 6001 then stays with group 1109 in place
    // of 1108.
    tick(10);
    ASSERT_TRUE(node("5906-4"));
    EXPECT_TRUE(node("5906-4")->getIsVisible());
    ASSERT_TRUE(node("5906-6001"));
    ASSERT_TRUE(ZUTypeCast::castNodeToAnimationNode(node("5906-6001")));
    EXPECT_EQ(ZUTypeCast::castNodeToAnimationNode(node("5906-6001"))->getGroup(), 1109) << "the stunt glow stays";
    // A record that is no longer fully learnt has to take down both the emblem and the glow.
    talents({{2, 101}, {1, 102}});
    ASSERT_TRUE(node("5906-4"));
    EXPECT_FALSE(node("5906-4")->getIsVisible());
    EXPECT_FALSE(node("5906-6001"));
}

TEST_F(TalentsTest, ALongRecordStopsAtButtonThirtyAndLeavesTheSoulButtonAlone) {
    stunts({{"Sword", 1}});
    ASSERT_TRUE(button("5906-3-31"));
    const std::string soulImage = button("5906-3-31")->getTitleImage();
    std::vector<Talent> many;
    // Talent buttons count from 11, so 22 talents would run on to 32, past the soul button's tag
    // 31. The twentieth, at 30, is the last that may be lit.
    for (uint32_t k = 1; k <= 22; ++k) many.push_back({2, 200 + k});
    talents(many);
    talents(many);  // the second lights at once
    EXPECT_TRUE(lit(30, "img/img5111.png"));
    ASSERT_TRUE(button("5906-3-31"));
    EXPECT_EQ(button("5906-3-31")->getTitleImage(), soulImage);
    EXPECT_FALSE(button("5906-3-31")->getChildByTag(1001));
    press("5906-3-31");
    ASSERT_TRUE(node("888888"));
    EXPECT_EQ(node("888888")->displayText(), "str5024") << "still the soul button";
    EXPECT_EQ(takeSentNumbers(), Calls{});
}

TEST_F(TalentsTest, ASelectionThatNamesNoStuntLightsNothing) {
    stunts({});
    ASSERT_EQ(stackTags(), std::vector<int>{5906});
    EXPECT_EQ(talentsModule().nowPosSkill, 0);
    talents({{2, 101}});
    // The talent is in state 2, yet no stunt is selected, so it stays unlit. The reveal still runs
    // its course and ends at tick 2, one past the single talent.
    tick(0.2);
    EXPECT_TRUE(unlit(11));
    tick(0.2);
    EXPECT_FALSE(talentsModule().m_reveal.running());
    // Cut records change nothing.
    subMessage(LuaData_MSG_MAGICS_OPEN_USERTALENT, BodyBuilder().u8(2).str("Cut"));
    EXPECT_TRUE(talentsModule().CompletionTalent.empty());
    // This record ends before its soul number and count; the one talent of the earlier record must
    // survive it.
    subMessage(LuaData_MSG_MAGICS_SEND_TALENTINFO, BodyBuilder().str("Cut").u32(1));
    ASSERT_TRUE(talentsModule().UnfinishedTalent);
    EXPECT_EQ(talentsModule().UnfinishedTalent->talents.size(), 1u);
}

}  // namespace
