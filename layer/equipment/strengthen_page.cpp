// Strengthening: the strengthen page's layout (module Equipmentstrengthen1), its previews, its
// costs and its two requests (the frame's functions).
#include "layer/equipment/strengthen_page.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/sys/scheduler.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/equipment/equip_make.h"
#include "layer/equipment/equipment.h"
#include "layer/equipment/equipmentstrengthen.h"
#include "layer/equipment/role_panel.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"

#include <algorithm>
#include <cmath>

LAYER_MODULE(Equipmentstrengthen1);

namespace ws = workshop;

namespace {

// The tags of the two item boxes. The star page uses the same two, so setEquipStrengthBeforeBack
// can draw on either page.
constexpr int kBeforeBox = 4, kAfterBox = 5;
constexpr int kSureButton = 9, kFastButton = 99;
constexpr int kCostCaption = 10, kPropertiesLabel = 19, kSecondCaption = 1001;
constexpr int kFigureTag = 1, kCoinTag = 2, kEventTag = 3;
constexpr int kHighlightTag = 1036;  // the highlight on a slot's icon frame
constexpr int kTopLevel = 150;       // quality 10 is full here
constexpr int kFullMark = 151;       // the after column past the top
constexpr int kExtraEffectsFrom = 140;  // quality 10 shows its third and later effects from here
// One press of the one-key button gains at most this many levels.
constexpr int kOneKeyLevels = 10;
// Below this client version strengthening ends at level 150 and quality 10 is refused.
constexpr int kVersionNewCaps = 370;
constexpr int kVersionStars = 360;
// During the event one-key steps cost 70 percent of the full price. setRightData halves the price
// of a single step instead.
constexpr double kEventOneKeyShare = 0.7;

Equipmentstrengthen* frame() { return Equipmentstrengthen::get(); }

using ws::bagItem;
using ws::heroLevel;
using ws::heroMoney;

void notice(const std::string& text, const std::optional<std::string>& pointText = std::nullopt) {
    luashowConfirmationWindowPoint(text, pointText, "", WIN_AUTO_CLOSE);
}

std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The step index of the strengthen from a level at a quality (a multiple of 0.5).
double stepIndex(int level, int quality) { return level + 0.5 * (quality - 5) * level + 1; }
// Level 10 at quality 9 has the step index 10 + 0.5 * 4 * 10 + 1 = 31, and the step costs 32 * 961
// - 64 * 31 + 532 = 29300. The lowest price is 500, at index 1, and it rises from there.
double costOfStep(double m) { return 32 * m * m - 64 * m + 532; }

// The hero-level cap of a strengthen from level L at quality Q.
bool heroCapRefuses(int level, int quality, int hero) {
    // Levels from 200 on are refused for any hero. Below that the next level may not exceed the
    // hero's: with a hero of level 80 an item at 79 passes and one at 80 is refused. Level 150 has
    // its own rule, where quality 10 needs a hero of at least 151.
    if (level > 199) return true;
    if (level == kTopLevel) return quality == 10 && hero < kTopLevel + 1;  // quality 9 passes
    return level + 1 > hero;
}

// The item record a strengthen steps up to (null when the item table has none).
const ItemInfoRecord* steppedRecord(uint32_t idType, int steps) {
    // A quality step adds 1 to the item type, so the record lies at the type plus the steps. Zero
    // steps give null, and callers then fall back on the item's own name and icon.
    const TableParser* tables = TableParser::getSingleton();
    return tables && steps > 0 ? tables->getItemInfoByKey(idType + static_cast<uint32_t>(steps)) : nullptr;
}

}  // namespace

// ---- the page

Equipmentstrengthen1* Equipmentstrengthen1::get() { return layerModule<Equipmentstrengthen1>(); }

