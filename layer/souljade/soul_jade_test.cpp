/*
 * Exercises the soul-jade window 4201 and the server replies around it by pressing, dragging and
 * answering as a player and server would. Tests fill the bag, open the window at a chosen stage
 * progress, and compare texts, nodes, the window stack and the messages sent. The general or
 * orange mode decides which bag, slots and requests are in use, and the page decides whose worn
 * jades are shown. Items are set up in the host and stay as they are after a request, since the
 * tests give no server answer that would move them.
 */
#include "layer/souljade/souljade_fixture.h"

namespace {

class SoulJadeWindow : public SoulJadeTest {
protected:
    // The click area over a bag jade's icon (it carries the jade's id).
    static std::string bagIcon(int k, uint32_t id) {
        const std::string t = std::to_string(id);
        return cell(k) + "-" + t;
    }
    // The icon's own tag is not known here, so it is read from the drag node's first child; the
    // click area below it carries the jade's id. A failed ASSERT leaves this helper alone, and the
    // calling test goes on.
    void pressIcon(const std::string& dragPath, uint32_t id) {
        auto drag = node(dragPath);
        ASSERT_NE(drag, nullptr) << dragPath;
        ASSERT_FALSE(drag->getChildren().empty());
        const std::string icon = dragPath + "-" + std::to_string(drag->getChildren().front()->getTag());
        press(icon + "-" + std::to_string(id));
    }
    // The coordinates are relative to the panel with y going up; a negative x falls left of it,
    // outside the bag.
    void dropOnPanel(const std::string& from, double x, double y) {
        const ZUPoint p = onPanel(x, y);
        drag(from, p.x, p.y);
    }
    // A locked slot n holds a child with tag 10 + n, for example 12 in slot 2. A slot without that
    // child counts as open.
    bool locked(int n) const { return node(slot(n) + "-" + std::to_string(10 + n)) != nullptr; }
    int openSlots() const {
        int n = 0;
        for (int k = 1; k <= 6; ++k) n += locked(k) ? 0 : 1;
        return n;
    }
};

TEST_F(SoulJadeWindow, OpensForTheHeroInGeneralModeOnce) {
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{4201});
    EXPECT_EQ(text("4201-3"), "Ann");
    // The mode is 0 for general and 1 for orange, and it is empty while the window is closed.
    EXPECT_EQ(jade().m_soulJade_wnd_flag, 0);
    EXPECT_EQ(text("4201-1989"), L("str3415"));
    // Opening while the window is already up must not stack a second one.
    run([] { SoulJade_ShowWndSoulJade(); });
    EXPECT_EQ(stackTags(), std::vector<int>{4201});
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(SoulJadeWindow, AWindowOpenedAgainAfterTheOrangeModeStartsInTheGeneralMode) {
    open(115);
    run([] { SoulJade_onClickOrangeSoulJade(); });
    EXPECT_EQ(jade().m_soulJade_wnd_flag, 1);
    run([] { removeWindowCtrlByTag(4201); });
    EXPECT_EQ(jade().m_soulJade_wnd_flag, std::nullopt) << "the close forgets the mode";
    run([] { SoulJade_ShowWndSoulJade(); });
    EXPECT_EQ(stackTags(), std::vector<int>{4201});
    EXPECT_EQ(jade().m_soulJade_wnd_flag, 0);
    EXPECT_EQ(text("4201-1989"), L("str3415"));
    press("4201-1989");
    EXPECT_EQ(text("4201-1989"), L("str3416")) << "the mode button goes on to the orange mode";
}

TEST_F(SoulJadeWindow, ProgressOpensSlotsByMode) {
    // The cases fit one step per ten points. In the general mode slot 1 is open from the start,
    // slot 2 opens at 21 and slot 6 at 61. The orange slots run 60 points later, slot 1 at 71 and
    // slot 6 at 121, so 115 gives five.
    struct Case {
        int64_t progress;
        bool orange;
        int open;
    } cases[] = {{0, false, 1}, {20, false, 1}, {21, false, 2}, {61, false, 6}, {0, true, 0},
                 {70, true, 0}, {71, true, 1},  {115, true, 5}, {121, true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.progress) + (c.orange ? " orange" : " general"));
        // An open window would make the next open do nothing, and closing it also brings the mode
        // back to general for the next case.
        removeWindowCtrlByTag(4201);
        open(c.progress);
        if (c.orange) run([] { SoulJade_onClickOrangeSoulJade(); });
        EXPECT_EQ(openSlots(), c.open);
    }
}

