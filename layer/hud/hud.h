// The main interface's one face: what other subsystems, layerhost, the tests and the benchmarks may
// call of layer/hud/. The unlock gate that nearly every feature asks before it opens, the
// highlight ring and new-function mark of the feature buttons, the main screen's node tree and its
// bars, the currency bar, experience bar, clock and cut-will token, the hero's status records and
// the badge counters (module "MainInterface", class MainScreen in main_screen.h); the level-up
// effects (module "LevelUpAnimation", level_up.h); the main-screen services (module
// "MainInterfaceServices", services.h); the button dispatcher (dispatcher.h) and the main screen's
// own small actions (hud_actions.h). Every other header of the folder is private to it.
//
// Node tree below the host's main-interface node (tag 5918 on the scene's UI root; paths from the
// UI root begin "5918-", paths inside the module begin below it):
//   5931 fold toggle of the bottom bar        5938 chat button
//   5942 clock (1 time label, 2014 cut-will token)
//   5932 top bar: buttons by unlock type, 1010 reward (popup 5914), 10111 activity (popup 5999),
//        the first-recharge button, 1007 main task, 1005/1006/1008 quick tasks
//   5900 second top row                       6001 guild-war button
//   5933 bottom bar: 1 lower row (1002, types, 1001), 2 upper row (1004, types, 1009)
//   5936 currency bar: 12-1 the left bar, 12-2 the battle-team faces, 20-15 stamina, 1 recharge
//   5940 sweep holder                         5941 experience bar (2 frame, 2-1 fill)
//
// The sub-actions of the module's request table (USERINFO_SCALE_AWARD, USERINFO_GET_ARMY_GIFT,
// USERINFO_EVERYAWARD_UPDATA_GIFT, ACTION_COPY_MONSTOR_NAME, MSG_CELADON_*_TIMES,
// ACHIEVEMENT_ACTION_GET_INFO) stand with their families in layer/framework/commands.h.
//
// Loading the main screen's module registers, in this order, the _MSG_SHOWSTATUS handler and the
// subscribers of LuaData_USERINFO_ICON_TIMES and LuaData_USERINFO_SCALE_AWARD, and the host entry
// points named below. Everything runs on the host's main thread.
//
// This header includes only host/ and layer/framework/ headers.
#pragma once

#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "host/net/stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// ---- module constants

inline constexpr int kNoFunctionTipType = -5000;       // m_functionTipType when no type is marked
inline constexpr int GIFT_GROUP_SCALE_USERLEV = 9;     // gift group of the level-tiered gift
inline constexpr uint32_t MAP_CHEAT_PROSON = 1080400;  // the prison map (ids rounded down to 100)
inline constexpr uint32_t MAP_CHEAT_WAITING = 1080500; // the cross-server contest's waiting map

// Fixed button ids of the main screen (their presses go to onMainBtnClick).
inline constexpr int MAINBTN_HERO = 1001;
inline constexpr int MAINBTN_SYSTEM = 1002;
inline constexpr int MAINBTN_WORLD_MAP = 1004;
inline constexpr int MAINBTN_TASK = 1007;
inline constexpr int MAINBTN_QUEST_LOG = 1009;
inline constexpr int MAINBTN_REWARD = 1010;
inline constexpr int MAINBTN_ACTIVITY = 10111;
inline constexpr int MAINBTN_GUILD_WAR = 6001;

namespace hud {
// Tags below the main-interface node (the tree above).
inline constexpr int TAG_FOLD_TOGGLE = 5931;
inline constexpr int TAG_CHAT = 5938;
inline constexpr int TAG_CLOCK = 5942;
inline constexpr int TAG_CUT_WILL = 2014;
inline constexpr int TAG_TOP_BAR = 5932;
inline constexpr int TAG_TOP_ROW2 = 5900;
inline constexpr int TAG_BOTTOM_BAR = 5933;
inline constexpr int TAG_RIGHT_BAR = 5934;
inline constexpr int TAG_CURRENCY = 5936;
inline constexpr int TAG_STATUS_ROW = 5937;
inline constexpr int TAG_SWEEP = 5940;
inline constexpr int TAG_EXP_BAR = 5941;
inline constexpr int TAG_REWARD_POPUP = 5914;
inline constexpr int TAG_ACTIVITY_POPUP = 5999;
inline constexpr int TAG_BADGE = 3300;

// "MainInterfaceImg/<photo>.png", or with the alternative face "MainInterfaceImg/<photo>1.png":
// the icon of a main-screen button.
std::string mainButtonImage(int64_t photo, bool alternativeFace = false);
}  // namespace hud

// ---- the unlock gate

