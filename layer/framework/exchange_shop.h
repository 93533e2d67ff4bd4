// The exchange shops' list records (_MSG_EXCHANGESHOP replies 2 and 4), read by the shops' one
// reply handler and handed on whole to the treasure hunt: a list part is I shop type, Str shop
// name (empty when absent), B count, then that many goods of I good type, I cost item (7: gold),
// S position, S cost count.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/fields.h"
#include "layer/framework/parted_list.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct stExchangeGood {
    uint32_t idGoodType = 0;
    uint32_t dwCost = 0;      // the item paid; 7 the gold
    uint16_t usPosition = 0;  // place in its shop (the hunt's partner good stands at 0)
    uint16_t usCostNum = 0;   // cost items, or gold, for one good

    static stExchangeGood initWithStream(ZUDataTransStream& s) {
        stExchangeGood g;
        g.idGoodType = s.readInt();
        g.dwCost = s.readInt();
        g.usPosition = static_cast<uint16_t>(s.readShort());
        g.usCostNum = static_cast<uint16_t>(s.readShort());
        return g;
    }
};

// One list part, or the held list merged from the parts of one list.
struct MSG_Info1 {
    uint32_t nType = 0;
    std::string szShop;
    std::optional<uint32_t> ucAmount;  // none until a part has come; then the goods counted
    std::vector<stExchangeGood> setExchangeGood;

    // A part whose fixed fields are cut is dropped whole (false); goods missing after the last
    // whole one end the part there, and the count is the goods read.
    static bool initWithStream(ZUDataTransStream& s, MSG_Info1& out) {
        MSG_Info1 part;
        part.nType = s.readInt();
        readAbsentText(s, part.szShop);
        const uint32_t n = s.readByte();
        if (s.isShort()) return false;
        readRecords(s, n, part.setExchangeGood);
        if (s.isShort()) return false;
        part.ucAmount = static_cast<uint32_t>(part.setExchangeGood.size());
        out = std::move(part);
        return true;
    }
};
