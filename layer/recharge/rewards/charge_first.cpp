/*
 * Shows the first-charge gift window and keeps it in step with two server replies: the claim state
 * and the gift list. Opening builds the node tree, sends the requests and takes hold of the four
 * slot buttons; the replies then arrive in recvState and recvDetail, in whichever order the server
 * answers. ChargeAwardShow draws the list held in stChargeDetail, either right at opening or when
 * recvDetail stores a new one. It writes through m_ptnAwards, so the slots must be looked up
 * first. Closing runs wndCloss, which empties the list and the slot data together.
 */
#include "layer/recharge/rewards/charge_first.h"

#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "host/game/table_parser.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"

#include <string>

LAYER_MODULE_NAMED(ChargeFirstModule, "ChargeFirst");

namespace {

constexpr int kGuideFirstRecharge = 12;  // GUIDE_TYPE_FirstRech1
constexpr int kActiveLook = 1, kGreyLook = 3;
// Must equal the literal 4 of the arrays in the header, because the loops here index those arrays
// up to kSlots.
constexpr size_t kSlots = 4;

// Each path names the panel's tag and then the child's tag, as initControl assigns them; a tag
// changed there has to change here too.
constexpr TagPath kClose{"1-10006"};
constexpr TagPath kClaim{"1-10007"};
constexpr TagPath kRecharge{"1-10013"};
constexpr TagPath kDescription{"1-10011"};
constexpr std::array<TagPath, kSlots> kAwardSlots{TagPath{"1-10014"}, TagPath{"1-10015"}, TagPath{"1-10016"},
                                                  TagPath{"1-10017"}};

constexpr double kWidth = 300, kHeight = 230;
constexpr double kSlotSize = 50;
// Slot 1 to 4's x on screen: from left to right 4, 1, 2, 3.
constexpr std::array<double, kSlots> kSlotX{90, 150, 210, 30};

ChargeFirstModule* module() { return layerModule<ChargeFirstModule>(); }

// An image that cannot be made is left out and the rest of the window is still built. A negative z
// puts it behind the panel's other children.
void addImage(ZUNode& parent, std::string_view path, int tag, double x, double y, int z = 0) {
    if (auto image = NewImageNode(path)) {
        image->setAnchorPoint(ANCHOR_CENTER);
        image->setPosition(SX(x), SY(y));
        parent.addChild(image, z, tag);
    }
}

std::shared_ptr<ZUButton> newCaptionButton(int tag, const char* caption, double x, double y) {
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(80), SY(30)});
    button->setTitle(L(caption));
    button->setTitleFontSize(F(15));
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(x), SY(y));
    button->setTag(tag);
    return button;
}

}  // namespace

void ChargeFirstModule::load() {
    if (auto* centre = ZUMessageCenter::getSingleton())
        // The face's, which the host may also call by name.
        centre->luaRegistCommand([] { ::processChargeMsg(); }, _MSG_GIFTINFO);
    if (Host* host = Host::current()) {
        // The entries call free functions that look the module up at call time, so no module
        // pointer is captured in the host.
        host->registerEntry("ChargeFirst.showWnd", [] { ChargeFirst::showWnd(); });
        host->registerEntry("showVIPrechargeableWnd", [] { showVIPrechargeableWnd(); });
    }
}

// ---- the window

