/*
 * Opening the window takes a snapshot of the fighting partners and the worn equipment, and
 * everything shown is then drawn from it for one role, picked by an index. Turning to another role
 * moves that index and rebuilds the star list. Rebuilding the list chooses a star and runs the
 * selection handler, which fills the attribute list, the slot list and the title. Nodes are looked
 * up by tag path on each use, so the tags given while building must match the paths declared at
 * the top. Closing empties the snapshot and hides the workshop's dim layer.
 */
#include "layer/equipment/suit_window.h"

#include "host/game/partners.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/equipment/equipment.h"
#include "layer/equipment/workshop.h"
#include "layer/framework/attributes.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

LAYER_MODULE(EquipmentSuit);

namespace ws = workshop;

namespace {

constexpr int kDimmingTag = 889;
// Paths below window 9204.
constexpr TagPath kRoleName{"1-5-13"};
constexpr TagPath kStarList{"1-5-8"};
constexpr TagPath kSuitTitle{"1-6-12"};
constexpr TagPath kAttributeList{"1-6-9-16"};
constexpr TagPath kSlotList{"1-6-10-17"};
constexpr double kRowW = 150, kRowH = 36, kHalfRowW = 200, kHalfRowH = 22;
// Indexed by slot - 1: slot 1 reads strke000037, slot 6 reads strke000042.
constexpr const char* kSlotKeys[] = {"strke000037", "strke000038", "strke000039", "strke000040", "strke000041", "strke000042"};
constexpr const char* kRowIcon = "2.5/interface/new01202.png";
constexpr ZUColor kMet{255, 252, 0, 255};
constexpr ZUColor kUnmet{134, 134, 134, 255};

EquipmentSuit* suit() { return EquipmentSuit::get(); }

// How many attributes the suit of a star shows.
int attributesShown(int star) { return star <= 2 ? 2 : star <= 4 ? 3 : 4; }

// A row of two halves, each a label with an icon before it; the right icon shows only with its text.
std::shared_ptr<ZUDragNode> halfRow(double fontSize) {
    // The tags are 2 + half for the labels and 4 + half for the icons, and setHalf relies on them.
    // Both icons start hidden, so a half that is not filled stays blank.
    auto row = ZUDragNode::node();
    row->setContentSize({SX(kHalfRowW), SY(kHalfRowH)});
    for (int half = 0; half < 2; ++half) {
        if (auto icon = ws::image(*row, 4 + half, kRowIcon, 6 + half * 100, kHalfRowH / 2)) icon->setIsVisible(false);
        ws::label(*row, 2 + half, "", fontSize, 14 + half * 100, 4, ANCHOR_LEFT_BOTTOM);
    }
    return row;
}

// The icon becomes visible whatever the text is, even an empty one, so a half that has to stay
// blank must not be passed here. An icon whose image did not resolve is not found and is skipped.
void setHalf(ZUNode& row, int half, const std::string& text, std::optional<ZUColor> colour = std::nullopt) {
    setLabel(row, 2 + half, text, colour);
    if (NodePtr icon = find(&row, 4 + half)) icon->setIsVisible(true);
}

}  // namespace

EquipmentSuit* EquipmentSuit::get() { return layerModule<EquipmentSuit>(); }

