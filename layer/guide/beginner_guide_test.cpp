#include "layer/guide/beginner_guide.h"

#include "host/game/guide_management.h"
#include "host/kit/guide_mask.h"
#include "host/kit/main_interface.h"
#include "layer/framework/global_define.h"
#include "layer/framework/neighbours.h"
#include "layer/guide/beginner_steps.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "tests/support/harness.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using beginner_guide::StepList;

std::string endReport(int64_t type) {
    return "_MSG_USERINFO u16:USERINFO_GUIDE_BEGIN u32:" + std::to_string(type);
}

class BeginnerGuideTest : public LayerTest {
protected:
    void SetUp() override { loadModules({"global000", "Commands", "BeginnerGuide"}); }

    // Loads a type as the host does, by name with the type in LuaReCall.
    void load(int64_t type) {
        host.reCall().setnID(type);
        call("initStep");
    }
    BeginnerGuide& engine() { return *BeginnerGuide::get(); }

    // A plain node of the given size at a tag path below the UI root; the missing nodes on the
    // way are made at the origin.
    NodePtr place(const std::string& path, ZUPoint pos, ZUSize size, ZUPoint anchor = {0, 0}) {
        ZUNode* parent = host.runningScene()->getUINode();
        NodePtr n;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t dash = path.find('-', start);
            const int tag = std::stoi(path.substr(start, dash - start));
            n = parent->getChildByTag(tag);
            if (!n) {
                n = tag == MainInterface::kTag ? GameScene::getMainInterface() : ZUNode::node();
                if (!n->getParent()) parent->addChild(n, 0, tag);
            }
            parent = n.get();
            if (dash == std::string::npos) break;
            start = dash + 1;
        }
        n->setPosition(pos);
        n->setContentSize(size);
        n->setAnchorPoint(anchor);
        return n;
    }
    std::shared_ptr<GuideMaskNode> sceneMask() const { return std::dynamic_pointer_cast<GuideMaskNode>(node("5919")); }
    std::shared_ptr<GuideMaskNode> mainMask() const {
        return std::dynamic_pointer_cast<GuideMaskNode>(node("5918-5924"));
    }
    static ZURect rectOf(double x, double y, double w, double h) { return {{x, y}, {w, h}}; }
    static void expectRect(const ZURect& got, const ZURect& want) {
        EXPECT_DOUBLE_EQ(got.origin.x, want.origin.x);
        EXPECT_DOUBLE_EQ(got.origin.y, want.origin.y);
        EXPECT_DOUBLE_EQ(got.size.width, want.size.width);
        EXPECT_DOUBLE_EQ(got.size.height, want.size.height);
    }
    void unlockTipPending(bool pending) {
        auto flag = std::make_shared<bool>(pending);
        neighbours::define(neighbours::getIsShowNewFunAnimation, std::function<bool()>([flag] { return *flag; }));
    }
};

// ---- no type loaded: every entry point takes its quiet path

TEST_F(BeginnerGuideTest, WithNoTypeLoadedTheEntryPointsChangeNothingButTheMasks) {
    place("5918-5932-87", {10, 10}, {20, 20});
    for (int64_t type : {GUIDE_TYPE_MONEY_SYMBOL, GUIDE_TYPE_INST, GUIDE_TYPE_AREAN, int64_t{4711}}) {
        run([type] {
            showGuideStep(type, 1, 1);
            showGuideStep(type, -1);
            setRestartGuideFlag(type, true);
        });
        EXPECT_FALSE(isGuideCanStart(type)) << type;
        EXPECT_EQ(getRestartGuideFlag(type), std::nullopt) << type;
    }
    run([] { restartAllBeginnerGuide(); });
    EXPECT_FALSE(node("5919"));
    EXPECT_FALSE(node("5918-5924"));
    EXPECT_EQ(takeSent(), Calls{});  // ending a type that is not loaded reports nothing

    // Pausing still takes both masks down (left there by an earlier run, say) and marks the pause.
    host.runningScene()->getUINode()->addChild(ZUNode::node(), 0, kSceneGuideMaskTag);
    getMainInterface()->addChild(ZUNode::node(), 2, kMainGuideMaskTag);
    run([] { pauseAllGuide(); });
    EXPECT_FALSE(node("5919"));
    EXPECT_FALSE(node("5918-5924"));
    EXPECT_TRUE(engine().paused());
    run([] { restartAllBeginnerGuide(); });
    EXPECT_FALSE(engine().paused());
}

