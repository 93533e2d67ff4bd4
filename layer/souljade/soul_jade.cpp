/*
 * Runs the soul-jade window: it builds the ring of six slots and the jade bag, draws one
 * character's jades in them and turns taps and drags into item requests. Free functions near the
 * top forward outside calls to the module object. Opening, switching mode and changing character
 * all end in drawJades, which reads the item bag afresh, while the senders change nothing locally.
 * The mode flag, the character index and the progress value steer what is drawn, so they must be
 * set before a redraw. The id behind an open tip is kept until the tip is confirmed.
 */
#include "layer/souljade/soul_jade.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/ring_bag_frame.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/souljade/soul_jade_parts.h"
#include "layer/souljade/soul_jade_shop.h"
#include "layer/souljade/souljade.h"
#include "layer/stage/stage.h"

LAYER_MODULE(SoulJade);

namespace {

using namespace ring_bag_frame;

SoulJade* module() { return layerModule<SoulJade>(); }

// Tags need to be unique only among siblings, so the value 1 can serve the board, the bag's table
// box, the cell button and the empty drag node at different depths.
constexpr int kBackgroundTag = 6, kBoardTag = 1, kPlateTag = 2, kNameTag = 3, kBagPanelTag = 4;
constexpr int kShopBtnTag = 5, kThroughBtnTag = 7, kTidyBtnTag = 8, kExplainBtnTag = 9;
constexpr int kUpBtnTag = 27, kDownBtnTag = 28, kModeBtnTag = 1989;
constexpr int kBagBoxTag = 1, kCellButtonTag = 1, kEmptyDragTag = 1;
constexpr int kSlots = 6;

constexpr TagPath kName{"3"};
constexpr TagPath kShop{"5"};
constexpr TagPath kThrough{"7"};
constexpr TagPath kTidy{"8"};
constexpr TagPath kExplain{"9"};
constexpr TagPath kUp{"27"};
constexpr TagPath kDown{"28"};
constexpr TagPath kMode{"1989"};
// Slot n's image (1-6).
constexpr TagPath slotImage(int n) { return TagPath{110 + n, 1100 + 10 * n}; }

// The bag on the shared ring-and-bag window.
constexpr Bag kBag{kBagPanelTag, kBackgroundTag, {kBagBoxTag, kCellButtonTag, 0, false}, kEmptyDragTag};

// Where things stand, in design units (the window is 480 x 320).
constexpr ZUSize kBackgroundSize{460, 290};
// Slot frames 111 to 116 clockwise from the top, lower-left corners.
constexpr ZUPoint kSlotPlaces[kSlots] = {{103, 225}, {175, 180}, {175, 100}, {103, 55}, {31, 100}, {31, 180}};
constexpr double kNextRoleX = 186;
constexpr double kCoverAlpha = 190;

constexpr const char* kBackgroundImage = "img/new00246.jpg";
constexpr const char* kBoardImage = "jade/new00736.png";
constexpr const char* kPlateImage = "img/new00001.png";
constexpr const char* kShopTitle = "jade/new00737.png";
constexpr const char* kThroughTitle = "jade/new00740.png";
constexpr const char* kTidyTitle = "img/new00008.png";
constexpr const char* kSlotImage = "img/new00002.png";
constexpr const char* kLockImage = "img/new00259.png";
constexpr const char* kWashTitle = "jade/new00742.png";
constexpr const char* kExplainTitle = "pk/new00721.pn";

constexpr const char* kGeneralLockTexts[kSlots] = {"str3198", "str3199", "str3200", "str3201", "str3202", "str3203"};
constexpr const char* kOrangeLockTexts[kSlots] = {"str3424", "str3425", "str3426", "str3427", "str3428", "str3429"};
// Indexed by a jade's level mark less one, so a refused jade of mark 7 shows the seventh text.
constexpr const char* kRefusals[12] = {"str3103", "str3104", "str3105", "str3106", "str3107", "str3108",
                                       "str3430", "str3431", "str3432", "str3433", "str3434", "str3435"};

// Open slots by progress: the first threshold exceeded, counted from the top, gives 6, 5, ...
constexpr int64_t kGeneralSteps[] = {60, 50, 40, 30, 20};
// Six thresholds against five in general mode: an orange ring can have no open slot at all, while
// a general ring has at least one.
constexpr int64_t kOrangeSteps[] = {120, 110, 100, 90, 80, 70};

// Position and size are in design units and are scaled here. A null titleImage leaves the button
// without a title picture.
std::shared_ptr<ZUButton> addButton(ZUNode& parent, int tag, ZUPoint at, ZUSize size, const char* titleImage) {
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(size.width), SY(size.height)});
    button->setPosition(SX(at.x), SY(at.y));
    if (titleImage) setTitleImageIfPresent(*button, titleImage);
    parent.addChild(button, 1, tag);
    return button;
}

