// Guides and help: what the feature screens call to advance, restart or end a guide, the guide
// types and codes they name, and the pointer builders they put on their controls. The one face
// of layer/guide/: every other header of the folder is private to it. It includes only host/ and
// layer/framework/ headers.
//
// Pointer guides (module `GuidePoint`, guide_point.h): each running guide has a fixed list of
// steps, one control each, and a bobbing pointer stands on the control of the step to do next.
// Beginner guides (module `BeginnerGuide`, beginner_guide.h): a scene mask with a hole over the
// control of the step shown.
#pragma once

#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "layer/framework/commands.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ZUDataTransStream;

// ==== pointer guides

// ---- guide types
inline constexpr int GUIDE_TYPE_NewPlayer = 1;     // level-1 gift: open it, put the equipment on
inline constexpr int GUIDE_TYPE_Skill = 2;         // skill level-up
inline constexpr int GUIDE_TYPE_Award = 3;         // instance chest after a cleared stage
inline constexpr int GUIDE_TYPE_SevenDay = 4;      // seven-day gift (no runner runs)
inline constexpr int GUIDE_TYPE_CSkill = 5;        // battle button of a newly learned dungeon skill
inline constexpr int GUIDE_TYPE_Strong = 6;        // equipment strengthening
inline constexpr int GUIDE_TYPE_Strength = 7;      // buying stamina
inline constexpr int GUIDE_TYPE_Challenge = 8;     // arena challenge
inline constexpr int GUIDE_TYPE_Reward = 9;        // reward (online gift)
inline constexpr int GUIDE_TYPE_FirstRech = 10;    // first charge, not yet paid
inline constexpr int GUIDE_TYPE_Salary = 11;       // daily salary
inline constexpr int GUIDE_TYPE_FirstRech1 = 12;   // first charge, already paid
inline constexpr int GUIDE_TYPE_BlowRecruit = 14;  // partner recruiting
inline constexpr int GUIDE_TYPE_Goods = 15;        // opening a growth gift found in the bag
inline constexpr int GUIDE_TYPE_Tree = 16;         // money tree
inline constexpr int GUIDE_TYPE_Sports = 17;       // arena gift
inline constexpr int GUIDE_TYPE_Inlay = 18;        // gem inlay
inline constexpr int GUIDE_TYPE_Mark = 19;         // rune-stone mark
inline constexpr int GUIDE_TYPE_Escort = 20;       // looted escort
inline constexpr int GUIDE_TYPE_Horse = 21;        // mount advance
inline constexpr int GUIDE_TYPE_Mojiang = 22;      // invading boss general
inline constexpr int GUIDE_TYPE_Title = 23;        // achievements and titles
inline constexpr int GUIDE_TYPE_Hunt = 24;         // treasure hunt
inline constexpr int GUIDE_TYPE_Knock = 25;        // porcelain knocking
inline constexpr int GUIDE_TYPE_Ship = 26;         // boat arrows
inline constexpr int GUIDE_TYPE_Cut = 27;          // general-slaying order

// ---- a guide's record
namespace guide_point {
// A step: the tag path of its control; some steps name no control.
struct GuideStep {
    std::optional<std::string> strlist;
};
using GuideStepList = std::vector<GuideStep>;

struct GuideRecord {
    int num = 0;  // the step the player has to do next, from 0
    GuideStepList info;
};
}  // namespace guide_point

// ---- starting (the server's guide start, guide_start.h, and the gift flows)
// Creates the type's record afresh: step 0, no steps.
void GuidePoint_Init(int type);

