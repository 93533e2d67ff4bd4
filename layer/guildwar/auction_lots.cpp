// The loot auction's current lots (module `SocietyExpedition5`): page 1 of the expedition window
// and the bid box 14040.
//
// The lots come in parts (94) and a last part (95), which draws the page: 33 the merit label,
// 34 the empty-list text, 1 the list box of rows, ten at a time. Row r (from 1) is tagged 100 + r
// and holds 200 + r the item button and 500 + r the bid button. A lot shows its floor price until
// the player has bid on it, his own bid after that, and takes a bid only while it shows none.
//
// The bid box: 1 the panel holding 3 the merit label and 9 the amount (digits only, changed only by
// the buttons); 10 the item, 11 confirm, 12 to 14 raise by 100, 500 and 2000, 15 reset, 10023 close;
// its title, 21 the picture "2.6/Auction/new01250.png" over 20 the band "kernal/redtop.png".
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/auction_list.h"
#include "layer/guildwar/guildwar.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kBoxTag = 14040;
constexpr int kPanelTag = 1, kBoxMeritTag = 3, kAmountTag = 9, kItemTag = 10, kConfirmTag = 11, kResetTag = 15,
              kCloseTag = 10023, kTitleBandTag = 20, kTitleTag = 21;
constexpr TagPath kAmount{"1-9"};

struct stBiddingInfo {
    uint32_t idAuctions = 0, idItemType = 0, dwPrice = 0, dwSecondLeft = 0, dwLimitPrice = 0;
    static stBiddingInfo initWithStream(ZUDataTransStream& s) {
        stBiddingInfo r;
        r.idAuctions = s.readInt();
        r.idItemType = s.readInt();
        r.dwPrice = s.readInt();
        r.dwSecondLeft = s.readInt();
        r.dwLimitPrice = s.readInt();
        return r;
    }
};

class SocietyExpedition5Module : public AuctionList<SocietyExpedition5Module, stBiddingInfo, &stBiddingInfo::idAuctions> {
public:
    static constexpr AuctionPage kPage{1, "strdov00086"};

    void recvUpdate(ZUDataTransStream& dt);
    void showBiddingWnd(int tag);
    // The bidding box for lot r (its record g).
    std::shared_ptr<ZUWindow> buildBox(const stBiddingInfo& g, size_t r);
    void onClickResetAndAdd(int tag);
    void onItem(int tag) { showItemOfRow(tag, 200); }
    void onBoxItem() {
        if (const stBiddingInfo* g = m_index ? record(*m_index) : nullptr) showTip(g->idItemType);
    }
    NodePtr newRow(size_t r) const;
    // Lets the lots go (another tab, the expedition window's close, however it closes), and the
    // bid box with them: it is for a row of this list, which the next list fills with another lot.
    void releaseLots() {
        releaseControl();
        m_box.close();
    }

private:
    std::optional<size_t> m_index;
    uint32_t m_offer = 0;
    Screen m_box{kBoxTag};
};

NodePtr SocietyExpedition5Module::newRow(size_t r) const {
    const stBiddingInfo& g = Goods[r - 1];
    NodePtr row = auctionRow(r, g.idItemType, 200 + static_cast<int>(r), on<&SocietyExpedition5Module::onItem>(), 1);
    if (g.dwPrice == 0) {
        addLabel(*row, L("strdov00069"), 12, 120, 18, std::nullopt, 2);
        addLabel(*row, L("strdov00070") + std::to_string(g.dwLimitPrice) + L("strdov00071"), 12, 210, 18, std::nullopt, 3);
    } else {
        addLabel(*row, L("strdov00096"), 12, 120, 18, color_red, 2);
        addLabel(*row, "(" + std::to_string(g.dwPrice) + L("strdov00071") + ")", 12, 210, 18, std::nullopt, 3);
    }
    const uint32_t s = g.dwSecondLeft;
    const std::string left = s > 3600 ? L("strdov00073") + std::to_string((uint64_t{s} + 3599) / 3600) + L("strdov00074")
                                      : L("strdov00073") + std::to_string((uint64_t{s} + 59) / 60) + L("strdov00075");
    addLabel(*row, left, 12, 300, 40, std::nullopt, 4);
    addAuctionRowButton(*row, r, L("strdov00072"), on<&SocietyExpedition5Module::showBiddingWnd>());
    return row;
}

void SocietyExpedition5Module::showBiddingWnd(int tag) {
    const auto r = static_cast<size_t>(tag - 500);
    const stBiddingInfo* bid = record(r);
    if (!bid) return;
    const stBiddingInfo& g = *bid;
    if (g.dwPrice != 0) {
        showMessage(L("strdov00085"), 3);
        return;
    }
    m_box.open<&SocietyExpedition5Module::buildBox>(Screen::How::Frameless, g, r);
}

