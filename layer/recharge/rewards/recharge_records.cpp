// Award rows, recharge tiers, and how one award is drawn and tipped.
#include "layer/recharge/recharge.h"

#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "layer/framework/game_values.h"
#include "layer/framework/parted_list.h"

#include <cstdlib>

// Reads one award: a 16-bit type, then two 32-bit numbers for the item and the amount, ten bytes
// in all. Nothing here tests for a short stream, so the caller has to.
stRechargeItem stRechargeItem::initWithStream(ZUDataTransStream& s) {
    stRechargeItem item;
    item.usAwardType = static_cast<uint16_t>(s.readShort());
    item.idItemType = s.readInt();
    item.nNum = static_cast<int32_t>(s.readInt());
    return item;
}

stRechargeGift stRechargeGift::initWithStream(ZUDataTransStream& s) {
    stRechargeGift gift;
    gift.ucLevel = static_cast<uint8_t>(s.readByte());
    gift.idGiftType = s.readInt();
    gift.nRecharge = s.readInt();
    readAbsentText(s, gift.szDescription);
    const uint32_t amount = s.readByte();
    // The header and count must be whole before the count is used; otherwise the gift returns
    // without awards.
    if (s.isShort()) return gift;
    // A row cut short runs the stream short, and the caller drops the whole tier.
    gift.stfill.reserve(std::min<size_t>(amount, s.remaining() / 10));
    for (uint32_t i = 0; i < amount && !s.isShort(); ++i) gift.stfill.push_back(stRechargeItem::initWithStream(s));
    return gift;
}

size_t readRechargeGifts(ZUDataTransStream& s, std::vector<stRechargeGift>& out) {
    const uint32_t count = s.readByte();
    if (s.isShort()) return 0;
    return readRecords(s, count, out);
}

// Amounts of 10000 and above are shown in units of ten thousand with up to four decimals and a
// suffix text: 25000 gives 2.5, 30000 gives 3. Smaller amounts, negatives included, are printed
// whole.
std::string recharge_itoa(int64_t num) {
    if (num < 10000) return std::to_string(num);
    std::string text = std::to_string(num / 10000);
    if (int64_t rest = num % 10000; rest != 0) {
        std::string digits = std::to_string(rest);
        // Leading zeros keep the decimal place: for 10050 the rest 50 becomes 0050, then 005 once
        // the trailing zero goes, giving 1.005. The rest isn't zero, so the trimming stops at a
        // digit.
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += '.' + digits;
    }
    return text + L("str0285");
}

namespace {

// The currency icons by award type; "" for a type without one.
const char* currencyIcon(uint16_t type, DivineJade jade) {
    switch (type) {
        case 1: case 2: case 3: case 6: case 7: case 8: case 103: return "item/2001001.jp";
        case 4: return "item/2001002.jp";
        case 5: return "item/2001003.jp";
        case 9: return "item/2001005.jp";
        case 101: return "item/2001006.jp";
        case 102: return "item/2001008.jp";
        case 105: return jade == DivineJade::Shown ? "item/2001017.jp" : "";
        default: return "";
    }
}

constexpr int kDivineJadeTipVersion = 340;

}  // namespace

// Type 0 takes its icon from the item table; the other types use a fixed one. Without a table, a
// record or a fixed icon the result is empty, which callers read as no picture.
std::string rechargeAwardIcon(const stRechargeItem& award, DivineJade jade) {
    if (award.usAwardType == 0) {
        const TableParser* tables = TableParser::getSingleton();
        const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(award.idItemType) : nullptr;
        return info ? RES("item/" + std::to_string(info->icon) + ".jp") : std::string{};
    }
    const char* icon = currencyIcon(award.usAwardType, jade);
    return *icon ? RES(icon) : std::string{};
}

// Types 6, 8 and 103 have an icon but show no tip here.
void rechargeAwardTip(const stRechargeItem& award, DivineJade jade) {
    const auto amount = static_cast<uint32_t>(award.nNum);
    switch (award.usAwardType) {
        case 0: showTip(award.idItemType); return;
        case 1: case 2: case 3: case 4: case 5: case 7: case 9: case 101: case 102:
            luaShowTipCpp(award.usAwardType, amount);
            return;
        case 105:
            if (jade == DivineJade::Shown && CLIENT_VERSION() >= kDivineJadeTipVersion) luaShowTipCpp(105, amount);
            return;
        default: return;
    }
}