// ---- advancing
// Moves the current guide on when it stands at `index`; true when it moved. The type is not
// compared: whichever guide is current moves, so several calls with one index in a handler move it
// at most once.
bool GuidePoint_LuaAddCount(int type, int index);
// The mount guide's step (21, mount advance; its runner): the mount screens run it themselves
// when they move the guide on, and the mount window's close runs it once more.
void GuidePoint_Horse();
// Host counters of one type each; nothing while the type is not active.
void GuidePoint_AddFlag();        // level-1 gift: next step, pointer off its gift cell
void GuidePoint_SubFlag();        // level-1 gift: one step back (not below the first)
void GuidePoint_AddGoodsFlag();   // growth gift: next step, pointer off its gift cell
void GuidePoint_AddGoodsFlag1();  // gem inlay: next step
void GuidePoint_AddGoodsFlag2();  // rune-stone mark: next step
void GuidePoint_AddChCount();     // arena challenge: next step
void GuidePoint_AddCount();       // does nothing
// Partner recruiting from step 0 to step 1.
void GuidePoint_AddBlowRecruit();
// General-slaying order: next step.
void GuidePoint_AddCutFlag();

// ---- ending
// Ends the guide of the type when it is active.
void GuidePoint_EndGuide(int type);
// Ends each of the level-1 gift, skill, growth-gift, inlay and mark guides that is past step 0.
void GuidePoint_FreeData();
// Ends the arena-challenge guide at step 1 (the challenge hub closed) ...
void GuidePoint_FreeChData();
// ... and past step 1 (the arena window closed).
void GuidePoint_FreeChData1();
// Forgets every guide and stops the loop (re-login); the task pointer is not put back.
void GuidePoint_CloseTimer();
// The full clearing: every guide, the loop and the gift arrow's timers, and the strengthen
// button's pointer.
void GuidePoint_FreeAllData();

// ---- queries
// True when no guide is current.
bool isDelGuide1();
// The current guide's type.
std::optional<int> isDelGuide2();
// 11 no current guide and the gift arrow's timer idle, 21 no guide and the timer running, 12 a
// guide and the timer idle, 22 a guide and the timer running.
int isDelGuide();

// The per-frame body of the loop.
void BeginLoop();

// ---- for screens and tests that start or look at a guide directly
namespace guide_point {
// The record of an active type; null when the type is not active (or the module not loaded).
GuideRecord* record(int type);
// The current guide: the first queued type that is active.
std::optional<int> currentType();
// The guide start: queues the type, gives it a fresh record with the steps and starts the loop
// when it is not running.
void startGuide(int type, GuideStepList steps);
// The same without starting the loop.
void queueGuide(int type, GuideStepList steps);
// The gift arrow's counter (m_flag): the arrow is offered only while it is 0; 0 while the module
// is not loaded.
int giftArrowCounter();
}  // namespace guide_point

// ---- the step lists a guide starts with (guide_steps.h), by type
guide_point::GuideStepList GuidePoint_createNewPlayer();     // 1
guide_point::GuideStepList GuidePoint_createSkill();         // 2
guide_point::GuideStepList GuidePoint_createAward();         // 3, below the battle node
guide_point::GuideStepList GuidePoint_createSevenDay();      // 4 (nothing starts it)
guide_point::GuideStepList GuidePoint_creaInlayrong();       // 6
guide_point::GuideStepList GuidePoint_creaInlayrength();     // 7
guide_point::GuideStepList GuidePoint_createChallenge();     // 8
guide_point::GuideStepList GuidePoint_createReward();        // 9
guide_point::GuideStepList GuidePoint_createFirstRech();     // 10 (nothing starts it)
guide_point::GuideStepList GuidePoint_createSalary();        // 11
guide_point::GuideStepList GuidePoint_createFirstRech1();    // 12 (nothing starts it)
guide_point::GuideStepList GuidePoint_createBlowRecruit();   // 14
guide_point::GuideStepList GuidePoint_createGoods(std::optional<uint32_t> itemType);  // 15; empty without a type
guide_point::GuideStepList GuidePoint_createTree();          // 16
guide_point::GuideStepList GuidePoint_createSports();        // 17
guide_point::GuideStepList GuidePoint_createInlay1();        // 18
guide_point::GuideStepList GuidePoint_createInlay();         // 18, the older list (nothing starts it)
guide_point::GuideStepList GuidePoint_createMark();          // 19
guide_point::GuideStepList GuidePoint_CreateEscort();        // 20
guide_point::GuideStepList GuidePoint_createHorse();         // 21
guide_point::GuideStepList GuidePoint_createmojiang();       // 22, with the world-events row kept now
guide_point::GuideStepList GuidePoint_createchengh();        // 23
guide_point::GuideStepList GuidePoint_createHunt();          // 24
guide_point::GuideStepList GuidePoint_createKnock();         // 25
guide_point::GuideStepList GuidePoint_createShip();          // 26
guide_point::GuideStepList GuidePoint_createCut();           // 27