// Builds the page without handlers or item data: bindControls attaches the presses, and the
// frame's functions fill the boxes, the properties and the costs later.
NodePtr Equipmentstrengthen1::initControl() {
    ws::PageFrame page = ws::newPageFrame();
    ZUNode& right = *page.right;
    ws::addItemBoxes(right, "");
    for (auto [tag, title, x] : {std::tuple{kSureButton, "str0128", 18.0}, std::tuple{kFastButton, "str3363", 110.0}}) {
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setContentSize({SX(85), SY(28)});
        button->setPosition(SX(x), SY(10));
        button->setTitle(L(title));
        button->setTitleFontSize(F(15));
        right.addChild(button, 1, tag);
    }
    ws::label(right, kCostCaption, L("str6158"), 12, 16, 46, ANCHOR_LEFT_BOTTOM);
    ws::label(right, kPropertiesLabel, "", 12, 12, 70, ANCHOR_LEFT_BOTTOM);
    ws::label(right, kSecondCaption, L("str5026"), 12, 106, 46);
    publish(page);
    return page.root;
}

void Equipmentstrengthen1::releaseControl() {
    forgetNodes();
}

// The handlers belong to the frame, not to this module. setRightData later swaps the first button
// between strengthening and the money prompt; the second keeps its handler.
void Equipmentstrengthen1::bindControls() {
    NodePtr right = m_pDragNode.get();
    if (!right) return;
    if (auto sure = find<ZUButton>(right, kSureButton))
        sure->luaSetSelectorOnClicked(on<&Equipmentstrengthen::onClickSure>());
    if (auto fast = find<ZUButton>(right, kFastButton))
        fast->luaSetSelectorOnClicked(on<&Equipmentstrengthen::onClickFastSure>());
}

// Draws the item through the frame, boxes first and costs after. Without a frame nothing happens.
void Equipmentstrengthen1::preview(const BagItem* item) {
    if (auto* m = frame()) {
        m->setEquipStrengthBeforeBack(item);
        m->setRightData(item);
    }
}

// ---- costs

double Equipmentstrengthen::stepCost(int level, int quality) { return costOfStep(stepIndex(level, quality)); }

bool Equipmentstrengthen::strengthenEventRuns() const { return ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_EQUIPUP); }

// Plays the one-key strengthen through without changing the item or the hero's money, and reports
// the cost, the final level, the levels gained and the quality steps. The question, the preview
// and the request all rest on this result. Only a null item gives no value.
std::optional<FastCost> Equipmentstrengthen::getMoneyFastCost(const BagItem* item) const {
    if (!item) return std::nullopt;
    const int start = item->getusUpLev();
    int quality = ws::qualityOf(item->getIdType());
    FastCost out{0, start, 0, 0};
    if (!ws::isServedQuality(quality)) return out;  // no rule: nothing is taken
    const bool event = strengthenEventRuns();
    const bool older = CLIENT_VERSION() < kVersionNewCaps;
    const int hero = heroLevel();
    int64_t left = heroMoney();
    int level = start;
    for (;;) {
        const double full = stepCost(level, quality);
        // The event's share is rounded down for each step, not once for the sum, so the total can
        // be lower than 70 percent of the summed prices.
        const int64_t cost = event ? static_cast<int64_t>(std::floor(full * kEventOneKeyShare)) : static_cast<int64_t>(full);
        // Stops before a step the remaining money cannot pay, so the cost never exceeds what the
        // hero has. A first step out of reach gives 0 gained.
        if (left < cost) break;
        left -= cost;
        ++level;
        ++out.gained;
        // The level has already been raised here. Going past the ceiling moves the item to the
        // next quality 11 levels down: with a ceiling of 150, 151 becomes 140, and the next price
        // uses the new quality.
        if (const auto ceiling = ws::levelCeiling(quality); ceiling && level > *ceiling) {
            ++quality;
            level -= 11;
            ++out.steps;
        }
        if (older && level == kTopLevel) break;
        // Ends when the level meets the hero's. An item that started above 140 stops there only at
        // quality 10, so it can pass through quality 9 on the way. The test comes after a step, so
        // a cap on the starting level is left to refusedByCaps.
        if (start > 140 ? level == hero && quality == 10 : level == hero) break;
        if (out.gained == kOneKeyLevels) break;
    }
    // What the paid steps have taken together.
    out.money = heroMoney() - left;
    out.level = level;
    return out;
}

