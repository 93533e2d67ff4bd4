/*
 * Builds and drives page 2 of the mount window: six worn slots, a paged bag, tips for a pressed
 * piece and a small window for selling many pieces at once. A press on a bag slot stores the ids
 * of that piece and of the one worn in the same slot; the tip buttons read these ids to send
 * equip, sell, wash or exchange requests. Wash and exchange replies return through recvMsg, which
 * passes the same ids to the wash window. initControl only creates nodes, so it must come before
 * init, which attaches handlers and fills them; refresh fills them again.
 */
#include "layer/mount/equipment_page.h"

#include "host/game/bag.h"
#include "host/game/bits.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/attributes.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/single_com_window.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/mount/advance_page.h"
#include "layer/mount/info_page.h"
#include "layer/mount/mount_panel.h"
#include "layer/mount/mount_window.h"
#include "layer/mount/wash_window.h"

#include <array>
#include <string>

LAYER_MODULE_NAMED(MountEquipmentPage, "Mounts3");

namespace {

constexpr int kPageIndex = 2;
constexpr int kStepImageTag = 1, kCaptionTag = 2;
// The worn slots have tags 7 to 12. onClickEquipItem gets the slot back as tag - 6, so a new first
// tag needs a change there too.
constexpr int kFirstSlotTag = 7, kWornSlots = 6;
constexpr int kBagBoxTag = 25, kSaleAllTag = 5, kPageDotsTag = 1000;
constexpr int kEffectTag = 8899, kNameTag = 1;
constexpr double PAGE_WIDTH = 208, PAGE_HEIGHT = 215;
// Four columns fit the page: 3 + 3 x 51 + 46 = 202 of 208.
constexpr double kBagStep = 51;
constexpr int kSalePanelTag = 80, kSaleSureTag = 5, kSaleCancelTag = 6;
constexpr TagPath kSalePanel{"80"};  // below window 11013
// Tested against the monopoly field of an item record; when set, onClickSale asks before it sells.
constexpr uint32_t kPreciousBit = 64;
constexpr ZUPoint kStepLabelFallback{140, 235};
constexpr std::array<int, 5> EFFECT_LEV = {1012, 1013, 1014, 1015, 1030};  // qualities 2 to 6
// Shares its index, quality - 2, with EFFECT_LEV, so the two arrays must keep the same length and
// order.
constexpr std::array<ZUColor, 5> COLOR_LEV = {color_green, color_skyBlue, color_purple, color_yellow, color_orange};
// Indexed by slot - 1: slot 4 is position 114.
constexpr std::array<int, kWornSlots> EQUIP_POS = {111, 112, 113, 114, 115, 116};

MountEquipmentPage* module() { return layerModule<MountEquipmentPage>(); }

// Null when there are no tables; callers treat that like a type without a record.
const ItemInfoRecord* typeRecord(uint32_t type) {
    const TableParser* tables = TableParser::getSingleton();
    return tables ? tables->getItemInfoByKey(type) : nullptr;
}

// The page keeps ids between clicks and looks the piece up again each time, since it may have left
// the bag meanwhile. Id 0 means that no piece is chosen.
const BagItem* bagItem(uint32_t id) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag && id ? bag->getItem(id) : nullptr;
}

// An attribute without a name gives an empty string, so its tip line begins with the plus sign.
std::string hostAttrName(uint32_t type) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag ? bag->getItemAttrName(type).value_or(std::string()) : std::string();
}

std::shared_ptr<ZUButton> slotButton(double size) {
    auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    button->setContentSize({SX(size), SY(size)});
    if (const std::string back = RES(ItemBack_Normal_ImagePath); !back.empty()) button->setBackgroundImage(back);
    return button;
}

std::shared_ptr<ZUButton> textButton(const std::string& title, ClickHandler handler, int tag) {
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setTitle(title);
    button->setContentSize({SX(70), SY(26)});
    button->setTag(tag);
    button->luaSetSelectorOnClicked(std::move(handler));
    return button;
}

// A text label of a tip, left-aligned at (x, y) from the tip's lower left corner.
void tipLine(ZUNode& tip, const std::string& text, double x, double y, std::optional<ZUColor> colour) {
    auto label = addLabel(tip, text, 11, x, y, colour);
    // Anchored at mid height, so y is the middle of the line of text and not its foot.
    label->setAnchorPoint({0, 0.5});
}

