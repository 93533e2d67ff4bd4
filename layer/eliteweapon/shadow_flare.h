// The elite weapon (module ShadowFlare): its state, its requests and replies on _MSG_WINGSFANTASY,
// window 4461 with the weapon page (page 0) and the smelting page (page 1), and the material bag
// window 4462. Layouts and their tag paths: layouts.h.
//
// Requests (16-bit sub-action, then the fields; each with the busy indicator):
//   7 info, 8 activate, 9 upgrade, 10 put-in (u8 count 1..16, u32 item ids), 11 smelting info,
//   12 silver smelting (start or collect), 13 ingot smelting, 14 speed-up.
// Replies (through the wing-fantasy dispatcher, ShadowFlare_processChargeMsg):
//   7 stShadowFlareData: held, window 4461 opens;  8 activated;  9 stShadowFlareData: upgrade;
//   10 u32 energy;  11 u32 fire crystals, u32 ingot smeltings left, u32 energy, u32 countdown,
//   u32 smelting state;  12 u32 countdown;  13, 14, 15 u32 meteor iron.
// Every reply is read whole before anything changes; one cut short is dropped. Replies 8 to 15
// that find no record held (window 4461 closed), and 10, 12 and 14 that find no smelting info, are
// dropped too; a record of more than 100 attributes is dropped and the held one kept.
//
// Tag paths: 4461 the window, 4461-1 its pages, 4461-444 the help button, 4461-10055 the help
// window. Page 0 (below "4461-1-0"): 321 combat power, 1-2-808 the hero's figure, 1-2-1012 the
// veil, 1-2-1013 and 1-2-1014 the activation veil's halves, 1-3-11-19-9990 the skill icon's
// animation, 1-3-16-998 the experience label, 1532 the success effect, 1-3-15-321 the glow.
// Page 1 (below "4461-1-1"): 701 to 710 furnace fires, 519 the finished caption, 1-520, 1-550 and
// 1-551 its counters, 1-16-606 the countdown, 1-11-321 the glow, 401 to 405 flying fires.
// Window 4462: 4462-2-5 the grid, its page k, cell c, 1-(300 + place) a material button; 2-4
// close, 2-6 put-in, 2-1 the page indicator, 2-12 the energy count, 2-8-9-13 the gauge's fill and
// 2-8-9-7 its percentage.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/eliteweapon/layouts.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t WINGFANTASYTYPE_ELITEWEAPONSINFO = 7;
inline constexpr uint32_t WINGFANTASYTYPE_ELITEACTIVATE = 8;
inline constexpr uint32_t WINGFANTASYTYPE_ELITEUPGRADE = 9;
inline constexpr uint32_t WINGFANTASYTYPE_MATERRIALSMELT = 10;
inline constexpr uint32_t WINGFANTASYTYPE_SMELTINFO = 11;
inline constexpr uint32_t WINGFANTASYTYPE_SMELTCOSTMONEY = 12;
inline constexpr uint32_t WINGFANTASYTYPE_SMELTCOSTEMONEY = 13;
inline constexpr uint32_t WINGFANTASYTYPE_SMELTSPEEDUP = 14;
inline constexpr uint32_t WINGFANTASYTYPE_SMELTEND = 15;
inline constexpr uint32_t WINGFANTASYTYPE_NUM = 100;  // meteor iron of the activation

inline constexpr int kEliteWindowTag = 4461;
inline constexpr int kEliteHelpButtonTag = 444;
inline constexpr int kEliteHelpWindowTag = 10055;
inline constexpr int kGlowTag = 321;
inline constexpr size_t kMaxEliteAttributes = 100;
inline constexpr uint32_t kSmeltEnergy = 1000;  // energy of one silver smelting
inline constexpr int kSmeltSpan = 7200;         // seconds the smelting bar spans
inline constexpr uint32_t kIngotSmeltPrice = 50;
inline constexpr size_t kMaxChosenMaterials = 16;
inline constexpr int64_t kEnergyLimit = 500000;
inline constexpr const char* kGlowFile = "common/ani/plist/1080.plist";

struct stEliteWeaponsAttr {
    uint32_t nAttrType = 0;
    uint32_t nAttrData = 0;
};

struct stShadowFlareData {
    uint32_t nActivateFlag = 0;
    uint32_t nMagicData = 0;
    uint32_t nEliteLev = 0;
    uint32_t nNeedLev = 0;
    uint32_t dwCoahuilite = 0;
    uint32_t dwEliteCurExp = 0;
    uint32_t dwEliteMaxExp = 0;
    uint32_t dwCostCoahuilite = 0;
    uint32_t dwCostMoney = 0;
    uint8_t ucAmonut = 0;
    std::vector<stEliteWeaponsAttr> stAttrInfo;
    // Nothing for a record cut short or with more than 100 attributes.
    static std::optional<stShadowFlareData> initWithStream(ZUDataTransStream& s);
};