// ---- step setters and clearings of the event screens
// Porcelain (25) and boats (26): 1 sets step 3 from any step; 2 moves step 3 to 4.
void GuidePoint_Knock_addtep(int flag);
void GuidePoint_Ship_addtep(int flag);
// Treasure hunt (24): 1 sets step 3 from any step; 2 to 5 move steps 3 to 6 on by one each.
void GuidePoint_Hunt_addtep(int flag);
// End their guide when it is active and past step 0.
void GuidePoint_Knock_clear();
void GuidePoint_Ship_clear();
void GuidePoint_Hunt_clear();
// 1 while the hunt guide is in its first steps.
int GuidePoint_getfirstorNO();

// ---- the server's guide start (guide_start.h)
// The guide codes of the guide-begin record (from 2000 to 2029).
namespace guide_code {
inline constexpr int GUIDE_TYPE_LEARN_SKILL = 2000;
inline constexpr int GUIDE_TYPE_CHALLENGE_COPY = 2001;
inline constexpr int GUIDE_TYPE_BUY_POWER = 2002;
inline constexpr int GUIDE_TYPE_AREAN = 2003;
inline constexpr int GUIDE_TYPE_NEWBIE_EMONEY = 2004;
inline constexpr int GUIDE_TYPE_FIRST_RECHARGE_GIFT = 2005;
inline constexpr int GUIDE_TYPE_RECRUITPARTNER = 2007;
inline constexpr int GUIDE_TYPE_MONEY_TREE = 2008;
inline constexpr int GUIDE_TYPE_ADDUP_ONLINE_GIFT = 2009;
inline constexpr int GUIDE_TYPE_AREAN_AWARD = 2010;
inline constexpr int GUIDE_TYPE_GEM_INLAY = 2011;
inline constexpr int GUIDE_TYPE_SEVEN_GIFT = 2012;
inline constexpr int GUIDE_TYPE_RUNE_STONE = 2013;
inline constexpr int GUIDE_TYPE_EQUIP_STRENGTHEN = 2014;
inline constexpr int GUIDE_TYPE_LOOT_ESCORT = 2017;
inline constexpr int GUIDE_TYPE_AUTO_BATTLE = 2019;
inline constexpr int GUIDE_TYPE_BUY_GIFT = 2020;
inline constexpr int GUIDE_TYPE_HORSE_SYS = 2021;
inline constexpr int GUIDE_TYPE_guanyin = 2022;
inline constexpr int GUIDE_TYPE_VIP_SHOP = 2023;
inline constexpr int GUIDE_TYPE_CALLBOSS = 2024;
inline constexpr int GUIDE_TYPE_ACHIEVE = 2025;
inline constexpr int GUIDE_TYPE_CHIBI_TREASURE = 2026;
inline constexpr int GUIDE_TYPE_CELADON_EX = 2027;
inline constexpr int GUIDE_TYPE_BORROW_ARROW_EX = 2028;
inline constexpr int GUIDE_TYPE_CUTWILL = 2029;
}  // namespace guide_code

