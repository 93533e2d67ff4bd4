/*
 * Exercises the world map from both ends: server replies are built byte by byte and delivered,
 * buttons are pressed by tag path, and tick moves time on so that walks, animations and the busy
 * indicator can finish. Results are read from the window stack, the nodes, the figure's animation
 * and the requests sent. Images have to be registered before a window is drawn, because a button
 * without its image is not made. takeSent() also empties the record of requests, so it is called
 * before a step whose own requests are checked.
 */
#include "layer/dungeon/dungeon.h"
#include "layer/hud/world_map.h"

#include "host/game/lookface.h"
#include "host/kit/action_node.h"
#include "host/kit/role.h"
#include "host/kit/window_point.h"
#include "layer/hud/main_screen_fixture.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kLookFace = 1234;

// Describes a world area or an instance group, depending on the builder it is passed to; firstOpen
// is written only by areaDetails.
struct Area {
    uint32_t id, photo;
    uint16_t x, y;
    uint8_t firstOpen = 0;
};

class WorldMapTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // GameCopyController is there for the test that presses a group and then looks at the
        // instance window.
        loadModules({"HostAnswers", "NewMapOpenTip", "WorldMapController", "GameCopyController"});
        hero().setLookFace(kLookFace);
        // The figure's animation is found through this file, named after the hero's look face; the
        // checks on figureLook depend on it.
        host.resources().addVirtualFile("ani/lookface/" + std::to_string(kLookFace));
        // The hero's map is the second area of twoAreas, so the figure has a listed place to stand
        // at.
        host.mapInfo().setMapID(1002);
    }
    // Registers the three numbers the code derives from one photo: the button, its pressed look at
    // + 1 and the area window's picture at + 2. Photos used together are therefore at least three
    // apart, such as 700 and 710.
    static void images(uint32_t photo) {
        for (uint32_t p : {photo, photo + 1, photo + 2}) Host::current()->resources().addVirtualFile("worldMap/" + std::to_string(p) + ".png");
    }
    // Writes the fields in the order readWorldList reads them. The count is a single byte, so a
    // list has to stay below 256 areas.
    static BodyBuilder worldList(const std::vector<Area>& areas) {
        BodyBuilder b;
        b.u16(MSG_MAPWORLD_AREA_INFO).u8(static_cast<uint32_t>(areas.size()));
        for (const Area& a : areas) b.u32(a.id).u32(a.photo).str("Area " + std::to_string(a.id)).u16(a.x).u16(a.y);
        return b;
    }
    // The place of the opening animation is put 5 points off the button's on both axes, so the two
    // places never coincide.
    static BodyBuilder areaDetails(uint32_t area, uint32_t photo, uint8_t type, const std::vector<Area>& groups) {
        BodyBuilder b;
        b.u16(MSG_MAPWORLD_AREA_DETAIL_INFO).u32(area).u32(photo).u8(type).u8(static_cast<uint32_t>(groups.size()));
        for (const Area& g : groups)
            b.u32(g.id).u32(g.photo).str("Group " + std::to_string(g.id)).u16(g.x).u16(g.y).u8(g.firstOpen).u16(g.x + 5).u16(g.y + 5);
        return b;
    }
    // Two areas with their images; the hero is in the second.
    void twoAreas() {
        images(900100);
        images(900200);
        reply(_MSG_MAPWORLD_INFO, worldList({{1001, 900100, 100, 50}, {1002, 900200, 300, 200}}));
    }
    void openWorldMap() {
        run([] { showWorldMapController(); });
        tick(1);  // the busy indicator of the opening
    }
    // Searches the children by type, because addFigure gives the figure no tag.
    std::shared_ptr<ActionNode> figure(int windowTag = kWorldMapTag) const {
        auto wnd = getCurentSceneWindow(windowTag);
        if (!wnd) return nullptr;
        for (const auto& c : wnd->getChildren())
            if (auto a = std::dynamic_pointer_cast<ActionNode>(c)) return a;
        return nullptr;
    }
    // The figure's animation: its action and whether it is mirrored.
    std::pair<int, bool> figureLook(int windowTag = kWorldMapTag) const {
        // Gives an action of -1 when there is no figure, no role node or no animation, which no
        // check for a real action can match by accident.
        auto f = figure(windowTag);
        if (!f || f->getChildrenCount() == 0) return {-1, false};
        auto role = std::dynamic_pointer_cast<ZURoleNode>(f->getChildren()[0]);
        auto a = role && role->getRole() ? role->getRole()->getAnimation() : nullptr;
        return a ? std::pair{a->getIndex(), a->getTransMirror()} : std::pair{-1, false};
    }
    std::shared_ptr<ZUWindowPoint> catcher() const {
        return std::dynamic_pointer_cast<ZUWindowPoint>(node("2020-9999"));
    }
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    void touchMap(ZUPoint p) {
        auto c = catcher();
        ASSERT_TRUE(c);
        run([&] { EXPECT_TRUE(c->touch(p)); });
    }
    // Lets the figure arrive where it walks.
    void arrive(int windowTag = kWorldMapTag) {
        // Moves time on by exactly the length of the walk, which also runs whatever waits for the
        // arrival. Does nothing when the figure stands still.
        auto f = figure(windowTag);
        if (f && f->getMove()) tick(f->getMove()->seconds);
    }
    // Every opening animation has the same tag, so this counts them without telling which group
    // each belongs to.
    size_t animationsOn(int windowTag) const {
        auto wnd = getCurentSceneWindow(windowTag);
        return wnd ? wnd->getChildrenByTag(kOpeningAnimationTag).size() : 0;
    }
};