// The lock gets no click handler here. unlockHunterByLevel attaches it, and only on slots that
// stay closed. If the picture can't be resolved the button is still made, just without a
// background.
std::shared_ptr<ZUButton> newLockButton() {
    auto lock = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    lock->setContentSize({SX(28), SY(28)});
    lock->setAnchorPoint(ANCHOR_CENTER);
    lock->setPosition(SX(23), SY(23));
    lock->setTitle("");
    if (const std::string image = RES(kLockImage); !image.empty()) lock->setBackgroundImage(image);
    return lock;
}

DragEndHandler jadeDragEnd() { return on<&SoulJade::onDragEnd>(); }

}  // namespace

// ---- the face

void SoulJade_ShowWndSoulJade() {
    // The entries of this face do nothing when the module isn't there, so callers need no check of
    // their own.
    if (auto* m = module()) m->SoulJade_ShowWndSoulJade();
}
void SoulJade_onClickGeneralSoulJade(int) {
    if (auto* m = module()) m->SoulJade_onClickGeneralSoulJade();
}
void SoulJade_onClickOrangeSoulJade(int) {
    if (auto* m = module()) m->SoulJade_onClickOrangeSoulJade();
}
void SoulJade_setSoulJadeLevel(int64_t level) {
    // Only stores the value. An open window shows newly opened slots at its next redraw, not at
    // this call.
    if (auto* m = module()) m->SoulJade_playSoulJadeLevel = level;
}
int64_t SoulJade_playSoulJadeLevel() {
    auto* m = module();
    return m ? m->SoulJade_playSoulJadeLevel : 0;
}
void SoulJade_refreshSoulJadeWnd() {
    if (auto* m = module()) m->SoulJade_refreshSoulJadeWnd();
}

// ---- loading

void SoulJade::load() {
    LAYER_NAME_IN(ENUE_ITEM_SOUL_ATTR_INFO, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_ACTIVATE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_CHANGE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_DECOMPOSE, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_DECOMPOSE_INFO, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_SAVE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_CANCEL, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_MORE_CHANGE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUM_ITEM_SOUL_SAVE_MORE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUM_ITEM_SOUL_MORE_CANCEL, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUM_ITEM_SOUL_BATCH, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUM_ITEM_SOUL_BATCH_SAVE, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ITEMACT_TIDYUP_SOUL, _MSG_ITEM);
    LAYER_NAME_IN(ITEMACT_TIDYUP_ORANGESOUL, _MSG_ITEM);
    // Replies to soul-jade requests reach recvSoulJadeInfo through this registration. Without a
    // message centre at load time it is skipped and not tried again here.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&SoulJade::recvSoulJadeInfo>(), _MSG_ITEM_SOUL, 0, nullptr);
    // The leading :: picks the free function. Inside a member function the plain name would find
    // the member of the same name, which can't be called without an object.
    if (Host* host = Host::current()) host->registerEntry("SoulJade_refreshSoulJadeWnd", [] { ::SoulJade_refreshSoulJadeWnd(); });
}

// ---- the window

