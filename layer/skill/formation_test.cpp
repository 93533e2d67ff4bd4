// The formation window 5601 and the main character's skill choice 7006.
#include "layer/skill/formation.h"

#include "host/game/state.h"
#include "host/kit/drag_button.h"
#include "host/kit/hit_tests.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"
#include "tests/support/main_screen_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sent = std::vector<std::string>;
// Kept apart from the partners' ids, which run from 501 or from 600, so a request's text shows
// which role it names.
constexpr uint32_t kHero = 1001;

// The text takeSent reports for one formation request. Place 0 stands for taking the role off the
// grid, so move(501, 0) is the removal of 501.
std::string move(uint32_t role, uint32_t place) {
    return "_MSG_USERINFO u16:USERINFO_FORMATION u32:" + std::to_string(role) + " u8:" + std::to_string(place);
}

// Every test starts from the line-up of lineUp. Helpers count places from 1 to 9 as the requests
// do, while the host's formationInfo counts from 0, so each crossing between the two shifts by
// one.
class FormationTest : public MainScreenFixture {
protected:
    // The base set-up runs first because the lines below already use its host and hero. The text
    // str5097 is the message a refused drop must show.
    void SetUp() override {
        MainScreenFixture::SetUp();
        host.text().set("str5097", "No more partners");
        loadModules({"TipWindows", "BeginnerGuide", "Formation"});
        hero().setID(kHero);
        hero().heroInfo().dwLookFace = 2001;
        lineUp();
    }
    // Adds a partner and, when a place is given, stands it there; without one it rests. The last
    // digit of the id goes into the face photo, so 502 gets 20002 and a picture path tells which
    // partner a cell shows.
    void partner(uint32_t id, int level, int rows, std::optional<int> place = std::nullopt, int32_t speed = 0) {
        PartnerInfo p;
        p.nID = id;
        p.usLevel = level;
        p.ucAgrle = rows;
        p.dwLookFace = 2002;
        p.nFacePhoto = static_cast<int32_t>(20000 + id % 10);
        hero().addPartner(p);
        if (place) map().formationInfo().place(id, *place - 1, speed);
    }
    // The hero in the middle, 501 in the rear row, three resting partners; place 9 closed.
    void lineUp() {
        // The table tests call this once per case, so partners and places of the case before are
        // cleared first; otherwise they would add up.
        hero().clearPartners();
        map().formationInfo() = FormationInfo{};
        // Index 4 is place 5, the centre of the middle row.
        map().formationInfo().place(kHero, 4, 0);
        // Row digits 23 allow the middle and rear rows; place 8 lies in the rear row, since (8 -
        // 1) / 3 + 1 = 3.
        partner(501, 30, 23, 8);
        // The levels 40, 35 and 20 fall as the ids rise, so resting cells 1, 2 and 3 hold 502, 503
        // and 504. Their row digits cover one row, no row and all rows.
        partner(502, 40, 1);
        partner(503, 35, 0);
        partner(504, 20, 123);
        map().formationInfo().setOpen(8, false);
    }
    // While the window stands, a second call redraws it instead of pushing another.
    void open() { run([] { showFormationWnd(); }); }
    Formation& formation() { return *layer->module<Formation>(); }
    // Needs the open window, as the node is dereferenced unchecked. Place 6 gives row 2, column 3
    // and so the tag 123.
    ZUPoint placeCentre(int place) const {
        const int row = (place - 1) / 3 + 1, column = (place - 1) % 3 + 1;
        return screenCentreOf(*node("5601-" + std::to_string(100 + 10 * row + column)));
    }
    // The cell and its drag button carry the same number, so cell 3 gives "5601-4-3-3".
    static std::string rest(int cell) { return "5601-4-" + std::to_string(cell) + "-" + std::to_string(cell); }
    // The drag button's path: place 8 is row 3, column 2, giving "5601-132-132". Adding "-1"
    // reaches the figure on it, and "-1-2" that figure's turn badge.
    static std::string place(int p) {
        const std::string tag = std::to_string(100 + 10 * ((p - 1) / 3 + 1) + (p - 1) % 3 + 1);
        return "5601-" + tag + "-" + tag;
    }
};