TEST_F(BeginnerGuideTest, TheHostFormsAnswerThroughTheGuideManager) {
    GuideManagement& m = *GuideManagement::getSingleton();
    m.setGuideTypeForLua(GUIDE_TYPE_RANK);
    call("isGuideCanStart");
    EXPECT_EQ(m.answers(), (std::vector<std::optional<bool>>{false}));
    call("getRestartGuideFlag");
    call("getGuideRestartFlag");
    EXPECT_EQ(m.answers(), (std::vector<std::optional<bool>>{false})) << "no type loaded: no answer";

    load(GUIDE_TYPE_RANK);
    call("isGuideCanStart");
    call("getGuideRestartFlag");  // loaded, flag never set
    m.setRestartFlagOfHost(true);
    call("setGuideRestartFlag");
    call("getRestartGuideFlag");
    EXPECT_EQ(m.answers(), (std::vector<std::optional<bool>>{false, true, std::nullopt, true}));
    EXPECT_EQ(getGuideRestartFlag(GUIDE_TYPE_RANK), true);

    m.setGuideStepForLua(-1);
    call("showGuideStep");
    EXPECT_EQ(takeSent(), Calls{endReport(GUIDE_TYPE_RANK)});
    EXPECT_FALSE(isGuideCanStart(GUIDE_TYPE_RANK));
}

// ---- the step tables

TEST_F(BeginnerGuideTest, TypesBuildTheirStepsWithTheOptionalFirstStepFromTheBars) {
    // Without the main screen's module the bottom bar counts as shown and the top group as folded,
    // so the optional first steps are absent.
    struct Case {
        int64_t type;
        std::vector<int> steps;
    };
    const std::vector<Case> cases = {
        {GUIDE_TYPE_RECEIVE_QUEST, {1, 2}}, {GUIDE_TYPE_INST, {2, 3, 4, 5, 6, 7, 8}},
        {GUIDE_TYPE_STRENGTHEN, {2, 3, 4}}, {GUIDE_TYPE_MONEY_SYMBOL, {2}},
        {GUIDE_TYPE_SEED, {2, 3, 4, 5, 6, 7, 8}}, {GUIDE_TYPE_COLLECTMONEY, {2}},
        {GUIDE_TYPE_HERO_COPY, {2, 3, 4}}, {GUIDE_TYPE_LIBRARY, {2, 3}},
        {GUIDE_TYPE_CHANGEJOB, {1, 2, 3, 4, 5, 6, 7}}, {GUIDE_TYPE_AREAN, {1, 2, 3, 4, 5, 6}},
        {4711, {}},  // no row: an empty list
    };
    for (const Case& c : cases) {
        StepList list;
        beginner_guide::buildSteps(c.type, list);
        std::vector<int> got;
        for (const auto& [n, step] : list.steps) got.push_back(n);
        EXPECT_EQ(got, c.steps) << c.type;
    }

    // The four quest types build the same two steps.
    StepList quest;
    beginner_guide::buildSteps(GUIDE_TYPE_RECEIVE_QUEST, quest);
    for (int64_t type : {GUIDE_TYPE_OVER_QUEST, GUIDE_TYPE_RECEIVE_MAINQUEST, GUIDE_TYPE_OVER_MAINQUEST}) {
        StepList other;
        beginner_guide::buildSteps(type, other);
        ASSERT_EQ(other.steps.size(), 2u);
        for (int n : {1, 2}) {
            EXPECT_EQ(other.steps[n].strlist, quest.steps[n].strlist);
            EXPECT_EQ(other.steps[n].dir, quest.steps[n].dir);
            EXPECT_EQ(other.steps[n].inMainFlag, quest.steps[n].inMainFlag);
        }
    }
    EXPECT_EQ(quest.steps[1].strlist, "5918-5932-1007");
    EXPECT_EQ(quest.steps[1].dir, Top_Direction);
    EXPECT_TRUE(quest.steps[1].inMainFlag);

    // The odd holes: an empty one at 1,1 and one off the screen.
    StepList seed, recruit, formation;
    beginner_guide::buildSteps(GUIDE_TYPE_SEED, seed);
    beginner_guide::buildSteps(GUIDE_TYPE_RECRUITPARTNER, recruit);
    beginner_guide::buildSteps(GUIDE_TYPE_FORMAT_2, formation);
    expectRect(seed.steps[6].rect, rectOf(1, 1, 0, 0));
    EXPECT_FALSE(seed.steps[6].locatedByPath());
    expectRect(recruit.steps[1].rect, rectOf(10000, 0, 0, 0));
    EXPECT_TRUE(recruit.steps[1].inMainFlag);
    EXPECT_EQ(formation.steps[3].fromTo, (beginner_guide::DragHint{51, 212, 330, 133, 2, true}));
    ASSERT_TRUE(beginner_guide::findBuilder("overTask"));
    EXPECT_EQ(beginner_guide::findBuilder("overTask")->type, GUIDE_TYPE_OVER_QUEST);
}