// ---- the before and after boxes

void Equipmentstrengthen::setEquipStrengthBeforeBack(const BagItem* item, int mark, int addQua) {
    // Fills both boxes: the first with the item as it is, the second one step on. After a
    // strengthen, mark is the number of levels gained and addQua the quality steps among them, so
    // the boxes move on before the bag has changed. The star page shares the clearing and then
    // takes its own branch.
    NodePtr right = selectedRight();
    if (!right) {
        // If the page has no right half yet, ControlOperating is called and the page is asked for
        // once more.
        ControlOperating();
        right = selectedRight();
    }
    if (!right) return;
    const bool starPage = selectedPage() == ws::kStarPage;
    const int quality = item ? ws::qualityOf(item->getIdType()) : 0;
    NodePtr boxes[] = {find(right, kBeforeBox), find(right, kAfterBox)};
    // No item, or one the workshop does not serve: the boxes stay empty.
    for (const NodePtr& box : boxes) {
        if (!box) continue;
        for (const NodePtr& child : box->getChildren()) {
            // Takes only the child with tag 1 off an image, so the image itself stays for the next
            // item.
            if (child->kind() == NodeKind::Image) child->removeChildByTag(1);
            if (auto text = ZUTypeCast::castNodeToLabel(child)) {
                text->removeAllChildrenWithCleanup();
                text->setString("");
            }
        }
    }
    // On the star page this holder contains the gain labels, which setEquipmentProperties_Refine
    // looks up again, so they must not be removed.
    if (NodePtr properties = find(right, kPropertiesLabel); properties && !starPage) properties->removeAllChildrenWithCleanup();
    if (!item || !ws::isServedQuality(quality)) return;

    const int level = item->getusUpLev();
    if (starPage) {
        // Stars above the top count as none, and so do stars on a client below the star version.
        const int stars = CLIENT_VERSION() >= kVersionStars && item->getStarLevel() <= m_nMaxStar ? item->getStarLevel() : 0;
        for (int column = 1; column <= 2; ++column) {
            NodePtr box = boxes[column - 1];
            if (!box) continue;
            if (NodePtr icon = find(box, column == 1 ? 11 : 12)) ws::putIcon(*icon, item->getIconID(), quality);
            if (NodePtr name = find(box, column == 1 ? 13 : 14))
                ws::setRichText(*name, ws::colourMark(quality) + item->getName(), 12);
        }
        if (auto now = find<ZULabel>(boxes[0], 15)) {
            now->setString("");
            AddStar(*now, stars);
        }
        if (auto next = find<ZULabel>(boxes[1], 16)) {
            if (stars >= m_nMaxStar) {
                // The timer stops first, since a later tick would toggle the label again. The
                // label is then made visible because the last tick may have hidden it.
                stopTwinkle();
                next->removeAllChildrenWithCleanup();
                next->setString(L("strke000049"));
                next->setIsVisible(true);
            } else {
                // Clears the top-star text that an earlier item may have left before the images
                // are added.
                next->setString("");
                AddStar(*next, stars + 1);
                // A redraw while the blinking runs keeps the running timer, so there is one timer
                // and its rhythm is not disturbed.
                if (!m_twinkle.running()) m_screen.every<&Equipmentstrengthen::updateTwinkleTime>(m_twinkle, 0.5);
            }
        }
        setEquipmentProperties_Refine(*item, level);
        return;
    }

    ItemProcessor* bag = ItemProcessor::getSingleton();
    for (int column = 1; column <= 2; ++column) {
        // With mark 0 an item at level 10 shows 10 and 11; after one strengthen, with mark 1, it
        // shows 11 and 12.
        int shownLevel = level + (column - 1) + mark - 11 * addQua;
        if (const auto ceiling = ws::levelCeiling(quality + addQua); ceiling && shownLevel > *ceiling) {
            // The step stays in force for the second column. At level 150 with a ceiling of 150
            // and mark 1, the first column finds 151 and becomes 140 of the next quality; the
            // second then computes 150 + 1 + 1 - 11 = 141.
            ++addQua;
            shownLevel -= 11;
        }
        const int shownQuality = quality + addQua;
        const ItemInfoRecord* stepped = steppedRecord(item->getIdType(), addQua);
        const BagItem* listed = item;
        int listedLevel = shownLevel;
        // A stepped item is listed from the next quality's record, put into an item the bag hands
        // out without an id. If there is no record or no such item, the selected item is listed
        // with the 11 levels per step added back, so its figures go on from the old quality.
        if (addQua > 0) {
            BagItem* scratch = bag ? bag->getItem() : nullptr;
            if (scratch && stepped) {
                scratch->setItemtypeInfo(*stepped);
                listed = scratch;
            } else {
                listedLevel = shownLevel + 11 * addQua;
            }
        }
        NodePtr box = boxes[column - 1];
        if (!box) continue;
        if (NodePtr icon = find(box, column == 1 ? 11 : 12))
            ws::putIcon(*icon, stepped ? stepped->icon : item->getIconID(), shownQuality);
        if (NodePtr name = find(box, column == 1 ? 13 : 14))
            ws::setRichText(*name, ws::colourMark(shownQuality) + (stepped ? stepped->name : item->getName()), 12);
        if (NodePtr levelLabel = find(box, column == 1 ? 15 : 16)) {
            // One past the top has no level to show, so the second column gets a closing text.
            const std::string text = column == 2 && shownLevel == kFullMark
                                         ? "*5" + L("strke000056")
                                         : ws::colourMark(shownQuality) + ws::qualityWord(shownQuality) + L("str6217") +
                                               std::to_string(shownLevel) + L("str5016");
            ws::setRichText(*levelLabel, text, 12);
        }
        // Both items are passed on: the listed one for names and growth, the selected one for its
        // stars at quality 10.
        setEquipmentProperties(*listed, listedLevel, column, *item, shownQuality);
    }
}