void addDivider(ZUNode& parent, double y) {
    auto line = ZUImage::imageWithFile("img/img0015.png");
    // If the picture cannot be loaded, the tip goes without the line.
    if (!line) return;
    line->setScaleX(2.1);
    line->setPosition(SX(5), SY(y));
    parent.addChild(line);
}

}  // namespace

// Both ends belong to the range.
bool isMountEquip(uint32_t type) { return type >= MOUNTS_EQUIP_BEGIN && type <= MOUNTS_EQUIP_END; }
// The eighth digit from the right: 2540000204 / 10000000 = 254, and 254 % 10 = 4. The division
// comes before the cast because a type of this size does not fit a 32-bit int.
int mountEquipSlot(uint32_t type) { return static_cast<int>(type / 10000000u % 10); }
// The last digit: 2540000204 has quality 4.
int mountEquipQuality(uint32_t type) { return static_cast<int>(type % 10); }
// The sixth and seventh digits from the right: 2541300204 / 100000 = 25413, and 25413 % 100 = 13.
// The result 0 means that the piece belongs to no suit.
int mountSuitKey(uint32_t type) { return static_cast<int>(type / 100000u % 100); }

// Quality 2 gives the first colour, green, and 6 the last, orange. Anything else has no colour of
// its own.
std::optional<ZUColor> qualityColor(int quality) {
    if (quality < 2 || quality > 6) return std::nullopt;
    return COLOR_LEV[static_cast<size_t>(quality - 2)];
}

// Centres the effect on the icon, so the icon must have its size already. The caller adds the node
// to the icon; null means a quality outside 2 to 6 or an animation that could not be made.
NodePtr newQualityEffect(int quality, const ZUNode& icon) {
    if (quality < 2 || quality > 6) return nullptr;
    const int id = EFFECT_LEV[static_cast<size_t>(quality - 2)];
    auto effect = getNewAnimationNode(id, id);
    if (!effect) return nullptr;
    effect->setAnchorPoint(ANCHOR_CENTER);
    effect->setPosition(icon.getContentSize().width / 2, icon.getContentSize().height / 2);
    return effect;
}

// Asks by position and owner, so without a hero there is no worn piece to find.
const BagItem* wornMountPiece(int position) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const Hero* hero = Hero::getSingleton();
    return bag && hero ? bag->getItemByPositionOwner(position, hero->getID()) : nullptr;
}

void MountEquipmentPage::load() {
    LAYER_NAME_IN(ITEMACT_SELL_HORSE_EQUIP, _MSG_ITEM);
    LAYER_NAME_IN(MSG_SHOP_SELL, _MSG_SHOP);
    // Stored in the layer by name, because onClickSaleAll fetches it from there as the close
    // callback of the sell window.
    if (Layer* layer = Layer::current())
        layer->setFunction<void()>(kSaleWndReleaseSlot, on<&MountEquipmentPage::saleWndreleaseControl>());
    if (Host* host = Host::current()) host->registerEntry("Mounts3_RefreshByC", [] { Mounts3_RefreshByC(); });
}

// Null while there is no mount window or page. The drawing methods start from here and stop on
// null, so a late reply or refresh does nothing.
NodePtr MountEquipmentPage::page() const {
    MountWindow* window = layerModule<MountWindow>();
    return window ? window->getPageNodeByIndex(kPageIndex) : nullptr;
}

NodePtr MountEquipmentPage::initControl() {
    mount_panel::PageFrame f = mount_panel::buildPageFrame(kStepImageTag, kCaptionTag);
    for (int slot = 1; slot <= kWornSlots; ++slot) {
        auto button = slotButton(46);
        const bool left = slot % 2 == 1;
        // Odd slots stand on the left and even ones on the right, with rows 60 apart. Slot 5 is on
        // the left at 170 - 2 x 60 = 50.
        button->setPosition(SX(left ? 8 : 161), SY(170 - ((slot - 1) / 2) * 60));
        // No click handler yet: setEquipInfo attaches one when a piece is worn there.
        f.panel->addChild(button, mount_panel::kAbove, kFirstSlotTag + slot - 1);
    }
    auto bag = ZUPageScrollBox::boxWithWidthHeight(SX(PAGE_WIDTH), SY(PAGE_HEIGHT));
    bag->setPageSize({SX(PAGE_WIDTH), SY(PAGE_HEIGHT)});
    bag->setScrollVertical(false);
    bag->setPosition(SX(11), SY(40));
    f.right->addChild(bag, 0, kBagBoxTag);
    auto saleAll = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    saleAll->setTitle(L("str30297"));
    saleAll->setContentSize({SX(90), SY(28)});
    saleAll->setPosition(SX(70), SY(5));
    f.right->addChild(saleAll, 0, kSaleAllTag);
    return f.content;
}

