/*
 * Maps a pressed main-screen tag to a handler through a constant table. onMainBtnClick first
 * clears what the press makes obsolete (an old popup, the new-function highlight), then finds the
 * row, checks its gate, runs its action and, if the row says so, stops the automatic walk. A
 * refused gate leaves before the action, so neither the pointer guide nor the walk is touched. The
 * actions are small adapters that advance the guide and call into the feature modules. The table
 * holds no state; what changes between presses lives in singletons such as Hero and in the modules
 * called.
 */
#include "layer/hud/dispatcher.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "layer/arena/arena.h"
#include "layer/daily/daily.h"
#include "layer/eliteweapon/eliteweapon.h"
#include "layer/equipment/equipment.h"
#include "layer/event/event.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/friend/friend.h"
#include "layer/gift/gift.h"
#include "layer/guide/guide.h"
#include "layer/guildwar/guildwar.h"
#include "layer/honours/honours.h"
#include "layer/hud/activity_popup.h"
#include "layer/hud/hud.h"
#include "layer/hud/hud_actions.h"
#include "layer/hud/reward_popup.h"
#include "layer/hud/services.h"
#include "layer/lottery/lottery.h"
#include "layer/mount/mount.h"
#include "layer/partner/partner.h"
#include "layer/quest/quest.h"
#include "layer/recharge/recharge.h"
#include "layer/shop/shop.h"
#include "layer/skill/skill.h"
#include "layer/souljade/souljade.h"
#include "layer/team/team.h"
#include "layer/treasure/treasure.h"
#include "layer/wing/wing.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace hud {

// Shared by the daily salary and arena salary rows, which differ only in the kind they pass, 1 or
// 2. The kind travels as a single byte, so it has to fit 0 to 255.
void showTopBtnRespond(int kind) {
    Request(_MSG_USERINFO, USERINFO_EVERYAWARD_UPDATA_GIFT).u8(static_cast<uint32_t>(kind)).send();
}

void SendAchievements() {
    Request request(_MSG_ACHIEVE, ACHIEVEMENT_ACTION_GET_INFO);
    // Without a usable request nothing may follow: the guide would end and the busy indicator
    // would go up for a query that was never sent.
    if (!request) return;
    // With false the send does not raise the busy indicator itself. Ending the guide sends a
    // report of its own, and the indicator is to appear only after both have left.
    request.send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
}

}  // namespace hud

