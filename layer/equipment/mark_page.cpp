/*
 * Draws the workshop's mark page and sends the ordinary and the ingot mark. initControl builds the
 * widgets under fixed tags, bindControls attaches one click handler to both buttons, and preview
 * fills the widgets from the chosen item, the bag, the hero's money and the tally table. The click
 * handler looks the item up again and repeats the tests before it sends, so it doesn't depend on
 * what was last drawn. The reply refreshes the page through the workshop and only then plays its
 * effects. The role set from outside is kept when the page's nodes are released.
 */
#include "layer/equipment/mark_page.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/equipment/equipment.h"
#include "layer/equipment/equipmentstrengthen.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/skill/skill.h"

#include <algorithm>
#include <array>

LAYER_MODULE(EquipmentMark);

namespace ws = workshop;

namespace {

constexpr int kMarkPrice = 150;     // money a rune stone takes in an ordinary mark
constexpr int kTopMark = 100;
constexpr int kIngotPriceTop = 10;
constexpr int kLevelLine = 19, kBar = 12, kMoneyLine = 10, kStoneLine = 13, kTopNotice = 20;
constexpr int kOrdinaryButton = 14, kIngotButton = 15, kPlate = 7, kPriceLabel = 8;
constexpr int kNameTag = 9999, kFillTag = 9997, kBarTextTag = 9998;
// These repeat the numbers of the name and bar text tags. That works because the parents differ:
// the icons lie in the right panel, the name in the equipment frame and the text in the bar.
constexpr int kMoneyIconTag = 9999, kStoneIconTag = 9998;
constexpr int kIconEffectTag = 99999, kScaleEffectTag = 99998, kPlainEffectTag = 99997;
constexpr double kBarW = 120, kBarH = 12;
constexpr double kDigitW = 16, kDigitH = 18;
// showDigits relies on this order: the first three are cut from the digit strip, and the fourth is
// the sign, which is only moved and shown.
constexpr int kNowDigits[] = {9, 21, 22, 23};  // hundreds, tens, units, sign
constexpr int kNextDigits[] = {16, 24, 25, 26};
constexpr uint32_t kRuneStoneBase = 3801000000u;  // + slot x 100000
// Stands on both sides of the slash when the next level needs no experience, so the bar reads
// 4000/4000.
constexpr uint32_t kBarFullText = 4000;

struct Tier {
    const char* name;
    ZUColor colour;
};
// Each tier covers 20 levels, from 1 to 20 up to 81 to 100; the array's order is the tier order.
constexpr Tier kTiers[] = {{"str8140", color_green}, {"str8141", color_skyBlue}, {"str8142", color_purple},
                           {"str8143", color_lightYellow}, {"str8144", color_orange}};

Equipmentstrengthen* frame() { return Equipmentstrengthen::get(); }

// The rune stone of an equipment type's slot; 0 for another type.
uint32_t runeStoneOf(uint32_t itemType) {
    // Slot 1 gives 3801100000 and slot 2 gives 3801200000. The 0 for a type without a slot is
    // tested by GetMarkStorAmount.
    const int slot = ws::slotOfType(itemType);
    return slot ? kRuneStoneBase + static_cast<uint32_t>(slot) * 100000u : 0;
}

const TallyRecord* tally(int level) {
    const TableParser* tables = TableParser::getSingleton();
    // A negative level is refused before the cast, which would turn it into a huge key.
    return tables && level >= 0 ? tables->getTallyByKey(static_cast<uint32_t>(level)) : nullptr;
}

// One digit cut from the strip of ten.
std::shared_ptr<ZUImage> digitImage() {
    auto digit = ZUImage::imageWithFile("img/new00069.pn");
    // showDigits places each digit by the left edge of its cell, which needs this anchor.
    if (digit) digit->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    return digit;
}

// Shows a bonus (0 to 999) in a row of three digit images and a sign, centred on the row's point:
// the digits a smaller value does not need are hidden and the rest move in by half a cell each.
void showDigits(ZUNode& panel, const int (&tags)[4], int64_t value, double x0, double y) {
    // With 42 and x0 = 110, the hundreds digit is hidden and the shift is 8, so the tens stand at
    // 118, the units at 134 and the sign at 150. With 0 the units digit is still shown.
    const int64_t v = std::clamp<int64_t>(value, 0, 999);
    const int64_t digits[3] = {v / 100, v % 100 / 10, v % 10};
    const int hidden = (v < 100 ? 1 : 0) + (v < 10 ? 1 : 0);
    const double shift = hidden * kDigitW / 2;
    for (int i = 0; i < 4; ++i) {
        NodePtr node = find(&panel, tags[i]);
        if (!node) continue;
        // At most two places are hidden, so the units and the sign at index 3 are shown for every
        // value.
        const bool shown = i >= hidden;
        node->setIsVisible(shown);
        node->setPosition(SX(x0 + i * kDigitW - shift), SY(y));
        if (i < 3)
            if (auto digit = ZUTypeCast::castNodeToImage(node))
                digit->setRealRect({{SX(kDigitW * static_cast<double>(digits[i])), 0}, {SX(kDigitW), SY(kDigitH)}});
    }
}

// Hides or shows a whole row with its sign. A later showDigits sets the visibility of each node
// again, so nothing has to be restored by hand.
void setDigitsVisible(ZUNode& panel, const int (&tags)[4], bool visible) {
    for (int tag : tags)
        if (NodePtr node = find(&panel, tag)) node->setIsVisible(visible);
}

std::shared_ptr<ZUButton> markButton(ZUNode& panel, int tag, const char* image, double x) {
    auto button = ZUButton::button();
    button->setContentSize({SX(80), SY(30)});
    button->setPosition(SX(x), SY(6));
    button->setBackgroundImage(RES(image));
    panel.addChild(button, 1, tag);
    return button;
}

// An effect of the reply, centred on a node and removed when it has played.
void playEffect(const NodePtr& on, int id, int tag) {
    auto effect = ANIMATION(id, id);
    if (!on || !effect) return;
    effect->setFPS(10);
    effect->setAutoremoveOnComplete(true);
    // The node holds the effect and the effect holds this callback, so a strong pointer here would
    // keep all of them alive in a ring. The lock also covers a page closed while the effect is
    // still playing.
    std::weak_ptr<ZUNode> holder = on;
    effect->luaSetSelectorOnComplete([holder, tag] {
        if (auto h = holder.lock()) h->removeChildByTag(tag);
    });
    ws::centreIn(*on, effect, 5, tag);
}

}  // namespace