TEST_F(BeginnerGuideTest, ATypeWithoutARowLoadsEmptyAndShowsNothing) {
    load(4711);
    EXPECT_TRUE(isGuideCanStart(4711));
    run([] { showGuideStep(4711, 1, 1); });
    EXPECT_FALSE(node("5919"));
    EXPECT_FALSE(node("5918-5924"));
}

// ---- placing holes

TEST_F(BeginnerGuideTest, APathStepHolesItsTargetByAnchorInDesignUnits) {
    host.settings().uiScaleX = 2;
    host.settings().uiScaleY = 2;
    host.settings().screenWidth = 960;
    host.settings().screenHeight = 640;
    // The target's anchor sits at (400, 160) points on the screen: (100, 60) inside "2036-100",
    // which sits at (300, 100). It is 40 x 20 points, 20 x 10 design units.
    struct Case {
        ZUPoint anchor;
        ZURect want;
    };
    const std::vector<Case> cases = {
        {{0, 0}, rectOf(200, 80, 20, 10)},
        {{1, 1}, rectOf(180, 70, 20, 10)},
        {{0.5, 0.5}, rectOf(190, 75, 20, 10)},
        {{0.25, 0}, rectOf(190, 80, 20, 10)},  // any anchor but 0 and 1 counts as the middle
    };
    place("2036", {200, 40}, {0, 0});
    place("2036-100", {100, 60}, {0, 0});
    load(GUIDE_TYPE_MORECOPY);
    for (const Case& c : cases) {
        host.runningScene()->getUINode()->addChild(ZUNode::node(), 0, kSceneGuideMaskTag);
        run([] { showGuideStep(GUIDE_TYPE_MORECOPY, 4, 4); });  // "2036-100-5"
        EXPECT_FALSE(node("5919")) << "its node is missing: the old mask goes, no new one comes";
        NodePtr target = place("2036-100-5", {100, 60}, {40, 20}, c.anchor);
        run([] { showGuideStep(GUIDE_TYPE_MORECOPY, 4, 4); });
        ASSERT_TRUE(sceneMask());
        const auto* hole = sceneMask()->holeOf(GUIDE_TYPE_MORECOPY);
        ASSERT_TRUE(hole);
        expectRect(hole->rect, c.want);
        EXPECT_EQ(hole->direction, Right_Direction);
        EXPECT_EQ(sceneMask()->getZOrder(), Max_Int);
        target->removeFromParentAndCleanup();
        run([] { endGuideWnd(); });
    }
}

TEST_F(BeginnerGuideTest, RectangleStepsAreCentredOnWideScreensTheSameEachTime) {
    host.settings().uiScaleX = 2;
    host.settings().uiScaleY = 2;
    host.settings().screenWidth = 1136;
    host.settings().screenHeight = 640;
    load(GUIDE_TYPE_FORMAT_2);
    for (int showing = 0; showing < 2; ++showing) {
        run([] { showGuideStep(GUIDE_TYPE_FORMAT_2, 4, 4); });
        ASSERT_TRUE(sceneMask());
        expectRect(sceneMask()->holeOf(GUIDE_TYPE_FORMAT_2)->rect, rectOf(479, 275, 40, 40));
        run([] { showGuideStep(GUIDE_TYPE_FORMAT_2, 3, 3); });
        ASSERT_TRUE(sceneMask());
        expectRect(sceneMask()->holeOf(GUIDE_TYPE_FORMAT_2)->rect, rectOf(44, 0, 480, 270));
        ASSERT_TRUE(sceneMask()->dragHint());
        const auto& drag = *sceneMask()->dragHint();
        EXPECT_EQ(drag.from, (ZUPoint{(51 + 44) * 2, 212 * 2}));
        EXPECT_EQ(drag.to, (ZUPoint{(330 + 44) * 2, 133 * 2}));
        EXPECT_EQ(drag.value1, 2);
        EXPECT_TRUE(drag.value2);
    }

    host.settings().uiScaleX = host.settings().uiScaleY = 1;
    host.settings().screenWidth = 480;
    host.settings().screenHeight = 320;
    run([] { showGuideStep(GUIDE_TYPE_FORMAT_2, 4, 4); });
    expectRect(sceneMask()->holeOf(GUIDE_TYPE_FORMAT_2)->rect, rectOf(435, 275, 40, 40));
}

