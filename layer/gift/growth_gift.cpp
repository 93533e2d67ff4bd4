// The growth gift popup (module LevGiftWnd): gift request 31 asks for the gift, reply 31 shows it
// in the award popup's frame with a claim and a cancel button and the level it needs; request 32
// claims it once the hero has reached that level (the unlock record of the growth gift).
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/module.h"
#include "layer/framework/text_functions.h"
#include "layer/gift/award_popup.h"
#include "layer/gift/gift.h"
#include "layer/hud/hud.h"

#include <optional>

namespace {

constexpr int kLevelLineTag = 350;
// Kinds 1 to 8 show icon and name in this popup; a higher kind, such as 10, shows its amount
// alone.
constexpr int kLastCurrencyKind = 8;
constexpr int kGreyLook = 3;
constexpr double kClaimX = 190, kCancelX = 300;

// Control runs from reqWnd() over the reply in recvMsg() to showWnd(), and ends in one of the two
// button handlers, which close the popup and clear the record.
class LevGiftWndModule : public Module {
public:
    void load() override {}
    void reqWnd();
    void recvMsg(ZUDataTransStream& s, uint32_t subAction);
    void showWnd();
    void onClickOk();
    void onClickCencel();
    void clearData();
    void onClickItem(int tag);
    void setBtnPos(ZUNode& inner);
    void showInfo(ZUNode& inner);

    // The record of the popup on screen. It must live as long as the popup does, because item
    // presses look their type up in it.
    stPriceInfo m_priceInfo;
    int m_moneyCount = 0, m_itemCount = 0;
    Overlay m_popup{award_popup::kPopupTag};
};

LevGiftWndModule* module() { return layerModule<LevGiftWndModule>(); }

// The level the gift needs; none without an unlock record.
std::optional<int> levelNeeded() {
    const UnlockInfo* info = luaGetUnlockInfoWithType(UNLOCK_TYPE_LEVGIFT);
    if (!info) return std::nullopt;
    return info->nTotal;
}

// True only when a level is known and not yet reached: reaching it exactly is enough, no unlock
// record means no condition, and a missing hero counts as level 0.
bool belowLevel() {
    const std::optional<int> needed = levelNeeded();
    const Hero* hero = Hero::getSingleton();
    const int level = hero ? hero->getLeval() : 0;
    return needed && level < *needed;
}

}  // namespace

LAYER_MODULE_NAMED(LevGiftWndModule, "LevGiftWnd");

void LevGiftWnd::reqWnd() {
    if (auto* m = module()) m->reqWnd();
}
void LevGiftWnd::recvMsg(ZUDataTransStream& stream, uint32_t subAction) {
    if (auto* m = module()) m->recvMsg(stream, subAction);
}

void LevGiftWndModule::reqWnd() { Request(_MSG_GIFTINFO, GIFTINFO_LEVEGIFT).send(); }

void LevGiftWndModule::recvMsg(ZUDataTransStream& s, uint32_t subAction) {
    if (subAction != GIFTINFO_LEVEGIFT) return;
    // Gives nothing while a popup is up, so the record behind the shown popup is never replaced
    // under it.
    std::optional<stPriceInfo> gift = award_popup::readAward(s, m_popup);
    if (!gift) return;
    m_priceInfo = std::move(*gift);
    showWnd();
}

void LevGiftWndModule::showWnd() {
    ZUNode* inner = award_popup::openFrame(m_popup, {{award_popup::kFirstButtonTag, "str36527", kClaimX, on<&LevGiftWndModule::onClickOk>()},
                                                     {award_popup::kSecondButtonTag, "str30379", kCancelX,
                                                      on<&LevGiftWndModule::onClickCencel>()}});
    if (!inner) return;
    // The counts must be set before setBtnPos(), which chooses the button heights by them.
    m_moneyCount = static_cast<int>(m_priceInfo.currencyInfo.size());
    m_itemCount = static_cast<int>(m_priceInfo.itemInfo.size());
    award_popup::showItemInfo(*inner, m_priceInfo, {false, false}, on<&LevGiftWndModule::onClickItem>());
    award_popup::showCurrencyInfo(*inner, m_priceInfo, kLastCurrencyKind);
    setBtnPos(*inner);
    award_popup::setImgPos(*inner, m_moneyCount, m_itemCount);
    showInfo(*inner);
}

void LevGiftWndModule::setBtnPos(ZUNode& inner) {
    auto claim = at<ZUButton>(&inner, award_popup::kFirstButtonTag);
    if (!claim || !at<ZUButton>(&inner, award_popup::kSecondButtonTag)) return;
    // Only the look changes; the button can still be pressed, and onClickOk() then explains the
    // refusal.
    if (belowLevel()) claim->setButtonType(kGreyLook);
    double claimY = 15, cancelY = 15;
    if (m_moneyCount >= 5) {
        cancelY = 20;
        // From five currencies on the rows need more room, and the claim button gives way by item
        // count: five currencies with no items give y 25, with three items 12, with six items 8.
        claimY = m_itemCount == 0 ? 25 : m_itemCount <= 5 ? 12 : 8;
    }
    award_popup::placeButton(inner, award_popup::kFirstButtonTag, kClaimX, claimY);
    award_popup::placeButton(inner, award_popup::kSecondButtonTag, kCancelX, cancelY);
}

void LevGiftWndModule::showInfo(ZUNode& inner) {
    const std::optional<int> needed = levelNeeded();
    if (!needed) return;
    // Takes away an earlier level line first, so the content never holds two under the same tag.
    inner.removeChildByTag(kLevelLineTag, true);
    auto line = newLabel(formatTextKey("str30515", *needed), 12);
    line->setAnchorPoint({0.5, 0});
    line->setPosition(AUTO_POS(240, 49));
    inner.addChild(line, 1, kLevelLineTag);
}

void LevGiftWndModule::onClickOk() {
    // The level is read anew at the press, so a hero who has risen since the popup opened can
    // claim without reopening it.
    if (belowLevel()) {
        showMessage(L("str30514"));
        return;
    }
    Request claim(_MSG_GIFTINFO, GIFTINFO_AWARD_LEVEGIFT);
    // Without a connection the claim is not made, and the popup stays for another try.
    if (!claim) return;
    claim.send();
    // Closed as soon as the claim is sent, without waiting for the answer, so one popup makes at
    // most one claim.
    m_popup.close();
    clearData();
}

void LevGiftWndModule::onClickCencel() {
    m_popup.close();
    clearData();
}

// Runs after the popup is closed; with the record empty, onClickItem() turns every tag away.
void LevGiftWndModule::clearData() {
    m_priceInfo = {};
    m_moneyCount = m_itemCount = 0;
}

void LevGiftWndModule::onClickItem(int tag) {
    // Item tags count from 1, so tag 3 reads entry 2; a tag of 0 or above the item count is
    // ignored rather than read out of range.
    if (tag < 1 || static_cast<size_t>(tag) > m_priceInfo.itemInfo.size()) return;
    showTip(m_priceInfo.itemInfo[static_cast<size_t>(tag - 1)].Item_Id);
}
