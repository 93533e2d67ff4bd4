/*
 * Checks the VIP window, tag 7019, through the replies that open it and the requests its buttons
 * send. Where the hero matters, a test sets level and award flags with heroAt first, then delivers
 * the experience figures with info, which opens the window, and then reads labels by tag path or
 * presses buttons. Awards are one bit per level, bit 0 for level 1; with the hero's level they
 * decide the page and the claim button's picture.
 */
#include "layer/recharge/vip/vip_data.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/net/routing.h"
#include "layer/framework/look.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

class VipScreenTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "VIPBase"});
        // Drops whatever loading the modules sent, so that a later takeSent sees only what the
        // test itself caused.
        takeSent();
    }
    void heroAt(int level, uint32_t flags) {
        host.hero().setVipLev(level);
        host.hero().setdwAwardFlag(flags);
    }
    // The VIP information as the server sends it (u16 level, u32 experience, u32 next threshold,
    // text, u32), through the reply the host routes.
    void info(uint16_t level, uint32_t exp, uint32_t maxExp) {
        reply(1006, BodyBuilder().u16(1003).u16(level).u32(exp).u32(maxExp).str("msg").u32(0));
    }
    VIPBase& vip() { return *layer->module<VIPBase>(); }
    // A missing button gives an empty text, so the picture checks fail with a message instead of
    // dereferencing null.
    std::string look() const {
        auto button = ZUTypeCast::castNodeToButton(node("7019-14"));
        return button ? button->getBackgroundImage() : "";
    }
    bool tipShown() const {
        NodePtr tip = node("7019-19-92");
        return tip && tip->getIsVisible();
    }
    // Counts the VIP windows on the stack rather than asking whether one is open, since each
    // complete reply adds another.
    int windows() const {
        int n = 0;
        for (int tag : stackTags()) n += tag == 7019;
        return n;
    }
};