TEST_F(BeginnerGuideTest, MainScreenHolesAddUpOncePerOriginAndSceneStepsTakeTheirTypesOff) {
    place("5918-5932-87", {10, 200}, {30, 30});
    place("5918-5932-83", {50, 200}, {30, 30});
    load(GUIDE_TYPE_HELPER);  // step 1 on the assistant button builds the mask
    ASSERT_TRUE(mainMask());
    EXPECT_EQ(mainMask()->getZOrder(), kMainGuideMaskZ);
    load(GUIDE_TYPE_RANK);    // step 1 on the ranking button adds a hole
    load(GUIDE_TYPE_AREAN);   // step 1 on the assistant button again: that origin is taken
    ASSERT_TRUE(mainMask());
    EXPECT_TRUE(mainMask()->holeOf(GUIDE_TYPE_HELPER));
    EXPECT_TRUE(mainMask()->holeOf(GUIDE_TYPE_RANK));
    EXPECT_FALSE(mainMask()->holeOf(GUIDE_TYPE_AREAN));
    EXPECT_EQ(engine().inmainData().size(), 2u);

    // Showing the helper's step again removes its hole and adds none: its origin is recorded.
    run([] { showGuideStep(GUIDE_TYPE_HELPER, 1, 1); });
    EXPECT_FALSE(mainMask()->holeOf(GUIDE_TYPE_HELPER));

    // A scene step takes its own type's main hole off (the world boss has none: its step 1 falls
    // on the assistant's origin) and forgets the recorded origins; the other holes stay.
    load(GUIDE_TYPE_WOLRD_BOSS);
    run([] { showGuideStep(GUIDE_TYPE_RANK, 2, 2); });  // the rank has no step 2: nothing shows
    EXPECT_FALSE(node("5919"));
    EXPECT_EQ(engine().inmainData().size(), 2u);
    run([] { showGuideStep(GUIDE_TYPE_WOLRD_BOSS, 2, 2); });
    EXPECT_TRUE(sceneMask());
    EXPECT_TRUE(engine().inmainData().empty());
    EXPECT_TRUE(mainMask()->holeOf(GUIDE_TYPE_RANK));
    EXPECT_FALSE(mainMask()->holeOf(GUIDE_TYPE_WOLRD_BOSS));

    // Step 0 takes only the scene mask down.
    run([] { showGuideStep(GUIDE_TYPE_WOLRD_BOSS, 0); });
    EXPECT_FALSE(node("5919"));
    EXPECT_TRUE(mainMask()->holeOf(GUIDE_TYPE_RANK));

    // With the origins forgotten the helper's hole comes back.
    run([] { showGuideStep(GUIDE_TYPE_HELPER, 1, 1); });
    EXPECT_TRUE(mainMask()->holeOf(GUIDE_TYPE_HELPER));
}

