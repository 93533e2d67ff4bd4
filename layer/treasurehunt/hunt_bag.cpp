/*
 * Keeps the hunt bag's items in step with the server's pushes and shows them in a window of 32
 * slots. Pushes change the list and the running lamp count but mostly draw nothing; the window is
 * redrawn when it opens, when the tidy-success push arrives, or when the host calls one of the two
 * registered entries. Presses send requests and leave the list as it is until a push changes it.
 * The list and the lamp count belong to the module rather than to the window, so the exchange page
 * can ask for the count while the window is shut.
 */
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/shop/shop.h"
#include "layer/treasurehunt/hunt.h"

#include <algorithm>

LAYER_MODULE_NAMED(TreasureHunt3Module, "TreasureHunt3");

namespace {

TreasureHunt3Module* bag() { return layerModule<TreasureHunt3Module>(); }

// HUNT_INDEX_CHG turns a server place into a slot tag: place 700 gives 1 and place 731 gives 32.
// BAG_SIZE, this offset and the place range below have to change together, or items land in the
// wrong slot or in none.
constexpr int BAG_SIZE = 32, HUNT_INDEX_CHG = 699;
constexpr uint32_t HUNT_BAG_PLACE_BEGIN = 700, HUNT_BAG_PLACE_END = 731;
constexpr uint32_t kSoulPackA = 3461000261, kSoulPackB = 3461000262;
constexpr int kPanelTag = 2, kSlotsTag = 3, kTakeAllTag = 15, kTidyTag = 16, kCountTag = 17, kAmountTag = 1;
// The paths spell out the tags above: the panel's 2, then the child's own tag. A changed tag needs
// its path changed too, or the lookups in init, clearBag and showBag find nothing.
constexpr TagPath kSlots{"2-3"};
constexpr TagPath kTakeAll{"2-15"};
constexpr TagPath kTidy{"2-16"};
constexpr TagPath kCount{"2-17"};
constexpr const char* kEmptySlot = "img/new00002.png";

}  // namespace

// The reads follow the wire order, so no line may be moved or dropped without shifting every field
// after it. Running out of data is not checked here; recvHuntBagInfo asks the stream once the
// records are read.
stItemInfo stItemInfo::initWithStream(ZUDataTransStream& s) {
    stItemInfo r;
    r.id = s.readInt();
    // A zero id ends the record at once with no other field behind it. Reading on would eat into
    // the next record.
    if (r.id == 0) return r;
    r.idType = s.readInt();
    r.idKeeper = s.readInt();
    r.usAmount = static_cast<uint16_t>(s.readShort());
    r.ucPosition = static_cast<uint8_t>(s.readByte());
    r.usPlace = static_cast<uint16_t>(s.readShort());
    r.nBinding = s.readInt();
    r.usUpLev = static_cast<uint16_t>(s.readShort());
    // A count byte comes first, then that many pairs of position and type.
    readRecords(s, s.readByte(), r.gems, [](ZUDataTransStream& in) {
        Gem g;
        g.ucPos = static_cast<uint8_t>(in.readByte());
        g.idType = in.readInt();
        return g;
    });
    r.dwMarkGroup = s.readInt();
    r.dwMarkExp = s.readInt();
    r.dwData1 = s.readInt();
    r.dwData2 = s.readInt();
    readRecords(s, s.readByte(), r.attrs, [](ZUDataTransStream& in) {
        Attr a;
        a.nAttrType = in.readInt();
        a.nAttrData = in.readInt();
        return a;
    });
    return r;
}

// ---- entries

void TreasureHunt3::clearDate() {}
// Without the module the answer is 0, so callers can add it to another count without a check.
uint32_t TreasureHunt3::getNumberBULB() {
    auto* m = bag();
    return m ? m->getNumberBULB() : 0;
}
void TreasureHunt3BagCleanUpCom() {
    if (auto* m = bag()) m->bagCleanUpCom();
}
void TreasureHunt3ItemGetCom() {
    if (auto* m = bag()) m->itemGetCom();
}

// Ties the item pushes to recvHuntBagInfo and gives the host two names to call. Either half is
// skipped when its singleton is absent.
void TreasureHunt3Module::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&TreasureHunt3Module::recvHuntBagInfo>(), _MSG_CHIBI_ITEMINFO, 0, nullptr);
    if (Host* host = Host::current()) {
        host->registerEntry("TreasureHunt3BagCleanUpCom", entry<&TreasureHunt3Module::bagCleanUpCom>());
        host->registerEntry("TreasureHunt3ItemGetCom", entry<&TreasureHunt3Module::itemGetCom>());
    }
}

