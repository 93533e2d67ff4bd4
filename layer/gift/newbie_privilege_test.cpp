/*
 * Drives the newbie privilege window through its public functions and checks what the player sees
 * and what is sent. A record is built as bytes and handed to newPlayerPriv::Window; then captions,
 * button look, window stack and sent requests are read back. Nodes are addressed by full tag paths
 * that begin with the window tag 4428.
 */
#include "host/game/state.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class NewbiePrivilege : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "GuidePoint", "newPlayerPriv"});
        host.traceLog().clear();
    }
    // Feeds one complete record in wire order: two bytes, then two 32-bit numbers. The defaults
    // equal the numbers initControl writes itself, so a test that must prove refresh passes
    // others, such as 500 and 1250.
    void record(uint8_t times, uint8_t flag, int32_t cost = 300, int32_t total = 750) {
        BodyBuilder b;
        b.u8(times).u8(flag).u32(static_cast<uint32_t>(cost)).u32(static_cast<uint32_t>(total));
        ZUDataTransStream s(1622, b.bytes());
        run([&] { newPlayerPriv::Window(s); });
    }
    // Gives -1 when there is no action button, so a missing button fails the comparison with a
    // real look.
    int look() {
        auto b = ZUTypeCast::as<ZUButton>(node("4428-10002-10017"));
        return b ? b->getButtonType() : -1;
    }
};

TEST_F(NewbiePrivilege, AskingSendsSevenWithoutIndicator) {
    run([] { newPlayerPriv_SendPrivData(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:7"});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(NewbiePrivilege, TheCaptionsOfTheWindowAndItsCostRows) {
    // Only this key gets a text with a place for the number; the other captions come back as their
    // own keys.
    host.text().set("str0469", "%d claims left");
    record(5, 0);
    ASSERT_EQ(stackTags(), std::vector<int>{4428});
    EXPECT_EQ(text("4428-10002-10009"), "str0480") << "the daily amount's caption";
    EXPECT_EQ(text("4428-10002-10016-10-10010"), "str0478");
    EXPECT_EQ(text("4428-10002-10016-11-10010"), "str0479") << "the opening cost's caption";
    EXPECT_EQ(text("4428-10002-10016-11-10011"), "300");
    EXPECT_EQ(text("4428-10002-10016-10-10011"), "750");
    EXPECT_EQ(text("4428-10002-10016-10008-10009"), "5 claims left");
}

TEST_F(NewbiePrivilege, BuyAtThreeHundredGoldAndGreyBelow) {
    // One below the limit, then the limit itself, to pin the comparison in setAction.
    host.hero().heroInfo().dwEMoney = 299;
    record(5, 0);
    ASSERT_EQ(stackTags(), std::vector<int>{4428});
    EXPECT_EQ(look(), ZUButton::EnumBtnTypeAsh);
    press("4428-10002-10017");
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "299 gold: the recharge question, no buy";

    host.hero().heroInfo().dwEMoney = 300;
    record(5, 0, 500, 1250);
    EXPECT_EQ(stackTags(), std::vector<int>{4428}) << "refreshed in place";
    EXPECT_EQ(look(), ZUButton::EnumBtnType9Atlas);
    EXPECT_EQ(text("4428-10002-10016-11-10011"), "500");
    EXPECT_EQ(text("4428-10002-10016-10-10011"), "1250");
    run([] { REMOVE_CTRL_BY_TAG(888889); });
    press("4428-10002-10017");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:9"});
}

TEST_F(NewbiePrivilege, TheCloseButtonClosesThePrivilegeWindowWhateverStandsOverIt) {
    record(3, 1);
    press("4428-10002-10019");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    record(3, 1);
    ASSERT_EQ(stackTags(), std::vector<int>{4428}) << "the next record opens it again";
    // A foreign window on top tells closing the module's own screen apart from closing the topmost
    // window.
    pushWindowOf(5555);
    press("4428-10002-10019");
    EXPECT_EQ(stackTags(), std::vector<int>{5555}) << "its own window, not the top one";
}

TEST_F(NewbiePrivilege, ClaimAndClaimedAndACutRecord) {
    record(3, 1);
    press("4428-10002-10017");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:8"});
    record(2, 2);
    EXPECT_EQ(look(), ZUButton::EnumBtnTypeAsh);
    press("4428-10002-10017");
    EXPECT_EQ(takeSentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str0468")});
    BodyBuilder cut;
    // Six of the ten bytes a record needs. Its flag 1 would make the button claimable, so a button
    // that stays grey shows that the flag was not stored.
    cut.u8(1).u8(1).u32(5);
    ZUDataTransStream s(1622, cut.bytes());
    run([&] { newPlayerPriv::Window(s); });
    EXPECT_EQ(look(), ZUButton::EnumBtnTypeAsh) << "a cut record changes nothing";
}

}  // namespace
