// The room's team list (rows by kind, blank rows, join, delete) and the instance choices 2037 and
// 5926.
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "layer/team/team_room_fixture.h"

namespace {

// Feeds team and instance replies to the room and compares what its list, its records and the
// windows 2037 and 5926 then hold. Replies 68, 69 and 71 add or renew teams, 72 updates one and 73
// deletes one; rows() shows team rows by id and blank rows by their negative tag. The rules under
// test are one row a team, blank rows after the team rows, and records in the order of the rows.
// Tests that loop over cases share one fixture, so a pass ends by closing the room and draining
// the sent requests before the next begins.
class RoomListsTest : public TeamRoomTest {
protected:
    // Null when no room stands or the index holds no row; label() and labelShown() rely on that.
    NodePtr row(int index) const {
        auto list = ZUTypeCast::castNodeToListBox(node("2036-2-21"));
        return list ? list->getItemAtIndex(index) : nullptr;
    }
    // "?" stands for a missing row or child, or a child that is no label, which keeps it apart
    // from a label with empty text.
    std::string label(int index, int tag) const {
        auto r = row(index);
        auto l = r ? ZUTypeCast::castNodeToLabel(r->getChildByTag(tag)) : nullptr;
        return l ? l->getString() : "?";
    }
    // False means hidden or absent alike. Where the difference matters, the test also reads the
    // text through label().
    bool labelShown(int index, int tag) const {
        auto r = row(index);
        auto n = r ? r->getChildByTag(tag) : nullptr;
        return n && n->getIsVisible();
    }
    // The instance list reply 67.
    struct Inst {
        // In guild lists the last digit is the difficulty and the rest names the instance: 30013
        // is instance 3001 at difficulty 3.
        uint32_t id;
        uint32_t needLevel = 10;
        uint32_t photo = 4001;
        // 1 marks the instance: its button in table 2037 gets the mark image and no click handler.
        uint32_t flag = 0;
        std::string name = "Cave";
    };
    // Wire order is u32 id, name, u16 level, u32 photo, description, u8 flag, after a one-byte
    // count. The description is the same for all records, as no test here reads it.
    void instances(const std::vector<Inst>& list) {
        BodyBuilder b;
        b.u16(67).u8(static_cast<uint32_t>(list.size()));
        for (const Inst& i : list) b.u32(i.id).str(i.name).u16(i.needLevel).u32(i.photo).str("About").u8(i.flag);
        reply(_MSG_TEAM, b);
    }
    // An unregistered path gives an empty string, so a picture must be added as a virtual file
    // before it is compared.
    std::string resolved(const std::string& path) {
        const std::string* p = host.resources().lookup(path);
        return p ? *p : "";
    }
};

TEST_F(RoomListsTest, RowsFillBlanksUpToThreeAndAccumulate) {
    reply(_MSG_TEAM, teams(68, {{11}}));
    EXPECT_EQ(stackTags(), std::vector<int>{2036}) << "a team list opens a room of kind 0";
    EXPECT_EQ(room().m_WndType, 0);
    // A blank row's tag is -10 minus its place counted from 1. With one team the blanks take
    // places 2 and 3, hence -12 and -13; -11 would need an empty list.
    EXPECT_EQ(rows(), (Texts{"11", "-12", "-13"}));
    reply(_MSG_TEAM, teams(71, {{12}, {13}, {14}}));
    EXPECT_EQ(rows(), (Texts{"11", "12", "13", "14"})) << "blank rows give way, teams are added after";
    // An empty list adds nothing and also clears nothing.
    reply(_MSG_TEAM, teams(69, {}));
    EXPECT_EQ(rows(), (Texts{"11", "12", "13", "14"}));
}

TEST_F(RoomListsTest, EachTeamIsHeldAndListedOnce) {
    struct Case {
        const char* what;
        std::vector<std::vector<TeamRow>> parts;
        Texts rows;
        // The team ids in m_teamInfo, in record order. They are compared apart from the rows,
        // because a list could look right while its records hold a team twice.
        std::vector<uint32_t> held;
        std::string leaderOf11;
    };
    const std::vector<Case> cases = {
        {"two parts name one team", {{{11, "Ann"}, {12}}, {{11, "Bo"}}}, {"11", "12", "-13"}, {11, 12}, "Bo"},
        {"one part names it twice", {{{11, "Ann"}, {12}, {11, "Cy"}}}, {"11", "12", "-13"}, {11, 12}, "Cy"},
        {"distinct teams", {{{11, "Ann"}}, {{12}}}, {"11", "12", "-13"}, {11, 12}, "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parts arrive as separate replies, so a repeat is tested both across replies and within
        // one.
        for (const auto& part : c.parts) reply(_MSG_TEAM, teams(71, part));
        EXPECT_EQ(rows(), c.rows);
        std::vector<uint32_t> held;
        for (const auto& t : room().m_teamInfo.records()) held.push_back(t.idTeam);
        EXPECT_EQ(held, c.held);
        // Label 5 holds the leader in kind 0. The last entry for team 11 wins, while its row stays
        // at index 0.
        EXPECT_EQ(label(0, 5), L("str2039") + c.leaderOf11);
        closeRoom();
        sentNumbers();
        // Closing the room drops the records, so the next case starts from none.
        EXPECT_TRUE(room().m_teamInfo.empty());
    }
}

TEST_F(RoomListsTest, ADeleteRemovesTheTeamsRowWhereverItStands) {
    reply(_MSG_TEAM, teams(68, {{11}, {12}}));
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(11));
    // delTeam takes the blank rows away first and returns once it has found the row, so -13 goes
    // along with team 11.
    EXPECT_EQ(rows(), (Texts{"12"})) << "a found row leaves no blank rows behind";
    EXPECT_EQ(room().m_teamInfo.size(), 1u);
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(99));
    // With no row found, the call goes on to addBlankRows: one team stands, so places 2 and 3 are
    // filled again.
    EXPECT_EQ(rows(), (Texts{"12", "-12", "-13"})) << "an id no row shows puts the blank rows back";
    reply(_MSG_TEAM, teams(71, {{13}}));
    EXPECT_EQ(rows(), (Texts{"12", "13", "-13"})) << "the blank rows go wherever they stood";
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(13));
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(12));
    EXPECT_EQ(rows(), (Texts{})) << "found by team id, not by a row tag below the row count";
}

