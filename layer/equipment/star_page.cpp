// Star advance: the star page's displays, its request and reply, the suit star of a role and the
// suit button (the frame's functions; the page's layout is refine_page.cpp).
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/sys/scheduler.h"
#include "layer/equipment/equipment.h"
#include "layer/equipment/equipmentstrengthen.h"
#include "layer/equipment/suit_window.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/guild.h"
#include "layer/lottery/lottery.h"

#include <charconv>

namespace ws = workshop;

namespace {

// Below this client version setStarItemInfo returns at once and leaves m_StarItemInfo as it was.
constexpr int kVersionStars = 360;
constexpr int kSuitPieces = 6;
constexpr double kStarWidth = 16, kStarHeight = 25;
constexpr const char* kStarImage = "2.6/jinglian/new01231.png";
constexpr const char* kNotReadyImage = "2.6/jinglian/new01233.pn";
constexpr int kNotReadyTag = 1211;
// Tags of the children setRightData_Refine hangs on the material label. It strips the label's
// children before drawing, so the tags are free again at the next refresh.
constexpr int kOwnedTag = 1771, kNeedTag = 1772, kMaterialIconTag = 1773;
constexpr int kFigureTag = 1, kCoinTag = 2;
// The two colours updateTwinkleTime alternates on the gain figures: green on even ticks, grey on
// odd ones.
constexpr ZUColor kGainGreen{60, 255, 0, 255};
constexpr ZUColor kGainGrey{134, 134, 134, 255};

using ws::bagItem;
using ws::heroMoney;

// The star level as the page counts it: a level above the top counts as none.
int starsOf(const BagItem& item) { return item.getStarLevel() > Equipmentstrengthen::m_nMaxStar ? 0 : item.getStarLevel(); }

// A sum of money in ten thousands, as short as it goes: 50000 gives "5", 15000 gives "1.5".
std::string tenThousands(uint32_t money) {
    // Whole multiples take the integer path, so 150000 gives "15" without going through a double.
    if (money % 10000 == 0) return std::to_string(money / 10000);
    char buffer[32];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // double, so 12345 gives "1.2345" and no trailing zeros appear. If the conversion reports an
    // error, the whole ten thousands are returned.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, money / 10000.0);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(money / 10000);
}

// An estimate of a line's width in design units, for placing the gains beside it.
double lineWidth(const std::string& text, double fontSize) {
    // Counts UTF-8 characters, not bytes: a continuation byte has the top bits 10 and is skipped.
    // "Attack 3995" has 11 characters, so at size 12 it is taken as 11 * 12 * 0.6 = 79.2 units
    // wide.
    size_t characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return static_cast<double>(characters) * fontSize * 0.6;
}

// Puts a figure on a caption as a child, at its own x and colour. The caption keeps its own text,
// and clearing the caption's children removes the figure.
void setFigure(ZULabel& caption, const std::string& text, bool red, double x) {
    ws::label(caption, kFigureTag, text, 12, x, 0, ANCHOR_LEFT_BOTTOM)->setColor(red ? color_red : color_white);
}

}  // namespace

// ---- the next star's row

void Equipmentstrengthen::setStarItemInfo(const BagItem* item) {
    // Looks up the row of the star after the item's present one and keeps a copy in
    // m_StarItemInfo, which the property lines, the requirements and the advance read. It
    // therefore has to run for the selected item before them. After a null item or a failed lookup
    // the field is empty.
    if (CLIENT_VERSION() < kVersionStars) return;
    m_StarItemInfo.reset();
    const TableParser* tables = TableParser::getSingleton();
    if (!item || !tables) return;
    // The key is the next star times 10000 plus the slot, with 10 more for quality 10. A quality 9
    // item in slot 1 with two stars asks for 30001; a quality 10 item in slot 2 with one star asks
    // for 20012.
    const uint32_t key = (starsOf(*item) + 1) * 10000u + static_cast<uint32_t>(item->getPostion()) +
                         (ws::qualityOf(item->getIdType()) == 10 ? 10u : 0u);
    const EquipmentStarRecord* row = tables->getEquipmentStarByKey(key);
    if (!row) return;
    m_StarItemInfo = *row;
    // Changes the kept copy, not the table: a row beyond the top star counts as star 0 here.
    if (m_StarItemInfo->star > static_cast<uint32_t>(m_nMaxStar)) m_StarItemInfo->star = 0;
}

