/*
 * Drives the challenge hub, window 4427, and the chooser, window 7031, from outside: a test plays
 * a server reply or presses a node by its path, then reads the node tree, the window stack and the
 * requests sent. Counters go in as a message 1814 body and come back out as digits decoded from
 * the number images. The fixtures load the script modules and set the unlocks before each test,
 * and much of what follows a press or a reply is checked after a tick. Tests share one log of sent
 * requests, so they empty it before checking a later step by itself.
 */
#include "layer/arena/arena.h"

#include "host/kit/navigation.h"
#include "host/kit/texture_cache.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/guide/guide.h"
#include "layer/stage/stage.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr uint16_t kMenu = 1814;

struct Entry {
    uint32_t remain, purchase, bought;
};

// Builds the body of a counters reply: sub-action 1, the number of entries, then three numbers for
// each entry in the order remain, purchase, bought. kFive therefore becomes a 1, a 5 and fifteen
// numbers.
BodyBuilder counters(const std::vector<Entry>& entries) {
    BodyBuilder b;
    b.u16(1).u32(static_cast<uint32_t>(entries.size()));
    for (const Entry& e : entries) b.u32(e.remain).u32(e.purchase).u32(e.bought);
    return b;
}

// Entry 0 belongs to picture tag 5, entry 1 to tag 6, and so on up to tag 9. The values differ
// within an entry so that a test can tell which field was drawn: picture 6 shows 6 (bought) in its
// box and 5 (purchase) below.
const std::vector<Entry> kFive{{3, 2, 1}, {4, 5, 6}, {7, 0, 0}, {8, 0, 0}, {12, 0, 0}};

// The digits a number node shows, left to right (cells 12.2 wide in the strip).
std::string digitsOf(const NodePtr& n) {
    // A missing node gives "none", which keeps it apart from a node that exists but holds no
    // digits, whose result is an empty string.
    if (!n) return "none";
    std::vector<NodePtr> cells = n->getChildren();
    // Children are not assumed to be stored in reading order, so they are sorted by x before the
    // digits are joined.
    std::stable_sort(cells.begin(), cells.end(), [](const NodePtr& a, const NodePtr& b) { return a->getPosition().x < b->getPosition().x; });
    std::string out;
    for (const auto& c : cells) {
        auto img = ZUTypeCast::as<ZUImage>(c);
        // The digit is found from where the image is cut out of the strip: an x of 36.6 divided by
        // 12.2 gives 3. Rounding absorbs small floating-point errors that plain truncation would
        // turn into the digit below. A child that is no image, or has no cut-out, shows up as a
        // question mark.
        out += img && img->hasRealRect() ? static_cast<char>('0' + std::lround(img->getRealRect().origin.x / 12.2)) : '?';
    }
    return out;
}

class ChallengeHubTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ImageNumbers", "GuidePoint", "ArenaController",
                     "challengeView", "Through"});
        // All five are unlocked here so that no column is covered by default; a test about a
        // locked column has to lock it again before it opens the hub.
        for (uint32_t t : {68u, 203u, 6u, 291u, 240u}) host.mapLayerState().setUnlocked(t, true);
    }
    // Asks, answers and ticks once, so that the counters are drawn when it returns. The 1814
    // request it sends stays in the log, which is why callers that check later requests empty the
    // log first.
    void open(const std::vector<Entry>& entries = kFive) {
        run([] { challengeView_sendData(); });
        reply(kMenu, counters(entries));
        tick(1);
    }
    // The box counter's digits of picture tag (5-9), and the lower-row counter's.
    std::string box(int picture) const {
        // Three outcomes are kept apart: "none" when the panel is missing, an empty string when
        // the panel has no child, and otherwise the digits of its first child.
        NodePtr panel = node("4427-2-" + std::to_string(picture) + "-1");
        if (!panel) return "none";
        return panel->getChildren().empty() ? "" : digitsOf(panel->getChildren().front());
    }
    std::string lower(int picture) const { return digitsOf(node("4427-2-" + std::to_string(picture) + "-2")); }
    bool hubOpen() const { return node("4427") != nullptr; }
};