// True when the map layer reports the feature open; false without a map layer or a type.
bool luaIsUnlock(std::optional<int64_t> type);
// The map layer's record of the type; null without a map layer, a type or a record.
const UnlockInfo* luaGetUnlockInfoWithType(std::optional<int64_t> type);

// The host's main-interface node of the running game scene; null without a map layer.
std::shared_ptr<MainInterface> getMainInterface();
// The node at a dash-joined tag path below `parent`, or below the main-interface node when no
// parent is given; null when there is no main-interface node or no such node.
NodePtr getNodeByIdlistAndParent(std::string_view path, const NodePtr& parent = nullptr);

// ---- rings and the new-function mark

// Turns the ring of the type's main-screen button on or off (the first button found under
// "5933-1-", "5933-2-", "5932-", "5936-12-1-", "5900-", "5932-1010-5914-", "5932-10111-5999-");
// turning one off clears the new-function mark.
void setLightEfficiency(std::optional<int64_t> type, bool show = false);
// Remembers the type as the new function, then sets its ring as setLightEfficiency does.
void setNewFunctionType(std::optional<int64_t> type, bool show = false);
// m_functionTipType: the remembered new-function type, kNoFunctionTipType when none.
int64_t getFunctionTipType();
// Replaces a node's decoration by the look-face animation `animationId` (removing its children
// first) or, with show off, leaves it bare.
void setAniEfficiency(const NodePtr& node, std::optional<int> animationId, bool show);

// ---- building the main screen

// Builds or refreshes the whole main screen; nothing without a main-interface node.
void showUnlockMainBtn();
// Rebuilds the four list groups from the open types, then the main screen.
void updateUnlockBtns();
// Host entry: drops the button of the map layer's getDelType, then rebuilds.
void delUnlockBtn();

// The unlock records of a list group's open members; nothing before the first rebuild and after
// the main screen's data is freed.
using UnlockRecordList = std::optional<std::vector<UnlockInfo>>;
const UnlockRecordList& getGongNengBtn();  // function group
const UnlockRecordList& getTiaoZhanBtn();  // challenge group
const UnlockRecordList& getXiuXingBtn();   // practice group
const UnlockRecordList& getSheJiaoBtn();   // social group
// The group (1 function, 2 challenge, 3 practice, 4 social) whose type list first holds the
// type; 0 when none does.
int getInWhichSite(int64_t type);

// ---- button entries and the group tables

struct MainBtnEntry {
    int64_t tag = 0;  // unlock type or fixed button id
    int photo = 0;    // icon number: "MainInterfaceImg/<photo>.png"
    bool canHidFlag = false;
    bool byFlag = false;  // the ring is lit
    bool operator==(const MainBtnEntry&) const = default;
};
using MainBtnList = std::optional<std::vector<MainBtnEntry>>;

// The reward group (m_topBtnChildType) and the activity group (m_topBtnChildByActivity). The
// activity group is the one group that changes at run time: the activity popup adds event keys
// and adds or drops UNLOCK_TYPE_PRIVATE_ACTIVITY at its front through this reference.
std::span<const int64_t> topBtnChildType();
std::vector<int64_t>& topBtnChildByActivity();

// ---- bars (bottom rows, left bar, top bars)

void showBottomMainBtn();
void showLeftMainBtn();
// The ring-escort entry of the old left bar (no bar offers it): asks the escort's state with the
// busy indicator; the answer opens the ring escort's window 5702.
void onClickEscortRing();
void showRightMainBtn();  // returns at once: the main screen has no right bar
void showTopMainBtn();
// Adds the first-rush event button to the top bar when that event runs.
void MainInterface_showFirstrushGift();
// Draws the count badge 3300 on a button: above 0 the number; 0 removes the badge; below 0
// nothing.
void SmallshowBtn(const NodePtr& button, int64_t count);

// The main-screen button of a type or id (UNLOCK_TYPE_THROUGH as UNLOCK_TYPE_TYPE6); null when
// none.
std::shared_ptr<BtnMainInterface> MainInterface_getMainBtn(std::optional<int64_t> tag);
// Where a type's button stands: 1 top row, 2 bottom lower, 3 bottom upper, 4 left bar, 5 second
// top row, 6 reward group, 7 activity group; nothing when nowhere.
std::optional<int> MainInterface_getPos(std::optional<int64_t> type);
// 1 m_topBtn, 2 m_bottomBtn1, 3 m_bottomBtn2, 4 m_liftBtn, 5 m_topBtn1; null for any other index
// (the list itself is nothing before its first build).
const MainBtnList* MainInterface_getBtnList(int index);