void Equipmentstrengthen::setEquipmentProperties(const BagItem& listed, int level, int column, const BagItem& selected,
                                                int quality) {
    NodePtr right = selectedRight();
    NodePtr holder = find(right, kPropertiesLabel);
    if (!holder) return;
    // Each column is a child under its own number, so drawing one leaves the other in place.
    holder->removeChildByTag(column);
    std::string text = " *6" + L(column == 1 ? "str0091" : "str0092") + "_";
    int64_t bonus1 = 0, bonus2 = 0;
    if (CLIENT_VERSION() >= kVersionStars) {
        // At quality 10 the stars and the slot come from the selected item, at other qualities
        // from the listed one.
        const BagItem& source = quality == 10 ? selected : listed;
        const int stars = source.getStarLevel() > m_nMaxStar ? 0 : source.getStarLevel();
        const TableParser* tables = TableParser::getSingleton();
        if (stars > 0 && tables)
            if (const EquipmentStarRecord* row = tables->getEquipmentStarByKey(stars * 10000u + source.getPostion())) {
                bonus1 = row->attrdata_1;
                bonus2 = row->attrdata_2;
            }
    }
    const bool newNames = CLIENT_VERSION() >= kVersionNewCaps;
    // In these cases a closing text replaces the figures of the effects: at level 151, and on
    // older clients from level 140 at quality 10.
    const bool full = level == kFullMark || (quality == 10 && level >= kExtraEffectsFrom && !newNames);
    for (int k = 0; k < listed.getEffectAmount(); ++k) {
        const std::string name = newNames ? listed.getNewEffectNameByPos(k) : listed.getEffectNameByPos(k);
        if (name.empty()) continue;
        const int64_t growth = listed.GetStrengthenAdd(k), base = listed.getParamByPos(k);
        std::string value;
        if (full) {
            value = L("strke000056");
        } else if (k < 2) {
            // The first two effects grow from level 1 and include the star bonus. At level 11, a
            // growth of 5 and a base of 100 give 10 * 5 + 100 = 150 before the bonus.
            value = std::to_string((level - 1) * growth + base + (k == 0 ? bonus1 : bonus2));
        } else if (quality == 10 && level >= kExtraEffectsFrom) {
            // Later effects grow from level 140: there they show their base alone, at 143 the base
            // plus three times the growth. Below that, or at another quality, they are left out.
            value = std::to_string((level - kExtraEffectsFrom) * growth + base);
        } else {
            continue;
        }
        text += name + " +" + value + "_";
    }
    // The item has just become quality 10: its extra effects are announced (the first shows).
    if (m_IsOnClickSure == 1 && column == 1 && quality == 10 && level == kExtraEffectsFrom)
        for (int k = 2; k < listed.getEffectAmount(); ++k)
            if (const std::string name = listed.getEffectNameByPos(k); !name.empty())
                notice(formatTextKey("strke000087", withoutBlanks(name)));
    // The flag lasts for one drawn column. onClickSure sets it just before the boxes are drawn, so
    // the new effects are announced once per press and not at a later redraw.
    m_IsOnClickSure = 0;
    auto node = getItemTextNode(text, 0, F(12));
    node->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    node->setPosition(SX(column == 1 ? 0 : 100), 0);
    holder->addChild(node, 0, column);
}