// ---- the window

void TreasureHunt3Module::showTreasureHuntWnd() {
    // init runs just when open reports true, since it binds buttons that initControl has to have
    // built first.
    if (m_screen.open<&TreasureHunt3Module::initControl, &TreasureHunt3Module::releaseControl>()) init();
}

std::shared_ptr<ZUWindow> TreasureHunt3Module::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize(AUTO_SIZE(480, 290));
    wnd->setTag(kHuntBagWndTag);
    auto panel = newPanel(kPanelTag, 460, 280, ZUDragNode::EnumFrameTypeTip2);
    panel->setPosition(AUTO_POS(10, 5));
    auto slots = ZUNode::node();
    slots->setContentSize(AUTO_SIZE(440, 220));
    slots->setPosition(AUTO_POS(10, 50));
    // The child tag n is the slot number from 1 to 32; showBag finds a slot by it and
    // onClikcHuntBagNode compares it with an item's place.
    for (int n = 1; n <= BAG_SIZE; ++n) {
        auto slot = ZUButton::button();
        slot->setBackgroundImage(RES(kEmptySlot));
        slot->setContentSize(AUTO_SIZE(48, 48));
        // Eight slots to a row, filled from the top, with y counted from the bottom. Slot 10 has
        // row 1 and column 1, so it sits at x 55, y 110; slot 32 has row 3 and column 7, at x 385,
        // y 0.
        const int row = (n - 1) / 8, column = (n - 1) % 8;
        slot->setPosition(AUTO_POS(column * 55.0, 165.0 - row * 55.0));
        slots->addChild(slot, 1, n);
    }
    panel->addChild(slots, 0, kSlotsTag);
    for (const auto& [tag, key, x] : {std::tuple{kTakeAllTag, "str30131", 250.0}, std::tuple{kTidyTag, "str30132", 355.0}}) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setTitle(L(key));
        b->setContentSize(AUTO_SIZE(90, 30));
        b->setPosition(AUTO_POS(x, 10));
        panel->addChild(b, 1, tag);
    }
    // The zeros stand until init calls setBagItemNum.
    addLabel(*panel, L("str30141") + " 0 / 0", 12, 15, 15, std::nullopt, kCountTag);
    wnd->addChild(panel, 0, kPanelTag);
    return wnd;
}

// Binds the presses and then draws from the list the module already holds, so pushes that came in
// while the window was shut show up now.
void TreasureHunt3Module::init() {
    if (!m_screen.isOpen()) return;
    if (auto slots = m_screen.at(kSlots))
        for (int n = 1; n <= BAG_SIZE; ++n)
            if (auto slot = find<ZUButton>(slots, n))
                slot->luaSetSelectorOnClicked(on<&TreasureHunt3Module::onClikcHuntBagNode>());
    m_screen.bind<&TreasureHunt3Module::onClikcGetAllItem>(kTakeAll);
    m_screen.bind<&TreasureHunt3Module::onClikcCleanUp>(kTidy);
    showBag();
    setBagItemNum();
}

// Forgets the picked item along with the window, so a later take press cannot send an id chosen in
// an earlier opening.
void TreasureHunt3Module::releaseControl() {
    GuidePoint_Hunt_addtep(4);
    m_curClick.reset();
}

void TreasureHunt3Module::clearBag() {
    auto slots = m_screen.at(kSlots);
    if (!slots) return;
    for (int n = 1; n <= BAG_SIZE; ++n)
        if (auto slot = find<ZUButton>(slots, n)) {
            // The amount label is a child of the slot, so it goes with the children; the item
            // picture is the title image and has to be emptied separately.
            slot->removeAllChildrenWithCleanup(true);
            slot->setTitleImage("");
            slot->setBackgroundImage(RES(kEmptySlot));
        }
}

