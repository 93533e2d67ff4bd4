// The equipment workshop (module `Equipmentstrengthen`, window 7022; tags and paths in
// workshop.h): the frame of its four pages, the role lists on their left (role_panel.cpp), the
// strengthen page's work (strengthen_page.cpp) and the star page's (star_page.cpp).
//
// The frame owns the workshop's state from the opening to the close: the role it was opened for,
// the page shown, the current equipment and the preferred slot. A page's content is built at its
// first accepted selection (page 0 at the opening) and stays until the close; every accepted
// switch refills that page's role list and chooses the equipment again, which draws the page's
// right half (WorkshopPage::preview).
//
// Requests:
//   _MSG_MATERIALMADE EQUIPMADE_EQUIPSTRENGTHEN_OK (81)  u32 item id
//   _MSG_MATERIALMADE EQUIPMADE_RAPID_STRENGTHEN (105)   u8 1, u32 item id
//   _MSG_ITEM ITEMACT_EQUIP_STAR_ADVANCE                 u32 item id
// Replies: the strengthen replies go to the wing module's recWinsInfo, which only closes the busy
// indicator (the page shows the bag's values at the next choice); LuaData_ITEMACT_EQUIP_STAR_ADVANCE
// (no body) redraws the star page (subscribed from client version 360).
//
// Host entries by name: Equipmentstrengthen_Value1 to _Value6, _showPlayEquipWndEX1/EX2 (the role
// in LuaReCall getuID), _showEquipmentstrengthenWnd1 to 3.
#pragma once

#include "host/game/partners.h"
#include "host/game/tables.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/equipment/equipment.h"
#include "layer/equipment/workshop.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The star advance's sub-action of _MSG_ITEM (agreed with the server).
inline constexpr uint32_t ITEMACT_EQUIP_STAR_ADVANCE = 1081;

class Equipmentstrengthen : public Module {
public:
    static Equipmentstrengthen* get();
    void load() override;

    // ---- openers (Algorithms of the frame)
    void showEquipmentstrengthenWnd(std::optional<uint32_t> role);
    void showPlayEquipWnd(uint32_t role);
    void showPlayEquipWndEx(uint32_t role);
    // The host's page entries: the opening for the hero, then the page.
    void showWndOnPage(int page);

    // ---- the frame
    std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUWindow> buildWnd(std::optional<uint32_t> role);  // initControl for the role, titled
    void ControlOperating();
    void onPageFunctionSelected(int tag, int page);
    void onClickEquip(uint32_t itemId);
    std::optional<uint32_t> getCurCheckEquip();
    void releaseControl();
    void wndCloss();
    // The page control while the window is open; null otherwise.
    std::shared_ptr<ZUMultiPage> pages() const { return m_multipage.get(); }
    NodePtr pageNode(int page) const;
    std::optional<int> selectedPage() const;
    // The role list box of the selected page (a page's m_pPage; page 3 by path); null when the page
    // is not built.
    std::shared_ptr<ZUPageScrollBox> selectedBox() const;
    // The right node "1-3" below the selected page.
    NodePtr selectedRight() const;
    // The role whose panel stands on page k of the last filled list.
    std::optional<uint32_t> roleOfListPage(int k) const;
    void showMoney(int64_t money) const;

    // ---- the role lists (role_panel.cpp)
    void setEquipInfo(const std::shared_ptr<ZUPageScrollBox>& box);
    void setEquipLeftInfo(const std::shared_ptr<ZUPageScrollBox>& box);
    void onClickUpPage(int tag);
    void onClickDownPage(int tag);
    // Scrolls a box to a role page (1-based).
    static void scrollTo(ZUPageScrollBox& box, int rolePage);

