/*
 * Plays level-up replies into the main-screen fixture and follows the effect by node tags, sounds
 * and the clock. The tests deliver a reply built with BodyBuilder, move time on with tick(), and
 * look at what stands in the scene: 5922 for the hero's layer, 8004 for the notice, flight and
 * unlock tip, 5918-10087 for the partners' bubbles. Most start without an animation or a main
 * screen and add them through withAnimation() and build(), so leaving one out tests the path
 * without it. Derived fixtures set the client version or app name before the common SetUp runs.
 */
#include "layer/hud/level_up.h"

#include "host/game/pay.h"
#include "host/game/sound.h"
#include "host/kit/action_node.h"
#include "host/kit/animation.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/game_values.h"
#include "layer/guide/guide.h"
#include "layer/hud/main_screen_fixture.h"
#include "layer/hud/unlock_tip.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

class LevelUpTest : public MainScreenTest {
protected:
    void SetUp() override {
        // The client version goes into the settings before the base SetUp, so a derived fixture
        // has to choose clientVersion before it calls this one.
        host.settings().loadAni = 175 + clientVersion;
        MainScreenTest::SetUp();
        loadModules({"GuidePoint", "NewFunctionOpenTip", "LevelUpAnimation", "SkillView"});
        // Level 5 is neither a tenth level nor a notice level, so a test that leaves it alone sees
        // just the plain effect.
        hero().setLevel(5);
    }
    // Without this file the effect finds no animation and ends in the same call that began it.
    void withAnimation() { host.resources().addVirtualFile("ani/lookface/1011"); }
    void heroLevelUp() { reply(_MSG_LEVELUP, BodyBuilder().u32(hero().getID()).u16(LEVELUP_HERO)); }
    // A complete partner record: id, action, usData 1, the seven gains 10 to 16, then photo and
    // line. The cut-reply test slices these bytes.
    static BodyBuilder partnerBody(uint32_t id, uint32_t photo, const std::string& line) {
        BodyBuilder b;
        b.u32(id).u16(LEVELUP_PARTNER).u16(1);
        for (int gain = 0; gain < 7; ++gain) b.u16(10 + gain);
        return b.u32(photo).str(line);
    }
    void partner(uint32_t id, const std::string& line) { reply(_MSG_LEVELUP, partnerBody(id, 10001, line)); }
    // Moves the clock on by the animation's default length, which makes it complete and fire its
    // end callback.
    void endAnimation() { tick(ZUAnimationFactory::kDefaultPlaySeconds); }
    size_t upgradeSounds() const { return static_cast<size_t>(std::count(effectsPlayed().begin(), effectsPlayed().end(), "upgrade.mp3")); }
    // A level gift in the bag, so that an offer of the gift arrow puts it up.
    void levelGiftInBag() {
        BagItem gift;
        gift.id = 1;
        gift.idType = 3461000141u;
        gift.place = 4;
        host.bag().addItem(gift);
    }
    // The arrow is looked for as child 2000 of the hero button 1001.
    bool giftArrowUp() const { return node("5918-5933-1-1001-2000") != nullptr; }
    // Uses the same cast from id to tag as the layout of the bubbles.
    NodePtr bubble(uint32_t id) const { return node("5918-10087-" + std::to_string(static_cast<int>(id))); }
    void pushWindow(int tag) { pushWindowOf(tag); }

    int clientVersion = 400;
};

// ---- the hero's effect

TEST_F(LevelUpTest, AHeroLevelUpPlaysOnceAndEndsWithItsAnimation) {
    // The second reply comes while the layer stands, so it gives no second sound or layer. It has
    // set the flag again, though, and the one animation's end must clear it.
    withAnimation();
    build();
    heroLevelUp();
    NodePtr layer = node("5922");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getBackgroundColor(), (ZUColor{0, 0, 0, 120}));
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getChildren()[0]->displayText(), "lookface/1011");
    EXPECT_EQ(upgradeSounds(), 1u);
    EXPECT_TRUE(getIsShowLevelUpAnimation());

    heroLevelUp();  // while the first still plays: nothing more
    EXPECT_EQ(upgradeSounds(), 1u);
    EXPECT_EQ(host.runningScene()->getUINode()->getChildrenByTag(kLevelUpLayerTag).size(), 1u);

    endAnimation();
    EXPECT_FALSE(node("5922"));
    EXPECT_FALSE(getIsShowLevelUpAnimation()) << "the running animation's end clears the second one too";
}

