/*
 * Builds the fate-grid window, moves it from role to role, sends the fate-grid requests and
 * applies their replies. Opening it makes the bag cells and slots, binds the buttons, takes off
 * the locks that the role's level allows and then draws the contents; a role change clears the old
 * role's things and repeats the later steps. m_curPlayIndex is the shared key: owner, level, name
 * and locks are worked out from it. Replies come in through recvHunterInfo, which keeps values for
 * later or passes them on to the awakening and batch windows. A god tip takes a round trip, so its
 * sender leaves the item and button choice in members for the reply to use.
 */
#include "layer/fategrid/hunter.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/table_box.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/fategrid/fategrid.h"
#include "layer/fategrid/hunter_shop.h"
#include "layer/fategrid/hunter_awakening.h"
#include "layer/fategrid/hunter_batch_swallow.h"
#include "layer/fategrid/hunter_common.h"
#include "layer/framework/bag_grid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/ring_bag_frame.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"

#include <tuple>

LAYER_MODULE(Hunter);

namespace {

using namespace ring_bag_frame;

// Gives null while the module is not loaded; the free functions below test for that and then do
// nothing.
Hunter* module() { return layerModule<Hunter>(); }

constexpr TagPath kEatFast{"3"};
constexpr TagPath kGet{"4"};
constexpr TagPath kSplit{"5"};
constexpr TagPath kUpPlayer{"200"};
constexpr TagPath kDownPlayer{"201"};
// God slot k's image (1-4).
constexpr TagPath godSlot(int k) { return TagPath{kHunterGodFrameBase + k, kHunterGodSlotBase + k}; }

constexpr const char* kWornBackdropImage = "2.3/wuhun/new01137.png";
constexpr const char* kBackdropImage = "img/new00246.jpg";
constexpr const char* kEatFastTitle = "img/new00256.png";
constexpr const char* kGetTitle = "img/new00250.png";
constexpr const char* kSplitTitle = "img/new00241.png";
constexpr const char* kNamePlateImage = "img/new00001.png";
constexpr const char* kSlotImage = "img/new00002.png";
constexpr const char* kGodSlotImage = "2.3/wuhun/new01138.png";

// Where things stand, in design units (the window is 480 x 320).
constexpr ZUPoint kBagPanelAt{250, 35};
constexpr ZUSize kBagPanelSize{220, 250};
constexpr double kNextRoleX = 190;
constexpr ZUSize kBottomButtonSize{90, 28};
constexpr double kNameFontSize = 12;

// The ring of worn slots, counter-clockwise from the top right, and the god square inside it.
struct SlotPlace {
    int slot;
    ZUPoint at;  // the frame's lower-left corner
};
constexpr SlotPlace kWornPlaces[] = {
    {28, {135, 225}}, {29, {71, 225}}, {30, {20, 190}}, {31, {20, 140}}, {32, {20, 90}},
    {33, {71, 45}},   {34, {135, 45}}, {35, {186, 90}}, {36, {186, 140}}, {37, {186, 190}},
};
// Indexed by k - 1: the upper pair from the left, then the lower pair, since y grows upwards from
// the frame's lower-left corner.
constexpr ZUPoint kGodPlaces[kHunterGodSlots] = {{81, 162}, {125, 162}, {81, 118}, {125, 118}};
constexpr ZUPoint kBottomButtons[] = {{20, 4}, {180, 4}, {340, 4}};

// God slot k (1-4) opens at a VIP level of the hero or a level of the role, whichever comes first.
struct GodLock {
    int vip, level;
};
// With VIP 6 and a role of level 111, god slots 1 and 2 are open (111 reaches both 101 and 111)
// while 3 and 4 stay locked.
constexpr GodLock kGodLocks[kHunterGodSlots] = {{7, 101}, {8, 111}, {9, 121}, {10, 131}};

// The god tip's styles by the reply's attribute flag: true for the god style.
struct TipStyle {
    bool firstGod, secondGod;
};
// Flag 1 makes the first attribute plain, 2 the second, 0 neither; any other value makes both
// plain.
TipStyle tipStyleOf(uint32_t flag) {
    switch (flag) {
        case 0: return {true, true};
        case 1: return {false, true};
        case 2: return {true, false};
        default: return {false, false};
    }
}

constexpr uint32_t kPercentEffect = 4971;  // an attribute shown as a percentage
// Added to a fate grid's level to get its experience record: level 5 is looked up under 6005.
constexpr uint32_t kLevelExpKeyBase = 6000;
constexpr int kGodTipVersion = 335;
constexpr double kTipIconScale = 0.7;
// The open types pick the tip's buttons: 1 gives the take-off button, 2 the pair led by
// onWearBtnClick, and anything else a tip without buttons.
constexpr int kOpenTypeTakeOff = 1;
constexpr int kOpenTypeWearOrSwallow = 2;
// The lowest role level at which an ordinary fate grid is sent to be worn; god fate grids skip
// this test.
constexpr int kWearLevel = 21;
constexpr int kGodPosition = 61;
constexpr int kWornPosition = 51;

}  // namespace