// Redraws a row of stars from nothing. The old images go first, so a count outside 1 to 5 leaves
// the node empty. Images take the tags 1 to stars and stand 16 units apart, so three stars give a
// content width of SX(48).
void Equipmentstrengthen::AddStar(ZUNode& node, int stars) {
    node.removeAllChildrenWithCleanup();
    if (stars < 1 || stars > 5) return;
    for (int i = 0; i < stars; ++i)
        if (auto star = ZUImage::imageWithFile(kStarImage)) {
            star->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            star->setPosition(SX(i * kStarWidth), 0);
            node.addChild(star, 0, i + 1);
        }
    node.setContentSize({SX(stars * kStarWidth), SY(kStarHeight)});
}

// ---- the property lines and their gains

void Equipmentstrengthen::setEquipmentProperties_Refine(const BagItem& item, int level) {
    // Draws the two property lines with the present star's bonus included, and beside them what
    // the next star adds. It relies on m_StarItemInfo belonging to the same item.
    NodePtr right = selectedRight();
    NodePtr lines = find(right, 19);
    if (!lines) return;
    // At the top star a missing next row is normal, so the lines stay visible and the gains show a
    // placeholder text.
    const bool full = starsOf(item) >= m_nMaxStar;
    // No row for the next star: nothing to show.
    if (!m_StarItemInfo && !full) {
        lines->setIsVisible(false);
        return;
    }
    lines->setIsVisible(true);
    lines->setPosition(right->getContentSize().width / 2, lines->getPosition().y);
    int64_t now1 = 0, now2 = 0;
    const TableParser* tables = TableParser::getSingleton();
    // The present bonus is read at the item's own star and slot, without the 10 that the next
    // row's key gets for quality 10. Without stars, or without a row, both bonuses stay 0.
    if (item.getStarLevel() > 0 && tables)
        if (const EquipmentStarRecord* row = tables->getEquipmentStarByKey(item.getStarLevel() * 10000u + item.getPostion())) {
            now1 = row->attrdata_1;
            now2 = row->attrdata_2;
        }
    // The value is (level - 1) times the growth per level, plus the base, plus the star bonus. The
    // growth is widened to 64 bits before multiplying.
    const std::string upper = item.getEffectNameByPos(0) + " " +
                              std::to_string((level - 1) * int64_t{item.GetStrengthenAdd(0)} + item.getParamByPos(0) + now1);
    const std::string lower = item.getEffectNameByPos(1) + " " +
                              std::to_string((level - 1) * int64_t{item.GetStrengthenAdd(1)} + item.getParamByPos(1) + now2);
    // The lines are created anew on each pass, so the earlier two come off first; otherwise texts
    // would lie over each other under the same tags.
    lines->removeChildByTag(10001);
    lines->removeChildByTag(10002);
    ws::label(*lines, 10001, upper, 12, 0, 16, ANCHOR_LEFT_BOTTOM);
    ws::label(*lines, 10002, lower, 12, 0, 0, ANCHOR_LEFT_BOTTOM);
    std::string gain1 = L("str0529"), gain2 = L("str0529");
    if (!full) {
        const EquipmentStarRecord& next = *m_StarItemInfo;
        // The rows hold totals, so the gain is the difference of two rows: 4500 after 3000 shows
        // 1500. Unless both present bonuses are above 0, the next row's totals are shown whole.
        const bool both = now1 > 0 && now2 > 0;
        gain1 = std::to_string(next.attrdata_1 - (both ? now1 : 0));
        gain2 = std::to_string(next.attrdata_2 - (both ? now2 : 0));
    }
    NodePtr gains = find(lines, 100);
    if (!gains) return;
    if (auto up = find<ZULabel>(gains, 111)) up->setString("+ " + gain1);
    if (auto down = find<ZULabel>(gains, 110)) down->setString("+ " + gain2);
    // The gains stand 5 units right of the wider line. With "Attack 3995" at 79.2 and "Defence
    // 2756" at 86.4 they start at 91.4, and the holder's width is then set to cover lines and
    // gains together.
    const double wider = std::max(lineWidth(upper, 12), lineWidth(lower, 12));
    gains->setPosition(SX(wider + 5), 0);
    lines->setContentSize({SX(wider + 5) + gains->getContentSize().width, lines->getContentSize().height});
}

