/*
 * Keeps the reward tiers and two bit masks sent by the server, and draws them in a tier window
 * with a smaller offer window on top. The state reply fills the masks and the total, part replies
 * append tiers, and the last part opens both windows, so the masks should be there by then to pick
 * the first tier shown. After that, offset names the shown tier, and arrows and swipes change it
 * and redraw from it. Releasing the tier window empties the list, which the offer window reads as
 * well.
 */
#include "layer/recharge/rewards/recharge_tiers.h"

#include "host/host.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

#include <algorithm>
#include <tuple>

LAYER_MODULE_NAMED(RechargeTiers, "recharge");
LAYER_MODULE_NAMED(CumulativeCharge, "CumulativeCharge");

namespace {

constexpr size_t kDesignedTiers = 12;
constexpr TagPath kClaim{"10002-10014"};

RechargeTiers* tiers() { return layerModule<RechargeTiers>(); }

std::string tierText(size_t index) { return L("str0" + std::to_string(370 + index)); }

// The caption before the threshold moves left as thresholds grow longer.
double captionX(size_t index) { return index < 3 ? 45 : index < 8 ? 35 : 25; }

}  // namespace

void RechargeTiers::load() {
    if (Host* host = Host::current()) host->registerEntry("recharge_sendData", [] { recharge_sendData(); });
}

// ---- the replies

bool RechargeTiers::getBright(size_t index) const { return index < 32 && (nData & (1u << index)) != 0; }
// Shifting a 32-bit value by 32 or more is undefined, so indexes past the mask count as not
// claimed.
bool RechargeTiers::getBrightisRecv(size_t index) const { return index < 32 && (nData2 & (1u << index)) != 0; }

// All three numbers are read before one is stored, so a reply cut short leaves the old state
// whole.
void RechargeTiers::recvDataState(ZUDataTransStream& s) {
    const uint32_t claimable = s.readInt(), total = s.readInt(), claimed = s.readInt();
    if (s.isShort()) return;
    nData = claimable;
    nRecharge = total;
    nData2 = claimed;
    // The claim button follows the shown tier's bits under the new masks.
    setClaimLook();
}

// Runs before each part is read. The flag is cleared at once, so a stale list is dropped by the
// first part of the next one and later parts append to it.
void RechargeTiers::startList() {
    if (m_stale && !m_screen.isOpen()) stRecharge.clear();
    m_stale = false;
}

void RechargeTiers::recvDataInfo(ZUDataTransStream& s) {
    startList();
    readRechargeGifts(s, stRecharge);
}

void RechargeTiers::recvDataInfoEnd(ZUDataTransStream& s) {
    startList();
    readRechargeGifts(s, stRecharge);
    // An empty list opens nothing.
    if (stRecharge.empty()) return;
    // The tier window opens first so that the offer lies above it.
    Window();
    if (auto* cumulative = layerModule<CumulativeCharge>()) cumulative->Window();
}

// ---- the window

void RechargeTiers::Window() {
    // An empty list opens nothing.
    if (stRecharge.empty()) return;
    // Mask 7 has bits 0 to 2 set, so the search stops at index 3. With all twelve bits set it
    // falls back to index 11.
    size_t first = kDesignedTiers - 1;
    for (size_t i = 0; i < kDesignedTiers; ++i)
        if (!getBrightisRecv(i)) {
            first = i;
            break;
        }
    // If another window blocks this one, the tiers stay for the offer window to read, and the mark
    // makes the next list start empty.
    if (!m_screen.open<&RechargeTiers::initControlAt, &RechargeTiers::releaseControl>(Screen::How::Frameless, first)) {
        if (m_screen.blocked() && !m_screen.isOpen()) m_stale = true;
        return;
    }
    bindTierWindow<&RechargeTiers::CloseWnd, &RechargeTiers::ViewRes, &RechargeTiers::Surerechange, &RechargeTiers::ChangeView>(
        m_screen);
    m_screen.bind<&RechargeTiers::sendRecvRes>(kClaim);
}

// Needs a non-empty list, since size() - 1 would wrap on an empty one; Window checks that first.
// With first at 3 and two tiers, offset becomes 1.
std::shared_ptr<ZUWindow> RechargeTiers::initControlAt(size_t first) {
    // A short list whose tiers are all claimed opens on its last tier.
    offset = std::min(first, stRecharge.size() - 1);
    return initControl();
}

