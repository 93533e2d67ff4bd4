/*
 * Feeds penalty notices to the dialog 4111 and checks its labels, the request sent on paying and
 * the message on refusal. Each notice enters through PlugIn_recvData, the same door the gift
 * dispatcher uses. The hero's gold is set per test, so the outcome of a payment follows from two
 * known numbers.
 */
#include "layer/login/penalty.h"

#include "tests/support/startup_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PenaltyTest : public StartupTest {
protected:
    // Gives str3087 a real placeholder before the dialog is built, so that the formatted fine can
    // be read back as a sentence.
    void loadPenalty() {
        host.text().set("str3087", "Fine: %d gold");
        load({"plugin"});
    }
    // The gift dispatcher's hand-over of a penalty notice.
    void notice(const BodyBuilder& afterSubAction) {
        // The body starts with the fine, because the dispatcher has already consumed the
        // sub-action.
        ZUDataTransStream body(_MSG_GIFTINFO, afterSubAction.bytes());
        host.call([&] { PlugIn_recvData(body); });
    }
    bool shown(const std::string& message) {
        const auto& all = host.messagesShown();
        return std::find(all.begin(), all.end(), message) != all.end();
    }
};

TEST_F(PenaltyTest, TheDialogShowsTheFineAndTheServersText) {
    loadPenalty();
    notice(BodyBuilder().u32(500).str("You were caught"));
    EXPECT_EQ(stackTags(), std::vector<int>{kPenaltyWndTag});
    EXPECT_EQ(text("4111-2-3"), "Fine: 500 gold");
    EXPECT_EQ(text("4111-2-4"), "You were caught");
    ASSERT_TRUE(getCurentSceneWindow(kPenaltyWndTag));
    EXPECT_TRUE(getCurentSceneWindow(kPenaltyWndTag)->getAutoCloseOnTouchSpace());
}

TEST_F(PenaltyTest, ANoticeCutBeforeItsFineOpensNothing) {
    loadPenalty();
    // Two bytes stand where the fine needs four, so the read comes up short.
    notice(BodyBuilder().u16(500));
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(PenaltyTest, ANoticeWithoutTextShowsASpace) {
    loadPenalty();
    // The body ends right after the fine; the missing string becomes a single space and the dialog
    // still opens.
    notice(BodyBuilder().u32(1));
    EXPECT_EQ(text("4111-2-4"), " ");
}

TEST_F(PenaltyTest, TheBoxShowsItsPlaceholderAndTakesThirtyCharacters) {
    loadPenalty();
    notice(BodyBuilder().u32(500).str("Pay up"));
    auto edit = ZUTypeCast::castNodeToEdit(node("4111-2-5"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->getPlaceHolder(), "\xe8\xaf\xb7\xe8\xbe\x93\xe5\x85\xa5\xe3\x80\x82\xe3\x80\x82\xe3\x80\x82");
    EXPECT_FALSE(edit->getIsPasswordText());
    type("4111-2-5", std::string(30, 'b'));
    EXPECT_EQ(edit->getContentText(), std::string(30, 'b'));
    // Emptied first, so the limit is counted from zero again and only the last of the 31
    // characters is dropped.
    edit->setContentText("");
    type("4111-2-5", std::string(31, 'c'));
    EXPECT_EQ(edit->getContentText(), std::string(30, 'c')) << "the thirty-first is not taken";
}

TEST_F(PenaltyTest, PayingNeedsAtLeastTheFineInGold) {
    struct Case {
        uint32_t gold;
        bool pays;
    };
    loadPenalty();
    // One below, equal to and one above the fine of 500: only 499 is refused.
    for (const Case& c : {Case{499, false}, Case{500, true}, Case{501, true}}) {
        SCOPED_TRACE(c.gold);
        host.hero().heroInfo().dwEMoney = c.gold;
        host.messagesShown().clear();
        // Sent again in every round, since each press closes the dialog and clears the recorded
        // fine.
        notice(BodyBuilder().u32(500).str("Pay up"));
        press("4111-2-6");
        EXPECT_EQ(stackTags(), std::vector<int>{}) << "the dialog closes first";
        EXPECT_EQ(takeSent(), c.pays ? std::vector<std::string>{"_MSG_GIFTINFO u16:GIFTINFO_OPEN_PRISON_DIALOG"}
                                     : std::vector<std::string>{});
        EXPECT_EQ(shown("str3089"), !c.pays);
        EXPECT_EQ(indicatorShown(), c.pays);
        // A payment leaves the busy indicator on; without this reset the 501 case would pass its
        // indicator check on the state left by 500.
        host.indicator().shown = false;
    }
}

TEST_F(PenaltyTest, ASecondNoticeKeepsTheLabelsButThePayButtonTestsTheNewFine) {
    loadPenalty();
    // 100 gold covers the first fine of 50 but not the second of 150, so the refusal shows that
    // the press tests the newer fine although the label still reads 50.
    host.hero().heroInfo().dwEMoney = 100;
    notice(BodyBuilder().u32(50).str("First"));
    notice(BodyBuilder().u32(150).str("Second"));
    EXPECT_EQ(text("4111-2-3"), "Fine: 50 gold");
    EXPECT_EQ(text("4111-2-4"), "First");
    press("4111-2-6");
    EXPECT_TRUE(shown("str3089"));
    EXPECT_EQ(takeSent(), std::vector<std::string>{});
}

TEST_F(PenaltyTest, ClosingWithoutPayingForgetsTheFine) {
    loadPenalty();
    // 1000 gold would easily cover the fine of 10, so the refusal can only come from the cleared
    // record.
    host.hero().heroInfo().dwEMoney = 1000;
    notice(BodyBuilder().u32(10).str("x"));
    host.call([] { removeWindowCtrlByTag(kPenaltyWndTag); });
    // Calls the handler directly, because the button went away with the dialog.
    host.call([] { onSendEmoneyMsg(); });
    EXPECT_TRUE(shown("str3089")) << "no fine is recorded any more";
    EXPECT_EQ(takeSent(), std::vector<std::string>{});
}

}  // namespace