TEST_F(SoulJadeWindow, AJadeIsWornOnlyFromTenTimesItsMark) {
    bagJade(20, 1901000001, 550);  // mark 2
    // Progress 20 is exactly 10 x mark 2, the lowest value that lets this jade be worn.
    open(20);
    pressIcon(cell(0) + "-20", 20);
    ASSERT_NE(std::dynamic_pointer_cast<ItemTipWindow>(node("888888")), nullptr);
    EXPECT_EQ(text("888888-0"), L("str0118"));
    press("888888-0");
    // The request carries the jade's id, the slot position and the owner: 71 is the first general
    // slot and 1 the hero's id.
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:5 u32:20 u8:71 u16:0 u32:1"});
}

TEST_F(SoulJadeWindow, OrangeJadesAtProgress115) {
    // The marks do not follow the type numbers. Mark 12 needs 120, which 115 misses, while mark 11
    // needs 110 and passes.
    bagJade(31, 1910000014, 575);  // mark 12
    bagJade(32, 1910000015, 576);  // mark 11
    open(115);
    run([] { SoulJade_onClickOrangeSoulJade(); });
    EXPECT_EQ(text("4201-1989"), L("str3416"));
    EXPECT_EQ(openSlots(), 5);
    pressIcon(cell(0) + "-31", 31);
    press("888888-0");
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str3435")});
    pressIcon(cell(1) + "-32", 32);
    press("888888-0");
    // Orange positions follow the six general ones, 71 to 76, so the first orange slot is 77.
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:5 u32:32 u8:77 u16:0 u32:1"});
    press("4201-1989");
    EXPECT_EQ(text("4201-1989"), L("str3415")) << "back to general jades";
    EXPECT_EQ(jade().m_soulJade_wnd_flag, 0);
}

TEST_F(SoulJadeWindow, ProgressSeventyAllowsTheFirstOrangeJadeYetOpensNoSlot) {
    bagJade(31, 1910000010, 575);  // mark 7
    // Wearing and opening use different limits: mark 7 needs 10 x 7 = 70, but the first orange
    // slot opens at 71. At 70 the request therefore goes out although each slot is drawn locked.
    open(70);
    run([] { SoulJade_onClickOrangeSoulJade(); });
    EXPECT_EQ(openSlots(), 0);
    pressIcon(cell(0) + "-31", 31);
    press("888888-0");
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:5 u32:31 u8:77 u16:0 u32:1"});
}

TEST_F(SoulJadeWindow, DropsInTheBagMoveOrSwap) {
    bagJade(20, 1901000000, 550);
    bagJade(21, 1901000000, 551);
    bagJade(22, 1910000010, 578);  // orange, in the orange bag's cell 3
    open();
    // Each case drags jade 20 from cell 0 again, because the request alone does not move it in the
    // host's bag. The message names the moved jade, the jade under the drop or 0, then the old and
    // the new place. Places count from 550 in rows of four, so the bottom row starts at 550 + 12 =
    // 562.
    struct Case {
        double x, y;
        std::string sent;
    } cases[] = {
        {80, 200, "1009 u16:28 u32:20 u32:21 u8:0 u16:550 u16:551"},  // onto the next jade: a swap
        {140, 200, "1009 u16:28 u32:20 u32:0 u8:0 u16:550 u16:552"},  // an empty cell
        {10, 200, ""},                                                 // its own cell
        {10, 10, "1009 u16:28 u32:20 u32:0 u8:0 u16:550 u16:562"},    // the bottom row
        {400, 285, "1009 u16:28 u32:20 u32:0 u8:0 u16:550 u16:553"},  // far up and right: top row, last column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        dropOnPanel(cell(0) + "-20", c.x, c.y);
        // An empty expectation means the drop must send nothing at all.
        EXPECT_EQ(sentNumbers(), c.sent.empty() ? Texts{} : Texts{c.sent});
    }
    run([] { SoulJade_onClickOrangeSoulJade(); });
    // The orange bag counts its places from 575, so 578 - 575 = 3.
    EXPECT_NE(node(cell(3) + "-22"), nullptr) << "place 578 is cell 3";
}

