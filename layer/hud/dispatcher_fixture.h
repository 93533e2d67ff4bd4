// The tests' main screen with its buttons' actions: the main screen's fixture plus the activity
// prompts, the main-screen services and the modules of the features its buttons open, at a client
// version of the test's choosing, with ways to press a tag on the dispatcher or the activity routing.
#pragma once

#include "layer/hud/activity_routing.h"
#include "layer/hud/dispatcher.h"
#include "layer/hud/main_screen_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

class HudActionsTest : public MainScreenTest {
protected:
    void SetUp() override {
        host.settings().loadAni = clientVersion() + 175;
        MainScreenTest::SetUp();
        loadModules({"ActivitiesPrompted", "MainInterfaceServices", "BeginnerGuide", "ChargeFirst",
                     "itunesPayWindow"});
        // Quests are built: the task buttons, the quest log and the daily-quest query are real.
        loadModules({"Task", "TaskForDay"});
        // Friends and mail are built: their openers are real (the mail function stays locked
        // unless a test opens it).
        loadModules({"NewFriends1", "NewFriends2", "NewFriends3", "NewFriends4", "NewFriends5", "NewFriends",
                     "MailScreen"});
        // The battle team is built: its button asks the list of open teams.
        loadModules({"BattleTeam", "BattleTeam3"});
        // So are the fate grids and the partner window: their openers are real too.
        loadModules({"Hunter", "BlowRecruit6", "BlowRecruit"});
        // Mounts are built: the mount button asks the skills and the attributes.
        loadModules({"Mounts", "Mounts1", "Mounts2", "Mounts3", "Mounts4", "Mounts5", "Wings"});
        // And the treasure boards: the treasure button opens the treasure-making board.
        loadModules({"treasure", "Mystical", "MysticalRob", "TianBao"});
        // Soul jade is built: its button opens window 4201.
        loadModules({"SoulJade"});
        // And the daily salary: its button opens window 9006 and asks the salary list.
        loadModules({"salary"});
        // The coin window is built: its entry asks the gold-touch mine and opens window 9002 with
        // the money-tree node (the money tree is locked here: its record is not asked).
        loadModules({"cornucopia", "MoneyTree"});
        // So is the elite weapon: its button asks the elite weapon's information.
        loadModules({"wings1_huanhua", "ShadowFlare"});
        // The drinking window and the seven-day popup are built: the friend gifts and the login award are real.
        loadModules({"OnTheWine1", "OnTheWine", "MarryLumi"});
        // The rankings are built: the ranking button asks their front page.
        loadModules({"RankInterface"});
        // The shops are built: the mall opens on its gold goods, the special-offer entry asks its
        // level goods.
        loadModules({"WingsShop", "WingsShop1", "WingsShop2", "allshop", "NewEveryDayExChange", "VIPShop"});
        // The event hub is built: the operating events, their notices and the world-events board.
        loadModules({"ActivityAll", "ActivityAll1", "NewActivityWnd", "yanwu2", "yanwu4", "worldActivityInfo",
                     "PopularActivities"});
        // The guild is built: its button opens the guild window (the guild list without a guild).
        loadModules({"SocietyControllScreen", "SocietyMainLayer", "SocietyCreateLayer", "OtherSocietyListLayer",
                     "ArmyTraining"});
        // The recharge events are built: their entries ask the server or open their windows.
        loadModules({"rechargeActivit", "recharge", "CumulativeCharge", "DayChargeFirst", "zhanJiangLing", "GiftActivity",
                     "BenedictionEmoney", "IntegralReward"});
        forget();
    }
    virtual int clientVersion() const { return 400; }

    // Loads a beginner guide type as the host would (by name, the type in LuaReCall), so that the
    // calls that show, restart or end it have something to act on.
    void loadBeginnerGuide(int64_t type) {
        host.reCall().setnID(type);
        call("initStep");
    }
    // The request that reports the end of a beginner guide type.
    static std::string beginnerGuideEnd(int64_t type) {
        return "_MSG_USERINFO u16:USERINFO_GUIDE_BEGIN u32:" + std::to_string(type);
    }

    // Forgets what was traced, sent and shown so far.
    void forget() {
        host.traceLog().clear();
        takeSent();
        host.messagesShown().clear();
    }
    std::vector<std::string>& messages() { return host.messagesShown(); }

    void click(int64_t tag) {
        run([tag] { onMainBtnClick(tag); });
    }
    void clickActivity(int64_t tag) {
        run([tag] { onActivityBtnClick(tag); });
    }
    // Builds the main screen with the top bar's activity button, which stands only while some
    // entry of the activity group runs; the entry is closed again afterwards.
    void buildWithActivityButton() {
        open(UNLOCK_TYPE_TYPE61, 5009);
        build();
        map().setUnlocked(UNLOCK_TYPE_TYPE61, false);
        forget();
    }
    // A record for a type that is not necessarily open.
    void record(int64_t type, int32_t photo, uint8_t byFlag = 0, uint32_t usData = 0, uint32_t idItemType = 0) {
        UnlockInfo r;
        r.usType = static_cast<uint32_t>(type);
        r.nPhoto = photo;
        r.byFlag = byFlag;
        r.usData = usData;
        r.idItemType = idItemType;
        map().setUnlockInfo(r);
    }
    // Gives the record of a type the count-down of these seconds.
    void countDown(int64_t type, uint32_t seconds) {
        UnlockInfo r = *map().getUnlockInfoWithType(static_cast<uint32_t>(type));
        r.dwTimeCountDown = seconds;
        map().setUnlockInfo(r);
    }
};

template <int Version>
class HudActionsAt : public HudActionsTest {
protected:
    int clientVersion() const override { return Version; }
};