std::shared_ptr<ZUWindow> ChargeFirstModule::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kChargeFirstWndTag);
    wnd->setContentSize({SX(kWidth), SY(kHeight)});
    auto panel = newPanel(1, kWidth, kHeight, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setDragEnabled(false);
    addImage(*panel, "img/new00181.pn", 0, kWidth / 2, kHeight / 2, -2);
    addImage(*panel, "img/new00185.pn", 0, kWidth / 2, 150, -1);
    addImage(*panel, "kernal/redtop.png", 50, kWidth / 2, kHeight);
    addImage(*panel, "img/new00459.pn", 10002, kWidth / 2, kHeight, 1);
    if (auto close = ZUButton::button()) {
        close->setBackgroundImage(RES("img/new00123.png"));
        close->setContentSize({SX(24), SY(24)});
        close->setAnchorPoint({1, 1});
        close->setPosition(SX(kWidth), SY(kHeight));
        close->setTouchRectScale(4);
        panel->addChild(close, 2, 10006);
    }
    auto claim = newCaptionButton(10007, "str30251", 230, 25);
    // Starts grey, since nothing is known about the claim until recvState has run.
    claim->setButtonType(kGreyLook);
    panel->addChild(claim, 1, 10007);
    addImage(*panel, "img/new00451.pn", 10008, 60, 175);
    addImage(*panel, "img/new00454.pn", 10009, 150, 175);
    addImage(*panel, "img/new00453.pn", 10010, 240, 175);
    addImage(*panel, "1.7/img/new00952.png", 10012, 150, 140);
    panel->addChild(newCaptionButton(10013, "str30250", 70, 25), 1, 10013);
    // Both pictures are resolved once for all the slots; an empty path leaves the button without
    // that picture.
    const std::string background = RES("img/new00002.pn"), pressed = RES("img/new00003.pn");
    for (size_t i = 0; i < kSlots; ++i) {
        auto slot = ZUButton::button();
        slot->setContentSize({SX(kSlotSize), SY(kSlotSize)});
        if (!background.empty()) slot->setBackgroundImage(background);
        if (!pressed.empty()) slot->setSelectedImage(pressed);
        // Slot order and screen order differ: i = 0 lies at x 90, while i = 3 lies at x 30 and is
        // therefore leftmost. The tags still run 10014 to 10017 by i, matching kAwardSlots.
        slot->setPosition(SX(kSlotX[i]), SY(80));
        panel->addChild(slot, 1, 10014 + static_cast<int>(i));
    }
    auto description = ZUTextBox::boxWithWidthHeight(SX(280), SY(30));
    description->setParserDelegate(TextParser::getSingleton());
    description->setFontSize(F(10));
    description->setPosition(SX(10), SY(45));
    panel->addChild(description, 1, 10011);
    // Tag 1 is the leading part of every TagPath above.
    wnd->addChild(panel, 0, 1);
    return wnd;
}

void ChargeFirstModule::showWnd() {
    // When the screen does not open, nothing is requested and no slot is looked up.
    if (!m_screen.open<&ChargeFirstModule::initControl, &ChargeFirstModule::releaseControl>(Screen::How::Frameless)) return;
    Request(_MSG_GIFTINFO, GIFTINFO_FIRST_RECHARGE_FLAG).send(false);
    // Has to come after open, which builds the buttons, and before ChargeAwardShow, which skips a
    // slot whose pointer is null and also replaces the tags used for this lookup.
    for (size_t i = 0; i < kSlots; ++i) m_ptnAwards[i] = m_screen.at<ZUButton>(kAwardSlots[i]);
    if (!stChargeDetail) Request(_MSG_GIFTINFO, GIFTINFO_FIRST_RECHARE_DETAIL).send(false);
    else ChargeAwardShow();
    m_screen.bind<&ChargeFirstModule::onClickeCharge>(kRecharge);
    m_screen.bind<&ChargeFirstModule::onClickGetCharge>(kClaim);
    if (auto close = m_screen.at<ZUButton>(kClose)) {
        close->setMusicPath("closeWindow.mp3");
        close->luaSetSelectorOnClicked(on<&ChargeFirstModule::onClickClose>());
        close->setTouchRectScale(4);
    }
    if (auto description = m_screen.at<ZUTextBox>(kDescription)) description->setText(L("str0408"));
    SHOW_WAIT();
}

void ChargeFirstModule::releaseControl() { wndCloss(); }

// With the list gone, the next opening asks for it again. Clearing m_ptnAwards gives up the shared
// ownership of the buttons, and a list that arrives after the close finds null slots and draws
// nothing, but stays held for the next opening.
void ChargeFirstModule::wndCloss() {
    stChargeDetail.reset();
    m_ptnAwards = {};
    m_giftItemType = {};
    m_slotAward = {};
}

void ChargeFirstModule::recvState(ZUDataTransStream& s) {
    const int32_t nData = static_cast<int32_t>(s.readInt());
    // The value is unused, yet it must be read so that the next readInt lands on the third field.
    s.readInt();  // nRecharge: the window does not show it
    const int32_t nData2 = static_cast<int32_t>(s.readInt());
    // Tested once after the three reads, so a cut reply leaves the button as it was.
    if (s.isShort()) return;
    auto claim = m_screen.find<ZUButton>(kClaim);
    if (!claim) return;
    // nData2 is tested first and outweighs nData: with nData 1 and nData2 1 the button is disabled
    // and retitled, with 1 and 0 it can be pressed, and with 0 and 0 it is only disabled.
    if (nData2 == 1) {
        claim->setIsTouchEnabled(false);
        claim->setTitle(L("str30252"));
        claim->setTitleFontSize(F(15));
        claim->setButtonType(kGreyLook);
    } else if (nData == 1) {
        claim->setIsTouchEnabled(true);
        claim->luaSetSelectorOnClicked(on<&ChargeFirstModule::onClickGetCharge>());
        claim->setButtonType(kActiveLook);
    } else {
        claim->setIsTouchEnabled(false);
        claim->setButtonType(kGreyLook);
    }
}