TEST_F(ChallengeHubTest, CountersReplyOpensTheHubAndTheFillDrawsEachColumn) {
    run([] { challengeView_sendData(); });
    EXPECT_TRUE(indicatorShown());
    // A logged request reads as the message number followed by its typed fields, so this is
    // message 1814 with the 16-bit value 1.
    EXPECT_EQ(takeSentNumbers(), Texts{"1814 u16:1"});
    reply(kMenu, counters(kFive));
    ASSERT_TRUE(hubOpen());
    EXPECT_FALSE(indicatorShown());
    tick(1);
    EXPECT_EQ(box(5), "3");
    EXPECT_EQ(lower(5), "2");
    EXPECT_EQ(box(6), "6") << "the demon kings' box shows the bought count";
    EXPECT_EQ(lower(6), "5");
    EXPECT_EQ(box(7), "7");
    EXPECT_EQ(box(8), "8");
    EXPECT_EQ(lower(7), "none");
    EXPECT_EQ(box(9), "none");
    EXPECT_EQ(lower(9), "12") << "the pass-through shows its remaining entries in the lower row";
    EXPECT_FALSE(node("4427-2-33-0")) << "no double-experience mark without the event";
    EXPECT_EQ(text("4427-2-7-70"), "Shared attempts");
    // A second reply redraws in place: one box and one lower counter per picture.
    reply(kMenu, counters({{1, 9, 0}, {0, 0, 2}}));
    ASSERT_TRUE(node("4427-2-5"));
    // Tag 1 is the box and tag 2 the lower counter. A redraw that added new nodes without removing
    // the old ones would give 2 here, while a lookup by path alone could miss it.
    EXPECT_EQ(node("4427-2-5")->getChildrenByTag(1).size(), 1u);
    EXPECT_EQ(node("4427-2-5")->getChildrenByTag(2).size(), 1u);
    EXPECT_EQ(box(5), "1");
    EXPECT_EQ(lower(5), "9");
    EXPECT_EQ(box(6), "2");
    EXPECT_EQ(box(7), "none") << "columns without an entry show no counters";
    EXPECT_EQ(stackTags(), std::vector<int>{4427});
}

TEST_F(ChallengeHubTest, DigitsSitByTheirCount) {
    struct Case {
        uint32_t count;
        double eliteShift, demonShift, lowerX;
    };
    // The shifts are added to a base x of 14: a count of 7 puts the elite digits at 8 and the
    // demon digits at 13. Zero has its own shift although it is one digit like 7, and the lower
    // row moves from 51 to 43 once there are two digits.
    for (const Case& c : {Case{0, -12, -7, 51}, Case{7, -6, -1, 51}, Case{12, 0, 5, 43}}) {
        // The count is placed in the fields that get drawn: remain and purchase for the first
        // column, bought for the second.
        open({{c.count, c.count, 0}, {0, 0, c.count}});
        ASSERT_TRUE(node("4427-2-5-1"));
        NodePtr elite = node("4427-2-5-1")->getChildren().front();
        ASSERT_TRUE(elite);
        ASSERT_TRUE(node("4427-2-6-1"));
        NodePtr demon = node("4427-2-6-1")->getChildren().front();
        ASSERT_TRUE(demon);
        EXPECT_EQ(elite->getPosition().x, 14 + c.eliteShift) << c.count;
        EXPECT_EQ(demon->getPosition().x, 14 + c.demonShift) << c.count;
        ASSERT_TRUE(node("4427-2-5-2"));
        EXPECT_EQ(node("4427-2-5-2")->getPosition(), (ZUPoint{c.lowerX, 34})) << c.count;
        ASSERT_TRUE(node("4427-2-5-1"));
        EXPECT_EQ(node("4427-2-5-1")->getPosition(), (ZUPoint{54, 57}));
        // The hub is taken down so that the next case is laid out in a new window and not redrawn
        // in this one.
        run([] { removeWindowCtrlByTag(4427); });
        tick(1);
    }
    // A negative count: the box stays an empty panel, the lower row shows nothing.
    open({{0xFFFFFFFFu, 0xFFFFFFFFu, 0}});
    // 0xFFFFFFFF is -1 when taken as a signed 32-bit number. The empty string proves that the
    // panel exists without a child; a missing panel would read "none".
    EXPECT_EQ(box(5), "");
    EXPECT_EQ(lower(5), "none");
}

TEST_F(ChallengeHubTest, TallyAnswerRewritesTheTwoPvpBoxesOnly) {
    open();
    reply(1530, BodyBuilder().u16(75).u32(4));
    // The tally changes what boxes 7 and 8 show but not the stored counters, which is why the
    // redraw below brings back 7 and 8 in place of 4.
    EXPECT_EQ(box(7), "4");
    EXPECT_EQ(box(8), "4");
    EXPECT_EQ(box(5), "3");
    run([] { refreshPvPValueWnd(); });
    EXPECT_EQ(box(7), "7") << "the stored counters come back";
    EXPECT_EQ(box(8), "8");
    // Another sub-action empties the counters: a later redraw leaves every column bare.
    reply(kMenu, BodyBuilder().u16(2).u32(1));
    run([] { refreshPvPValueWnd(); });
    EXPECT_EQ(box(5), "none");
    EXPECT_EQ(lower(9), "none");
}

