#include "layer/hud/dispatcher_fixture.h"

#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/friend/friend.h"
#include "layer/guide/guide.h"
#include "layer/hud/services.h"
#include "layer/login/login.h"
#include "layer/recharge/recharge.h"
#include "tests/support/case_version.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

struct RowCase {
    int64_t tag;
    std::vector<int> opens;  // windows the press put on the stack, above those open before
    Calls sent;      // requests the dispatcher sent itself
    bool walkStops;  // the automatic walk stops afterwards
    Calls messages = {};
    int shows = -1;  // busy indicators put up; -1: one when anything was sent
};

// The mount window's two opening requests: the skills, then the attributes.
const std::string kMountSkillQuery = "_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE u32:0";
const std::string kMountAttrQuery = "_MSG_MATERIALMADE u16:EQUIPMADE_HORSE_ATTR_INFO u32:0";
const std::string kEliteQuery = "_MSG_WINGSFANTASY u16:WINGFANTASYTYPE_ELITEWEAPONSINFO";

std::string hit(int64_t type) { return "_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:" + std::to_string(type); }

class Dispatcher : public HudActionsTest {
protected:
    // Presses a tag and checks what its row does.
    void expectRow(const RowCase& c) {
        SCOPED_TRACE("tag " + std::to_string(c.tag));
        forget();
        ZUActivityIndicator::close();
        const int stops = hero().walkStops();
        const int waits = host.indicator().shows;
        std::vector<int> stack = stackTags();
        click(c.tag);
        stack.insert(stack.end(), c.opens.begin(), c.opens.end());
        EXPECT_EQ(stackTags(), stack) << "windows";
        EXPECT_EQ(takeSent(), c.sent);
        EXPECT_EQ(host.indicator().shows - waits, c.shows >= 0 ? c.shows : c.sent.empty() ? 0 : 1) << "busy indicator";
        EXPECT_EQ(hero().walkStops() - stops, c.walkStops ? 1 : 0) << "walk";
        Calls shown;
        for (const auto& m : messages()) shown.push_back(m);
        Calls expected;
        for (const auto& key : c.messages) expected.push_back(L(key));
        EXPECT_EQ(shown, expected);
    }
};

