/*
 * Plays the opening scene as a client would see it: the host entries and touches go in, and the
 * tests read the story window 5811, the nodes on the battle node and the leave requests that come
 * out. Both halves of the story share one window and one page index, so several tests check what
 * happens when a sequence is repeated, skipped or started over a window still standing. Time moves
 * only through tick, which lets the touch delay of the closing pages be tested to a fraction of a
 * second.
 */
#include "layer/login/opening_scene.h"

#include "host/game/battle_message.h"
#include "host/kit/action_node.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/login/loading_screen.h"
#include "layer/login/settings_files.h"
#include "layer/login/welcome.h"
#include "tests/support/startup_fixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// Looks nodes up afresh on every call, so a window that has been removed reads as null and not as
// a stale pointer.
class OpeningSceneTest : public StartupTest {
protected:
    // The default version 400 lies above the 331 that OpenAnimation_OverAni requires; tests of
    // that limit pass their own number.
    void loadScene(int clientVersion = 400) { load({"OpenAnimation", "FirstLoginVeiw"}, clientVersion); }
    std::shared_ptr<ZUWindow> story() { return ZUTypeCast::castNodeToWindow(sceneNode().getChildByTag(kStoryWindowTag)); }
    // A touch on the story window; false when it took none.
    bool touchStory() {
        // Stays false both when no story window stands and when the window refuses the touch, so a
        // test that must tell these apart also checks story().
        bool took = false;
        if (auto wnd = story()) host.call([&] { took = wnd->touch(); });
        return took;
    }
    // The path joins the window tag 5811 and the story text tag 5000. The expected values are
    // string keys such as str6183.
    std::string pageText() { return text("5811-5000"); }
    int leaveRequests() { return NewBattleMessage::getSingleton()->leaveCopyMapRequests(); }
};

// ---- the first-start marker

TEST_F(OpeningSceneTest, FirstStartMarkerBecomes3OnlyWhenMissingOr2Or3) {
    loadScene();
    const std::string path = *documentFilePath("FristIsLogonSet");
    struct Case {
        std::optional<std::vector<uint8_t>> before;  // none: no file
        std::vector<uint8_t> after;
    };
    // The first byte decides: {2, 9} becomes {3}, which shows that the whole file is replaced and
    // not just its first byte, while {4, 2} stays although a 2 follows. An empty file has no first
    // byte and stays empty, unlike a missing one.
    const Case cases[] = {
        {std::nullopt, {3}}, {std::vector<uint8_t>{2}, {3}}, {std::vector<uint8_t>{3}, {3}},
        {std::vector<uint8_t>{1}, {1}}, {std::vector<uint8_t>{}, {}}, {std::vector<uint8_t>{2, 9}, {3}},
        {std::vector<uint8_t>{4, 2}, {4, 2}},
    };
    for (const Case& c : cases) {
        // Clears the result of the previous case; without this the missing-file case would depend
        // on its place in the list.
        std::remove(path.c_str());
        // An empty vector still creates the file, because opening the stream does so before zero
        // bytes are written. That keeps "empty" distinct from "missing".
        if (c.before) std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.before->data()),
                                                                  static_cast<std::streamsize>(c.before->size()));
        call("OpenAnimation_isFirstOpen");
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "the file exists";
        const std::vector<uint8_t> after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(after, c.after);
    }
}

TEST_F(OpeningSceneTest, WithoutADocumentsFolderTheMarkerIsLeftAlone) {
    loadScene();
    host.resources().setDocumentsPresent(false);
    call("OpenAnimation_isFirstOpen");
    // Calls the save function directly as well, so that the path without a folder is run even if
    // the marker check returns before it saves.
    host.call([] { FirstLoginVeiw_saveFile(3); });
    EXPECT_FALSE(documentFilePath(kFirstStartFile));
}

// ---- the opening pages and the guide picture

TEST_F(OpeningSceneTest, ThreeOpeningPagesThenTheGuidePictureWhoseConfirmReleasesTheBattle) {
    loadScene();
    auto battle = addBattle();
    host.call([] { OpenAnimation_showWnd(); });
    ASSERT_TRUE(story());
    EXPECT_EQ(pageText(), "str6183");
    EXPECT_TRUE(battle->IsGoStatus()) << "each page holds the battle";
    EXPECT_TRUE(touchStory());
    EXPECT_EQ(pageText(), "str6184");
    EXPECT_TRUE(touchStory());
    EXPECT_EQ(pageText(), "str6185");
    // The third touch finds the page index past kLastOpeningPage, so no text follows: the story
    // window goes and the guide picture takes its place.
    EXPECT_TRUE(touchStory());
    EXPECT_FALSE(story());

    EXPECT_TRUE(node("9001-1002")) << "the tip panel";
    ASSERT_TRUE(node("9001-1002"));
    // The tip panel is put up together with the guide picture but stays hidden at this point;
    // Guide_Ctrl later writes the hint into its label.
    EXPECT_FALSE(node("9001-1002")->getIsVisible());
    EXPECT_TRUE(node("9001-26569"));
    EXPECT_TRUE(battle->IsGoStatus()) << "held until confirmed";
    // The path runs through the dark layer 10 and the picture 11 to the confirm button 12.
    // Confirming must remove the cover 26569 too and only then is the battle no longer held.
    press("9001-10-11-12");
    EXPECT_FALSE(node("9001-26569"));
    EXPECT_FALSE(node("9001-10-11"));
    EXPECT_FALSE(battle->IsGoStatus());
}