// One long sequence on one room: a step starts from the rows the last one left, so the steps can't
// be reordered or dropped singly. Deletes shift the later rows up, and a renewal after them must
// still hit the right row.
TEST_F(RoomListsTest, RowsFollowAnyOrderOfAddsRenewalsUpdatesAndDeletes) {
    const auto del = [](uint32_t id) { return BodyBuilder().u16(73).u32(id); };
    struct Step {
        BodyBuilder reply;
        Texts rows;
    };
    // Deleting 12 moves 13 from index 2 to 1, where the next reply must renew it. Team 14 is
    // deleted and later comes back, so it lands behind 15 and not in its old place.
    const std::vector<Step> steps = {
        {teams(68, {{11}, {12}, {13}, {14}}), {"11", "12", "13", "14"}},
        {del(12), {"11", "13", "14"}},
        {teams(71, {{13, "Bo"}, {15}}), {"11", "13", "14", "15"}},  // 13 renewed where it moved to
        {del(11), {"13", "14", "15"}},
        {BodyBuilder().u16(72).u32(15).u8(3).str("Zed"), {"13", "14", "15"}},
        {del(14), {"13", "15"}},
        {del(13), {"15"}},
        {teams(71, {{14, "Cy"}}), {"15", "14", "-13"}},
        {del(99), {"15", "14", "-13"}},
        {teams(69, {{15, "Di"}, {16}, {17}}), {"15", "14", "16", "17"}},
        {del(15), {"14", "16", "17"}},
        {teams(71, {{17, "Ed"}, {14, "Fay"}}), {"14", "16", "17"}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        reply(_MSG_TEAM, steps[i].reply);
        EXPECT_EQ(rows(), steps[i].rows);
    }
    EXPECT_EQ(label(0, 5), L("str2039") + "Fay");
    // 16 was sent without a leader, so it shows the fixture's default name, Ann.
    EXPECT_EQ(label(1, 5), L("str2039") + "Ann");
    EXPECT_EQ(label(2, 5), L("str2039") + "Ed");
    std::vector<uint32_t> held;
    for (const auto& t : room().m_teamInfo.records()) held.push_back(t.idTeam);
    EXPECT_EQ(held, (std::vector<uint32_t>{14, 16, 17})) << "the records in the rows' order";
    // Index 2 is team 17, whose row was replaced by the last step. The request proves that the new
    // row carries its own id.
    select("2036-2-21", 2);
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:76 u32:17"}) << "the renewed row joins its own team";
}

// Checks positions far from the ends of the list. Ids 101 to 140 start at indexes 0 to 39;
// deleting 101 and 110 moves the later ones up by two, so 130 goes from 29 to 27 and 140 from 39
// to 37.
TEST_F(RoomListsTest, ALongListPlacesEachTeamWhereItsRowStands) {
    std::vector<TeamRow> forty;
    for (uint32_t id = 101; id <= 140; ++id) forty.push_back({id});
    reply(_MSG_TEAM, teams(68, forty));
    // This delete comes before the renewal on purpose of position: 130 stands at 28 by then, not
    // at 29.
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(110));
    reply(_MSG_TEAM, teams(71, {{130, "Bo"}, {141, "Cy"}}));
    // Reply 72 changes team 140's member count and leader in its row, which labels 3 and 5 show
    // below.
    reply(_MSG_TEAM, BodyBuilder().u16(72).u32(140).u8(3).str("Zed"));
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(101));
    const Texts shown = rows();
    // Forty teams, less two deleted, plus the new 141.
    ASSERT_EQ(shown.size(), 39u);
    EXPECT_EQ(shown.front(), "102");
    EXPECT_EQ(shown[7], "109");
    EXPECT_EQ(shown[8], "111") << "110 went";
    EXPECT_EQ(shown[27], "130");
    EXPECT_EQ(label(27, 5), L("str2039") + "Bo");
    EXPECT_EQ(shown[37], "140");
    EXPECT_EQ(label(37, 3), L("str2037") + "3" + L("str2038"));
    EXPECT_EQ(label(37, 5), L("str2039") + "Zed");
    EXPECT_EQ(shown.back(), "141");
    EXPECT_EQ(room().m_teamInfo.size(), 39u);
}