TEST_F(Dispatcher, EveryRowOpensOrSendsWhatItsFeatureNeeds) {
    loadModules({"LevGiftWnd"});
    buildWithActivityButton();  // for the rows that open the activity popup
    const RowCase rows[] = {
        {MAINBTN_HERO, {2011}, {}, true},  // the role window
        // the event detail 9105: the highlight report of the operating events, no indicator
        {hud::kRechargeRebateKey, {9105}, {"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:215"}, true, {}, 0},
        // the bracket (not loaded here): TheGuildWarButtonOpensTheBracket
        {MAINBTN_GUILD_WAR, {}, {"_MSG_SYNWAR u16:ACTION_TRIBEWAR_PAIR_INFO"}, false},
        {UNLOCK_TYPE_ELITEWEAPONS, {}, {"_MSG_WINGSFANTASY u16:WINGFANTASYTYPE_ELITEWEAPONSINFO"}, false},
        {UNLOCK_TYPE_KITS, {}, {}, true},  // the daily kit (not loaded here): TheDailyKitAsksTheActivityList
        // the mall
        {UNLOCK_TYPE_VIP_PERFERENCE_SHOP, {12014}, {"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:202"}, false, {}, 0},
        {MAINBTN_WORLD_MAP, {}, {}, true},  // the world map's own tests open it
        {MAINBTN_TASK, {}, {}, false},  // no quick quest yet (TheTaskButtonWalksToTheFirstQuickQuest)
        // the quest log
        {MAINBTN_QUEST_LOG, {1000}, {"_MSG_ACTQUEST u16:ACTQUEST_CURRENDTQUEST_QUERY_BYLABEL u8:1 u8:255"}, true},
        {MAINBTN_REWARD, {}, {}, false},  // the reward hall (not loaded here): TheRewardButtonOpensTheFilledHall
        {MAINBTN_ACTIVITY, {}, {}, false, {"str3000"}},
        // the workshop (not loaded here): TheStrengthenRowOpensTheWorkshop
        {UNLOCK_TYPE_EQUIP_STRENGTHEN, {}, {}, true},
        // the seven-day window (not loaded here): TheSevenDayButtonMarksAndOpensTheGift
        {UNLOCK_TYPE_SEVEN_GIFT, {}, {}, false},
        // the coin window 9002: the mine information is asked; the next two find it open
        {UNLOCK_TYPE_TYPE9, {9002}, {"_MSG_MEETFAIRY u16:76"}, true, {}, 0},
        {UNLOCK_TYPE_TYPE10, {}, {}, false},
        {UNLOCK_TYPE_TYPE7, {}, {}, false},
        {UNLOCK_TYPE_RECRUITPARTNER, {7020}, {}, true},  // the partner window (TheRecruitRowOpensThePartnerWindow)
        {UNLOCK_TYPE_TYPE4, {6004}, {}, true},  // the fate-grid window (TheFateGridRowOpensTheFateGridWindow)
        {UNLOCK_TYPE_SKILL, {}, {"_MSG_TRAINING u16:12"}, false, {}, 0},  // asked without the busy indicator
        {UNLOCK_TYPE_FRIEND, {4301}, {}, true},  // the friends window (TheFriendsAndMailRowsOpenTheirWindows)
        {UNLOCK_TYPE_MAIL, {}, {}, true, {"str6291"}},  // the mailbox's own refusal: mail is locked here
        {UNLOCK_TYPE_ADDUP_ONLINE_GIFT, {}, {hit(UNLOCK_TYPE_ADDUP_ONLINE_GIFT)},
         false},
        {UNLOCK_TYPE_DEVIL_COPY, {}, {"_MSG_INSTANCE_MENU u16:MSG_SEND_MENU_INFO"}, false},
        {UNLOCK_TYPE_HERO_COPY, {}, {"_MSG_INSTANCE_MENU u16:MSG_SEND_MENU_INFO"}, false},
        {UNLOCK_TYPE_EVERYDAYE_TASK, {}, {"_MSG_ACTQUEST u16:ACTQUEST_SEND_EVERYDAY_QUEST_INFO"}, true},
        {UNLOCK_TYPE_TYPE8, {}, {"_MSG_ACTQUEST u16:ACTQUEST_SEND_EVERYDAY_QUEST_INFO"}, true},
        {UNLOCK_TYPE_TYPE2, {}, {}, false},  // the good deeds (not loaded here): TheGoodDeedButtonAsksTheState
        {UNLOCK_TYPE_RANK, {}, {"_MSG_RANK u8:ACT_OPEN_RANK"}, true},
        {UNLOCK_TYPE_AREAN, {}, {"_MSG_INSTANCE_MENU u16:MSG_SEND_MENU_INFO"}, true},
        {UNLOCK_TYPE_MEET_FAIRY, {}, {}, false, {"str3000"}},
        {UNLOCK_TYPE_WOLRD_BOSS, {}, {"_MSG_USERINFO u16:USERINFO_OPEN_WORLD_EVENT"}, true},
        {UNLOCK_TYPE_TYPE12, {}, {"_MSG_USERINFO u16:USERINFO_OPEN_WORLD_EVENT"}, true},
        {UNLOCK_TYPE_TREASURE, {7021}, {}, true},  // the treasure board (TheTreasureRowOpensTheTreasureBoard)
        // the first-recharge gift
        {UNLOCK_TYPE_FIRST_RECHARGE_GIFT,
         {4423},
         {"_MSG_GIFTINFO u16:GIFTINFO_FIRST_RECHARGE_FLAG", "_MSG_GIFTINFO u16:GIFTINFO_FIRST_RECHARE_DETAIL"},
         false},
        // the recharge reward tiers: their state, then their tiers, under one busy indicator
        {UNLOCK_TYPE_RECHARGE_GIFT, {}, {"_MSG_GIFTINFO u16:GIFTINFO_RECHARE_GIFT_FLAG", "_MSG_GIFTINFO u16:GIFTINFO_RECHARE_DETAIL"},
         false, {}, 1},
        // the guild window of a player without one
        {UNLOCK_TYPE_TRIBE, {8012}, {"_MSG_TRIBE u16:MSG_SOCIATY_LIST"}, true},
        {UNLOCK_TYPE_TEAM, {}, {"_MSG_TEAM u16:MSG_TEAM_OPEN_COPY_TEAM"}, true},
        {UNLOCK_TYPE_TYPE1, {}, {"_MSG_USERINFO u16:USERINFO_EVERYAWARD_UPDATA_GIFT u8:1"}, false},
        {UNLOCK_TYPE_ITEM_SOUL, {4201}, {}, false},  // opens window 4201 (TheSoulJadeButtonOpensItsWindow)
        {UNLOCK_TYPE_WING, {7034}, {"_MSG_MATERIALMADE u16:EQUIPMADE_FEATHER_PRICE"}, false},  // the wing window
        {UNLOCK_TYPE_VIP_GIFT, {}, {"_MSG_USERINFO u16:USERINFO_VIP_INFO"}, false},
        {UNLOCK_TYPE_ARENA_GIFT, {}, {"_MSG_USERINFO u16:USERINFO_EVERYAWARD_UPDATA_GIFT u8:2"},
         false},
        // the role window, open already, turns to its skill tab (SkillButtonOpensTheRoleWindowOnItsSkillTab)
        {UNLOCK_TYPE_MAGIC_LEVELUP, {}, {}, true},
        {UNLOCK_TYPE_COLLECTMONEY, {9006}, {"_MSG_USERINFO u16:USERINFO_EVERYAWARD_GIFT"}, false},  // the daily salary
        // the chooser (not loaded here): TheMagicDrugButtonOpensTheMinigameChooser
        {UNLOCK_TYPE_PRODUCE_MAGIC_DRUG, {}, {}, false},
        {UNLOCK_TYPE_CELADON, {}, {}, false, {"str3000"}},
        {UNLOCK_TYPE_TIRNED_AWARD, {}, {hit(UNLOCK_TYPE_TIRNED_AWARD)}, false},
        {UNLOCK_TYPE_MOODS_GIFT, {}, {}, false},  // no record: nothing to hand out
        {UNLOCK_TYPE_FRIENDS_GIFT, {}, {}, false},
        {UNLOCK_TYPE_SIGN_IN, {}, {"_MSG_GIFTINFO u16:GIFTINFO_SEND_GIFT_INFO_BEGIN"}, false},
        // (it also ends the money-symbol guide: TheAchievementRequestLeavesBeforeTheGuideEnds...)
        {UNLOCK_TYPE_ACHIEVE_AWARD, {}, {"_MSG_ACHIEVE u16:ACHIEVEMENT_ACTION_GET_INFO"}, false},
        {UNLOCK_TYPE_SOCIATY_WAR_AWARD, {}, {"_MSG_TRIBE u16:MSG_SOCIATY_WAR_AWARD"}, false},
        {WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, {}, {"_MSG_EVENTAWARD u16:EVENTAWARD_QUERY u8:21"}, true},
        {UNLOCK_TYPE_HORSE, {}, {kMountSkillQuery, kMountAttrQuery}, false, {}, 2},
        {UNLOCK_TYPE_LEVGIFT, {}, {"_MSG_GIFTINFO u16:GIFTINFO_LEVEGIFT"}, false},  // the growth gift asks its content
        {UNLOCK_TYPE_FIRSTRUSHED_GIFT, {6015}, {}, false},  // the new-server notice 6015 (its own tests)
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

TEST_F(Dispatcher, TheRewardButtonOpensTheFilledHall) {
    loadModules({"GetPrice"});
    click(MAINBTN_REWARD);
    EXPECT_EQ(stackTags(), std::vector<int>{11003});
    auto awards = ZUTypeCast::as<ZUListBox>(node("11003-1"));
    ASSERT_TRUE(awards);
    EXPECT_EQ(awards->itemCount(), 1) << "the gift-code row";
}

TEST_F(Dispatcher, TheGuildWarButtonOpensTheBracket) {
    loadModules({"armyGroupFight3"});
    click(MAINBTN_GUILD_WAR);
    EXPECT_EQ(stackTags(), std::vector<int>{4223});
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_SYNWAR u16:ACTION_TRIBEWAR_PAIR_INFO"});
}

TEST_F(Dispatcher, TheDailyKitAsksTheActivityList) {
    loadModules({"DayKit"});
    loadBeginnerGuide(GUIDE_TYPE_MONEY_SYMBOL);
    forget();
    const int waits = host.indicator().shows;
    click(42);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent()[0].type, 1705);
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{0x00, 0x00}));
    // The list request leaves before the money-symbol guide ends.
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTIVE u16:ACTION_ACTIVE_SHOW", beginnerGuideEnd(GUIDE_TYPE_MONEY_SYMBOL)}));
    EXPECT_EQ(host.indicator().shows - waits, 1);
    click(42);
    EXPECT_EQ(takeSent().size(), 1u) << "each press asks again";
    EXPECT_EQ(host.indicator().shows - waits, 2);
}