TEST_F(OpeningSceneTest, TheOpeningSkipPutsUpTheGuidePictureOncePerBattle) {
    loadScene();
    addBattle();
    // The second round replays the story over the nodes left by the first, whose guide picture was
    // never confirmed. Counts of exactly one show that the repeat adds no second panel or layer.
    for (int round = 0; round < 2; ++round) {
        host.call([] { OpenAnimation_showWnd(); });
        press("5811-2");
        EXPECT_FALSE(story());
    }
    ASSERT_TRUE(node("9001"));
    EXPECT_EQ(node("9001")->getChildrenByTag(kGuideTipTag).size(), 1u);
    EXPECT_EQ(node("9001")->getChildrenByTag(kGuideLayerTag).size(), 1u);
}

TEST_F(OpeningSceneTest, WithoutTheBattleScreenNoGuidePictureComes) {
    loadScene();
    // Puts the battle node up by hand and registers it with the map layer, in place of addBattle.
    // A missing battle node therefore cannot be the reason that no tip panel appears.
    auto battle = NewBattleManager::node();
    uiRoot().addChild(battle, 0, 2018);
    host.mapLayerState().setNewBattleManager(battle);
    host.call([] { OpenAnimation_showWnd(); });
    press("5811-2");
    EXPECT_FALSE(battle->getChildByTag(kGuideTipTag));
}

// ---- the closing pages

TEST_F(OpeningSceneTest, ClosingPagesTakeTouchesAfterASecondAndThenAskToLeaveOnEveryTouch) {
    loadScene();
    addBattle();
    call("OpenAnimation_OverAni");
    EXPECT_EQ(pageText(), "str6186");
    EXPECT_FALSE(touchStory()) << "no touches in the first second";
    // Ticks exactly the delay, so the timer has to fire at 1.0 second and not only after it.
    tick(kClosingTouchDelaySeconds);
    EXPECT_TRUE(touchStory());
    EXPECT_EQ(pageText(), "str0448");
    EXPECT_EQ(leaveRequests(), 0);
    // This touch comes on page 6, the last one, so it sends the request instead of turning a page.
    // The next one repeats it, which gives the player another try while the map has not changed.
    touchStory();
    EXPECT_EQ(leaveRequests(), 1);
    touchStory();
    EXPECT_EQ(leaveRequests(), 2) << "until the map changes";
    EXPECT_TRUE(story()) << "the window stays for the next loading screen to remove";
}

// At the refused touch 1.2 seconds have passed since the first call but only 0.6 since the second,
// so a timer left running from the first would already have let it through. Another 0.5 brings the
// second to 1.1 and the touch is taken. No battle is added: the pages come up without one.
TEST_F(OpeningSceneTest, ASecondClosingSequenceRestartsTheDelay) {
    loadScene();
    call("OpenAnimation_OverAni");
    tick(0.6);
    call("OpenAnimation_OverAni");
    tick(0.6);
    EXPECT_FALSE(touchStory());
    tick(0.5);
    EXPECT_TRUE(touchStory());
}

TEST_F(OpeningSceneTest, TheClosingSkipReleasesTheBattleAndAsksToLeave) {
    loadScene();
    auto battle = addBattle();
    call("OpenAnimation_OverAni");
    press("5811-2");
    EXPECT_FALSE(battle->IsGoStatus());
    EXPECT_EQ(leaveRequests(), 1);
    // The skip leaves the story window standing, so once the delay is over a touch still arrives
    // and asks again, raising the count from 1 to 2.
    tick(kClosingTouchDelaySeconds);
    touchStory();
    EXPECT_EQ(leaveRequests(), 2);
}

TEST_F(OpeningSceneTest, BelowVersion331OverAniDoesNothing) {
    loadScene(330);
    call("OpenAnimation_OverAni");
    EXPECT_FALSE(story());
}

