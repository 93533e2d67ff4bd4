/*
 * Feeds hand-built _MSG_USER_GUID bodies to the loaded modules and judges the dispatcher by what
 * its receivers visibly do: a guide record, a window on the stack, stored advice. One test sends
 * each sub-action a body that takes effect, one sends bodies that must change nothing, and one
 * checks the level-ten entries.
 */
#include "layer/guide/spree_guide.h"

#include "host/net/message_center.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/level_guide.h"
#include "layer/guide/lose_guidance.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The skill type that starts the skill guide in these tests; the next number up does not.
constexpr uint32_t kFirstSkillOfWarriors = 101005001;

class SpreeGuideTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "GuidePoint", "LoseGuidance", "LevelFunGuide", "SpreeGuide"});
    }
    void guid(const BodyBuilder& body) { reply(_MSG_USER_GUID, body); }
    bool guideRuns(int type) const { return guide_point::record(type) != nullptr; }
    bool levelWindowOpen() const {
        const auto tags = stackTags();
        return std::find(tags.begin(), tags.end(), kLevelGuideWndTag) != tags.end();
    }
    // Nothing that any receiver does has happened.
    void expectNothingHappened() {
        EXPECT_FALSE(guideRuns(GUIDE_TYPE_NewPlayer));
        EXPECT_FALSE(guideRuns(GUIDE_TYPE_Skill));
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_EQ(takeSent(), Calls{});
        // Starts as true so that the check fails if the call never runs.
        bool adviceStored = true;
        host.call([&] { adviceStored = LoseGuidance_IsVisible(); });
        EXPECT_FALSE(adviceStored);
    }
    static BodyBuilder function(uint8_t open, uint32_t lockType, uint32_t photo, const std::string& text) {
        return BodyBuilder().u8(open).u32(lockType).u32(photo).str(text);
    }
};

TEST_F(SpreeGuideTest, EachSubActionReachesItsOwnReceiver) {
    EXPECT_EQ(host.messageCenter()->handlerCount(_MSG_USER_GUID), 1u);

    guid(BodyBuilder().u16(GUID_OPEN_GIFTBOX).u8(1).u16(3));  // put on equipment: nothing starts
    EXPECT_FALSE(guideRuns(GUIDE_TYPE_NewPlayer));
    guid(BodyBuilder().u16(GUID_OPEN_GIFTBOX).u8(0).u16(77));  // open the gift, wherever it is
    EXPECT_TRUE(guideRuns(GUIDE_TYPE_NewPlayer));

    // The near miss goes first: once the guide is running, its record could no longer show that
    // this body started nothing.
    guid(BodyBuilder().u16(GUID_OPEN_LEARN_SKILL).u32(kFirstSkillOfWarriors + 1));
    EXPECT_FALSE(guideRuns(GUIDE_TYPE_Skill));
    guid(BodyBuilder().u16(GUID_OPEN_LEARN_SKILL).u32(kFirstSkillOfWarriors));
    EXPECT_TRUE(guideRuns(GUIDE_TYPE_Skill));

    BodyBuilder advice = BodyBuilder().u16(GUID_COPY_FAILE);
    advice.u8(1).u32(UNLOCK_TYPE_EQUIP_STRENGTHEN).u32(5).str("strengthen").u8(1);
    advice.u8(0).u32(UNLOCK_TYPE_BOOK).u32(6).str("study");
    guid(advice);
    // Starts as false, so that only the call can make the check pass.
    bool shown = false;
    host.call([&] { shown = LoseGuidance_IsVisible(); });
    EXPECT_TRUE(shown);
    host.call([] { removeWindowCtrlByTag(kLoseGuidanceWndTag); });

    guid(BodyBuilder().u16(GUID_OPEN_LEVELUP).u16(1).u16(7).str("Mounts").u32(5012).str("ride"));
    EXPECT_TRUE(levelWindowOpen());
    // This body closes the level window, which proves something only because the window was just
    // seen open.
    guid(BodyBuilder().u16(GUID_OPEN_HELP_WINDOW).u16(1).u32(0).u32(0));
    EXPECT_FALSE(levelWindowOpen());
    EXPECT_EQ(takeSent(), Calls{});  // the dispatcher itself sends nothing
}

TEST_F(SpreeGuideTest, CutShortRepliesAndUnknownSubActionsChangeNothing) {
    // The bodies with an unknown sub-action carry data that a known one would act on, so only the
    // sub-action can stop them. In the gift body without a flag, the missing flag reads as 0, the
    // value that starts the guide above, so the receiver has to notice that the body is short.
    const std::vector<std::vector<uint8_t>> bodies = {
        {},                                      // no body at all
        {GUID_OPEN_GIFTBOX},                     // half a sub-action
        BodyBuilder().u16(0).u8(0).u16(1).bytes(),  // sub-action 0, then what would start a guide
        BodyBuilder().u16(6).u8(0).u16(1).bytes(),
        BodyBuilder().u16(0xFFFF).u32(kFirstSkillOfWarriors).bytes(),
        BodyBuilder().u16(GUID_OPEN_GIFTBOX).bytes(),                  // no flag, no place
        BodyBuilder().u16(GUID_OPEN_LEARN_SKILL).u16(0x1F45).bytes(),  // half a skill type
    };
    for (const auto& body : bodies) {
        host.deliverReply(_MSG_USER_GUID, body);
        // Checked after each body, so that a failure points to the body that caused it.
        expectNothingHappened();
    }
}

TEST_F(SpreeGuideTest, TheLevelTenGiftGuideNeverRuns) {
    // Any value but 0 will do: the 0 read back must then have been written by the entry.
    host.reCall().setnID(7);
    call("levelTenSpree_IsGuideIn");
    EXPECT_EQ(host.reCall().getnID(), 0);
    EXPECT_EQ(levelTenSpree_IsGuideIn(), 0);
    call("levelTenSpree_ClearData");
    // The second call checks that clearing what is already clear does no harm.
    call("levelTenSpree_ClearData");
    EXPECT_EQ(levelTenSpree_IsGuideIn(), 0);
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
}

}  // namespace