TEST_F(Dispatcher, TheGoodDeedButtonAsksTheState) {
    loadModules({"GoodDeed"});
    click(UNLOCK_TYPE_TYPE2);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{0x60, 0x00}));
    EXPECT_TRUE(indicatorShown());
}

TEST_F(Dispatcher, TheMagicDrugButtonOpensTheMinigameChooser) {
    loadModules({"sanlogin", "NewFairy"});
    click(UNLOCK_TYPE_PRODUCE_MAGIC_DRUG);
    EXPECT_EQ(stackTags(), std::vector<int>{9007});
    forget();
    press("9007-10007");
    EXPECT_EQ(stackTags(), std::vector<int>{9104}) << "the fairy button closes the chooser and opens the fairy";
}

TEST_F(Dispatcher, TheSevenDayButtonMarksAndOpensTheGift) {
    loadModules({"newsevenday"});
    click(UNLOCK_TYPE_SEVEN_GIFT);
    EXPECT_EQ(stackTags(), std::vector<int>{12006});
    EXPECT_TRUE(chargeFirst_sendseven()) << "the seven-day mark is set";
}

TEST_F(Dispatcher, HeroButtonOpensTheRoleWindowOnItsFirstPage) {
    hero().setOpenBagType(1);
    click(MAINBTN_HERO);
    EXPECT_EQ(hero().getOpenBagType(), 0);
    ASSERT_NE(getMainInterface(), nullptr);
    EXPECT_EQ(getMainInterface()->actions(), (std::vector<std::string>{"onClickHero(1001)"}));
}

