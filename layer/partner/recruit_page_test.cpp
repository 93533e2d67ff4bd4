// The recruit page: the list messages, the cards three to a page, the treasure hunt's page 1000,
// the recruit and changed-record replies.
#include "layer/partner/partner_fixture.h"

#include "layer/framework/dialogs.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Drives the page through messages and button presses. Node paths are child tags joined by dashes,
// starting at the window: 7020-1-2-2-1 is the card box, followed by the page from 0, the card from
// 1 and the parts of the card.
class RecruitPage : public PartnerTest {
protected:
    void openWithList(const std::vector<RecruitRow>& rows) {
        run([] { BlowRecruit_showBlowRecruitWnd1(); });
        // Drops the requests sent by opening the window, so that a later takeSent() holds just
        // what the test itself caused.
        takeSent();
        listEnd(rows);
    }
    std::shared_ptr<ZUPageScrollBox> box() { return ZUTypeCast::castNodeToPageScrollBox(node("7020-1-2-2-1")); }
    // The cards' names, page by page.
    std::vector<Texts> cards() {
        std::vector<Texts> pages;
        for (int p = 0; box() && p < box()->getPageCount(); ++p) {
            Texts names;
            // Path 2-4 is the name label in the head panel. The names are read from the drawn
            // nodes, so this shows what is on screen and not what the list holds.
            for (const auto& card : box()->getPage(p)->getChildren()) names.push_back(textBelow(card, "2-4"));
            pages.push_back(names);
        }
        return pages;
    }
    // Types count up from firstType while the names start at R1 on each call, so rows(3, 10) and
    // rows(2, 20) share names but no type.
    static std::vector<RecruitRow> rows(int n, uint32_t firstType = 1) {
        std::vector<RecruitRow> out;
        for (int i = 0; i < n; ++i) out.push_back({firstType + uint32_t(i), "R" + std::to_string(i + 1)});
        return out;
    }
};

TEST_F(RecruitPage, SevenRecordsMakeThreePagesAndTheArrowsStopAtTheEnds) {
    openWithList(rows(7));
    EXPECT_EQ(cards(), (std::vector<Texts>{{"R1", "R2", "R3"}, {"R4", "R5", "R6"}, {"R7"}}));
    ASSERT_TRUE(node("7020-1-2-2-1-1-5"));
    EXPECT_EQ(node("7020-1-2-2-1-1-5")->getPosition().x, 147);  // the fifth card, second slot
    // One box width of 434 for each of the three pages.
    EXPECT_EQ(box()->getScrollContentSize().width, 3 * 434);
    // The arrows are pressed at both ends on purpose: the handlers have to leave the offset alone
    // there and not scroll past the content.
    press("7020-1-2-2-10006");  // nothing before page 0
    EXPECT_EQ(box()->getPageIndex(), 0);
    press("7020-1-2-2-10007");
    press("7020-1-2-2-10007");
    EXPECT_EQ(box()->getPageIndex(), 2);
    EXPECT_EQ(box()->getOffset().x, 2 * 434);
    press("7020-1-2-2-10007");  // nothing after the last page
    EXPECT_EQ(box()->getPageIndex(), 2);
    press("7020-1-2-2-10006");
    EXPECT_EQ(box()->getPageIndex(), 1);
}

TEST_F(RecruitPage, PartsAccumulateAndTheEndPartOpensTheWindow) {
    listPart(rows(3, 10));
    // No window may open before the list is complete, although the three records are already
    // stored.
    EXPECT_EQ(stackTags(), std::vector<int>{});  // a begin part changes no screen
    listEnd(rows(2, 20));
    EXPECT_EQ(stackTags(), std::vector<int>{7020});
    EXPECT_EQ(cards(), (std::vector<Texts>{{"R1", "R2", "R3"}, {"R1", "R2"}}));
    // Position 3 is the first record of the second part, which shows that the parts are joined in
    // the order they came.
    EXPECT_EQ(recruit().m_stHotelPartnerList[3].idPartnerType, 20u);
    EXPECT_TRUE(recruit().m_isFirst);
    // A further list adds to what is there.
    listEnd(rows(1, 30));
    // 3 + 2 + 1 records, as the end of one list does not empty it for the next.
    EXPECT_EQ(recruit().m_stHotelPartnerList.size(), 6u);
}

TEST_F(RecruitPage, PageThousandGoesWholeToTheTreasureHunt) {
    loadModules({"TreasureHunt"});
    openWithList(rows(1));
    // The same message id as a recruit list; the page number 1000 alone sends it to the other
    // module.
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST, recruitList({{77, "Lu Bu"}}, 1000));
    const auto& featured = TreasureHunt::getRoleInfo();
    ASSERT_EQ(featured.size(), 1u);
    EXPECT_EQ(featured[0].szName, "Lu Bu");
    EXPECT_EQ(featured[0].szSkillName, "Dragon Strike");
    EXPECT_EQ(recruit().m_stHotelPartnerList.size(), 1u);  // the recruit list stays as it was
    // As the end part it still draws the recruit page after the hand-over.
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END, recruitList({{78, "Diao Chan"}}, 1000));
    ASSERT_EQ(TreasureHunt::getRoleInfo().size(), 1u) << "emptied before each list";
    EXPECT_EQ(TreasureHunt::getRoleInfo()[0].szName, "Diao Chan");
    EXPECT_EQ(cards(), (std::vector<Texts>{{"R1"}}));
}

