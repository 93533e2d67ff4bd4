// The partner window 7020 and its own-partner page: the battle places by hero level, the partners
// on them and in the list, the line-up requests and the page switching.
#include "layer/partner/partner_fixture.h"

#include "host/kit/main_interface.h"
#include "host/kit/role.h"
#include "layer/guide/guide.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Lets a check name only the end of a path, whatever stands before "img/". The length test comes
// first because the subtraction is unsigned: a tail longer than the string would wrap round to a
// huge start position. An empty tail matches any string.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class OwnPartners : public PartnerTest {
protected:
    // Gives an empty string when the node under that tag is not an image, so a missing place fails
    // the path comparison instead of dereferencing a null pointer.
    std::string placeImage(const char* tag) {
        auto img = ZUTypeCast::castNodeToImage(node(std::string("7020-1-1-1-") + tag));
        return img ? img->getFile() : "";
    }
    // Looks the list up by path on each call, so a check after a redraw reads the list that stands
    // then, not a pointer kept from before it.
    std::shared_ptr<ZUListBox> list() { return ZUTypeCast::castNodeToListBox(node("7020-1-1-1-2-7")); }
    // The tags tell the two kinds of row apart. A partner's row carries his position in the
    // partner list, from 0; a placeholder carries 10000 plus its row number, from 1. One resting
    // partner at position 1 therefore gives 1, 10002, 10003, 10004. Without a list the result is
    // empty.
    std::vector<int> rowTags() {
        std::vector<int> tags;
        for (int i = 0; list() && i < list()->itemCount(); ++i) tags.push_back(list()->getItemAtIndex(i)->getTag());
        return tags;
    }
};

TEST_F(OwnPartners, TheBattlePlacesOpenAtLevelsFourteenSeventyAndAHundred) {
    struct Case {
        int level;
        bool open[3];                // places 1, 2, 3 (controls 8, 10, 9)
        const char* labels[3];       // the red label over each, "" none
    };
    // The levels stand in pairs on either side of each threshold, 13/14, 69/70 and 99/100, so a
    // limit moved by one level fails. At 13 no label is expected although all three places are
    // closed; the labels naming the later places begin at 14.
    const Case cases[] = {
        {13, {false, false, false}, {"", "", ""}},
        {14, {true, false, false}, {"", "str3041", "str3042"}},
        {69, {true, false, false}, {"", "str3041", "str3042"}},
        {70, {true, true, false}, {"", "", "str3042"}},
        {99, {true, true, false}, {"", "", "str3042"}},
        {100, {true, true, true}, {"", "", ""}},
    };
    // Index k is battle place k + 1. The control tags are not in ascending order: place 2 is
    // control 10 and place 3 is control 9, the same order as kPlaceTags.
    const char* places[3] = {"8", "10", "9"};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The window of the previous case has to go before the level changes, so that each case
        // checks a page built for its own level.
        run([] { removeAllWindwoController(); });
        hero().setLevel(c.level);
        openPartnerWindow();
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(endsWith(placeImage(places[k]), c.open[k] ? "img/new00081.png" : "img/new00137.png")) << places[k];
            const std::string label = std::string("7020-1-1-1-") + places[k] + "-1";
            // An empty label means that no node may stand there at all. Tag 1 below a place is
            // shared by the label and a partner's figure, so this check works only because the
            // test adds no partners.
            if (*c.labels[k]) {
                EXPECT_EQ(text(label), L(c.labels[k]));
                ASSERT_TRUE(node(label));
                EXPECT_EQ(node(label)->getColor(), (ZUColor{255, 0, 0, 255}));
            } else {
                EXPECT_EQ(node(label), nullptr);
            }
        }
    }
}

