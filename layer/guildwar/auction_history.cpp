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
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/expedition.h"
#include "layer/guildwar/guildwar.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr AuctionPage kPage{2, "strdov00087"};
constexpr int kWonLineTag = 10, kLostLineTag = 11, kStampTag = 12, kAgeTag = 13, kNameTag = 14;
constexpr double kRowH = 60;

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

class SocietyExpedition4Module : public Module {
public:
    void load() override {}

    void releaseControl() { Goods.clear(); }
    void recvPart(ZUDataTransStream& dt, bool end);
    void recvUpdate(ZUDataTransStream& dt);
    void showBiddingList();
    void showGoodsListEnd();
    void onItem(int tag) {
        const auto r = static_cast<size_t>(tag - 1000);
        if (r >= 1 && r <= Goods.size()) showTip(Goods[r - 1].idItemType);
    }
    void onClaim(int tag) {
        const auto r = static_cast<size_t>(tag - 500);
        if (r >= 1 && r <= Goods.size()) sendHisAuctionsMSG(Goods[r - 1].idUserAuctions);
    }
    static void sendHisAuctionsMSG(uint32_t id) { Request(_MSG_TRIBE, MSG_AUCTIONS_HIS_AWARD).u32(id).send(); }

private:
    NodePtr creatDragNode(size_t r) const;

    std::vector<stBiddingInfo> Goods;
    uint32_t m_playerProffer = 0;
};

SocietyExpedition4Module* module() { return layerModule<SocietyExpedition4Module>(); }

// The age of an outcome: days, hours or minutes, each rounded up.
std::string age(uint32_t s) {
    const uint64_t v = s;
    if (s > 86400) return std::to_string((v + 86399) / 86400) + L("strdov00090");
    if (s > 3600) return std::to_string((v + 3599) / 3600) + L("strdov00091");
    return std::to_string((v + 59) / 60) + L("strdov00092");
}

void SocietyExpedition4Module::recvPart(ZUDataTransStream& dt, bool end) {
    CloseWaitWnd();
    if (kPage.readPart(dt, end, Goods, m_playerProffer)) showBiddingList();
}

NodePtr SocietyExpedition4Module::creatDragNode(size_t r) const {
    const stBiddingInfo& g = Goods[r - 1];
    const int i = static_cast<int>(r);
    NodePtr row = auctionRow(r, g.idItemType, 1000 + i, onPress<&SocietyExpedition4Module::onItem>(), kNameTag);
    const bool won = g.isUserBuySucc == 1;
    if (won) {
        row->addChild(outcomeLine(formatTextKey("strdov00093", g.dwYourPrice), 30), 0, kWonLineTag);
    } else {
        row->addChild(outcomeLine(formatTextKey("strdov00095", g.szUserName, g.dwBuyPrice), 30), 0, kWonLineTag);
        row->addChild(outcomeLine(formatTextKey("strdov00094", g.dwYourPrice), 10), 0, kLostLineTag);
    }
    addImageAt(*row, won ? "2.6/Auction/new01247.png" : "2.6/Auction/new01248.png", kStampTag, {160, 10}, {40, 40});
    addLabel(*row, age(g.dwBuySeconds), 12, 330, 45, std::nullopt, kAgeTag);
    auto claim = newImageTitledButton("", onPress<&SocietyExpedition4Module::onClaim>(), 500 + i);
    claim->setTitle(L(won ? "strdov00088" : "strdov00089"));
    claim->setContentSize({SX(70), SY(28)});
    claim->setPosition(SX(390), SY(kRowH / 2));
    row->addChild(claim, 0, 500 + i);
    return row;
}

void SocietyExpedition4Module::showBiddingList() {
    kPage.draw(m_playerProffer, Goods.size(), [this](size_t r) { return creatDragNode(r); }, [](int) {
        if (auto* m = module()) m->showGoodsListEnd();
    });
}

void SocietyExpedition4Module::showGoodsListEnd() {
    kPage.more(Goods.size(), [this](size_t r) { return creatDragNode(r); });
}

void SocietyExpedition4Module::recvUpdate(ZUDataTransStream& dt) {
    CloseWaitWnd();
    const uint32_t merit = dt.readInt();
    const uint32_t id = dt.readInt();
    if (dt.isShort()) return;
    m_playerProffer = merit;
    auto it = std::find_if(Goods.begin(), Goods.end(), [id](const stBiddingInfo& g) { return g.idUserAuctions == id; });
    if (it == Goods.end()) return;
    Goods.erase(it);
    showBiddingList();
}

}  // namespace

void SocietyExpedition4::sendMSG() { Request(_MSG_TRIBE, MSG_AUCTIONS_HISTORY_QUERY).send(); }
void SocietyExpedition4::releaseControl() {
    if (auto* m = module()) m->releaseControl();
}
void SocietyExpedition4::showBiddingList() {
    if (auto* m = module()) m->showBiddingList();
}
void SocietyExpedition4::sendHisAuctionsMSG(uint32_t id) { SocietyExpedition4Module::sendHisAuctionsMSG(id); }
void SocietyExpedition4::recvBiddingInfo(ZUDataTransStream& dt) {
    if (auto* m = module()) m->recvPart(dt, false);
    else CloseWaitWnd();
}
void SocietyExpedition4::recvBiddingInfoEnd(ZUDataTransStream& dt) {
    if (auto* m = module()) m->recvPart(dt, true);
    else CloseWaitWnd();
}
void SocietyExpedition4::recvUpdateInfo(ZUDataTransStream& dt) {
    if (auto* m = module()) m->recvUpdate(dt);
    else CloseWaitWnd();
}

LAYER_MODULE(SocietyExpedition4Module);