TEST_F(ChallengeHubTest, LockedColumnIsCoveredAndLosesItsButtons) {
    host.text().set("str0442", "Opens at level %d");
    // Undoes one unlock from SetUp, and does so before open() because the hub is drawn there.
    host.mapLayerState().setUnlocked(291, false);
    open();
    EXPECT_EQ(text("4427-2-39-10-11"), "Opens at level 43");
    ASSERT_TRUE(node("4427-2-35"));
    EXPECT_FALSE(node("4427-2-35")->getIsVisible());
    ASSERT_TRUE(node("4427-2-29"));
    EXPECT_FALSE(node("4427-2-29")->getIsVisible());
    EXPECT_EQ(box(8), "8") << "the counters are still drawn under the cover";
    // The neighbouring column has to stay as it was: no cover on it, and its entry button still
    // visible.
    EXPECT_FALSE(node("4427-2-38-10"));
    ASSERT_TRUE(node("4427-2-34"));
    EXPECT_TRUE(node("4427-2-34")->getIsVisible());
}

TEST_F(ChallengeHubTest, PurchasesSendAtOnce) {
    open();
    takeSentNumbers();
    press("4427-2-18");
    // Each expected list holds a single request, so reading the log also empties it between the
    // presses.
    EXPECT_EQ(sentNumbers(), Texts{"1814 u16:2 u8:1"});
    press("4427-2-28");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:75 u8:0"});
    press("4427-2-29");
    // Both duel columns send the same purchase, in line with their shared attempts.
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:75 u8:0"});
    press("4427-2-30");
    EXPECT_EQ(sentNumbers(), Texts{"1814 u16:2 u8:4"});
    EXPECT_FALSE(node("4427-2-19-0")) << "the demon kings have no purchase button";
    // The instance purchase's answer redraws the open hub.
    reply(kMenu, counters({{5, 1, 0}}));
    EXPECT_EQ(box(5), "5");
    EXPECT_EQ(stackTags(), std::vector<int>{4427});
}

TEST_F(ChallengeHubTest, ArenaEntryAdvancesTheGuideAsksTheArenaAndCloses) {
    open();
    takeSentNumbers();
    // The purge count belongs to a singleton and may not start at zero, so the test compares
    // against the value before the press.
    const int purges = ZUTextureCache::getSingleton()->purges();
    press("4427-2-34");
    tick(1);
    EXPECT_EQ(ZUTextureCache::getSingleton()->purges(), purges + 1);
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:12"});
    EXPECT_FALSE(hubOpen());
    // The next counters reply opens the hub again (the close reset it).
    open();
    EXPECT_TRUE(hubOpen());
    takeSentNumbers();
    press("4427-2-36");
    tick(1);
    EXPECT_FALSE(hubOpen());
    EXPECT_EQ(takeSentNumbers(), Texts{"1185 u16:0 u8:0 u32:1"}) << "the normal pass-through stages at layer 0";
    open();
    press("4427-2-31");
    tick(1);
    EXPECT_FALSE(hubOpen());
}

// The close button and an entry take the hub from under a window another module pushed over it.
TEST_F(ChallengeHubTest, ClosingTakesTheHubFromUnderAWindowOverIt) {
    for (const char* path : {"4427-2-31", "4427-2-36"}) {
        SCOPED_TRACE(path);
        open();
        // With 4000 on top, a close that simply popped the top window would remove the wrong one
        // and leave 4427 on the stack.
        pushWindowOf(4000);
        press(path);
        tick(1);
        EXPECT_EQ(stackTags(), std::vector<int>{4000});
        // Windows and logged requests are cleared so that the second path starts like the first.
        run([] { removeAllWindwoController(); });
        sentNumbers();
    }
}

TEST_F(ChallengeHubTest, ThroughPurchasePendingKeepsTheHubShutAndForwardsEntryFive) {
    run([] { Through_sendOpenWndInfo(0, 1); });
    reply(1185, BodyBuilder().u16(0).u32(11).u32(120).u16(3).u16(6).str("800").str("Gate").str("Ox").str("*3gold"));
    tick(1);
    press("6030-2-0-3-5-18");
    // The press has to set this flag first, since the counters reply below is handled differently
    // while it is set.
    ASSERT_TRUE(g_Through_bBuyTimes());
    reply(kMenu, counters(kFive));
    tick(1);
    EXPECT_FALSE(hubOpen());
    EXPECT_FALSE(g_Through_bBuyTimes());
    // The 12 is the remaining count of the fifth entry in kFive, passed on to the open
    // pass-through window. Searching for it leaves the wording around the number free.
    EXPECT_NE(text("6030-2-0-3-5-19-24").find("12"), std::string::npos) << text("6030-2-0-3-5-19-24");
    // The flag cleared, the next reply opens the hub and draws at once.
    reply(kMenu, counters(kFive));
    ASSERT_TRUE(hubOpen());
    EXPECT_EQ(box(5), "3");
}