TEST_F(WorldMapTest, TheWorldListIsAskedForAndKeptForTheRun) {
    call("sendQueryWolrdMap");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_MAPWORLD_INFO u16:MSG_MAPWORLD_AREA_INFO"}));
    EXPECT_TRUE(indicatorShown());
    twoAreas();
    // The indicator came up with the request; receive() takes it down when the reply arrives.
    EXPECT_FALSE(indicatorShown());
    const tMsg_SendWorldMap& data = WorldMapController_getWorldMapData();
    EXPECT_EQ(data.ucAmount, 2);
    ASSERT_EQ(data.stWorldMap.size(), 2u);
    EXPECT_EQ(data.stWorldMap[1], (stMapInfo{1002, 900200, "Area 1002", 300, 200}));
}

TEST_F(WorldMapTest, TheWorldMapShowsTheAreasAndTheHeroStandingAtHisOwn) {
    twoAreas();
    // Opened without openWorldMap, whose tick would end the indicator before it can be checked.
    run([] { showWorldMapController(); });
    EXPECT_TRUE(indicatorShown()) << "for a second";
    EXPECT_EQ(stackTags(), (std::vector<int>{kWorldMapTag}));
    auto wnd = getCurentSceneWindow(kWorldMapTag);
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(wnd->getCloseButtonVisibled());
    EXPECT_EQ(text("2020-1"), RES("worldMap/WorldMap.png"));
    ASSERT_TRUE(figure());
    EXPECT_EQ(figure()->getPosition(), (ZUPoint{300, 200}));
    // The figure faces the mirrored way until its first walk.
    EXPECT_EQ(figureLook(), (std::pair{dirAction_Stand, true}));
    auto area = ZUTypeCast::castNodeToButton(node("2020-1001"));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->getBackgroundImage(), RES("worldMap/900100.png"));
    EXPECT_EQ(area->getSelectedImage(), RES("worldMap/900101.png"));
    EXPECT_EQ(area->getPosition(), (ZUPoint{100, 50}));
    EXPECT_TRUE(node("2020-1002"));
    EXPECT_TRUE(catcher()->getIsTouchEnabled());
    tick(1);
    EXPECT_FALSE(indicatorShown());
}

TEST_F(WorldMapTest, BeforeTheWorldListTheFigureStandsAtItsDefaultPlace) {
    openWorldMap();
    auto wnd = getCurentSceneWindow(kWorldMapTag);
    ASSERT_TRUE(wnd && figure());
    // With no area to match the hero's map, the place comes from the window's size alone.
    EXPECT_EQ(figure()->getPosition(), (ZUPoint{wnd->getContentSize().width / 3, wnd->getContentSize().height / 2}));
}