// Redraws from scratch: all slots are emptied first, because an item that moved or left would
// otherwise stay visible in its old slot.
void TreasureHunt3Module::showBag() {
    if (!m_screen.isOpen()) return;
    clearBag();
    auto slots = m_screen.at(kSlots);
    if (!slots) return;
    for (const Entry& e : m_treasureHuntBagInfo.records()) {
        // An entry whose type was not in the item table has no icon to show. It stays in the list
        // and still counts in setBagItemNum.
        if (!e.itemtypeInfo) continue;
        // Places outside 700 to 731 have no slot. Place 705 passes and goes to the slot tagged 6.
        if (e.itemInfo.usPlace < HUNT_BAG_PLACE_BEGIN || e.itemInfo.usPlace > HUNT_BAG_PLACE_END) continue;
        auto slot = find<ZUButton>(slots, e.itemInfo.usPlace - HUNT_INDEX_CHG);
        if (!slot) continue;
        // Should two entries share a place, the later one replaces the earlier one's label instead
        // of being written over it.
        slot->removeAllChildrenWithCleanup(true);
        setTitleImageIfPresent(*slot, "item/" + std::to_string(e.itemtypeInfo->icon) + ".jpg");
        addLabel(*slot, std::to_string(e.itemInfo.usAmount), 9, 36, 2, std::nullopt, kAmountTag);
    }
}

// Counts every entry in the list, including those showBag skips, so the number can be higher than
// the filled slots. The 32 is written into the text and does not follow BAG_SIZE.
void TreasureHunt3Module::setBagItemNum() {
    if (!m_screen.isOpen()) return;
    if (auto label = m_screen.at<ZULabel>(kCount))
        setLabel(label, L("str30141") + " " + std::to_string(m_treasureHuntBagInfo.size()) + " / 32", getColorOrange());
}

// ---- presses

void TreasureHunt3Module::onClikcHuntBagNode(int slot) {
    const Entry* hit = nullptr;
    // The loop runs to the end, so the last entry at a place wins, in line with showBag, where the
    // later entry is drawn over the earlier.
    for (const Entry& e : m_treasureHuntBagInfo.records())
        if (static_cast<int>(e.itemInfo.usPlace) - HUNT_INDEX_CHG == slot) hit = &e;
    if (!hit) return;
    // The id is kept rather than the entry's address or index, because pushes may add or erase
    // entries while the tip is open.
    m_curClick = hit->itemInfo.id;
    if (!hit->itemtypeInfo) return;
    const ItemInfoRecord& type = *hit->itemtypeInfo;
    showTipEx(L("str30139"), goodsTipText(type), goodsTipTitle(hit->itemInfo.idType, type.name), type.icon,
              hit->itemInfo.idType, on<&TreasureHunt3Module::onClickGetItemBtn>());
}

void TreasureHunt3Module::onClickGetItemBtn(int) {
    if (!m_curClick) return;
    // Looks the item up afresh. If it has left the bag meanwhile, type becomes 0, the lock check
    // does not apply and the request still goes out with the remembered id.
    const auto at = m_treasureHuntBagInfo.positionOf(*m_curClick);
    const uint32_t type = at ? m_treasureHuntBagInfo[*at].itemInfo.idType : 0;
    // The two pack types need UNLOCK_TYPE_TYPE4 to be taken singly. A refusal returns before the
    // reset, so the choice is kept.
    if ((type == kSoulPackA || type == kSoulPackB) && !luaIsUnlock(UNLOCK_TYPE_TYPE4)) {
        showMessage(L("str30143"));
        return;
    }
    Request(_MSG_ITEM, ITEMACT_CHIBI_GET_ITEM).u32(*m_curClick).send();
    // One choice sends one request; a second press finds nothing chosen and returns.
    m_curClick.reset();
}

void TreasureHunt3Module::onClikcGetAllItem() {
    Request(_MSG_ITEM, ITEMACT_CHIBI_ONEKEY_GET_ITEM).send();
    GuidePoint_Hunt_addtep(3);
}

void TreasureHunt3Module::onClikcCleanUp() { Request(_MSG_ITEM, ITEMACT_CHIBI_TIDYUP_SUCCESS).send(); }

// ---- the list

