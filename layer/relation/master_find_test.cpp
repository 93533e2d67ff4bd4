/*
 * Checks the find window and the rewards window from outside: each test feeds in server replies,
 * then reads the node tree by tag path and compares the messages that presses send. relations()
 * delivers a list under a sub-action, 12 for masters and 13 for apprentices, while the rewards
 * test builds its body field by field. Sent messages pile up until they are taken, so a test
 * empties them before the step it wants to examine.
 */
#include "layer/relation/relation_fixture.h"

namespace {

class MasterFindTest : public RelationTest {
protected:
    // Gives n rows with consecutive ids and names: candidates(2) yields ids 100 and 101, named P0
    // and P1.
    std::vector<RelationRow> candidates(uint32_t n, uint32_t firstId = 100) {
        std::vector<RelationRow> rows;
        for (uint32_t i = 0; i < n; ++i) rows.push_back({.id = firstId + i, .kind = 0, .name = "P" + std::to_string(i)});
        return rows;
    }
    // The path runs window, tab pages, page, content node 1, box 2; it gives null for a page that
    // is not built.
    std::shared_ptr<ZUTableBox> box(int page) const {
        return ZUTypeCast::castNodeToTableBox(node("11032-1-" + std::to_string(page) + "-1-2"));
    }
    // After the box come table, cell and the holder 1; the card is added without a tag, hence the
    // final 0.
    std::string card(int page, int table, int cell) const {
        return "11032-1-" + std::to_string(page) + "-1-2-" + std::to_string(table) + "-" + std::to_string(cell) + "-1-0";
    }
    // The selected page; -1 when the pages are missing.
    int selected() const {
        auto pages = ZUTypeCast::castNodeToMultiPage(node("11032-1"));
        return pages ? pages->selectedPageIndex() : -1;
    }
};

TEST_F(MasterFindTest, TenCandidatesFillOnePageElevenTwo) {
    // Ten is the exact capacity of a 2 x 5 table, so this and the eleven below test both sides of
    // the limit.
    relations(12, candidates(10));
    EXPECT_EQ(stackTags(), std::vector<int>{11032});
    ASSERT_NE(box(0), nullptr);
    EXPECT_EQ(box(0)->getPageCount(), 1);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(node("11032-1-1-1"), nullptr) << "the apprentice page is not built";
    relations(12, candidates(11));
    EXPECT_EQ(box(0)->getPageCount(), 2);
    EXPECT_NE(node("11032-1-0-1-2-1-0-1"), nullptr);
    // newCardTable gives every cell a holder, so an unused cell is told by a holder without
    // children, not by a missing node.
    ASSERT_TRUE(node("11032-1-0-1-2-1-1-1"));
    EXPECT_EQ(node("11032-1-0-1-2-1-1-1")->getChildrenCount(), 0u) << "the second table holds one card";
    EXPECT_EQ(stackTags(), std::vector<int>{11032}) << "one window";
}

TEST_F(MasterFindTest, CardsShowBadgePortraitAndPower) {
    // Photo codes 0 and 6 lie just outside the range 1 to 5 on either side, and both must fall
    // back to the same portrait.
    relations(13, {{.id = 55, .kind = 0, .name = "Ann", .photo = 0, .combat = 77, .vip = 0},
                   {.id = 0, .kind = 0, .name = "Bob", .photo = 6, .combat = 1, .vip = 3}});
    EXPECT_EQ(selected(), 1);
    const std::string first = "11032-1-1-1-2-0-0-1-0", second = "11032-1-1-1-2-0-1-1-0";
    auto image = [&](const std::string& p) { return ZUTypeCast::castNodeToImage(node(p)); };
    EXPECT_NE(image(first + "-3")->getFile().find("faceicon/311004"), std::string::npos);
    EXPECT_NE(image(second + "-3")->getFile().find("faceicon/311004"), std::string::npos);
    EXPECT_EQ(node(first + "-4"), nullptr) << "no badge below VIP 1";
    EXPECT_NE(image(second + "-4")->getFile().find("2.8/VIP/new00611.png"), std::string::npos);
    // The text key has no translation set here, so it appears as it is, with the power 77 directly
    // behind it.
    EXPECT_EQ(text(first + "-6"), "strwira0002077");
    takeSent();
    // The touch area's tag is the candidate's id, so the path ends in 55 for Ann and in 0 for Bob.
    press(first + "-55");
    EXPECT_EQ(takeSentNumbers(), Texts{"1303 u16:11 u32:55 u32:0 str:\"\""});
    // No reply arrives here to close the busy indicator, so it is taken down by hand; otherwise it
    // could hide the reason why the next press sends nothing.
    host.indicator().shown = false;
    press(second + "-0");
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "a candidate without an id";
}

// A card's VIP badge from VIP level 1: the picture 608 plus the level.
class MasterFindByVip : public MasterFindTest, public ::testing::WithParamInterface<std::pair<uint8_t, const char*>> {};
TEST_P(MasterFindByVip, TheBadgeFromVipOne) {
    relations(13, {{.id = 55, .kind = 0, .name = "Ann", .photo = 0, .combat = 77, .vip = GetParam().first}});
    expectVipBadge("11032-1-1-1-2-0-0-1-0-4", GetParam().second);
}
// Level 0 lies just below the first badge and 1 is the first to have one: 608 + 1 gives 609, and
// 608 + 2 gives 610.
INSTANTIATE_TEST_SUITE_P(Vips, MasterFindByVip,
                         ::testing::Values(std::pair{uint8_t{0}, ""}, std::pair{uint8_t{1}, "2.8/VIP/new00609.png"},
                                           std::pair{uint8_t{2}, "2.8/VIP/new00610.png"}));

TEST_F(MasterFindTest, AnEmptyListSelectsTheOtherPageWhichAsksForItsList) {
    // With no window open there is no other page to select, so the empty list has no effect.
    relations(12, {});
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "nothing opens";
    relations(12, candidates(2));
    // Clears earlier messages, so that the request found below can only come from the switch of
    // pages.
    takeSent();
    relations(12, {});
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(takeSentNumbers(), Texts{"1827 u16:13"}) << "the unbuilt page asks";
    EXPECT_NE(node("11032-1-0-1-2-0-1-1-0"), nullptr) << "the old cards stay";
    // Answers the request the page sent itself; only now is the apprentice page built, and both
    // pages can be compared below.
    relations(13, candidates(1));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(tabPicture("11032-1", 0), "2.8/shitu/new2810.png") << "the masters' tab";
    EXPECT_EQ(tabPicture("11032-1", 1), "2.8/shitu/new2813.png") << "the apprentices' tab";
    for (const char* page : {"0", "1"}) {
        EXPECT_EQ(text("11032-1-" + std::string(page) + "-1-3"), "strwira00017") << "search, page " << page;
        EXPECT_EQ(text("11032-1-" + std::string(page) + "-1-4"), "strwira00018") << "refresh, page " << page;
    }
    press("11032-1-1-1-4");
    EXPECT_EQ(takeSentNumbers(), Texts{"1827 u16:13"});
    host.indicator().shown = false;
    // The masters' list was emptied by the last reply 12, but its content node still stands, and
    // that alone decides whether the page asks again.
    page("11032-1", 0);
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "a built page asks nothing";
}

TEST_F(MasterFindTest, TheSearchSendsTheNameAsTyped) {
    relations(12, candidates(1));
    press("11032-1-0-1-3");
    EXPECT_EQ(stackTags(), (std::vector<int>{11032, 5927}));
    // Confirms with nothing typed: the message appears and the pop-up stays, which is why the edit
    // can be filled in next.
    press("5927-4");
    EXPECT_EQ(messages(), Texts{"str2001"});
    // The space and the percent sign must reach the request unchanged, with no trimming or
    // formatting on the way.
    type("5927-5", "Li 100%");
    press("5927-4");
    EXPECT_EQ(takeSentNumbers(), Texts{"1303 u16:11 u32:0 u32:0 str:\"Li 100%\""});
    EXPECT_EQ(stackTags(), std::vector<int>{11032});
    // Closing the window forgets both lists.
    run([] { removeWindowCtrlByTag(11032); });
    // Releasing the window clears the page modules' lists; the modules themselves outlive it and
    // can still be asked.
    EXPECT_TRUE(layerModule<relation::MasterFind1>()->getInfo().empty());
}

TEST_F(MasterFindTest, TheSearchWindowShowsItsTextsOnceAndAnswersThePageThatAsked) {
    relations(12, candidates(1));
    press("11032-1-0-1-3");
    // The pop-up is already on the stack, so opening it again must leave the stack at two windows.
    press("11032-1-0-1-3");
    EXPECT_EQ(stackTags(), (std::vector<int>{11032, 5927})) << "a second press opens no second window";
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node("5927-2")));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node("5927-2"))->getString(), L("strwira00019"));
    auto edit = ZUTypeCast::castNodeToEdit(node("5927-5"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getPlaceHolder(), L("str5110"));
    EXPECT_EQ(edit->getMaxCharCount(), 1024);
    for (const char* panel : {"5927-1", "5927-3"}) {
        auto frame = ZUTypeCast::castNodeToDragNode(node(panel));
        ASSERT_NE(frame, nullptr) << panel;
        EXPECT_EQ(frame->getFrameType(), ZUDragNode::EnumFrameTypeRound) << panel;
    }
    type("5927-5", "Ann");
    press("5927-4");
    // One confirm after two presses on the search button must send exactly one request.
    EXPECT_EQ(takeSentNumbers(), Texts{"1303 u16:11 u32:0 u32:0 str:\"Ann\""});
    EXPECT_EQ(stackTags(), std::vector<int>{11032});
}