// ---- requirements, cost and material

void Equipmentstrengthen::setRightData_Refine(const BagItem* item) {
    // Fills the requirements, the cost, the material count and the advance button from
    // m_StarItemInfo, and decides which handler the button carries.
    NodePtr right = selectedRight();
    if (!right) return;
    auto heading = find<ZULabel>(right, 21);
    auto levelCaption = find<ZULabel>(right, 20);
    auto costCaption = find<ZULabel>(right, 10);
    auto material = find<ZULabel>(right, 1001);
    auto advance = find<ZUButton>(right, 9);
    NodePtr after = find(right, 5);
    // Old figures and the not-ready mark are removed before the early return below, so an item
    // without a next row does not keep the figures of the item shown before it.
    for (const auto& caption : {levelCaption, costCaption, material})
        if (caption) caption->removeAllChildrenWithCleanup();
    if (after) after->removeChildByTag(kNotReadyTag);
    const bool full = item && starsOf(*item) >= m_nMaxStar;
    // Without an item, or without a row for its next star, the requirements stay empty.
    if (!item || (!m_StarItemInfo && !full)) {
        if (heading) heading->setString("");
        if (material) material->setString("");
        return;
    }
    const std::optional<EquipmentStarRecord>& next = m_StarItemInfo;
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* stone = next && tables ? tables->getItemInfoByKey(next->itemtypeid) : nullptr;
    const int level = item->getusUpLev(), quality = ws::qualityOf(item->getIdType());
    // True when the item falls short in level or in quality. It colours the level figure red and
    // is one of the reasons for the not-ready mark.
    const bool belowAsked = next && (level < static_cast<int>(next->level) || quality < static_cast<int>(next->leveltype));
    if (heading) heading->setString(L("strke000003"));
    if (levelCaption) {
        levelCaption->setString(L("strke000004"));
        setFigure(*levelCaption, full ? L("str0529") : formatTextKey("strke000005", next->level), belowAsked, 60);
    }
    // The grey look at the top star does not take the handler away: a press still reaches
    // onClickRefine, which answers with a notice.
    if (advance) advance->setButtonType(full ? ZUButton::EnumBtnTypeAsh : ZUButton::EnumBtnType9Atlas);
    const int64_t money = heroMoney();
    showMoney(money);
    // Without a next row the price is 0, so the button keeps the advance and not the money prompt.
    const int64_t asked = next ? next->money : 0;
    if (advance) {
        advance->setIsVisible(true);
        // The title, the handler and m_isEquip change together. The strengthen presses read
        // m_isEquip too, so a new branch here must set it as well.
        if (asked > money) {
            m_isEquip = 1;
            advance->setTitle(L("str6159"));
            advance->luaSetSelectorOnClicked(on<&Equipmentstrengthen::getMoney>());
        } else {
            m_isEquip = 0;
            advance->setTitle(L("strke000002"));
            advance->luaSetSelectorOnClicked(on<&Equipmentstrengthen::onClickRefine>());
        }
    }
    if (costCaption) {
        costCaption->setString(L("strke000001") + " ");
        // The price appears only if the stone's item record is known; at the top star a
        // placeholder text stands in its place. The full case is tested first because next may
        // then be empty.
        if (full || (next && stone)) {
            setFigure(*costCaption, full ? L("str0529") : tenThousands(next->money) + L("strdov00063"), asked > money, 70);
            if (auto coin = ws::image(*costCaption, kCoinTag, "img/2001001.png", 125, 8)) coin->setScale(0.5);
        }
    }
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const uint32_t owned = next && bag ? bag->getItemQuantityWithTypeID(next->itemtypeid) : 0;
    if (material) {
        const std::string name = stone ? stone->name : std::string();
        material->setString(name);
        if (!name.empty() && next) {
            if (!full) ws::label(*material, kOwnedTag, std::to_string(owned), 12, 90, 0, ANCHOR_LEFT_BOTTOM)
                           ->setColor(next->num > owned ? color_red : color_white);
            ws::label(*material, kNeedTag, "/" + std::to_string(next->num), 12, 110, 0, ANCHOR_LEFT_BOTTOM);
        }
        if (stone) {
            auto box = ws::frame(*material, kMaterialIconTag, 20, 20, 140, 0, ZUDragNode::EnumFrameTypeListNormal);
            if (auto icon = ws::image(*box, 1, "item/" + std::to_string(stone->icon) + ".jpg", 10, 10)) icon->setScale(0.4);
        }
    }
    // Any single shortfall brings the mark: level, quality, money or the number of stones. It is a
    // display only and does not block the press.
    if (after && next && (belowAsked || money < asked || next->num > owned))
        if (auto mark = ZUImage::imageWithFile(kNotReadyImage)) ws::centreIn(*after, mark, 3, kNotReadyTag);
}

