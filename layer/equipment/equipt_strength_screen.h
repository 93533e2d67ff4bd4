// The older strengthen window (module `EquiptStrengthScreen`, window 8008): one page per role with
// strengthenable equipment (the hero, each partner, the bag), up to six cells a page; beside them
// the selected piece now and one level on, the server's condition of the next level and the
// strengthen button; above them the hero's money.
//
// Requests (_MSG_MATERIALMADE, busy indicator; the host takes it down):
//   EQUIPMADE_EQUIPSTRENGTHEN_ALL_ROLE_ITEMS  u32 0        sendOpenMsg_EquiptStrengthScreen
//   EQUIPMADE_EQUIPSTRENGTHEN_OK              u32 item id  the strengthen button
// No reply handler: the host hands the strengthening replies over by name (host/net/reply_entries),
//   processEquiptListData_EquiptStrengthScreen   one role list record (the stream past the sub-action):
//       u32 role id (0 the bag), u8 count, then the items: u32 id, u32 icon, str name, u16 level,
//       str attributes now, str attributes one level on, str condition, u8 can-strengthen, u8 place
//   open_EquiptStrengthScreen, refreshEquiptList_EquiptStrengthScreen, refreshEquiptDetail_...
//   processEquiptSuccess_EquiptStrengthScreen    u32 role id, u8 count (both unused), one item
//
// Tag paths below the window: 1 the tabs, 1-0 the first tab page, and below that page
//   800802-1                     the money label
//   800801-1-1                   the role pages (a page box); page <role id>, cell <item id>: 1 its
//                                icon button (the selection mark its child 1), 2 the name, 3 the level
//   800801-2                     the detail: 2 the current cell and 1 the next-level cell (each 1 icon
//                                button, 2 name, 3 level), 3 the arrow, 4 and 5 the titles, 6 and 7 the
//                                attributes, 8 and 9 the separators, 10 the condition, and the strengthen
//                                button, tagged with the shown item's id (0 when none)
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace strengthscreen {
inline constexpr int kWindowTag = 8008;
inline constexpr int kTabsTag = 1;
inline constexpr int kMoneyBarTag = 800802;
inline constexpr int kMoneyLabelTag = 1;
inline constexpr int kAreaTag = 800801;
inline constexpr int kLeftTag = 1;
inline constexpr int kPagesTag = 1;
inline constexpr int kHintTag = 2;
inline constexpr int kDetailTag = 2;
// In a cell, in the list and in the detail.
inline constexpr int kIconTag = 1;
inline constexpr int kNameTag = 2;
inline constexpr int kLevelTag = 3;
inline constexpr int kMarkTag = 1;  // on the icon button
// In the detail.
inline constexpr int kNextCellTag = 1;
inline constexpr int kCurrentCellTag = 2;
inline constexpr int kArrowTag = 3;
inline constexpr int kOldTitleTag = 4;
inline constexpr int kNewTitleTag = 5;
inline constexpr int kOldSpeTag = 6;
inline constexpr int kNewSpeTag = 7;
inline constexpr int kSeparator1Tag = 8;
inline constexpr int kSeparator2Tag = 9;
inline constexpr int kConditionTag = 10;
inline constexpr int kItemImageTag = 2;  // the item's picture on an icon button
inline constexpr int kCells = 6;  // places 1 to 6 of a page
inline constexpr TagPath kFirstPage{"1-0"};  // the first tab page
inline constexpr TagPath kMoneyLabel{"1-0-800802-1"};
inline constexpr TagPath kLeft{"1-0-800801-1"};
inline constexpr TagPath kRolePages{"1-0-800801-1-1"};
inline constexpr TagPath kDetail{"1-0-800801-2"};
inline constexpr TagPath kNextIcon{"1-0-800801-2-1-1"};
}  // namespace strengthscreen

class EquiptStrengthScreen : public Module {
public:
    struct Item {
        uint32_t idItem = 0;
        uint32_t nPhoto = 0;
        std::optional<std::string> szName;
        uint16_t usStrengthLevel = 0;
        std::optional<std::string> szOldSpe, szNewSpe, szCondition;
        uint8_t ucCanStrength = 0;
        uint8_t byPos = 0;  // read, not kept as a place
        static Item initWithStream(ZUDataTransStream& s);
    };
    struct Role {
        uint32_t roleId = 0;  // the bag: its place among the pages
        std::string roleName;
        std::map<int, Item> equitpList;  // by cell place
    };

    static EquiptStrengthScreen* get();
    void load() override;

    // ---- host entries
    void processEquiptListData(ZUDataTransStream* stream);
    void open();
    std::shared_ptr<ZUWindow> buildWindow();
    void refreshEquiptList();
    void refreshEquiptDetail();
    void processEquiptSuccess(ZUDataTransStream* stream);

    // ---- requests (sendOpenMsg_EquiptStrengthScreen is in equipment.h)
    void sendEquiptStrengthOkMsg(std::optional<uint32_t> equiptId);

    void onClickStrength(int tag);
    void onClickCell(uint32_t itemId);
    void removeAllData();

    Screen m_screen{strengthscreen::kWindowTag};
    std::optional<std::vector<Role>> m_roleList;
    std::optional<uint32_t> m_currentSelectItemId;
    std::optional<Item> m_currentEquiptDetail;

private:
    void drawRolePages();
    // Fills a cell with a piece at a level: its icon button, name and level line.
    void fillCell(ZUNode& cell, const Item& item, int level, bool touchable);
    void drawDetail(bool withEffect);
    void showMoney();
    NodePtr iconOf(uint32_t roleId, uint32_t itemId) const;
    void onControllerEvent(int tag, int event);
};