TEST_F(LevelUpTest, DuringABattleItWaitsThenTheFightPowerRiseComesFirst) {
    withAnimation();
    hero().setBatter(true);
    heroLevelUp();
    EXPECT_FALSE(node("5922"));
    EXPECT_EQ(upgradeSounds(), 0u);
    EXPECT_TRUE(getIsShowLevelUpAnimation());
    // Put to 0 first, so that the 1 read afterwards can only come from the entry.
    LuaReCall::getSingleton()->setnID(0);
    call("getIsShowLevelUpAnimation");
    EXPECT_EQ(LuaReCall::getSingleton()->getnID(), 1);

    hero().setBatter(false);
    loadModules({"BattleStrengthen"});
    run([] { BattleStrengthen::setFightEffectShowEnable(true); });
    getRunningScene()->setTag(2);
    host.resources().addVirtualFile("2.2/wenzi/new01150.pn");
    run([] { showPlayerLevelUpAnimation(); });
    ZUNode* ui = getRunningScene()->getUINode();
    const std::vector<NodePtr>& shown = ui->getChildren();
    // A node's place among the children, which is the order in which they were added here; the
    // caption's place must be lower than the layer's.
    auto at = [&](int tag) {
        return std::find_if(shown.begin(), shown.end(), [tag](const NodePtr& n) { return n->getTag() == tag; }) - shown.begin();
    };
    ASSERT_TRUE(ui->getChildByTag(90002)) << "the rise caption of a change from 1 to 2";
    EXPECT_LT(at(90002), at(5922)) << "the rise shows before the animation";
    EXPECT_TRUE(node("5922"));
    endAnimation();
    EXPECT_FALSE(getIsShowLevelUpAnimation());
    // The first showing cleared the flag, so a further call finds nothing to play.
    run([] { showPlayerLevelUpAnimation(); });
    EXPECT_FALSE(node("5922")) << "nothing waits any more";
}

// An unlock tip and a level-up both wait out the battle. With no animation to wait for, the effect
// ends within the call, still plays its sound, and opens the tip at once.
TEST_F(LevelUpTest, WithoutItsAnimationTheEffectStillEndsAndHandsOverToAWaitingUnlockTip) {
    open(UNLOCK_TYPE_MAIL, 5020);
    build();
    hero().setBatter(true);
    subMessage(LuaData_USERINFO_UNLOCK_EFFECT, BodyBuilder().u32(5020).u16(UNLOCK_TYPE_MAIL));
    heroLevelUp();
    hero().setBatter(false);
    run([] { showPlayerLevelUpAnimation(); });
    EXPECT_FALSE(node("5922"));
    EXPECT_EQ(upgradeSounds(), 1u);
    EXPECT_FALSE(getIsShowLevelUpAnimation());
    EXPECT_TRUE(node("8004-2")) << "the waiting function-unlock tip opened";
}

struct LevelCase {
    int level;
    bool guideCurrent;  // a pointer guide is current when the level comes
    bool arrow;         // the gift arrow stands on the hero button afterwards
    int arrowCounter;   // the gift arrow's counter afterwards
    bool panel;
};

std::ostream& operator<<(std::ostream& os, const LevelCase& c) { return os << "level " << c.level; }

class LevelUpByLevel : public LevelUpTest, public ::testing::WithParamInterface<LevelCase> {};

// At a tenth level the arrow's counter goes back to 0, the arrow is offered when no pointer guide
// is current, and the counter goes one up. The counter starts stale at 3: the arrow only goes up
// when the reset came before the offer, and ends at 1 only when the rise came after it.
TEST_P(LevelUpByLevel, TenthLevelsRunTheGuideStepsAndLevel29ShowsTheNotice) {
    const LevelCase& c = GetParam();
    withAnimation();
    build();
    // The gift arrow hangs on this button; without it the arrow would be absent in every case and
    // prove nothing.
    ASSERT_TRUE(node("5918-5933-1-1001"));
    levelGiftInBag();
    run([] {
        GuidePoint_InitFlag();
        for (int i = 0; i < 3; ++i) GuidePoint_AddGuideFlag();
    });
    // A queued guide becomes the current one, which keeps the arrow from being offered while the
    // counter steps still run.
    if (c.guideCurrent) guide_point::queueGuide(GUIDE_TYPE_Skill, {});
    hero().setLevel(c.level);
    heroLevelUp();
    EXPECT_EQ(giftArrowUp(), c.arrow);
    EXPECT_EQ(guide_point::giftArrowCounter(), c.arrowCounter);
    EXPECT_EQ(node("8004-2") != nullptr, c.panel);
}

