#include "layer/hud/dispatcher_fixture.h"

#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/global000.h"
#include "layer/guide/guide.h"
#include "layer/hud/services.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

struct RowCase {
    int64_t tag;
    Calls calls;     // what the neighbours were asked, in order
    Calls sent;      // requests the dispatcher sent itself
    bool walkStops;  // the automatic walk stops afterwards
    Calls messages = {};
};

std::string hit(int64_t type) { return "_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:" + std::to_string(type); }
std::string advance(int guide, int step) {
    return "GuidePoint_LuaAddCount(" + std::to_string(guide) + ", " + std::to_string(step) + ")";
}

class Dispatcher : public HudActionsTest {
protected:
    // Presses a tag and checks what its row does.
    void expectRow(const RowCase& c) {
        SCOPED_TRACE("tag " + std::to_string(c.tag));
        forget();
        ZUActivityIndicator::close();
        const int stops = hero().walkStops();
        const int waits = host.indicator().shows;
        click(c.tag);
        EXPECT_EQ(calls(), c.calls);
        EXPECT_EQ(takeSent(), c.sent);
        EXPECT_EQ(host.indicator().shows - waits, c.sent.empty() ? 0 : 1) << "busy indicator";
        EXPECT_EQ(hero().walkStops() - stops, c.walkStops ? 1 : 0) << "walk";
        Calls shown;
        for (const auto& m : messages()) shown.push_back(m);
        Calls expected;
        for (const auto& key : c.messages) expected.push_back(L(key));
        EXPECT_EQ(shown, expected);
    }
};

