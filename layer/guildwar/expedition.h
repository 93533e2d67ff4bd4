// The guild expedition's own pieces, shared by the expedition window and its explanation and
// auction pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layer/framework/parted_list.h"

// One expedition boss of the boss list.
struct stShowMSItem {
    uint32_t dwBossType = 0;  // its last decimal digit is the grade, 1 to 5
    uint8_t ucWeekFlag = 0;   // 0 daily, 1 weekly
    uint16_t usLimitLevel = 0;
    uint32_t dwCostSynActive = 0;
    uint8_t ucCurFightTimes = 0, ucMaxFightTimes = 0, ucCurCallTimes = 0, ucMaxCallTimes = 0;
    uint32_t dwBossLife = 0, dwMaxBossLife = 0;
    uint8_t ucBtnState = 0;  // 0 locked, 1 may be called, 2 may be fought
    uint32_t dwIcon = 0, dwBGIcon = 0;
    std::string szBossName;
};

// The colour switch of a grade, put before a boss name: 1 "*0", 2 "*3", 3 "*8", 4 "*7", 5 "*5",
// any other "*0".
std::string SocietyExpedition_setColour(uint32_t grade);
// A life in its short form: below 100000 as it is; above 99999999 in hundred millions rounded up
// with "str0284"; else in ten thousands rounded up with "str0285".
std::string expeditionShortNumber(uint32_t v);
// The same with the two unit texts already looked up.
std::string expeditionShortNumber(uint32_t v, const std::string& hundredMillions, const std::string& tenThousands);
// A call cost: below 10000 as it is, else in ten thousands in plain decimals with "str0285".
std::string expeditionCostText(uint32_t c);
std::string expeditionCostText(uint32_t c, const std::string& tenThousands);
// Call (89) and fight (90) requests for a boss type, with the busy indicator; nothing without one.
void SocietyExpedition_sendCallBossMsg(std::optional<uint32_t> typeId);
void SocietyExpedition_sendChallengeMsg(std::optional<uint32_t> typeId);
// ---- used by the award window
// A boss list is held (from its first part until the window closes).
bool SocietyExpedition_hasBossList();
// The held boss at a row index (from 1), or null.
const stShowMSItem* SocietyExpedition_bossAt(size_t index);
// ---- used by the auction pages
class ZUNode;
class ZUButton;
// The page of an auction tab (page 1 the lots, 2 the own bids): 33 the merit label, 34 the
// empty-list text and 1 the list box of rows, built ten at a time.
struct AuctionPage {
    int index;               // the tab page of the expedition window
    const char* emptyKey;    // the empty-list text
    // The page while the expedition's own window stands, else null.
    std::shared_ptr<ZUNode> page() const;
    // An empty part (end: the last one): the page shows the empty text, after the merit label
    // when it is the end.
    void showEmpty(uint32_t merit, bool end) const;
    // The merit label, a new list with the first ten of n rows (row(r) builds row r from 1), and
    // onScrollToEnd on the list when there are more.
    void draw(uint32_t merit, size_t n, const std::function<std::shared_ptr<ZUNode>(size_t)>& row,
              std::function<void(int)> onScrollToEnd) const;
    // Ten more of n rows after those the list shows (none while it shows none).
    void more(size_t n, const std::function<std::shared_ptr<ZUNode>(size_t)>& row) const;
    // A part of the page's list (after the busy indicator closed): the merit, then the count and
    // its records appended to goods; an empty part shows the empty text. True when the records
    // read end the list and the page is to be drawn; false, and nothing kept, for a cut head.
    template <class Record>
    bool readPart(ZUDataTransStream& dt, bool end, std::vector<Record>& goods, uint32_t& merit) const {
        const uint32_t m = dt.readInt();
        const uint32_t count = dt.readShort();
        if (dt.isShort()) return false;
        merit = m;
        if (count == 0) {
            showEmpty(m, end);
            return false;
        }
        readRecords(dt, count, goods);
        return end;
    }
};
// The head of an auction row r (from 1): the node tagged 100 + r with its background, the item
// slot tagged itemTag at its left and the item's name tagged nameTag.
std::shared_ptr<ZUNode> auctionRow(size_t r, uint32_t itemType, int itemTag, std::function<void(int)> onItem, int nameTag);
// The item's name from the item table (L of it), or a blank.
std::string expeditionItemName(uint32_t type);
// An item slot tagged `tag`: the slot background, and the item's face with onTouch when the face
// resolves (no face and no action otherwise).
std::shared_ptr<ZUButton> expeditionItemButton(uint32_t type, int tag, std::function<void(int)> onTouch);
// The tab page of the expedition window at that index while its own window stands, else null.
std::shared_ptr<ZUNode> SocietyExpedition_page(int index);