// Level 30 with a guide: no arrow, yet the counter ends at 1. Levels 29 and 19 leave it at 3, and
// only 29 shows the panel, as the client here is not the traditional-Chinese edition. Level 20
// without a guide gets the arrow.
INSTANTIATE_TEST_SUITE_P(Levels, LevelUpByLevel,
                         ::testing::Values(LevelCase{30, true, false, 1, false}, LevelCase{29, false, false, 3, true},
                                           LevelCase{19, false, false, 3, false}, LevelCase{20, false, true, 1, false}));

TEST(LevelNoticeText, Level29EverywhereAnd19OnlyInTheTraditionalEditionWithTextsOfTheirOwnOnIos) {
    struct Case {
        int level, clientType;
        const char* appName;
        std::optional<std::string> key;
    };
    // Level 29 is tried with both client types to show that the type does not alter its text; 28
    // and 30 are the neighbours that must give nothing.
    const Case cases[] = {
        {29, 0, "layerhost", "str6256"}, {29, 0, "IOS_SELF", "str9218"}, {29, 1, "layerhost", "str6256"},
        {19, 1, "layerhost", "str6255"}, {19, 1, "IOS_SELF", "str9217"}, {19, 0, "IOS_SELF", std::nullopt},
        {30, 1, "layerhost", std::nullopt}, {28, 0, "layerhost", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hud::levelNoticeText(c.level, c.clientType, c.appName), c.key)
            << c.level << " " << c.clientType << " " << c.appName;
}

class LevelNotice : public LevelUpTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The app name is set before the modules load and the reply arrives, since the notice
        // picks its text by it.
        host.settings().appName = GetParam();
        LevelUpTest::SetUp();
    }
};

TEST_P(LevelNotice, ClearsTheWindowsAndShowsTheTextOfItsBuild) {
    withAnimation();
    // A window on the stack gives the notice something to clear.
    pushWindow(4421);
    hero().setLevel(29);
    heroLevelUp();
    EXPECT_TRUE(stackTags().empty()) << "only the main screen stays";
    auto frame = node("8004");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getBackgroundColor(), (ZUColor{0, 0, 0, 200}));
    EXPECT_EQ(text("8004-2-4-8"), L("str6257"));
    // The panel must show the very text levelNoticeText chooses for this build; the table test
    // above checks that choice itself.
    EXPECT_EQ(text("8004-2-4-9"), L(*hud::levelNoticeText(29, 0, GetParam())));
    auto body = ZUTypeCast::castNodeToTextbox(node("8004-2-4-9"));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getParserDelegate(), TextParser::getSingleton()) << "the notice's text is rich text";
}

INSTANTIATE_TEST_SUITE_P(Builds, LevelNotice, ::testing::Values("layerhost", "IOS_SELF"));

// Follows the notice from its button to the end of the flight. The panel and the flight use the
// same frame tag, so it is the children, 2 for the panel and 1 for the mover, that tell them
// apart.
TEST_F(LevelUpTest, TheNoticeButtonSendsThePictureToTheRewardButton) {
    withAnimation();
    build();
    hero().setLevel(29);
    heroLevelUp();
    endAnimation();
    press("8004-2-7");
    auto mover = std::dynamic_pointer_cast<ActionNode>(node("8004-1"));
    ASSERT_TRUE(mover) << "the flight frame replaced the notice";
    EXPECT_FALSE(node("8004-2"));
    auto reward = MainInterface_getMainBtn(MAINBTN_REWARD);
    ASSERT_TRUE(reward);
    ASSERT_TRUE(mover->getMove());
    // The flight aims at the button's own origin in world coordinates.
    EXPECT_EQ(mover->getMove()->to, reward->convertToWorldSpace({0, 0}));
    EXPECT_DOUBLE_EQ(mover->getMove()->seconds, 1.2);
    // Exactly the flight's length, after which its end callback closes the frame and starts the
    // pulse.
    tick(1.2);
    EXPECT_FALSE(node("8004"));
    host.scheduler().advanceFrames(16);
    EXPECT_DOUBLE_EQ(reward->getScaleX(), 0.98) << "the reward button pulsed once and ended at 0.98";
}

