// The main screen's module (listed as "MainInterface"): its state, the button-group tables and the
// helpers that the main screen's files share. Other subsystems use layer/hud/hud.h.
#pragma once

#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/framework/timer.h"
#include "layer/hud/hud.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hud {

// ---- the button groups, walked in order

inline constexpr int64_t kTopBtnType[] = {
    UNLOCK_TYPE_TYPE8,  UNLOCK_TYPE_EVERYDAYE_TASK, UNLOCK_TYPE_VIP_PERFERENCE_SHOP, UNLOCK_TYPE_WOLRD_BOSS,
    UNLOCK_TYPE_TYPE12, UNLOCK_TYPE_TYPE13,         UNLOCK_TYPE_AREAN,               UNLOCK_TYPE_DEVIL_COPY,
    UNLOCK_TYPE_HERO_COPY, UNLOCK_TYPE_TYPE9,       UNLOCK_TYPE_TYPE10,              UNLOCK_TYPE_TYPE7,
};
inline constexpr int64_t kTopBtnType1[] = {UNLOCK_TYPE_RECHARGE_GIFT, UNLOCK_TYPE_SEVEN_GIFT};
inline constexpr int64_t kTopBtnChildType[] = {
    UNLOCK_TYPE_MOODS_GIFT,  UNLOCK_TYPE_FRIENDS_GIFT,     UNLOCK_TYPE_TIRNED_AWARD,   UNLOCK_TYPE_TYPE1,
    UNLOCK_TYPE_VIP_GIFT,    UNLOCK_TYPE_ARENA_GIFT,       UNLOCK_TYPE_ADDUP_ONLINE_GIFT, UNLOCK_TYPE_RECHARGE_GIFT,
    UNLOCK_TYPE_TYPE2,       UNLOCK_TYPE_SEVEN_GIFT,       UNLOCK_TYPE_SIGN_IN,        UNLOCK_TYPE_ACHIEVE_AWARD,
    UNLOCK_TYPE_TRIBE_GIFT,  UNLOCK_TYPE_SOCIATY_WAR_AWARD,
};
// The activity group as the module loads it; the traditional-Chinese edition (CLIENT_TYPE 1)
// leaves out the one entry marked.
struct ActivityEntry {
    int64_t type;
    bool notInTraditional = false;
};
inline constexpr ActivityEntry kTopBtnChildByActivity[] = {
    {UNLOCK_TYPE_PRIVATE_ACTIVITY}, {UNLOCK_TYPE_TYPE56},          {UNLOCK_TYPE_TYPE57},
    {UNLOCK_TYPE_TYPE58},           {UNLOCK_TYPE_TYPE59},          {UNLOCK_TYPE_TYPE60},
    {UNLOCK_TYPE_TYPE61},           {UNLOCK_TYPE_LOTTERY_DRAW},    {UNLOCK_TYPE_RUSH_TO_PURCHASE},
    {UNLOCK_TYPE_GRAND_TOTAL_RECHARGE, true},                     {UNLOCK_TYPE_PRODUCE_MAGIC_DRUG},
    {UNLOCK_TYPE_MEET_FAIRY},       {UNLOCK_TYPE_CELADON},         {UNLOCK_TYPE_24HOURS_GIVE_WING},
    {UNLOCK_TYPE_CHIBI_TREASURE},   {UNLOCK_TYPE_BORROW_ARROW_EX}, {S_WONDERFULEVENT_TYPE_REGRESSION_1},
    {UNLOCK_TYPE_FIRSTRUSHED_GIFT},
};
inline constexpr int kTraditionalChineseEdition = 1;
// The activity group of an edition.
std::vector<int64_t> activityGroupOf(int clientType);

// A bar row: an optional fixed button first, the row's types, an optional fixed button last.
struct FixedButton {
    int64_t tag;
    int photo;
};
struct RowTable {
    std::optional<FixedButton> lead;
    std::span<const int64_t> types;
    std::optional<FixedButton> trail;
};
inline constexpr int64_t kBottomBtnType1[] = {
    UNLOCK_TYPE_ELITEWEAPONS, UNLOCK_TYPE_ITEM_SOUL, UNLOCK_TYPE_WING,           UNLOCK_TYPE_TYPE4,
    UNLOCK_TYPE_TREASURE,     UNLOCK_TYPE_HORSE,     UNLOCK_TYPE_RECRUITPARTNER,
};
inline constexpr int64_t kBottomBtnType2[] = {
    UNLOCK_TYPE_RANK, UNLOCK_TYPE_TRIBE, UNLOCK_TYPE_TEAM, UNLOCK_TYPE_SKILL, UNLOCK_TYPE_FRIEND, UNLOCK_TYPE_MAIL,
};
inline constexpr int64_t kLiftBtnType[] = {UNLOCK_TYPE_EQUIP_STRENGTHEN, UNLOCK_TYPE_MAGIC_LEVELUP};
inline constexpr RowTable kLowerRow{FixedButton{MAINBTN_SYSTEM, 5002}, kBottomBtnType1, FixedButton{MAINBTN_HERO, 5003}};
inline constexpr RowTable kUpperRow{FixedButton{MAINBTN_WORLD_MAP, 5005}, kBottomBtnType2,
                                    FixedButton{MAINBTN_QUEST_LOG, 5033}};
inline constexpr RowTable kLeftBar{std::nullopt, kLiftBtnType, std::nullopt};
inline constexpr RowTable kTopRow{std::nullopt, kTopBtnType, std::nullopt};