// ---- the advance

void Equipmentstrengthen::onClickRefine(int) {
    // Tests the item again at the press and sends the request if nothing refuses. The order
    // decides which message a player with several shortfalls sees: top star, missing row, money,
    // quality and level, material.
    const BagItem* item = bagItem(nCurCheckEquip);
    if (!item) return;
    if (starsOf(*item) >= m_nMaxStar) {
        luashowConfirmationWindowPoint(L("strke000006"), std::nullopt, "", WIN_AUTO_CLOSE);
        return;
    }
    if (!m_StarItemInfo) return;  // no row for the next star: nothing to ask for
    const EquipmentStarRecord& next = *m_StarItemInfo;
    // The money may have been spent since the button was drawn, so it is compared afresh. The
    // money window is opened first and the question follows.
    if (next.money > heroMoney()) {
        MoneyTree::initControl2();
        luashowConfirmationWindowPoint(L("strke000008"), std::nullopt, "", WIN_YES_NO);
        return;
    }
    const int level = item->getusUpLev(), quality = ws::qualityOf(item->getIdType());
    // The quality has to equal the row's, while the level may be higher.
    if (quality != static_cast<int>(next.leveltype) || level < static_cast<int>(next.level)) {
        luashowConfirmationWindowPoint(L("strke000007") + L("str8180") + std::to_string(next.level) + L("str0266") + "!",
                                       std::nullopt, "", WIN_AUTO_CLOSE);
        return;
    }
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    // Only a complete lack of the stone is refused here. With one stone of two the request still
    // goes out and the server decides.
    if (!bag || bag->getItemQuantityWithTypeID(next.itemtypeid) == 0) {
        luashowConfirmationWindow(L("strke000009"), WIN_YES_NO, on<&Equipmentstrengthen::showSociety>());
        return;
    }
    const auto box = selectedBox();
    // Remembers the suit star before the advance. EquipRefineEproces_RED compares with it when the
    // reply arrives, so it has to be stored before the request is sent.
    m_nSuitFlag = getSuitStar(box ? roleOfListPage(box->getPageIndex()) : std::nullopt).star;
    Request(_MSG_ITEM, ITEMACT_EQUIP_STAR_ADVANCE).u32(item->getID()).send();
}

// Answer to the question about missing material: button 1 leads to the guild's activities and
// closes the workshop, another answer changes nothing.
void Equipmentstrengthen::showSociety(int pressed) {
    if (pressed != 1) return;
    SocietyMainLayer_activityButtonAction();
    m_screen.close();
}

// Handles the reply to the advance. The item is selected again so that the page is drawn from the
// bag's new values, which must already be in place. The item comes from m_nItemID, or failing that
// from idTmp under the slot of the kept star row.
void Equipmentstrengthen::EquipRefineEproces_RED() {
    if (m_nItemID) {
        onClickEquip(*m_nItemID);
    } else if (m_StarItemInfo) {
        if (auto it = idTmp.find(static_cast<int>(m_StarItemInfo->parts)); it != idTmp.end()) onClickEquip(it->second);
    }
    ws::playResultAnimation(m_resultAnimation, 1064);
    const auto box = selectedBox();
    const int star = getSuitStar(box ? roleOfListPage(box->getPageIndex()) : std::nullopt).star;
    // Announces the suit only when its star has risen. Five pieces at two stars and one at one
    // star give suit star 1; when the last piece reaches two, 2 > 1 shows the message. Storing the
    // new star keeps a later advance within the same suit star silent.
    if (star <= m_nSuitFlag) return;
    m_nSuitFlag = star;
    luashowConfirmationWindow(formatTextKey("strke000048", star), WIN_YES, on<&Equipmentstrengthen::onclickSuit>());
}