// build() is left out on purpose, so there is no reward button. The frame has to go within the
// press itself, since no move will ever end and close it.
TEST_F(LevelUpTest, WithoutARewardButtonTheFlightFrameDoesNotStay) {
    withAnimation();
    hero().setLevel(29);
    heroLevelUp();
    press("8004-2-7");
    EXPECT_FALSE(node("8004"));
    // Well past the 1.2 s of a flight, to show that nothing comes back later.
    tick(5);
    EXPECT_TRUE(host.runningScene()->getUINode()->getChildrenByTag(kFullScreenFrameTag).empty());
}

// The tip arrives while the notice holds tag 8004. A single frame with that tag means the tip
// waits; after the press and the flight, child 20 in the frame marks the tip.
TEST_F(LevelUpTest, AnUnlockTipHeldByTheNoticeOpensWhenTheFlightEnds) {
    withAnimation();
    open(UNLOCK_TYPE_MAIL, 5020);
    build();
    hero().setLevel(29);
    heroLevelUp();
    endAnimation();
    subMessage(LuaData_USERINFO_UNLOCK_EFFECT, BodyBuilder().u32(5020).u16(UNLOCK_TYPE_MAIL));
    EXPECT_TRUE(getIsShowNewFunAnimation());
    EXPECT_EQ(host.runningScene()->getUINode()->getChildrenByTag(kFullScreenFrameTag).size(), 1u) << "held back";
    press("8004-2-7");
    tick(1.2);
    EXPECT_TRUE(node("8004-20")) << "the unlock tip's frame stands now";
}

// ---- partners

TEST_F(LevelUpTest, EachPartnerGetsOneBubbleForAHundredSeconds) {
    build();
    partner(11, "Stronger!");
    auto first = bubble(11);
    ASSERT_TRUE(first);
    ASSERT_TRUE(node("5918-10087"));
    EXPECT_EQ(node("5918-10087")->getPosition(), AUTO_POS(4, 110));
    tick(50);
    partner(11, "Again");  // dropped: the bubble keeps its time
    ASSERT_TRUE(node("5918-10087"));
    EXPECT_EQ(node("5918-10087")->getChildrenCount(), 1u);
    tick(49);
    EXPECT_TRUE(bubble(11));
    tick(1);
    EXPECT_FALSE(bubble(11));
    EXPECT_FALSE(node("5918-10087"));
    EXPECT_FALSE(LevelUpAnimation::get()->m_bubbleCountDown.running());
    EXPECT_TRUE(LevelUpAnimation::get()->partnerLevelUpInfo.empty());
}

TEST_F(LevelUpTest, PressingTheMiddleBubbleMovesTheNewestIntoItsPlace) {
    build();
    for (uint32_t id : {1u, 2u, 3u}) partner(id, "Up " + std::to_string(id));
    // Noted before the press, because the third bubble must land on exactly this height
    // afterwards.
    const double middle = bubble(2)->getPosition().y;
    EXPECT_LT(bubble(1)->getPosition().y, middle);
    EXPECT_GT(bubble(3)->getPosition().y, middle);
    press("5918-10087-2");
    EXPECT_FALSE(bubble(2));
    EXPECT_EQ(bubble(3)->getPosition().y, middle);
    EXPECT_EQ(bubble(1)->getPosition().y, 0);
}

// The face picture is not in the pack, so the button has no background, but the speech picture and
// the line on it must still be there.
TEST_F(LevelUpTest, ABubbleShowsItsLineOverTheSpeechPictureEvenWithoutAFace) {
    build();
    partner(4, "Ready");
    auto b = ZUTypeCast::castNodeToButton(bubble(4));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getBackgroundImage(), "") << "no faceicon/10001.png in the pack";
    ASSERT_EQ(b->getChildrenCount(), 1u);
    const auto& speech = b->getChildren()[0];
    ASSERT_EQ(speech->getChildrenCount(), 1u);
    EXPECT_EQ(speech->getChildren()[0]->displayText(), "Ready");
}