void MountEquipmentPage::init() {
    NodePtr node = page();
    // Without the content from initControl there is nothing to attach to or fill.
    if (!find(node, TagPath{kMountPageContentTag})) return;
    NodePtr right = mount_panel::rightOf(node);
    if (auto saleAll = at<ZUButton>(right, kSaleAllTag))
        saleAll->luaSetSelectorOnClicked(on<&MountEquipmentPage::onClickSaleAll>());
    NodePtr panel = mount_panel::panelOf(node);
    if (auto help = at<ZUButton>(panel, mount_panel::kHelpTag))
        help->luaSetSelectorOnClicked(on<&MountEquipmentPage::onClickHelpBtn>());
    setSkillBagInfo();
    setEquipInfo();
    showFightNum();
    showMountStepLev();
    showHorse();
}

// Drops only the list of ids; setSkillBagInfo gathers it again from the bag.
void MountEquipmentPage::releaseControl() { m_BagInfo.clear(); }

// Runs when the sell window closes. With both ids at 0, askView sends nothing until a bag piece is
// pressed again.
void MountEquipmentPage::saleWndreleaseControl() {
    m_CurEquipId = 0;
    m_CurBagItemId = 0;
}

// ---- the bag and the worn slots

void MountEquipmentPage::setSkillBagInfo() {
    // Gathers the ids of the mount pieces at position 0, the ones not worn, in bag order. Place n
    // of this list is the slot with tag n, so list and slots are always rebuilt together.
    NodePtr node = page();
    if (!node) return;
    m_BagInfo.clear();
    if (const ItemProcessor* bag = ItemProcessor::getSingleton())
        for (size_t i = 0; i < bag->ItemSize(); ++i)
            if (const BagItem* item = bag->getItemInfo(i); item && isMountEquip(item->getIdType()) && item->getPostion() == 0)
                m_BagInfo.push_back(item->getID());
    NodePtr right = mount_panel::rightOf(node);
    auto box = at<ZUPageScrollBox>(right, kBagBoxTag);
    if (!box) return;
    box->removeAllChildrenWithCleanup();
    // The + 1 gives an empty bag one page. It also means that a count which fills its pages
    // exactly is followed by an empty page.
    const int pages = static_cast<int>(m_BagInfo.size() / kBagPageSlots) + 1;
    for (int p = 1; p <= pages; ++p) {
        NodePtr bagPage = createBagFrame(PAGE_WIDTH, PAGE_HEIGHT, p);
        bagPage->setPosition(SX(PAGE_WIDTH * (p - 1)), 0);
        box->addPage(bagPage);
    }
    box->setScrollContentSize({SX(PAGE_WIDTH * pages), SY(PAGE_HEIGHT)});
    // The hint is bound to the box and its pages, so the old one is removed before a new one takes
    // the same tag; otherwise a redraw would stack them.
    right->removeChildByTag(kPageDotsTag);
    auto dots = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    dots->setBoundPageScrollBox(box);
    dots->setPosition(SX(104), SY(37));
    right->addChild(dots, 0, kPageDotsTag);
}