// The list groups (site numbers 1 to 4, in this order).
inline constexpr int64_t kGongNengType[] = {UNLOCK_TYPE_GOOD_LUCK, UNLOCK_TYPE_SEED, UNLOCK_TYPE_ACHIEVE,
                                            UNLOCK_TYPE_LIBRARY};
inline constexpr int64_t kTiaoZhanType[] = {UNLOCK_TYPE_HERO_COPY, UNLOCK_TYPE_TWELVE_ANIMALS};
inline constexpr int64_t kXiuXingType[] = {UNLOCK_TYPE_USER_TALENT, UNLOCK_TYPE_BOOK, UNLOCK_TYPE_ELFGUARD,
                                           UNLOCK_TYPE_HUNT};
inline constexpr int64_t kSheJiaoType[] = {UNLOCK_TYPE_MAIL, UNLOCK_TYPE_NORMAL_WORK};
inline constexpr std::array<std::span<const int64_t>, 4> kListGroups{kGongNengType, kTiaoZhanType, kXiuXingType,
                                                                      kSheJiaoType};

// ---- paths below the main-interface node (its tags TAG_... stand in layer/hud/hud.h)

// The cross-server contest's controls, the rules button 20160317 among them, leave with the map.
inline constexpr int kCrossServerOverlays[] = {13900, 13901, 13990, 20160317};

// Where a type's button is looked for, in this order. The button finder stops before the last.
inline constexpr std::string_view kButtonPaths[] = {
    "5933-1-", "5933-2-", "5932-", "5936-12-1-", "5900-", "5932-1010-5914-", "5932-10111-5999-",
};
inline constexpr size_t kFinderPathCount = 6;

inline constexpr int kRingAnimationType = 19;   // its top-bar button shows an animation, not a ring
inline constexpr int kRingAnimation = 1044;
inline constexpr int kLowRingAnimation = 1043;  // sits a little below the button's centre
inline constexpr int kMaxHideLevel = 30;        // the bottom bar folds by itself from this level

// Hangs a one-line caption (default font, size 8) below a button's bottom centre.
void hangCaption(const NodePtr& button, const std::string& text);
// Finishes a popup of the top bar (the activity and reward popups): its ornament
// "img/new00586.png", when it resolves, sits at the top edge's centre, and the popup hangs from
// its button's bottom centre by its own top centre.
void hangTopBarPopup(const NodePtr& popup, const NodePtr& button);
// A main-screen button of the icon, tagged, pressed to `onPress` with its tag; null when the
// image does not resolve.
std::shared_ptr<BtnMainInterface> makeMainButton(int64_t photo, int64_t tag, ClickHandler onPress,
                                                 int seconds = 0);
// The entries of a row from the unlock state: the fixed buttons and every open type whose record
// has an icon that no earlier entry has.
std::vector<MainBtnEntry> buildEntries(const RowTable& row);
// The child with the tag, made by `make` and added (at z) when missing.
template <class Make>
NodePtr childOrMake(const NodePtr& parent, int tag, Make make, int z = 0) {
    if (auto c = parent->getChildByTag(tag)) return c;
    NodePtr c = make();
    if (c) parent->addChild(c, z, tag);
    return c;
}
// Shows or hides the ring of a node that is a main-screen button.
void setRing(const NodePtr& node, bool show);
// The local time as the clock shows it ("%H:%M").
std::string clockText();

// The fold toggle 5931 and the chat button 5938 on the main-interface node.
void buildFoldToggleAndChat(const std::shared_ptr<MainInterface>& mi);
// Adds an entry's button to a row (null when its image is missing), then sets its ring to the
// entry's flag, or to `ring` when given.
std::shared_ptr<BtnMainInterface> placeEntryButton(const NodePtr& row, const MainBtnEntry& entry, ZUPoint anchor,
                                                   ZUPoint position, std::optional<bool> ring = std::nullopt);
// A bar button's press: the dispatcher with the button's tag.
void pressToDispatcher(int tag);
// The hero's level, 0 without a hero.
int heroLevel();

}  // namespace hud

class MainScreen : public Module {
public:
    ~MainScreen() override;
    void load() override;
    // The running layer's instance; null when the module is not loaded.
    static MainScreen* get();

    // ---- unlock gate and marks
    int64_t m_functionTipType = kNoFunctionTipType;
    UnlockRecordList m_gongNengBtn, m_tiaoZhanBtn, m_xiuXingBtn, m_sheJiaoBtn;

    // ---- bars
    bool m_isHide = false;    // the bottom bar is folded
    bool m_isHideTop = true;  // the top bar's fold flag
    MainBtnList m_bottomBtn1, m_bottomBtn2, m_liftBtn, m_topBtn, m_topBtn1;
    std::vector<int64_t> m_topBtnChildByActivity;
    // layout, fixed at load from the UI scale and screen then
    double leftOffset = 0, bottonOffset = 0, rightOffset = 0, windowWidth = 0, windowHeight = 0;

    // ---- status records, badge counters, download-gift flag
    std::vector<stShowStatus> m_showStatus;
    struct IconStatus {
        int64_t nType;
        int32_t nAmount;
    };
    std::vector<IconStatus> m_showIconStatus;
    int downloadInfoFlg = -1;

    // ---- timers and the experience animation
    Timer m_clock;    // the clock's refresh
    Timer m_expFill;  // the experience bar's fill
    std::optional<double> m_tmpExp, m_tmpMaxExp, m_moveValue;
    std::optional<int> m_upgradeMark;
    int m_expTicks = 0;

    void cancelClockTimer();
    void cancelExpTimer();
    // Ends the animation: no timer, no values.
    void clearExpAnimation();

private:
    void registerEntries();
};