TEST_F(Dispatcher, SkillButtonOpensTheRoleWindowOnItsSkillTab) {
    hero().setOpenBagType(0);
    click(UNLOCK_TYPE_MAGIC_LEVELUP);
    EXPECT_EQ(hero().getOpenBagType(), 1);
    ASSERT_NE(getMainInterface(), nullptr);
    EXPECT_EQ(getMainInterface()->actions(), (std::vector<std::string>{"onClickHero(1001)"}));
    EXPECT_EQ(stackTags(), std::vector<int>{2011});
    auto tabs = ZUTypeCast::castNodeToMultiPage(node("2011-10"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->selectedPageIndex(), 1) << "selected once the window's push has ended";
}

TEST_F(Dispatcher, TheAchievementRequestLeavesBeforeTheGuideEndsAndTheIndicatorShows) {
    loadBeginnerGuide(GUIDE_TYPE_MONEY_SYMBOL);
    std::vector<bool> waitingAtEachSend;
    host.senderState().onSent = [&](const SentRequest&) { waitingAtEachSend.push_back(host.indicator().shown); };
    click(UNLOCK_TYPE_ACHIEVE_AWARD);
    host.senderState().onSent = nullptr;
    EXPECT_EQ(takeSent(),
              (Calls{"_MSG_ACHIEVE u16:ACHIEVEMENT_ACTION_GET_INFO", beginnerGuideEnd(GUIDE_TYPE_MONEY_SYMBOL)}));
    EXPECT_EQ(waitingAtEachSend, (std::vector<bool>{false, false}));
    EXPECT_TRUE(indicatorShown());
}

TEST_F(Dispatcher, WithoutASenderTheDispatchersOwnRequestsDoNothing) {
    loadBeginnerGuide(GUIDE_TYPE_MONEY_SYMBOL);
    host.setSenderPresent(false);
    for (int64_t tag : {int64_t{UNLOCK_TYPE_ACHIEVE_AWARD}, int64_t{UNLOCK_TYPE_TYPE1}}) click(tag);
    EXPECT_TRUE(isGuideCanStart(GUIDE_TYPE_MONEY_SYMBOL));  // not even the money-symbol guide ends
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
            EXPECT_EQ(takeSent(), Calls{}) << "no opener asks anything";
            EXPECT_EQ(messages(), Calls{L("str20047")});
            EXPECT_EQ(hero().walkStops(), stops);
        }
    }
    // The next map on: everything opens again; other features were never refused there.
    host.mapInfo().setMapID(1080500);
    forget();
    click(UNLOCK_TYPE_TEAM);
    EXPECT_EQ(takeSent(), Calls{"_MSG_TEAM u16:MSG_TEAM_OPEN_COPY_TEAM"});
    host.mapInfo().setMapID(1080400);
    map().setUnlocked(UNLOCK_TYPE_MAIL, true);
    forget();
    click(UNLOCK_TYPE_MAIL);
    EXPECT_EQ(stackTags(), std::vector<int>{8006});
    EXPECT_EQ(titlePicture(8006), "img/new00421.png") << "the window's title";
    EXPECT_EQ(messages(), Calls{});
}