TEST_F(WorldMapTest, AnAreaWithoutItsImagesEndsTheButtonsAndTheMapTakesNoTouches) {
    images(900100);
    // Area 1002 has no images. Area 1003 has them and comes after it, so its missing button shows
    // that the drawing stops at the gap and does not just skip one area.
    reply(_MSG_MAPWORLD_INFO, worldList({{1001, 900100, 100, 50}, {1002, 900300, 300, 200}, {1003, 900100, 20, 20}}));
    // Aiming at 1003 shows that the walk to a target is left out as well when the drawing stops
    // early.
    run([] { WorldMapController_pathfinding(1003); });
    tick(1);
    EXPECT_TRUE(node("2020-1001"));
    EXPECT_FALSE(node("2020-1002"));
    EXPECT_FALSE(node("2020-1003"));
    EXPECT_FALSE(catcher()->getIsTouchEnabled());
    EXPECT_FALSE(figure()->getMove()) << "no walk";
}

TEST_F(WorldMapTest, TouchingTheMapWalksTheFigureThereFacingItsWay) {
    twoAreas();
    openWorldMap();
    touchMap({400, 200});
    auto f = figure();
    ASSERT_TRUE(f->getMove());
    EXPECT_EQ(f->getMove()->to, (ZUPoint{400, 200}));
    // The figure starts at area 1002's place, (300, 200), so the way is 100 points long.
    EXPECT_DOUBLE_EQ(f->getMove()->seconds, 100.0 / kFigureSpeed);
    EXPECT_EQ(figureLook(), (std::pair{dirAction_Move, false})) << "to the right: not mirrored";
    arrive();
    EXPECT_EQ(f->getPosition(), (ZUPoint{400, 200}));
    // Standing again does not turn the figure back; it keeps the facing of its last walk.
    EXPECT_EQ(figureLook(), (std::pair{dirAction_Stand, false}));
    touchMap({200, 200});
    EXPECT_EQ(figureLook(), (std::pair{dirAction_Move, true}));
}

TEST_F(WorldMapTest, TheWalkStaysInsideTheMapAndClearOfTheCloseButtonsCorner) {
    twoAreas();
    openWorldMap();
    struct Case {
        ZUPoint touched, walkedTo;
    };
    // Worked out for a 480 by 320 window: the close button's corner gives 480 - 120 and 320 - 85;
    // then come the two lower bounds 130 and 30, the right bound 480 - 45 and the upper bound 320
    // - 30. In the last two cases only one coordinate lies beyond the corner's limits, so the
    // corner rule does not apply.
    const Case cases[] = {{{470, 310}, {360, 235}}, {{0, 0}, {130, 30}}, {{479, 100}, {435, 100}}, {{200, 319}, {200, 290}}};
    for (const Case& c : cases) {
        // The figure is not left to arrive between cases, so each touch after the first also
        // replaces a walk still going on.
        touchMap(c.touched);
        ASSERT_TRUE(figure()->getMove());
        EXPECT_EQ(figure()->getMove()->to, c.walkedTo) << c.touched.x << "," << c.touched.y;
    }
}

// The hero's map and whether asking for area 1001 from there shows the wait indicator.
struct AreaRequestCase {
    uint32_t mapId;
    bool indicator;
};

// Lets the test framework name the case in its messages instead of printing raw bytes.
std::ostream& operator<<(std::ostream& os, const AreaRequestCase& c) { return os << "map " << c.mapId; }

class WorldMapAreaRequest : public WorldMapTest, public ::testing::WithParamInterface<AreaRequestCase> {};