// The pair holds the client version and whether the story must appear; 330, 331 and 332 pin the
// limit from both sides.
class OpeningSceneAtVersion : public OpeningSceneTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};
TEST_P(OpeningSceneAtVersion, OverAniShowsTheStoryFromVersion331) {
    loadScene(GetParam().first);
    call("OpenAnimation_OverAni");
    EXPECT_EQ(static_cast<bool>(story()), GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Versions, OpeningSceneAtVersion,
                         ::testing::Values(std::pair{330, false}, std::pair{331, true}, std::pair{332, true}));

// The second sequence reuses the standing window: only its page changes, while the touch handler
// bound for the opening pages remains. The touch is therefore taken at once, with no delay, and
// ends in the guide picture instead of page 6.
TEST_F(OpeningSceneTest, AStoryWindowStillUpKeepsItsOwnTouchHandling) {
    loadScene();
    addBattle();
    host.call([] { OpenAnimation_showWnd(); });
    const auto opening = story();
    call("OpenAnimation_OverAni");
    EXPECT_EQ(story(), opening);
    EXPECT_EQ(pageText(), "str6186");
    EXPECT_TRUE(touchStory()) << "its touches were on and stay on";
    EXPECT_FALSE(story()) << "the opening handler, past its pages, removes the window";
    EXPECT_TRUE(node("9001-1002"));
}

TEST_F(OpeningSceneTest, LoadingScreenRemovesTheStoryWindow) {
    // The loading screen module must be loaded here too, since it is the one that takes the story
    // window down.
    load({"LoadingScreen", "OpenAnimation"});
    call("OpenAnimation_OverAni");
    ASSERT_TRUE(story());
    reply(_MSG_STAGEHELP, BodyBuilder().u8(1).u32(5001).str(""));
    host.call([] { open_LoadingScreen(); });
    EXPECT_FALSE(story());
}

// ---- host calls

TEST_F(OpeningSceneTest, NormalAttackHintPointsAtTheAttackButtonWithOnePointer) {
    loadScene();
    addBattle();
    host.call([] { OpenAnimation_showWnd(); });
    // The skip comes first because it puts up the tip panel whose label 999 receives the hint
    // text.
    press("5811-2");
    for (int i = 0; i < 2; ++i) call("Guide_Ctrl");
    EXPECT_EQ(text("9001-1002-999"), "str0446");
    ASSERT_TRUE(node("9001-2011"));
    EXPECT_EQ(node("9001-2011")->getChildrenByTag(kAttackPointerTag).size(), 1u);
    auto pointer = std::dynamic_pointer_cast<ActionNode>(node("9001-2011-70001"));
    ASSERT_TRUE(pointer && pointer->getSwing());
    // The pointer swings straight up and down: x stays 38 while y moves 7 points, from 17 to 24.
    EXPECT_EQ(pointer->getSwing()->from, (ZUPoint{38, 17}));
    EXPECT_EQ(pointer->getSwing()->to, (ZUPoint{38, 24}));
}

TEST_F(OpeningSceneTest, UnlockKeyPassesAPresentValueOnly) {
    loadScene();
    // Runs before a text is set, when the value counts as absent; the lock must then stay unset
    // and not become an empty string.
    call("OpenAnimation_UnlockKey");
    EXPECT_FALSE(NewBattleMessage::getSingleton()->getLockSkill());
    host.reCall().setText("1");
    call("OpenAnimation_UnlockKey");
    EXPECT_EQ(NewBattleMessage::getSingleton()->getLockSkill(), "1");
}

TEST_F(OpeningSceneTest, CreatWndAnswers1AndLoginRepliesCloseTheIndicator) {
    loadScene();
    call("OpenAnimation_CreatWnd");
    EXPECT_EQ(host.reCall().getnID(), 1);
    // One reply is empty and the other carries fields, so closing the indicator must not depend on
    // the body.
    for (const BodyBuilder& body : {BodyBuilder(), BodyBuilder().u16(3).u32(9)}) {
        host.call([] { ZUActivityIndicator::show(); });
        reply(_MSG_LOGINBACK, body);
        EXPECT_FALSE(indicatorShown());
    }
}

TEST_F(OpeningSceneTest, OpenAnimation1PushesItsWindow) {
    loadScene();
    host.call([] { OpenAnimation1::showWnd(); });
    EXPECT_EQ(stackTags(), std::vector<int>{kOpenAnimation1Tag});
    EXPECT_TRUE(node("7030-1"));
}

// Goes through the host's name lookup, where the test above calls the function directly; this
// covers the dotted name's registration.
TEST_F(OpeningSceneTest, TheHostOpensWindow7030ByName) {
    loadScene();
    call("OpenAnimation1.showWnd");
    EXPECT_EQ(stackTags(), std::vector<int>{7030});
    EXPECT_TRUE(node("7030-1"));
}

}  // namespace