TEST_F(SoulJadeWindow, ADropOutsideTheBagOpensTheWearTipAndAWornJadeOnlyItsTakeOffTip) {
    bagJade(20, 1901000000, 550);
    wornJade(30, 1901000002, 71);
    open(30);
    // A drop on the slot side sends nothing by itself; it opens the tip, and the tip's button
    // sends the wear request.
    dropOnPanel(cell(0) + "-20", -200, 100);
    EXPECT_EQ(text("888888-0"), L("str0118"));
    press("888888-0");
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:5 u32:20 u8:71 u16:0 u32:1"});
    dropOnPanel(slot(1) + "-30", -200, 100);
    EXPECT_EQ(sentNumbers(), Texts{}) << "a worn jade dropped on the slot side stays";
    dropOnPanel(slot(1) + "-30", 50, 50);
    EXPECT_EQ(sentNumbers(), Texts{}) << "on the bag it only opens the tip";
    EXPECT_EQ(text("888888-0"), L("str9165"));
    press("888888-0");
    // Taking off uses sub-action 6 and adds the bag place, 550, that the jade is to go to.
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:6 u32:30 u8:71 u16:550 u32:1"});
}

TEST_F(SoulJadeWindow, PagesShowEachOwnersJadesAndSendForThem) {
    partner(77, "Bo");
    wornJade(30, 1901000000, 71, 77);
    // The last argument is the owner. Jade 31 belongs to the hero and jade 30 to the partner with
    // id 77, in different slots, so each page can be told from the other.
    wornJade(31, 1901000000, 72, 1);
    bagJade(20, 1901000000, 550);
    open(30);
    press("4201-27");
    EXPECT_EQ(text("4201-3"), "Ann") << "no page before the hero";
    EXPECT_NE(node(slot(2) + "-31"), nullptr);
    EXPECT_EQ(node(slot(1) + "-30"), nullptr);
    press("4201-28");
    EXPECT_EQ(text("4201-3"), "Bo");
    EXPECT_NE(node(slot(1) + "-30"), nullptr);
    EXPECT_EQ(node(slot(2) + "-31"), nullptr);
    press("4201-28");
    EXPECT_EQ(text("4201-3"), "Bo") << "no page after the last partner";
    pressIcon(cell(0) + "-20", 20);
    press("888888-0");
    // The bag jade is offered on the partner's page too, and the request ends with the id of the
    // page's owner, 77, instead of the hero's 1.
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:5 u32:20 u8:71 u16:0 u32:77"});
    // Closing on a partner's page: the next opening shows the hero.
    removeWindowCtrlByTag(4201);
    EXPECT_EQ(jade().m_curPlayIndex, 0);
    EXPECT_FALSE(jade().m_soulJade_wnd_flag.has_value());
}

TEST_F(SoulJadeWindow, AJadeAboveTheHerosLevelIsCoveredEvenOnAPartnersPage) {
    host.text().set("str9361", "level %d");
    ItemInfoRecord info;
    info.id = 1901000003;
    info.need_level = 60;
    TableParser::getSingleton()->items().set(info);
    partner(77, "Bo");
    wornJade(30, 1901000003, 71, 77);
    open(40);
    press("4201-28");
    auto drag = node(slot(1) + "-30");
    ASSERT_NE(drag, nullptr);
    const std::string icon = slot(1) + "-30-" + std::to_string(drag->getChildren().front()->getTag());
    // The drag node is found by the item id 30 but the cover by the type id 1901000003. Pressing
    // the cover tells the level needed and sends nothing.
    ASSERT_NE(node(icon + "-1901000003"), nullptr) << "the cover carries the type id";
    press(icon + "-1901000003");
    EXPECT_EQ(takeMessages(), Texts{"level 60"});
    EXPECT_EQ(sentNumbers(), Texts{});
}