TEST_F(Dispatcher, EveryRowOpensOrSendsWhatItsFeatureNeeds) {
    buildWithActivityButton();  // for the rows that open the activity popup
    const RowCase rows[] = {
        {MAINBTN_HERO,
         {"GuidePoint_AddGoods()", "GuidePoint_removeGoods()", advance(1, 0), advance(18, 0), advance(19, 0)},
         {},
         true},
        {hud::kRechargeRebateKey, {"ActivityAll_ShowActivityDetailWndWithUnlockType(10052)"}, {}, true},
        {MAINBTN_GUILD_WAR, {"armyGroupFight3_showArmyGroupFight3Wnd()"}, {"_MSG_SYNWAR u16:ACTION_TRIBEWAR_PAIR_INFO"},
         false},
        {UNLOCK_TYPE_ELITEWEAPONS, {"ShadowFlare_sendOpenShadowFlareMsg()"}, {}, false},
        {UNLOCK_TYPE_KITS, {"DayKit_sendData(42)"}, {}, true},
        {UNLOCK_TYPE_VIP_PERFERENCE_SHOP, {"VIPShop.SendCloseEffect()", "allshop.showWnd()"}, {}, false},
        {MAINBTN_WORLD_MAP, {"showWorldMapController()"}, {}, true},
        {MAINBTN_TASK, {"Task_onMainInterfaceBtnClick(1007)"}, {}, false},
        {MAINBTN_QUEST_LOG, {"createTaskWnd()"}, {}, true},
        {MAINBTN_REWARD, {advance(9, 0), advance(4, 0), advance(10, 0), advance(17, 0), "showTopBtn()"}, {}, false},
        {MAINBTN_ACTIVITY, {}, {}, false, {"str3000"}},
        {UNLOCK_TYPE_EQUIP_STRENGTHEN, {"Equipmentstrengthen_showEquipmentstrengthenWnd(nil)"}, {}, true},
        {UNLOCK_TYPE_SEVEN_GIFT, {advance(4, 1), "chargeFirst_sendseven_true()", "newsevenday_init()"}, {}, false},
        {UNLOCK_TYPE_TYPE9, {advance(16, 0), "cornucopia_ClickBtn()"}, {}, true},
        {UNLOCK_TYPE_TYPE10, {"cornucopia_ClickBtn()"}, {}, false},
        {UNLOCK_TYPE_TYPE7, {"cornucopia_ClickBtn()"}, {}, false},
        {UNLOCK_TYPE_RECRUITPARTNER, {"BlowRecruit_showBlowRecruitWnd()", "GuidePoint_AddBlowRecruit()"}, {}, true},
        {UNLOCK_TYPE_TYPE4, {"Hunter_showHunterWnd()"}, {}, true},
        {UNLOCK_TYPE_SKILL, {"AutomaticGrinding_sendAutomaticGrindingInfo()"}, {}, false},
        {UNLOCK_TYPE_FRIEND, {"NewFriends_showNewFriendsWnd()"}, {}, true},
        {UNLOCK_TYPE_MAIL, {"open_MailScreen()"}, {}, true},
        {UNLOCK_TYPE_ADDUP_ONLINE_GIFT, {"GuidePoint_topGuide()", advance(9, 1)}, {hit(UNLOCK_TYPE_ADDUP_ONLINE_GIFT)},
         false},
        {UNLOCK_TYPE_DEVIL_COPY, {advance(8, 0), "challengeView_sendData()"}, {}, false},
        {UNLOCK_TYPE_HERO_COPY, {advance(8, 0), "challengeView_sendData()"}, {}, false},
        {UNLOCK_TYPE_EVERYDAYE_TASK, {"TaskForDay_sendEverydayTask()"}, {}, true},
        {UNLOCK_TYPE_TYPE8, {"TaskForDay_sendEverydayTask()"}, {}, true},
        {UNLOCK_TYPE_TYPE2, {"GoodDeed_sendData(nil)"}, {}, false},
        {UNLOCK_TYPE_RANK, {"RankInt_sendData()"}, {}, true},
        {UNLOCK_TYPE_AREAN, {advance(8, 0), "challengeView_sendData()"}, {}, true},
        {UNLOCK_TYPE_MEET_FAIRY, {}, {}, false, {"str3000"}},
        {UNLOCK_TYPE_WOLRD_BOSS, {advance(22, 0), "PopularActivities_sendOpenWorldEvent()"}, {}, true},
        {UNLOCK_TYPE_TYPE12, {advance(22, 0), "PopularActivities_sendOpenWorldEvent()"}, {}, true},
        {UNLOCK_TYPE_TREASURE, {"treasure.showTreasureWnd()"}, {}, true},
        {UNLOCK_TYPE_FIRST_RECHARGE_GIFT, {advance(12, 1), "ChargeFirst.showWnd()"}, {}, false},
        {UNLOCK_TYPE_RECHARGE_GIFT, {"recharge_sendData()"}, {}, false},
        {UNLOCK_TYPE_TRIBE, {"open_SocietyScreen()"}, {}, true},
        {UNLOCK_TYPE_TEAM, {"BattleTeam.openBattleTeamWnd()"}, {}, true},
        {UNLOCK_TYPE_TYPE1, {}, {"_MSG_USERINFO u16:USERINFO_EVERYAWARD_UPDATA_GIFT u8:1"}, false},
        {UNLOCK_TYPE_ITEM_SOUL, {"SoulJade_ShowWndSoulJade()"}, {}, false},
        {UNLOCK_TYPE_WING, {"Wings_showWnd()"}, {}, false},
        {UNLOCK_TYPE_VIP_GIFT, {}, {"_MSG_USERINFO u16:USERINFO_VIP_INFO"}, false},
        {UNLOCK_TYPE_ARENA_GIFT, {"GuidePoint_topGuide()"}, {"_MSG_USERINFO u16:USERINFO_EVERYAWARD_UPDATA_GIFT u8:2"},
         false},
        {UNLOCK_TYPE_MAGIC_LEVELUP, {"SkillNode1_showMainInterfaceSkill()"}, {}, true},
        {UNLOCK_TYPE_COLLECTMONEY, {"salary_Click()"}, {}, false},
        {UNLOCK_TYPE_PRODUCE_MAGIC_DRUG, {"sanlogin_qql()"}, {}, false},
        {UNLOCK_TYPE_CELADON, {}, {}, false, {"str3000"}},
        {UNLOCK_TYPE_TIRNED_AWARD, {}, {hit(UNLOCK_TYPE_TIRNED_AWARD)}, false},
        {UNLOCK_TYPE_MOODS_GIFT, {}, {}, false},  // no record: nothing to hand out
        {UNLOCK_TYPE_FRIENDS_GIFT, {}, {}, false},
        {UNLOCK_TYPE_SIGN_IN, {"DailyAttend_sendData()"}, {}, false},
        {UNLOCK_TYPE_ACHIEVE_AWARD, {"showGuideStep(" + std::to_string(GUIDE_TYPE_MONEY_SYMBOL) + ", -1)"},
         {"_MSG_ACHIEVE u16:ACHIEVEMENT_ACTION_GET_INFO"}, false},
        {UNLOCK_TYPE_SOCIATY_WAR_AWARD, {}, {"_MSG_TRIBE u16:MSG_SOCIATY_WAR_AWARD"}, false},
        {WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, {"DayChargeFirst.sendGiftMSG()"}, {}, true},
        {UNLOCK_TYPE_HORSE, {"Mounts.reqWndMsg()"}, {}, false},
        {UNLOCK_TYPE_LEVGIFT, {"LevGiftWnd.reqWnd()"}, {}, false},
        {UNLOCK_TYPE_FIRSTRUSHED_GIFT, {"ActivityAll_showNewSeverWnd()"}, {}, false},
        // tags that name no feature
        {0, {}, {}, false},
        {-5000, {}, {}, false},  // the "no new function" mark itself
        {99999, {}, {}, false},
        {UNLOCK_TYPE_TYPE13, {}, {}, false},
        {UNLOCK_TYPE_BORROW_ARROW_EX, {}, {}, false},
        {MAINBTN_HERO + 10000, {}, {}, false},
    };
    for (const RowCase& c : rows) expectRow(c);
}