std::shared_ptr<ZUWindow> SoulJade::initControl() {
    // Builds the nodes only. Apart from the mode button, the handlers of the window's own buttons
    // are bound in SoulJade_ShowWndSoulJade once the window is open.
    auto wnd = newSoulJadeWindow(kSoulJadeWndTag);
    wnd->setAnchorPoint({0.5, 0});
    wnd->setPosition(getScreenWidth() / 2.0, 0);
    if (auto bg = NewImageNode(kBackgroundImage)) {
        bg->setContentSize({SX(kBackgroundSize.width), SY(kBackgroundSize.height)});
        bg->setAnchorPoint(ANCHOR_CENTER);
        bg->setPosition(SX(240), SY(160));
        wnd->addChild(bg, 0, kBackgroundTag);
    }
    addBoard(*wnd, kBoardImage, kBoardTag);
    addImageAt(*wnd, kPlateImage, kPlateTag, {70, 283}, {110, 28});
    auto name = newLabel("", 12);
    name->setAnchorPoint(ANCHOR_CENTER);
    name->setPosition(SX(125), SY(297));
    wnd->addChild(name, 2, kNameTag);

    addBagPanel(*wnd, kBagPanelTag);

    addButton(*wnd, kShopBtnTag, {255, 4}, {66, 28}, kShopTitle);
    addButton(*wnd, kThroughBtnTag, {327, 4}, {66, 28}, kThroughTitle);
    addButton(*wnd, kTidyBtnTag, {399, 4}, {66, 28}, kTidyTitle);

    for (int n = 1; n <= kSlots; ++n) {
        const ZUPoint at = kSlotPlaces[n - 1];
        // Tags follow the slot number: slot 3 has frame 113, image 1130, lock 13 and wash button
        // 123.
        const Slot slot = addSlot(*wnd, 110 + n, at, kSlotImage, 1100 + 10 * n);
        if (!slot.frame) continue;
        if (slot.image) slot.image->addChild(newLockButton(), 0, 10 + n);
        auto wash = addButton(*wnd, 120 + n, {at.x, at.y - 18}, {44, 17}, kWashTitle);
        wash->setIsVisible(false);
        // The reference is kept because drawJades retags the button with the worn jade's id, after
        // which the tag 120 + n no longer finds it.
        m_washBtns[n - 1] = wash;
    }

    addRoleArrows(*wnd, kUpBtnTag, kDownBtnTag, kNextRoleX);
    addButton(*wnd, kExplainBtnTag, {440, 288}, {28, 28}, kExplainTitle);
    auto mode = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    mode->setContentSize({SX(60), SY(24)});
    mode->setAnchorPoint(ANCHOR_CENTER);
    mode->setPosition(SX(125), SY(162));
    mode->setTitle(L("str3415"));
    mode->luaSetSelectorOnClicked(on<&SoulJade::SoulJade_onClickOrangeSoulJade>());
    wnd->addChild(mode, 2, kModeBtnTag);
    m_soulJade_wnd_flag = 0;  // a new window opens in the general mode
    return wnd;
}

void SoulJade::releaseControl() {
    // Drops the references to the closing window's buttons, so later clears and draws can't reach
    // them before initControl stores new ones.
    for (auto& wash : m_washBtns) wash.reset();
    wndClose();
}

void SoulJade::wndClose() {
    // An absent flag means closed: fullRedraw and SoulJade_refreshSoulJadeWnd then draw no jades.
    // The index goes back to 0 so that the next opening starts with the hero.
    m_soulJade_wnd_flag.reset();
    m_curPlayIndex = 0;
}

void SoulJade::SoulJade_ShowWndSoulJade() {
    // The order below matters. initControl has set the mode that the slot count depends on, the
    // bag's cells must exist before jades go into them, and unlockHunterByLevel empties the open
    // slots, so it would wipe worn jades if it ran after refreshSoulJadeWnd.
    if (!m_screen.open<&SoulJade::initControl, &SoulJade::releaseControl>()) return;
    m_screen.bind<&SoulJade::onShopBtnClick>(kShop);
    m_screen.bind<&SoulJade::onThroughBtnClick>(kThrough);
    m_screen.bind<&SoulJade::sendClearJadeBag>(kTidy);
    creatHunterBag();
    refreshName();
    unlockHunterByLevel();
    refreshSoulJadeWnd();
    m_screen.bind<&SoulJade::onUpPlayerBtnClick>(kUp);
    m_screen.bind<&SoulJade::onDownPlayerBtnClick>(kDown);
    m_screen.bind<&SoulJade::onExplainBtnClick>(kExplain);
}

