// The training window 6001: the friendliness bar and count, the four trainings with the money
// gate of kind 1, and the recruit.
#include "layer/partner/partner_fixture.h"

#include "host/kit/widgets.h"
#include "layer/framework/dialogs.h"
#include "layer/guide/guide.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Brings every test to the point where the training state is about to arrive: the partner window
// is open with one partner and its card's recruit button has been pressed.
class Training : public PartnerTest {
protected:
    void SetUp() override {
        PartnerTest::SetUp();
        run([] { BlowRecruit_showBlowRecruitWnd1(); });
        // The 41 given here is the partner type that the training and recruit requests of the
        // tests must carry as their u32.
        listEnd({{41, "Zhao Yun"}});
        press("7020-1-2-2-1-0-1-2001");
        // Empties the list of sent requests, so that each test sees only what it caused itself.
        takeSent();
    }
    // Writes the fields in the order recvTrainInfo reads them. The casts to unsigned keep the
    // bits, so a negative number is read back as the same negative number.
    void trainInfo(int32_t friendly, int32_t most, const std::string& text = "*2Train me") {
        subMessage(LuaData_EUDEMONSHOW_TRAIN_INFO,
                   BodyBuilder().u32(static_cast<uint32_t>(friendly)).u32(static_cast<uint32_t>(most)).str(text).str("a").str("b"));
    }
    // The answer to a training holds just the two numbers, with no texts behind them.
    void trainReply(int32_t friendly, int32_t most) {
        subMessage(LuaData_EUDEMONSHOW_TRAIN_EUDEMONTYPE,
                   BodyBuilder().u32(static_cast<uint32_t>(friendly)).u32(static_cast<uint32_t>(most)));
    }
    // Measures how much of the bar is covered: the width of the fill's visible rectangle over the
    // width of the bar. When either node is missing it records a failure and returns 0, so the
    // test goes on without touching a null pointer.
    double filledShare() {
        auto fill = ZUTypeCast::castNodeToImage(node("6001-1-5"));
        auto bar = node("6001-1-4");
        if (!fill || !bar) {
            ADD_FAILURE() << "no bar at 6001-1-4 or fill at 6001-1-5";
            return 0;
        }
        return fill->getRealRect().size.width / bar->getContentSize().width;
    }
    std::shared_ptr<ZUButton> recruitButton() { return ZUTypeCast::castNodeToButton(node("6001-1-14")); }
};

TEST_F(Training, TheReplyOpensTheWindowAboveThePartnerWindow) {
    trainInfo(30, 100);
    EXPECT_EQ(stackTags(), (std::vector<int>{7020, 6001}));
    EXPECT_EQ(text("6001-1-2-3"), "*2Train me");
    EXPECT_EQ(text("6001-1-7-9"), L("str0508"));
    EXPECT_EQ(text("6001-1-8-10"), L("str0509"));
    ASSERT_TRUE(node("6001-1-7-9"));
    EXPECT_EQ(node("6001-1-7-9")->getColor(), (ZUColor{255, 132, 0, 123}));
    ASSERT_TRUE(node("6001-1"));
    EXPECT_EQ(node("6001-1")->getBackgroundColor(), (ZUColor{53, 48, 44, 255}));
    ASSERT_TRUE(ZUTypeCast::castNodeToWindow(node("6001")));
    // The window is opened as a frameless screen, so its own frame must not show.
    EXPECT_FALSE(ZUTypeCast::castNodeToWindow(node("6001"))->getFrameVisibled());
    // A second state while it is open is kept, and the window is not built again.
    trainInfo(50, 100, "other");
    EXPECT_EQ(stackTags(), (std::vector<int>{7020, 6001}));
    EXPECT_EQ(text("6001-1-2-3"), "*2Train me");
    // The new number is stored although the window on screen was left as it was.
    EXPECT_EQ(recruit().m_stEudemonTrainInfo->nFrinedly, 50);
}

TEST_F(Training, TheBarAndTheButtonsFollowTheFriendliness) {
    struct Case {
        int32_t friendly, most;
        const char* count;
        double share;
        bool trains;       // the training buttons send
        bool mayRecruit;   // the recruit button is active
    };
    // One row for each side of the rule: below the maximum; above it, where 120 must be cut to
    // 100; and a maximum of 0, which counts as full instead of dividing by zero.
    const Case cases[] = {
        {30, 100, "30/100", 0.3, true, false},
        {120, 100, "100/100", 1.0, false, true},
        {0, 0, "0/0", 1.0, false, true},
    };
    // Opens the window with throwaway numbers, so that the cases arrive through the training reply
    // and prove that an open window is redrawn.
    trainInfo(1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        trainReply(c.friendly, c.most);
        EXPECT_EQ(text("6001-1-5-6"), c.count);
        EXPECT_DOUBLE_EQ(filledShare(), c.share);
        EXPECT_EQ(recruitButton()->getButtonType(), c.mayRecruit ? ZUButton::EnumBtnType9Atlas : ZUButton::EnumBtnTypeAsh);
        // Messages and requests of the previous case are dropped first, because the checks below
        // compare the whole lists.
        messages().clear();
        takeSent();
        // Button 11 in row 7 trains kind 2, which the request carries as 1. The same button must
        // send or show the message depending on the case, which shows that its handler is replaced
        // each time.
        press("6001-1-7-11");
        if (c.trains) {
            EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_TRAIN_EUDEMONTYPE u8:1 u32:41"});
            EXPECT_TRUE(messages().empty());
        } else {
            EXPECT_EQ(takeSent(), Texts{});
            EXPECT_EQ(messages(), Texts{L("str21062")});
        }
        // A case that sent leaves the busy indicator up, so it is taken down before the next
        // press.
        run([] { ZUActivityIndicator::close(); });
    }
}