TEST_P(WorldMapAreaRequest, TouchingAnAreaWalksThereAsksForItAndClosesTheWorldMap) {
    build();
    twoAreas();
    // Replaces the map set in SetUp before the world map is opened and the request is sent, as
    // both read it.
    host.mapInfo().setMapID(GetParam().mapId);
    openWorldMap();
    takeSent();
    press("2020-1001");
    ASSERT_TRUE(figure()->getMove());
    // The button stands at x 100, and the lower bound raises the target to 130; y 50 is already
    // within the bounds.
    EXPECT_EQ(figure()->getMove()->to, (ZUPoint{130, 50})) << "the button's centre, held inside the map";
    EXPECT_TRUE(takeSent().empty()) << "not before the figure arrives";
    arrive();
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_MAPWORLD_INFO u16:MSG_MAPWORLD_AREA_DETAIL_INFO u32:1001"}));
    EXPECT_EQ(indicatorShown(), GetParam().indicator);
    EXPECT_TRUE(stackTags().empty());
    EXPECT_TRUE(getIsBottomButtonHide()) << "the bottom bar folds";
}

// From map 1002 the request is for another area and shows the indicator; from map 1001 it is for
// the hero's own area and does not.
INSTANTIATE_TEST_SUITE_P(Maps, WorldMapAreaRequest,
                         ::testing::Values(AreaRequestCase{1002, true}, AreaRequestCase{1001, false}));

TEST_F(WorldMapTest, TheAnswerOpensTheAreaWindowWithItsGroups) {
    images(700);
    images(710);
    images(720);
    images(730);
    // Photo 700 makes the window's picture 702, while each group's button uses its own photo
    // unchanged.
    reply(_MSG_MAPWORLD_INFO, areaDetails(1001, 700, kAreaReplyAnswer, {{11, 710, 40, 40}, {12, 720, 80, 40}, {13, 730, 120, 40}}));
    EXPECT_EQ(stackTags(), (std::vector<int>{1001}));
    EXPECT_EQ(text("1001-1"), RES("worldMap/702.png"));
    auto group = ZUTypeCast::castNodeToButton(node("1001-12"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getTitleImage(), RES("worldMap/720.png"));
    EXPECT_EQ(group->getPosition(), (ZUPoint{80, 40}));
    // A single-stage popup shut the instance window's gate; the area's choice opens it again.
    reply(_MSG_INSTANCE, BodyBuilder().u16(14).u32(1000).u8(1).u8(1).u32(501).str("Stage").u32(1).u8(0).u8(1).u16(1).u32(1));
    reply(_MSG_INSTANCE, BodyBuilder().u16(11).u32(1000).u8(1).str("Chapter").u8(1).u32(501).str("Stage").u32(1).u8(0).u8(1).u16(1).u32(1));
    run([] { showGameCopyWnd(1); });
    EXPECT_FALSE(node("2023")) << "the gate is shut";
    takeSent();
    press("1001-12");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1170);
    // Low bytes come first: 11, 0 is the 16-bit sub-action, 2 the kind and 12, 0, 0, 0 the 32-bit
    // group id.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{11, 0, 2, 12, 0, 0, 0})) << "the list of group 12, kind byte 2";
    // The same call as before the press, with no reply in between, so only the gate can account
    // for the different result.
    run([] { showGameCopyWnd(1); });
    EXPECT_TRUE(node("2023")) << "the gate is open again";
    run([] { removeWindowCtrlByTag(2023); });

    // The groups in the order received.
    EXPECT_EQ(getCopyUpID(12), 11u);
    EXPECT_EQ(getCopyDownID(12), 13u);
    // Group 11 was received first and 13 last, so each has no neighbour on one side; that gives 0,
    // as does the unknown id 99.
    EXPECT_EQ(getCopyUpID(11), 0u);
    EXPECT_EQ(getCopyDownID(13), 0u);
    EXPECT_EQ(getCopyUpID(99), 0u);
    LuaReCall::getSingleton()->setuID(13);
    call("getCopyName");
    EXPECT_EQ(LuaReCall::getSingleton()->getText(), "Group 13");
    EXPECT_EQ(getCopyName(99), std::nullopt);

    // Counted beforehand, so that only the stop caused by the close button is measured.
    const int stops = hero().walkStops();
    press("1001-4");
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(hero().walkStops(), stops + 1);
}