TEST_F(VipScreenTest, TheFirstPageAndTheClaimLeadOnByTheClaimState) {
    struct Case {
        int level;
        uint32_t flags;
        int page;
        bool tip;
        const char* look;
    } cases[] = {
        {0, 0, 1, true, "img/new00128.png"},
        {3, 0b101, 2, false, "img/new00127.png"},
        {5, 0b11111, 6, true, "img/new00128.png"},
        {13, 0x1FFF, 13, false, "img/new00135.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        heroAt(c.level, c.flags);
        info(static_cast<uint16_t>(c.level), 30, 50);
        EXPECT_EQ(vip().currentPage(), c.page);
        EXPECT_EQ(tipShown(), c.tip);
        EXPECT_NE(look().find(c.look), std::string::npos) << look();
        // Without closing, the next case's reply would open a second window over this one.
        run([this] { vip().onClickeClose(); });
        EXPECT_EQ(vip().currentPage(), std::nullopt);
    }
    heroAt(0, 0);
    info(0, 30, 50);
    EXPECT_EQ(text("7019-19-92-2"), "20") << "the next level's threshold minus the experience";
    EXPECT_EQ(text("7019-25"), "30/50");
    EXPECT_EQ(text("7019-19-36"), "vip0");
    EXPECT_EQ(text("7019-1-2-1"), "50str0285") << "page 1's money";
    EXPECT_EQ(text("7019-1-3-1"), "1") << "its stamina";
    EXPECT_FALSE(node("7019-1-6-6")) << "an empty slot";
    press("7019-1-3-3");
    press("7019-101");
    EXPECT_EQ(vip().currentPage(), 2);
    EXPECT_EQ(text("7019-1-2-1"), "100str0285");
}

TEST_F(VipScreenTest, AClaimSendsTheLevelAndMovesToTheNextUnclaimedPage) {
    heroAt(3, 0b101);
    info(3, 400, 1000);
    press("7019-14");
    // No answer is delivered here: the page moves on as soon as the claim is sent. Level 2 was the
    // last open one up to level 3, so page 3 follows and shows the claimed picture.
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1006 u16:92 u8:2"});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(vip().currentPage(), 3);
    EXPECT_NE(look().find("img/new00135.png"), std::string::npos);

    // 0x0FFF leaves only bit 12, level 13, open. There is no page after it, so the claim changes
    // the button's picture and not the page.
    heroAt(13, 0x0FFF);
    info(13, 1000000, 1000000);
    EXPECT_EQ(vip().currentPage(), 13);
    press("7019-14");
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1006 u16:92 u8:13"});
    EXPECT_EQ(vip().currentPage(), 13);
    EXPECT_NE(look().find("img/new00135.png"), std::string::npos);
}

TEST_F(VipScreenTest, AClaimAboveTheHerosLevelAsksToRecharge) {
    heroAt(0, 0);
    info(0, 30, 50);
    press("7019-14");
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(text("888889"), "str61891str619020str6191");
    // Clears earlier calls so that the list compared below holds only what the dialog's button
    // makes.
    ZUPay::getSingleton()->clearCalls();
    press("888889-1");
    EXPECT_EQ(ZUPay::getSingleton()->calls(), std::vector<std::string>{"ShowPlatformPayWnd"});
}

TEST_F(VipScreenTest, ArrowsStopAtTheFirstAndLastPage) {
    heroAt(13, 0x1FFF);
    info(13, 0, 0);
    press("7019-101");
    EXPECT_EQ(vip().currentPage(), 13);
    press("7019-102");
    EXPECT_EQ(vip().currentPage(), 12);
    EXPECT_EQ(text("7019-201"), "str20087");
    EXPECT_EQ(text("7019-19-30"), "str0504") << "the window's title";
    heroAt(0, 0);
    info(0, 0, 50);
    press("7019-102");
    EXPECT_EQ(vip().currentPage(), 1);
}

TEST_F(VipScreenTest, TheBarIsCutToTheExperienceAndFullWithoutAThreshold) {
    struct Case {
        uint32_t exp, maxExp;
        const char* figures;
        // 80 of 50 is capped to 50/50 and a full bar, and a threshold of 0 also gives a full bar,
        // where a plain division would have 0 as its divisor.
        double fraction;
    } cases[] = {{25, 50, "25/50", 0.5}, {80, 50, "50/50", 1}, {0, 0, "0/0", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figures);
        info(1, c.exp, c.maxExp);
        EXPECT_EQ(text("7019-25"), c.figures);
        auto bar = ZUTypeCast::castNodeToImage(node("7019-24"));
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->hasRealRect());
        EXPECT_DOUBLE_EQ(bar->getContentSize().width, SX(200) * c.fraction);
        run([this] { vip().onClickeClose(); });
    }
}

TEST_F(VipScreenTest, AHeroAboveTheTopLevelSeesTheThirteenthPage) {
    heroAt(15, 0x1FFF);
    info(15, 0, 0);
    EXPECT_EQ(vip().currentPage(), 13) << "level 14 is claimable but shown on page 13";
    press("7019-14");
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1006 u16:92 u8:13"});
    EXPECT_EQ(vip().currentPage(), 13);
}

TEST_F(VipScreenTest, EveryReplyOpensAScreenAndACutOneNone) {
    info(1, 10, 50);
    info(1, 10, 50);
    EXPECT_EQ(windows(), 2);
    const std::vector<uint8_t> full = BodyBuilder().u16(1).u32(10).u32(50).str("m").u32(0).bytes();
    // The first ten bytes are the level (2), the experience (4) and the threshold (4), so this cut
    // ends exactly before the text.
    host.deliverSubMessage(LuaData_USERINFO_VIP_INFO, {full.begin(), full.begin() + 10});
    EXPECT_EQ(windows(), 3) << "a record without its text opens";
    // Every other cut, from an empty body to one byte short of the full record, must leave the
    // count at 3.
    for (size_t n = 0; n < full.size(); ++n) {
        if (n == 10) continue;  // the text may be left out, and the number after it
        host.deliverSubMessage(LuaData_USERINFO_VIP_INFO, {full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)});
        EXPECT_EQ(windows(), 3) << n;
    }
}

}  // namespace