TEST_F(RoomListsTest, RowsShowTheirKindsLabelsAndTheFullMark) {
    // Gives the texts around the member number known values, so three members read "(3/3)".
    host.text().set("str2037", "(");
    host.text().set("str2038", "/3)");
    // kind, label 1, label 3, label 4 or 2, which shown.
    struct Case {
        int kind;
        TeamRow team;
        std::string label1, label3, label24;
        // The label that label24 is read from: 2 holds the level, and 4 the difficulty in kind 2.
        int label24Tag;
        // True at three members, the one count at which label 7 replaces label 6.
        bool full;
    };
    // In the kind 2 case, 30012 % 10 is 2, which selects str5107 as the difficulty. Types 2 and 0
    // both take the str2045 branch, as only type 1 has str2044.
    const std::vector<Case> cases = {
        {0, {11, "Ann", 3, 3001, "Gate", 1, 30}, "Gate", "(3/3)", "30", 2, true},
        {1, {12, "Bo", 2, 500000000, "", 2, 41}, L("str2039") + "Bo", "(2/3)", L("str0013") + " 41", 2, false},
        {2, {13, "Cy", 1, 30012, "Keep", 1, 50}, "Keep", "(1/3)", L("str5105") + ":" + L("str5107"), 4, false},
        {3, {14, "Di", 3, 800000000, "", 0, 20}, L("str2039") + "Di", "(3/3)", L("str0013") + " 20", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The room must stand before the list arrives, because a list without a room opens one of
        // kind 0.
        openRoom(c.kind);
        reply(_MSG_TEAM, teams(71, {c.team}));
        EXPECT_EQ(label(0, 1), c.label1);
        NodePtr first = row(0);
        ASSERT_TRUE(first);
        auto leader = ZUTypeCast::castNodeToLabel(first->getChildByTag(1));
        ASSERT_TRUE(leader);
        EXPECT_EQ(leader->getColor(), (ZUColor{255, 132, 0, 255}));
        EXPECT_EQ(label(0, 3), c.label3);
        EXPECT_EQ(label(0, c.label24Tag), c.label24);
        EXPECT_EQ(labelShown(0, 6), !c.full);
        EXPECT_EQ(labelShown(0, 7), c.full);
        EXPECT_EQ(label(0, 6), L(c.team.type == 1 ? "str2044" : "str2045"));
        EXPECT_EQ(label(0, 100), std::to_string(c.team.id));
        EXPECT_FALSE(labelShown(0, 100));
        if (c.kind == 0) {
            EXPECT_FALSE(labelShown(0, 2)) << "the level is hidden in kind 0";
            EXPECT_FALSE(labelShown(0, 4));
            // The award is a parsed text added to the row without a tag of its own, so it is found
            // by node kind.
            bool award = false;
            for (const auto& child : row(0)->getChildren())
                if (child->kind() == NodeKind::ParsedText) award = child->displayText() == "*1gold";
            EXPECT_TRUE(award) << "the award text stands in label 4's place";
        }
        closeRoom();
        sentNumbers();
    }
}

TEST_F(RoomListsTest, TheTeamListTitlesTheRandomInviteButtonByTheRoomsKind) {
    // Kind 3 is left out because createTmams has titles for kinds 0 to 2.
    const std::pair<int, const char*> titles[] = {{0, "str5090"}, {1, "str5089"}, {2, "str5103"}};
    for (const auto& [kind, title] : titles) {
        SCOPED_TRACE(kind);
        openRoom(kind);
        reply(_MSG_TEAM, teams(71, {}));  // the team list titles it
        auto invite = ZUTypeCast::castNodeToButton(node("2036-101-4"));
        ASSERT_TRUE(invite);
        EXPECT_EQ(invite->getTitle(), title);
        closeRoom();
        sentNumbers();
    }
}

TEST_F(RoomListsTest, PickingARowJoinsItsTeamAndABlankRowNothing) {
    // The id is above the signed 32-bit maximum and must reach the join request unchanged. The
    // single team also leaves blank rows at indexes 1 and 2.
    reply(_MSG_TEAM, teams(68, {{4000000001u}}));
    select("2036-2-21", 0);
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:76 u32:4000000001"});
    ASSERT_TRUE(ZUTypeCast::castNodeToDragNode(row(0)));
    EXPECT_EQ(ZUTypeCast::castNodeToDragNode(row(0))->getFrameType(), ZUDragNode::EnumFrameTypeListSelect);
    select("2036-2-21", 1);
    EXPECT_EQ(sentNumbers(), Texts{}) << "a blank row holds no team";
    ASSERT_TRUE(ZUTypeCast::castNodeToDragNode(row(0)));
    // Picking the blank row unselects row 0, so its frame returns to normal although no request
    // goes out.
    EXPECT_EQ(ZUTypeCast::castNodeToDragNode(row(0))->getFrameType(), ZUDragNode::EnumFrameTypeListNormal);
}

TEST_F(RoomListsTest, TheInstanceTableOfKindZero) {
    // Level 20 lies between the default need of 10 and the 30 of instance 3002, so the table shows
    // both open and closed buttons.
    host.hero().setLevel(20);
    for (const char* image : {"img/4001.png", "img/img2024.png", "img/img2097.png", "img/3100028.png"})
        host.resources().addVirtualFile(image);
    openRoom(0);
    // The list isn't kept for later: the window pushed next starts without these buttons and needs
    // a new reply.
    instances({{3001}});  // no window 2037 yet: nothing to fill
    pushWindowOf(ZUFunction::getUiById(2037));
    ASSERT_TRUE(node("2037-1-0"));
    // open, above the level, marked, a picture that falls back, and more than six cells hold
    instances({{3001}, {3002, 30}, {3003, 10, 4001, 1}, {3004, 10, 9999}, {3005}, {3006}, {3007}});
    // Cells are tagged by place from 0 and the button inside by instance id, so a hit proves both
    // the place and the instance.
    auto button = [&](int cell, uint32_t id) -> std::shared_ptr<ZUButton> {
        NodePtr holder = node("2037-1-0-" + std::to_string(cell));
        return holder ? ZUTypeCast::castNodeToButton(holder->getChildByTag(static_cast<int>(id))) : nullptr;
    };
    ASSERT_TRUE(button(0, 3001));
    EXPECT_EQ(button(0, 3001)->getTitleImage(), resolved("img/4001.png"));
    EXPECT_TRUE(button(0, 3001)->hasClickHandler());
    ASSERT_TRUE(button(1, 3002));
    EXPECT_EQ(button(1, 3002)->getTitleImage(), resolved("img/img2024.png")) << "above the player's level";
    EXPECT_FALSE(button(1, 3002)->hasClickHandler());
    ASSERT_TRUE(button(2, 3003));
    EXPECT_EQ(button(2, 3003)->getTitleImage(), resolved("img/4001.png"));
    // A button has two labels, name and needed level, so a third child is the mark.
    EXPECT_TRUE(button(2, 3003)->getChildren().size() > 2) << "the mark image";
    EXPECT_FALSE(button(2, 3003)->hasClickHandler()) << "a marked instance makes no team";
    ASSERT_TRUE(button(3, 3004));
    // Picture 9999 isn't registered, so the fallback picture stands in.
    EXPECT_EQ(button(3, 3004)->getTitleImage(), resolved("img/3100028.png"));
    EXPECT_TRUE(node("2037-1-0-5-3006"));
    EXPECT_FALSE(node("2037-1-0-6")) << "six cells show six instances";
    // The name label comes first and the level second on an unmarked button. A mark would be added
    // before them and shift both indexes.
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(button(0, 3001)->getChildren()[0]));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(button(0, 3001)->getChildren()[0])->getString(), "Cave");
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(button(0, 3001)->getChildren()[1]));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(button(0, 3001)->getChildren()[1])->getString(), "10" + L("str0266"));
    instances({{3008}});
    ASSERT_TRUE(node("2037-1-0-0"));
    EXPECT_EQ(node("2037-1-0-0")->getChildrenCount(), 2u) << "one frame and one button: the list replaces the last";
    EXPECT_TRUE(button(0, 3008));
    ASSERT_TRUE(node("2037-1-0-1"));
    // All cells are emptied before the fill, so those past the end of a shorter list keep nothing
    // from the last one.
    EXPECT_EQ(node("2037-1-0-1")->getChildrenCount(), 0u);
}