// One smelting material of the bag (window 4462).
struct ShadowFlareMaterial {
    uint32_t id = 0;
    uint32_t icon = 0;
    uint32_t addenergy = 0;
    uint32_t usAmount = 0;
    uint8_t ucFlag = 0;
    int64_t energy() const { return static_cast<int64_t>(addenergy) * usAmount; }
};

class ShadowFlare : public Module {
public:
    void load() override;

    // ---- requests
    static void sendOpenShadowFlareMsg();
    static void sendActivateShadowFlareMsg();
    static void sendUpdateShadowFlareMsg();
    static void sendEnterSmeltMsg(const std::vector<uint32_t>& itemList);
    static void sendOpenSmeltinfoMsg();
    static void sendMoneySmeltMsg();
    static void sendEmoneySmeltinfoMsg();
    static void sendJiasuSmeltinfoMsg();

    // ---- replies
    void processChargeMsg(uint32_t usAction, ZUDataTransStream& dt);

    // ---- window 4461
    void showShadowFlareWnd();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndClose();
    void multiTabAction(int tag, int pageIndex);
    void shuoMingWnd();
    void freeEmoneyFlag();

    // ---- shared operations
    double getZhanli() const;
    std::optional<std::string> getItemImg(int tag) const;
    std::string getItemText(int tag) const;
    static NodePtr ParticleNode(const NodePtr& node, const std::string& file, double scaleX, double scaleY);

    // ---- the weapon page (weapon_page.cpp)
    void setDataToWnd();
    void onClickUpdateBtn();
    void jihuoFun();
    void setWidthToNode();
    void refreshShadowFlareWnd();
    void showSuccessEffect();
    void successEffectEnd();
    void UpLevelShow();

    // ---- the smelting page (smelt_page.cpp)
    void setDataToSmeltinfoWnd();
    void refreshSmeltinfoWnd();
    void refreshEmoneyData();
    void refreshMoneyData();
    void usedMoneyFun();
    void usedMoneyactionMoveEnd();
    void usedMoneyEndFun(int type);
    void eMoneyFun();
    void timeEnd();
    void onClickUpdateTwoBtn(int tag);
    void onCilckEmoneyBtn();
    std::string fireCrystalHint() const;

    // ---- the material bag (material_bag.cpp)
    void openBag();
    void closeBag();
    void setDataBag();
    void onItemBtnClick(int tag);
    void onItemBtnTwoClick(int tag);
    void onEnterBtnClick();
    void onEnterBtnClickTwo(int tag);

    // ---- state
    std::optional<stShadowFlareData> m_ShadowFlareData;
    std::optional<std::vector<ShadowFlareMaterial>> m_ShadowFlareWndMsg;
    bool m_openSmeltWndFlag = false;
    std::optional<uint32_t> m_nNearCrysta;
    std::optional<uint32_t> m_nSupCostEmoneyTimes;
    std::optional<uint32_t> m_dwEnergy;
    int64_t m_addEnergy = 0;
    std::optional<uint32_t> m_dwDownTime;
    std::optional<uint32_t> m_dwnFlag;
    std::optional<int64_t> m_addCoahuiliteNum;
    std::optional<double> m_startValue;
    Timer m_progressTimer;  // the weapon page's activation bar, owned by window 4461
    bool m_eMoneyEnterFlag = false;
    bool m_isFirstOpenWnd = false;
    // When the running smelting's countdown ends, on the scheduler clock (set with the countdown
    // of replies 11 and 12), so that a later redraw counts from the time left, not the stale value.
    std::optional<double> m_downDeadline;

    // Window 4461's pages, and the page node of its page 0 or 1; null while the window is closed.
    std::shared_ptr<ZUMultiPage> pages() const;
    NodePtr pageNode(int index) const;

    Screen m_screen{kEliteWindowTag};
    Screen m_bagScreen{kBagWindowTag};

private:
    void readReply(uint32_t usAction, ZUDataTransStream& dt);
    // The page-1 pieces.
    void drawSilverButton(const NodePtr& page);
    void showCollectLook(const NodePtr& page);
    void showGain();
    void runFlyIn(const NodePtr& page, int firstFire, ZUPoint to, double seconds, std::function<void()> onSecond);
    void usedMoneybaguaActionMoveEnd();
    void usedMoneyEndActionMoveEnd();
    void eMoneyactionMoveEnd();
    void baguaActionMoveEnd();
    void addCoahuiliteActionMoveEnd();
    void drawGauge(int64_t total);
    void refreshDataToTable();
    void createBagTable(size_t num);
    std::vector<uint32_t> chosenIds() const;
    void setBagPageLabel();
};