// Handler of LuaData_USERINFO_GUIDE_BEGIN: reads code and id and acts by the code.
void GuidePoint_setSeverInfo();
// Acts on one guide code (what the handler does with a whole record).
void GuidePoint_startByCode(int code, uint32_t id);
// The level-1 gift guide message (_MSG_USER_GUID sub-action 1): 8-bit flag, 16-bit bag place
// (not used); OPEN_GIFTBOX starts the level-1 gift guide. Nothing without a stream.
void GuidePoint_setStepInfo(ZUDataTransStream* stream);
// The skill guide message (_MSG_USER_GUID sub-action 5): a 32-bit skill type id; the five first
// skills of the professions start the skill level-up guide. Nothing without a stream.
void GuidePoint_setStepSkillInfo(ZUDataTransStream* stream);
// A function opened (the function-unlock tip): UNLOCK_TYPE_TYPE1 starts the salary guide, 1000 the
// arena-challenge guide; anything else nothing.
void GuidePoint_setAutoInfo(int64_t unlockType);
// The clearing for an exclusive guide, then the mount guide queued (the loop not started).
void GuidePoint_InitHorse();
// The clearing for an exclusive guide.
void GuidePoint_Initmojiang();

// ---- pointer nodes (guide_nodes.h): each puts the pointer on the control as its child 1000
// A hand left of the control; raises the control to z 1001 first.
void GuidePoint_createRectGuideNode(const NodePtr& node);
// The same hand, replacing a pointer the control already has; no raise.
void GuidePoint_createRightGuideNode(const NodePtr& node);
// A mirrored hand right of the control; raises the control to z 10001 first.
void GuidePoint_createLeftUpGuideNode(const NodePtr& node);
// The same mirrored hand without the raise.
void GuidePoint_createLeftGuideNode(const NodePtr& node);
// An arrow below the control, moving down.
void GuidePoint_createSetUpGuideNode(const NodePtr& node);
// A downward arrow above the control.
void GuidePoint_createSetDownGuideNode(const NodePtr& node);
// A hand at the top-right corner of a window, where its close button is.
void GuidePoint_createCloseWndGuideNode(const NodePtr& node);
// An arrow above the control (flipped) with `above`, else below it; raises the control to z 999.
void GuidePoint_createUpGuideNode(const NodePtr& node, bool above = false);
// An upward hand above the control.
void GuidePoint_createUpHandGuideNode(const NodePtr& node);

// Host entry: takes the pointer off the battle's direction pad ("2020-2013" below the battle node).
void GuidePoint_removeCtrl();

// The boss-general explanation panel (tag 1000, 350 x 130 design units, centre anchor, no close
// button) with the text "str21241"; a touch removes it. The caller places it.
std::shared_ptr<FrameWindow> guide_CreateTipWnd();

namespace guide_nodes {
// Removes the pointer of the node at the path (from the UI root), when both are there.
void takePointerOff(std::string_view path);
// The same below a node.
void takePointerOff(const NodePtr& node);
// True when the node has a pointer (child 1000).
bool hasPointer(const NodePtr& node);
}  // namespace guide_nodes

// ---- the gift arrow and the task button's pointer (gift_arrow.h)
// True when the bag holds a level gift of the hero's band or an older one (never below level 10);
// records the gift found.
bool GuidePoint_TellGifts();
// The first of `types` present in the bag: recorded, and true; false (nothing recorded) when none is.
bool GuidePoint_SearchGoods(std::span<const uint32_t> types);
// Offers the arrow: with a gift found and the counter at 0, takes the task pointer off, shows the
// bottom bar and builds the arrow.
void GuidePoint_AddGiftsGuide();
// Builds the arrow on the hero button and arms its timers (once).
void GuidePoint_Goods();
// The hero button was pressed while an arrow stands.
void GuidePoint_AddGoods();
// Takes the arrow off (after a press starting the growth-gift guide), then GuidePoint_topGuide.
// Run by the 16 s timer and by the hero button.
void GuidePoint_removeGoods();
void GuidePoint_AddGuideFlag();  // the counter + 1
void GuidePoint_InitFlag();      // the counter back to 0
// True while the arrow's 16 s timer is idle.
bool GuidePoint_isOpenTime();
// Puts the task pointer and frame up when their conditions hold; takes the reward button's
// pointer off.
void GuidePoint_topGuide();
// Takes the task pointer and frame off (only when both are there).
void GuidePoint_DeltopGuide();
// Starts the reward guide.
void GuidePoint_openRewardsFunction();