TEST_F(Dispatcher, HeroButtonOpensTheRoleWindowOnItsFirstPage) {
    hero().setOpenBagType(1);
    click(MAINBTN_HERO);
    EXPECT_EQ(hero().getOpenBagType(), 0);
    ASSERT_NE(getMainInterface(), nullptr);
    EXPECT_EQ(getMainInterface()->actions(), (std::vector<std::string>{"onClickHero(1001)"}));
}

TEST_F(Dispatcher, TheAchievementRequestLeavesBeforeTheGuideEndsAndTheIndicatorShows) {
    size_t sentWhenGuideEnded = 99;
    bool waitingWhenGuideEnded = true;
    host.onTrace = [&](const std::string& line) {
        if (line.starts_with("pending: showGuideStep(")) {
            sentWhenGuideEnded = sent().size();
            waitingWhenGuideEnded = host.indicator().shown;
        }
    };
    click(UNLOCK_TYPE_ACHIEVE_AWARD);
    host.onTrace = nullptr;
    EXPECT_EQ(sentWhenGuideEnded, 1u);
    EXPECT_FALSE(waitingWhenGuideEnded);
    EXPECT_TRUE(indicatorShown());
}

TEST_F(Dispatcher, WithoutASenderTheDispatchersOwnRequestsDoNothing) {
    host.setSenderPresent(false);
    for (int64_t tag : {int64_t{UNLOCK_TYPE_ACHIEVE_AWARD}, int64_t{UNLOCK_TYPE_TYPE1}}) click(tag);
    EXPECT_EQ(calls(), Calls{});  // not even the money-symbol guide ends
    EXPECT_FALSE(indicatorShown());
}