TEST_F(ChallengeHubTest, BadRepliesOnlyCloseTheIndicator) {
    // The bodies are, in order: half a sub-action, a sub-action without its count, a count of 3
    // followed by one number, and a sub-action that is not known.
    for (const BodyBuilder& b : {BodyBuilder().u8(1), BodyBuilder().u16(1), BodyBuilder().u16(1).u32(3).u32(1), BodyBuilder().u16(9)}) {
        // Shown again before each body, so that a hidden indicator can be credited to that very
        // reply.
        run([] { ZUActivityIndicator::show(); });
        reply(kMenu, b);
        EXPECT_FALSE(indicatorShown());
    }
    tick(1);
    // A cut-short count opens the hub without counters; nothing else is read.
    ASSERT_TRUE(hubOpen());
    EXPECT_EQ(box(5), "none");
}

}  // namespace

namespace {

// Adds the duel module on top of the hub's setup, so the plain hub tests run without it while its
// helpers stay usable here.
class ChallengeHubDuelTest : public ChallengeHubTest {
protected:
    void SetUp() override {
        ChallengeHubTest::SetUp();
        host.settings().loadAni = 345 + 175;
        loadModules({"DuelTemple"});
    }
};

TEST_F(ChallengeHubDuelTest, DuelPurchasePendingKeepsTheHubShut) {
    open();
    press("4427-2-35");
    tick(1);
    EXPECT_FALSE(hubOpen());
    // The log was not emptied after open(), so the counters request comes before the duel one.
    EXPECT_EQ(sentNumbers(), (Texts{"1814 u16:1", "1530 u16:48"}));
    reply(1530, BodyBuilder().u16(48).u32(1).str("Me").u32(45).u8(1).u32(1).u32(2).str("K").u32(0).u32(0).u32(0).u32(5).u32(0).u32(1));
    reply(1530, BodyBuilder().u16(49).u8(0));
    tick(1);
    press("4435-14-24");
    ASSERT_TRUE(g_DuelTemple_bBuyTimes());
    reply(kMenu, counters(kFive));
    tick(1);
    EXPECT_FALSE(hubOpen());
    EXPECT_FALSE(g_DuelTemple_bBuyTimes());
    EXPECT_EQ(stackTags(), std::vector<int>{4435});
}

// Unlocks nothing in SetUp, so a gated panel starts out locked. The text is set to its own key,
// which lets the test recognise the message.
class ChooserTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ArenaController", "Challenge"});
        host.text().set("str6194", "str6194");
    }
};

TEST_F(ChooserTest, PanelsLeadOnAndAlwaysClose) {
    host.resources().addVirtualFile("img/new00322.png");
    call("Challenge.showWnd");
    EXPECT_EQ(titlePicture(7031), "img/new00322.png") << "the chooser's title";
    call("Challenge.showWnd");
    EXPECT_EQ(stackTags(), (std::vector<int>{7031, 7031})) << "no guard: two choosers";
    press("7031-3-6");
    tick(1);
    EXPECT_EQ(takeSentNumbers(), Texts{"1530 u16:12"}) << "the arena is never gated";
    EXPECT_EQ(stackTags(), std::vector<int>{7031});
    press("7031-1-4");
    tick(1);
    EXPECT_EQ(takeMessages(), Texts{"str6194"});
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "a locked panel still closes the chooser";
    call("Challenge.showWnd");
    host.mapLayerState().setUnlocked(203, true);
    press("7031-2-5");
    tick(1);
    EXPECT_EQ(takeMessages(), Texts{});
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "the demon instances open in place of the chooser";
}

}  // namespace

namespace {

TEST_F(ChallengeHubTest, ArenaEntryKeepsTheChallengeGuideRunningAndOtherClosesEndIt) {
    // Puts the guide at step 1 before the hub opens. Entering the arena must move it to 2 before
    // the window closes, because a close at step 1 ends the guide.
    run([] { guide_point::startGuide(GUIDE_TYPE_Challenge, GuidePoint_createChallenge()); });
    run([] { GuidePoint_LuaAddCount(8, 0); });
    open();
    press("4427-2-34");
    tick(1);
    ASSERT_TRUE(guide_point::record(GUIDE_TYPE_Challenge));
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_Challenge)->num, 2) << "moved on before the hub closed";
    run([] { guide_point::startGuide(GUIDE_TYPE_Challenge, GuidePoint_createChallenge()); });
    run([] { GuidePoint_LuaAddCount(8, 0); });
    sentNumbers();
    open();
    press("4427-2-31");
    tick(1);
    const auto* rec = guide_point::record(GUIDE_TYPE_Challenge);
    // Passes when the record is gone and also when it has moved to another step; what must not
    // remain is a guide waiting at step 1.
    EXPECT_TRUE(!rec || rec->num != 1) << "the close button ends the guide at step 1";
}

}  // namespace