TEST_F(RecruitPage, ARecordCutShortIsNotKeptAndACountAboveTheRecordsReadsTheWholeOnes) {
    BodyBuilder b = recruitList(rows(2));
    std::vector<uint8_t> bytes = b.bytes();
    // The cut falls inside the last text and not before it, so the record counts as short. Had the
    // body ended where that text begins, the record would have been kept with an empty name.
    bytes.resize(bytes.size() - 3);  // the second record loses its skill name's end
    run([] { BlowRecruit_showBlowRecruitWnd1(); });
    host.deliverSubMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END, bytes);
    EXPECT_EQ(cards(), (std::vector<Texts>{{"R1"}}));
    BodyBuilder many;
    // A head written by hand: page 1, three single bytes, one page, and a count of 200 with a
    // single record behind it. Reading has to stop at the end of the body and still keep that
    // record, which joins R1 from the first list.
    many.u16(1).u8(3).u8(0).u8(0).u16(1).u8(200);
    RecruitRow{5, "R5"}.writeTo(many);
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END, many);
    EXPECT_EQ(cards(), (std::vector<Texts>{{"R1", "R5"}}));
}

TEST_F(RecruitPage, ACardShowsItsFaceTextsAndRecruitButtonAndTheHeroReputation) {
    heroInfo().nReputation = 305;
    RecruitRow missingFace{2, "No Face"};
    missingFace.face = 999;
    RecruitRow closed{3, "Closed"};
    closed.status = 0;
    openWithList({{1, "Zhao Yun"}, missingFace, closed});
    // Both tip texts stand in one box, joined without anything between them.
    EXPECT_EQ(text("7020-1-2-2-1-0-1-6"), "*2Brave_and loyal");
    // The button carries 1100 + 1 as its tag because the picture of this record was found; the
    // record without a picture has tag 3 in the same place.
    EXPECT_NE(node("7020-1-2-2-1-0-1-2-1101"), nullptr);
    // A face that does not resolve keeps the layout's picture and opens nothing.
    auto face = ZUTypeCast::castNodeToButton(node("7020-1-2-2-1-0-2-2-3"));
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->getBackgroundImage().find("faceicon/402001.jpg"), std::string::npos);
    EXPECT_FALSE(face->hasClickHandler());
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("7020-1-2-2-1-0-3-2003")));
    // The closed record differs in its button type alone; the tag still follows the card index,
    // 2000 + 3.
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("7020-1-2-2-1-0-3-2003"))->getButtonType(), ZUButton::EnumBtnTypeAsh);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("7020-1-2-2-1-0-1-2001")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("7020-1-2-2-1-0-1-2001"))->getButtonType(), ZUButton::EnumBtnTypeNormalImg);
    // The reputation in digit pictures, right of its heading.
    EXPECT_NE(node("7020-1-2-2-3-1"), nullptr);
}

TEST_F(RecruitPage, TheRecruitButtonAsksTheTrainingStateUnlessTheRecordIsClosed) {
    RecruitRow closed{3, "Closed"};
    closed.status = 0;
    openWithList({{41, "Zhao Yun"}, closed});
    // Card 2 is the closed one: its click shows the message and sends no request.
    press("7020-1-2-2-1-0-2-2002");
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(text("788889"), L("str0464"));
    run([] { getRunningScene()->getUINode()->removeChildByTag(kPointSlotTag); });

    press("7020-1-2-2-1-0-1-2001");
    // The request carries the partner type, 41, while the module remembers the card index, 1.
    // Keeping the two apart matters, as the types need not follow the order of the list.
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_TRAIN_INFO u32:41"});
    EXPECT_EQ(recruit().m_curPartnerIndex, 1);
}

TEST_F(RecruitPage, TheFacePicturePopsUpTheRecordFormShortenedByTwenty) {
    openWithList({{1, "Zhao Yun"}});
    // Tag 1101 is there because the face resolved; the handler takes 1100 off to find record 1.
    press("7020-1-2-2-1-0-1-2-1101");
    ASSERT_TRUE(node("6002"));
    EXPECT_EQ(node("6002")->getContentSize(), (ZUSize{160, 200}));
    EXPECT_EQ(text("6002-1-3"), "*6Zhao Yun_" + L("str5056") + " Shu_" + L("str0013") + " 30_" + L("str8127") +
                                    " 500_" + L("str8128") + " 600_" + L("str9147") + " 70_" + L("str5069") + " 9000_*3" +
                                    L("str0295") + " Dragon Strike");
}

