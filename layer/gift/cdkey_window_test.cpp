/*
 * Opens the gift-code window the way its callers do, by handing over an item type and calling the
 * entry function, then checks the chest line, the code box, the request sent and the window stack.
 * Each test works on the module through tag paths below 4431 and simulated presses and typing.
 * Window tags on the stack show whether the right window was closed.
 */
#include "host/host.h"
#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class GiftCode : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "CdkeyWnd"});
        // Drops whatever loading the modules sent, so the tests see only their own requests.
        takeSent();
    }
    void open(uint32_t type) {
        LuaReCall::getSingleton()->setuID(type);
        run([] { CdkeyWnd_Window(); });
    }
};

TEST_F(GiftCode, TheHandedOverTypePicksTheChestLineAndIsPutBackToZero) {
    // Two listed types, no type, and 3461000174, which lies just past the last listed one and must
    // get the general line.
    const struct {
        uint32_t type;
        const char* key;
    } cases[] = {{3461000172u, "str0537"}, {3461000170u, "str0535"}, {0, "str3116"}, {3461000174u, "str3116"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        open(c.type);
        ASSERT_EQ(stackTags(), std::vector<int>{4431});
        EXPECT_EQ(text("4431-5-10"), L(c.key));
        EXPECT_EQ(LuaReCall::getSingleton()->getuID(), 0u);
        // Empties the stack, so the next round starts without an open window.
        press("4431-5-2-9");
        EXPECT_EQ(stackTags(), std::vector<int>{});
    }
}

TEST_F(GiftCode, TheCodeBoxShowsItsPlaceholderAndTakesThirtyCharacters) {
    open(0);
    auto edit = ZUTypeCast::castNodeToEdit(node("4431-5-2-7-3"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->getPlaceHolder(), L("str0499"));
    type("4431-5-2-7-3", std::string(30, 'a'));
    EXPECT_EQ(edit->getContentText(), std::string(30, 'a'));
    edit->setContentText("");
    type("4431-5-2-7-3", std::string(31, 'b'));
    EXPECT_EQ(edit->getContentText(), std::string(30, 'b')) << "the thirty-first is not taken";
}

TEST_F(GiftCode, TheCodeGoesAsTypedAndAnEmptyOneOnlyWarns) {
    open(0);
    press("4431-5-2-4");
    EXPECT_EQ(takeMessages(), Texts{L("str0497")});
    EXPECT_EQ(sentNumbers(), Texts{});
    type("4431-5-2-7-3", "  ");
    // Two presses give two requests, since the window neither clears the code nor blocks a repeat;
    // the indicator is closed in between so that each press has to raise it again.
    for (int i = 0; i < 2; ++i) {
        press("4431-5-2-4");
        EXPECT_TRUE(indicatorShown());
        ZUActivityIndicator::close();
    }
    EXPECT_EQ(takeSent(), (Texts{"_MSG_CONNECT_EX u8:12 str:\"  \"", "_MSG_CONNECT_EX u8:12 str:\"  \""})) << "twice, as typed";
    EXPECT_EQ(stackTags(), std::vector<int>{4431}) << "the window stays open";
    press("4431-5-2-6");
    EXPECT_EQ(takeMessages(), Texts{L("str3117")});
}

TEST_F(GiftCode, OpeningClosesTheTopWindowFirst) {
    pushWindowOf(11003);
    open(0);
    EXPECT_EQ(stackTags(), std::vector<int>{4431});
}

TEST_F(GiftCode, TheCloseButtonClosesTheGiftCodeWindowEvenUnderAnother) {
    open(3461000172u);
    pushWindowOf(5555);
    press("4431-5-2-9");
    EXPECT_EQ(stackTags(), std::vector<int>{5555}) << "its own window, not the top one";
}

}  // namespace