    // ---- strengthening (strengthen_page.cpp)
    void setEquipStrengthBeforeBack(const BagItem* item, int mark = 0, int addQua = 0);
    void setEquipmentProperties(const BagItem& listed, int level, int column, const BagItem& selected, int quality);
    void setRightData(const BagItem* item, int mark = 0);
    std::optional<FastCost> getMoneyFastCost(const BagItem* item) const;
    void onClickSure(int tag);
    void onClickFastSure(int tag);
    void returnByFastSure(int pressed);
    void getMoney(int tag);
    void CheckEquipAniNode(const std::shared_ptr<ZUPageScrollBox>& box);
    // The cost of the strengthen from level L at quality q (5 to 10).
    static double stepCost(int level, int quality);
    bool strengthenEventRuns() const;

    // ---- stars and suits (star_page.cpp)
    void setStarItemInfo(const BagItem* item);
    void setEquipmentProperties_Refine(const BagItem& item, int level);
    static void AddStar(ZUNode& node, int stars);
    void setRightData_Refine(const BagItem* item);
    void onClickRefine(int tag);
    void showSociety(int pressed);
    void updateTwinkleTime();
    void EquipRefineEproces_RED();
    SuitStar getSuitStar(std::optional<uint32_t> roleId) const;
    // The suit button's title for the role of list page k.
    void setSuitTitle(int k);
    void onPageUp();
    void onPageDown();
    void onClickEquiptSuitFunSelected(int tag);
    void onclickSuit(int pressed);
    void stopTwinkle();

    // ---- state (the frame's table: what each holds and who resets it)
    NodeRef<ZUMultiPage> m_multipage;
    Screen m_screen{workshop::kWindowTag};
    std::optional<uint32_t> m_idRole;
    int m_Value = 1;
    std::optional<int> m_showEquipmentstrengthenWnd2;
    std::optional<int> m_ControlOperating;
    std::optional<int> nCurPageIndex;
    std::optional<uint32_t> nCurCheckEquip;
    std::optional<uint32_t> m_nItemID;
    std::optional<int> m_nLeftPage;
    std::map<int, uint32_t> idTmp;        // slot to the item id of the default choice
    std::vector<uint32_t> equipInfo;      // ids of the equipment the hero and the fighters wear
    std::vector<uint32_t> m_partnerId;    // the role of each panel, in page order
    std::vector<PartnerInfo> m_PartnerInfo;  // the fighting partners, in partner order
    NodeRef<ZUNode> pAniNode;
    int m_nSuitFlag = 0;
    std::optional<EquipmentStarRecord> m_StarItemInfo;  // the next star's row; unset without one
    Timer m_twinkle;  // the star page's coming gains, every 0.5 s; the window's close ends it
    Overlay m_resultAnimation{workshop::kResultAnimationTag, Screen::Guard::None};  // the strengthen and star results
    int m_UpdateCount = 0;
    std::optional<int> m_isEquip;
    int m_IsOnClickSure = 0;
    bool m_getmoney_mark = true;
    static constexpr int m_nMaxStar = 3;

    // What a strengthen press shows until the next choice re-reads the bag: the item's type and
    // level one press on. The bag's record stays as the host keeps it.
    struct StrengthenPreview {
        uint32_t itemId = 0;
        uint32_t idType = 0;
        int level = 0;
    };
    std::optional<StrengthenPreview> m_preview;

private:
    // A page's module, when its module is loaded.
    static workshop::WorkshopPage* page(int index);
    void buildPage(int index, const NodePtr& node);
    bool refuse(const std::string& text, const std::optional<std::string>& pointText);
    void chooseDefault();
    // Keeps the 1-based list page of the role's panel (or 1 when none is kept and no panel is his).
    void keepRolePage(uint32_t role);
    void redrawSlot(const std::shared_ptr<ZUPageScrollBox>& box, uint32_t itemId, uint32_t idType, int level);
    // Guards against building page 0 from inside its own building.
    bool m_buildingPage0 = false;
    // Set while a refused selection goes back to the page shown before.
    bool m_refusing = false;
};