TEST_F(BeginnerGuideTest, StepsIntoTheAssistantMarkTheirTargetOnAnEmptiedMask) {
    // A pack of nothing, so that the marker's animation is missing at first.
    const auto emptyPack = std::filesystem::temp_directory_path() / "beginner_guide_empty_pack";
    std::filesystem::create_directories(emptyPack);
    ASSERT_TRUE(host.resources().setRoot(emptyPack.string()));
    place("5201-1-3-401-1-2-2", {100, 100}, {60, 24});
    load(GUIDE_TYPE_AREAN);
    run([] { showGuideStep(GUIDE_TYPE_AREAN, 3, 3); });
    ASSERT_TRUE(sceneMask());
    ASSERT_TRUE(node("5201-1-3-401-1-2-2"));
    EXPECT_EQ(node("5201-1-3-401-1-2-2")->getChildrenCount(), 0u) << "no animation in the pack: no mark";
    EXPECT_EQ(sceneMask()->getChildrenCount(), 0u);
    EXPECT_TRUE(sceneMask()->holeOf(GUIDE_TYPE_AREAN));

    host.resources().addVirtualFile("ani/lookface/1102");
    run([] { showGuideStep(GUIDE_TYPE_AREAN, 3, 3); });
    run([] { showGuideStep(GUIDE_TYPE_AREAN, 3, 3); });
    ASSERT_TRUE(node("5201-1-3-401-1-2-2"));
    const auto& marks = node("5201-1-3-401-1-2-2")->getChildren();
    ASSERT_EQ(marks.size(), 2u);  // one more at each showing
    auto mark = std::dynamic_pointer_cast<ZUAnimationNode>(marks.front());
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->getGroup(), kAssistantMarkGroup);
    EXPECT_EQ(mark->getIndex(), kAssistantMarkIndex);
    EXPECT_EQ(mark->getPosition(), (ZUPoint{0, 12}));
    EXPECT_EQ(mark->getAnchorPoint(), (ZUPoint{0.5, 0.5}));
    EXPECT_EQ(sceneMask()->getChildrenCount(), 0u);

    // A step out of the assistant keeps its arrow.
    run([] { showGuideStep(GUIDE_TYPE_AREAN, 4, 4); });
    EXPECT_EQ(sceneMask()->getChildrenCount(), 1u);
}

// ---- ending, the unlock tip and the game scene

TEST_F(BeginnerGuideTest, EndingReportsOnceAndTakesOnlyThatTypesHole) {
    place("5918-5936-1-8-1", {300, 290}, {20, 20});
    place("5918-5932-83", {50, 200}, {30, 30});
    load(GUIDE_TYPE_MONEY_SYMBOL);
    load(GUIDE_TYPE_RANK);
    ASSERT_TRUE(mainMask()->holeOf(GUIDE_TYPE_MONEY_SYMBOL));
    host.runningScene()->getUINode()->addChild(ZUNode::node(), 0, kSceneGuideMaskTag);

    run([] {
        showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
        showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    });
    EXPECT_EQ(takeSent(), Calls{endReport(GUIDE_TYPE_MONEY_SYMBOL)});
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(isGuideCanStart(GUIDE_TYPE_MONEY_SYMBOL));
    EXPECT_FALSE(node("5919"));
    ASSERT_TRUE(mainMask());
    EXPECT_FALSE(mainMask()->holeOf(GUIDE_TYPE_MONEY_SYMBOL));
    EXPECT_TRUE(mainMask()->holeOf(GUIDE_TYPE_RANK));
    EXPECT_TRUE(engine().inmainData().empty());
}

TEST_F(BeginnerGuideTest, APendingUnlockTipHoldsEveryStepButTheEnd) {
    place("5918-5932-83", {50, 200}, {30, 30});
    unlockTipPending(true);
    load(GUIDE_TYPE_RANK);
    EXPECT_TRUE(isGuideCanStart(GUIDE_TYPE_RANK));
    EXPECT_FALSE(node("5918-5924")) << "loading shows no first step";
    host.runningScene()->getUINode()->addChild(ZUNode::node(), 0, kSceneGuideMaskTag);
    run([] { showGuideStep(GUIDE_TYPE_RANK, 0); });
    EXPECT_TRUE(node("5919")) << "step 0 is dropped too";
    run([] { showGuideStep(GUIDE_TYPE_RANK, -1); });
    EXPECT_EQ(takeSent(), Calls{endReport(GUIDE_TYPE_RANK)});
    EXPECT_FALSE(node("5919"));
}

TEST_F(BeginnerGuideTest, OffTheGameSceneNothingShowsAndNothingEnds) {
    place("5918-5932-83", {50, 200}, {30, 30});
    load(GUIDE_TYPE_RANK);
    host.runningScene()->setTag(1);  // a map layer, but not under the game scene
    run([] {
        showGuideStep(GUIDE_TYPE_RANK, -1);
        pauseAllGuide();
    });
    EXPECT_EQ(takeSent(), Calls{});
    EXPECT_TRUE(isGuideCanStart(GUIDE_TYPE_RANK));
    EXPECT_FALSE(engine().paused());

    host.runningScene()->setTag(2);
    host.setMapLayerPresent(false);
    run([] { showGuideStep(GUIDE_TYPE_RANK, -1); });
    EXPECT_EQ(takeSent(), Calls{});
    run([] { pauseAllGuide(); });  // without a map layer there is no main screen either
    EXPECT_TRUE(engine().paused());
}