// ---- suits

SuitStar Equipmentstrengthen::getSuitStar(std::optional<uint32_t> roleId) const {
    // Finds the highest star that six pieces of the role have reached, trying the stars upwards.
    // The count returned is the number of pieces that already have the star after it. Without a
    // role or a bag the result keeps its defaults.
    SuitStar out;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!roleId || !bag) return out;
    for (int star = 1; star <= m_nMaxStar; ++star) {
        out.count = 0;
        for (uint32_t id : equipInfo) {
            // Ids in equipInfo that the bag no longer knows, or that belong to another role, are
            // passed over.
            const BagItem* item = bag->getItem(id);
            if (item && item->getOwnerID() == *roleId && item->getStarLevel() >= star && ++out.count == kSuitPieces) break;
        }
        // The first star without six pieces ends the search. Pieces with 2, 2, 3, 3, 3, 3 stars
        // pass 1 and 2, find four pieces at 3 and give star 2, count 4.
        if (out.count < kSuitPieces) return out;
        out.star = star;
    }
    // With six pieces at the top star there is no further star to count towards, so the count goes
    // back to 0.
    out.count = 0;
    return out;
}

// The parameter is the index of a page in the role list; the title shows the suit star of the role
// on that page.
void Equipmentstrengthen::setSuitTitle(int k) {
    auto button = m_screen.at<ZUButton>(ws::kSuitButton);
    if (!button) return;
    const int star = getSuitStar(roleOfListPage(k)).star;
    button->setTitle(star > 0 && star < 6 ? formatTextKey("strke000034", star) : L("strke000033"));
    button->setTitleFontSize(F(11));
}

// The title is taken from the page index the list has now, not from the direction of the turn,
// which is why both directions can share this function.
void Equipmentstrengthen::onPageUp() {
    if (auto box = find<ZUPageScrollBox>(pageNode(ws::kStarPage), ws::kBoxBelowPage))
        setSuitTitle(box->getPageIndex());
}

void Equipmentstrengthen::onPageDown() { onPageUp(); }

void Equipmentstrengthen::onClickEquiptSuitFunSelected(int tag) {
    if (NodePtr dim = m_screen.at(ws::kDim)) dim->setIsVisible(true);
    const auto index = selectedPage();
    auto box = index ? find<ZUPageScrollBox>(pageNode(*index), ws::kBoxBelowPage) : nullptr;
    if (box) showEquipmentSuitWindow(roleOfListPage(box->getPageIndex()), tag);
}

void Equipmentstrengthen::onclickSuit(int pressed) {
    if (pressed == 1) onClickEquiptSuitFunSelected(1);
}

// ---- the twinkle of the coming gains

void Equipmentstrengthen::updateTwinkleTime() {
    // Runs every half second while the star page blinks. The first tick makes the count 1, so it
    // turns the gains grey; the second turns them green.
    ++m_UpdateCount;
    // Nothing needs to stop the timer when another page is chosen: the next tick sees the change
    // and ends it.
    if (selectedPage() != ws::kStarPage) {
        stopTwinkle();
        return;
    }
    NodePtr node = pageNode(ws::kStarPage);
    const ZUColor colour = m_UpdateCount % 2 == 0 ? kGainGreen : kGainGrey;
    for (const TagPath& path : ws::kStarGainLabels)
        if (NodePtr gain = find(node, path)) gain->setColor(colour);
    if (NodePtr stars = find(node, TagPath{"1-3-5-16"})) stars->setIsVisible(!stars->getIsVisible());
}

void Equipmentstrengthen::stopTwinkle() {
    m_twinkle.cancel();
    // Resetting the count makes the next blinking start with grey again.
    m_UpdateCount = 0;
}

// ---- the globals

std::optional<SuitStar> Equipmentstrengthen_getSuitStar(std::optional<uint32_t> roleId) {
    // No role gives no value at all, while a role asked for without a workshop frame gives a
    // default SuitStar. Callers can tell the two apart.
    if (!roleId) return std::nullopt;
    const auto* m = Equipmentstrengthen::get();
    return m ? m->getSuitStar(roleId) : SuitStar{};
}

int Equipmentstrengthen_getMaxStar() { return Equipmentstrengthen::m_nMaxStar; }