// Shows or hides one bar: part nothing or 1 "5932", 2 "5933-1", 3 "5933-2", 4 "5936-12-1",
// 5 "5900"; any other part changes nothing.
void setMainTopNodeIsVisible(bool visible, std::optional<int> part = std::nullopt);
void setMainCurrencyInfoNodeIsVisible(bool visible);
// The player-against-player map rule for the top bars (from client version 365).
void MainInterface_hideALLTopBtn();
// Host entry: the current map is the cross-server contest's waiting map.
bool MainInterface_isMapCheatProson();

// The dungeon-sweep button under 5940.
void MainInterface_AddCopySweepTime();
void MainInterface_endCopySweep();

// ---- folding the bars

bool getIsBottomButtonHide();  // m_isHide
bool getIsTopButtonHide();     // m_isHideTop
// `hidden` says whether the bar is folded now; it takes the other state.
void showOrHideBottomButton(bool hidden);
void showOrHideTopButton(bool hidden);
// The fold toggle's press: switches the bottom bar and restarts the beginner guides.
void onClickHideMainBtn(int tag);
// Folds the bottom bar; without force only for heroes of level 30 and above.
void MainInterface_hideBtn(bool force = false);
void MainInterface_hideBtnOnCutMap();
void MainInterface_ShowBtn();
void setIsHideRightButton(bool show);

// ---- currency bar, experience bar, clock and cut-will token

void showCurrencyInfo();
void refreshCurrencyInfo();
// Money and ingots as the currency bar writes them: the number below 100000, then whole ten
// thousands with "str0285", from 100000000 whole hundred millions with "str0284".
std::string MainInterface_amountText(int64_t amount);
// The stamina maximum the currency bar shows: 250 from VIP level 1, else 200.
int MainInterface_staminaMax(int vipLevel);
void showExperienceBar();
void MainInterface_DirExperienceBar();
void refreshExperienceBar();
void MainInterface_DirMaxExperienceBar();
// Rebuilds the clock 5942 and its cut-will token, and (re)starts the one clock timer.
void MainInterface_showClock();
void MainInterface_onDelCutWillBtnClick();
void MainInterface_updataStatus();
void MainInterface_setMainInterfaceImg();

// ---- hero status records (_MSG_SHOWSTATUS)

struct stShowStatus {
    uint32_t nStatus = 0;
    uint8_t ucDelFlag = 0;
    uint32_t nPhoto = 0;
    uint8_t ucPosition = 0;
    std::string szName;
    std::string szDescribe;
    std::string szParam;
    uint32_t nRemainSec = 0;
    bool operator==(const stShowStatus&) const = default;

    // Reads the fields in order; no stream gives an empty record.
    static stShowStatus initWithStream(ZUDataTransStream* stream);
};
// m_showStatus, in arrival order.
const std::vector<stShowStatus>& MainInterface_getShowStatus();

// ---- badge counters and the download-gift flag

// The amount last received for a badge kind (1 daily activity, 2 challenges, 3 money, 4 rewards);
// nothing when none was received.
std::optional<int32_t> getIconTimes(int64_t kind);
// Empties the badge counters (on a switch of role or account).
void InitshowIconStatus();
// downloadInfoFlg: the byte of the last download-gift message, -1 before one arrives.
int getDownLoadFlgForGetPriceWnd();
// No download-gift information is kept: always nothing.
std::optional<int> getDownLoadInfoForGetPriceWnd();

// ---- leaving the game world

// The main screen's share of freeMainInterfaceData: the shared flags back to their start, the
// new-function mark cleared, the list groups and the top-row and lower-row entry lists forgotten,
// the status list emptied, and the clock and experience timers stopped. The badge counters and
// the download-gift flag stay.
void freeMainScreenData();

// ---- the button dispatcher (dispatcher.h)

// Every feature button of the main screen ends here: a fixed button id or the unlock type of a
// feature becomes that feature's opener, request or claim; a tag that matches none does nothing.
void onMainBtnClick(int64_t tag);

// ---- the main screen's own actions (hud_actions.h)

// Chat button 5938: the host's chat panel, then the automatic walk stops; nothing at all while
// there is no main-screen node.
void onClickChat(int tag);
// Stamina button: stops the walk, advances the pointer guide (7, 0), ends the stamina-buying
// beginner guide, then the host's stamina purchase when there is a main-screen node.
void onClickVipBuyPower(int tag);
// Recharge button and VIP icon: the App Store purchase window on builds whose app name holds
// "APPstore" (exact case), otherwise the VIP information request.
void onClickVipBase(int tag = 0);
// The moods and friends gifts of the reward group (UNLOCK_TYPE_MOODS_GIFT, UNLOCK_TYPE_FRIENDS_GIFT),
// by the state of their unlock record: refused ("str0487"), confirmed first, claimed, or opened.
void sendUnlockBtnHitMsg2(int64_t type);
// Host entry: redraws the main task button 1007 from the quest module's guide data.
void alterTopMainTaskBtn();