TEST_F(LevelUpTest, APartnerLineThatIsEmptyShowsNothing) {
    build();
    partner(5, "");
    EXPECT_FALSE(node("5918-10087"));
    EXPECT_TRUE(LevelUpAnimation::get()->partnerLevelUpInfo.empty());
}

// No main interface means nowhere to draw, yet the record is kept and the timer runs, so the list
// empties itself after 100 s.
TEST_F(LevelUpTest, WithoutAMainScreenTheRecordsStillRunOut) {
    host.setMapLayerPresent(false);
    partner(6, "Alone");
    EXPECT_EQ(LevelUpAnimation::get()->partnerLevelUpInfo.size(), 1u);
    tick(100);
    EXPECT_TRUE(LevelUpAnimation::get()->partnerLevelUpInfo.empty());
    EXPECT_FALSE(LevelUpAnimation::get()->m_bubbleCountDown.running());
}

// ---- analytics

struct SdkCase {
    int clientVersion;
    std::vector<std::string> calls;
};

std::ostream& operator<<(std::ostream& os, const SdkCase& c) { return os << "client " << c.clientVersion; }

class LevelUpSdk : public LevelUpTest, public ::testing::WithParamInterface<SdkCase> {
protected:
    void SetUp() override {
        // Has to come before the common SetUp, which writes the version into the settings.
        clientVersion = GetParam().clientVersion;
        LevelUpTest::SetUp();
    }
};

// Level 42 must reach the pay interface as event 11 with the text "42".
TEST_P(LevelUpSdk, SendsTheRoleUpgradeEventFromVersion350) {
    ZUPay::getSingleton()->clearCalls();
    reply(_MSG_LEVELUP, BodyBuilder().u32(1).u16(LEVELUP_SDK_DATA).u8(42));
    EXPECT_EQ(ZUPay::getSingleton()->calls(), GetParam().calls);
}

// The two versions on either side of the limit: 350 sends, 349 stays silent.
INSTANTIATE_TEST_SUITE_P(Versions, LevelUpSdk,
                         ::testing::Values(SdkCase{350, {"statisticalInterface 11 \"42\""}}, SdkCase{349, {}}));

// ---- replies cut short

TEST_F(LevelUpTest, ACutReplyChangesNothing) {
    // With the animation and the main screen in place, a reply accepted by mistake would show its
    // layer or bubble, so their absence means something.
    withAnimation();
    build();
    ZUPay::getSingleton()->clearCalls();
    const std::vector<uint8_t> partnerBytes = partnerBody(7, 10001, "Cut").bytes();
    std::vector<std::vector<uint8_t>> bodies;
    // Cuts the partner reply at every length from 0 up to one byte short of the whole, so each
    // field is once the one that breaks off.
    for (size_t n = 0; n < partnerBytes.size(); ++n) bodies.emplace_back(partnerBytes.begin(), partnerBytes.begin() + n);
    bodies.push_back(BodyBuilder().u32(1).bytes());
    bodies.push_back(BodyBuilder().u32(1).u8(LEVELUP_HERO).bytes());  // the action cut in half
    bodies.push_back(BodyBuilder().u32(1).u16(LEVELUP_SDK_DATA).bytes());
    // Complete in form but with an action the handler does not know; it too must leave everything
    // as it was.
    bodies.push_back(BodyBuilder().u32(1).u16(99).u32(5).bytes());  // an unknown action
    for (size_t i = 0; i < bodies.size(); ++i) {
        host.deliverReply(_MSG_LEVELUP, bodies[i]);
        // Looked at right after each reply, so that one reply's effect is not hidden by a later one.
        EXPECT_FALSE(node("5922")) << "body " << i;
        EXPECT_FALSE(node("5918-10087")) << "body " << i;
        EXPECT_FALSE(getIsShowLevelUpAnimation()) << "body " << i;
        EXPECT_TRUE(ZUPay::getSingleton()->calls().empty()) << "body " << i;
    }
}

}  // namespace