// Builds the bare window: the role name is empty and both lists on the right have no rows until
// show() fills them.
std::shared_ptr<ZUWindow> EquipmentSuit::buildWindow() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kEquipmentSuitWndTag);
    wnd->setContentSize({SX(380), SY(260)});
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);
    auto frame = ws::frame(*wnd, 1, 380, 260, 0, 0, ZUDragNode::EnumFrameTypeTip2);
    auto close = ZUButton::button();
    close->setBackgroundImage(RES("img/new00123.png"));
    close->setContentSize({SX(30), SY(30)});
    close->setPosition(SX(345), SY(225));
    close->setTouchRectScale(4);
    close->luaSetSelectorOnClicked(on<&EquipmentSuit::onClose>());
    frame->addChild(close, 2, 2);
    if (auto bar = ws::image(*frame, 3, "kernal/redtop.png", 190, 245)) ws::image(*bar, 4, "2.6/taozhuang/new01266.pn", 0, 0);

    auto left = ws::frame(*frame, 5, 150, 220, 10, 10, ZUDragNode::EnumFrameTypeRound);
    ws::image(*left, 7, "img/img7018.png", 75, 205);
    ws::label(*left, 13, "", 13, 75, 185);
    // One pass per arrow: tag 18 steps back by one role, tag 19 forward by one.
    for (auto [tag, image, x, step] : {std::tuple{18, "img/new00048.png", 10.0, -1}, std::tuple{19, "img/new00047.png", 140.0, 1}}) {
        auto button = ZUButton::button();
        button->setBackgroundImage(RES(image));
        button->setContentSize({SX(24), SY(24)});
        button->setPosition(SX(x - 12), SY(180));
        // The init-capture copies `step`, because C++17 does not let a lambda capture a structured
        // binding by its plain name. The module is looked up at the click and may be null by then.
        button->luaSetSelectorOnClicked([step = step](int) {
            if (auto* m = suit()) m->turn(step);
        });
        left->addChild(button, 1, tag);
    }
    auto stars = ZUListBox::boxWithWidthHeight(SX(kRowW), SY(170));
    stars->setPosition(0, SY(5));
    left->addChild(stars, 0, 8);

    auto right = ws::frame(*frame, 6, 205, 220, 165, 10, ZUDragNode::EnumFrameTypeRound);
    ws::label(*right, 12, formatTextKey("strke000028", 1), 14, 102, 198);
    auto attributes = ws::frame(*right, 9, 200, 90, 2, 100, ZUDragNode::EnumFrameTypeListNormal);
    ws::label(*attributes, 14, L("strke000030"), 12, 100, 72);
    auto attributeList = ZUListBox::boxWithWidthHeight(SX(kHalfRowW), SY(66));
    attributes->addChild(attributeList, 0, 16);
    auto slots = ws::frame(*right, 10, 200, 90, 2, 5, ZUDragNode::EnumFrameTypeListNormal);
    ws::label(*slots, 15, L("strke000031"), 12, 100, 72);
    auto slotList = ZUListBox::boxWithWidthHeight(SX(kHalfRowW), SY(66));
    slots->addChild(slotList, 0, 17);

    return wnd;
}

void EquipmentSuit::show(std::optional<uint32_t> role, int tag) {
    // This must come before any state is touched: when the window is already open, the role it
    // shows and its snapshot have to stay as they are.
    if (!m_screen.open<&EquipmentSuit::buildWindow, &EquipmentSuit::releaseControl>()) return;

    m_partnerIds.clear();
    m_partnerNames.clear();
    m_worn.clear();
    const Hero* hero = Hero::getSingleton();
    // Ids and names are pushed together, so one index serves both vectors. With fighters 501 and
    // 503 and a resting 502 between them, the ids are {501, 503}.
    for (int pos = 0; hero && pos < hero->partnerSize(); ++pos)
        if (const PartnerInfo* p = hero->getPartnerWithPos(pos); p && isParterFighter(p->nID)) {
            m_partnerIds.push_back(p->nID);
            m_partnerNames.push_back(p->strName);
        }
    // Keeps ids, not item pointers; each selection looks the items up again and skips an id that
    // the bag does not return.
    if (const ItemProcessor* bag = ItemProcessor::getSingleton())
        for (size_t i = 0; i < bag->ItemSize(); ++i)
            if (const BagItem* item = bag->getItemInfo(i); item && ws::isWornEquipment(*item)) m_worn.push_back(item->getID());
    m_index = 0;
    // The index is one more than the vector position, since 0 is the hero: role 503 in {501, 503}
    // gives 2. No role, the hero's own id or an unknown id leaves 0.
    for (size_t k = 0; role && hero && *role != hero->getID() && k < m_partnerIds.size(); ++k)
        if (m_partnerIds[k] == *role) m_index = static_cast<int>(k) + 1;
    showName();
    AddListItem(tag);
}