EquipmentMark* EquipmentMark::get() { return layerModule<EquipmentMark>(); }

void EquipmentMark::load() {
    LAYER_NAME_IN(ITEMACT_EQUIPMARK, _MSG_ITEM);
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&EquipmentMark::recEquipMarkMsg>(), LuaData_ITEMACT_EQUIPMARK);
}

// Builds the page with empty or zero contents; the item's values come with preview. The tags given
// here are how the other methods find the widgets again, so a changed tag must be changed through
// its constant.
NodePtr EquipmentMark::initControl() {
    ws::PageFrame page = ws::newPageFrame();
    page.root->setFrameVisibled(false);
    ZUNode& right = *page.right;
    auto equipment = ws::frame(right, 4, 67, 84, 73, 160, ZUDragNode::EnumFrameTypeListNormal);
    ws::image(*equipment, 11, ItemBack_Normal_ImagePath, 33.5, 50);
    ws::label(right, kLevelLine, "", 12, 106, 146);
    ws::label(right, 5, L("str8135"), 12, 20, 126, ANCHOR_LEFT_BOTTOM);
    ws::label(right, 6, L("str8136"), 12, 20, 104, ANCHOR_LEFT_BOTTOM);
    for (const auto* row : {&kNowDigits, &kNextDigits}) {
        for (int i = 0; i < 3; ++i)
            if (auto digit = digitImage()) {
                digit->setRealRect({{0, 0}, {SX(kDigitW), SY(kDigitH)}});
                right.addChild(digit, 1, (*row)[i]);
            }
        if (auto sign = ZUImage::imageWithFile("img/new00034.pn")) right.addChild(sign, 1, (*row)[3]);
    }
    // Lays both rows out as a single 0 until the first preview; before this call the digits have
    // no position.
    showDigits(right, kNowDigits, 0, 110, 126);
    showDigits(right, kNextDigits, 0, 110, 104);
    // The notice shares the line at height 104 with the next bonus, so preview shows one of the
    // two and hides the other.
    ws::label(right, kTopNotice, L("str6271"), 12, 130, 104)->setIsVisible(false);
    if (auto bar = ws::image(right, kBar, "img/new00035.pn", 106, 88)) bar->setContentSize({SX(kBarW), SY(kBarH)});
    ws::label(right, kMoneyLine, "", 12, 40, 62, ANCHOR_LEFT_BOTTOM);
    ws::label(right, kStoneLine, "", 12, 40, 44, ANCHOR_LEFT_BOTTOM);
    markButton(right, kOrdinaryButton, "img/new00031.png", 18);
    markButton(right, kIngotButton, "img/new00033.png", 116);
    auto plate = ws::image(right, kPlate, "img/new00544.png", 156, 44);
    auto price = ws::label(right, kPriceLabel, L("str0138"), 10, 156, 38);
    publish(page);
    m_ImgDrag = NodePtr(equipment);
    m_emoney = NodePtr(plate);
    m_emoneyLabel = NodePtr(price);
    return page.root;
}