// Rebuilds everything that depends on the mode or the character. All slots are emptied and locked
// first, then opened again up to the current count. This way a change from five open slots to two
// puts back the locks of slots 3 to 5, which clearing the open slots alone would not do.
void SoulJade::fullRedraw(bool orange) {
    clearAllHunterEquip();
    clearSoulJadeBag();
    addHunterEquipLock();
    unlockHunterByLevel();
    refreshName();
    if (!m_soulJade_wnd_flag) return;
    if (orange) SoulJade_refreshOrangeSoulJadeWnd();
    else refreshSoulJadeWnd();
}

void SoulJade::SoulJade_onClickOrangeSoulJade() {
    // One button serves both directions: each handler changes the title and installs the other
    // handler for the next click.
    if (auto b = m_screen.at<ZUButton>(kMode)) {
        b->setTitle(L("str3416"));
        b->luaSetSelectorOnClicked(on<&SoulJade::SoulJade_onClickGeneralSoulJade>());
    }
    // Must be set before fullRedraw, because the open slot count and the lock texts are chosen by
    // it.
    m_soulJade_wnd_flag = 1;
    fullRedraw(true);
}

void SoulJade::SoulJade_onClickGeneralSoulJade() {
    if (auto b = m_screen.at<ZUButton>(kMode)) {
        b->setTitle(L("str3415"));
        b->luaSetSelectorOnClicked(on<&SoulJade::SoulJade_onClickOrangeSoulJade>());
    }
    m_soulJade_wnd_flag = 0;
    fullRedraw(false);
}

void SoulJade::refreshName() {
    auto label = m_screen.at<ZULabel>(kName);
    const Hero* hero = Hero::getSingleton();
    if (!label || !hero || !hero->getHeroInfo()) return;
    // When roleName has no name for this index, the label keeps its old text.
    if (auto name = roleName(m_curPlayIndex)) label->setString(*name);
}

void SoulJade::onUpPlayerBtnClick() {
    // With no previous character the index stays as it is and nothing is redrawn.
    const auto role = previousRole(m_curPlayIndex);
    if (!role) return;
    m_curPlayIndex = *role;
    fullRedraw(m_soulJade_wnd_flag == 1);
}

void SoulJade::onDownPlayerBtnClick() {
    const auto role = nextRole(m_curPlayIndex);
    if (!role) return;
    m_curPlayIndex = *role;
    fullRedraw(m_soulJade_wnd_flag == 1);
}

void SoulJade::onShopBtnClick() {
    ::SoulJade1_showSoulJadeShopWnd();
    SoulJade1_selectPage(0);
}

// The second argument tells the ring's kind: 2 for orange, 1 for general.
void SoulJade::onThroughBtnClick() { Through_sendOpenWndInfo(0, m_soulJade_wnd_flag == 1 ? 2 : 1); }

void SoulJade::sendClearJadeBag() {
    Request(_MSG_ITEM, m_soulJade_wnd_flag == 1 ? ITEMACT_TIDYUP_ORANGESOUL : ITEMACT_TIDYUP_SOUL).send();
}

void SoulJade::onExplainBtnClick() {
    auto wnd = m_screen.window();
    // The tag check keeps a second click from stacking another explanation frame on the first.
    if (!wnd || wnd->getChildByTag(kSoulJadeExplainTag)) return;
    auto frame = FrameWindow::frameWnd();
    frame->setContentSize({SX(360), SY(200)});
    frame->setAnchorPoint(ANCHOR_CENTER);
    frame->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    frame->setCloseBtnVisible(false);
    auto box = ZUTextBox::boxWithWidthHeight(SX(330), SY(160));
    box->setAnchorPoint(ANCHOR_CENTER);
    box->setPosition(SX(180), SY(100));
    box->setParserDelegate(TextParser::getSingleton());
    box->setText(L("str21019"));
    frame->addChild(box);
    wnd->addChild(frame, 10, kSoulJadeExplainTag);
}

// The lighter redraw for changed items: it keeps the character's name and the locks of closed
// slots. If the progress has grown, clearHunterEquip already counts the new slots and removes
// their locks. A lock that is gone is not put back here; that takes fullRedraw.
void SoulJade::SoulJade_refreshSoulJadeWnd() {
    clearSoulJadeBag();
    clearHunterEquip();
    if (m_soulJade_wnd_flag == 0) refreshSoulJadeWnd();
    else if (m_soulJade_wnd_flag == 1) SoulJade_refreshOrangeSoulJadeWnd();
}