void ChargeFirstModule::recvDetail(ZUDataTransStream& s) {
    std::vector<stRechargeGift> list;
    readRechargeGifts(s, list);
    if (s.isShort() && list.empty()) return;  // no count (or its first gift cut): no list
    // The new list replaces the old one. Gifts read before a cut are kept, and a complete reply
    // without gifts stores an empty list, which is why the readers test both for no list and for
    // an empty one.
    stChargeDetail = std::move(list);
    ChargeAwardShow();
}

// Shows only the first gift of the list. Its awards go into the slots in order, and awards beyond
// the fourth slot are not shown.
void ChargeFirstModule::ChargeAwardShow() {
    if (!stChargeDetail || stChargeDetail->empty()) return;
    const TableParser* tables = TableParser::getSingleton();
    size_t m = 0;  // the slot, from 0
    for (const stRechargeItem& award : stChargeDetail->front().stfill) {
        const std::string icon = rechargeAwardIcon(award);
        // Skips an item the tables do not know without using up a slot: if the first of three
        // awards is unknown, the second goes to slot 1 and the third to slot 2. An award that
        // merely lacks an icon does use up its slot, which stays blank.
        if (award.usAwardType == 0 && !(tables && tables->getItemInfoByKey(award.idItemType))) continue;
        const std::shared_ptr<ZUButton>& slot = m_ptnAwards[m];
        if (slot && !icon.empty()) {
            const int tag = static_cast<int>(m) + 1;
            m_giftItemType[m] = award.idItemType;
            m_slotAward[m] = award;
            // The tag changes from 10014 and up to 1 to 4, the slot number onClickShowItem works
            // with.
            slot->setTag(tag);
            slot->setTitleImage(icon);
            slot->luaSetSelectorOnClicked(on<&ChargeFirstModule::onClickShowItem>());
            const ZUSize size = slot->getContentSize();
            if (award.usAwardType == 0) {
                int animTag = 9999;
                for (int id : {1022, 1015}) {
                    if (auto anim = ANIMATION(id, id)) {
                        anim->setFPS(10);
                        anim->setPosition(size.width / 2, size.height / 2);
                        slot->addChild(anim, 1, animTag);
                    }
                    // Counts down even when an animation is missing, so 1022 has tag 9999 and 1015
                    // has tag 9998 in either case.
                    --animTag;
                }
            } else {
                auto amount = newLabel(recharge_itoa(award.nNum), 10);
                amount->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
                amount->setPosition(size.width, 0);
                slot->addChild(amount, 2, 1);
            }
        }
        // Leaves the loop before m can reach 4 and index past the arrays.
        if (++m >= kSlots) break;
    }
}

// Slots count from 1, so slot 3 reads m_slotAward[2]. A slot that was never filled holds no award
// and gives no tip.
void ChargeFirstModule::onClickShowItem(int slot) {
    if (slot < 1 || slot > static_cast<int>(kSlots)) return;
    // Each slot tips its own award.
    if (const std::optional<stRechargeItem>& award = m_slotAward[static_cast<size_t>(slot - 1)]) rechargeAwardTip(*award);
}

void ChargeFirstModule::onClickGetCharge() {
    GuidePoint_LuaAddCount(kGuideFirstRecharge, 2);
    if (!stChargeDetail || stChargeDetail->empty()) return;
    const uint32_t giftType = stChargeDetail->front().idGiftType;
    // Read as signed, so 0 and values from 2147483648 up are both refused and no request is sent.
    if (static_cast<int32_t>(giftType) <= 0) return;
    Request(_MSG_GIFTINFO, GIFTINFO_GET_RECHARGE_AWARD).u32(giftType).u32(UNLOCK_TYPE_FIRST_RECHARGE_GIFT).send(false);
}

void ChargeFirstModule::onClickeCharge() {
    GuidePoint_EndGuide(kGuideFirstRecharge);
    // Closes this window before the recharge entry opens; the close handler below ends the guide
    // in the same way but leads nowhere.
    m_screen.close();
    showVIPrechargeableWnd();
}

void ChargeFirstModule::onClickClose() {
    GuidePoint_EndGuide(kGuideFirstRecharge);
    m_screen.close();
}

void ChargeFirst::showWnd() {
    if (auto* m = module()) m->showWnd();
}