// Relies on m_index staying within 0 to the number of partners, which show() and turn() keep.
// Without a hero, index 0 gives no role.
std::optional<uint32_t> EquipmentSuit::roleId() const {
    if (m_index == 0) {
        const Hero* hero = Hero::getSingleton();
        return hero ? std::optional<uint32_t>(hero->getID()) : std::nullopt;
    }
    return m_partnerIds[static_cast<size_t>(m_index - 1)];
}

void EquipmentSuit::showName() {
    auto label = m_screen.at<ZULabel>(kRoleName);
    if (!label) return;
    const Hero* hero = Hero::getSingleton();
    label->setString(m_index == 0 ? (hero ? hero->getName() : std::string()) : m_partnerNames[static_cast<size_t>(m_index - 1)]);
}

void EquipmentSuit::onClose() { m_screen.close(); }

// Runs as the release callback handed to the screen in show(). The index goes back to 0 along with
// the emptied vectors, because any other index would point past their end.
void EquipmentSuit::releaseControl() {
    constexpr TagPath kWorkshopDim{"7022-1311"};  // the workshop window's (Equipmentstrengthen's) veil
    if (NodePtr dim = uiFind(kWorkshopDim)) dim->setIsVisible(false);
    m_index = 0;
    m_partnerIds.clear();
    m_partnerNames.clear();
    m_worn.clear();
}

void EquipmentSuit::turn(int step) {
    const int next = m_index + step;
    // The upper bound is inclusive because of the hero's place at 0: two partners allow 0, 1 and
    // 2. A step past either end is dropped, with no wrapping round.
    if (next < 0 || next > static_cast<int>(m_partnerIds.size())) return;
    m_index = next;
    showName();
    // Passes no tag, so a star that was just announced has no influence on the choice for the next
    // role.
    AddListItem(std::nullopt);
}

// Rebuilds the star list for the current role and selects a row. The tag affects just which row is
// chosen.
void EquipmentSuit::AddListItem(std::optional<int> tag) {
    auto list = m_screen.at<ZUListBox>(kStarList);
    if (!list) return;
    list->removeAllItems();
    list->luaSetSelectorOnItemSelected(on<&EquipmentSuit::onListSelect>());
    const SuitStar held = Equipmentstrengthen_getSuitStar(roleId()).value_or(SuitStar{});
    const int top = Equipmentstrengthen_getMaxStar();
    for (int n = 1; n <= top; ++n) {
        auto row = ZUDragNode::node();
        row->setContentSize({SX(kRowW), SY(kRowH)});
        ws::image(*row, 2, "img/new00346.png", kRowW / 2, kRowH / 2);
        ws::label(*row, 3, formatTextKey("strke000028", n), 12, 40, 10);
        auto status = ZUTextBox::boxWithWidthHeight(SX(70), SY(20));
        status->setParserDelegate(TextParser::getSingleton());
        status->setText(L(held.star >= n ? "strke000035" : "strke000036"));
        status->setPosition(SX(75), SY(8));
        row->addChild(status, 1, 1);
        // The star the role works towards stays bright; those beyond it are dimmed.
        if (n > held.star && !(n == held.star + 1 && held.count > 0)) {
            // With star 2 held and a count above 0, row 3 has no veil and row 4 gets one; with a
            // count of 0, row 3 gets one too.
            auto dim = ZUDragNode::node();
            dim->setContentSize(row->getContentSize());
            dim->setBackgroundColor({0, 0, 0, 150});
            row->addChild(dim, 5, kDimmingTag);
        }
        list->addItem(row);
    }
    int chosen = 1;
    // With star 2 held and a count above 0, tag 1 chooses 2 and another tag chooses 3. With a
    // count of 0 the choice is 2 either way.
    if (held.star > 0) chosen = tag == 1 ? held.star : held.count > 0 ? held.star + 1 : held.star;
    // At the top star a positive count would ask for one star too many, which the clamp brings
    // back. The inner max keeps the upper bound at 1 or more, as std::clamp is undefined when it
    // lies below the lower one.
    chosen = std::clamp(chosen, 1, std::max(top, 1));
    list->setSelectItem(chosen - 1);
    // Calling the handler directly fills the right side without depending on setSelectItem to
    // report the selection.
    onListSelect(list->getTag(), chosen - 1, chosen - 1);
}