// ---- the face

void Hunter_showHunterWnd() {
    if (auto* m = module()) m->Hunter_showHunterWnd();
}
void Hunter_showHunterWnd1() {
    if (auto* m = module()) m->Hunter_showHunterWnd1();
}
void Hunter_refreshHunterWnd() {
    if (auto* m = module()) m->Hunter_refreshHunterWnd();
}

// ---- loading

void Hunter::load() {
    LAYER_NAME_IN(ACTION_HUNT_SHOW, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_NORMAL, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_FAST, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_EATFAST, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_GETFAST, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_GETSHOW, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_SPLIT, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_ISFIRST, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_LIMIT_FAST, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_BATCH_SWALLOW, _MSG_HUNTER);
    LAYER_NAME_IN(ACTION_HUNT_GOD_HUNT_ACTIVE, _MSG_HUNTER);
    LAYER_NAME_IN(ITEMACT_TMPBAG_PICKUP, _MSG_ITEM);
    // Registered for the message type as a whole: recvHunterInfo reads the sub-action itself and
    // branches on it.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&Hunter::recvHunterInfo>(), _MSG_HUNTER, 0, nullptr);
    // The host finds this entry by its string, so the name is part of the agreement with the host
    // and must not change on one side alone.
    if (Host* host = Host::current()) host->registerEntry("Hunter_refreshHunterWnd", entry<&Hunter::Hunter_refreshHunterWnd>());
}

// ---- the window

std::shared_ptr<ZUWindow> Hunter::initControl() {
    // Makes the fixed nodes. The bag cells, the handlers of the bottom buttons and arrows, and the
    // contents of the slots are added afterwards by Hunter_showHunterWnd.
    auto wnd = newHunterWindow(kHunterWndTag);

    addBoard(*wnd, kWornBackdropImage, kHunterWornBackdropTag);
    addHunterImage(*wnd, kBackdropImage, kHunterBackdropTag, kBagPanelAt, kBagPanelSize);
    addBagPanel(*wnd, kHunterBagPanelTag);

    // The worn slots around the god square; every worn slot starts locked.
    for (const SlotPlace& place : kWornPlaces) {
        // The table is read by slot - 28, so kWornSlots must stay in slot order without gaps: slot
        // 30 reads entry 2, frame 10015 and image 10017.
        const WornSlotTags& tags = kWornSlots[place.slot - kHunterFirstSlot];
        const Slot slot = addSlot(*wnd, tags.frame, place.at, kSlotImage, tags.image);
        // The lock hangs below the slot image under the slot's own number, so it can be found and
        // taken off by that number.
        if (slot.image) slot.image->addChild(newHunterLockButton(*slot.image, place.slot), 0, place.slot);
    }
    // God slots get no lock here, because theirs depends on the hero's VIP level as well;
    // Hunter_clearGodHunterEquip adds them.
    for (int k = 1; k <= kHunterGodSlots; ++k)
        addSlot(*wnd, kHunterGodFrameBase + k, kGodPlaces[k - 1], kGodSlotImage, kHunterGodSlotBase + k);

    // Role arrows and the name plate above the ring.
    addRoleArrows(*wnd, kHunterUpPlayerTag, kHunterDownPlayerTag, kNextRoleX);
    if (auto plate = addHunterImage(*wnd, kNamePlateImage, kHunterNamePlateTag, {70, 283}, {110, 28})) {
        auto name = newLabel("", kNameFontSize);
        name->setColor(color_white);
        // Anchored at its centre, the label keeps names of different lengths in the middle of the
        // plate.
        name->setAnchorPoint(ANCHOR_CENTER);
        name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(name, 0, kHunterNameTag);
    }

    // Buttons 3 to 5 along the bottom edge, from the left.
    const std::tuple<int, const char*> bottom[] = {
        {kHunterEatFastBtnTag, kEatFastTitle}, {kHunterGetBtnTag, kGetTitle}, {kHunterSplitBtnTag, kSplitTitle}};
    // Entry i of this list takes place i of kBottomButtons, so the two arrays must keep the same
    // length and order.
    for (size_t i = 0; i < std::size(bottom); ++i) {
        auto [tag, title] = bottom[i];
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setContentSize({SX(kBottomButtonSize.width), SY(kBottomButtonSize.height)});
        button->setPosition(SX(kBottomButtons[i].x), SY(kBottomButtons[i].y));
        setTitleImageIfPresent(*button, title);
        wnd->addChild(button, 1, tag);
    }
    return wnd;
}

