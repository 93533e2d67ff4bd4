#include "layer/recharge/pay/official_window.h"

#include "host/game/pay.h"
#include "host/kit/motion.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class OfficialWindowTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "OfficialRecharge"});
        pay().clearCalls();
    }
    static ZUPay& pay() { return *ZUPay::getSingleton(); }
    void open() { call("OpenOfficialRechargeWnd"); }
    std::shared_ptr<ZURadioGroup> group(const std::string& path) const {
        return ZUTypeCast::castNodeToRadioGroup(node(path));
    }
    std::shared_ptr<ZUEdit> edit(const std::string& path) const { return ZUTypeCast::castNodeToEdit(node(path)); }
    OfficialRecharge& official() { return *layer->module<OfficialRecharge>(); }
};

TEST_F(OfficialWindowTest, ACardRequestCarriesTheCarrierAndFaceValueAndShowsNoSecret) {
    struct Case {
        int tab;
        int option;  // -1: none chosen
        uint8_t cardType;
        uint32_t faceValue;
    } cases[] = {{0, -1, 1, 10}, {1, 0, 2, 10}, {2, 5, 3, 500}, {0, 3, 1, 50}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        press("7017-" + std::to_string(c.tab + 3));
        if (c.option >= 0) press("7017-2-100-" + std::to_string(12 + c.option));
        type("7017-2-100-8-10", "1234567890");
        type("7017-2-100-9-11", "pw42");
        press("7017-2-100-7");
        ASSERT_EQ(sent().size(), 1u);
        const std::vector<uint8_t> body = sent().back().body;
        const std::vector<uint8_t> expected = BodyBuilder().u8(c.cardType).u32(c.faceValue).str("1234567890").str("pw42").bytes();
        EXPECT_EQ(body, expected) << "the bytes are sent as typed";
        EXPECT_EQ(takeSentNumbers(), Calls{"1511 u8:" + std::to_string(c.cardType) + " u32:" + std::to_string(c.faceValue) +
                                           " str:<secret> str:<secret>"});
        EXPECT_FALSE(indicatorShown());
        EXPECT_EQ(edit("7017-2-100-9-11")->displayText(), "***") << "the password is masked";
        press("7017-6");  // away and back: a fresh card page
    }
}

TEST_F(OfficialWindowTest, EachCardEntryTakesAHundredCharacters) {
    open();
    for (const char* path : {"7017-2-100-8-10", "7017-2-100-9-11"}) {
        SCOPED_TRACE(path);
        type(path, std::string(100, 'a'));
        EXPECT_EQ(edit(path)->getContentText(), std::string(100, 'a'));
        edit(path)->setContentText("");
        type(path, std::string(101, 'b'));
        EXPECT_EQ(edit(path)->getContentText(), std::string(100, 'b')) << "the hundred-and-first is not taken";
    }
}

TEST_F(OfficialWindowTest, EmptyEntriesAreRefused) {
    open();
    press("7017-2-100-7");
    EXPECT_EQ(takeMessages(), Calls{"str6115"});
    type("7017-2-100-8-10", "1234");
    press("7017-2-100-7");
    EXPECT_EQ(takeMessages(), Calls{"str6116"});
    EXPECT_TRUE(sent().empty());
}

TEST_F(OfficialWindowTest, ATabChangeRebuildsThePageAndEmptiesTheEntries) {
    open();
    type("7017-2-100-8-10", "1234");
    press("7017-3");  // tab 0 again: nothing new
    EXPECT_EQ(edit("7017-2-100-8-10")->getContentText(), "1234");
    press("7017-4");
    press("7017-3");
    EXPECT_EQ(edit("7017-2-100-8-10")->getContentText(), "");
}

TEST_F(OfficialWindowTest, TheTabsAndChoicesCarryTheirCaptions) {
    open();
    const char* const tabs[] = {"str6100", "str6101", "str6102", "str6103", "str6104", "str6227"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(text("7017-1-" + std::to_string(i)), tabs[i]) << i;
    const char* const choices[] = {"str6105", "str6106", "str6107", "str6108", "str6109", "str6110", "str6111"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(text("7017-2-100-18-" + std::to_string(i)), choices[i]) << i;
}

TEST_F(OfficialWindowTest, HostPaidPagesPassTheirOptions) {
    pay().setIsMobile(1);
    open();
    EXPECT_EQ(text("7017-1-6"), "str6228") << "the host-paid tab";
    ASSERT_TRUE(group("7017-1")->getItem(6));
    EXPECT_TRUE(group("7017-1")->getItem(6)->getIsVisible());
    ASSERT_TRUE(group("7017-1")->getItem(7));
    EXPECT_FALSE(group("7017-1")->getItem(7)->getIsVisible());
    press("7017-8");  // the payment platform
    press("7017-2-103-14");
    press("7017-2-103-7");
    press("7017-7");  // the bank
    press("7017-2-104-16");
    press("7017-2-104-7");
    run([this] { official().OnClickCard(6); });
    press("7017-2-102-14");
    press("7017-2-102-7");
    EXPECT_EQ(pay().calls(), (Calls{"ZuMobilePay 30", "BankCharge 100", "ZuMobilePay 2"}));
    pay().clearCalls();
    pay().setIsMobile(2);
    press("7017-2-102-7");
    pay().setIsMobile(3);
    press("7017-2-102-7");
    EXPECT_EQ(pay().calls(), Calls{"ZuMMBilingDoPay 2"});
}

TEST_F(OfficialWindowTest, NoPhoneBillTabWithoutMobilePaymentAndTwoNotes) {
    open();
    ASSERT_TRUE(group("7017-1")->getItem(6));
    EXPECT_FALSE(group("7017-1")->getItem(6)->getIsVisible());
    ASSERT_TRUE(node("7017-9"));
    EXPECT_FALSE(node("7017-9")->getIsVisible());
    press("7017-2-100-6");
    press("7017-2-100-6");
    int notes = 0;
    ASSERT_TRUE(node("7017"));
    for (const auto& child : node("7017")->getChildren()) notes += child->kind() == NodeKind::FrameWindow;
    EXPECT_EQ(notes, 2);
}

TEST_F(OfficialWindowTest, TheKeyboardSlideLiftsThePasswordEntry) {
    open();
    ASSERT_TRUE(node("7017"));
    EXPECT_EQ(titlePicture(7017), "app/new00672.png") << "the window's title";
    const ZUPoint rest = node("7017")->getPosition();
    run([this] { official().setWindowAttribute(7017, 1); });
    run([this] { official().onEditBeginInput(11); });
    auto target = movingTo(*node("7017"));
    ASSERT_TRUE(target);
    EXPECT_NEAR(target->x, rest.x, 1e-9);
    EXPECT_GT(target->y, rest.y);
    run([this] { official().onEditEndInput(11); });
    ASSERT_TRUE(movingTo(*node("7017")));
    EXPECT_EQ(*movingTo(*node("7017")), rest);
}

TEST(OfficialFaceValues, SixOptionsElseTen) {
    const std::vector<int> values{getRealMoneyByIndex(0), getRealMoneyByIndex(1), getRealMoneyByIndex(2),
                                  getRealMoneyByIndex(3), getRealMoneyByIndex(4), getRealMoneyByIndex(5),
                                  getRealMoneyByIndex(6), getRealMoneyByIndex(std::nullopt), getRealMoneyByIndex(-1)};
    EXPECT_EQ(values, (std::vector<int>{10, 20, 30, 50, 100, 500, 10, 10, 10}));
}

}  // namespace