// An instance opens from the level it needs: the hero at 20, instances needing 19, 20 and 21.
TEST_F(RoomListsTest, AnInstanceOpensFromTheLevelItNeeds) {
    host.hero().setLevel(20);
    for (const char* image : {"img/4001.png", "img/img2024.png"}) host.resources().addVirtualFile(image);
    openRoom(0);
    pushWindowOf(ZUFunction::getUiById(2037));
    // The lock test is "needed level above the hero's": 20 > 20 is false, so 3002 is open, while
    // 21 > 20 closes 3003.
    instances({{3001, 19}, {3002, 20}, {3003, 21}});
    const std::pair<uint32_t, bool> cases[] = {{3001, true}, {3002, true}, {3003, false}};
    for (int cell = 0; cell < 3; ++cell) {
        const auto [id, open] = cases[cell];
        ASSERT_TRUE(node("2037-1-0-" + std::to_string(cell)));
        auto b = ZUTypeCast::castNodeToButton(node("2037-1-0-" + std::to_string(cell))->getChildByTag(static_cast<int>(id)));
        ASSERT_TRUE(b) << id;
        EXPECT_EQ(b->getTitleImage(), resolved(open ? "img/4001.png" : "img/img2024.png")) << id;
        EXPECT_EQ(b->hasClickHandler(), open) << id;
    }
}