TEST_F(Dispatcher, PrisonMapRefusesItsFourFeatures) {
    const int64_t gated[] = {UNLOCK_TYPE_KITS, UNLOCK_TYPE_AREAN, UNLOCK_TYPE_WOLRD_BOSS, UNLOCK_TYPE_TYPE12,
                             UNLOCK_TYPE_TEAM};
    for (uint32_t mapId : {1080400u, 1080450u, 1080499u}) {
        host.mapInfo().setMapID(mapId);
        for (int64_t tag : gated) {
            SCOPED_TRACE("map " + std::to_string(mapId) + " tag " + std::to_string(tag));
            forget();
            const int stops = hero().walkStops();
            click(tag);
            EXPECT_EQ(calls(), Calls{});  // no opener, no guide advance
            EXPECT_EQ(messages(), Calls{L("str20047")});
            EXPECT_EQ(hero().walkStops(), stops);
        }
    }
    // The next map on: everything opens again; other features were never refused there.
    host.mapInfo().setMapID(1080500);
    forget();
    click(UNLOCK_TYPE_TEAM);
    EXPECT_EQ(calls(), Calls{"BattleTeam.openBattleTeamWnd()"});
    host.mapInfo().setMapID(1080400);
    forget();
    click(UNLOCK_TYPE_MAIL);
    EXPECT_EQ(calls(), Calls{"open_MailScreen()"});
    EXPECT_EQ(messages(), Calls{});
}

TEST_F(Dispatcher, ArenaOnACampaignWarMapTellsWhyButStillAdvancesAndStops) {
    host.mapInfo().setMapKind(MAPTYPE_SYN_CAMPAIGN_WAR);
    const int stops = hero().walkStops();
    click(UNLOCK_TYPE_AREAN);
    EXPECT_EQ(calls(), Calls{advance(8, 0)});
    EXPECT_EQ(messages(), Calls{L("str3266")});
    EXPECT_EQ(hero().walkStops(), stops + 1);
}

// The stamina gift is refused while the stamina is at its cap: 200, or 250 with any VIP level.
TEST_F(Dispatcher, StaminaGiftIsRefusedWhileTheStaminaIsFull) {
    struct Case {
        int vip, stamina;
        int32_t photo;
        uint8_t byFlag;
        bool claims;
    } cases[] = {
        {0, 199, 5052, 1, true},  {0, 200, 5052, 1, false}, {1, 249, 5052, 1, true},
        {1, 250, 5052, 1, false}, {3, 999, 5052, 0, true},  // not due yet: nothing is lost
        {0, 999, 0, 1, true},                                // no button: the test does not apply
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("vip " + std::to_string(c.vip) + " stamina " + std::to_string(c.stamina));
        if (auto* root = getRunningScene()->getUINode()) root->removeChildByTag(kPointSlotTag);
        hero().setVipLev(c.vip);
        hero().setStamina(c.stamina);
        record(UNLOCK_TYPE_TIRNED_AWARD, c.photo, c.byFlag);
        forget();
        click(UNLOCK_TYPE_TIRNED_AWARD);
        EXPECT_EQ(takeSent(), c.claims ? Calls{hit(UNLOCK_TYPE_TIRNED_AWARD)} : Calls{});
        auto dialog = std::dynamic_pointer_cast<MessageWindow>(node(std::to_string(kPointSlotTag)));
        EXPECT_EQ(dialog != nullptr, !c.claims);
        if (dialog) {
            EXPECT_EQ(dialog->getText(), L("str0511"));
            EXPECT_EQ(dialog->getContentType(), WIN_AUTO_CLOSE);
        }
    }
}