void Hunter::Hunter_showHunterWnd() {
    // When no new window was made, the rest is skipped, so calling this on an open window keeps
    // the role being looked at.
    if (!m_screen.open<&Hunter::initControl>()) return;
    auto wnd = m_screen.window();
    // The index outlives the window, so a fresh window has to be put back to the hero by hand.
    m_curPlayIndex = 0;
    wnd->setFrameVisibled(false);
    // The cells must exist before refreshHunterWnd can fill them.
    creatHunterBag();
    m_screen.bind<&Hunter::onHuntEatFastBtnClick>(kEatFast);
    m_screen.bind<&Hunter::onHuntGetBtnClick>(kGet);
    m_screen.bind<&Hunter::onHuntSplitBtnClick>(kSplit);
    unlockHunterByLevel();
    // This must come before refreshHunterWnd: it empties the god slots completely and would wipe
    // god fate grids drawn earlier.
    Hunter_clearGodHunterEquip();
    refreshHunterWnd();
    refreshName();
    auto up = m_screen.at<ZUButton>(kUpPlayer);
    auto down = m_screen.at<ZUButton>(kDownPlayer);
    if (up && down) {
        up->luaSetSelectorOnClicked(on<&Hunter::onUpPlayerBtnClick>());
        down->luaSetSelectorOnClicked(on<&Hunter::onDownPlayerBtnClick>());
    }
}

void Hunter::Hunter_showHunterWnd1() {
    // This returns early if the window is already open; the awakening window is asked for in
    // either case.
    Hunter_showHunterWnd();
    onHuntGetBtnClick();
}

void Hunter::creatHunterBag() { buildBag(m_screen, kHunterBag, on<&Hunter::setSelectorOnDragEnd>()); }

void Hunter::clearHunterBag() { clearBag(m_screen, kHunterBag, on<&Hunter::setSelectorOnDragEnd>()); }

// Without a name for the role, the label keeps its former text.
void Hunter::refreshName() {
    if (auto label = m_screen.at<ZULabel>(kHunterName))
        if (auto name = roleName(m_curPlayIndex)) label->setString(*name);
}

// At the end of the role list previousRole gives nothing, and the click changes nothing.
void Hunter::onUpPlayerBtnClick() {
    if (auto role = previousRole(m_curPlayIndex)) switchRole(*role);
}

void Hunter::onDownPlayerBtnClick() {
    if (auto role = nextRole(m_curPlayIndex)) switchRole(*role);
}

// The index is set first because the steps after it read it. The old role's fate grids go, the
// locks come back, the new role's level takes some off again, and the drawing comes last so that
// no clearing step removes it.
void Hunter::switchRole(int role) {
    m_curPlayIndex = role;
    clearAllHunterEquip();
    addHunterEquipLock();
    unlockHunterByLevel();
    Hunter_clearGodHunterEquip();
    refreshHunterWnd();
    refreshName();
}