// ---- the rewards window

class MasterPriceTest : public RelationTest {
protected:
    // Rows count from 1 and their nodes start at tag 6: row 2, tag 3 becomes 11031-7-3.
    std::string cell(int row, int tag) const { return "11031-" + std::to_string(5 + row) + "-" + std::to_string(tag); }
};

TEST_F(MasterPriceTest, MasterAndApprenticeRowsAndTheirClaims) {
    // Master: gift type 0 (not in the item table), 16-bit experience, 8-bit maximum.
    BodyBuilder b;
    // The sub-action 10 and then the number of entries, both 16 bits wide.
    b.u16(10).u16(2);
    // Kind 3, a master: level 2 and experience 300 of 1000 show as "300/1000(Lv.2)", and the last
    // two bytes before the name as "2/5 packs".
    b.u32(41).u8(3).u8(2).u16(300).u16(1000).u32(0).u8(1).u8(2).u8(5).str("Old");
    // Kind 4, an apprentice, has a different tail: three 16-bit numbers, where 30 fills column 3
    // and 60 and 100 become "60/100 stamina" in column 4.
    b.u32(42).u8(4).u8(0).u16(0).u16(0).u16(30).u16(60).u16(100).str("Kid");
    // The texts are set before the reply because the rows are filled when it arrives; their
    // leading space separates the unit from the number.
    host.text().set("strwira00031", " stamina");
    host.text().set("strwira00022", " packs");
    reply(1827, b);
    EXPECT_EQ(stackTags(), std::vector<int>{11031});
    EXPECT_EQ(text(cell(1, 1)), "Old");
    EXPECT_EQ(text(cell(1, 2)), "300/1000(Lv.2)");
    EXPECT_EQ(text(cell(1, 4)), "2/5 packs");
    EXPECT_EQ(text(cell(2, 2)), "0/0(Lv.0)");
    EXPECT_EQ(text(cell(2, 3)), "30 stamina");
    EXPECT_EQ(text(cell(2, 4)), "60/100 stamina");
    // A row without an entry shows a single space instead of keeping an older text.
    EXPECT_EQ(text(cell(3, 1)), " ");
    const std::pair<const char*, const char*> captions[] = {{"11031-0", "strwira00015"},  {"11031-26", "strwira00011"},
                                                            {"11031-27", "strwira00012"}, {"11031-28", "strwira00013"},
                                                            {"11031-29", "strwira00014"}, {"11031-34", "strwira00016"}};
    for (const auto& [path, caption] : captions) EXPECT_EQ(text(path), caption) << path;
    auto wnd = getCurentSceneWindow(11031);
    ASSERT_TRUE(wnd);
    // The claim button carries the partner id as its tag, so the press on 11031-41 sends id 41.
    ASSERT_NE(wnd->getChildByTag(41), nullptr);
    press("11031-41");
    EXPECT_EQ(takeSentNumbers(), Texts{"1827 u16:11 u32:41"});
    host.indicator().shown = false;
    press("11031-42");
    EXPECT_EQ(takeSentNumbers(), Texts{"1827 u16:11 u32:42"});
    // Rows without an entry: tag 0, hidden.
    int hidden = 0;
    for (const auto& child : wnd->getChildren())
        if (auto button = ZUTypeCast::castNodeToButton(child); button && button->getTag() == 0 && !button->getIsVisible()) ++hidden;
    // One master and three apprentices make four rows; two have entries here, which leaves two
    // buttons hidden.
    EXPECT_EQ(hidden, 2);
    // A later list refills the open window; an empty one blanks every row.
    reply(1827, BodyBuilder().u16(10));
    // That body ends after the sub-action, without a count, and is taken as an empty list that
    // refills the same window.
    EXPECT_EQ(stackTags(), std::vector<int>{11031});
    EXPECT_EQ(text(cell(1, 1)), " ");
    // Blanking the row also takes the old partner id off its button, so a stale claim for 41 can
    // no longer be pressed.
    EXPECT_EQ(wnd->getChildByTag(41), nullptr);
}

}  // namespace