TEST_F(Dispatcher, TheNewFunctionsRingGoesOutBeforeItsFeatureOpens) {
    open(UNLOCK_TYPE_MAIL, 5020);
    build();
    const std::string mail = "5918-5933-2-" + std::to_string(UNLOCK_TYPE_MAIL);
    run([] { setNewFunctionType(UNLOCK_TYPE_MAIL, true); });
    ASSERT_TRUE(ringOn(mail));
    bool ringOnWhenOpened = true;
    host.onTrace = [&](const std::string& line) {
        if (line == "pending: open_MailScreen()") ringOnWhenOpened = ringOn(mail);
    };
    click(UNLOCK_TYPE_MAIL);
    host.onTrace = nullptr;
    EXPECT_FALSE(ringOnWhenOpened);
    EXPECT_EQ(getFunctionTipType(), kNoFunctionTipType);
}

TEST_F(Dispatcher, ButtonsOfTheMainScreenReachTheDispatcher) {
    open(UNLOCK_TYPE_MAIL, 5020);
    open(UNLOCK_TYPE_HORSE, 5012);
    build();
    forget();
    press("5918-5933-2-" + std::to_string(UNLOCK_TYPE_MAIL));
    press("5918-5933-1-" + std::to_string(UNLOCK_TYPE_HORSE));
    press("5918-5933-2-1009");
    EXPECT_EQ(calls(), (Calls{"open_MailScreen()", "Mounts.reqWndMsg()", "createTaskWnd()"}));
}

TEST_F(Dispatcher, SettingsButtonOpensTheAccountWindow) {
    loadModules({"AccountController"});
    const int stops = hero().walkStops();
    click(MAINBTN_SYSTEM);
    EXPECT_EQ(hero().walkStops(), stops + 1);
    EXPECT_EQ(stackTags(), std::vector<int>{2012});
}

// ---- client-version gates

using DispatcherAt364 = HudActionsAt<364>;
TEST_F(DispatcherAt364, EliteWeaponWaitsForVersion365Silently) {
    click(UNLOCK_TYPE_ELITEWEAPONS);
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(messages(), Calls{});
}

using DispatcherAt339 = HudActionsAt<339>;
TEST_F(DispatcherAt339, MountsWaitForVersion340) {
    click(UNLOCK_TYPE_HORSE);
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(messages(), Calls{L("str30356")});
}

using DispatcherAt340 = HudActionsAt<340>;
TEST_F(DispatcherAt340, MountsOpenFromVersion340) {
    click(UNLOCK_TYPE_HORSE);
    EXPECT_EQ(calls(), Calls{"Mounts.reqWndMsg()"});
    EXPECT_EQ(messages(), Calls{});
}

// Up to version 328 the reward group hangs under the reward button; a press in it closes it.
template <int Version>
class RewardPopup : public HudActionsAt<Version> {
protected:
    NodePtr rewardButton() { return this->node("5918-5932-1010"); }
    void putPopup() {
        this->build();
        auto popup = ZUNode::node();
        rewardButton()->addChild(popup, 1000, hud::TAG_REWARD_POPUP);
    }
};

using RewardPopupAt328 = RewardPopup<328>;
TEST_F(RewardPopupAt328, APressInTheGroupClosesThePopupFirst) {
    putPopup();
    bool popupWhenClaimed = true;
    host.onTrace = [&](const std::string& line) {
        if (line == "pending: DailyAttend_sendData()") popupWhenClaimed = node("5918-5932-1010-5914") != nullptr;
    };
    click(UNLOCK_TYPE_SIGN_IN);
    host.onTrace = nullptr;
    EXPECT_FALSE(popupWhenClaimed);
    // A tag outside the group leaves a popup alone.
    putPopup();
    click(UNLOCK_TYPE_MAIL);
    EXPECT_NE(node("5918-5932-1010-5914"), nullptr);
}

using RewardPopupAt329 = RewardPopup<329>;
TEST_F(RewardPopupAt329, FromVersion329ThePopupIsNotLookedFor) {
    putPopup();
    click(UNLOCK_TYPE_SIGN_IN);
    EXPECT_NE(node("5918-5932-1010-5914"), nullptr);
}

}  // namespace