namespace {

// What a row asks before its action.
enum class Gate : uint8_t {
    None,
    PrisonMap,   // refused on the prison map with "str20047"
    Version365,  // nothing at all below client version 365
    Version340,  // "str30356" below client version 340
};

// Whether the automatic walk stops after the action.
enum class Walk : uint8_t { Goes, Stops };

// One table entry. The table is constexpr and holds plain function pointers, so an action written
// as a lambda cannot capture anything; whatever it needs comes from the tag or from singletons.
struct Row {
    int64_t tag;
    Gate gate;
    // Receives the pressed tag, which lets one function serve several rows; the moods and friends
    // gifts share sendUnlockBtnHitMsg2 this way.
    void (*action)(int64_t tag);
    // Applied whenever the action ran, even if it returned early with a message. The main task row
    // must stay Goes, because its press can itself start a walk to a quest.
    Walk walk;
};

// The pointer-guide advances of a row, in order.
void advance(std::initializer_list<std::pair<int, int>> steps) {
    // A pair takes effect only while the current guide stands at the given step; otherwise the
    // call leaves the guide where it is.
    for (const auto& [guide, step] : steps) GuidePoint_LuaAddCount(guide, step);
}

void openHero(int64_t tag) {
    // Has to come before the advance below: it can start the growth-gift guide at step 0, and the
    // {.., 0} pairs then move it to step 1 within the same press.
    GuidePoint_AddGoods();
    GuidePoint_removeGoods();
    advance({{1, 0}, {18, 0}, {19, 0}});
    // Set before the window opens, since the window picks its page from this value. The skill
    // button leaves it at 1, and without the reset the hero button would then land on the skill
    // tab.
    if (Hero* hero = Hero::getSingleton()) hero->setOpenBagType(0);  // the role window's first page
    hud::onClickHero(static_cast<int>(tag));
}

void openGuildWar(int64_t) {
    armyGroupFight3_showArmyGroupFight3Wnd();
    Request(_MSG_SYNWAR, ACTION_TRIBEWAR_PAIR_INFO).send();
}

// Used by both the devil copy and hero copy rows; they ask for the same menu, so the tag is not
// needed.
void openChallengeHub(int64_t) {
    advance({{8, 0}});
    challengeView_sendData();
}

void openArena(int64_t) {
    // Runs ahead of the map check, so the guide moves on even when the arena is refused below.
    advance({{8, 0}});
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    if (map && map->isKindOfMap(MAPTYPE_SYN_CAMPAIGN_WAR)) {
        showMessage(L("str3266"));
        // Leaves only this action; the row is marked Stops, so the automatic walk still ends after
        // the message.
        return;
    }
    challengeView_sendData();
}

void openWorldEvents(int64_t) {
    advance({{22, 0}});
    PopularActivities_sendOpenWorldEvent();
}

// The stamina gift: refused while the stamina is full, so that none of it is lost.
void claimStaminaGift(int64_t tag) {
    const UnlockInfo* record = luaGetUnlockInfoWithType(UNLOCK_TYPE_TIRNED_AWARD);
    const Hero* hero = Hero::getSingleton();
    // A missing hero yields a null info, which skips the refusal below and lets the claim go out.
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    // Refuses only if the gift has a button (nPhoto), is due (byFlag 1) and the stamina has
    // reached the cap for the VIP level. With a cap of 200 at VIP 0, 199 claims and 200 is
    // refused; at VIP 1 the cap is 250, so 249 still claims. A gift not yet due is sent even at
    // 999.
    if (record && record->nPhoto != 0 && record->byFlag == 1 && info &&
        info->nTiredness >= MainInterface_staminaMax(info->ucVipLevel)) {
        luashowConfirmationWindowPoint(L("str0511"), L("str0512"), "", WIN_AUTO_CLOSE);
        return;
    }
    hud::sendUnlockBtnHitMsg1(tag);
}

// The rows, tried in this order; the first whose tag matches decides.
constexpr Row kRows[] = {
    {MAINBTN_HERO, Gate::None, openHero, Walk::Stops},
    {hud::kRechargeRebateKey, Gate::None, [](int64_t t) { ActivityAll_ShowActivityDetailWndWithUnlockType(t); },
     Walk::Stops},
    {MAINBTN_SYSTEM, Gate::None, [](int64_t t) { hud::onClickSystem(static_cast<int>(t)); }, Walk::Stops},
    {MAINBTN_GUILD_WAR, Gate::None, openGuildWar, Walk::Goes},
    {UNLOCK_TYPE_ELITEWEAPONS, Gate::Version365, [](int64_t) { ShadowFlare_sendOpenShadowFlareMsg(); }, Walk::Goes},
    {UNLOCK_TYPE_KITS, Gate::PrisonMap, [](int64_t t) { DayKit_sendData(static_cast<int>(t)); }, Walk::Stops},
    {UNLOCK_TYPE_VIP_PERFERENCE_SHOP, Gate::None,
     [](int64_t) {
         VIPShop::SendCloseEffect();
         allshop::showWnd();
     },
     Walk::Goes},
    {MAINBTN_WORLD_MAP, Gate::None, [](int64_t t) { hud::onClickWoldMap(static_cast<int>(t)); }, Walk::Stops},
    {MAINBTN_TASK, Gate::None, [](int64_t t) { Task_onMainInterfaceBtnClick(static_cast<int>(t)); }, Walk::Goes},
    {MAINBTN_QUEST_LOG, Gate::None, [](int64_t t) { hud::onClickMission(static_cast<int>(t)); }, Walk::Stops},
    {MAINBTN_REWARD, Gate::None,
     [](int64_t) {
         // All four pairs name step 0, so one press advances a guide once: the first match moves
         // it from 0 to 1 and the later pairs no longer fit.
         advance({{9, 0}, {4, 0}, {10, 0}, {17, 0}});
         showTopBtn();
     },
     Walk::Goes},
    {MAINBTN_ACTIVITY, Gate::None, [](int64_t) { showTopBtnByActivity(); }, Walk::Goes},
    {UNLOCK_TYPE_EQUIP_STRENGTHEN, Gate::None, [](int64_t) { Equipmentstrengthen_showEquipmentstrengthenWnd(); },
     Walk::Stops},
    {UNLOCK_TYPE_SEVEN_GIFT, Gate::None,
     [](int64_t) {
         // Step 1 rather than 0: a guide standing at 1 moves to 2, while one already at 2 stays.
         advance({{4, 1}});
         chargeFirst_sendseven_true();
         newsevenday_init();
     },
     Walk::Goes},
    {UNLOCK_TYPE_TYPE9, Gate::None,
     [](int64_t) {
         // Of the three rows that call cornucopia_ClickBtn, this is the one that also advances the
         // guide and stops the walk.
         advance({{16, 0}});
         cornucopia_ClickBtn();
     },
     Walk::Stops},
    {UNLOCK_TYPE_TYPE10, Gate::None, [](int64_t) { cornucopia_ClickBtn(); }, Walk::Goes},
    {UNLOCK_TYPE_TYPE7, Gate::None, [](int64_t) { cornucopia_ClickBtn(); }, Walk::Goes},
    {UNLOCK_TYPE_RECRUITPARTNER, Gate::None,
     [](int64_t) {
         BlowRecruit_showBlowRecruitWnd();
         // Moves the partner guide from its first step, 0, to 1 once the window has been asked
         // for.
         GuidePoint_AddBlowRecruit();
     },
     Walk::Stops},
    {UNLOCK_TYPE_TYPE4, Gate::None, [](int64_t) { Hunter_showHunterWnd(); }, Walk::Stops},
    {UNLOCK_TYPE_SKILL, Gate::None, [](int64_t) { AutomaticGrinding_sendAutomaticGrindingInfo(); }, Walk::Goes},
    {UNLOCK_TYPE_FRIEND, Gate::None, [](int64_t) { NewFriends_showNewFriendsWnd(); }, Walk::Stops},
    {UNLOCK_TYPE_MAIL, Gate::None, [](int64_t) { open_MailScreen(); }, Walk::Stops},
    {UNLOCK_TYPE_ADDUP_ONLINE_GIFT, Gate::None,
     [](int64_t t) {
         // Puts the pointer back on the main task button; the arena gift row does the same.
         GuidePoint_topGuide();
         advance({{9, 1}});
         hud::sendUnlockBtnHitMsg(t);
     },
     Walk::Goes},
    {UNLOCK_TYPE_DEVIL_COPY, Gate::None, openChallengeHub, Walk::Goes},
    {UNLOCK_TYPE_HERO_COPY, Gate::None, openChallengeHub, Walk::Goes},
    {UNLOCK_TYPE_EVERYDAYE_TASK, Gate::None, [](int64_t) { TaskForDay_sendEverydayTask(); }, Walk::Stops},
    {UNLOCK_TYPE_TYPE8, Gate::None, [](int64_t) { TaskForDay_sendEverydayTask(); }, Walk::Stops},
    {UNLOCK_TYPE_TYPE2, Gate::None, [](int64_t) { GoodDeed_sendData(); }, Walk::Goes},
    {UNLOCK_TYPE_RANK, Gate::None, [](int64_t) { RankInt_sendData(); }, Walk::Stops},
    {UNLOCK_TYPE_AREAN, Gate::PrisonMap, openArena, Walk::Stops},
    {UNLOCK_TYPE_MEET_FAIRY, Gate::None, [](int64_t) { showTopBtnByActivity(); }, Walk::Goes},
    {UNLOCK_TYPE_WOLRD_BOSS, Gate::PrisonMap, openWorldEvents, Walk::Stops},
    {UNLOCK_TYPE_TYPE12, Gate::PrisonMap, openWorldEvents, Walk::Stops},
    {UNLOCK_TYPE_TREASURE, Gate::None, [](int64_t) { treasure::showTreasureWnd(); }, Walk::Stops},
    {UNLOCK_TYPE_FIRST_RECHARGE_GIFT, Gate::None,
     [](int64_t) {
         advance({{12, 1}});
         ChargeFirst::showWnd();
     },
     Walk::Goes},
    {UNLOCK_TYPE_RECHARGE_GIFT, Gate::None, [](int64_t) { recharge_sendData(); }, Walk::Goes},
    {UNLOCK_TYPE_TRIBE, Gate::None, [](int64_t t) { hud::onClickSociety(static_cast<int>(t)); }, Walk::Stops},
    {UNLOCK_TYPE_TEAM, Gate::PrisonMap, [](int64_t) { BattleTeam::openBattleTeamWnd(); }, Walk::Stops},
    {UNLOCK_TYPE_TYPE1, Gate::None, [](int64_t) { hud::showTopBtnRespond(hud::kDailySalary); }, Walk::Goes},
    {UNLOCK_TYPE_ITEM_SOUL, Gate::None, [](int64_t) { SoulJade_ShowWndSoulJade(); }, Walk::Goes},
    {UNLOCK_TYPE_WING, Gate::None, [](int64_t) { Wings_showWnd(); }, Walk::Goes},
    {UNLOCK_TYPE_VIP_GIFT, Gate::None, [](int64_t t) { onClickVipBase(static_cast<int>(t)); }, Walk::Goes},
    {UNLOCK_TYPE_ARENA_GIFT, Gate::None,
     [](int64_t) {
         GuidePoint_topGuide();
         hud::showTopBtnRespond(hud::kArenaSalary);
     },
     Walk::Goes},
    {UNLOCK_TYPE_MAGIC_LEVELUP, Gate::None, [](int64_t) { SkillNode1_showMainInterfaceSkill(); }, Walk::Stops},
    {UNLOCK_TYPE_COLLECTMONEY, Gate::None, [](int64_t) { salary_Click(); }, Walk::Goes},
    {UNLOCK_TYPE_PRODUCE_MAGIC_DRUG, Gate::None, [](int64_t) { sanlogin_qql(); }, Walk::Goes},
    {UNLOCK_TYPE_CELADON, Gate::None, [](int64_t) { showTopBtnByActivity(); }, Walk::Goes},
    {UNLOCK_TYPE_TIRNED_AWARD, Gate::None, claimStaminaGift, Walk::Goes},
    {UNLOCK_TYPE_MOODS_GIFT, Gate::None, sendUnlockBtnHitMsg2, Walk::Goes},
    {UNLOCK_TYPE_FRIENDS_GIFT, Gate::None, sendUnlockBtnHitMsg2, Walk::Goes},
    {UNLOCK_TYPE_SIGN_IN, Gate::None, [](int64_t) { DailyAttend_sendData(); }, Walk::Goes},
    {UNLOCK_TYPE_ACHIEVE_AWARD, Gate::None, [](int64_t) { hud::SendAchievements(); }, Walk::Goes},
    {UNLOCK_TYPE_TRIBE_GIFT, Gate::None, [](int64_t) { showTipForTribe(); }, Walk::Goes},
    {UNLOCK_TYPE_SOCIATY_WAR_AWARD, Gate::None, [](int64_t) { Request(_MSG_TRIBE, MSG_SOCIATY_WAR_AWARD).send(); },
     Walk::Goes},
    {WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, Gate::None, [](int64_t) { DayChargeFirst::sendGiftMSG(); }, Walk::Stops},
    {UNLOCK_TYPE_HORSE, Gate::Version340, [](int64_t) { Mounts::reqWndMsg(); }, Walk::Goes},
    {UNLOCK_TYPE_LEVGIFT, Gate::None, [](int64_t) { LevGiftWnd::reqWnd(); }, Walk::Goes},
    {UNLOCK_TYPE_FIRSTRUSHED_GIFT, Gate::None, [](int64_t) { ActivityAll_showNewSeverWnd(); }, Walk::Goes},
};

bool onPrisonMap() {
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    // Integer division drops the last two digits, so 1080400 to 1080499 all count as the prison
    // map and 1080500 does not. With no map singleton the answer is false and the gate lets the
    // press through.
    return map && map->getMapID() / 100 * 100 == MAP_CHEAT_PROSON;
}

// True when the row may run; shows the refusal when it may not.
bool passes(Gate gate) {
    switch (gate) {
        case Gate::None:
            return true;
        case Gate::PrisonMap:
            if (!onPrisonMap()) return true;
            showMessage(L("str20047"));
            return false;
        case Gate::Version365:
            // Refuses without a message, unlike the other gates, so a press on an older client
            // shows nothing.
            return CLIENT_VERSION() >= 365;
        case Gate::Version340:
            if (CLIENT_VERSION() >= 340) return true;
            showMessage(L("str30356"));
            return false;
    }
    // Reached only by a value outside the enumerators; such a row is refused.
    return false;
}

bool inRewardGroup(int64_t tag) {
    // Held in a local so that begin and end below come from the same container.
    const auto group = topBtnChildType();
    return std::find(group.begin(), group.end(), tag) != group.end();
}

}  // namespace

void onMainBtnClick(int64_t tag) {
    // Up to client version 328 the reward group is a popup under the reward button: a press in it
    // closes it first. Later versions show the group in the reward hall.
    if (CLIENT_VERSION() <= 328 && inRewardGroup(tag))
        if (auto rewardButton = getNodeByIdlistAndParent("5932-1010")) rewardButton->removeChildByTag(5914);
    // Done before the row is looked up, so the highlight is already out when the feature opens,
    // and it goes out even if the gate then refuses.
    if (tag == getFunctionTipType()) setLightEfficiency(tag, false);

    for (const Row& row : kRows) {
        if (row.tag != tag) continue;
        // A refusal ends the whole press; later rows are not tried.
        if (!passes(row.gate)) return;
        row.action(tag);
        // Comes after the action, so whatever the action opened or sent is already under way when
        // the walk stops.
        if (row.walk == Walk::Stops) hud::stopAutoWalk();
        // The first match ends the search, so a second row with the same tag further down would
        // never run.
        return;
    }
}