TEST_F(OwnPartners, PartnersStandOnTheirPlacesOrInTheListWithViewTagsInPartnerOrder) {
    hero().setLevel(100);
    addPartner(1001, "Guan Yu", 31, 402001, 2001);
    addPartner(1002, "Zhang Fei", 32, 402002, 2002);
    addPartner(1003, "Zhao Yun", 33, 402003, 2001);
    addPartner(1004, "Ma Chao", 34, 402001, 2002);
    lineUp().place(1001, 1);  // battle place 2
    lineUp().place(1003, 0);  // battle place 1
    lineUp().place(1004, 2);  // battle place 3
    openPartnerWindow();

    // Place 2 (control 10) holds position 0, place 1 (8) position 2, place 3 (9) position 3.
    EXPECT_EQ(text("7020-1-1-1-10-1"), "role lookface/2001");
    // Figure buttons carry the partner's position in the partner list, not his place: Guan Yu at
    // position 0 has 4000 and 3000, while Zhao Yun at position 2 has 3002 although he stands on
    // place 1.
    EXPECT_NE(node("7020-1-1-1-10-1-4000"), nullptr);
    EXPECT_NE(node("7020-1-1-1-10-1-3000"), nullptr);
    EXPECT_NE(node("7020-1-1-1-8-1-3002"), nullptr);
    EXPECT_NE(node("7020-1-1-1-9-1-3003"), nullptr);
    // View buttons 3, 4, 5 go by position in the partner list, not by place.
    EXPECT_NE(node("7020-1-1-1-10-1-3"), nullptr);
    // Only partners on a place use up a view tag. Zhang Fei at position 1 rests, so Zhao Yun at
    // position 2 takes 4, the next after Guan Yu's 3, and Ma Chao at position 3 takes 5.
    EXPECT_NE(node("7020-1-1-1-8-1-4"), nullptr);
    EXPECT_NE(node("7020-1-1-1-9-1-5"), nullptr);
    // The rest and view buttons stand 25 units either side of the figure's middle, 140 up.
    NodePtr figure = node("7020-1-1-1-10-1");
    ASSERT_TRUE(figure);
    ASSERT_TRUE(node("7020-1-1-1-10-1-3000"));
    EXPECT_EQ(node("7020-1-1-1-10-1-3000")->getPosition(), (ZUPoint{figure->getContentSize().width / 2 - 25, 140}));
    ASSERT_TRUE(node("7020-1-1-1-10-1-3"));
    EXPECT_EQ(node("7020-1-1-1-10-1-3")->getPosition(), (ZUPoint{figure->getContentSize().width / 2 + 25, 140}));
    EXPECT_EQ(figure->getPosition().y, 20);

    // Only position 1 rests: its row, then placeholders up to four rows.
    EXPECT_EQ(rowTags(), (std::vector<int>{1, 10002, 10003, 10004}));
    EXPECT_EQ(text("7020-1-1-1-2-7-1-3"), "Zhang Fei");
    EXPECT_EQ(text("7020-1-1-1-2-7-1-4"), "LV.32");
    EXPECT_NE(node("7020-1-1-1-2-7-1-5001"), nullptr);
    ASSERT_TRUE(node("7020-1-1-1-2-7-1-2"));
    EXPECT_EQ(node("7020-1-1-1-2-7-1-2")->getScaleX(), 0.6);
    EXPECT_TRUE(endsWith(text("7020-1-1-1-2-7-10002-1"), "img/new00087.png"));
}

TEST_F(OwnPartners, AListOfFiveHasNoPlaceholderAndNoPartnersShowFourPlaceholders) {
    openPartnerWindow();
    EXPECT_EQ(rowTags(), (std::vector<int>{10001, 10002, 10003, 10004}));
    run([] { removeAllWindwoController(); });
    for (uint32_t id = 1001; id <= 1005; ++id) addPartner(id, "P" + std::to_string(id));
    // An empty line-up leaves all five partners resting, so each must have a row. Five rows are
    // more than the four that placeholders fill up to, hence none is expected.
    lineUp() = FormationInfo{};
    openPartnerWindow();
    EXPECT_EQ(rowTags(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(OwnPartners, FightGoesToTheFirstOpenEmptyPlaceElseStr3043) {
    hero().setLevel(100);
    addPartner(1001, "Guan Yu");
    addPartner(1002, "Zhang Fei");
    addPartner(1003, "Zhao Yun");
    lineUp().place(1001, 0);
    lineUp().place(1002, 1);
    openPartnerWindow();
    // The fight button's tag is 5000 plus the position, so 5002 under row 2 is Zhao Yun. Indexes 0
    // and 1 of the line-up are taken, which leaves index 2, and the request names it as place 3.
    press("7020-1-1-1-2-7-2-5002");
    EXPECT_EQ(takeSent(), Texts{"_MSG_USERINFO u16:USERINFO_FORMATION u32:1003 u8:3"});
    EXPECT_TRUE(messages().empty());

    lineUp().setOpen(2, false);  // place 3 closes: nothing is open and empty
    run([] { BlowRecruit_refreshPartnerInfo(); });
    press("7020-1-1-1-2-7-2-5002");
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(messages(), Texts{L("str3043")});
}

TEST_F(OwnPartners, TheLineUpRequestIsSubActionThirtyEightWithIdAndPlace) {
    // The id lies above 2147483647, so passing it through a signed 32-bit value anywhere on the
    // way would turn it negative and show up in the checks below.
    addPartner(3000000001u, "Guan Yu");
    openPartnerWindow();
    press("7020-1-1-1-2-7-0-5000");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1006);
    // Numbers go low byte first: 38, 0 is the 16-bit sub-action, the next four bytes are
    // 3000000001 (0xB2D05E01), and the last is battle place 1.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{38, 0, 0x01, 0x5E, 0xD0, 0xB2, 1}));
    // Discards the request already checked through sent(), so that the later takeSent() sees the
    // rest request alone.
    takeSent();
    // The host answers the move itself: the indicator goes, the line-up changes and the page is
    // drawn again, the partner now on place 1 with his rest button.
    EXPECT_FALSE(indicatorShown());
    // The line-up counts places from 0 and the request from 1. Zero thus means the first battle
    // place here but rest in a request, as the u8:0 below shows; mixing the two would send a
    // partner to the wrong place.
    EXPECT_EQ(lineUp().placeOf(3000000001u), 0);
    EXPECT_EQ(rowTags(), (std::vector<int>{10001, 10002, 10003, 10004}));
    press("7020-1-1-1-8-1-3000");
    EXPECT_EQ(takeSent(), Texts{"_MSG_USERINFO u16:USERINFO_FORMATION u32:3000000001 u8:0"});
    EXPECT_FALSE(lineUp().holds(3000000001u));
    EXPECT_EQ(rowTags(), (std::vector<int>{0, 10002, 10003, 10004}));
}

TEST_F(OwnPartners, AMoveToPlaceOneAdvancesTheRecruitGuideFirst) {
    addPartner(1001, "Guan Yu");
    openPartnerWindow();
    run([] { guide_point::startGuide(GUIDE_TYPE_BlowRecruit, GuidePoint_createBlowRecruit()); });
    // Sets the guide straight to step 6 instead of playing the earlier steps. The single partner
    // rests and place 1 is empty, so the press below is a move to place 1.
    guide_point::record(GUIDE_TYPE_BlowRecruit)->num = 6;
    press("7020-1-1-1-2-7-0-5000");
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_BlowRecruit)->num, 7);
}