// The rows that tell the pointer guide of a press: the current guide moves on when it stands at
// the row's step, whatever guide the row means.
TEST_F(Dispatcher, RowsMoveThePointerGuideOnAtTheirStep) {
    buildWithActivityButton();
    loadModules({"GuidePoint"});
    struct Case {
        int64_t tag;
        int step;
    };
    const Case cases[] = {
        {MAINBTN_HERO, 0},           {MAINBTN_REWARD, 0},          {UNLOCK_TYPE_SEVEN_GIFT, 1},
        {UNLOCK_TYPE_TYPE9, 0},      {UNLOCK_TYPE_ADDUP_ONLINE_GIFT, 1}, {UNLOCK_TYPE_DEVIL_COPY, 0},
        {UNLOCK_TYPE_HERO_COPY, 0},  {UNLOCK_TYPE_AREAN, 0},       {UNLOCK_TYPE_WOLRD_BOSS, 0},
        {UNLOCK_TYPE_TYPE12, 0},     {UNLOCK_TYPE_FIRST_RECHARGE_GIFT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.tag));
        for (int at : {c.step, c.step + 1}) {  // at its step it moves on; a step further it stays
            run([] {
                GuidePoint_FreeAllData();
                guide_point::startGuide(GUIDE_TYPE_SevenDay, GuidePoint_createSevenDay());
            });
            guide_point::record(GUIDE_TYPE_SevenDay)->num = at;
            click(c.tag);
            EXPECT_EQ(guide_point::record(GUIDE_TYPE_SevenDay)->num, at == c.step ? at + 1 : at);
        }
    }
    // The recruit button moves the partner guide from its first step.
    run([] {
        GuidePoint_FreeAllData();
        guide_point::startGuide(GUIDE_TYPE_BlowRecruit, GuidePoint_createBlowRecruit());
    });
    click(UNLOCK_TYPE_RECRUITPARTNER);
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_BlowRecruit)->num, 1);
}

TEST_F(Dispatcher, TheHeroButtonTakesTheGiftArrowAndStartsTheGrowthGiftGuide) {
    loadModules({"GuidePoint"});
    hero().setLevel(25);
    BagItem gift;
    gift.id = 1;
    gift.idType = 3461000142u;
    gift.place = 3;
    host.bag().addItem(gift);
    build();
    ASSERT_TRUE(node("5918-5933-1-1001-2000"));  // the bar offered the arrow when it built the button
    click(MAINBTN_HERO);
    EXPECT_FALSE(node("5918-5933-1-1001-2000"));
    ASSERT_TRUE(guide_point::record(GUIDE_TYPE_Goods));
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_Goods)->num, 1);  // the same press moved it on
}

TEST_F(Dispatcher, TheOnlineAndArenaGiftRowsPutTheTaskPointerBack) {
    loadModules({"GuidePoint", "FirstLoginVeiw"});
    run([] { FirstLoginVeiw_setIsClose(true); });
    hero().setLevel(20);
    build();
    for (int64_t tag : {int64_t{UNLOCK_TYPE_ADDUP_ONLINE_GIFT}, int64_t{UNLOCK_TYPE_ARENA_GIFT}}) {
        SCOPED_TRACE(tag);
        if (NodePtr task = node("5918-5932-1007")) task->removeAllChildrenWithCleanup();
        ASSERT_TRUE(node("5918-5932-1007"));
        click(tag);
        EXPECT_TRUE(node("5918-5932-1007-1000"));
    }
}

