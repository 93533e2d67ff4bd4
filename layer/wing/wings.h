// Module `Wings`: the one handler of _MSG_MATERIALMADE replies, recWinsInfo, registered when the
// module loads (the type's number is the framework's constant, so the handler is there whether or
// not the equipment-making module loaded first). The mount screens and the wing tabs register no
// handler of their own for the type.
//
// Every reply, whatever its sub-action, first clears the ingot-limit flag and takes the busy
// indicator down; then the 16-bit sub-action routes it (the stream handed on stands after it):
//   99   a wing refine succeeded: the refine tab's strengthen state goes to 2, after the notice
//        "str21212" when the refined wing stood at level 7 or more
//   100  stWringInfo: the refine-ready flag is set and the record shown on the refine tab
//   103  stWingTransformInfo: shown on the advance tab, unless its wing is the highest (1999000015)
//   104  EQUIPMADE_MODE_SUCCESS: the making window 8007 closes when it is open
//   106  the feather price list, to the making tab
//   107  "str21091"; the ingot-limit flag is set until the next reply
//   112, 126 Mounts1;  113, 115, 122 Mounts2;  119, 120 Mounts3;  116, 118 Mounts5
//   121  the mount skills are asked again
//   123  a wing refine failed: strengthen state 2
//   125  u32 item type, u8 count: the analytics event 13 "<item name>_<count>" from version 350
// Any other sub-action ends there. A record cut short is dropped; nothing is shown for it.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct BagItem;

inline constexpr uint32_t EQUIPMADE_WINGSTRENGTHEN_SUCCESS = 99;
inline constexpr uint32_t EQUIPMADE_WINGSTRENGTHEN_INFO = 100;   // request: u32 wing id; reply stWringInfo
inline constexpr uint32_t EQUIPMADE_WINGTRANSFORM_INFO = 103;    // request: u32 wing id, u32 data1; reply stWingTransformInfo
inline constexpr uint32_t EQUIPMADE_MODE_SUCCESS = 104;          // an item was made
inline constexpr uint32_t EQUIPMADE_FEATHER_PRICE = 106;         // request: nothing; reply: the price list
inline constexpr uint32_t EQUIPMADE_EMONEY_LIMIT = 107;          // the refine was refused for lack of ingots
inline constexpr uint32_t EQUIPMADE_WINGSTRENGTHEN_FAIL = 123;
inline constexpr uint32_t EQUIPMADE_SDK_INFO = 125;              // reply: u32 item type, u8 refines made

inline constexpr int kWingWindowTag = 7034;
inline constexpr int kMakingWindowTag = 8007;
inline constexpr int ADB_INTENSIFY = 13;             // analytics event of a completed refine
inline constexpr uint32_t kHighestWingType = 1999000015u;
inline constexpr int kStrengthenDone = 2;            // the refine tab's strengthen state after a reply
inline constexpr int kRefineNoticeLevel = 7;
inline constexpr int kSdkInfoVersion = 350;

struct stWingAttr {
    uint32_t nAttrType = 0;
    int32_t nAttrData = 0;
};

// The refine information of one wing (reply 100).
struct stWringInfo {
    int32_t nCurLev = 0;
    int32_t nMaxLev = 0;
    int32_t nRand = 0;  // per mille
    int32_t nCostMoney = 0;
    uint8_t ucMaterialNum = 0;
    uint32_t idMaterialType = 0;
    int32_t nMaterialEmoney = 0;
    std::vector<stWingAttr> next;  // ucAmount entries
    std::vector<stWingAttr> now;   // ucNowAmount entries
    static std::optional<stWringInfo> read(ZUDataTransStream& s);
};

// The advance information of one wing (reply 103).
struct stWingTransformInfo {
    int32_t nCostMoney = 0;
    uint32_t ucMaterialNum = 0;
    uint32_t idMaterialType = 0;
    struct Entry {
        uint32_t nAttrType = 0;
        int32_t nAttrData = 0;
        uint32_t nAttrTypeCur = 0;
        int32_t nAttrDataCur = 0;
    };
    std::vector<Entry> entries;
    static std::optional<stWingTransformInfo> read(ZUDataTransStream& s);
};