TEST_F(WorldMapTest, AReplyOfTheServersOwnWaitsForTheBattlesEndAndLastsUntilAWindowCloses) {
    images(700);
    images(710);
    reply(_MSG_MAPWORLD_INFO, areaDetails(1001, 700, kAreaReplyLater, {{11, 710, 40, 40}}));
    EXPECT_TRUE(stackTags().empty());
    // The end of a battle reaches callShowAreaMap, which opens the window for the reply kept until
    // now.
    call("luaBattleEndRecall");
    EXPECT_EQ(stackTags(), (std::vector<int>{1001}));
    EXPECT_TRUE(node("1001-11"));
    call("reshowAreaMap");  // already open: nothing new, the groups drawn again
    EXPECT_EQ(stackTags(), (std::vector<int>{1001}));
    ASSERT_TRUE(getCurentSceneWindow(1001));
    // Exactly one button carries the group's tag, so the second drawing replaced the first and did
    // not add to it.
    EXPECT_EQ(getCurentSceneWindow(1001)->getChildrenByTag(11).size(), 1u);
    press("1001-4");
    // Closing reset the reply's type, so reshow returns before it tries to open anything.
    call("luaBattleEndRecall");
    EXPECT_TRUE(stackTags().empty()) << "its closing forgot the reply";
    EXPECT_EQ(getCopyName(11), std::nullopt);
}

TEST_F(WorldMapTest, EveryNewGroupPlaysItsOpeningOnceThenShowsItsButton) {
    // Supplies the opening animation; without this file the groups would get their buttons at
    // once, as the next test shows.
    host.resources().addVirtualFile("ani/lookface/1110");
    images(700);
    images(710);
    images(720);
    reply(_MSG_MAPWORLD_INFO, areaDetails(1001, 700, kAreaReplyLater, {{11, 710, 40, 40, 1}, {12, 720, 80, 40, 1}}));
    call("luaBattleEndRecall");
    // The window is drawn both by reshow and when its push ends, yet each group has one animation,
    // because a group already playing is skipped.
    EXPECT_EQ(animationsOn(1001), 2u);
    EXPECT_FALSE(node("1001-11"));
    EXPECT_FALSE(node("1001-12"));
    tick(1);
    EXPECT_EQ(animationsOn(1001), 0u);
    EXPECT_TRUE(node("1001-11")) << "both new groups get their buttons";
    EXPECT_TRUE(node("1001-12"));
    // The end of the animation cleared the flag in the stored records, so drawing them again goes
    // straight to the buttons.
    call("reshowAreaMap");
    EXPECT_EQ(animationsOn(1001), 0u) << "they are not new any more";
    EXPECT_TRUE(node("1001-11"));
}

TEST_F(WorldMapTest, WithoutTheOpeningAnimationANewGroupShowsAtOnce) {
    images(700);
    images(710);
    reply(_MSG_MAPWORLD_INFO, areaDetails(1001, 700, kAreaReplyAnswer, {{11, 710, 40, 40, 1}}));
    EXPECT_TRUE(node("1001-11"));
}

TEST_F(WorldMapTest, TheAreaWindowsArrowsAskForTheAreaBeforeOrAfterInTheWorldOrder) {
    images(700);
    // No reply fills the order the arrows search; here it is given.
    WorldMapController::get()->m_WorldMapInfo = {1001, 1002};
    // A reply without groups is whole and still opens the window.
    reply(_MSG_MAPWORLD_INFO, areaDetails(1001, 700, kAreaReplyAnswer, {}));
    ASSERT_EQ(stackTags(), (std::vector<int>{1001}));
    ASSERT_TRUE(node("1001-2"));
    EXPECT_TRUE(node("1001-2")->getIsVisible());
    ASSERT_TRUE(node("1001-3"));
    EXPECT_TRUE(node("1001-3")->getIsVisible());
    EXPECT_FALSE(figure(1001)) << "only area 0 shows the figure";
    takeSent();
    press("1001-2");
    EXPECT_TRUE(takeSent().empty()) << "no area before the first";
    press("1001-3");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_MAPWORLD_INFO u16:MSG_MAPWORLD_AREA_DETAIL_INFO u32:1002"}));
}