// A jade is covered while the hero is below the level it needs (60), from it not.
class SoulJadeByLevel : public SoulJadeWindow, public ::testing::WithParamInterface<std::pair<int, bool>> {};
TEST_P(SoulJadeByLevel, CoveredBelowTheLevelItNeeds) {
    ItemInfoRecord info;
    info.id = 1901000003;
    info.need_level = 60;
    TableParser::getSingleton()->items().set(info);
    wornJade(30, 1901000003, 71);
    // The level is set before the window opens, so the first drawing already uses it.
    host.hero().setLevel(GetParam().first);
    open(40);
    auto drag = node(slot(1) + "-30");
    ASSERT_NE(drag, nullptr);
    const std::string icon = slot(1) + "-30-" + std::to_string(drag->getChildren().front()->getTag());
    EXPECT_EQ(node(icon + "-1901000003") != nullptr, GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Levels, SoulJadeByLevel, ::testing::Values(std::pair{59, true}, std::pair{60, false}, std::pair{61, false}));

TEST_F(SoulJadeWindow, AWornJadesWashButtonCarriesItsIdAndAsksForItsAttributes) {
    wornJade(30, 1902000002, 73);
    open(40);
    // Position 73 is slot 3. Its wash button takes the worn jade's id as its tag, which is how the
    // press knows what to ask for.
    auto wash = node("4201-30");
    ASSERT_NE(wash, nullptr);
    EXPECT_TRUE(wash->getIsVisible());
    ASSERT_TRUE(node("4201-121"));
    EXPECT_FALSE(node("4201-121")->getIsVisible()) << "an empty slot hides its wash button";
    press("4201-30");
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:1 u32:30"});
}

TEST_F(SoulJadeWindow, LockedSlotsTellWhatOpensThemByMode) {
    open(0);
    // At progress 0 the first general slot is open, so slot 2 is pressed; in the orange mode even
    // slot 1 is locked.
    press(slot(2) + "-12");
    run([] { SoulJade_onClickOrangeSoulJade(); });
    press(slot(1) + "-11");
    EXPECT_EQ(takeMessages(), (Texts{L("str3199"), L("str3424")}));
}

// Tag 8 tidies the bag of the current mode, with 194 for general and 203 for orange. Tag 7 asks
// for the stages with type 1 or 2, and that type is remembered. Two presses of tag 9 must leave a
// single explanation, the child 10055.
TEST_F(SoulJadeWindow, ButtonsTidyAskTheStagesAndExplainOnce) {
    open();
    press("4201-8");
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:194"});
    press("4201-7");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:0 u8:0 u32:1"});
    run([] { SoulJade_onClickOrangeSoulJade(); });
    press("4201-8");
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:203"});
    press("4201-7");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:0 u8:0 u32:2"});
    EXPECT_EQ(Through_getCurThroughType(), 2);
    press("4201-9");
    press("4201-9");
    ASSERT_TRUE(getCurentSceneWindow(4201));
    EXPECT_EQ(getCurentSceneWindow(4201)->getChildrenByTag(10055).size(), 1u);
    press("4201-5");
    EXPECT_EQ(stackTags(), (std::vector<int>{4201, 4202}));
}

TEST_F(SoulJadeWindow, TheHostsRefreshRedrawsFromTheBag) {
    open(30);
    // A jade added behind the window's back is not drawn until the host calls the refresh entry;
    // place 555 is then cell 5.
    bagJade(20, 1901000000, 555);
    EXPECT_EQ(node(cell(5) + "-20"), nullptr);
    call("SoulJade_refreshSoulJadeWnd");
    EXPECT_NE(node(cell(5) + "-20"), nullptr);
}

class SoulJadeReplies : public SoulJadeTest {};

TEST_F(SoulJadeReplies, AnAttributeReplyClosesTheMultiResultResetsTheWashAndOpens12001) {
    wornJade(30, 1902000002, 71);
    open(30);
    BodyBuilder more;
    more.u16(8).u32(30).u32(1902000002);
    // Sub-action 8 carries six results, here one attribute line each; a whole reply opens the
    // result window 12002.
    for (int e = 0; e < 6; ++e) more.u32(0).u8(1).u32(4111).u32(100).u32(0).u32(900);
    more.u32(0);
    reply(_MSG_ITEM_SOUL, more);
    EXPECT_EQ(stackTags(), (std::vector<int>{4201, 12002}));
    // A made-up id, so that the later 0 proves the reset ran and was not just the starting value.
    layerModule<SoulJade5>()->openItemId = 99;
    bagJade(20, 1901000000, 550);  // the reset redraws 4201: the new jade shows
    reply(_MSG_ITEM_SOUL, info1(30, 1902000002, {{4111, 600, 501, 900}}, 0));
    EXPECT_EQ(stackTags(), (std::vector<int>{4201, 12001}));
    EXPECT_EQ(layerModule<SoulJade5>()->openItemId, 0u);
    EXPECT_NE(node(cell(0) + "-20"), nullptr);
}

TEST_F(SoulJadeReplies, IgnoredOrCutRepliesOnlyCloseTheIndicator) {
    open();
    // The indicator is shown again before each reply, so each sub-action must close it on its own.
    for (uint32_t sub : {2u, 4u, 6u, 7u, 9u, 10u, 99u}) {
        ZUActivityIndicator::show();
        reply(_MSG_ITEM_SOUL, BodyBuilder().u16(sub).u32(1));
        EXPECT_FALSE(indicatorShown()) << sub;
        EXPECT_EQ(stackTags(), std::vector<int>{4201}) << sub;
    }
    BodyBuilder cut;
    // The count promises two lines but the body ends after the first line's type, so the record
    // cannot be read whole.
    cut.u16(1).u32(30).u32(1902000002).u8(2).u32(4111);
    ZUActivityIndicator::show();
    reply(_MSG_ITEM_SOUL, cut);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{4201}) << "a cut reply opens nothing";
    EXPECT_EQ(soulJade_send_mark(), (LockFlags{1, 1, 1, 1})) << "nor changes the flags";
    // A body without even a sub-action must be harmless as well.
    reply(_MSG_ITEM_SOUL, BodyBuilder());
    EXPECT_EQ(stackTags(), std::vector<int>{4201});
}

TEST_F(SoulJadeReplies, TheBalanceReplyReachesTheOpenShopOnly) {
    reply(_MSG_ITEM_SOUL, BodyBuilder().u16(5).u32(300));
    EXPECT_EQ(SoulJade1_sendJadeNum(), 0) << "a balance while the shop is closed is ignored";
    run([] { SoulJade1_showSoulJadeShopWnd(); });
    // Opening the shop asks for the balance, so the earlier ignored reply costs nothing.
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:5"});
    reply(_MSG_ITEM_SOUL, BodyBuilder().u16(5).u32(300));
    EXPECT_EQ(text("4202-3"), "300");
    EXPECT_EQ(SoulJade1_sendJadeNum(), 300);
}

TEST_F(SoulJadeReplies, TheStageProgressComesThroughThePassThroughHandler) {
    reply(_MSG_THROUGH, BodyBuilder().u16(6).u32(45));
    EXPECT_EQ(SoulJade_playSoulJadeLevel(), 45);
    // Two bytes stand where four are needed, so the progress keeps its earlier value of 45.
    reply(_MSG_THROUGH, BodyBuilder().u16(6).u16(1));  // cut
    EXPECT_EQ(SoulJade_playSoulJadeLevel(), 45);
}

}  // namespace