TEST_F(RecruitPage, ARecruitRemovesOneCardTheLaterOnesMoveUp) {
    openWithList(rows(3));
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER, BodyBuilder().u32(2));
    EXPECT_EQ(cards(), (std::vector<Texts>{{"R1", "R3"}}));
    // R3 was card 3 in the third slot. The redraw gives it tag 2 and the second slot at 147, so
    // its buttons lead to the right record again.
    ASSERT_TRUE(node("7020-1-2-2-1-0-2"));
    EXPECT_EQ(node("7020-1-2-2-1-0-2")->getPosition().x, 147);
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER, BodyBuilder().u32(99));  // not in the list
    EXPECT_EQ(cards(), (std::vector<Texts>{{"R1", "R3"}}));
    // Two bytes where a type of four is read: the handler has to leave before it looks for a
    // record.
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER, BodyBuilder().u16(1));  // cut: ignored
    EXPECT_EQ(cards(), (std::vector<Texts>{{"R1", "R3"}}));
}

TEST_F(RecruitPage, ATypeSentTwiceStandsTwiceAndTheRepliesActOnItsFirstRecord) {
    run([] { BlowRecruit_showBlowRecruitWnd1(); });
    takeSent();
    listPart({{1, "A"}, {2, "B"}, {2, "B2"}});  // twice in one part, and again in the next
    listEnd({{2, "B3"}, {3, "C"}});
    EXPECT_EQ(cards(), (std::vector<Texts>{{"A", "B", "B2"}, {"B3", "C"}}));
    // Reads the stored records and not the cards, because a changed record does not redraw the
    // names on the cards.
    auto names = [this] {
        Texts out;
        for (const stPartnerInfo& r : recruit().m_stHotelPartnerList.records()) out.push_back(r.szName);
        return out;
    };
    auto changed = [this](uint32_t type, const char* name) {
        BodyBuilder b;
        RecruitRow{type, name}.writeTo(b);
        subMessage(LuaData_EUDEMONSHOW_SHOW_EUDEMONTYPE, b);
    };
    changed(2, "X");
    EXPECT_EQ(names(), (Texts{"A", "X", "B2", "B3", "C"}));
    // Takes away X, the first of the three records of type 2, and the redraw then shows B2 as the
    // first one left.
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER, BodyBuilder().u32(2));
    EXPECT_EQ(cards(), (std::vector<Texts>{{"A", "B2", "B3"}, {"C"}}));
    // After a removal each type is found where it stands now.
    changed(3, "Y");
    // B2 is now the first record of type 2, so it becomes Z while B3 stays.
    changed(2, "Z");
    EXPECT_EQ(names(), (Texts{"A", "Z", "B3", "Y"}));
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER, BodyBuilder().u32(2));
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER, BodyBuilder().u32(2));
    // Z and B3 are gone one after the other, and the redraw brings the changed name Y onto its
    // card.
    EXPECT_EQ(cards(), (std::vector<Texts>{{"A", "Y"}}));
    // A type that went is found no more.
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER, BodyBuilder().u32(2));
    changed(2, "W");
    EXPECT_EQ(cards(), (std::vector<Texts>{{"A", "Y"}}));
    EXPECT_EQ(names(), (Texts{"A", "Y"}));
}

TEST_F(RecruitPage, AChangedRecordReplacesItsRecordAndOnlyTheCurrentCardsTextOnTheShownPage) {
    openWithList(rows(4));
    // Sets m_curPartnerIndex to 2, which decides whose text a changed record may rewrite.
    press("7020-1-2-2-1-0-2-2002");  // the current partner is card 2
    subMessage(LuaData_EUDEMONSHOW_TRAIN_INFO, BodyBuilder().u32(1).u32(10).str("").str("").str(""));
    // Closing the training window leaves the current partner set, as the text change that follows
    // shows.
    run([] { layerModule<BlowRecruit>()->m_trainScreen.close(); });
    RecruitRow changed{2, "R2"};
    changed.tip = "*3Friendlier";
    // With the second tip empty, the box shows the first tip alone.
    changed.tip2 = "";
    BodyBuilder b;
    changed.writeTo(b);
    subMessage(LuaData_EUDEMONSHOW_SHOW_EUDEMONTYPE, b);
    EXPECT_EQ(text("7020-1-2-2-1-0-2-6"), "*3Friendlier");
    EXPECT_EQ(recruit().m_stHotelPartnerList[1].szTip, "*3Friendlier");

    // From here card 2 lies on a page that is not shown. The record still changes, its text on
    // page 0 stays as it was, and card 4 on the shown page is not touched in its place.
    press("7020-1-2-2-10007");  // page 1 shows card 4 only
    changed.tip = "*4Again";
    BodyBuilder again;
    changed.writeTo(again);
    subMessage(LuaData_EUDEMONSHOW_SHOW_EUDEMONTYPE, again);
    EXPECT_EQ(recruit().m_stHotelPartnerList[1].szTip, "*4Again");
    EXPECT_EQ(text("7020-1-2-2-1-0-2-6"), "*3Friendlier");
    EXPECT_EQ(text("7020-1-2-2-1-1-4-6"), "*2Brave_and loyal");
}

}  // namespace