// ---- restart, pause and clearing

TEST_F(BeginnerGuideTest, RestartRebuildsEveryLoadedTypeAndShowsItsFirstStep) {
    place("5918-5932-83", {50, 200}, {30, 30});
    place("5918-5932-1007", {90, 200}, {30, 30});
    load(GUIDE_TYPE_RANK);
    load(GUIDE_TYPE_AUTOINST);
    run([] {
        setRestartGuideFlag(GUIDE_TYPE_RANK, true);
        pauseAllGuide();
    });
    EXPECT_FALSE(node("5918-5924"));
    ASSERT_TRUE(engine().paused());

    run([] { restartBeginnerGuide(GUIDE_TYPE_INST); });  // a type not loaded restarts them all
    EXPECT_FALSE(engine().paused());
    ASSERT_TRUE(mainMask());
    EXPECT_TRUE(mainMask()->holeOf(GUIDE_TYPE_RANK));
    EXPECT_TRUE(mainMask()->holeOf(GUIDE_TYPE_AUTOINST));
    EXPECT_EQ(getRestartGuideFlag(GUIDE_TYPE_RANK), std::nullopt) << "the restart drops the flag";

    // Exit clearing forgets the types and their records; the masks stay.
    run([] { clearDataWhileExitGame(); });
    EXPECT_FALSE(isGuideCanStart(GUIDE_TYPE_RANK));
    EXPECT_FALSE(isGuideCanStart(GUIDE_TYPE_AUTOINST));
    EXPECT_TRUE(engine().inmainData().empty());
    EXPECT_TRUE(mainMask());
    run([] { restartAllBeginnerGuide(); });
    EXPECT_EQ(mainMask()->holes().size(), 2u) << "nothing left to rebuild";
}

TEST_F(BeginnerGuideTest, NamedBuildersFillOnlyATypeBeingLoaded) {
    host.reCall().setnID(GUIDE_TYPE_SEED);
    call("overTask");
    EXPECT_FALSE(isGuideCanStart(GUIDE_TYPE_SEED));
    load(GUIDE_TYPE_SEED);
    call("overTask");  // the quest steps land on the seed's numbers 1 and 2
    const StepList& list = engine().stepInfo().at(GUIDE_TYPE_SEED);
    EXPECT_EQ(list.steps.at(1).strlist, "5918-5932-1007");
    EXPECT_EQ(list.steps.at(2).strlist, "5501-200-6-5");
    EXPECT_EQ(list.steps.at(3).strlist, "5913-2-79-79");
}

// ---- the begin and close readers (subscribed to nothing)

TEST_F(BeginnerGuideTest, TheBeginReaderLoadsWithItsDialogsAndTheQuestStartsReplaceEachOther) {
    place("5918-5932-1007", {90, 200}, {30, 30});
    auto begin = [&](const BodyBuilder& body) {
        ZUDataTransStream s(0, body.bytes());
        run([&] { engine().guideBeginData(s); });
    };
    begin(BodyBuilder().u32(GUIDE_TYPE_RECEIVE_MAINQUEST).u16(1).u16(7).u8(1).u8(0).str("go").str("c").str("f"));
    EXPECT_TRUE(isGuideCanStart(GUIDE_TYPE_RECEIVE_MAINQUEST));
    begin(BodyBuilder().u32(0).u16(2).u16(8).u8(0).u8(1).str("a").str("b").str("c").u16(9).u8(0));  // cut short
    const auto* dialogs = engine().dialogs(GUIDE_TYPE_RECEIVE_MAINQUEST);
    ASSERT_TRUE(dialogs);
    ASSERT_EQ(dialogs->size(), 2u);
    EXPECT_EQ(dialogs->front(), (beginner_guide::GuideDialog{7, 1, 0, "go", "c", "f"}));
    EXPECT_EQ(dialogs->back().id, 8);

    begin(BodyBuilder().u32(GUIDE_TYPE_AUTOINST));
    EXPECT_EQ(takeSent(), Calls{endReport(GUIDE_TYPE_RECEIVE_MAINQUEST)});
    EXPECT_FALSE(engine().dialogs(GUIDE_TYPE_RECEIVE_MAINQUEST));
    EXPECT_TRUE(isGuideCanStart(GUIDE_TYPE_AUTOINST));

    ZUDataTransStream close(0, BodyBuilder().u32(GUIDE_TYPE_AUTOINST).bytes());
    run([&] { engine().endGuideData(close); });
    EXPECT_EQ(takeSent(), Calls{endReport(GUIDE_TYPE_AUTOINST)});
    begin(BodyBuilder().u16(3));  // no whole type
    EXPECT_TRUE(engine().stepInfo().empty());
}