// ---- the battle guides (battle_guides.h)
// Ends the instance-chest guide when it is active (the battle-rewards window's confirm).
void GuidePoint_Award_Clear();
// Releases the dungeon-skill guide and runs its runner at once.
void GuidePoint_startSkillNode();
// True while the instance-chest and dungeon-skill guides are both active.
bool GuidePoint_isGuideFirstCSkill();

// ---- the skill-gained popup
// True while the server's skill guide holds the battle for the popup.
bool GuidePoint_send_stop_AI_for_skill();
// Shows the popup for the learned skill (once per server guide; the battle starts from it).
void GuidePoint_addSkill();
// The popup's confirm: the skill's icon flies to its battle button, then the battle starts and
// the dungeon-skill guide points at the button.
void Gui_SkillMoveAction();

// ---- the beginner guides' types (beginner_steps.h)
// The 34 types, in the order in which the loader tests them. Most share the number of the unlock
// type of their feature.
inline constexpr int64_t GUIDE_TYPE_RECEIVE_QUEST = 1000;
inline constexpr int64_t GUIDE_TYPE_INST = 1001;
inline constexpr int64_t GUIDE_TYPE_OVER_QUEST = 1002;
inline constexpr int64_t GUIDE_TYPE_RECEIVE_MAINQUEST = 1006;
inline constexpr int64_t GUIDE_TYPE_AUTOINST = 1007;
inline constexpr int64_t GUIDE_TYPE_OVER_MAINQUEST = 1008;
inline constexpr int64_t GUIDE_TYPE_STRENGTHEN = UNLOCK_TYPE_EQUIP_STRENGTHEN;
inline constexpr int64_t GUIDE_TYPE_ATTR_TRAIN = UNLOCK_TYPE_TRAIN;
inline constexpr int64_t GUIDE_TYPE_BOOK = UNLOCK_TYPE_BOOK;
inline constexpr int64_t GUIDE_TYPE_SKILL = UNLOCK_TYPE_SKILL;
inline constexpr int64_t GUIDE_TYPE_BUY_PHYSICAL_POWER = UNLOCK_TYPE_BUY_PHYSICAL_POWER;
inline constexpr int64_t GUIDE_TYPE_MONEY_SYMBOL = UNLOCK_TYPE_MONEY_SYMBOL;
inline constexpr int64_t GUIDE_TYPE_HELPER = UNLOCK_TYPE_HELPER;
inline constexpr int64_t GUIDE_TYPE_AREAN = UNLOCK_TYPE_AREAN;
inline constexpr int64_t GUIDE_TYPE_MORECOPY = UNLOCK_TYPE_EXTRA31;
inline constexpr int64_t GUIDE_TYPE_SEED = UNLOCK_TYPE_SEED;
inline constexpr int64_t GUIDE_TYPE_COLLECTMONEY = UNLOCK_TYPE_COLLECTMONEY;
inline constexpr int64_t GUIDE_TYPE_PVPBATTLE = UNLOCK_TYPE_PVPBATTLE;
inline constexpr int64_t GUIDE_TYPE_WOLRD_BOSS = UNLOCK_TYPE_WOLRD_BOSS;
inline constexpr int64_t GUIDE_TYPE_RANK = UNLOCK_TYPE_RANK;
inline constexpr int64_t GUIDE_TYPE_HERO_COPY = UNLOCK_TYPE_HERO_COPY;
inline constexpr int64_t GUIDE_TYPE_HUNT = UNLOCK_TYPE_HUNT;
inline constexpr int64_t GUIDE_TYPE_FLOWER = UNLOCK_TYPE_FLOWER;
inline constexpr int64_t GUIDE_TYPE_GUILD = UNLOCK_TYPE_NORMAL_WORK;
inline constexpr int64_t GUIDE_TYPE_3V3 = UNLOCK_TYPE_3V3;
inline constexpr int64_t GUIDE_TYPE_RECRUITPARTNER = UNLOCK_TYPE_RECRUITPARTNER;
inline constexpr int64_t GUIDE_TYPE_FORMAT_1 = 1003;
inline constexpr int64_t GUIDE_TYPE_FORMAT_2 = 1004;
inline constexpr int64_t GUIDE_TYPE_FORMAT_3 = 1005;
inline constexpr int64_t GUIDE_TYPE_TALENT = UNLOCK_TYPE_USER_TALENT;
inline constexpr int64_t GUIDE_TYPE_CHANGEJOB = 90;
inline constexpr int64_t GUIDE_TYPE_ELFGUARD = UNLOCK_TYPE_ELFGUARD;
inline constexpr int64_t GUIDE_TYPE_LIBRARY = UNLOCK_TYPE_LIBRARY;
inline constexpr int64_t GUIDE_TYPE_BUDDHIST_SCRIPTURES = UNLOCK_TYPE_BUDDHIST_SCRIPTURES;