// ---- bags and slots

int SoulJade::getUnlockCount() const {
    // The comparison is strict. In general mode a progress of 45 fails 60 and 50 but exceeds 40 at
    // i = 2, giving 10 + 6 - 2 = 14, so four slots are open; exactly 40 gives 13. In orange mode
    // 75 first exceeds 70 at i = 5 and gives 11, one slot.
    const int64_t p = SoulJade_playSoulJadeLevel;
    if (m_soulJade_wnd_flag == 1) {
        for (size_t i = 0; i < std::size(kOrangeSteps); ++i)
            if (p > kOrangeSteps[i]) return 10 + 6 - static_cast<int>(i);
        return 10;
    }
    for (size_t i = 0; i < std::size(kGeneralSteps); ++i)
        if (p > kGeneralSteps[i]) return 10 + 6 - static_cast<int>(i);
    return 11;
}

void SoulJade::creatHunterBag() { buildBag(m_screen, kBag, jadeDragEnd()); }

void SoulJade::clearSoulJadeBag() { clearBag(m_screen, kBag, jadeDragEnd()); }

void SoulJade::clearAllHunterEquip() {
    for (int i = 0; i < kSlots; ++i) {
        // Removes whatever the slot shows, lock or worn jade, since both are children of its
        // image.
        if (auto image = m_screen.at(slotImage(i + 1))) image->removeAllChildrenWithCleanup();
        if (auto wash = m_washBtns[i].get()) wash->setIsVisible(false);
    }
}

void SoulJade::clearHunterEquip() {
    // Covers the open slots only, so the locks on closed slots keep their handlers.
    const int open = getUnlockCount() - 10;
    for (int i = 0; i < open && i < kSlots; ++i) {
        if (auto image = m_screen.at(slotImage(i + 1))) image->removeAllChildrenWithCleanup();
        if (auto wash = m_washBtns[i].get()) wash->setIsVisible(false);
    }
}

void SoulJade::addHunterEquipLock() {
    for (int n = 1; n <= kSlots; ++n) {
        auto image = m_screen.at(slotImage(n));
        // A slot that still has its lock is skipped, so repeated calls don't pile up buttons.
        if (!image || image->getChildByTag(10 + n)) continue;
        image->addChild(newLockButton(), 0, 10 + n);
    }
}

void SoulJade::unlockHunterByLevel() {
    // Emptying an open slot is what takes its lock away. The loop then handles the closed slots:
    // with a count of 13, slots 1 to 3 are cleared and the locks of 4 to 6 get their click
    // handler.
    clearHunterEquip();
    for (int n = getUnlockCount() - 10 + 1; n <= kSlots; ++n) {
        auto image = m_screen.at(slotImage(n));
        if (auto lock = find<ZUButton>(image, 10 + n))  // none on a slot whose picture is missing
            lock->luaSetSelectorOnClicked(on<&SoulJade::onLockBtnClick>());
        if (auto wash = m_washBtns[n - 1].get()) wash->setIsVisible(false);
    }
}

void SoulJade::onLockBtnClick(int tag) {
    // The lock's tag is 10 plus the slot number, so tag 14 means slot 4 and picks the fourth text
    // of the current mode.
    const int n = tag - 10;
    if (n < 1 || n > kSlots) return;
    showMessage(L(m_soulJade_wnd_flag == 1 ? kOrangeLockTexts[n - 1] : kGeneralLockTexts[n - 1]));
}

void SoulJade::refreshSoulJadeWnd() { drawJades(0); }

void SoulJade::SoulJade_refreshOrangeSoulJadeWnd() { drawJades(1); }