NodePtr MountEquipmentPage::createBagFrame(double width, double height, int pageNumber) {
    auto frame = newPanel(pageNumber, width, height, ZUDragNode::EnumFrameTypeNone);
    for (int j = 1; j <= kBagPageSlots; ++j) {
        // Numbers the slots through all pages, starting from 1. It is both the tag that
        // onClickBagItem receives and, less 1, the index into m_BagInfo.
        const int n = (pageNumber - 1) * kBagPageSlots + j;
        auto slot = slotButton(46);
        // Fills rows of four from the top left. With height 215, j = 6 is column 1 of row 1: x = 3
        // + 51 = 54, y = 215 - 49 - 51 = 115.
        slot->setPosition(SX(3 + ((j - 1) % 4) * kBagStep), SY(height - 49 - ((j - 1) / 4) * kBagStep));
        // Slots past the end of the list stay as bare buttons without a handler.
        if (n <= static_cast<int>(m_BagInfo.size())) {
            if (const BagItem* item = bagItem(m_BagInfo[static_cast<size_t>(n - 1)])) {
                setTitleImageIfPresent(*slot, "item/" + std::to_string(item->getIconID()) + ".jpg");
                if (NodePtr effect = newQualityEffect(mountEquipQuality(item->getIdType()), *slot))
                    slot->addChild(effect, 0, kEffectTag);
            } else {
                setTitleImageIfPresent(*slot, ItemBack_Normal_ImagePath);  // the piece has gone
            }
            // A slot whose piece has gone gets the handler too; the click looks the id up again
            // and stops when nothing is found.
            slot->luaSetSelectorOnClicked(on<&MountEquipmentPage::onClickBagItem>());
        }
        frame->addChild(slot, 0, n);
    }
    return frame;
}

void MountEquipmentPage::setEquipInfo() {
    NodePtr panel = mount_panel::panelOf(page());
    if (!panel) return;
    for (int i = 1; i <= kWornSlots; ++i) {
        const BagItem* worn = wornMountPiece(EQUIP_POS[static_cast<size_t>(i - 1)]);
        auto button = at<ZUButton>(panel, kFirstSlotTag + i - 1);
        // An empty slot gets neither picture nor handler.
        if (!worn || !button) continue;
        // Effect and name are children of the button, so a redraw must clear them first or they
        // would pile up.
        button->removeAllChildrenWithCleanup();
        button->luaSetSelectorOnClicked(on<&MountEquipmentPage::onClickEquipItem>());
        const ItemInfoRecord* record = typeRecord(worn->getIdType());
        if (!record) continue;
        setTitleImageIfPresent(*button, "item/" + std::to_string(record->icon) + ".jpg");
        if (NodePtr effect = newQualityEffect(mountEquipQuality(worn->getIdType()), *button))
            button->addChild(effect, 0, kEffectTag);
        auto name = newLabel(record->name, 10);
        name->setColor(color_green);
        // Anchored at its top centre and placed at y 0, so the name hangs below the button.
        name->setAnchorPoint({0.5, 1});
        name->setPosition(button->getContentSize().width / 2, 0);
        button->addChild(name, 0, kNameTag);
    }
}

// ---- tips

NodePtr MountEquipmentPage::getItemTip(uint32_t itemId, int tipTag, const std::vector<std::string>& titles,
                                       const std::vector<ClickHandler>& handlers, bool hint) {
    // Builds one tip from the top down, y being the height of the next line. It returns null when
    // the piece or its record is missing, and showTipPopup then shows nothing.
    const BagItem* item = bagItem(itemId);
    const ItemInfoRecord* record = item ? typeRecord(item->getIdType()) : nullptr;
    if (!record) return nullptr;
    const int lines = item->getAttrAmount();
    const bool suit = mountSuitKey(item->getIdType()) != 0;
    const bool worn = tipTag == kWornTipTag;
    // The last 100 is the room for the suit block, which only a worn suit piece gets. With 3
    // attribute lines a bag piece is 235 + 42 - 100 = 177 high and a worn suit piece 277.
    const double height = 235 + 14.0 * lines - (!worn || !suit ? 100 : 0);
    auto tip = newPanel(tipTag, 205, height, ZUDragNode::EnumFrameTypeLine);
    const int quality = mountEquipQuality(item->getIdType());

    auto icon = slotButton(46);
    setTitleImageIfPresent(*icon, "item/" + std::to_string(record->icon) + ".jpg");
    icon->setPosition(SX(150), SY(height - 52));
    if (NodePtr effect = newQualityEffect(quality, *icon)) icon->addChild(effect, 0, kEffectTag);
    tip->addChild(icon);
    double y = height - 15;
    tipLine(*tip, item->getName() + (worn ? L("str30315") : ""), 8, y, qualityColor(quality));
    y -= 16;
    tipLine(*tip, L("str30316") + stepLevelText(getEquipLevById(record->id)), 8, y, color_yellow);
    y -= 16;
    // The base attribute comes from the item record, shared by all pieces of the type; the lines
    // below the divider belong to this one piece.
    tipLine(*tip, hostAttrName(record->effect_type_1) + "+" + std::to_string(record->effect_param_1), 8, y, color_orange);
    y -= 12;
    addDivider(*tip, y);
    for (int i = 0; i < lines; ++i) {
        y -= 14;
        const uint32_t type = item->getAttrTypeValue(i);
        const int32_t data = item->getAttrData(i);
        tipLine(*tip, GlobalFunction_getAttributeNameByTypeIdOfHunter(type) + "+" + std::to_string(data), 8, y,
                getAttrColor(record->id, type, data));
    }
    // Titles and handlers go in pairs, and a tip has two buttons or none; callers pass empty lists
    // for none.
    if (titles.size() >= 2 && handlers.size() >= 2) {
        for (size_t k = 0; k < 2; ++k) {
            // The buttons get tags 1 and 2 in the order of the titles. onClickBagItem relies on
            // this when it greys out number 2.
            auto button = textButton(titles[k], handlers[k], static_cast<int>(k) + 1);
            button->setPosition(SX(20 + 95 * static_cast<double>(k)), SY(8));
            tip->addChild(button, 0, static_cast<int>(k) + 1);
        }
    }
    if (worn && suit)
        if (NodePtr block = getSuitNode(item->getIdType())) {
            // Raised by 10 when there is a hint, which takes the line at 40.
            block->setPosition(SX(5), SY(hint ? 50 : 40));
            tip->addChild(block);
        }
    if (hint) tipLine(*tip, L("str30317"), 8, 40, color_gray);
    return tip;
}