std::shared_ptr<ZUWindow> RechargeTiers::initControl() {
    auto wnd = newTierWindow();
    NodePtr panel = tierPanel(wnd);
    if (!panel) return wnd;
    addTierPicture(*panel, offset);
    if (auto caption = NewImageNode("img/new00452.png")) {
        caption->setAnchorPoint(ANCHOR_CENTER);
        caption->setPosition(SX(300), SY(228));
        panel->addChild(caption, 1, 10008);
    }
    if (NodePtr total = getImageNumber(nRecharge, "img/new00530.png", SX(12.2), SY(18))) {
        total->setScaleX(0.6);
        total->setPosition(SX(350), SY(220));
        panel->addChild(total, 1, 10017);
    }
    // The group has to be on the panel before setTierTarget looks it up by tag to add the digits.
    addTierTargetGroup(*panel, "img/new00456.png");
    if (NodePtr group = at(panel, 10009))
        if (NodePtr caption = at(group, 10010)) caption->setPosition(SX(captionX(offset)), SY(12));
    setTierTarget(*panel, stRecharge[offset].nRecharge);
    addTierText(*panel, tierText(offset));
    auto box = addTierPages(*panel, stRecharge.size(), offset);
    addTierButtons(*panel);
    auto claim = ZUButton::button();
    claim->setContentSize({SX(80), SY(30)});
    claim->setAnchorPoint(ANCHOR_CENTER);
    claim->setPosition(SX(400), SY(25));
    panel->addChild(claim, 2, 10014);
    fillTierPages<&RechargeTiers::onClickShowItem>(
        *box, stRecharge, [](const stRechargeItem& a) { return rechargeAwardIcon(a, DivineJade::Shown); },
        [](int64_t n) { return recharge_itoa(n); });
    // The window is still being built and can't be found through m_screen, so the button is passed
    // directly.
    setClaimLook(*claim);
    return wnd;
}

// Does nothing while no claim button is found, as when the state arrives before the tiers.
void RechargeTiers::setClaimLook() {
    if (auto claim = m_screen.find<ZUButton>(kClaim)) setClaimLook(*claim);
}

// The claimed bit wins over the claimable one: a tier with both set shows the claimed picture.
void RechargeTiers::setClaimLook(ZUButton& claim) const {
    if (offset >= stRecharge.size()) return;
    const bool claimed = getBrightisRecv(offset), claimable = getBright(offset);
    claim.setTitleImage(RES(claimed ? "img/new00577.png" : claimable ? "img/new00457.png" : "img/new00529.png"));
    claim.setSelectedImage(RES(claimed ? "img/new00577.png" : claimable ? "img/new00458.png" : "img/new00529.png"));
}

void RechargeTiers::refresh() {
    NodePtr panel = tierPanel(m_screen.window());
    if (!panel || offset >= stRecharge.size()) return;
    setTierTarget(*panel, stRecharge[offset].nRecharge);
    setClaimLook();
    setTierPicture(*panel, offset);
    setTierText(*panel, tierText(offset));
    if (auto caption = m_screen.find(kTierCaption)) caption->setPosition(SX(captionX(offset)), SY(12));
}

// A negative page index counts as 0, because a cast to size_t would turn it into a huge number.
void RechargeTiers::ChangeView() {
    auto box = m_screen.at<ZUPageScrollBox>(kTierPages);
    if (!box || stRecharge.empty()) return;
    // Swipes never pass the last tier (nor the twelfth).
    offset = std::min({static_cast<size_t>(std::max(box->getPageIndex(), 0)), kDesignedTiers - 1, stRecharge.size() - 1});
    refresh();
}

// Moves the pages as well as the offset; otherwise the awards on view would belong to another tier
// than the text and button.
void RechargeTiers::ViewRes(int tag) {
    if (stRecharge.empty()) return;
    offset = steppedTier(offset, stRecharge.size(), tag);
    if (auto box = m_screen.at<ZUPageScrollBox>(kTierPages)) scrollTierPages(*box, offset);
    refresh();
}

// Slots count from 1. A page can have more slots than the tier has awards, so a tap on an empty
// one ends here.
void RechargeTiers::onClickShowItem(int slot) {
    if (offset >= stRecharge.size() || slot < 1) return;
    const std::vector<stRechargeItem>& awards = stRecharge[offset].stfill;
    if (static_cast<size_t>(slot) > awards.size()) return;
    rechargeAwardTip(awards[static_cast<size_t>(slot) - 1], DivineJade::Shown);
}

// Only the claimable bit is tested, so a tier that is also marked claimed still sends. With offset
// 1 and gift type 102, 102 goes out before the unlock type.
void RechargeTiers::sendRecvRes() {
    if (offset >= stRecharge.size() || !getBright(offset)) return;
    Request(_MSG_GIFTINFO, GIFTINFO_GET_RECHARGE_AWARD).u32(stRecharge[offset].idGiftType).u32(UNLOCK_TYPE_RECHARGE_GIFT).send(false);
}

void RechargeTiers::CloseWnd() { m_screen.close(); }

void RechargeTiers::Surerechange() {
    m_screen.close();
    showVIPrechargeableWnd();
}

void RechargeTiers::releaseControl() { wndCloss(); }

// Leaves the masks and the total alone; they hold until the next state reply.
void RechargeTiers::wndCloss() {
    stRecharge.clear();
    offset = 0;
    m_stale = false;
}

// ---- the cumulative charge window