// Module `Wings`: the wing window 7034 and recWinsInfo (above). The window has four tabs, each
// page's content (child 1 of the page) built once per opening: 0 refine and 1 advance (two copies
// of the Wings1 content), 2 making (Wings2), 3 gems (Wings5).
//
// Tag paths: 7034 the window (title "wings/new00765.png"), 7034-1 the multipage; below a tab 0 or
// 1 content root the right panel 9 (layout in wing_refine_advance_tabs.h) gets, from this module:
//   9-14-15-6656  the talisman button ("str21029" add / "str21037" remove), tab 0
//   9-14-16-2020  the talisman auto-buy box "str30073", tab 0
//   9-2021        the material auto-buy box "str30073", tab 0, with the first refine information
//   9-80          the help button "img/new00875.png"
//   9-20          the success rate "str6270" with the percentage digits below its right end
//   9-1001        "str21213" + "strke000049" in place of the rate at refine level 15
//   9-14-1        the cover of a second slot with nothing to show ("str6271", "str6268")
// and page 1 gets the advance hint 3366 "str30221" at each selection.
//
// Requests on _MSG_MATERIALMADE, each with the busy indicator: 106 at the opening, 100 (u32 wing
// id) for a wing shown on tab 0, 103 (u32 wing id, u32 data1 of its type) on tab 1 except for the
// highest wing. The flags below outlive the window; the close resets only the talisman, the
// purchase flag and the talisman toggle.
class Wings : public Module {
public:
    void load() override;
    void recWinsInfo();

    // ---- the window
    void showWnd();
    std::shared_ptr<ZUWindow> initControl();
    // Asks the costs, then builds the window.
    std::shared_ptr<ZUWindow> buildWnd();
    void onTabSelected(int index);
    void refreshWnd();  // wings_refreshWnd
    std::optional<int> getCurIndex() const { return m_curIndex; }
    void setRightData(int page);
    void emptyRightData();
    // The digits of a whole number 0 or more with the percent sign at their right; null when the
    // images are missing.
    NodePtr getBFBNode(int64_t value) const;
    void reqWingCost();
    // The right panel's information display, with the tab it belongs to (0 refine, 1 advance).
    void showInfo(const stWringInfo& info, int tab);
    void showInfo(const stWingTransformInfo& info, int tab);
    void releaseControl();  // the window's close hook: runs wndClose
    void wndClose();

    // ---- talisman and purchase
    void wingsHufuAdd();       // wings_hufu_add
    void wingsHufuAddFalse();  // wings_hufu_add_false
    void wingsDelHufu();       // wings_del_hufu
    void chooseOnclicked(bool ticked);      // choose_onclicked: refine level 7 or below
    void chooseOnclickedTrue();             // choose_onclicked_true: above 7
    void onMaterialBox(bool ticked);        // the material auto-buy box
    void getMaterial();                     // wing_getmaterial
    void choose(int answer);                // wing_choose
    int returnCailiao();                    // wings_return_cailiao
    void huafeiTrue();                      // wings_huafei_true
    void kong(int answer);                  // wing_kong

    // The content root of a tab (child 1 of its page); null when missing.
    static NodePtr tabRoot(int tab);

    bool m_huafei_false = false;   // the ingot-limit flag
    bool m_wings1_flage = false;   // the refine-ready flag
    // What the last refine information left in the module.
    int32_t m_material_count = 0;  // ingot price of one unit of material
    uint8_t m_material_need = 0;
    uint32_t m_material_id = 0;
    std::optional<stWringInfo> m_money_falge;

    std::optional<int> m_curIndex;            // the selected tab
    int m_buylingyu_flage = 0;                // 1: the player agreed to buy the material with ingots
    uint32_t m_wings_hufu_id = 0;             // the placed talisman's item id
    int m_shuaxin_mark = 0;                   // 1 while a talisman is placed
    int m_wing_cailiao_flage = 0;             // the talisman auto-buy box as last read
    bool m_wings_isFlag = false;              // the talisman auto-buy toggle
    std::optional<uint32_t> m_wings_hufu_idtoimage;  // the talisman type of the wing shown
    Screen m_screen{kWingWindowTag};

private:
    void route(ZUDataTransStream& s, uint32_t subAction);
    void reqInfo(int tab, const BagItem& wing, ZUNode& attrLabel);
    void setTalismanButton(ZUNode& slotImage, bool placed, int level);
};

// The talisman type of a wing type of grade 1 to 6 (1999000010 to 1999000015); nothing otherwise.
std::optional<uint32_t> talismanTypeOf(uint32_t wingType);
// The bag's total amount of an item type.
uint32_t bagAmountOf(uint32_t itemType);

// ---- the window's flags and entries by their own names
bool wings_send_flage();
void wings_send_flage_false();
bool wings_huafei();
void wings_huafei_true();
int wing_sendbuy_flage();
void wing_sendbuy_flage_flase();
void wing_getmaterial();
void wing_choose(int answer);
int wings_return_cailiao();
uint32_t wing_gethufu_id();
void wing_gethufu_id_ling();
int wings_get_hufu_mark();
bool wings_get_hufu_flag();
void wings_send_hufu();
void Wings_clearShuaxinMark();
void wing_kong(int answer);