// ---- the cost, the buttons and the money

void Equipmentstrengthen::setRightData(const BagItem* item, int mark) {
    // Shows the price of the next step and the money left, and sets the buttons to match. The mark
    // says what has just been done: 0 nothing, 1 one strengthen, 2 a one-key strengthen. The bag
    // and the money may not have changed yet, so marks 1 and 2 work out the state after the step.
    NodePtr right = selectedRight();
    if (!right) return;
    auto caption = find<ZULabel>(right, kCostCaption);
    if (caption) caption->removeAllChildrenWithCleanup();
    if (!item) return;
    const int level = item->getusUpLev();
    const int quality = ws::qualityOf(item->getIdType());
    const bool served = ws::isServedQuality(quality);
    // Outside the served qualities the level itself is the step index.
    const double now = served ? stepCost(level, quality) : costOfStep(level);
    double next = now;
    int shownLevel = level, shownQuality = quality;
    int64_t spent = 0;
    if (served && mark == 1) {
        shownLevel = level + 1;
        if (const auto ceiling = ws::levelCeiling(quality); ceiling && level >= *ceiling) {
            shownQuality = quality + 1;
            // One level up and 11 down: 150 becomes 140 when the ceiling is 150.
            shownLevel = level - 10;
        }
        next = stepCost(shownLevel, shownQuality);
    } else if (served && mark == 2) {
        const auto fast = getMoneyFastCost(item);
        // The item is not null here, the one case in which getMoneyFastCost gives no value.
        shownLevel = fast->level;
        shownQuality = quality + fast->steps;
        spent = fast->money;
        next = stepCost(shownLevel, shownQuality);
    }
    int64_t cost1 = static_cast<int64_t>(std::floor(now)), cost2 = static_cast<int64_t>(std::floor(next));
    const bool event = strengthenEventRuns();
    if (event) {
        // The event halves the price after rounding, and the integer division drops the rest:
        // 29301 becomes 14650.
        cost1 /= 2;
        cost2 /= 2;
    }
    // Takes off what the step just made costs, so the display does not wait for the server. With
    // 100000 and a step of 29300 it shows 70700. The one-key sum already contains its event share.
    const int64_t moneyLeft = heroMoney() - (mark == 1 ? cost1 : mark == 2 ? spent : 0);
    const int64_t shown = mark == 0 ? cost1 : cost2;
    const bool shortOfMoney = shown > moneyLeft;
    // The price of the next step is compared with the money left after this one. onClickSure,
    // onClickFastSure and returnByFastSure read this flag before anything is sent.
    m_isEquip = shortOfMoney ? 1 : 0;
    auto sure = find<ZUButton>(right, kSureButton);
    auto fast = find<ZUButton>(right, kFastButton);
    if (sure) {
        if (shortOfMoney) {
            sure->setTitle(L("str6159"));
            sure->setTitleFontSize(F(15));
            // The same button changes its job when money is short, so the other branch must set
            // both title and handler back.
            sure->luaSetSelectorOnClicked(on<&Equipmentstrengthen::getMoney>());
        } else {
            sure->setButtonType(ZUButton::EnumBtnType9Atlas);
            sure->setTitle(L("str0128"));
            sure->luaSetSelectorOnClicked(on<&Equipmentstrengthen::onClickSure>());
        }
    }
    // Grey is only the look here; the handler remains, and onClickFastSure leads to the money
    // prompt itself.
    if (fast) fast->setButtonType(shortOfMoney ? ZUButton::EnumBtnTypeAsh : ZUButton::EnumBtnType9Atlas);
    if (caption) {
        caption->setString(L("strke000001") + " ");
        const bool older = CLIENT_VERSION() < kVersionNewCaps;
        // No price at the end of the road: quality 10 at level 150, and on older clients also
        // quality 9 at 150 and quality 10 from 140 on.
        const bool topped = (shownQuality == 10 && shownLevel >= kExtraEffectsFrom && older) ||
                            (shownQuality == 9 && shownLevel == kTopLevel && older) ||
                            (shownQuality == 10 && shownLevel == kTopLevel);
        auto figure = ws::label(*caption, kFigureTag, topped ? L("strke000056") : std::to_string(shown), 12, 70, 0,
                                ANCHOR_LEFT_BOTTOM);
        figure->setColor(shortOfMoney ? color_red : color_white);
        if (auto coin = ws::image(*caption, kCoinTag, "img/2001001.png", 125, 8)) coin->setScale(0.5);
        if (event) ws::label(*caption, kEventTag, "(" + L("str6292") + ")", 12, 140, 0, ANCHOR_LEFT_BOTTOM)->setColor(color_red);
    }
    showMoney(moneyLeft);
    if (NodePtr second = find(right, kSecondCaption)) second->setIsVisible(false);
}