TEST_F(BeginnerGuideTest, ALastDialogWhoseTextsAreAbsentKeepsThemEmpty) {
    // The type, one dialog (id 7, shown 1, place 0), and the body ends after its guide word.
    ZUDataTransStream s(0, BodyBuilder().u32(GUIDE_TYPE_RECEIVE_MAINQUEST).u16(1).u16(7).u8(1).u8(0).str("go").bytes());
    run([&] { engine().guideBeginData(s); });
    const auto* dialogs = engine().dialogs(GUIDE_TYPE_RECEIVE_MAINQUEST);
    ASSERT_TRUE(dialogs);
    ASSERT_EQ(dialogs->size(), 1u);
    EXPECT_EQ(dialogs->front(), (beginner_guide::GuideDialog{7, 1, 0, "go", "", ""}));
}

// ---- the main screen's bars decide the optional first step

class BeginnerGuideOnTheMainScreen : public BeginnerGuideTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "MainInterface", "BeginnerGuide"});
        run([] { showUnlockMainBtn(); });
    }
    ZURect holeOf(int64_t type) const {
        auto mask = mainMask();
        const auto* hole = mask ? mask->holeOf(type) : nullptr;
        return hole ? hole->rect : ZURect{{-1, -1}, {}};
    }
    // The design rectangle of a node of the main screen with its anchor at the lower left.
    ZURect designRect(const std::string& path) const {
        NodePtr n = node(path);
        const ZUPoint corner = n->convertToWorldSpace({0, 0});
        return {corner, n->getContentSize()};
    }
};

TEST_F(BeginnerGuideOnTheMainScreen, TheFirstStepFollowsTheBottomBarAfterEachToggle) {
    load(GUIDE_TYPE_STRENGTHEN);
    ASSERT_TRUE(node("5918-5933-1"));
    const ZURect row = designRect("5918-5933-1");
    expectRect(holeOf(GUIDE_TYPE_STRENGTHEN), row);

    press("5918-5931");  // folds the bar and restarts the guides
    ASSERT_TRUE(getIsBottomButtonHide());
    EXPECT_TRUE(engine().stepInfo().at(GUIDE_TYPE_STRENGTHEN).steps.at(1).notShowDialog);
    expectRect(holeOf(GUIDE_TYPE_STRENGTHEN), designRect("5918-5931"));

    press("5918-5931");
    EXPECT_EQ(engine().stepInfo().at(GUIDE_TYPE_STRENGTHEN).steps.count(1), 0u);
    expectRect(holeOf(GUIDE_TYPE_STRENGTHEN), row);
}

TEST_F(BeginnerGuideOnTheMainScreen, TheMoneySymbolStartsOnTheFoldToggleWhileTheTopGroupIsOpen) {
    place("5918-5936-1-8-1", {300, 290}, {20, 20});
    ASSERT_TRUE(getIsTopButtonHide());
    load(GUIDE_TYPE_MONEY_SYMBOL);
    EXPECT_EQ(mainMask()->holeOf(GUIDE_TYPE_MONEY_SYMBOL)->direction, Left_Direction);
    expectRect(holeOf(GUIDE_TYPE_MONEY_SYMBOL), designRect("5918-5936-1-8-1"));

    run([] { showOrHideTopButton(true); });  // unfolds the group (and builds the top bar again)
    ASSERT_FALSE(getIsTopButtonHide());
    place("5918-5932-1001", {10, 10}, {30, 30});
    run([] { restartAllBeginnerGuide(); });
    expectRect(holeOf(GUIDE_TYPE_MONEY_SYMBOL), designRect("5918-5932-1001"));
}

}  // namespace