NodePtr MountEquipmentPage::getSuitNode(uint32_t type) {
    const TableParser* tables = TableParser::getSingleton();
    // Suits are keyed by the two digits from mountSuitKey. A key without a record gives no block,
    // though the tip has already reserved the room.
    const SuitRecord* suit = tables ? tables->getSuitKey(static_cast<uint32_t>(mountSuitKey(type))) : nullptr;
    if (!suit) return nullptr;
    const std::array<uint32_t, 6> members = {suit->itemtype1, suit->itemtype2, suit->itemtype3,
                                             suit->itemtype4, suit->itemtype5, suit->itemtype6};
    std::array<bool, 6> present{};
    int count = 0;
    for (int position : EQUIP_POS) {
        const BagItem* worn = wornMountPiece(position);
        if (!worn) continue;
        for (size_t k = 0; k < members.size(); ++k)
            if (members[k] == worn->getIdType()) {
                present[k] = true;
                ++count;
                // Counts a worn piece once, even if the suit names its type twice.
                break;
            }
    }
    auto block = ZUNode::node();
    block->setContentSize({SX(195), SY(100)});
    addDivider(*block, 98);
    tipLine(*block, L("str30300") + " (" + std::to_string(count) + "/6)", 3, 88, color_yellow);
    for (size_t k = 0; k < members.size(); ++k) {
        // tables cannot be null here, since the suit record was read from it. A member without a
        // record leaves its place empty, as places depend on k alone.
        const ItemInfoRecord* member = tables->getItemInfoByKey(members[k]);
        if (!member) continue;
        // Two columns and three rows: k = 3 is the second column of the second row, at x = 3 + 97
        // = 100 and y = 74 - 13 = 61.
        tipLine(*block, member->name, 3 + 97 * static_cast<double>(k % 2), 74 - 13 * static_cast<double>(k / 2),
                present[k] ? color_yellow : color_gray);
    }
    const std::array<std::pair<uint32_t, int32_t>, 3> bonuses = {
        std::pair{suit->attr2, suit->data2}, std::pair{suit->attr4, suit->data4}, std::pair{suit->attr6, suit->data6}};
    for (size_t k = 0; k < bonuses.size(); ++k) {
        // 2, 4 and 6 pieces for the three bonuses. With 4 suit pieces worn, the first two are
        // yellow and the third is grey.
        const int members_needed = 2 * (static_cast<int>(k) + 1);
        const ItemProcessor* bag = ItemProcessor::getSingleton();
        const std::optional<std::string> name = bag ? bag->getItemAttrName(bonuses[k].first) : std::nullopt;
        if (!name) continue;
        tipLine(*block,
                formatTextKey("str30301", members_needed) + " " + *name + "+" + std::to_string(bonuses[k].second), 3,
                30 - 13 * static_cast<double>(k), count >= members_needed ? color_yellow : color_gray);
    }
    return block;
}