TEST_F(WorldMapTest, TheAreaWindowOfAreaZeroStandsInForTheWorldMap) {
    images(700);
    reply(_MSG_MAPWORLD_INFO, areaDetails(0, 700, kAreaReplyAnswer, {}));
    // Area 0 takes the world map's tag, so its nodes are found under 2020 and not under 0.
    EXPECT_EQ(stackTags(), (std::vector<int>{kWorldMapTag}));
    ASSERT_TRUE(node("2020-2"));
    EXPECT_FALSE(node("2020-2")->getIsVisible());
    ASSERT_TRUE(node("2020-3"));
    EXPECT_FALSE(node("2020-3")->getIsVisible());
    ASSERT_TRUE(figure());
    EXPECT_EQ(figure()->getPosition(), (ZUPoint{20, 20}));
    EXPECT_EQ(figureLook().first, dirAction_Move);
}

TEST_F(WorldMapTest, ACutReplyIsDroppedWhole) {
    twoAreas();
    images(700);
    images(710);
    // Sent as an answer, because a prefix wrongly accepted would open a window and be noticed.
    const std::vector<uint8_t> area = areaDetails(1001, 700, kAreaReplyAnswer, {{11, 710, 40, 40}, {12, 710, 80, 40}}).bytes();
    const std::vector<uint8_t> world = worldList({{1005, 900100, 1, 1}}).bytes();
    // Tries every length from no bytes at all to one byte short of the whole reply.
    for (size_t n = 0; n < area.size(); ++n) host.deliverReply(_MSG_MAPWORLD_INFO, {area.begin(), area.begin() + n});
    // Starts after the two bytes of the sub-action, since the loop above has already covered
    // bodies shorter than that.
    for (size_t n = 2; n < world.size(); ++n) host.deliverReply(_MSG_MAPWORLD_INFO, {world.begin(), world.begin() + n});
    EXPECT_TRUE(stackTags().empty()) << "no window opened";
    EXPECT_EQ(getCopyName(11), std::nullopt);
    EXPECT_EQ(WorldMapController_getWorldMapData().stWorldMap.size(), 2u) << "the old list stays";
    host.deliverReply(_MSG_MAPWORLD_INFO, BodyBuilder().u16(77).u32(1).bytes());  // an unknown sub-action
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(WorldMapTest, PathFindingOpensTheMapOnlyForAKnownArea) {
    run([] { WorldMapController_pathfinding(1001); });
    EXPECT_TRUE(stackTags().empty()) << "no world list yet";
    twoAreas();
    // 0 is turned away before the list is searched, while 4242 is simply not in it.
    for (uint32_t id : {0u, 4242u}) {
        run([id] { WorldMapController_pathfinding(id); });
        EXPECT_TRUE(stackTags().empty()) << id;
    }
    run([] { WorldMapController_pathfinding(1001); });
    EXPECT_EQ(stackTags(), (std::vector<int>{kWorldMapTag}));
    ASSERT_TRUE(figure()->getMove()) << "the figure walks by itself";
    takeSent();
    arrive();
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_MAPWORLD_INFO u16:MSG_MAPWORLD_AREA_DETAIL_INFO u32:1001"}));
    EXPECT_TRUE(stackTags().empty());
    // A second opening without a target: a target left over from the first would set the figure
    // walking again.
    openWorldMap();
    EXPECT_FALSE(figure()->getMove()) << "the target was used up";
}

TEST_F(WorldMapTest, TheMainScreensWorldMapButtonOpensIt) {
    build();
    // The path leads through the main screen's own nodes, which build() has to make first; its
    // last part is the button's id.
    press("5918-5933-2-" + std::to_string(MAINBTN_WORLD_MAP));
    EXPECT_EQ(stackTags(), (std::vector<int>{kWorldMapTag}));
}

TEST_F(WorldMapTest, TheHostsCutFigureCallTakesTheAreaAndResetsIt) {
    twoAreas();
    LuaReCall::getSingleton()->setuID(1001);
    call("WorldMapController_CutFigure");
    EXPECT_EQ(LuaReCall::getSingleton()->getuID(), 0u);
    EXPECT_EQ(stackTags(), (std::vector<int>{kWorldMapTag}));
    // The walk shows that the area id was read before uID was set back to 0.
    EXPECT_TRUE(figure()->getMove());
}

}  // namespace