// Uses just the second argument, the zero-based row, so row 2 is star 3 and reads record 6000003.
void EquipmentSuit::onListSelect(int, int itemTag, int) {
    const int star = itemTag + 1;
    const TableParser* tables = TableParser::getSingleton();
    const EquipAdditionRecord* record = tables ? tables->getEquipAdditionByKey(6000000u + static_cast<uint32_t>(star)) : nullptr;
    auto stars = m_screen.at<ZUListBox>(kStarList);
    if (stars && stars->getSelectedItem()) {
        if (auto attributes = m_screen.at<ZUListBox>(kAttributeList)) {
            attributes->removeAllItems();
            // Without a record all four types and values are empty, and the rows below are still
            // made, with blank texts.
            const std::optional<uint32_t> types[] = {record ? record->addition_type_1 : std::nullopt, record ? record->addition_type_2 : std::nullopt,
                                                     record ? record->addition_type_3 : std::nullopt, record ? record->addition_type_4 : std::nullopt};
            const std::optional<int32_t> values[] = {record ? record->addition_param_1 : std::nullopt, record ? record->addition_param_2 : std::nullopt,
                                                     record ? record->addition_param_3 : std::nullopt, record ? record->addition_param_4 : std::nullopt};
            const int shown = attributesShown(star);
            // Two attributes a row: star 3 shows three, so the first row takes 0 and 1, and the
            // second takes 2 and leaves its right half untouched.
            for (int first = 0; first < shown; first += 2) {
                auto row = halfRow(12);
                for (int half = 0; half < 2 && first + half < shown; ++half) {
                    const int k = first + half;
                    const std::string text = types[k] && values[k]
                                                 ? GlobalFunction_getAttributeNameByTypeIdOfHunter(*types[k]) + "+ " + std::to_string(*values[k])
                                                 : std::string();
                    setHalf(*row, half, text);
                }
                attributes->addItem(row);
            }
        }
        if (auto slots = m_screen.at<ZUListBox>(kSlotList)) {
            slots->removeAllItems();
            const ItemProcessor* bag = ItemProcessor::getSingleton();
            const auto role = roleId();
            // The worn list mixes the equipment of all owners, so owner and slot are both
            // compared. A piece with more stars than the selected one meets it too; without a role
            // no slot does.
            auto meets = [&](int slot) {
                for (uint32_t id : m_worn)
                    if (const BagItem* item = bag ? bag->getItem(id) : nullptr;
                        item && role && item->getOwnerID() == *role && item->getPostion() == slot && item->getStarLevel() >= star)
                        return true;
                return false;
            };
            // The rows pair the slots as 1 and 2, 3 and 4, 5 and 6.
            for (int first = 1; first <= 5; first += 2) {
                auto row = halfRow(10);
                for (int half = 0; half < 2; ++half) {
                    const int slot = first + half;
                    setHalf(*row, half, L("str8180") + L(kSlotKeys[slot - 1]) + formatTextKey("strke000032", star),
                            meets(slot) ? kMet : kUnmet);
                }
                slots->addItem(row);
            }
        }
    }
    // Stands outside the selection check above, so the title follows the star even when the two
    // lists are not rebuilt.
    if (auto title = m_screen.at<ZULabel>(kSuitTitle))
        title->setString(formatTextKey("strke000028", star));
}

void showEquipmentSuitWindow(std::optional<uint32_t> roleId, int tag) {
    if (auto* m = suit()) m->show(roleId, tag);
}