// Covers the two early ends: the grey recruit button has a handler that does nothing, and a
// negative number leaves the count and the fill as they were drawn.
TEST_F(Training, AGreyRecruitButtonDoesNothingAndNegativeValuesLeaveTheBar) {
    trainInfo(30, 100);
    press("6001-1-14");
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(stackTags(), (std::vector<int>{7020, 6001}));
    // -5 is stored, but refreshTrainEXP stops before the count, so the 30/100 from the opening
    // stays on screen.
    trainReply(-5, 100);
    EXPECT_EQ(text("6001-1-5-6"), "30/100");
    EXPECT_DOUBLE_EQ(filledShare(), 0.3);
    press("6001-1-8-16");  // still below the maximum: training sends
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_TRAIN_EUDEMONTYPE u8:2 u32:41"});
}

// Checks the gate on both sides of its edge, 99999 and 100000, and then the other kinds with no
// money at all.
TEST_F(Training, KindOneNeedsAHundredThousandMoneyTheOthersNothing) {
    trainInfo(0, 100);
    heroInfo().dwMoney = 99999;
    run([] { guide_point::startGuide(GUIDE_TYPE_BlowRecruit, GuidePoint_createBlowRecruit()); });
    // Sets the guide to the step that a training advances. The refused press must leave it at 3,
    // and the paid one must move it to 4.
    guide_point::record(GUIDE_TYPE_BlowRecruit)->num = 3;
    press("6001-1-8-13");
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(text("788889"), L("str0354"));  // the money prompt
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_BlowRecruit)->num, 3);
    run([] { getRunningScene()->getUINode()->removeChildByTag(kPointSlotTag); });

    heroInfo().dwMoney = 100000;
    press("6001-1-8-13");
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_TRAIN_EUDEMONTYPE u8:0 u32:41"});
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_BlowRecruit)->num, 4);
    EXPECT_EQ(recruit().m_typeTrain, 1);

    // With no money left, kinds 2, 3 and 4 must still send 1, 2 and 3: the gate belongs to kind 1
    // alone.
    heroInfo().dwMoney = 0;
    const struct {
        const char* path;
        const char* sent;
    } others[] = {
        {"6001-1-7-11", "u8:1"},
        {"6001-1-8-16", "u8:2"},
        {"6001-1-7-12", "u8:3"},
    };
    for (const auto& o : others) {
        run([] { ZUActivityIndicator::close(); });
        press(o.path);
        EXPECT_EQ(takeSent(), Texts{std::string("_MSG_EUDEMONINFO u16:EUDEMONSHOW_TRAIN_EUDEMONTYPE ") + o.sent + " u32:41"});
    }
}

// Follows one recruit through: the request, the guide count going from 4 to 5, the closed window,
// and page 0 drawn afresh at its next selection, where the count reaches 6.
TEST_F(Training, RecruitSendsFortyNineClosesTheWindowAndRedrawsPageZeroNextTime) {
    // The partner joins after the partner window was drawn in SetUp, so only a redraw can bring it
    // onto the page.
    addPartner(1001, "Guan Yu");
    trainInfo(100, 100);
    run([] { guide_point::startGuide(GUIDE_TYPE_BlowRecruit, GuidePoint_createBlowRecruit()); });
    guide_point::record(GUIDE_TYPE_BlowRecruit)->num = 4;
    // The page was drawn before the partner joined: page 0 lists nobody yet.
    EXPECT_EQ(node("7020-1-1-1-2-7-0"), nullptr);
    press("6001-1-14");
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_RECRUIT_PARTNER u32:41"});
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_BlowRecruit)->num, 5);
    EXPECT_EQ(stackTags(), std::vector<int>{7020});
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER, BodyBuilder().u32(41));
    page("7020-1", 0);  // the first selection after a recruit draws again
    EXPECT_NE(node("7020-1-1-1-2-7-0"), nullptr);
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_BlowRecruit)->num, 6);
}

// Closing with the return button must lose neither the chosen partner nor its numbers.
TEST_F(Training, TheReturnButtonClosesTheWindowAndKeepsTheState) {
    trainInfo(30, 100);
    press("6001-1-15");
    EXPECT_EQ(stackTags(), std::vector<int>{7020});
    EXPECT_EQ(recruit().m_curPartnerIndex, 1);
    EXPECT_EQ(recruit().m_stEudemonTrainInfo->nFrinedly, 30);
}

}  // namespace