// A pushed item the bag holds takes the pushed amount where it stands, its place and type kept; any
// other goes after the last, with its type from the table and its last amount in the push.
void TreasureHunt3Module::addItems(std::vector<stItemInfo> pushed) {
    std::vector<Entry> fresh;
    for (stItemInfo& item : pushed) {
        if (item.id == 0) continue;  // an empty record holds nothing
        const auto at = m_treasureHuntBagInfo.positionOf(item.id);
        if (!at) {
            fresh.push_back({std::move(item), std::nullopt});
            continue;
        }
        Entry& held = m_treasureHuntBagInfo[*at];
        // Swaps the old amount for the new one in the running count, so it has to come before the
        // amount is overwritten. With 10 lamps counted, 4 of them here and 6 pushed, the count
        // becomes 10 - 4 + 6 = 12.
        if (isBulb(held)) m_NumBULB = m_NumBULB - held.itemInfo.usAmount + item.usAmount;
        held.itemInfo.usAmount = item.usAmount;
    }
    // Marks where the new entries begin, so the merge and the loop below can tell them from those
    // held before.
    const size_t before = m_treasureHuntBagInfo.size();
    m_treasureHuntBagInfo.part(std::move(fresh));
    m_treasureHuntBagInfo.mergeEarlier(before, [](Entry& first, Entry& later) { first.itemInfo.usAmount = later.itemInfo.usAmount; });
    const TableParser* tables = TableParser::getSingleton();
    // Runs after the merge, so an id pushed twice is counted once, with its last amount. Without a
    // table or a matching row the type stays empty.
    for (size_t i = before; i < m_treasureHuntBagInfo.size(); ++i) {
        Entry& e = m_treasureHuntBagInfo[i];
        if (const ItemInfoRecord* type = tables ? tables->getItemInfoByKey(e.itemInfo.idType) : nullptr) e.itemtypeInfo = *type;
        if (isBulb(e)) m_NumBULB += e.itemInfo.usAmount;
    }
}

void TreasureHunt3Module::delItem(uint32_t id) {
    const auto at = m_treasureHuntBagInfo.positionOf(id);
    if (!at) return;
    const Entry& e = m_treasureHuntBagInfo[*at];
    // The count is lowered while e still refers to a live entry. The min stops the unsigned count
    // from wrapping: with 3 counted and an amount of 5 it ends at 0.
    if (isBulb(e)) m_NumBULB -= std::min<uint32_t>(m_NumBULB, e.itemInfo.usAmount);
    m_treasureHuntBagInfo.erase(*at);
}

// Changes the place and nothing else; an unknown id is ignored. The slots keep their old picture
// until the next showBag.
void TreasureHunt3Module::tidyItem(uint32_t id, uint32_t place) {
    if (const auto at = m_treasureHuntBagInfo.positionOf(id)) m_treasureHuntBagInfo[*at].itemInfo.usPlace = static_cast<uint16_t>(place);
}

// Each case checks isShort after its reads and before it acts, so a cut-off message leaves the
// list untouched. The add, drop, tidy and clear cases change data without drawing.
void TreasureHunt3Module::recvHuntBagInfo() {
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    switch (sub) {
        case ITEMSHOW_ADDITEM: {
            // The whole push is read before the list changes.
            const uint32_t n = s->readByte();
            if (s->isShort()) return;
            std::vector<stItemInfo> items;
            if (!readAllRecords(*s, n, items) || s->isShort()) return;
            addItems(std::move(items));
            break;
        }
        case ITEMSHOW_CHIBI_DROP: {
            const uint32_t id = s->readInt();
            if (!s->isShort()) delItem(id);
            break;
        }
        case ITEMSHOW_CHIBI_TIDY: {
            const uint32_t id = s->readInt();
            const uint32_t place = s->readShort();
            if (!s->isShort()) tidyItem(id, place);
            break;
        }
        // Closes a run of place changes: the window is redrawn once here, and the two other pages
        // refresh what depends on the lamps, if they are loaded.
        case ITEMACT_CHIBI_TIDYUP_SUCCESS:
            setBagItemNum();
            showBag();
            if (auto* page = layerModule<TreasureHunt1Module>()) page->updateNumberQXD();
            if (auto* exchange = layerModule<TreasureHunt2Module>()) exchange->updataButton();
            break;
        case ITEMSHOW_CLEAR_CHIBI:
            m_treasureHuntBagInfo.clear();
            // The lamp count is kept apart from the list, so clearing one without the other would
            // leave lamps that no entry accounts for.
            m_NumBULB = 0;
            break;
        default: subActionNotHandled(); break;
    }
}

void TreasureHunt3Module::bagCleanUpCom() {
    setBagItemNum();
    showBag();
}

// Besides redrawing the window, this refreshes the partner's cost line on the exchange page and
// the number on the first page, both of which may have changed with the items taken.
void TreasureHunt3Module::itemGetCom() {
    setBagItemNum();
    showBag();
    TreasureHunt1::setRechargeInfo(nullptr);
    if (auto* exchange = layerModule<TreasureHunt2Module>()) exchange->seExchangeShopRoleInfo();
    if (auto* page = layerModule<TreasureHunt1Module>()) page->updateNumberQXD();
}