// Empties the four god slots and locks again those that are still closed. The level is the shown
// role's, the VIP level is the hero's whichever role is shown; without a partner at the index the
// hero's level counts.
void Hunter::Hunter_clearGodHunterEquip() {
    const Hero* hero = Hero::getSingleton();
    if (!hero) return;
    const PartnerInfo* partner = partnerOf(m_curPlayIndex);
    const int level = partner ? partner->usLevel : hero->getLeval();
    const int vip = hero->getVipLevel();
    for (int k = 1; k <= kHunterGodSlots; ++k) {
        auto slot = m_screen.at(godSlot(k));
        if (!slot) continue;
        // Takes away the old lock and a worn god fate grid alike, so callers follow up with
        // refreshHunterWnd to draw the worn ones again.
        slot->removeAllChildrenWithCleanup();
        const GodLock& lock = kGodLocks[k - 1];
        // Either condition is enough; an open slot stays empty here.
        if (vip >= lock.vip || level >= lock.level) continue;
        // The tag tells the click handler which slot was pressed: 1993 for god slot 3.
        auto button = newHunterLockButton(*slot, kHunterGodLockBase + k);
        button->luaSetSelectorOnClicked(on<&Hunter::Hunter_onClickGodHunterEquip>());
        slot->addChild(button, 0, kHunterGodLockBase + k);
    }
}

std::optional<std::string> godLockMessage(int tag, int clientType) {
    const int k = tag - kHunterGodLockBase;
    if (k < 1 || k > kHunterGodSlots) return std::nullopt;
    const GodLock& lock = kGodLocks[k - 1];
    // Tag 1992 is slot 2 with the lock {8, 111}: the text gets 111 and then 8, or 111 alone in
    // edition 1. The level goes first, the reverse of the order in GodLock.
    return clientType == 1 ? formatTextKey("str3423", lock.level) : formatTextKey("str3423", lock.level, lock.vip);
}

void Hunter::Hunter_onClickGodHunterEquip(int tag) {
    if (auto text = godLockMessage(tag, CLIENT_TYPE())) showMessage(*text);
}

void Hunter::onHuntEatFastBtnClick() {
    const Hero* hero = Hero::getSingleton();
    // While the hero's flag is set the swallow has to be confirmed; a yes clears the flag, and
    // later clicks send at once.
    if (hero && hero->getFirstHuntEatfastFlag()) {
        luashowConfirmationWindow(L("str8188"), WIN_YES_NO, on<&Hunter::onHuntEatFastBtnOk>());
        return;
    }
    Hunter_sendHuntEatFast(0, 0);
}

void Hunter::onHuntEatFastBtnOk(int tag) {
    // Any button but yes leaves the flag set, so the question comes back at the next click.
    if (tag != 1) return;
    if (Hero* hero = Hero::getSingleton()) hero->setFirstHuntEatfastFlag(false);
    Hunter_sendHuntEatFast(0, 0);
}

// Hands over the mask of the last ACTION_HUNT_SHOW reply, which is empty until one has come.
void Hunter::onHuntGetBtnClick() { Hunter2_showHunterGetWnd(m_dwEffect); }

// True asks for the resolve page; the awakening window's shop button passes false.
void Hunter::onHuntSplitBtnClick() { Hunter1_showHunterShopWnd(true); }

// Everything is emptied before the redraw, so a fate grid that left the bag or a slot leaves no
// icon behind. The role stays the same, so addHunterEquipLock and unlockHunterByLevel are not
// called here.
void Hunter::Hunter_refreshHunterWnd() {
    clearHunterBag();
    clearHunterEquip();
    Hunter_clearGodHunterEquip();
    refreshHunterWnd();
}

// ---- senders

void Hunter::Hunter_sendHuntNormal(uint32_t ucFlag, uint32_t ucPosition) {
    // Both fields go as single bytes. The awakening window passes the master's number, 1 to 5, as
    // the position, or 6 for the ingot awakening.
    Request(_MSG_HUNTER, ACTION_HUNT_NORMAL).u8(ucFlag).u8(ucPosition).send();
}

void Hunter::Hunter_sendHuntFast() { Request(_MSG_HUNTER, ACTION_HUNT_FAST).send(); }

void Hunter::Hunter_sendHuntEatFast(uint32_t ucFlag, uint32_t ucPosition) {
    // Kept so that Hunter_sendHuntEatFastMsg can send the same request again without arguments.
    m_hunter_ucFlag = ucFlag;
    m_hunter_ucPosition = ucPosition;
    Hunter_sendHuntEatFastMsg();
}