void MountEquipmentPage::removeTipPopup() {
    if (auto window = shownMountWindow()) window->removeChildByTag(kMountTipPopupTag);
}

void MountEquipmentPage::showTipPopup(const std::vector<NodePtr>& tips) {
    auto window = shownMountWindow();
    if (!window || tips.empty()) return;
    // One missing tip cancels the whole popup, so a comparison never appears with only half of its
    // pair.
    for (const NodePtr& t : tips)
        if (!t) return;
    auto popup = TipWindow::newWindow();
    // Each tip draws a frame of its own, so the popup around them goes without.
    popup->setFrameVisibled(false);
    double width = 0, height = 0;
    // Side by side, the widths add up and the highest tip sets the height.
    for (const NodePtr& t : tips) {
        width += t->getContentSize().width;
        height = std::max(height, t->getContentSize().height);
    }
    popup->setContentSize({width, height});
    popup->setAnchorPoint(ANCHOR_CENTER);
    popup->setPosition(window->getContentSize().width / 2, window->getContentSize().height / 2);
    double x = 0;
    for (const NodePtr& t : tips) {
        // y counts from the bottom: next to a tip 277 high, one of 177 stands at 100.
        t->setPosition(x, height - t->getContentSize().height);  // tops aligned
        x += t->getContentSize().width;
        popup->addChild(t, 0, t->getTag());
    }
    window->addChild(popup, 0, kMountTipPopupTag);
}

void MountEquipmentPage::onClickBagItem(int tag) {
    if (tag < 1 || tag > static_cast<int>(m_BagInfo.size()) || !shownMountWindow()) return;
    removeTipPopup();
    // Kept for the tip buttons, which get no piece passed to them.
    m_CurBagItemId = m_BagInfo[static_cast<size_t>(tag - 1)];
    const BagItem* piece = bagItem(m_CurBagItemId);
    if (!piece) return;
    const std::string bagName = piece->getName();
    const uint32_t bagType = piece->getIdType();
    const int bagLines = piece->getAttrAmount();
    // The piece now worn where the pressed one would go, found through the slot digit of its type.
    const BagItem* worn = wornMountPiece(kMountEquipPositionBase + mountEquipSlot(bagType));
    const std::vector<std::string> bagTitles = {L("str30298"), L("str30299")};
    const std::vector<ClickHandler> bagHandlers = {on<&MountEquipmentPage::onClickEquip>(),
                                                   on<&MountEquipmentPage::onClickSale>()};
    // With nothing to compare, only the bag piece's tip appears, with equip and sell.
    if (!worn) {
        showTipPopup({getItemTip(m_CurBagItemId, kBagTipTag, bagTitles, bagHandlers, false)});
        return;
    }
    m_CurEquipId = worn->getID();
    // Wash and exchange need quality 3 or more on both pieces. If either is below, the worn tip
    // shows the hint in place of the buttons.
    const bool plain = mountEquipQuality(worn->getIdType()) < 3 || mountEquipQuality(bagType) < 3;
    NodePtr wornTip;
    if (plain) {
        wornTip = getItemTip(m_CurEquipId, kWornTipTag, {}, {}, true);
    } else {
        wornTip = getItemTip(m_CurEquipId, kWornTipTag, {L("str30314"), L("str30313")},
                             {on<&MountEquipmentPage::onClickRecharge>(), on<&MountEquipmentPage::onClickWash>()},
                             false);
        // Applies to a bag piece with more than five attribute lines whose type ends in 806. The 2
        // is the second button, which is wash, so the order of the titles above matters.
        if (wornTip && bagLines > 5 && bagType % 1000 == 806) setWashButtonAsh(wornTip.get(), 2, bagName);
    }
    NodePtr bagTip = getItemTip(m_CurBagItemId, kBagTipTag, bagTitles, bagHandlers, false);
    if (!wornTip || !bagTip) return;
    showTipPopup({wornTip, bagTip});
}

void MountEquipmentPage::onClickEquipItem(int tag) {
    // Turns tags 7 to 12 into slots 1 to 6.
    const int slot = tag - 6;
    if (slot < 1 || slot > kWornSlots || !shownMountWindow()) return;
    removeTipPopup();
    const BagItem* worn = wornMountPiece(kMountEquipPositionBase + slot);
    if (!worn) return;
    // Neither buttons nor hint, and the stored ids stay as they are: this tip is only for reading.
    showTipPopup({getItemTip(worn->getID(), kWornTipTag, {}, {}, false)});
}