namespace {

// Both numbers count from 1, and a missing tier or award gives null. The pointer leads into
// stRecharge, so it must not be kept across a change to the list.
const stRechargeItem* tierAward(size_t z, size_t k) {
    const RechargeTiers* m = tiers();
    if (!m || z < 1 || k < 1 || z > m->stRecharge.size()) return nullptr;
    const std::vector<stRechargeItem>& awards = m->stRecharge[z - 1].stfill;
    return k <= awards.size() ? &awards[k - 1] : nullptr;
}

constexpr size_t kCumulativeTier = 4;

}  // namespace

void getRechargePath(size_t z, size_t k, ZUButton& button) {
    const stRechargeItem* award = tierAward(z, k);
    if (!award) return;
    if (const std::string icon = rechargeAwardIcon(*award); !icon.empty()) button.setTitleImage(icon);
}

void getRechargeTip(size_t z, size_t k) {
    if (const stRechargeItem* award = tierAward(z, k)) rechargeAwardTip(*award);
}

void CumulativeCharge::Window() {
    m_screen.open<&CumulativeCharge::initControl, &CumulativeCharge::releaseControl>(Screen::How::Frameless);
}

std::shared_ptr<ZUWindow> CumulativeCharge::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kCumulativeWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    // A button as large as the window lies under the picture, so a tap beside the picture closes
    // the offer.
    auto outside = ZUButton::button();
    outside->setContentSize({SX(480), SY(320)});
    outside->luaSetSelectorOnClicked(on<&CumulativeCharge::onClickCloseCumulativeWnd>());
    wnd->addChild(outside, 0, 7);
    auto picture = NewImageNode("1.7/img/new00953.pn");
    if (!picture) return wnd;
    picture->setAnchorPoint(ANCHOR_CENTER);
    picture->setPosition(SX(240), SY(160));
    const std::string background = RES("img/new00002.pn"), pressed = RES("img/new00003.pn");
    // Tags 2 to 4 stand for awards 1 to 3, at x 60, 120 and 180; onClickChargeTipButton takes the
    // same 1 off again.
    for (int tag = 2; tag <= 4; ++tag) {
        auto award = ZUButton::button();
        award->setContentSize({SX(45), SY(45)});
        if (!background.empty()) award->setBackgroundImage(background);
        if (!pressed.empty()) award->setSelectedImage(pressed);
        award->setPosition(SX(60 + (tag - 2) * 60), SY(90));
        getRechargePath(kCumulativeTier, static_cast<size_t>(tag - 1), *award);
        award->luaSetSelectorOnClicked(on<&CumulativeCharge::onClickChargeTipButton>());
        picture->addChild(award, 1, tag);
    }
    const std::string normal = RES("img/new00154.pn"), selected = RES("img/new00155.pn");
    for (auto [tag, caption, x] : {std::tuple{5, "str20030", 100.0}, std::tuple{6, "bostr30240", 220.0}}) {
        auto button = ZUButton::button();
        button->setContentSize({SX(80), SY(30)});
        if (!normal.empty()) button->setBackgroundImage(normal);
        if (!selected.empty()) button->setSelectedImage(selected);
        button->setTitle(L(caption));
        button->setTitleFontSize(F(15));
        button->setPosition(SX(x), SY(30));
        button->luaSetSelectorOnClicked(tag == 5 ? ClickHandler(on<&CumulativeCharge::onClickChargeButton>())
                                                 : on<&CumulativeCharge::onClickCloseCumulativeWnd>());
        picture->addChild(button, 1, tag);
    }
    wnd->addChild(picture, 1, 1);
    return wnd;
}

void CumulativeCharge::onClickChargeTipButton(int tag) {
    if (tag > 1) getRechargeTip(kCumulativeTier, static_cast<size_t>(tag - 1));
}

// Unlike the tier window's recharge button, this leaves its window open.
void CumulativeCharge::onClickChargeButton() { showVIPrechargeableWnd(); }

void CumulativeCharge::onClickCloseCumulativeWnd() { m_screen.close(); }

// ---- entries

void recharge_sendData() {
    // The state is asked for first, because Window needs the claimed mask when the last part
    // arrives.
    Request(_MSG_GIFTINFO, GIFTINFO_RECHARE_GIFT_FLAG).send(false);
    Request(_MSG_GIFTINFO, GIFTINFO_RECHARE_DETAIL).send(false);
    SHOW_WAIT();
}
void recharge_recvDataState(ZUDataTransStream& stream) {
    if (auto* m = tiers()) m->recvDataState(stream);
}
void recharge_recvDataInfo(ZUDataTransStream& stream) {
    if (auto* m = tiers()) m->recvDataInfo(stream);
}
void recharge_recvDataInfoEnd(ZUDataTransStream& stream) {
    if (auto* m = tiers()) m->recvDataInfoEnd(stream);
}
// Hands out the live list, not a copy, or null without the module.
std::vector<stRechargeGift>* recharge_getstRecharge() {
    auto* m = tiers();
    return m ? &m->stRecharge : nullptr;
}