std::shared_ptr<ZUWindow> SocietyExpedition5Module::buildBox(const stBiddingInfo& g, size_t r) {
    m_index = r;
    m_offer = g.dwLimitPrice;
    auto wnd = ZUWindow::window();
    wnd->setTag(kBoxTag);
    wnd->setContentSize({SX(300), SY(240)});
    auto panel = newPanel(kPanelTag, 300, 240, ZUDragNode::EnumFrameTyperedwindowstip);
    wnd->addChild(panel, 0, kPanelTag);
    // The box shows without its frame: its title stands on a band of its own.
    if (auto band = addImageAt(*wnd, "kernal/redtop.png", kTitleBandTag, {150, 225}, {150, 20})) band->setAnchorPoint(ANCHOR_CENTER);
    if (auto title = addImageAt(*wnd, "2.6/Auction/new01250.png", kTitleTag, {150, 225}, {80, 20}))
        title->setAnchorPoint(ANCHOR_CENTER);
    auto close = ZUButton::button();
    if (const std::string& img = RES("img/new00123.png"); !img.empty()) close->setBackgroundImage(img);
    close->setTouchRectScale(4);
    close->setPosition(SX(285), SY(225));
    close->luaSetSelectorOnClicked(closer<&SocietyExpedition5Module::m_box>());
    wnd->addChild(close, 1, kCloseTag);
    auto item = expeditionItemButton(g.idItemType, kItemTag, on<&SocietyExpedition5Module::onBoxItem>());
    item->setPosition(SX(50), SY(180));
    wnd->addChild(item, 1, kItemTag);
    addLabel(*wnd, expeditionItemName(g.idItemType), 13, 150, 195);
    addLabel(*wnd, L("strdov00077") + std::to_string(g.dwLimitPrice) + L("strdov00078"), 12, 150, 170);
    addLabel(*panel, L("strdov00079"), 12, 60, 120);
    addLabel(*panel, L("strdov00076") + std::to_string(m_playerProffer), 12, 150, 145, std::nullopt, kBoxMeritTag);
    auto edit = ZUEdit::edit();
    edit->setContentSize({SX(120), SY(26)});
    edit->setIsNumberText(true);
    edit->setMaxCharCount(10);
    edit->setIsPasswordText(false);
    edit->setPlaceHolder("");
    edit->setContentText(std::to_string(g.dwLimitPrice));
    edit->setIsTouchEnabled(false);
    edit->setPosition(SX(170), SY(120));
    panel->addChild(edit, 0, kAmountTag);
    static constexpr std::array<const char*, 5> kCaptions{"strdov00084", "strdov00081", "strdov00082", "strdov00083",
                                                         "strdov00080"};
    for (int k = 0; k < 5; ++k) {
        auto b = newImageTitledButton("", on<&SocietyExpedition5Module::onClickResetAndAdd>(), kConfirmTag + k);
        b->setTitle(L(kCaptions[static_cast<size_t>(k)]));
        b->setContentSize({SX(60), SY(28)});
        b->setPosition(SX(k == 0 ? 150 : 40 + 70 * (k - 1)), SY(k == 0 ? 25 : 75));
        wnd->addChild(b, 1, kConfirmTag + k);
    }
    return wnd;
}

void SocietyExpedition5Module::onClickResetAndAdd(int tag) {
    auto edit = m_box.find<ZUEdit>(kAmount);
    if (!edit) return;
    const uint64_t amount = std::strtoull(edit->getContentText().c_str(), nullptr, 10);
    if (tag == kConfirmTag) {
        if (const stBiddingInfo* g = m_index ? record(*m_index) : nullptr)
            Request(_MSG_TRIBE, MSG_AUCTIONS_USER_AUCTIONS).u32(g->idAuctions).u32(static_cast<uint32_t>(amount)).send();
        return;
    }
    if (tag == kResetTag) {
        edit->setContentText(std::to_string(m_offer));
        return;
    }
    static constexpr std::array<uint64_t, 3> kSteps{100, 500, 2000};
    const uint64_t next = amount + kSteps[static_cast<size_t>(tag - kConfirmTag - 1)];
    if (next > m_playerProffer) {
        luashowConfirmationWindowPoint(L("strdov00099"), L("strdov00100"), "", WIN_AUTO_CLOSE);
        return;
    }
    edit->setContentText(std::to_string(next));
}

void SocietyExpedition5Module::recvUpdate(ZUDataTransStream& dt) {
    CloseWaitWnd();
    const uint32_t merit = dt.readInt();
    const uint32_t id = dt.readInt();
    const uint32_t price = dt.readInt();
    if (dt.isShort()) return;
    m_playerProffer = merit;
    // The bid shows on every lot of its id.
    for (const size_t at : Goods.placesOf(id)) Goods[at].dwPrice = price;
    m_box.close();
    showBiddingList();
}

}  // namespace

void SocietyExpedition5::sendMSG() { Request(_MSG_TRIBE, MSG_AUCTIONS_QUERY).send(); }
void SocietyExpedition5::releaseControl() {
    if (auto* m = layerModule<SocietyExpedition5Module>()) m->releaseLots();
}
void SocietyExpedition5::recvBiddingInfo(ZUDataTransStream& dt) { SocietyExpedition5Module::deliverPart(dt, false); }
void SocietyExpedition5::recvBiddingInfoEnd(ZUDataTransStream& dt) { SocietyExpedition5Module::deliverPart(dt, true); }
void SocietyExpedition5::recvUpdateInfo(ZUDataTransStream& dt) { SocietyExpedition5Module::deliverUpdate(dt); }

LAYER_MODULE(SocietyExpedition5Module);