void Hunter::Hunter_sendHuntEatFastMsg() {
    // Tests whether the fields were ever set, not their value: a stored 0 and 0 is sent. The
    // position takes 32 bits here, unlike the byte in Hunter_sendHuntNormal.
    if (!m_hunter_ucFlag || !m_hunter_ucPosition) return;
    Request(_MSG_HUNTER, ACTION_HUNT_EATFAST).u8(*m_hunter_ucFlag).u32(*m_hunter_ucPosition).send();
}

void Hunter::Hunter_sendHuntSplit(uint32_t idItem) { Request(_MSG_HUNTER, ACTION_HUNT_SPLIT).u32(idItem).send(); }

void Hunter::Hunter_sendfastHuntMsg() { Request(_MSG_HUNTER, ACTION_HUNT_LIMIT_FAST).send(); }

void Hunter::Hunter_sendGodHuntMsg(uint32_t idItem, int openType) {
    Request request(_MSG_HUNTER, ACTION_HUNT_GOD_HUNT_ACTIVE);
    // Without a stream nothing is sent, and the remembered tip must not change either.
    if (!request) return;
    request.u32(idItem).send();
    // The reply brings just the attribute flag, so the item and the choice of buttons wait here
    // for it.
    m_godHunterId = idItem;
    m_godHunterTipOpenType = openType;
}

uint32_t Hunter::roleOwnerId() const { return ownerOf(m_curPlayIndex); }

void Hunter::sendWearHunter(const BagItem* item, int) {
    const Hero* hero = Hero::getSingleton();
    if (!item || !hero || !hero->getHeroInfo()) return;
    // The hero is the starting owner; for a partner both the owner and the level are replaced,
    // since the level test concerns the role that will wear the fate grid.
    uint32_t owner = hero->getID();
    int level = 0;
    if (m_curPlayIndex == 0) {
        level = hero->getLeval();
    } else if (const PartnerInfo* partner = partnerOf(m_curPlayIndex)) {
        owner = partner->nID;
        level = partner->usLevel;
    }
    const bool god = isGodHunterOfWear(item->getIdType());
    // Ends silently: a role of level 20 sends nothing for an ordinary fate grid, one of level 21
    // does.
    if (level < kWearLevel && !god) return;
    Request(_MSG_ITEM, ITEMACT_EQUIP)
        .u32(item->getID())
        .u8(god ? kGodPosition : kWornPosition)
        .u16(0)
        .u32(owner)
        .send();
}

void Hunter::sendTakeOffHunter(const BagItem* item, int) {
    if (!item) return;
    Request(_MSG_ITEM, ITEMACT_UNEQUIP)
        .u32(item->getID())
        .u8(static_cast<uint32_t>(item->getPostion()))
        .u16(HUNT_GRID_BEGINPLACE)
        .u32(roleOwnerId())
        .send();
}

// ---- the reply

void Hunter::recvHunterInfo() {
    // Done before anything is read, so unknown and cut-short replies also release the busy
    // indicator that the sender put up.
    ZUActivityIndicator::close();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    // This first switch sorts out which replies carry a value. The others must return before
    // readInt, which would look for a number they are not expected to hold.
    switch (sub) {
        case ACTION_HUNT_SHOW:
        case ACTION_HUNT_EATFAST:
        case ACTION_HUNT_ISFIRST:
        case ACTION_HUNT_BATCH_SWALLOW:
        case ACTION_HUNT_GOD_HUNT_ACTIVE: break;
        case ACTION_HUNT_NORMAL:
        case ACTION_HUNT_FAST:
        case ACTION_HUNT_GETFAST:
        case ACTION_HUNT_GETSHOW:
        case ACTION_HUNT_SPLIT:
        case ACTION_HUNT_LIMIT_FAST: return;  // nothing read, nothing done
        default: subActionNotHandled(); return;
    }
    const uint32_t value = s->readInt();
    if (s->isShort()) return;  // a reply cut short changes nothing
    switch (sub) {
        case ACTION_HUNT_SHOW:
            // Kept for the next opening of the awakening window; if that window is open now, the
            // mask also joins its queue and is drawn by its timer.
            m_dwEffect = value;
            if (getCurentSceneWindowController(kHunterGetWndTag)) Hunter2_sendEffectAll(value);
            break;
        case ACTION_HUNT_EATFAST: Hunter2_refreshHunterTmpBag(); break;
        case ACTION_HUNT_ISFIRST: m_hunterflag = value; break;
        case ACTION_HUNT_BATCH_SWALLOW:
            if (auto* eat = layerModule<Hunter6>()) eat->refreshWnd(std::nullopt);
            break;
        // Uses what Hunter_sendGodHuntMsg stored when it asked for this tip.
        case ACTION_HUNT_GOD_HUNT_ACTIVE: showGodHunterTip(m_godHunterId, value, m_godHunterTipOpenType); break;
        default: break;
    }
}