// Draws on top of what is there and clears nothing, so callers empty the bag and the slots first.
// One pass over the items sorts each jade of the mode by its position: 0 goes to a bag cell, one
// of the six ring positions to a slot if the shown character wears it, and all others are skipped.
void SoulJade::drawJades(int mode) {
    auto table = bagTable(m_screen, kBag);
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const Hero* hero = Hero::getSingleton();
    if (!table || !bag || !hero) return;
    const int basePlace = mode == 1 ? ORANGE_SOULJADE_BEGINPLACE : SOULJADE_BEGINPLACE;
    const int basePosition = mode == 1 ? SOULJADE_ORANGE_SOUL_BEGIN : SOULJADE_SOUL_BEGIN;
    const TableParser* tables = TableParser::getSingleton();
    for (size_t n = 0; n < bag->ItemSize(); ++n) {
        const BagItem* item = bag->getItemInfo(n);
        if (!item || !isShownInMode(item->getIdType(), mode)) continue;
        // The id serves as node tag and comes back in onDragEnd, which casts it to unsigned again.
        // An id above the int range survives this round trip.
        const int idTag = static_cast<int>(item->getID());
        const int position = item->getPostion();
        if (position == 0) {
            // The place counts from the mode's first bag place: with 550 as the general base, a
            // jade at 553 goes into cell 3, the fourth. Places beyond the bag's cells are skipped.
            const int k = item->getPlace() - basePlace;
            if (k < 0 || k >= kSoulJadeBagCells) continue;
            NodePtr drag = emptyCellDrag(*table, k, kBag);
            if (!drag) continue;
            drag->setTag(idTag);
            auto icon = SoulJade_newSoulJadeImg(*item, 2);
            if (!icon) continue;
            addCentred(*drag, icon);
            // The handler keeps the id and not the item pointer. It runs later, when the item may
            // be gone, so showWearTip looks it up again.
            const uint32_t id = item->getID();
            addTouchOver(*icon, idTag, 2, [id](int) {
                if (auto* m = module()) m->showWearTip(id);
            });
        } else if (position >= basePosition && position <= basePosition + 5 && wornBy(m_curPlayIndex, *item)) {
            // Ring positions are consecutive: in general mode they start at 71, so position 73
            // gives 2 and lands in slot 3.
            const int n6 = position - basePosition;  // slot index - 11
            auto image = m_screen.at(slotImage(n6 + 1));
            const uint32_t id = item->getID();
            // Done before the image check, so the jade can be washed even if its slot has no
            // picture.
            if (auto wash = m_washBtns[n6].get()) {
                wash->setIsVisible(true);
                wash->setTag(idTag);
                wash->luaSetSelectorOnClicked([id](int) { SoulJade_sendSoulJadeOpen(id); });
            }
            if (!image) continue;
            auto drag = ZUDragNode::node();
            drag->setContentSize(image->getContentSize());
            drag->setDragEnabled(true);
            drag->luaSetSelectorOnDragEnd(jadeDragEnd());
            image->addChild(drag, 1, idTag);
            auto icon = SoulJade_newSoulJadeImg(*item, 1);
            if (!icon) continue;
            addCentred(*drag, icon);
            addTouchOver(*icon, idTag, 2, [id](int) {
                if (auto* m = module()) m->showTakeOffTip(id);
            });
            const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(item->getIdType()) : nullptr;
            // Compares the hero's own level, also on a partner's page. A jade above it is darkened
            // by a black cover, whose handler names the level needed.
            if (info && info->id != 0 && hero->getLeval() < static_cast<int>(info->need_level)) {
                const uint32_t typeId = info->id;
                auto cover = addTouchOver(*icon, static_cast<int>(typeId), 3, [typeId](int) {
                    const TableParser* t = TableParser::getSingleton();
                    if (const ItemInfoRecord* r = t ? t->getItemInfoByKey(typeId) : nullptr)
                        showMessage(formatTextKey("str9361", r->need_level));
                });
                cover->setBackgroundColor(ZUColor{0, 0, 0, static_cast<uint8_t>(kCoverAlpha)});
            }
        }
    }
}

void SoulJade::showWearTip(uint32_t idItem) {
    const BagItem* item = bagItem(idItem);
    if (!item) return;
    // The tip's confirm handler gets no id, so the choice is kept here. Wear and take-off tips
    // share the field, and the latest tip shown decides which jade is acted on.
    m_curIdItem = idItem;
    if (auto tip = showTipExe(*item, L("str0118"), 0))
        tip->luaSetReturnSelector(on<&SoulJade::wearCurrent>());
}

void SoulJade::showTakeOffTip(uint32_t idItem) {
    const BagItem* item = bagItem(idItem);
    if (!item) return;
    m_curIdItem = idItem;
    if (auto tip = showTipExe(*item, L("str9165"), 0))
        tip->luaSetReturnSelector(on<&SoulJade::takeOffCurrent>());
}