// ---- the tips' buttons

void MountEquipmentPage::onClickEquip() {
    if (!shownMountWindow()) return;
    removeTipPopup();
    const BagItem* piece = bagItem(m_CurBagItemId);
    const Hero* hero = Hero::getSingleton();
    if (!piece || !hero) return;
    // Sends the piece, the position it goes to and the hero. The position is computed as in
    // onClickBagItem, so the piece lands where the comparison looked.
    Request(_MSG_ITEM, ITEMACT_EQUIP)
        .u32(m_CurBagItemId)
        .u8(static_cast<uint32_t>(kMountEquipPositionBase + mountEquipSlot(piece->getIdType())))
        .u16(0)
        .u32(hero->getID())
        .send();
}

void MountEquipmentPage::onClickSale() {
    const BagItem* piece = bagItem(m_CurBagItemId);
    const ItemInfoRecord* record = piece ? typeRecord(piece->getIdType()) : nullptr;
    if (!record) return;
    // Without the bit the piece is sold at once; with it, the sale waits for the yes of a dialog
    // that names the piece.
    if ((record->monopoly & kPreciousBit) == 0) {
        onClickSale2();
        return;
    }
    luashowConfirmationWindowPoint(
        formatTextKey("strdov00098", record->name), std::nullopt, L("strdov00084"), WIN_NULL,
        on<&MountEquipmentPage::onClickSale2>(), [](int) { closePointDialog(); }, 1);
}

// The end of both ways to sell, straight from the tip or through the dialog. It sells whatever id
// is stored at that moment.
void MountEquipmentPage::onClickSale2() {
    closePointDialog();
    if (!shownMountWindow()) return;
    Request(_MSG_SHOP, MSG_SHOP_SELL).u32(m_CurBagItemId).u32(1).send();
    removeTipPopup();
}

void MountEquipmentPage::askView(uint32_t subAction) {
    if (!shownMountWindow()) return;
    removeTipPopup();
    // The request carries only the worn piece, but both ids must be set, because recvMsg gives
    // both to the wash window when the reply comes.
    if (m_CurEquipId && m_CurBagItemId) Request(_MSG_MATERIALMADE, subAction).u32(m_CurEquipId).send();
}

void MountEquipmentPage::onClickWash() { askView(EQUIPMADE_HORSE_OPEN_WASH_VIEW); }
void MountEquipmentPage::onClickRecharge() { askView(EQUIPMADE_HORSE_OPEN_EXCHANGE_VIEW); }

void MountEquipmentPage::recvMsg(ZUDataTransStream& stream, uint32_t subAction) {
    if (subAction != EQUIPMADE_HORSE_OPEN_WASH_VIEW && subAction != EQUIPMADE_HORSE_OPEN_EXCHANGE_VIEW) return;
    const uint32_t cost = stream.readInt();
    MountWashWindow* wash = layerModule<MountWashWindow>();
    // A reply cut before the cost ends here, before any part of the wash window is built.
    if (stream.isShort() || !wash) return;
    // The window is built first, then set to wash or exchange with its cost, then given the
    // pieces. The reply names no piece, so the ids stored by the last click are used.
    wash->initControl();
    wash->init(subAction == EQUIPMADE_HORSE_OPEN_WASH_VIEW, cost);
    wash->setRightInfo(m_CurBagItemId);
    wash->setLeftInfo(m_CurEquipId);
}

// ---- the one-key sell window

void MountEquipmentPage::onClickSaleAll() {
    if (!page()) return;
    Layer* layer = Layer::current();
    // Without a layer the window still opens, with an empty close callback.
    std::function<void()> onClose = layer ? layer->function<void()>(kSaleWndReleaseSlot) : std::function<void()>{};
    // A press while one stands pushes another, as ever: the one standing is left to its own close.
    m_sale.forget();
    m_sale.openWith<&MountEquipmentPage::saleWindow>(Screen::How::Frameless, std::move(onClose));
}

