// The loot auction's settled bids (module `SocietyExpedition4`): page 2 of the expedition window.
//
// The history comes in parts (96) and a last part (97), which draws the page: 33 the merit label,
// 34 the empty-list text, 1 the list box of rows, ten at a time. Row r (from 1) is tagged 100 + r
// and holds 1000 + r the item button, 10 and 11 the outcome lines, 12 the stamp, 13 the age and
// 500 + r the claim button. A won lot is claimed, a lost one's merit taken back, with the same
// request (99), whose answer removes the row.
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/auction_list.h"
#include "layer/guildwar/guildwar.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kWonLineTag = 10, kLostLineTag = 11, kStampTag = 12, kAgeTag = 13, kNameTag = 14;

struct stBiddingInfo {
    uint32_t idUserAuctions = 0, idItemType = 0, dwYourPrice = 0, dwBuyPrice = 0;
    uint8_t isUserBuySucc = 0;
    std::string szUserName;
    uint32_t dwBuySeconds = 0;
    static stBiddingInfo initWithStream(ZUDataTransStream& s) {
        stBiddingInfo r;
        r.idUserAuctions = s.readInt();
        r.idItemType = s.readInt();
        r.dwYourPrice = s.readInt();
        r.dwBuyPrice = s.readInt();
        r.isUserBuySucc = static_cast<uint8_t>(s.readByte());
        readAbsentText(s, r.szUserName);
        r.dwBuySeconds = s.readInt();
        return r;
    }
};

std::shared_ptr<ZUTextBox> outcomeLine(const std::string& text, double y) {
    auto box = ZUTextBox::boxWithWidthHeight(SX(150), SY(20));
    box->setParserDelegate(TextParser::getSingleton());
    box->setInputEnabled(false);
    box->setScrollVertical(false);
    box->setFontSize(12);
    box->setText(text);
    box->setPosition(SX(200), SY(y));
    return box;
}

class SocietyExpedition4Module : public AuctionList<SocietyExpedition4Module, stBiddingInfo, &stBiddingInfo::idUserAuctions> {
public:
    static constexpr AuctionPage kPage{2, "strdov00087"};

    void recvUpdate(ZUDataTransStream& dt);
    void onItem(int tag) { showItemOfRow(tag, 1000); }
    void onClaim(int tag) {
        if (const stBiddingInfo* g = record(static_cast<size_t>(tag - 500))) sendHisAuctionsMSG(g->idUserAuctions);
    }
    static void sendHisAuctionsMSG(uint32_t id) { Request(_MSG_TRIBE, MSG_AUCTIONS_HIS_AWARD).u32(id).send(); }
    NodePtr newRow(size_t r) const;
};

SocietyExpedition4Module* module() { return layerModule<SocietyExpedition4Module>(); }

// The age of an outcome: days, hours or minutes, each rounded up.
std::string age(uint32_t s) {
    const uint64_t v = s;
    if (s > 86400) return std::to_string((v + 86399) / 86400) + L("strdov00090");
    if (s > 3600) return std::to_string((v + 3599) / 3600) + L("strdov00091");
    return std::to_string((v + 59) / 60) + L("strdov00092");
}

NodePtr SocietyExpedition4Module::newRow(size_t r) const {
    const stBiddingInfo& g = Goods[r - 1];
    NodePtr row = auctionRow(r, g.idItemType, 1000 + static_cast<int>(r), on<&SocietyExpedition4Module::onItem>(), kNameTag);
    const bool won = g.isUserBuySucc == 1;
    if (won) {
        row->addChild(outcomeLine(formatTextKey("strdov00093", g.dwYourPrice), 30), 0, kWonLineTag);
    } else {
        row->addChild(outcomeLine(formatTextKey("strdov00095", g.szUserName, g.dwBuyPrice), 30), 0, kWonLineTag);
        row->addChild(outcomeLine(formatTextKey("strdov00094", g.dwYourPrice), 10), 0, kLostLineTag);
    }
    addImageAt(*row, won ? "2.6/Auction/new01247.png" : "2.6/Auction/new01248.png", kStampTag, {160, 10}, {40, 40});
    addLabel(*row, age(g.dwBuySeconds), 12, 330, 45, std::nullopt, kAgeTag);
    addAuctionRowButton(*row, r, L(won ? "strdov00088" : "strdov00089"), on<&SocietyExpedition4Module::onClaim>());
    return row;
}

void SocietyExpedition4Module::recvUpdate(ZUDataTransStream& dt) {
    CloseWaitWnd();
    const uint32_t merit = dt.readInt();
    const uint32_t id = dt.readInt();
    if (dt.isShort()) return;
    m_playerProffer = merit;
    // A claim takes out the first bid of its id, should the list hold it twice.
    const std::optional<size_t> at = Goods.positionOf(id);
    if (!at) return;
    Goods.erase(*at);
    showBiddingList();
}

}  // namespace

void SocietyExpedition4::sendMSG() { Request(_MSG_TRIBE, MSG_AUCTIONS_HISTORY_QUERY).send(); }
void SocietyExpedition4::releaseControl() { SocietyExpedition4Module::releaseRunning(); }
void SocietyExpedition4::showBiddingList() {
    if (auto* m = module()) m->showBiddingList();
}
void SocietyExpedition4::sendHisAuctionsMSG(uint32_t id) { SocietyExpedition4Module::sendHisAuctionsMSG(id); }
void SocietyExpedition4::recvBiddingInfo(ZUDataTransStream& dt) { SocietyExpedition4Module::deliverPart(dt, false); }
void SocietyExpedition4::recvBiddingInfoEnd(ZUDataTransStream& dt) { SocietyExpedition4Module::deliverPart(dt, true); }
void SocietyExpedition4::recvUpdateInfo(ZUDataTransStream& dt) { SocietyExpedition4Module::deliverUpdate(dt); }

LAYER_MODULE(SocietyExpedition4Module);