// ---- the presses

namespace {

// The caps of a strengthen: the older clients' top and the hero's level. True (and the notice
// shown) when they refuse.
bool refusedByCaps(const BagItem& item, bool withVersionCap) {
    const int level = item.getusUpLev(), quality = ws::qualityOf(item.getIdType());
    // The version's cap is tested before the hero's, so an older client at the top gets that
    // notice whatever the hero's level. returnByFastSure passes false and repeats only the hero's
    // cap.
    if (withVersionCap && CLIENT_VERSION() < kVersionNewCaps && (level >= kTopLevel || quality == 10)) {
        notice(L("strke000084"));
        return true;
    }
    if (heroCapRefuses(level, quality, heroLevel())) {
        notice(L("str0458"), L("str0459"));
        return true;
    }
    return false;
}

}  // namespace

// Shows the result of one strengthen at once and sends the request last. The item in the bag is
// not changed here.
void Equipmentstrengthen::onClickSure(int) {
    // Counts the press for the guide even if a cap or a lack of money stops it below.
    GuidePoint_LuaAddCount(GUIDE_TYPE_Strong, 2);
    if (m_isEquip == 1) return;
    Globalfunc_m_getmoney_mark();
    Equips_setmoney_true();
    const BagItem* item = bagItem(nCurCheckEquip);
    if (!item || refusedByCaps(*item, true)) return;
    const uint32_t id = item->getID();
    // Must precede the drawing of the boxes: setEquipmentProperties reads the flag to announce new
    // effects and then clears it.
    m_IsOnClickSure = 1;
    setEquipStrengthBeforeBack(item, 1);
    setRightData(item, 1);
    ws::playResultAnimation(m_resultAnimation, 1009);
    // What the list shows until the bag is read again: one level on, or the next quality.
    const int level = item->getusUpLev(), quality = ws::qualityOf(item->getIdType());
    const auto ceiling = ws::levelCeiling(quality);
    const bool steps = ceiling && level >= *ceiling;
    // An item at 75 below its ceiling is previewed at 76 with the same type. At a ceiling of 150
    // it becomes the next type at 140, the same step the boxes show.
    m_preview = StrengthenPreview{id, item->getIdType() + (steps ? 1u : 0u), steps ? level - 10 : level + 1};
    redrawSlot(selectedBox(), id, m_preview->idType, m_preview->level);
    Request(_MSG_MATERIALMADE, EQUIPMADE_EQUIPSTRENGTHEN_OK).u32(id).send();
}