// Drops the references to the page's nodes when it closes. m_idRole is left alone on purpose of
// the next opening: requests go on carrying the role that was set.
void EquipmentMark::releaseControl() {
    forgetNodes();
    m_ImgDrag.reset();
    m_emoney.reset();
    m_emoneyLabel.reset();
}

std::optional<int> EquipmentMark::ingotPrice() {
    const UnlockInfo* info = luaGetUnlockInfoWithType(UNLOCK_TYPE_RUNE_STONE);
    if (!info) return std::nullopt;
    // usData 0 gives 2, 3 gives 8, and from 4 on the price stays at 10. The sum is formed in 64
    // bits so that a large usData can't wrap before the cap.
    return static_cast<int>(std::min<int64_t>(kIngotPriceTop, 2 * (int64_t{info->usData} + 1)));
}

void EquipmentMark::showIngotPrice(const NodePtr& right) const {
    const auto price = ingotPrice();
    auto label = find<ZULabel>(right, kPriceLabel);
    // While no unlock record is there, the label keeps the bare unit text it was built with.
    if (price && label) label->setString(std::to_string(*price) + L("str0138"));
}

void EquipmentMark::bindControls() {
    auto* workshop = frame();
    NodePtr right = workshop ? find(workshop->pageNode(ws::kMarkPage), ws::kRightBelowPage) : nullptr;
    if (!right) return;
    // Both buttons share one handler, which tells them apart by the tag it receives.
    for (int tag : {kOrdinaryButton, kIngotButton})
        if (auto button = find<ZUButton>(right, tag))
            button->luaSetSelectorOnClicked(on<&EquipmentMark::onClickMarkEquip>());
    if (NodePtr plate = find(right, kPlate)) plate->setScaleX(2.5);
    showIngotPrice(right);
}

uint32_t EquipmentMark::GetMarkStorAmount(const BagItem* item) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const uint32_t stone = item ? runeStoneOf(item->getIdType()) : 0;
    // Without the test for 0, a type with no slot would go on to count bag items whose type is 0.
    if (!bag || stone == 0) return 0;
    // Summed in 64 bits and capped at the end, so that large stacks can't wrap round to a small
    // count.
    uint64_t n = 0;
    for (size_t i = 0; i < bag->ItemSize(); ++i)
        if (const BagItem* it = bag->getItemInfo(i); it && it->getIdType() == stone) n += it->getAmount();
    return static_cast<uint32_t>(std::min<uint64_t>(n, UINT32_MAX));
}

int64_t EquipmentMark::countEquipMarkMoney(int64_t money, int64_t stones, int64_t experience, int64_t need) {
    if (stones <= 0 || money < kMarkPrice) return 0;
    // One stone makes up one point of experience. With 10 stones, experience 5 and need 20, 15
    // points are missing, so all 10 stones are priced at 1500. With need 8 only 3 are used, for
    // 450. If nothing is missing the result is 0 or negative, and callers must test for that.
    const int64_t missing = need - experience;
    const int64_t cost = missing > stones ? kMarkPrice * stones : kMarkPrice * missing;
    // Money that doesn't cover the price buys as many whole stones as it can: 1000 against 1500
    // gives 6 stones for 900.
    return cost > money ? kMarkPrice * (money / kMarkPrice) : cost;
}

