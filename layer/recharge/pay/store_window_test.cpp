/*
 * Drives window 7032 through its public entry points and checks what a player would see. Each test
 * sets the app name, the hero's gold or the packages on the host's objects first and then opens
 * the window, because the cards are built from those values at opening. Results are read back
 * through tag paths such as "7032-1-1-3" and through the calls the payment object records.
 */
#include "layer/recharge/pay/store_window.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/kit/navigation.h"
#include "layer/recharge/recharge.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

// SetUp clears the recorded payment calls so that a test sees those it caused itself.
class StoreWindowTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "itunesPayWindow"});
        pay().clearCalls();
    }
    static ZUPay& pay() { return *ZUPay::getSingleton(); }
    // Stores prices from index 0 and the rate and bonus switch under the negative indexes the
    // window reads. The default bonus of 0 leaves the bonus line and its box out.
    void packages(const std::vector<double>& prices, double numerator, double denominator, double bonus = 0) {
        pay().setMoneyAmount(static_cast<int>(prices.size()));
        for (size_t i = 0; i < prices.size(); ++i) pay().setMoneyByIndex(static_cast<int>(i), prices[i]);
        pay().setMoneyByIndex(-999, numerator);
        pay().setMoneyByIndex(-998, denominator);
        pay().setMoneyByIndex(-1000, bonus);
        pay().setMoneyUnitName("RMB");
    }
    void open() { run([] { itunesPayWindow::showItunesWindow(); }); }
    // Adds 1 for each stack entry equal to 7032, so a window pushed twice would count as 2.
    int windows() const {
        int n = 0;
        for (int tag : stackTags()) n += tag == 7032;
        return n;
    }
};

// The first row holds two marks and proves that "_APPSTORE_CN" is tested before "_KAKAO"; the
// lower-case row proves that case counts.
TEST_F(StoreWindowTest, TheEditionPrefixFollowsTheAppNameInOrder) {
    struct Case {
        const char* appName;
        const char* prefix;
    } cases[] = {
        {"game_APPSTORE_CN_KAKAO", "strnycn0"}, {"game_APPSTORE_TW", "strnytw0"}, {"game_APPSTORE_HG", ""},
        {"game_KAKAO", ""},  {"game_APPSTORE_TG", "strnytg0"}, {"game_appstore_cn", "strny0"}, {"", "strny0"},
    };
    for (const Case& c : cases) EXPECT_EQ(storeEditionPrefix(c.appName), c.prefix) << c.appName;

    host.settings().appName = "game_APPSTORE_HG";
    open();
    EXPECT_EQ(windows(), 0) << "those builds buy through their own window";
    EXPECT_EQ(hgPayWindow::getSingleton()->openings(), 1);
}

// Covers both sides of the 100000 limit, and 10 x 10 / 3 = 33.33 cut to 33.
TEST_F(StoreWindowTest, GoldTextsAndPackageGold) {
    EXPECT_EQ(storeGoldText(99999), "99999");
    EXPECT_EQ(storeGoldText(100000), "10str0285");
    EXPECT_EQ(storeGoldText(100000000), "1str0284");
    EXPECT_EQ(storePackageGold(6, 10, 1), 60);
    EXPECT_EQ(storePackageGold(10, 10, 3), 33);
    EXPECT_EQ(storePackageGold(6, 10, 0), std::nullopt) << "no rate: no gold";
}

TEST_F(StoreWindowTest, OneCardPerPackageBuysItsOwnIndex) {
    host.settings().appName = "game_APPSTORE_CN";
    host.hero().heroInfo().dwEMoney = 100000;
    packages({6, 30, 68}, 10, 1);
    open();
    open();
    EXPECT_EQ(windows(), 1) << "opening twice leaves one window";
    EXPECT_EQ(layer->module<ItunesPayWindow>()->countryStr, "strnycn0");
    EXPECT_EQ(text("7032-8-3-5"), "10str0285");
    EXPECT_TRUE(node("7032-1-1-3"));
    EXPECT_FALSE(node("7032-1-1-4"));
    // The path runs window, card area, row, card 3, picture 3; card 3 must buy index 2.
    press("7032-1-1-3-3");  // the picture
    EXPECT_EQ(pay().calls(), std::vector<std::string>{"DoPlatformPay 2"});
    host.hero().heroInfo().dwEMoney = 99999;
    // The open window does not follow the hero's gold by itself, so the label is refreshed before
    // it is read again.
    run([] { initHeroEmoney7032(); });
    EXPECT_EQ(text("7032-8-3-5"), "99999");
}

TEST_F(StoreWindowTest, CardsFromTheSeventhOnShowTheLastPicture) {
    packages({1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 1);
    open();
    for (int card : {1, 6, 7, 9}) {
        auto picture = ZUTypeCast::castNodeToButton(node("7032-1-1-" + std::to_string(card) + "-" + std::to_string(card)));
        // Card 6 expects new00678, from 2 + 6; cards 7 and 9 both expect new00679.
        ASSERT_TRUE(picture) << card;
        EXPECT_NE(picture->getBackgroundImage().find(card < 7 ? "app/new0067" + std::to_string(2 + card) : "app/new00679"),
                  std::string::npos)
            << card;
    }
}

TEST_F(StoreWindowTest, WithoutARateACardShowsNoGoldDigits) {
    packages({6}, 10, 0);
    open();
    ASSERT_TRUE(node("7032-1-1-1-11"));
    EXPECT_TRUE(node("7032-1-1-1-11-1")) << "the gold icon stays";
    EXPECT_FALSE(node("7032-1-1-1-11-2"));
    packages({6}, 10, 1);
    // The new rate shows after the window is closed and opened again, since an open window keeps
    // its cards.
    run([] { removeWindowCtrlByTag(7032); });
    open();
    EXPECT_TRUE(node("7032-1-1-1-11-2"));
}

// The window still opens with no packages; it just has no card 1.
TEST_F(StoreWindowTest, NoPackagesOpenAnEmptyRow) {
    packages({}, 10, 1);
    open();
    EXPECT_EQ(windows(), 1);
    EXPECT_FALSE(node("7032-1-1-1"));
}

}  // namespace