void SoulJade::wearCurrent() {
    // Looked up again because the jade may have left the bag while the tip was open.
    const BagItem* item = bagItem(m_curIdItem);
    const Hero* hero = Hero::getSingleton();
    if (!item || !hero || !hero->getHeroInfo()) return;
    const int mark = soulJadeLevelMark(item->getIdType());
    // A jade of mark 3 needs a progress of at least 30. With less, the third refusal text is shown
    // and no request goes out. A mark outside 1 to 12 that fails the test is refused without a
    // message.
    if (SoulJade_playSoulJadeLevel >= 10 * static_cast<int64_t>(mark)) sendWearSoulJade(item, 0);
    else if (mark >= 1 && mark <= 12) showMessage(L(kRefusals[mark - 1]));
}

void SoulJade::takeOffCurrent() {
    if (const BagItem* item = bagItem(m_curIdItem)) sendTakeOffSoulJade(item, 0);
}

void SoulJade::sendWearSoulJade(const BagItem* item, std::optional<int> ucPosition) {
    const Hero* hero = Hero::getSingleton();
    if (!item || !ucPosition || !hero || !hero->getHeroInfo()) return;
    // The type id tells the jade's kind, independent of the window's mode. The position sent is
    // the first of that kind's ring, 71 or 77; the value of ucPosition isn't sent.
    const uint32_t position = item->getIdType() > 1910000009u ? SOULJADE_ORANGE_SOUL_BEGIN : SOULJADE_SOUL_BEGIN;
    Request(_MSG_ITEM, ITEMACT_EQUIP).u32(item->getID()).u8(position).u16(0).u32(ownerOf(m_curPlayIndex)).send();
}

void SoulJade::sendTakeOffSoulJade(const BagItem* item, std::optional<int> usPlace) {
    if (!item || !usPlace) return;
    // The place sent is fixed, so the cell a worn jade was dropped on has no influence.
    Request(_MSG_ITEM, ITEMACT_UNEQUIP)
        .u32(item->getID())
        .u8(static_cast<uint32_t>(item->getPostion()))
        .u16(SOULJADE_BEGINPLACE)
        .u32(ownerOf(m_curPlayIndex))
        .send();
}

// A drop on the bag moves a bag jade or offers to take off a worn one. A drop elsewhere in the
// accepted area offers to wear a bag jade, whichever slot it landed on, and does nothing for a
// worn one.
void SoulJade::onDragEnd(int tag, double x, double y) {
    const BagItem* item = bagItem(static_cast<uint32_t>(tag));
    if (!item || tag == kEmptyDragTag) return;
    const std::optional<Drop> drop = dropAt(m_screen, kBag, x, y);
    if (!drop) return;
    if (drop->onBag) {
        if (item->getPostion() == 0) moveJade(*item, drop->inPanel);
        else showTakeOffTip(item->getID());
    } else if (item->getPostion() == 0) {
        showWearTip(item->getID());
    }
}

void SoulJade::moveJade(const BagItem& item, ZUPoint p) {
    const std::optional<int> cell = cellUnder(p, std::nullopt);
    if (!cell) return;
    // The base comes from the jade's own place: 565 is the last of the sixteen general places that
    // start at 550. A general jade dropped on cell 5 therefore goes to 555.
    const int base = item.getPlace() > 565 ? ORANGE_SOULJADE_BEGINPLACE : SOULJADE_BEGINPLACE;
    const int target = base + *cell;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* there = bag ? bag->getItemByPlace(target) : nullptr;
    // Dropped back on its own cell: nothing to move.
    if (there && there->getID() == item.getID()) return;
    // An occupied target cell sends its jade's id and place along; an empty one sends id 0 and the
    // computed place.
    Request(_MSG_ITEM, ITEMACT_MOVE)
        .u32(item.getID())
        .u32(there ? there->getID() : 0)
        .u8(static_cast<uint32_t>(item.getPostion()))
        .u16(static_cast<uint32_t>(item.getPlace()))
        .u16(static_cast<uint32_t>(there ? there->getPlace() : target))
        .send();
}