TEST_F(OwnPartners, TheFigureAndARowShowThePartnerPopupAndTheViewButtonTheRoleWindow) {
    hero().setLevel(100);
    addPartner(1001, "Guan Yu");
    addPartner(1002, "Zhang Fei");
    lineUp().place(1001, 0);
    openPartnerWindow();
    press("7020-1-1-1-8-1-4000");
    ASSERT_NE(node("6002-1-3"), nullptr);
    EXPECT_EQ(text("6002-1-3"), "*6Guan Yu_" + L("str5056") + " Shu_" + L("str0013") + " 30_" + L("str5069") +
                                    " 900_" + L("str9147") + " 12_" + L("str9143") + " 80_" + L("str9144") + " 70_" +
                                    L("str9145") + " 60_" + L("str9146") + " 50_*3" + L("str0295") + " Charge");
    ASSERT_TRUE(node("6002-1-2"));
    EXPECT_FALSE(node("6002-1-2")->getIsVisible());
    // Takes the first popup away, so the text read after the row is selected can only come from a
    // new one.
    run([] { getRunningScene()->getUINode()->removeChildByTag(6002); });

    // Selection goes by row index, not by tag: index 0 is the row tagged 1, because Guan Yu at
    // position 0 stands on a place and has no row.
    select("7020-1-1-1-2-7", 0);
    EXPECT_EQ(text("6002-1-3").substr(0, 11), "*6Zhang Fei");
    ASSERT_TRUE(ZUTypeCast::castNodeToDragNode(node("7020-1-1-1-2-7-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToDragNode(node("7020-1-1-1-2-7-1"))->getFrameType(), ZUDragNode::EnumFrameTypeListSelect);
    select("7020-1-1-1-2-7", 1);  // a placeholder: the first row's look goes, no second popup
    ASSERT_TRUE(ZUTypeCast::castNodeToDragNode(node("7020-1-1-1-2-7-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToDragNode(node("7020-1-1-1-2-7-1"))->getFrameType(), ZUDragNode::EnumFrameTypeListNormal);

    press("7020-1-1-1-8-1-3");
    EXPECT_EQ(GameScene::getMainInterface()->actions(), Texts{"onClickHero(3)"});
}

TEST_F(OwnPartners, TheListButtonsMoveTheListByItsHeightWithoutBound) {
    openPartnerWindow();
    press("7020-1-1-1-2-10011");
    press("7020-1-1-1-2-10011");
    // Each press moves the offset by 200. Two presses reach 400 although the list holds nothing
    // but its four placeholders, so no limit is applied.
    EXPECT_EQ(list()->getOffset().y, 400);
    press("7020-1-1-1-2-10012");
    EXPECT_EQ(list()->getOffset().y, 200);
}

TEST_F(OwnPartners, TheGeneralsPageBelowVersionThousandSaysStr6194AndGoesBack) {
    openPartnerWindow();
    // The tabs: own partners, recruiting, generals.
    const char* const tabs[] = {"img/new00089.png", "img/new00136.png", "1.7/wenzi/new00895.png"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabPicture("7020-1", i), tabs[i]) << "tab " << i;
    page("7020-1", 2);
    EXPECT_EQ(messages(), Texts{L("str6194")});
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("7020-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("7020-1"))->selectedPageIndex(), 0);
    EXPECT_EQ(takeSent(), Texts{});
}

TEST_F(OwnPartners, TheRecruitListIsAskedOncePerOpening) {
    run([] { BlowRecruit_showBlowRecruitWnd1(); });
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("7020-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("7020-1"))->selectedPageIndex(), 1);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1811);
    // The bytes are sub-action 47 as 16 bits, then 255 as 16 bits, then the single bytes 255, 0
    // and 0.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{47, 0, 255, 0, 255, 0, 0}));
    takeSent();
    listEnd({});  // the indicator goes with the list
    page("7020-1", 0);
    ASSERT_TRUE(node("7020-1-1-1"));
    EXPECT_TRUE(node("7020-1-1-1")->getIsVisible());
    page("7020-1", 1);
    ASSERT_TRUE(node("7020-1-1-1"));
    EXPECT_FALSE(node("7020-1-1-1")->isShownOnScreen());
    // The list was already asked for when the window opened on this page, so coming back to the
    // tab sends nothing.
    EXPECT_EQ(takeSent(), Texts{});

    // Closed and opened again, the list is asked again.
    press("7020-5918742");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    run([] { BlowRecruit_showBlowRecruitWnd1(); });
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_RECRUIT_PARTNER_LIST u16:255 u8:255 u8:0 u8:0"});
}

TEST_F(OwnPartners, ClosingEndsTheRecruitGuideAndForgetsTheRecruitState) {
    run([] { BlowRecruit_showBlowRecruitWnd1(); });
    listEnd({{7}});
    run([] { guide_point::startGuide(GUIDE_TYPE_BlowRecruit, GuidePoint_createBlowRecruit()); });
    ASSERT_EQ(recruit().m_stHotelPartnerList.size(), 1u);
    press("7020-5918742");
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_BlowRecruit), nullptr);
    EXPECT_TRUE(recruit().m_stHotelPartnerList.empty());
    EXPECT_FALSE(recruit().m_isFirst);
    EXPECT_EQ(recruit().m_openMultipageTag, std::nullopt);
}

TEST_F(OwnPartners, HostEntriesRedrawAndBreakToTheFirstPage) {
    addPartner(1001, "Guan Yu");
    openPartnerWindow();
    // The line-up changes after the page was drawn, so the rest button can appear only through the
    // redraw that the host entry causes.
    lineUp().place(1001, 0);
    call("BlowRecruit_refresh");
    EXPECT_NE(node("7020-1-1-1-8-1-3000"), nullptr);
    page("7020-1", 1);
    call("BlowRecruit_breakToFirst");  // shows page 0's content without selecting the page
    ASSERT_TRUE(node("7020-1-1-1"));
    EXPECT_TRUE(node("7020-1-1-1")->getIsVisible());
    // From here the remembered page and the page control disagree, 0 against 1. Code that needs
    // the page in view cannot take it from m_openMultipageTag alone.
    EXPECT_EQ(recruit().m_openMultipageTag, 0);
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("7020-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("7020-1"))->selectedPageIndex(), 1);
}

// Runs the same fixture with client version 1000, the lowest at which the generals page sends its
// query instead of showing str6194.
class OwnPartnersAt1000 : public OwnPartners {
protected:
    int clientVersion() const override { return 1000; }
};

TEST_F(OwnPartnersAt1000, EverySelectionOfTheGeneralsPageAsksAgain) {
    openPartnerWindow();
    page("7020-1", 2);
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUEDGENERAL u16:GENERALTYPEINFO_QUERY_BEGIN"});
    // No reply comes in this test to take the busy indicator away, so it is closed by hand before
    // the next tab is chosen.
    run([] { ZUActivityIndicator::close(); });
    page("7020-1", 1);
    // Drops the recruit list request that the first visit to page 1 sends, leaving only the
    // generals' query for the next check.
    takeSent();
    run([] { ZUActivityIndicator::close(); });
    page("7020-1", 2);
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUEDGENERAL u16:GENERALTYPEINFO_QUERY_BEGIN"});
    // The generals page is not remembered: after pages 2, 1 and 2 again the value is still 1.
    EXPECT_EQ(recruit().m_openMultipageTag, 1);
}

}  // namespace
