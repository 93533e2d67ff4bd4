#include "layer/relation/relation_fixture.h"

#include "layer/friend/friend.h"

namespace {

using relation::stMasterEntry;

std::vector<uint32_t> ids(const std::vector<stMasterEntry>& list) {
    std::vector<uint32_t> out;
    for (const auto& e : list) out.push_back(e.idActor);
    return out;
}

class MasterTest : public RelationTest {};

TEST_F(MasterTest, EverySubActionClosesTheIndicatorAndActsByTheTable) {
    const RelationRow a{.id = 11, .kind = 1}, b{.id = 12, .kind = 2};
    struct Case {
        uint32_t sub;
        BodyBuilder body;
        std::vector<uint32_t> requests;  // the pending list after the reply
        size_t panel;                    // positions of the panel list after it
    };
    auto id = [](uint32_t sub, uint32_t v) { return BodyBuilder().u16(sub).u32(v); };
    std::vector<Case> cases;
    for (uint32_t sub : {0u, 1u, 6u, 7u, 11u, 16u, 999u}) cases.push_back({sub, id(sub, 11), {11, 12}, 7});
    cases.push_back({2, id(2, 11), {12}, 7});   // accepted: gone, no refresh
    cases.push_back({3, id(3, 99), {11, 12}, 7});  // no refresh
    cases.push_back({4, id(4, 11), {12}, 6});   // refused: gone, refresh
    cases.push_back({5, id(5, 99), {11, 12}, 7});  // none matches: still a refresh
    cases.push_back({15, id(15, 12), {11}, 6});
    for (Case& c : cases) {
        SCOPED_TRACE(c.sub);
        run([] { Master::clear(); });
        relations(14, {a, b});
        master().reorderMasterInfo();
        relations(9, {});
        ASSERT_EQ(master().panelList().size(), 7u);
        // The accepts keep the stale panel list: make it differ so that a refresh shows.
        raiseIndicator();
        reply(1827, c.body);
        EXPECT_FALSE(indicatorShown());
        EXPECT_EQ(ids(master().requests()), c.requests);
        EXPECT_EQ(master().panelList().size(), c.panel);
        // Start the next case from a fresh query.
        run([] { layerModule<relation::Master>()->sendReqMasterMsg(); });
        takeSent();
    }
}

TEST_F(MasterTest, RequestPartsGatherFromTheLastQuery) {
    const RelationRow a{.id = 1, .kind = 1}, b{.id = 2, .kind = 2}, c{.id = 3, .kind = 1};
    relations(14, {a});  // an end without a part before it is the whole list
    EXPECT_EQ(ids(master().requests()), (std::vector<uint32_t>{1}));
    relations(8, {b});   // parts without a query append: one request may stand twice
    relations(14, {a});
    EXPECT_EQ(ids(master().requests()), (std::vector<uint32_t>{1, 2, 1}));
    EXPECT_EQ(master().requestCount(), 3u);
    run([] { layerModule<relation::Master>()->sendReqMasterMsg(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1827 u16:8"});
    relations(8, {c});
    relations(14, {b});
    EXPECT_EQ(ids(master().requests()), (std::vector<uint32_t>{3, 2}));
    reply(1827, BodyBuilder().u16(14));  // no count: an empty part
    EXPECT_EQ(ids(master().requests()), (std::vector<uint32_t>{3, 2}));
}

TEST_F(MasterTest, ARemovalTakesTheFirstRequestOfItsIdAndTheOthersKeepTheirOrder) {
    auto request = [](uint32_t id) { return RelationRow{.id = id, .kind = 1}; };
    relations(8, {request(1), request(2), request(1)});
    relations(14, {request(3), request(2)});
    ASSERT_EQ(ids(master().requests()), (std::vector<uint32_t>{1, 2, 1, 3, 2}));
    struct Step {
        uint32_t sub, id;
        std::vector<uint32_t> left;
    };
    const Step steps[] = {
        {4, 1, {2, 1, 3, 2}},
        {15, 3, {2, 1, 2}},  // found where it stands after the removal before it
        {5, 2, {1, 2}},
        {2, 2, {1}},
        {15, 2, {1}},  // gone: nothing
        {15, 1, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.sub) + " " + std::to_string(s.id));
        reply(1827, BodyBuilder().u16(s.sub).u32(s.id));
        EXPECT_EQ(ids(master().requests()), s.left);
    }
    // The panel's request cards follow the list.
    relations(14, {request(4), request(5), request(4)});
    reply(1827, BodyBuilder().u16(15).u32(4));
    EXPECT_EQ(ids(master().panelList()), (std::vector<uint32_t>{0, 0, 0, 0, 0, 5, 4}));
}

TEST_F(MasterTest, CountsTakeTheWholeRelationListAndOutliveTheFriendsWindow) {
    EXPECT_EQ(Master::getTeacherNumber(), 0);
    EXPECT_EQ(Master::getStudentNumber(), 0);
    relations(9, {{.id = 1, .kind = 3}, {.id = 2, .kind = 3}, {.id = 3, .kind = 4}, {.id = 4, .kind = 2},
                  {.id = 5, .kind = 4}});
    EXPECT_EQ(Master::getTeacherNumber(), 2);
    EXPECT_EQ(Master::getStudentNumber(), 2) << "the fifth entry counts too";
    // The panel looks at four entries only: the first master and one apprentice.
    EXPECT_EQ(ids(master().panelList()), (std::vector<uint32_t>{0, 1, 3, 0, 0}));
    run([] { NewFriends_showNewFriendsWnd(); });
    run([] { removeWindowCtrlByTag(4301); });
    EXPECT_EQ(Master::getTeacherNumber(), 2);
    relations(9, {});
    EXPECT_EQ(Master::getTeacherNumber(), 0);
    // A cut entry drops the reply whole.
    relations(9, {{.id = 1, .kind = 3}});
    reply(1827, BodyBuilder().u16(9).u16(1).u32(8).u32(1));
    EXPECT_EQ(Master::getTeacherNumber(), 1);
    // Names left out at the end read as empty.
    reply(1827, BodyBuilder().u16(9).u16(1).u32(8).u32(1).u32(1).u8(4).u8(1).u8(0).u32(0));
    ASSERT_EQ(master().relations().size(), 1u);
    EXPECT_EQ(master().relations()[0].szName, "");
    EXPECT_EQ(Master::getStudentNumber(), 1);
}

TEST_F(MasterTest, SendersWriteOnlyTheirFields) {
    run([] {
        auto* m = layerModule<relation::Master>();
        m->sendFindTeacherMsg();
        m->sendFindStudentMsg();
        m->sendGetStudentMsg(0);
        m->sendGetTeacherMsg(0);
        m->sendGetStudentMsg(5);
        m->sendGetTeacherMsg(6);
        m->sendCloseStudentMsg(7);
        m->sendCloseTeacherMsg(8);
        m->sendPriceReqMsg();
    });
    EXPECT_EQ(takeSentNumbers(), (Texts{"1827 u16:12", "1827 u16:13", "1827 u16:2 u32:5", "1827 u16:3 u32:6",
                                        "1827 u16:4 u32:7", "1827 u16:5 u32:8", "1827 u16:10"}));
    EXPECT_TRUE(indicatorShown());
}

// ---- the panel, built into the friends window's second page as that window would

class MasterPanel : public RelationTest {
protected:
    void SetUp() override {
        RelationTest::SetUp();
        run([] { NewFriends_showNewFriendsWnd(); });
        run([] {
            auto* m = layerModule<relation::Master>();
            ASSERT_TRUE(getCurentSceneWindow(4301));
            auto pages = ZUTypeCast::castNodeToMultiPage(getCurentSceneWindow(4301)->getChildByTag(1));
            ASSERT_TRUE(pages);
            ASSERT_TRUE(pages->getPageWithIndex(1));
            pages->getPageWithIndex(1)->addChild(m->initControl(), 0, 1);
            ASSERT_TRUE(pages->getPageWithIndex(1));
            pages->getPageWithIndex(1)->setIsVisible(true);  // the page on show
            m->sendReqMasterMsg();
            m->showMasterInfo();
            m->setMasterInfo();
        });
        takeSent();
    }
    std::string cell(int page, int index) const {
        return "4301-1-1-1-2-" + std::to_string(page) + "-" + std::to_string(index) + "-1-0";
    }
    std::shared_ptr<ZUTableBox> box() const { return ZUTypeCast::castNodeToTableBox(node("4301-1-1-1-2")); }
};

// A master's VIP badge from VIP level 1: the picture 608 plus the level.
class MasterPanelByVip : public MasterPanel, public ::testing::WithParamInterface<std::pair<uint8_t, const char*>> {};
TEST_P(MasterPanelByVip, TheBadgeFromVipOne) {
    relations(9, {{.id = 1, .kind = 3, .vip = GetParam().first}});
    expectVipBadge(cell(0, 1) + "-4", GetParam().second);  // the master's cell
}
INSTANTIATE_TEST_SUITE_P(Vips, MasterPanelByVip,
                         ::testing::Values(std::pair{uint8_t{0}, ""}, std::pair{uint8_t{1}, "2.8/VIP/new00609.png"},
                                           std::pair{uint8_t{2}, "2.8/VIP/new00610.png"}));

TEST_F(MasterPanel, SlotsLockBelowTheirLevelsAndRequestsFollowOnPages) {
    host.text().set("strwira00024", "Lv %d");
    struct Case {
        int level;
        std::vector<bool> locked;  // positions 3, 4, 5
    } cases[] = {{69, {true, true, true}},   {70, {false, true, true}},  {79, {false, true, true}},
                 {80, {false, false, true}}, {89, {false, false, true}}, {90, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        host.hero().setLevel(c.level);
        relations(9, {});
        ASSERT_EQ(box()->getPageCount(), 1);
        EXPECT_EQ(text(cell(0, 1) + "-2"), "strwira00009");
        EXPECT_EQ(text(cell(0, 2) + "-2"), "strwira00010") << "an empty apprentice slot";
        EXPECT_EQ(text(cell(0, 0) + "-2"), "strwira00001") << "the rewards cell";
        for (int k = 3; k <= 5; ++k) {
            EXPECT_EQ(node(cell(0, k - 1) + "-3") != nullptr, c.locked[k - 3]) << k;
            if (c.locked[k - 3]) {
                EXPECT_EQ(text(cell(0, k - 1) + "-4"), "Lv " + std::to_string(60 + 10 * (k - 2)));
            }
        }
    }
    // Six requests: eleven positions, the last alone on page 2.
    std::vector<RelationRow> rows;
    for (uint32_t i = 1; i <= 6; ++i) rows.push_back({.id = 20 + i, .kind = static_cast<uint8_t>(i % 2 ? 1 : 2), .combat = 25000});
    relations(14, rows);
    ASSERT_EQ(box()->getPageCount(), 2);
    EXPECT_NE(node(cell(1, 0) + "-26"), nullptr) << "the accept button carries the id";
    EXPECT_EQ(text(cell(1, 0) + "-6"), "strwira000202strwira00040");
    EXPECT_EQ(node(cell(1, 1)), nullptr);
}

// The rewards cell and four slots lead; ten cells a page: five requests fill the first page to its
// last cell, fifteen the second.
TEST_F(MasterPanel, ARequestInAPagesLastCellAndOnePastIt) {
    struct Case {
        uint32_t requests;
        int pages;
        int page, index;  // the last request's cell
    };
    for (const Case c : {Case{5, 1, 0, 9}, Case{6, 2, 1, 0}, Case{15, 2, 1, 9}, Case{16, 3, 2, 0}}) {
        SCOPED_TRACE(c.requests);
        std::vector<RelationRow> rows;
        for (uint32_t i = 1; i <= c.requests; ++i) rows.push_back({.id = 20 + i, .kind = 2, .combat = 25000});
        run([] { layerModule<relation::Master>()->sendReqMasterMsg(); });  // a new query: the parts gather anew
        relations(14, rows);
        ASSERT_EQ(box()->getPageCount(), c.pages);
        EXPECT_NE(node(cell(c.page, c.index) + "-" + std::to_string(20 + c.requests)), nullptr) << "its accept button";
        EXPECT_EQ(node(c.index == 9 ? cell(c.page + 1, 0) : cell(c.page, c.index + 1)), nullptr) << "nothing after it";
    }
}

TEST_F(MasterPanel, AcceptAsksAndNoSendsNothing) {
    host.text().set("strwira00025", "Take %s?");
    relations(14, {{.id = 31, .kind = 2, .name = "Bo"}, {.id = 32, .kind = 1, .name = "Cy"}});
    for (const auto& [card, caption] : {std::pair{5, "strwira00042"}, std::pair{6, "strwira00041"}})
        EXPECT_EQ(text(cell(0, card) + "-10"), caption) << card;
    EXPECT_EQ(text(cell(0, 5) + "-31"), "strwira00002") << "accept";
    press(cell(0, 5) + "-31");
    EXPECT_EQ(confirmation(), "Take Bo?");
    EXPECT_EQ(master().pendingId(), 31u);
    answer(0);
    EXPECT_EQ(takeSentNumbers(), Texts{});
    press(cell(0, 5) + "-31");
    answer(1);
    EXPECT_EQ(takeSentNumbers(), Texts{"1827 u16:2 u32:31"});
    EXPECT_EQ(master().pendingId(), 0u);
    idle();
    press(cell(0, 6) + "-32");
    answer(1);
    EXPECT_EQ(takeSentNumbers(), Texts{"1827 u16:3 u32:32"});
    // The close buttons refuse at once; the card stays until the next refresh.
    reply(1827, BodyBuilder().u16(3).u32(32));
    EXPECT_NE(node(cell(0, 6)), nullptr);
}

TEST_F(MasterPanel, ARelationPortraitOpensTheMemberPopupOrTheMailReceiver) {
    relations(9, {{.id = 41, .kind = 3, .name = "Old"}, {.id = 42, .kind = 4, .name = "Kid", .combat = 9999}});
    EXPECT_EQ(text(cell(0, 2) + "-6"), "strwira000209999");
    press(cell(0, 1) + "-41");
    EXPECT_EQ(stackTags(), (std::vector<int>{4301, 11030}));
    run([] { removeWindowCtrlByTag(11030); });
    press(cell(0, 0) + "-2");
    EXPECT_EQ(takeSentNumbers(), Texts{"1827 u16:10"}) << "the rewards cell";
}

}  // namespace