namespace hud {
// 1001: the host's role window, when there is a main-screen node.
void onClickHero(int tag);
// The unlock-hit request (_MSG_USERINFO, 16-bit USERINFO_PUSH_UNLOCK, 16-bit unlock type): the
// server learns the player pressed a marked entry; `wait` shows the busy indicator after sending.
void sendUnlockHit(int64_t type, bool wait);
}  // namespace hud

// ---- main-screen services (services.h): what other modules and the host change on the main
// screen without knowing its node tree

// Host entry: resets the main screen's data and tells the other modules, in a fixed order. The
// badge counters and the download-gift flag stay.
void freeMainInterfaceData();

// The quest module's task buttons. Quick-task button 1 to 3 (1005, 1006, 1008): shown with the
// title (white unless a colour is given), hidden without one; any other index changes nothing.
void MainInterface_setQuickTaskBtn(int index, const std::optional<std::string>& title,
                                   std::optional<ZUColor> colour = std::nullopt);
// The main task button 1007: its icon, then its caption (label 99 over a dark strip).
void MainInterface_seTaskBtn(const std::string& title, const std::string& icon,
                             std::optional<ZUColor> colour = std::nullopt);
// The task button's icon "instance/<icon>.png" (image 1), when the file resolves.
void MainInterface_setBtnTaskImg(const std::string& icon);

// The battle team's faces under "5918-5936-12" node 2, every member but the hero.
void MainInterface_teamPlay();
// The guild hub's feat count-down 5925 (hours, minutes, seconds); 0 removes it.
void setFeatCountDown(int64_t seconds);

// Click entries for other screens: 0 the activity popup, 1 the VIP entry, any other code the
// reward-push handling of that type.
void MainInterface_clickMainInterfaceFun(int64_t code);
// Hands the tag to the activity routing.
void MainInterface_onClickActive(int64_t tag);
// Host entry: the VIP entry.
void openVIPBase();

// The army-group gift. Claims it: _MSG_USERINFO, 16-bit USERINFO_GET_ARMY_GIFT, busy indicator.
void sendTribeGift();
// Puts up the gift's tip 888810 ("str30080", button "str30081") on the scene's UI root.
void showTipForTribe();
// The tip's button: removes the tip and opens the army group's screen through the dispatcher.
void onClickTribeTip();

// ---- the world map and the function-open tip, for the quest walks and the story dialog
// Opens the world map aimed at the area (world_map.h).
void WorldMapController_pathfinding(uint32_t areaId);

// The world list's records (_MSG_MAPWORLD_INFO MSG_MAPWORLD_AREA_INFO): the areas of the world map.
struct stMapInfo {
    uint32_t idGroup = 0;  // area id, compared with map ids; its button's tag
    uint32_t nPhoto = 0;   // "worldMap/<nPhoto>.png", selected "worldMap/<nPhoto + 1>.png"
    std::string strName;
    uint16_t usItemX = 0, usItemY = 0;  // the button's lower-left corner, where the figure stands
    static stMapInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stMapInfo&) const = default;
};
struct tMsg_SendWorldMap {
    uint8_t ucAmount = 0;
    std::vector<stMapInfo> stWorldMap;
};
// The world list (empty before the first reply); the instance window's chapter panel lists it.
const tMsg_SendWorldMap& WorldMapController_getWorldMapData();
// The instance group before and after `id` in the received order of the last area reply; 0 at
// either end or for an id not in it (the instance window's previous and next buttons).
uint32_t getCopyUpID(uint32_t id);
uint32_t getCopyDownID(uint32_t id);
// Opens the waiting function-open tip, when one waits (unlock_tip.h).
void showNewFunOpenAnimation();

// ---- level-up effects (level_up.h): the reply _MSG_LEVELUP

// Its actions: the hero's level-up, a partner's level-up, the analytics report.
inline constexpr uint32_t LEVELUP_HERO = 1;
inline constexpr uint32_t LEVELUP_PARTNER = 2;
inline constexpr uint32_t LEVELUP_SDK_DATA = 6;

// The handler of _MSG_LEVELUP.
void recvLevelUpMsg();
// Plays the hero's waiting level-up effect; nothing when none waits.
void showPlayerLevelUpAnimation();
// True while a hero effect waits or plays (a host entry too: nID 1 or 0).
bool getIsShowLevelUpAnimation();

// ---- activity prompts (activity_prompts.h)

// False after the drill ground (activity 20) has been reported closed, true again once any
// activity opens.
bool Activities_Ppted_mark();

// Lights the main-screen buttons and the assistant's rings of the open activities, then runs the
// beginner guides' chain of the assistant button.
void activityVisibleAnimation();