void EquipmentMark::preview(const BagItem* item) {
    NodePtr right = m_pDragNode.get();
    if (!right) return;
    auto levelLine = find<ZULabel>(right, kLevelLine);
    // Without an item only the level line is hidden; the other widgets keep their last contents.
    if (!item) {
        if (levelLine) levelLine->setIsVisible(false);
        return;
    }
    const int quality = ws::qualityOf(item->getIdType());
    // The equipment.
    if (NodePtr equipment = m_ImgDrag.get()) {
        if (NodePtr icon = find(equipment, 11)) {
            // Empties the icon frame so that icons don't pile up over repeated previews. This also
            // removes an effect still playing in it.
            icon->removeAllChildrenWithCleanup();
            ws::putIcon(*icon, item->getIconID(), quality);
        }
        equipment->removeChildByTag(kNameTag);
        auto name = getItemTextNode((ws::isServedQuality(quality) ? ws::colourMark(quality) : "") + item->getName(), 0, F(12));
        name->setAnchorPoint({0.5, 0});
        name->setPosition(equipment->getContentSize().width / 2, 0);
        equipment->addChild(name, 1, kNameTag);
    }
    // The level as a tier and a step.
    const int level = item->getMarkLev();
    if (levelLine) {
        levelLine->setIsVisible(true);
        // Level 0 must not reach the tier formula: (0 + 19) / 20 is 0, and subtracting 1 from the
        // unsigned index would wrap.
        if (level <= 0) {
            levelLine->setString(L("str8139") + L("str8140") + "0" + L("str8145"));
            levelLine->setColor(color_green);
        } else {
            // Level 20 gives 39 / 20 = 1, the first tier, with step 20; level 21 gives 40 / 20 =
            // 2, the second tier, with step 1. Levels above 100 stay in the last tier.
            const Tier& tier = kTiers[std::min<size_t>((static_cast<size_t>(level) + 19) / 20, std::size(kTiers)) - 1];
            levelLine->setString(L("str8139") + L(tier.name) + std::to_string((level - 1) % 20 + 1) + L("str8145"));
            levelLine->setColor(tier.colour);
        }
    }
    // The table's values.
    const TallyRecord* now = level > 0 ? tally(level) : nullptr;
    // A row holds the bonus at its level and the experience needed to reach it, so the need of the
    // current level is read from the row after it.
    const TallyRecord* next = tally(level + 1);
    const int64_t nowBonus = now ? now->nAddNum : 0;
    const int64_t need = next ? next->nNeedExp : 0;
    const int64_t nextBonus = next ? next->nAddNum : 0;
    // The end is marked by a row that exists and is all zeros. A row that isn't there doesn't
    // count as the end; the next bonus is then drawn as 0.
    const bool highest = next && next->nNeedMoney == 0 && next->nNeedExp == 0 && next->nAddNum == 0;
    showDigits(*right, kNowDigits, nowBonus, 110, 126);
    if (NodePtr notice = find(right, kTopNotice)) notice->setIsVisible(highest);
    if (highest) {
        setDigitsVisible(*right, kNextDigits, false);
    } else {
        showDigits(*right, kNextDigits, nextBonus, 110, 104);
    }
    // The experience bar.
    const int64_t experience = item->getMarkExp();
    if (NodePtr bar = find(right, kBar)) {
        bar->removeChildByTag(kFillTag);
        bar->removeChildByTag(kBarTextTag);
        const ZUSize size = bar->getContentSize();
        if (auto fill = ZUImage::imageWithFile("img/new00036.png")) {
            // The fill is cut to its share of the bar: experience 30 of 120 gives a quarter of the
            // width. A need of 0 fills the whole bar and avoids the division.
            const double width = need > 0 ? size.width * static_cast<double>(experience) / static_cast<double>(need) : size.width;
            fill->setRealRect({{0, 0}, {width, size.height}});
            fill->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            fill->setPosition(0, 0);
            bar->addChild(fill, 1, kFillTag);
        }
        const std::string shown = need > 0 ? std::to_string(experience) + "/" + std::to_string(need)
                                           : std::to_string(kBarFullText) + "/" + std::to_string(kBarFullText);
        auto text = getItemTextNode("*3" + shown, 0, F(10));
        text->setAnchorPoint({0.5, 0});
        text->setPosition(size.width / 2, -SY(2));
        bar->addChild(text, 2, kBarTextTag);
    }
    // The money and the stones of the next ordinary mark.
    const Hero* hero = Hero::getSingleton();
    const int64_t stones = GetMarkStorAmount(item);
    const int64_t cost = countEquipMarkMoney(hero ? hero->getMoney() : 0, stones, experience, need);
    if (auto money = find<ZULabel>(right, kMoneyLine)) {
        // The cost is negative when the experience is already past the need; the line then shows
        // 0.
        money->setString(L("money") + std::to_string(std::max<int64_t>(cost, 0)));
        money->setColor(cost > 0 ? color_green : color_red);
    }
    right->removeChildByTag(kMoneyIconTag);
    if (auto coin = ws::image(*right, kMoneyIconTag, "img/2001001.png", 30, 68)) coin->setScale(0.45);
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* stone = tables ? tables->getItemInfoByKey(runeStoneOf(item->getIdType())) : nullptr;
    right->removeChildByTag(kStoneIconTag);
    if (stone)
        if (auto icon = ws::image(*right, kStoneIconTag, "item/" + std::to_string(stone->icon) + ".jp", 30, 50)) icon->setScale(0.45);
    if (auto line = find<ZULabel>(right, kStoneLine)) {
        // The cost is a multiple of 150, so the division gives the exact number of stones: 900 is
        // 6.
        const int64_t used = cost > 0 ? cost / kMarkPrice : 0;
        line->setString((stone ? stone->name : std::string()) + ":" + std::to_string(used) + "/" + std::to_string(stones));
        line->setColor(cost > 0 ? color_green : color_red);
    }
    // The buttons answer every press; the click tests again.
    if (auto ordinary = find<ZUButton>(right, kOrdinaryButton)) {
        // Without stones the button gets another image and type and is not greyed; with stones but
        // a cost of 0 it keeps its normal image in grey. Each branch sets all three properties
        // because the button lives on from one preview to the next.
        if (stones <= 0) {
            ordinary->setButtonType(3);
            ordinary->setBackgroundImage(RES("img/new00068.png"));
            ordinary->setIsGrey(false);
        } else {
            ordinary->setButtonType(1);
            ordinary->setBackgroundImage(RES("img/new00031.png"));
            ordinary->setIsGrey(cost <= 0);
        }
    }
    if (auto ingot = find<ZUButton>(right, kIngotButton))
        ingot->setBackgroundImage(RES("img/new00033.png"));
}