TEST_F(RoomListsTest, GuildInstancesGetAPageEachWithADifficultyButtonEach) {
    // The button picture for difficulty d is 8006 + 2 * (d - 1), so 1, 2 and 3 need 8006, 8008 and
    // 8010.
    for (const char* image : {"img/img8006.png", "img/img8008.png", "img/img8010.png", "img/4001.png"})
        host.resources().addVirtualFile(image);
    openRoom(2);
    // A page ends where id / 10 changes or the list ends. The quotients 3001, 3002 and 3003 make
    // three pages of 3, 1 and 2 records.
    instances({{30011}, {30012}, {30013}, {30021}, {30031}, {30032}});
    ASSERT_EQ(stackTags(), (std::vector<int>{2036, 5926}));
    EXPECT_EQ(titlePicture(5926), "img/titile41.png") << "the window's title";
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("5926-2"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getChildrenCount(), 3u) << "one page an instance (idInst / 10)";
    // Lists the tags of the buttons that got a picture. A difficulty without a record leaves its
    // button without one, so it is skipped here.
    auto buttonIds = [&](int page) {
        std::vector<int> out;
        NodePtr n = node("5926-2-" + std::to_string(page) + "-100");
        for (const auto& c : n ? n->getChildren() : std::vector<NodePtr>{})
            if (auto b = ZUTypeCast::castNodeToButton(c); b && !b->getTitleImage().empty()) out.push_back(b->getTag());
        return out;
    };
    EXPECT_EQ(buttonIds(1), (std::vector<int>{30011, 30012, 30013}));
    EXPECT_EQ(buttonIds(2), (std::vector<int>{30021}));
    EXPECT_EQ(buttonIds(3), (std::vector<int>{30031, 30032}));
    auto first = ZUTypeCast::castNodeToButton(node("5926-2-1-100-30013"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getTitleImage(), resolved("img/img8010.png"));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("5926-2-1-100-30011")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("5926-2-1-100-30011"))->getTitleImage(), resolved("img/img8006.png"));
    // A later list refills the window; a difficulty above 3, or one whose lower records are
    // missing, reaches no record outside the list.
    instances({{30019}});
    EXPECT_EQ(stackTags(), (std::vector<int>{2036, 5926})) << "never a second window 5926";
    // This box was fetched before the second reply: the pages are replaced inside the same box, so
    // the pointer still serves.
    EXPECT_EQ(box->getChildrenCount(), 1u);
    // The last digit is 9, so difficulties 3, 2 and 1 would lie 6, 7 and 8 records back. With a
    // single record all are passed over and no button is set.
    EXPECT_EQ(buttonIds(1), std::vector<int>{}) << "its buttons keep their layout state";
}

// createInits acts for kinds 0 and 2 alone, so in these rooms reply 67 must not open window 5926.
TEST_F(RoomListsTest, InstanceListsInKindsOneAndThreeChangeNothing) {
    for (int kind : {1, 3}) {
        openRoom(kind);
        instances({{30011}});
        EXPECT_EQ(stackTags(), std::vector<int>{2036});
        closeRoom();
        sentNumbers();
    }
}

}  // namespace