// Asks before it spends: the simulated result goes into a question, and the request is sent only
// from returnByFastSure.
void Equipmentstrengthen::onClickFastSure(int tag) {
    if (m_isEquip == 1) {
        getMoney(tag);
        return;
    }
    const BagItem* item = bagItem(nCurCheckEquip);
    if (!item || refusedByCaps(*item, true)) return;
    const auto fast = getMoneyFastCost(item);
    if (!fast) return;
    const int quality = ws::qualityOf(item->getIdType());
    // Describes one state of the item for the question; a quality without a rule gives an empty
    // text.
    auto state = [](int q, const std::string& name, int level) {
        if (!ws::isServedQuality(q)) return std::string();
        return ws::colourMark(q) + name + " " + ws::oneKeyWord(q) + std::to_string(level) + L("str5016") + "*0";
    };
    const TableParser* tables = TableParser::getSingleton();
    // With no quality step this is the item's own type, so the name stays as it is. A missing
    // record leaves the name out.
    const ItemInfoRecord* after = tables ? tables->getItemInfoByKey(item->getIdType() + static_cast<uint32_t>(fast->steps)) : nullptr;
    const std::string cost = "*6" + std::to_string(fast->money) + L("str0139") + "*0";
    const std::string text = formatTextKey("str20089", cost, state(quality, item->getName(), item->getusUpLev()),
                                           state(quality + fast->steps, after ? after->name : std::string(), fast->level));
    luashowConfirmationWindow(text, WIN_YES_NO, on<&Equipmentstrengthen::returnByFastSure>());
}

// The item, the hero's cap and the cost are worked out again after the yes, since they may have
// changed while the question was open.
void Equipmentstrengthen::returnByFastSure(int pressed) {
    if (pressed != 1 || m_isEquip == 1) return;
    const BagItem* item = bagItem(nCurCheckEquip);
    if (!item || refusedByCaps(*item, false)) return;
    const auto fast = getMoneyFastCost(item);
    if (!fast) return;
    const uint32_t id = item->getID();
    const int level = item->getusUpLev(), quality = ws::qualityOf(item->getIdType());
    // The mark is the number of levels gained. From 148 with a ceiling of 150, ten steps end at
    // 147 one quality up: 147 - 148 + 11 = 10, and the first box shows 148 + 10 - 11 = 147.
    setEquipStrengthBeforeBack(item, fast->level - level + 11 * fast->steps, fast->steps);
    setRightData(item, 2);
    // Announces the third effect when the steps carry a quality 9 item past 150 on a newer client.
    // From 148, two levels reach 150 and say nothing; three make 151 and show the notice.
    if (CLIENT_VERSION() >= kVersionNewCaps && quality == 9 && level > 140 && level + fast->gained > kTopLevel)
        notice(formatTextKey("strke000087", withoutBlanks(item->getEffectNameByPos(2))));
    ws::playResultAnimation(m_resultAnimation, 1009);
    m_preview = StrengthenPreview{id, item->getIdType() + static_cast<uint32_t>(fast->steps), fast->level};
    redrawSlot(selectedBox(), id, m_preview->idType, m_preview->level);
    Request(_MSG_MATERIALMADE, EQUIPMADE_RAPID_STRENGTHEN).u8(1).u32(id).send();
}

