/*
 * Offers an experience card to the hero's partners and sends the use of it. A received card is
 * read whole, its item id and experience are kept in two optional members, and the window is then
 * built with one page for each partner. Both buttons go through use(), which takes the partner
 * from the page shown, sends the request or shows a tip, and closes the window. The members must
 * be set before the window opens, because the rows print the experience while they are built, and
 * cleared after the request, because it needs the item id.
 */
#include "layer/partner/exp_card.h"

#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/progress_bar.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/partner/partner_parts.h"

#include <string>

LAYER_MODULE(ExpCard);

namespace {

constexpr ZUColor kWindowRed{58, 3, 21, 255};  // color_window_red_bg
constexpr double kPageWidth = 210, kPageHeight = 120;
constexpr int kFaceTag = 1, kBarHolderTag = 2, kExpTag = 22, kNameTag = 3, kLevelTag = 5, kAddTag = 9;
constexpr int kBlackBarTag = 201, kBlueBarTag = 202;

}  // namespace

// The order of the reads is the order of the fields in the message; count is read too, though the
// window doesn't use it. Whether the stream was long enough is left to the caller.
stExpCard stExpCard::initWithStream(ZUDataTransStream& s) {
    stExpCard r;
    r.idItem = s.readInt();
    r.dwAddExp = s.readInt();
    r.count = s.readInt();
    return r;
}

void ExpCard::load() {
    LAYER_NAME_IN(MSG_ITEMACT_EUDEMONUSE_ADDEXPCARD, _MSG_ITEM);
    LAYER_NAME_IN(MSG_ITEMACT_SEND_EUDEMONADDEXP, _MSG_ITEM);
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&ExpCard::recvExpCard>(), LuaData_ITEMACT_SEND_EUDEMONADDEXP);
}

// Tests for a short stream after the three reads, so nothing of an incomplete card reaches the
// members or the window.
void ExpCard::recvExpCard() {
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    const stExpCard card = stExpCard::initWithStream(*s);
    if (s->isShort()) return;  // a card cut short is dropped whole
    showExpCardCrtl3100(card);
}

void ExpCard::showExpCardCrtl3100(const stExpCard& card) {
    // Stored before open(), since getMateNode reads the experience during the building of the
    // window.
    tmpIdItem = card.idItem;
    tmpDwAddExp = card.dwAddExp;
    m_screen.open<&ExpCard::createExpCardWnd, &ExpCard::onExpCardWndClose>();
}

// Gives null when the layout can't be loaded. The panel and the page box are looked up separately,
// so a layout lacking one still gets the other set up.
std::shared_ptr<ZUWindow> ExpCard::createExpCardWnd() {
    auto wnd = ZUFunction::getUiById(kExpCardWndTag);
    if (!wnd) return nullptr;
    wnd->setBackgroundColor(kWindowRed);
    auto panel = find<ZUDragNode>(wnd, kPanelTag);
    if (panel) {
        panel->setDragEnabled(false);
        panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
        panel->setFrameVisibled(true);
    }
    auto box = find<ZUPageScrollBox>(wnd, kBoxTag);
    if (box) {
        box->setScrollHorizontal(true);
        box->setScrollVertical(false);
        box->setPageSize({SX(kPageWidth), SY(kPageHeight)});
        const Hero* hero = Hero::getSingleton();
        // A row is placed by the partner's position in the hero's list, even after a skipped
        // entry, because use() takes the page index as that same position.
        for (int i = 0; hero && i < hero->partnerSize(); ++i) {
            const PartnerInfo* partner = hero->getPartnerWithPos(i);
            if (!partner) continue;
            NodePtr row = getMateNode(i, *partner);
            if (!row) continue;
            box->addChild(row, 0, kExpCardRowTag);
            // Grows with the last row added: a row at position 2 makes the content 3 * 210 = 630
            // wide.
            box->setScrollContentSize({SX(kPageWidth) * (i + 1), SY(kPageHeight)});
        }
    }
    if (panel) {
        if (auto confirm = find<ZUButton>(panel, kConfirmTag))
            confirm->luaSetSelectorOnClicked(on<&ExpCard::onClickConfirm>());
        if (auto batch = find<ZUButton>(panel, kBatchTag))
            batch->luaSetSelectorOnClicked(on<&ExpCard::onClickBatch>());
    }
    return wnd;
}