namespace {

// A line of an attribute of a god tip: god style (its god label and value) or plain (its name and
// value), "%" after either for a percentage.
std::string godTipLine(bool godStyle, const char* godLabel, const std::string& name, double value, uint32_t effectType) {
    std::string line;
    if (godStyle) {
        if (godLabel) line = "_*a" + L(godLabel) + plainNumber(value);
    } else {
        line = "_*5" + name + " +" + plainNumber(value);
    }
    if (effectType == kPercentEffect) line += "%";
    return line;
}

}  // namespace

void Hunter::showGodHunterTip(std::optional<uint32_t> idItem, uint32_t attributeFlag, std::optional<int> openType) {
    // Older clients get a message instead of the tip, and m_curIdItem keeps its value.
    if (CLIENT_VERSION() < kGodTipVersion) {
        showMessage(L("str3314"));
        return;
    }
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    // Looked up again by id, since the fate grid may have left the bag while the request was under
    // way; then no tip appears.
    const BagItem* item = bag && idItem ? bag->getItem(*idItem) : nullptr;
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* info = item && tables ? tables->getItemInfoByKey(item->getIdType()) : nullptr;
    if (!item || !info) return;
    const uint32_t level = item->getData().dwData2;
    const GodLabels* labels = godLabelsOf(item->getIdType());

    std::string text;
    if (info->need_level > 0) text += L("str8120") + std::to_string(info->need_level) + L("str2042");
    const TipStyle style = tipStyleOf(attributeFlag);
    const struct {
        uint32_t effectType;
        bool god;
        const char* label;
        int pos;
    } attributes[] = {{info->effect_type_1, style.firstGod, labels ? labels->first : nullptr, 0},
                      {info->effect_type_2, style.secondGod, labels ? labels->second : nullptr, 1}};
    for (const auto& a : attributes) {
        if (a.effectType == 0) continue;
        const double p = item->getParamByPos(a.pos);
        // Each level above the first adds half of the base value: a base of 100 gives 100 at level
        // 1 and 200 at level 3. The level becomes a double before 1 is taken off, so level 0
        // cannot wrap around as an unsigned number.
        const double value = p + (static_cast<double>(level) - 1) * p / 2;
        text += godTipLine(a.god, a.label, item->getEffectNameByPos(a.pos), value, a.effectType);
    }
    // A description that reads the same as the text of str5001 is left out.
    if (const std::string description = L(info->description); description != L("str5001")) text += "__" + description;
    // Shows a quarter of the price; dividing by 4.0 keeps the fraction, so a price of 10 counts as
    // 2.5.
    if (info->price > 0) text += "__" + L("str8121") + plainNumber(info->price / 4.0) + "_";
    if (const LevelExpRecord* exp = tables ? tables->getEudLevExp(kLevelExpKeyBase + level) : nullptr)
        text += "_" + L("str9173") + std::to_string(item->getData().dwData1) + "/" + std::to_string(exp->exp);

    const std::string title = "*5" + item->getName() + "Lv" + std::to_string(level);
    const std::optional<std::string> icon = hunterTipIcon(item->getIconID());
    if (openType == kOpenTypeTakeOff) {
        luaShowTipHaveIcon(text, title, icon, L("str9165"), 1, on<&Hunter::onDropBtnClick>(), kTipIconScale);
    } else if (openType == kOpenTypeWearOrSwallow) {
        luaShowTipHaveIcon(text, title, icon, L("str0118") + "_" + L("str30161"), 2, on<&Hunter::onWearBtnClick>(), kTipIconScale);
    } else {
        luaShowTipHaveIcon(text, title, icon, std::nullopt, std::nullopt, {}, kTipIconScale);
    }
    // The tip's handlers receive just a button index, so the fate grid they act on is remembered
    // here.
    m_curIdItem = item->getID();
}