TEST(FormationOrder, TheAttackTurnsGoBySpeedThenPlace) {
    struct Case {
        const char* what;
        std::array<int, 9> values;
        std::array<std::optional<int>, 9> turns;
    };
    const std::optional<int> no;
    // In the first case speed 9 on place 7 attacks first, then the two fives by place: 1 before 3.
    // In the second, place 9 leads with 2, and the ones on 2, 5 and 7 take turns 2, 3 and 4. A
    // value of 0 gets no turn.
    const Case cases[] = {
        {"equal speeds: the lower place first", {5, 0, 5, 0, 0, 0, 9, 0, 0}, {2, no, 3, no, no, no, 1, no, no}},
        {"roles without speed on 7, 2 and 5 come last", {0, 1, 0, 0, 1, 0, 1, 0, 2}, {no, 2, no, no, 3, no, 4, no, 1}},
        {"nobody, no turn", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(orderHitTurn(c.values), c.turns);
    }
}

TEST(FormationOrder, TheRestingListRunsFromTheHighestLevelByTheExchangeSort) {
    // The third number is the level. Exchanging the 9 with the first 5 sends role 1 to the end,
    // which reverses the equal levels to 2, 1. A stable sort would give 3, 1, 2 and change the
    // order players see.
    std::vector<FormationRole> roles{{1, 0, 5, 0, 0}, {2, 0, 5, 0, 0}, {3, 0, 9, 0, 0}};
    sortRestPar(roles);
    EXPECT_EQ(roles[0].id, 3u);
    EXPECT_EQ(roles[1].id, 2u);
    EXPECT_EQ(roles[2].id, 1u);
}

TEST(FormationOrder, RowDigitsNameTheRowsOfTheirThreeLowestDigits) {
    struct Case {
        int digits;
        std::array<bool, 3> rows;
    };
    // Digits above the hundreds do not count: 4563 is read as 563 and 1903 as 903, so both name
    // row 3 alone, and the 1 of 1903 does not open the front row.
    const Case cases[] = {{2, {false, true, false}}, {13, {true, false, true}}, {123, {true, true, true}},
                          {0, {false, false, false}}, {4563, {false, false, true}}, {1903, {false, false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(formation::isCanPush(c.digits, row), c.rows[row - 1]) << row;
    }
}

TEST_F(FormationTest, TheGridShowsTheLineUpWithTurnBadgesAndTheRestingListByLevel) {
    // Speeds must be set before the window opens, since the turns are worked out from the line-up
    // when it is drawn. 501 is faster, so it goes before the hero although its place number is
    // higher.
    map().formationInfo().posInfo[4].nSpeed = 3;  // the hero
    map().formationInfo().posInfo[7].nSpeed = 7;  // 501
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{5601});
    EXPECT_EQ(titlePicture(5601), "img/titile05.png") << "the window's title";
    EXPECT_TRUE(node(place(5) + "-1")) << "the hero's figure";
    EXPECT_EQ(text(place(5) + "-1-2"), RES("img/img5140.png")) << "second turn";
    EXPECT_EQ(text(place(8) + "-1-2"), RES("img/img5139.png")) << "first turn";
    EXPECT_FALSE(node(place(4) + "-1"));
    auto list = ZUTypeCast::castNodeToListBox(node("5601-4"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->itemCount(), 8);
    EXPECT_FALSE(list->getScrollVertical());
    std::vector<std::string> faces;
    // The loop reads one cell more than there are resting partners: an empty cell still holds a
    // drag button, only without a picture.
    for (int i = 1; i <= 4; ++i) faces.push_back(std::dynamic_pointer_cast<DragButton>(node(rest(i)))->getDragImg());
    EXPECT_EQ(faces, (std::vector<std::string>{RES("faceicon/20002.jpg"), RES("faceicon/20003.jpg"), RES("faceicon/20004.jpg"), ""}))
        << "levels 40, 35, 20; the fourth cell empty";
    // The rear row's marker at rest; a drag replaces it with another picture.
    EXPECT_EQ(text("5601-130"), RES("img/img8022.png"));
}

TEST_F(FormationTest, TwelveRestingPartnersFillEightCellsWithTheHighestLevels) {
    hero().clearPartners();
    // Levels 10 to 21, none of them on a place. The whole list is kept in m_restPar while the
    // window shows its first eight, so the last cell has level 21 - 7 = 14.
    for (uint32_t i = 0; i < 12; ++i) partner(600 + i, 10 + static_cast<int>(i), 2);
    open();
    EXPECT_EQ(formation().m_restPar.size(), 12u);
    EXPECT_EQ(formation().m_restPar.front().level, 21);
    EXPECT_EQ(formation().m_restPar[7].level, 14);
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("5601-4")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("5601-4"))->itemCount(), 8);
}

TEST_F(FormationTest, ADropFromTheRestingListSendsOnlyWhereThePartnerMayStand) {
    struct Case {
        const char* what;
        int cell;  // 1 level 40 rows 1; 2 level 35 rows 0; 3 level 20 rows 123
        std::optional<int> target;  // a place, or outside the grid
        int playerNum;
        Sent sent;
        bool refused = false;
    };
    // Three checks decide a drop: the place must take roles at all (place 1 does not, even for
    // digits 123), it must be open, and the partner's digits must name its row. With no room left,
    // an empty place is refused with a message, but a standing role's place still works because
    // the exchange does not raise the number of fighters.
    const Case cases[] = {
        {"all rows: the front row's middle", 3, 2, 9, {move(504, 2)}},
        {"all rows: the front row's side", 3, 1, 9, {}},
        {"all rows: the middle row", 3, 4, 9, {move(504, 4)}},
        {"front only: the middle row", 1, 4, 9, {}},
        {"front only: place 2", 1, 2, 9, {move(502, 2)}},
        {"no row at all", 2, 5, 9, {}},
        {"a closed place", 3, 9, 9, {}},
        {"outside the grid", 3, std::nullopt, 9, {}},
        {"no partner may join: an empty place", 3, 4, 0, {}, true},
        {"no partner may join: a standing role's place", 3, 8, 0, {move(504, 8)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted drop changes the host's line-up, so the next case would otherwise find 504
        // on the grid and not in cell 3.
        lineUp();
        // The hero and 501 already stand, so playerNum is the number of further partners the
        // roster admits.
        map().formationInfo().setRosterSize(2 + c.playerNum);
        open();
        // Emptied after opening, so that what follows holds the drop's requests alone.
        takeSent();
        host.messagesShown().clear();
        const ZUPoint at = c.target ? placeCentre(*c.target) : ZUPoint{5, 5};
        drag(rest(c.cell), at.x, at.y);
        EXPECT_EQ(takeSent(), c.sent);
        EXPECT_EQ(host.messagesShown(), c.refused ? Sent{"No more partners"} : Sent{});
        // The face is hidden while its partner is dragged and must return after every drop, sent
        // or not. The button is looked up afresh because an answered move redraws the window.
        EXPECT_EQ(std::dynamic_pointer_cast<DragButton>(node(rest(c.cell)))->getDragImgIsVisible(), true)
            << "the face is back";
        // Closing the window makes the next case start with a newly opened one.
        run([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    }
}

TEST_F(FormationTest, ADropOfAFigureMovesItOrSendsItOffTheGrid) {
    struct Case {
        const char* what;
        int from;
        std::optional<int> target;
        Sent sent;
    };
    // Unlike a drop from the resting list, a forbidden target here is not ignored: it sends place
    // 0 and the role leaves the grid. For 501, whose digits are 23, place 2 is such a target; for
    // the hero it is place 7, as he keeps to the middle row. Only a drop on the own place, or a
    // drag from an empty one, sends nothing.
    const Case cases[] = {
        {"its own place", 8, 8, {}},
        {"a place of an allowed row", 8, 6, {move(501, 6)}},
        {"the front row, not allowed", 8, 2, {move(501, 0)}},
        {"a closed place", 8, 9, {move(501, 0)}},
        {"outside the grid", 8, std::nullopt, {move(501, 0)}},
        {"the hero into the rear row", 5, 7, {move(kHero, 0)}},
        {"the hero along the middle row", 5, 4, {move(kHero, 4)}},
        {"an empty place", 3, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lineUp();
        open();
        takeSent();
        const ZUPoint at = c.target ? placeCentre(*c.target) : ZUPoint{470, 5};
        drag(place(c.from), at.x, at.y);
        EXPECT_EQ(takeSent(), c.sent);
        run([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    }
}

TEST_F(FormationTest, TheMoveRequestsBytesAndTheHostsAnswerRedrawsTheGrid) {
    open();
    takeSent();
    const ZUPoint at = placeCentre(6);
    // Cell 3 holds 504, whose digits 123 allow the middle row.
    drag(rest(3), at.x, at.y);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1006);
    // Numbers go lowest byte first: 504 is 0x01F8 and so F8 01 00 00.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{38, 0, 0xF8, 0x01, 0, 0, 6})) << "u16 38, u32 504, u8 6";
    EXPECT_FALSE(indicatorShown()) << "the host answered";
    EXPECT_EQ(map().getFormationInfo()->posInfo[5].idRole, 504u);
    EXPECT_TRUE(node(place(6) + "-1")) << "the new figure";
    EXPECT_EQ(stackTags(), std::vector<int>{5601}) << "redrawn in place";
    // Three partners rested before; 504 now stands on the grid.
    EXPECT_EQ(formation().m_restPar.size(), 2u);
}

TEST_F(FormationTest, DraggingShowsTheRowsTheRoleMayTake) {
    open();
    auto button = std::dynamic_pointer_cast<DragButton>(node(rest(1)));
    // The handler is called directly because a full drag would end in a drop and the markers could
    // not be seen halfway. Cell 1 is 502 with row digit 1, so the front row alone gets the allowed
    // picture.
    run([&] { formation().dragBeginLeft(1); });
    EXPECT_EQ(text("5601-110"), RES("img/img8024.png"));
    EXPECT_EQ(text("5601-120"), RES("img/img8021.png"));
    EXPECT_EQ(text("5601-130"), RES("img/img8021.png"));
    EXPECT_FALSE(button->getDragImgIsVisible());
    EXPECT_TRUE(button->getDragNode()) << "the partner's figure follows the finger";
    // Tag 131 is row 3, column 1, place 7. Nobody stands there, yet the place is highlighted.
    run([&] { formation().dragBeginRight(131); });
    EXPECT_EQ(text("5601-131-10001"), RES("img/img8026.png"));
    // Redrawing the grid is what ends the drag's look: the highlight goes and the markers take
    // their resting pictures again.
    run([&] { formation().showBattlePar(); });
    EXPECT_FALSE(node("5601-131-10001"));
    EXPECT_EQ(text("5601-120"), RES("img/img8023.png"));
}

TEST_F(FormationTest, TheArmyTipsShowTheTextsOnceTheyArrived) {
    open();
    press("5601-21");
    EXPECT_FALSE(node("888888")) << "no texts yet";
    // The strings come front, middle, rear, while the buttons 21 to 23 run from rear to front; the
    // pairs below would catch a mix-up.
    subMessage(LuaData_USERINFO_REPLACE_SKILL, BodyBuilder().str("front").str("middle").str("rear"));
    for (auto [button, shown] : {std::pair{"5601-21", "rear"}, {"5601-22", "middle"}, {"5601-23", "front"}}) {
        press(button);
        EXPECT_EQ(text("888888"), shown);
    }
    // A new reply replaces all three texts. The rear tip turns empty and does not fall back on the
    // earlier "rear".
    subMessage(LuaData_USERINFO_REPLACE_SKILL, BodyBuilder().str("front 2"));
    press("5601-21");
    EXPECT_EQ(text("888888"), "") << "an absent text is empty";
    run([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    ASSERT_TRUE(formation().TalentSkill);
    EXPECT_EQ(formation().TalentSkill->szFirst, "front 2") << "the texts last the run";
}

TEST_F(FormationTest, ACallWhileOpenRedrawsTheSameWindowWithoutThePushGuideCalls) {
    host.reCall().setnID(GUIDE_TYPE_FORMAT_2);
    call("initStep");
    open();
    EXPECT_EQ(getRestartGuideFlag(GUIDE_TYPE_FORMAT_2), true) << "the push's guide call";
    // Cleared by hand so that a second guide call would show as true again.
    setRestartGuideFlag(GUIDE_TYPE_FORMAT_2, false);
    // Index 3 is place 4. The figure found there at the end proves that the second call did
    // redraw.
    map().formationInfo().place(504, 3);
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{5601});
    EXPECT_EQ(getRestartGuideFlag(GUIDE_TYPE_FORMAT_2), false);
    EXPECT_TRUE(node(place(4) + "-1"));
}

TEST_F(FormationTest, WithoutHeroInformationOrANavigationStackNothingOpens) {
    hero().setHeroInfoPresent(false);
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{});
    hero().setHeroInfoPresent(true);
    // The hero information is back by now, so the stopped scene alone can keep the window away.
    host.setSceneRunning(false);
    open();
    // The scene runs again before the stack is read, so the empty result speaks of the refused
    // opening and not of the stopped scene.
    host.setSceneRunning(true);
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

// ---- the skill choice

class SkillChoice : public FormationTest {
protected:
    // The body of a skill list reply with n entries, their ids running from 901, so list position
    // t has the id 900 + t. All share one picture number.
    static BodyBuilder list(int n) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(n));
        for (int i = 1; i <= n; ++i) b.u32(900 + i).u32(101).str("Skill " + std::to_string(i)).str("*3what it does");
        return b;
    }
    // (t + 2) / 3 is t / 3 rounded up: cell 4 gives page 2 and the path "7006-100-3-2-4". Null
    // when the list has no such cell.
    std::shared_ptr<ZUDragNode> choiceCell(int t) {
        return ZUTypeCast::castNodeToDragNode(node("7006-100-3-" + std::to_string((t + 2) / 3) + "-" + std::to_string(t)));
    }
    // The position of the first marked cell, or 0 for none. Nine positions cover three pages, more
    // than these tests fill; absent cells are passed over.
    int marked() {
        for (int t = 1; t <= 9; ++t)
            if (auto c = choiceCell(t); c && c->getFrameType() == ZUDragNode::EnumFrameTypeListSelect) return t;
        return 0;
    }
};

TEST_F(SkillChoice, TheSkillListButtonAsksWithoutTheIndicator) {
    open();
    takeSent();
    press("5601-24");
    EXPECT_EQ(takeSent(), Sent{"_MSG_USERINFO u16:USERINFO_CHICK_SKILL"});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(SkillChoice, PagesOfThreeAndTheCurrentSkillMarked) {
    struct Case {
        int entries;
        std::optional<uint32_t> current;
        int pages;
        int marked;
    };
    // The case without a current skill must come first, because the current skill outlives the
    // window and would carry over. Id 905 is position 5, on page 2; 777 is not in the list, so
    // nothing is marked.
    const Case cases[] = {{4, std::nullopt, 2, 0}, {6, 905, 2, 5}, {6, 777, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        if (c.current) subMessage(LuaData_USERINFO_FIRST_SKILL, BodyBuilder().u32(*c.current).u32(1).str("a").str("b"));
        subMessage(LuaData_USERINFO_ALL_SKILL, list(c.entries));
        EXPECT_EQ(stackTags(), std::vector<int>{7006});
        EXPECT_EQ(titlePicture(7006), "img/titile62.png") << "the window's title";
        auto box = ZUTypeCast::castNodeToPageScrollBox(node("7006-100-3"));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getPageCount(), c.pages);
        ASSERT_TRUE(node("7006-100-3-2"));
        // Holds for lists of four to six entries, where page 2 takes what the first three leave.
        EXPECT_EQ(node("7006-100-3-2")->getChildrenCount(), static_cast<size_t>(c.entries - 3));
        EXPECT_EQ(text("7006-100-3-1-1-2"), "- Skill 1 -");
        EXPECT_EQ(marked(), c.marked);
        takeSent();
        press("7006-100-1");
        // With nothing marked, confirm falls back on the first skill of the list, 901.
        EXPECT_EQ(takeSent(), Sent{"_MSG_USERINFO u16:USERINFO_REPLACE_SKILL u32:" + std::to_string(c.marked ? 900 + c.marked : 901)});
        EXPECT_FALSE(indicatorShown());
        EXPECT_EQ(stackTags(), std::vector<int>{}) << "the window goes at once";
    }
}

TEST_F(SkillChoice, ATapMarksACellAndConfirmSendsIt) {
    subMessage(LuaData_USERINFO_FIRST_SKILL, BodyBuilder().u32(902).u32(1).str("a").str("b"));
    subMessage(LuaData_USERINFO_ALL_SKILL, list(4));
    EXPECT_EQ(marked(), 2);
    // Page 2, cell 4, and in it the touch button, which bears the cell's position as its tag.
    press("7006-100-3-2-4-4");
    EXPECT_EQ(marked(), 4);
    EXPECT_EQ(choiceCell(2)->getFrameType(), ZUDragNode::EnumFrameTypeListNormal);
    takeSent();
    press("7006-100-1");
    EXPECT_EQ(takeSent(), Sent{"_MSG_USERINFO u16:USERINFO_REPLACE_SKILL u32:904"});
    // Confirming sent 904 but did not touch the stored current skill, which stays 902 until a new
    // reply names another.
    subMessage(LuaData_USERINFO_ALL_SKILL, list(4));
    EXPECT_EQ(marked(), 2) << "a new window marks the current skill, not the earlier choice";
}

TEST_F(SkillChoice, AListWhileTheWindowIsOpenRefillsIt) {
    subMessage(LuaData_USERINFO_ALL_SKILL, list(4));
    subMessage(LuaData_USERINFO_ALL_SKILL, list(6));
    EXPECT_EQ(stackTags(), std::vector<int>{7006}) << "no second window";
    ASSERT_TRUE(node("7006-100-3-2"));
    // One child after the first list, three after the second: the old cells are cleared and not
    // added to.
    EXPECT_EQ(node("7006-100-3-2")->getChildrenCount(), 3u);
}

TEST_F(SkillChoice, AnEmptyListSendsNothingAndTheWindowStays) {
    subMessage(LuaData_USERINFO_ALL_SKILL, list(0));
    // The fallback to the first skill has no entry to use here, so confirm neither sends nor
    // closes.
    press("7006-100-1");
    EXPECT_EQ(takeSent(), Sent{});
    EXPECT_EQ(stackTags(), std::vector<int>{7006});
}

TEST_F(SkillChoice, ACurrentSkillReplyLeavesTheOpenWindowAsItIs) {
    subMessage(LuaData_USERINFO_FIRST_SKILL, BodyBuilder().u32(901).u32(1).str("a").str("b"));
    subMessage(LuaData_USERINFO_ALL_SKILL, list(4));
    // The id is enough for the reply to count. The mark stays on 901, since marking happens when
    // the window is filled.
    subMessage(LuaData_USERINFO_FIRST_SKILL, BodyBuilder().u32(903).u32(1));  // strings absent
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(formation().CurrentSkillsID, 903u);
    // Two bytes cannot make the four-byte id, so the reply is dropped and 903 stays.
    subMessage(LuaData_USERINFO_FIRST_SKILL, BodyBuilder().u16(5));  // the id cut: nothing
    EXPECT_EQ(formation().CurrentSkillsID, 903u);
}

TEST_F(SkillChoice, TheFormationsCloseForgetsTheListButNotTheCurrentSkill) {
    open();
    subMessage(LuaData_USERINFO_FIRST_SKILL, BodyBuilder().u32(903).u32(1).str("a").str("b"));
    subMessage(LuaData_USERINFO_ALL_SKILL, list(3));
    // Taking away window 5601 alone is enough to drop the skill list and the roles, as its close
    // handler clears both.
    run([] { getCurentSceneNavigationController()->removeWindowControllerByTag(5601); });
    EXPECT_FALSE(formation().magicInfos);
    EXPECT_EQ(formation().CurrentSkillsID, 903u);
    EXPECT_TRUE(formation().m_battlePar.empty());
}

}  // namespace