TEST_F(Dispatcher, TheFriendsAndMailRowsOpenTheirWindows) {
    map().setUnlocked(UNLOCK_TYPE_MAIL, true);
    click(UNLOCK_TYPE_FRIEND);
    EXPECT_EQ(stackTags(), std::vector<int>{4301});
    EXPECT_EQ(titlePicture(4301), "img/new00334.png") << "the window's title";
    click(UNLOCK_TYPE_MAIL);
    EXPECT_EQ(stackTags(), (std::vector<int>{4301, 8006}));
    EXPECT_EQ(takeSent(), Calls{"_MSG_MAILBOX u16:MAILACTION_QUERY_LIST u32:1 u32:4"});
}

TEST_F(Dispatcher, TheStrengthenRowOpensTheWorkshop) {
    loadModules({"Equipmentstrengthen", "Equipmentstrengthen1", "Equipmentstrengthen2"});
    click(UNLOCK_TYPE_EQUIP_STRENGTHEN);
    EXPECT_EQ(stackTags(), std::vector<int>{7022});
    click(UNLOCK_TYPE_EQUIP_STRENGTHEN);  // open already: nothing more
    EXPECT_EQ(stackTags(), std::vector<int>{7022});
}

TEST_F(Dispatcher, TheFateGridRowOpensTheFateGridWindow) {
    click(UNLOCK_TYPE_TYPE4);
    EXPECT_EQ(stackTags(), std::vector<int>{6004});
    EXPECT_EQ(takeSent(), Calls{});
    EXPECT_FALSE(indicatorShown());
    click(UNLOCK_TYPE_TYPE4);
    EXPECT_EQ(stackTags(), std::vector<int>{6004}) << "open already: no second window";
}

TEST_F(Dispatcher, TheTreasureRowOpensTheTreasureBoard) {
    click(UNLOCK_TYPE_TREASURE);
    EXPECT_EQ(stackTags(), std::vector<int>{7021});
    EXPECT_EQ(titlePicture(7021), "img/new00271.png") << "the window's title";
    EXPECT_EQ(takeSent(), Calls{});
}

TEST_F(Dispatcher, TheRecruitRowOpensThePartnerWindow) {
    run([] { ZUActivityIndicator::show(); });
    click(UNLOCK_TYPE_RECRUITPARTNER);
    EXPECT_EQ(stackTags(), std::vector<int>{7020});
    EXPECT_NE(node("7020-1-1-1-2-7"), nullptr);  // the own-partner page's list
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(takeSent(), Calls{});
    click(UNLOCK_TYPE_RECRUITPARTNER);  // open already: no second window
    EXPECT_EQ(stackTags(), std::vector<int>{7020});
}

TEST_F(Dispatcher, ArenaOnACampaignWarMapTellsWhyButStillAdvancesAndStops) {
    host.mapInfo().setMapKind(MAPTYPE_SYN_CAMPAIGN_WAR);
    const int stops = hero().walkStops();
    loadModules({"GuidePoint"});
    run([] { guide_point::startGuide(GUIDE_TYPE_Challenge, GuidePoint_createChallenge()); });
    click(UNLOCK_TYPE_AREAN);
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_Challenge)->num, 1);
    EXPECT_EQ(takeSent(), Calls{}) << "the challenge list is not asked";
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
    host.senderState().onSent = [&](const SentRequest& r) {
        if (r.type == _MSG_MAILBOX) ringOnWhenOpened = ringOn(mail);  // the mailbox asks its first page
    };
    click(UNLOCK_TYPE_MAIL);
    host.senderState().onSent = nullptr;
    EXPECT_FALSE(ringOnWhenOpened);
    EXPECT_EQ(getFunctionTipType(), kNoFunctionTipType);
}

TEST_F(Dispatcher, TheSoulJadeButtonOpensItsWindow) {
    click(UNLOCK_TYPE_ITEM_SOUL);
    EXPECT_EQ(stackTags(), std::vector<int>{4201});
    EXPECT_EQ(takeSent(), Calls{}) << "the window asks nothing of the server";
    click(UNLOCK_TYPE_ITEM_SOUL);
    EXPECT_EQ(stackTags(), std::vector<int>{4201}) << "a second press opens no second window";
}

