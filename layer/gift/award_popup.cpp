// The award popup (module NewPriceWnd): gift reply 29 carries the award record just given; the
// popup shows its currencies and items over a veil until OK. Server-described items ask the
// server for their tip, whose title is written under the item.
#include "layer/gift/award_popup.h"

#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "layer/framework/commands.h"
#include "layer/framework/look_item_info.h"
#include "layer/framework/module.h"
#include "layer/framework/neighbours.h"
#include "layer/gift/gift.h"

namespace {

// Passed on as the bound for indexing the currency table, so it must not be larger than that
// table.
constexpr int kLastCurrencyKind = 14;

// Holds one award at a time. recvMsg stores it and showWnd draws it; the record stays until OK
// because a clicked item's tag is looked up in it. For server-described items onClickItem
// remembers the tag and showItemInfoName later writes the title there.
class NewPriceWndModule : public Module {
public:
    void load() override;
    void recvMsg(ZUDataTransStream& s, uint32_t subAction);
    void showWnd();
    void onClickOk();
    void clearData();
    void onClickItem(int tag);
    void showItemInfoName(const std::string& title);

    stPriceInfo m_priceInfo;
    int m_moneyCount = 0, m_itemCount = 0;
    // The 1-based item whose title is awaited; 0 means none.
    int m_clickItemTag = 0;
    Overlay m_popup{award_popup::kPopupTag};
};

NewPriceWndModule* module() { return layerModule<NewPriceWndModule>(); }

}  // namespace

LAYER_MODULE_NAMED(NewPriceWndModule, "NewPriceWnd");

std::optional<stPriceInfo> stPriceInfo::initWithStream(ZUDataTransStream& s) {
    stPriceInfo r;
    const uint32_t currencies = s.readByte();
    if (s.isShort()) return std::nullopt;
    // The count comes from one byte, so a bad reply can ask for 255 entries at most.
    r.currencyInfo.resize(currencies);
    for (stCurrency& c : r.currencyInfo) {
        c.Currency_Id = s.readInt();
        c.Currency_Num = s.readInt();
    }
    const uint32_t items = s.readByte();
    if (s.isShort()) return std::nullopt;
    r.itemInfo.resize(items);
    for (stItem& i : r.itemInfo) {
        i.Item_Id = s.readInt();
        i.Item_Num = s.readInt();
    }
    // A record cut off inside its items is rejected whole, so callers never see a partly filled
    // award.
    if (s.isShort()) return std::nullopt;
    return r;
}

void NewPriceWnd::recvMsg(ZUDataTransStream& stream, uint32_t subAction) {
    if (auto* m = module()) m->recvMsg(stream, subAction);
}

void NewPriceWndModule::load() {
    // Publishes the handler by name, so the code that receives the title can reach it without
    // knowing this module.
    neighbours::define(neighbours::NewPriceWnd_showItemInfoName,
                       std::function<void(const std::string&)>{on<&NewPriceWndModule::showItemInfoName>()});
}

void NewPriceWndModule::recvMsg(ZUDataTransStream& s, uint32_t subAction) {
    if (subAction != GIFTINFO_UI_UNIFY) return;
    std::optional<stPriceInfo> award = award_popup::readAward(s, m_popup);
    if (!award) return;
    // Stored before showWnd, which reads the counts and entries from the member.
    m_priceInfo = std::move(*award);
    showWnd();
}

void NewPriceWndModule::showWnd() {
    ZUNode* inner =
        award_popup::openFrame(m_popup, {{award_popup::kFirstButtonTag, "str30075", 240, on<&NewPriceWndModule::onClickOk>()}});
    if (!inner) return;
    m_moneyCount = static_cast<int>(m_priceInfo.currencyInfo.size());
    m_itemCount = static_cast<int>(m_priceInfo.itemInfo.size());
    award_popup::showItemInfo(*inner, m_priceInfo, {true, true}, on<&NewPriceWndModule::onClickItem>());
    award_popup::showCurrencyInfo(*inner, m_priceInfo, kLastCurrencyKind);
    // The OK button.
    static constexpr double kOkY[3][3] = {{20, 25, 20}, {25, 20, 13}, {25, 12, 8}};
    const int c = m_moneyCount == 0 ? 0 : m_moneyCount <= 4 ? 1 : 2;
    const int n = m_itemCount == 0 ? 0 : m_itemCount <= 5 ? 1 : 2;
    award_popup::placeButton(*inner, award_popup::kFirstButtonTag, 240, kOkY[c][n]);
    award_popup::setImgPos(*inner, m_moneyCount, m_itemCount);
}

void NewPriceWndModule::onClickOk() {
    m_popup.close();
    clearData();
}

void NewPriceWndModule::clearData() {
    m_priceInfo = {};
    m_moneyCount = m_itemCount = 0;
    // A name still awaited is forgotten with the popup.
    m_clickItemTag = 0;
}

void NewPriceWndModule::onClickItem(int tag) {
    // Tags start at 1, so 0 or less would index before the first entry.
    if (tag < 1 || static_cast<size_t>(tag) > m_priceInfo.itemInfo.size()) return;
    const uint32_t type = m_priceInfo.itemInfo[static_cast<size_t>(tag - 1)].Item_Id;
    if (award_popup::isServerItem(type)) {
        // Set before the request goes out, so the tag is in place whenever the title arrives.
        m_clickItemTag = tag;
        luaLookItemType(type);
        return;
    }
    showTip(type);
}

void NewPriceWndModule::showItemInfoName(const std::string& title) {
    if (m_clickItemTag == 0) return;
    // The popup may have gone while the name was asked for.
    auto button = m_popup.find<ZUButton>(TagPath{award_popup::kContentTag, award_popup::kItemsTag}.then(m_clickItemTag));
    auto label = find<ZULabel>(button, award_popup::kItemNameTag);
    // An empty title leaves the name from the item table standing.
    if (label && !title.empty()) label->setString(title);
    // Cleared whether or not a label was found, so one click accepts one title and later ones are
    // ignored.
    m_clickItemTag = 0;
}