// Tests in order: the top mark, then for the ordinary mark stones before money, for the ingot mark
// the unlock. The first test that fails answers the player and ends the click, so nothing is sent.
// The guide's count goes up before any of them.
void EquipmentMark::onClickMarkEquip(int tag) {
    GuidePoint_LuaAddCount(GUIDE_TYPE_Mark, 3);
    auto* workshop = frame();
    const std::optional<uint32_t> id = workshop ? workshop->getCurCheckEquip() : std::nullopt;
    const BagItem* item = ws::bagItem(id);
    if (!item) return;
    if (item->getMarkLev() >= kTopMark) {
        showMessage(L("str8137"));
        return;
    }
    uint32_t withIngots = 0;
    if (tag == kOrdinaryButton) {
        if (GetMarkStorAmount(item) == 0) {
            luashowConfirmationWindowPoint(L("str0466"), L("str0467"), "", WIN_AUTO_CLOSE);
            return;
        }
        const Hero* hero = Hero::getSingleton();
        // The price of one stone is enough to go on: 150 passes, 149 brings up the shop tip. The
        // test applies only while the table has a row for the next level.
        if (tally(item->getMarkLev() + 1) && (hero ? hero->getMoney() : 0) < kMarkPrice) {
            GuidePoint_shopBuyTip();
            return;
        }
    } else if (tag == kIngotButton) {
        if (!luaIsUnlock(UNLOCK_TYPE_RUNE_STONE)) {
            showMessage(formatTextKey("str0442", 41));
            return;
        }
        withIngots = 1;
    } else {
        return;
    }
    const Hero* hero = Hero::getSingleton();
    // The role set from outside comes first, then the hero; 0 is sent only when neither is there.
    const uint32_t role = m_idRole ? *m_idRole : hero ? hero->getID() : 0;
    Request(_MSG_ITEM, ITEMACT_EQUIPMARK).u8(1).u32(withIngots).u32(role).u32(*id).send();
}

void EquipmentMark::recEquipMarkMsg() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    const uint32_t scale = s->readInt();
    if (s->isShort()) return;  // a reply cut short is dropped whole
    auto* workshop = frame();
    NodePtr page = workshop ? workshop->pageNode(ws::kMarkPage) : nullptr;
    if (!page) return;
    // The price is drawn from the unlock record here, because preview doesn't touch it.
    showIngotPrice(find(page, ws::kRightBelowPage));
    // The refresh must come before the effects: preview empties the icon frame and would remove an
    // effect started earlier.
    if (const auto id = workshop->getCurCheckEquip()) workshop->onClickEquip(*id);
    NodePtr right = find(page, ws::kRightBelowPage);
    NodePtr equipment = find(right, 4);
    if (!equipment) return;
    playEffect(find(equipment, 11), 1023, kIconEffectTag);
    // The icon's effect plays for every complete reply; the panel gets one of two, so a scale of 0
    // or 1 gives the plain one and 2 the other.
    if (scale > 1) {
        playEffect(right, 1028, kScaleEffectTag);
    } else {
        playEffect(right, 1010, kPlainEffectTag);
    }
}

void EquipmentMark_setRole(uint32_t roleId) {
    if (auto* m = EquipmentMark::get()) m->roleShown(roleId);
}

// Gives other code the page's right panel; null when the module isn't there or holds no panel.
NodePtr EquipmentMark_getDragNode() {
    auto* m = EquipmentMark::get();
    return m ? m->m_pDragNode.get() : nullptr;
}