NodePtr ExpCard::getMateNode(int position, const PartnerInfo& partner) {
    auto row = ZUTypeCast::castNodeToDragNode(ZUFunction::getUiByZipAndId(kExpCardWndTag, kExpCardRowTag));
    if (!row) return nullptr;
    row->setFrameType(ZUDragNode::EnumFrameTypeRound);
    row->setFrameVisibled(false);
    row->setDragEnabled(false);
    // One page width for each position plus a margin of 10, so position 2 starts at x 430.
    row->setPosition(SX(10 + kPageWidth * position), SY(10));
    if (NodePtr face = find(row, kFaceTag))
        if (const std::string path = RES("faceicon/" + std::to_string(partner.nFacePhoto) + ".png"); !path.empty()) {
            auto button = ZUButton::button();
            button->setBackgroundImage(path);
            button->setAnchorPoint({0, 0});
            face->addChild(button, 0, 1);
        }
    if (auto holder = find<ZUDragNode>(row, kBarHolderTag)) {
        holder->setFrameVisibled(false);
        holder->setDragEnabled(false);
        auto black = ZUProgressBar::barWithType(ZUProgressBar::EnumProgressBarTypeBlack);
        black->setMaxValue(kBarMax);
        black->setValue(kBarFull);
        holder->addChild(black, 0, kBlackBarTag);
        // Lies over the black bar and shows the share gathered: 50 of 200 gives 140 * 0.25 = 35.
        // The comparison below comes before the division, so a maximum of 0 counts as full and is
        // never a divisor.
        auto blue = ZUProgressBar::barWithType(ZUProgressBar::EnumProgressBarTypeBlue);
        blue->setMaxValue(kBarMax);
        // A full level, or one with nothing to gather, shows a full bar (140, not 480).
        blue->setValue(partner.dwExp >= partner.dwMaxExp ? kBarFull
                                                          : kBarFull * double(partner.dwExp) / double(partner.dwMaxExp));
        holder->addChild(blue, 1, kBlueBarTag);
    }
    setLabel(row, kExpTag, std::to_string(partner.dwExp) + "/" + std::to_string(partner.dwMaxExp));
    setLabel(row, kNameTag, partner.strName);
    setLabel(row, kLevelTag, std::to_string(partner.usLevel));
    setLabel(row, kAddTag, "+" + std::to_string(tmpDwAddExp.value_or(0)), colorYellow());
    return row;
}

// Common path of both buttons. With no partner on the page it passes zeros, which usedExpCard
// answers with a tip; without a page box it just closes.
void ExpCard::use(uint32_t batch) {
    auto box = m_screen.at<ZUPageScrollBox>(kBox);
    if (box) {
        const Hero* hero = Hero::getSingleton();
        const PartnerInfo* partner = hero ? hero->getPartnerWithPos(box->getPageIndex()) : nullptr;
        if (partner)
            usedExpCard(partner->nID, tmpIdItem.value_or(0), batch);
        else
            usedExpCard(0, 0, 0);
    }
    // Has to come last, since it clears the item id that the request above reads.
    onClickCancel();
}

void ExpCard::onClickConfirm() { use(0); }

void ExpCard::onClickBatch() { use(1); }

// Both ids being 0 stands for no partner and sends nothing; if just one of them is 0 the request
// still goes out.
void ExpCard::usedExpCard(uint32_t partnerId, uint32_t itemId, uint32_t batch) {
    if (partnerId == 0 && itemId == 0) {
        luaShowTip(L("str8123"), std::nullopt, std::nullopt, {}, "*6--" + L("str8124") + "--", 18);
        return;
    }
    // The item id is written before the partner id, the reverse of the parameter order.
    Request(_MSG_ITEM, MSG_ITEMACT_EUDEMONUSE_ADDEXPCARD).u32(itemId).u32(partnerId).u32(batch).send(false);
}

// Drops the card and closes the window, also after a successful use.
void ExpCard::onClickCancel() {
    tmpIdItem.reset();
    tmpDwAddExp.reset();
    m_screen.close();
}

// Covers closings that don't come from the buttons; after onClickCancel the members are already
// empty and resetting them again changes nothing.
void ExpCard::onExpCardWndClose() {
    if (m_screen.blocked()) return;  // a newer window stands: its card stays
    tmpIdItem.reset();
    tmpDwAddExp.reset();
}