std::shared_ptr<ZUWindow> MountEquipmentPage::saleWindow() {
    auto window = ZUWindow::window();
    window->setTag(kSaleWindowTag);
    window->setContentSize({SX(305), SY(155)});
    window->setAnchorPoint(ANCHOR_CENTER);
    window->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
    auto panel = newPanel(kSalePanelTag, 305, 155, ZUDragNode::EnumFrameTypeLine);
    window->addChild(panel, 0, kSalePanelTag);
    addLabel(*panel, L("str30306"), 14, 110, 135);
    constexpr std::array<const char*, 4> kBoxTexts = {"str30302", "str30303", "str30304", "str30305"};
    constexpr std::array<ZUColor, 4> kBoxColours = {color_green, color_skyBlue, color_purple, color_yellow};
    for (int i = 1; i <= 4; ++i) {
        auto box = ZUCheckBox::box();
        box->setDescribe(" " + L(kBoxTexts[static_cast<size_t>(i - 1)]));
        box->setColor(kBoxColours[static_cast<size_t>(i - 1)]);
        // Three boxes to a row: box 4 starts the second row at x 20, y 60.
        box->setPosition(SX(20 + ((i - 1) % 3) * 95), SY(i <= 3 ? 95 : 60));
        // Tags 1 to 4 are read back by onClickSaleSure; the two buttons follow with 5 and 6, so
        // the tags do not clash. The colours are those of qualities 2 to 5 in COLOR_LEV; orange
        // has no box.
        panel->addChild(box, 0, i);
    }
    auto sure = textButton(L("str30307"), on<&MountEquipmentPage::onClickSaleSure>(), kSaleSureTag);
    sure->setPosition(SX(50), SY(12));
    panel->addChild(sure, 0, kSaleSureTag);
    auto cancel = textButton(L("str30308"), on<&MountEquipmentPage::onClickSaleCancel>(), kSaleCancelTag);
    cancel->setPosition(SX(185), SY(12));
    panel->addChild(cancel, 0, kSaleCancelTag);
    return window;
}

void MountEquipmentPage::onClickSaleSure() {
    NodePtr panel = m_sale.at(kSalePanel);
    if (!panel) return;
    uint32_t mask = 0;
    // Joins the bit of each ticked box, so one request covers several choices.
    for (int i = 1; i <= 4; ++i)
        if (auto box = at<ZUCheckBox>(panel, i); box && box->isSelect())
            mask = getOrBit(mask, getLeftMoveBit(i));
    // With nothing ticked, no request goes out and the window stays open for a choice.
    if (mask == 0) return;
    Request(_MSG_ITEM, ITEMACT_SELL_HORSE_EQUIP).u32(mask).send();
    m_sale.close();
}

void MountEquipmentPage::onClickSaleCancel() { m_sale.close(); }

// ---- the mount panel

void MountEquipmentPage::showFightNum() {
    // The power belongs to the info page, as does the level below. Asking it on each drawing keeps
    // the pages in step; without it, 0 is drawn.
    const MountInfoPage* info = layerModule<MountInfoPage>();
    if (NodePtr panel = mount_panel::panelOf(page()))
        mount_panel::drawPower(*panel, kCaptionTag, info ? info->getFighterNum() : 0);
}

void MountEquipmentPage::showMountStepLev() {
    const MountInfoPage* info = layerModule<MountInfoPage>();
    if (NodePtr panel = mount_panel::panelOf(page()))
        mount_panel::drawStep(*panel, kStepImageTag, info ? info->getMountAllLev() : 0, kStepLabelFallback);
}

void MountEquipmentPage::showHorse() {
    if (NodePtr panel = mount_panel::panelOf(page())) mount_panel::drawRider(*panel);
}

void MountEquipmentPage::onClickHelpBtn() { mount_panel::showHelp(345, 160, "str30346"); }

void MountEquipmentPage::refresh() {
    setSkillBagInfo();
    setEquipInfo();
    // The cost lines of the advance page show how much material is held, so a change in the bag
    // must redraw them too.
    if (auto* advance = layerModule<MountAdvancePage>()) advance->setCost();
}

// ---- the globals

void Mounts3::recvMsg(ZUDataTransStream& stream, uint32_t subAction) {
    // Does nothing while the module is absent, as does Mounts3_Refresh.
    if (auto* m = module()) m->recvMsg(stream, subAction);
}

void Mounts3_Refresh() {
    if (auto* m = module()) m->refresh();
}

// The function that load registers with the host under this same name.
void Mounts3_RefreshByC() { Mounts3_Refresh(); }