TEST_F(Dispatcher, ButtonsOfTheMainScreenReachTheDispatcher) {
    open(UNLOCK_TYPE_MAIL, 5020);
    open(UNLOCK_TYPE_HORSE, 5012);
    build();
    forget();
    press("5918-5933-2-" + std::to_string(UNLOCK_TYPE_MAIL));
    EXPECT_EQ(stackTags(), std::vector<int>{8006});
    ZUActivityIndicator::close();  // the mailbox waits for its first page
    takeSent();
    press("5918-5933-1-" + std::to_string(UNLOCK_TYPE_HORSE));
    EXPECT_EQ(takeSent(), (Calls{kMountSkillQuery, kMountAttrQuery}));
    ZUActivityIndicator::close();  // the mount window waits for its attributes
    press("5918-5933-2-1009");
    EXPECT_EQ(stackTags(), (std::vector<int>{8006, 1000})) << "the quest log";
    EXPECT_EQ(takeSent(), Calls{"_MSG_ACTQUEST u16:ACTQUEST_CURRENDTQUEST_QUERY_BYLABEL u8:1 u8:255"});
}

TEST_F(Dispatcher, TheTaskButtonWalksToTheFirstQuickQuest) {
    host.mapInfo().setMapID(1010105);
    hero().setLevel(40);  // no walk of its own at the quick list's last part
    reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
    reply(_MSG_ACTQUEST, BodyBuilder().u16(43).u8(1).u32(7).u16(1).u8(1).u8(1).u8(0).u8(0).u8(0).u32(1010100)
                             .u16(30).u16(40).u32(0).u32(20001).str("Road").u32(1).str(""));
    click(MAINBTN_TASK);
    ASSERT_TRUE(hero().getWalkTarget());
    EXPECT_EQ(*hero().getWalkTarget(), (Hero::WalkTarget{1010100, 30, 40, 0, 20001, 0}));
    EXPECT_EQ(hero().walksStarted(), 1);
}

TEST_F(Dispatcher, SettingsButtonOpensTheAccountWindow) {
    loadModules({"AccountController"});
    const int stops = hero().walkStops();
    click(MAINBTN_SYSTEM);
    EXPECT_EQ(hero().walkStops(), stops + 1);
    EXPECT_EQ(stackTags(), std::vector<int>{2012});
    EXPECT_EQ(titlePicture(2012), "img/new00651.png") << "the window's title";
}

// ---- client-version gates

// A button whose feature comes with a client version: below it the press asks nothing (and may say
// why), from it the feature opens.
struct VersionGate {
    int version;
    int64_t button;
    Calls sent, messageKeys;
};

std::ostream& operator<<(std::ostream& os, const VersionGate& g) { return os << "client " << g.version << " button " << g.button; }

using DispatcherAtVersion = AtCaseVersion<HudActionsTest, VersionGate>;

TEST_P(DispatcherAtVersion, ThePressWaitsForItsVersion) {
    click(GetParam().button);
    EXPECT_EQ(takeSent(), GetParam().sent);
    Calls shown;
    for (const std::string& key : GetParam().messageKeys) shown.push_back(L(key));
    EXPECT_EQ(messages(), shown);
}

INSTANTIATE_TEST_SUITE_P(Gates, DispatcherAtVersion,
                         ::testing::Values(VersionGate{364, UNLOCK_TYPE_ELITEWEAPONS, {}, {}},  // silently
                                           VersionGate{365, UNLOCK_TYPE_ELITEWEAPONS, {kEliteQuery}, {}},
                                           VersionGate{366, UNLOCK_TYPE_ELITEWEAPONS, {kEliteQuery}, {}},
                                           VersionGate{339, UNLOCK_TYPE_HORSE, {}, {"str30356"}},
                                           VersionGate{340, UNLOCK_TYPE_HORSE, {kMountSkillQuery, kMountAttrQuery}, {}}));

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
    host.senderState().onSent = [&](const SentRequest&) { popupWhenClaimed = node("5918-5932-1010-5914") != nullptr; };
    click(UNLOCK_TYPE_SIGN_IN);
    host.senderState().onSent = nullptr;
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