// The mark lets one press through and is taken down, so further presses do nothing until it is set
// again.
void Equipmentstrengthen::getMoney(int) {
    if (!m_getmoney_mark) return;
    m_getmoney_mark = false;
    GuidePoint_shopBuyTipqh();
}

// ---- the highlight in the role list

namespace {
// The panel the highlight looks in: the box's page, or the kept role page while one is kept.
NodePtr highlightPanel(const ZUPageScrollBox& box, std::optional<int> keptPage) {
    // The kept page counts from 1 and the panels' tags from 0, so kept page 2 is the panel with
    // tag 1.
    return box.getChildByTag(keptPage ? *keptPage - 1 : box.getPageIndex());
}
}  // namespace

// Moves the highlight to the slot that holds the selected item. If the panel shown does not
// contain the item, the present highlight stays where it is.
void Equipmentstrengthen::CheckEquipAniNode(const std::shared_ptr<ZUPageScrollBox>& box) {
    if (!box || !nCurCheckEquip) return;
    NodePtr panel = highlightPanel(*box, m_nLeftPage);
    if (!panel) return;
    for (int slot = 1; slot <= 6; ++slot) {
        // Slots 1 to 6 have cells tagged 4 to 9 and icon frames tagged 10 to 15. The item in a
        // cell carries its id as its tag, which is how its slot is found.
        NodePtr cell = find(panel, 3 + slot);
        if (!cell || !find(cell, static_cast<int>(*nCurCheckEquip))) continue;
        // The old highlight goes first, so two slots are not lit together.
        if (NodePtr old = pAniNode.get()) old->removeFromParentAndCleanup();
        NodePtr icon = find(cell, 9 + slot);
        auto glow = ANIMATION(1036, 1036);
        if (!icon || !glow) return;
        glow->setFPS(10);
        ws::centreIn(*icon, glow, 2, kHighlightTag);
        pAniNode = NodePtr(glow);
        return;
    }
}

// Draws the item's slot with a type and level the bag does not have yet, for the preview after a
// press. It does nothing until a highlight has been set.
void Equipmentstrengthen::redrawSlot(const std::shared_ptr<ZUPageScrollBox>& box, uint32_t itemId, uint32_t idType, int level) {
    const BagItem* item = bagItem(itemId);
    if (!box || !item || !pAniNode) return;
    NodePtr panel = highlightPanel(*box, m_nLeftPage);
    if (!panel) return;
    const TableParser* tables = TableParser::getSingleton();
    // The table is asked only when the type has changed; otherwise, or without a record, the
    // item's own name and icon serve.
    const ItemInfoRecord* record = idType != item->getIdType() && tables ? tables->getItemInfoByKey(idType) : nullptr;
    const SlotView view{itemId, idType, record ? record->name : item->getName(), record ? record->icon : item->getIconID(), level};
    for (int slot = 1; slot <= 6; ++slot) {
        NodePtr cell = find(panel, 3 + slot);
        if (cell && find(cell, static_cast<int>(itemId))) {
            Equipmentstrengthen2::fillSlot(*panel, slot, view);
            return;
        }
    }
}

// ---- the guides' view of the page

NodePtr Equipmentstrengthen1_getPage() {
    auto* m = Equipmentstrengthen1::get();
    return m ? m->m_pPage.get() : nullptr;
}

NodePtr Equipmentstrengthen1_getDragNode() {
    auto* m = Equipmentstrengthen1::get();
    return m ? m->m_pDragNode.get() : nullptr;
}

// Gives no value when the frame or the item is missing. An item of an unserved quality does give a
// result, with nothing gained and no cost.
std::optional<FastCost> Equipmentstrengthen_getMoneyFastCost(uint32_t itemId) {
    const BagItem* item = bagItem(itemId);
    const auto* m = frame();
    return m && item ? m->getMoneyFastCost(item) : std::nullopt;
}
