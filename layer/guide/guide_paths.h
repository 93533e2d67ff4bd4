// The tag paths that the pointer guides point at. They are a contract with the screens that own
// those controls: a screen that a guide leads into gives its controls exactly these tags, and the
// guide finds them by these paths, so both sides take the path from here.
//
// A path is dash-joined node tags from the running scene's UI root, the window's tag first
// ("5918" the main screen, "888888" the tip pop-up, "788889" the point dialog, "2011" the host's
// role window). The paths marked "below ..." are resolved below another node (the battle node, a
// workshop panel) by the runner of their guide.
#pragma once

#include <string_view>

namespace guide_path {

// ---- tags every guide uses
inline constexpr int kPointerTag = 1000;       // a guided control's pointer is its child 1000
inline constexpr int kPointerImageTag = 1001;  // the pointer's image, inside the pointer
inline constexpr int kTaskFrameTag = 2000;     // the task button's frame
inline constexpr int kGiftArrowTag = 2000;     // the gift arrow on the hero button
inline constexpr std::string_view kPointer = "1000";  // the pointer, as a path below its control

// ---- main screen: the bars and their buttons
inline constexpr std::string_view kMainScreen = "5918";
inline constexpr std::string_view kBottomBar = "5918-5933";
inline constexpr std::string_view kHeroButton = "5918-5933-1-1001";
inline constexpr std::string_view kPartnerButton = "5918-5933-1-32";
inline constexpr std::string_view kMountButton = "5918-5933-1-97";
inline constexpr std::string_view kTaskButton = "5918-5932-1007";
inline constexpr std::string_view kRewardButton = "5918-5932-1010";
inline constexpr std::string_view kSalaryButton = "5918-5932-1";
// ---- the instance window's official-seal panel: its upgrade button
inline constexpr std::string_view kSealUpgradeButton = "2023-12007-2-15";
inline constexpr std::string_view kChallengeButton = "5918-5932-6";
inline constexpr std::string_view kMoneyButton = "5918-5932-9";
inline constexpr std::string_view kWorldActivityButton = "5918-5932-19";
inline constexpr std::string_view kActivityButton = "5918-5932-10111";
inline constexpr std::string_view kSkillButton = "5918-5936-12-1-17";
inline constexpr std::string_view kStrengthenButton = "5918-5936-12-1-28";
inline constexpr std::string_view kStaminaButton = "5918-5936-20-15";
inline constexpr std::string_view kCutWillToken = "5918-5942-2014";
// entries of the reward pop-up 5914 and the activity pop-up 5999
inline constexpr std::string_view kRewardPopupFirstCharge = "5918-5932-1010-5914-51";
inline constexpr std::string_view kRewardPopupArenaGift = "5918-5932-1010-5914-64";
inline constexpr std::string_view kActivityPopupHunt = "5918-5932-10111-5999-107";
inline constexpr std::string_view kActivityPopupKnock = "5918-5932-10111-5999-108";
inline constexpr std::string_view kActivityPopupShip = "5918-5932-10111-5999-109";

// ---- pop-ups of the UI root
inline constexpr std::string_view kItemTipAction = "888888-0";  // the item tip's first button
inline constexpr std::string_view kItemTipEquip = "888888-1-1-0";
inline constexpr std::string_view kPointDialogGo = "788889-1";

// ---- the host's role window: bag cells "2011-9999-2008-2008-1-<page>-<cell>", 16 cells a page
inline constexpr std::string_view kRoleWindow = "2011";
inline constexpr std::string_view kRoleSkillCell = "2011-1-2-17-0-4-1005";
inline constexpr std::string_view kRoleSkillLevelUp = "2011-1-3-9";
inline constexpr std::string_view kBagTableBox = "2011-9999-2008-2008-1";
inline constexpr int kBagCellsPerPage = 16;

// ---- the battle node's controls (below the battle node)
inline constexpr std::string_view kChestConfirm = "7025-13";
inline constexpr std::string_view kChest = "7025-1000";
inline constexpr std::string_view kChestPopupButton = "7025-7026-2";
// the battle skill buttons of skill positions 1 to 5
inline constexpr std::string_view kBattleSkillButtons[] = {"5002", "5003", "5004", "5005", "5006-5006"};
inline constexpr std::string_view kDirectionPad = "2020-2013";

// ---- the equipment workshop 7022
inline constexpr std::string_view kWorkshopWindow = "7022";
inline constexpr std::string_view kStrengthenCell = "0-4";  // below the strengthen page's page box
inline constexpr std::string_view kStrengthenSure = "9";    // below the strengthen page's panel
inline constexpr std::string_view kInlayButton = "11";      // below the gem-inlay panel
inline constexpr std::string_view kMarkButton = "14";       // below the mark panel

// ---- feature windows
inline constexpr std::string_view kSevenDayEntry = "11003-1-1-2-25";
inline constexpr std::string_view kSevenDayClaim = "7027-1-1-100091";
inline constexpr std::string_view kSevenDayClose = "7027-1-10006";
inline constexpr std::string_view kChallengeHubArena = "4427-2-34";
inline constexpr std::string_view kArenaOpponent = "1012-3-21-101-1";
inline constexpr std::string_view kArenaWindow = "1012";
inline constexpr std::string_view kRewardHallOnlineGift = "11003-1-1-2-62";
inline constexpr std::string_view kRewardHallTitleTab = "11003-2";
inline constexpr std::string_view kFirstChargeRecharge = "4423-1-10013";
inline constexpr std::string_view kFirstChargeClaim = "4423-1-10007";
inline constexpr std::string_view kFirstChargeClose = "4423-1-10006";
inline constexpr std::string_view kSalaryClaim = "9006-10005";
inline constexpr std::string_view kSalaryClose = "9006-10013";
inline constexpr std::string_view kPartnerWindowTab = "7020-1";
inline constexpr std::string_view kPartnerRecruit = "7020-1-2-2-3";
inline constexpr std::string_view kPartnerTrain = "6001-1-7-11";
inline constexpr std::string_view kPartnerToSide = "6001-1-14";
inline constexpr std::string_view kPartnerList = "7020-10003";
inline constexpr std::string_view kPartnerToFight = "7020-1-1-1-2-7";
inline constexpr std::string_view kPartnerClose = "7020-5918742";
inline constexpr std::string_view kMoneyTreeEnter = "9002-10022-6003-3";
inline constexpr std::string_view kEscortMail = "9115";
inline constexpr std::string_view kEscortEnemyList = "9110-51";  // an enemy: "-" and its player id
inline constexpr std::string_view kEscortRob = "9112-101";
inline constexpr std::string_view kMountAdvanceTab = "11011-518";
inline constexpr std::string_view kMountPages = "11011-1";
// a row of the world-events window's list: prefix, the row, suffix
inline constexpr std::string_view kWorldEventRowPrefix = "50052-525-";
inline constexpr std::string_view kWorldEventRowSuffix = "-2-32";
inline constexpr std::string_view kHuntOnce = "11002-1-500-1-15";
inline constexpr std::string_view kHuntBag = "11002-1-500-1-55";
inline constexpr std::string_view kHuntTakeAll = "11005-2-15";
inline constexpr std::string_view kHuntRules = "11002-1-500-1-3-20";
inline constexpr std::string_view kKnockFirstVase = "9005-10002";
inline constexpr std::string_view kKnockRules = "9005-10010";
inline constexpr std::string_view kKnockClose = "9005-10016";
inline constexpr std::string_view kShipBorrow = "11000-2-12";
inline constexpr std::string_view kShipRules = "11000-2-4";
inline constexpr std::string_view kShipClose = "11000-2-1";

// ---- windows the engine itself looks for
inline constexpr int kNoticeWindowTag = 7002;     // the window check never closes it
inline constexpr int kNpcDialogWindowTag = 5501;  // the general-slaying guide closes it
inline constexpr int kEnvelopeTag = 12009;        // the official-seal envelope on the UI root

// ---- the step runners' further controls and windows
inline constexpr int kBottomBarRowTag = 1;          // the bottom bar's row of buttons
inline constexpr std::string_view kMountPageButton = "1-3-17";  // below page 1 of the mount pages
inline constexpr std::string_view kWorldEventsWindow = "50052";
inline constexpr std::string_view kHuntWindow = "11002";
inline constexpr std::string_view kHuntBagWindow = "11005";
inline constexpr std::string_view kEscortWindow = "9110";
inline constexpr int kEscortLimitTag = 9117;        // the escort guide's 300 s limit, on the main screen
inline constexpr int kStaminaDialogTag = 5;         // the host's buy-stamina dialog on the UI root
inline constexpr int kBattleResultLayerTag = 256;   // on the scene node; its child 5 ends the arena fight
inline constexpr int kBattleResultTag = 5;
inline constexpr double kBagPageWidth = 192;        // one bag page, design units

// ---- the battle guides' nodes (below the battle node)
inline constexpr int kAutoFightPanelTag = 26569;
inline constexpr int kAutoFightIconTag = 265701;
inline constexpr int kSkillPopupTag = 12008;
inline constexpr int kSkillIconTag = 1200801;
inline constexpr int kPlotFrameTag = 70001;
inline constexpr int kBattleSkillButtonTags[] = {5002, 5003, 5004, 5005, 5006};

}  // namespace guide_path
