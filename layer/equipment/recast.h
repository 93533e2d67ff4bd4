// The recast window (module `ChangeEquiptProfession`, window 8001): changes the profession of a
// piece of equipment. The player picks one of the recastable items of a role or of the bag, the
// server offers the templates the item can be recast into, the player picks one and confirms. The
// server drives it: the host hands the list replies to the two entries below by name, and the
// first list reply opens the window. The recasting charm the server names in every list reply goes
// back with the recast request; the window neither shows nor counts it.
//
// _MSG_MATERIALMADE (1521), 16-bit sub-actions; no request shows the busy indicator:
//   EQUIPMADE_EQUIPMENTRECASTING_ITEMS 92  request: u32 item id (an item touched)
//                                          reply (processChangeEquiptSelectListData): u32 item id,
//                                          u8 n, n templates
//   EQUIPMADE_EQUIPMENTRECASTING_OK 93     request: u32 item id, u32 template type id, u32 charm id
//   EQUIPMADE_EQUIPMENTRECASTING_OPEN 94   reply (processCanChangeEquiptListData): u32 charm id,
//                                          u32 owner (0 the bag), u8 n, n items
//   an item or template: u32 id (the item's, or the template's equipment type), u32 icon, str name,
//   str profession, str attributes, str strengthen level; an absent string is an empty text
// The host also calls closeWnd_ChangeEquiptWnd by name. Pages: one per role with recastable items
// (its id and name) and one per four bag items (numbered 1, 2 ..., named "str8009" and the number;
// numbers below 100 are bag pages).
//
// Tag paths:
//   8001-800101           left panel: 8001101 / 8001103 turn left / right, 8001102 the page's name,
//                         8001201-8001204 the item cells, 8001001 the prompt "str8006",
//                         8001401-8001404 the template cells
//   8001-800102           right panel: 8001301 "str8007", 8001302 the item, 8001303 its attributes,
//                         8001321 "str8008", 8001322 the template, 8001323 its attributes,
//                         8001002 the arrow, 8001003 the confirm "str8005"
//   a cell                1 its highlight, the icon button of the cell's tag, 2 the name, 3 the
//                         strengthen level, 4 the profession (template cells and the right panel)
// The window guards on its own opening: tag 8001 is also the sweep window's. Its close runs its
// own clearing; the module also puts that clearing in the shared onClickClose slot at load.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t EQUIPMADE_EQUIPMENTRECASTING_ITEMS = 92;
inline constexpr uint32_t EQUIPMADE_EQUIPMENTRECASTING_OK = 93;
inline constexpr uint32_t EQUIPMADE_EQUIPMENTRECASTING_OPEN = 94;

namespace recast {
inline constexpr int kWindowTag = 8001;
inline constexpr int kLeftPanelTag = 800101;
inline constexpr int kRightPanelTag = 800102;
inline constexpr int kPromptTag = 8001001;
inline constexpr int kArrowTag = 8001002;
inline constexpr int kConfirmTag = 8001003;
inline constexpr int kTurnLeftTag = 8001101;
inline constexpr int kPageNameTag = 8001102;
inline constexpr int kTurnRightTag = 8001103;
inline constexpr int kItemCellBase = 8001200;      // + 1 to 4
inline constexpr int kTemplateCellBase = 8001400;  // + 1 to 4
inline constexpr int kItemHeadingTag = 8001301;
inline constexpr int kItemShownTag = 8001302;
inline constexpr int kItemAttributesTag = 8001303;
inline constexpr int kTemplateHeadingTag = 8001321;
inline constexpr int kTemplateShownTag = 8001322;
inline constexpr int kTemplateAttributesTag = 8001323;
inline constexpr int kHighlightTag = 1;
inline constexpr int kNameTag = 2;
inline constexpr int kLevelTag = 3;
inline constexpr int kProfessionTag = 4;
inline constexpr int kCellsInRow = 4;
inline constexpr int kBagItemsPerPage = 4;
inline constexpr uint32_t kBagOwner = 0;
inline constexpr uint32_t kFirstRolePageId = 100;  // page ids below are bag pages
inline constexpr TagPath kLeftPanel{"800101"};
inline constexpr TagPath kRightPanel{"800102"};
}  // namespace recast

// An item or template record of the lists.
struct stRecastRecord {
    uint32_t roleId = 0;      // items: the page (a role id, or a bag page number)
    uint32_t idItemType = 0;  // the item's id, or the template's equipment type id
    uint32_t nPhoto = 0;
    std::string name;
    std::string professionalName;
    std::string attrDetail;
    std::string szStrengthLevel;
    static stRecastRecord initWithStream(ZUDataTransStream& s);
};

struct stRecastPage {
    uint32_t id = 0;
    std::string name;
};

class ChangeEquiptProfession : public Module {
public:
    void load() override;

    // ---- host entries (with the reply past its sub-action; nothing without one)
    void processCanChangeEquiptListData(ZUDataTransStream* s);
    void processChangeEquiptSelectListData(ZUDataTransStream* s);
    void closeWnd_ChangeEquiptWnd();
    // The window's close: forgets everything, so the next list reply opens a new window.
    void onClickClose();

    // ---- requests
    void sendQueryTemplateEquipList(uint32_t itemId);
    void sendChangeEquptMsg(uint32_t itemId, uint32_t templateType, uint32_t charmId);

    // ---- touches
    void equiptButtonAction(int tag);
    void templateEquiptButtonAction(int tag);
    void turnLeftRoleSelect(int tag);
    void turnRightRoleSelect(int tag);
    void confirmAction(int tag);
    void showSelectTemplateEquiptDetail();

    // ---- lookups
    const stRecastPage* getRoleById(uint32_t roleId) const;
    std::vector<const stRecastRecord*> getEquiptListByRoleId(uint32_t roleId) const;
    size_t getCurrentOnBagAmount() const;

    // ---- state, cleared by onClickClose
    std::optional<std::vector<stRecastRecord>> m_itemList;
    std::optional<std::vector<stRecastRecord>> m_templateList;
    std::optional<stRecastRecord> m_selectedItem;
    std::optional<stRecastRecord> m_selectedTemplate;
    std::optional<uint32_t> m_charmId;
    std::optional<std::vector<stRecastPage>> m_pages;
    int m_curPos = 1;
    std::optional<uint32_t> m_curPageId;
    Screen m_screen{recast::kWindowTag, Screen::Guard::Own};
    ZUSize m_leftSize, m_rightSize;

private:
    void open_changeEquiptProfession();
    void addPage(uint32_t id, std::string name);
    void showRoleList();
    void showRefreshEquiptList();
    void refreshEquiptTemplateList();
    void showSelectEquiptDetail();
    // A cell of 66 x 82 design units carrying `tag`, empty without a record; the cell and its icon
    // button call `touch` (when given) with the cell's tag.
    NodePtr createMenuItem(const stRecastRecord* record, int tag, bool withProfession, bool highlighted,
                           ClickHandler touch = {}) const;
    void highlight(int base, int touched);
};