// ==== other guides and the beginner guides
// End the skill level-up guide (2) and the strengthen guide (6) with their main-screen pointers,
// for the level-gift and shop-money guide frames; a guide that is not active stays as it is.
void GLobalGuidePoint_Skill_Clear();
void GLobalGuidePoint_Strong_Clear();
// The looted-escort guide's 300 s limit.
void Escort_StartGuideTimeDown();

// ---- beginner guides (the mask engine, beginner_guide.h): each acts only on a loaded type
// True when the type is loaded (step data exist: the guide runs).
bool isGuideCanStart(int64_t guideType);
// Shows a step of a loaded type (from 1): the scene mask goes first; step 0 stops there, step -1
// ends the type and reports its end to the server. While a function-unlock tip is pending only -1
// is carried out. Off the game scene nothing happens.
void showGuideStep(int64_t guideType, int step, std::optional<int> dialogStep = std::nullopt);
// Stores whether closing the guided window restarts the guide rather than ends it (two names).
void setRestartGuideFlag(int64_t guideType, bool restart);
void setGuideRestartFlag(int64_t guideType, bool restart);
// The stored restart flag; nothing for a type not loaded or a flag never set (two names).
std::optional<bool> getRestartGuideFlag(int64_t guideType);
std::optional<bool> getGuideRestartFlag(int64_t guideType);
// Builds every loaded type again and shows its first step; the type is not used.
void restartBeginnerGuide(std::optional<int64_t> guideType = std::nullopt);
void restartGuideStep(std::optional<int64_t> guideType = std::nullopt);
// Removes the scene mask (5919), loaded type or not.
void endGuideWnd();
// Forgets every loaded type, its dialogs and the main-interface holes recorded; masks stay.
void clearDataWhileExitGame();
// Kept for the screens that call them; they do nothing.
void autoShowNextGuideStep(int64_t guideType);
void startBeginnerGuide();

// ---- the level-ten gift guide (spree_guide.h), which nothing starts
// Forgets its steps, current step and running flag, and cancels its frame timer.
void levelTenSpree_ClearData();
// 1 while it runs, else 0.
int levelTenSpree_IsGuideIn();

// ---- the beginner-guide engine as the map hooks, the opening scene and the welcome use it
// Removes the scene mask and the main-interface mask and marks the beginner guides paused (on a
// boss map); nothing on a map layer off the game scene.
void pauseAllGuide();
// Builds every loaded beginner type again and shows its first step (its aliases take a type).
void restartAllBeginnerGuide();
// True while the server's guide start has asked for the auto-fight guide and it has not shown yet.
bool GuidePoint_getAutoFightGuide();
// Shows the waiting auto-fight guide over the battle (its end starts the battle) and gives 1; gives
// 0 and does nothing when none waits.
int GuidePoint_autoFightGuide();

// ---- the level-gift guide as the special-offer shop calls it
// Lays the guide's pointer and purchase button into the open general mall 12014.
void NewLevelGife_showVipShopGuidePoint();
// The guide's gift was bought (_MSG_VIPSHOP 6): takes them off and asks the level offers again.
void NewLevelGife_showVipShopGuidePointSucceed();
