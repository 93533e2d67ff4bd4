/*
 * Shows the equipment of each role on paged cells, with a detail panel that sets the chosen piece
 * beside the same piece one level higher and sends the request to strengthen it. Incoming records
 * are gathered in m_roleList, one role per record, and refreshEquiptList then selects a piece and
 * redraws both panels. A click on a cell only changes m_currentSelectItemId; refreshEquiptDetail
 * turns that id into marks on the icons and into m_currentEquiptDetail, which drawDetail reads.
 * The reply to a strengthening updates the stored item, its cell and the detail panel. Closing the
 * window empties all three members.
 */
#include "layer/equipment/equipt_strength_screen.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/equipment/equip_make.h"
#include "layer/equipment/equipment.h"
#include "layer/equipment/workshop.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"

#include <string>

LAYER_MODULE(EquiptStrengthScreen);

namespace ss = strengthscreen;

namespace {

constexpr const char* kTitleImage = "img/titile04.png";
constexpr const char* kCellImage = "img/img0001.png";
constexpr const char* kSeparatorImage = "img/img0015.png";
constexpr const char* kCoinImage = "img/img5041.png";
constexpr int kMarkGroup = 1101, kMarkIndex = 1139;  // the selection mark and the result effect
constexpr size_t kItemLeadBytes = 4;                 // an item counts once its id is in the body

// Role pages and their cells, in design units.
constexpr double kPageW = 210, kPageH = 200;
// Three columns with gaps of 4 and a left margin of 3 take 3 + 3 * 66 + 2 * 4 = 209 of the page's
// 210 units, so a wider cell no longer fits without a new layout in cellPoint.
constexpr double kCellW = 66, kCellH = 78;

// Callbacks held by widgets look the module up through this when they fire and test it for null,
// instead of keeping a pointer to it.
EquiptStrengthScreen* module() { return EquiptStrengthScreen::get(); }

// An absent string becomes an empty one, so the labels can be built without testing each field.
std::string text(const std::optional<std::string>& s) { return s.value_or(""); }

std::string levelText(int level) { return formatTextKey("str8036", level); }

// The result is null while there is no LookfaceParser.
std::shared_ptr<ZUAnimationNode> markAnimation() {
    LookfaceParser* looks = LookfaceParser::getSingleton();
    return looks ? looks->getAnimationByIndex(kMarkGroup, kMarkIndex) : nullptr;
}

// The anchor decides which way the text grows from x and y: {0, 1} hangs it below and to the right
// of the point, while {0.5, 0} centres it and lets it rise from the point.
std::shared_ptr<ParsedNode> richText(const std::string& markup, double size, double x, double y, ZUPoint anchor) {
    auto node = ParsedNode::getParsedNode(markup, 0, F(size));
    node->setAnchorPoint(anchor);
    node->setPosition(SX(x), SY(y));
    return node;
}

// The cell of a place on a role page: places 1 to 3 in the upper row from the left, 4 to 6 below.
ZUPoint cellPoint(int place) {
    // Expects a place from 1 up. Place 5 gives row 1 and column (5 - 1) % 3 = 1, so x = 3 + 70 =
    // 73 and y = 200 - 30 - 78 * 2 = 14; place 1 gives x = 3 and y = 92. The 30 units kept free at
    // the top hold the role's name.
    const int row = place <= 3 ? 0 : 1;
    const int column = (place - 1) % 3;
    return {SX(3 + column * (kCellW + 4)), SY(kPageH - 30 - kCellH * (row + 1))};
}

std::shared_ptr<ZUDragNode> framed(int tag, double w, double h, double x, double y) {
    auto panel = newPanel(tag, w, h, ZUDragNode::EnumFrameTypeRound);
    panel->setPosition(SX(x), SY(y));
    return panel;
}

}  // namespace

EquiptStrengthScreen* EquiptStrengthScreen::get() { return layerModule<EquiptStrengthScreen>(); }

// The reads follow the order of the fields in the record. One read added, dropped or moved here
// shifts all the later fields and any item that comes after this one.
EquiptStrengthScreen::Item EquiptStrengthScreen::Item::initWithStream(ZUDataTransStream& s) {
    Item item;
    item.idItem = s.readInt();
    item.nPhoto = s.readInt();
    s.readText(item.szName);
    // The casts here and on the two bytes below keep the values unsigned: a level of 40000 stays
    // 40000 and does not turn negative when it is widened to int.
    item.usStrengthLevel = static_cast<uint16_t>(s.readShort());
    s.readText(item.szOldSpe);
    s.readText(item.szNewSpe);
    s.readText(item.szCondition);
    item.ucCanStrength = static_cast<uint8_t>(s.readByte());
    item.byPos = static_cast<uint8_t>(s.readByte());
    return item;
}

void EquiptStrengthScreen::load() {
    // Without a current host nothing is registered. The strings are the names under which the
    // entries are reached, so they have to stay the same even if a method is renamed.
    Host* host = Host::current();
    if (!host) return;
    host->registerEntry("processEquiptListData_EquiptStrengthScreen", entry<&EquiptStrengthScreen::processEquiptListData>());
    host->registerEntry("open_EquiptStrengthScreen", entry<&EquiptStrengthScreen::open>());
    host->registerEntry("refreshEquiptList_EquiptStrengthScreen", entry<&EquiptStrengthScreen::refreshEquiptList>());
    host->registerEntry("refreshEquiptDetail_EquiptStrengthScreen", entry<&EquiptStrengthScreen::refreshEquiptDetail>());
    host->registerEntry("processEquiptSuccess_EquiptStrengthScreen", entry<&EquiptStrengthScreen::processEquiptSuccess>());
}

// ---- requests


void EquiptStrengthScreen::sendEquiptStrengthOkMsg(std::optional<uint32_t> equiptId) {
    // An absent id sends nothing, while an id of 0 held in the optional would be sent;
    // onClickStrength filters out 0 before it calls this.
    if (!equiptId) return;
    Request(_MSG_MATERIALMADE, EQUIPMADE_EQUIPSTRENGTHEN_OK).u32(*equiptId).send();
}

// ---- the role list records

void EquiptStrengthScreen::processEquiptListData(ZUDataTransStream* stream) {
    // Handles one role per call and appends it, so several calls build up the list. It neither
    // needs an open window nor draws anything: records that come first are drawn by open, later
    // ones by refreshEquiptList.
    if (!stream) return;
    if (!m_roleList) m_roleList.emplace();
    const uint32_t roleId = stream->readInt();
    const uint32_t count = stream->readByte();
    // The test for a short body comes after both reads, so a role id or count that was cut off is
    // never used.
    if (stream->isShort() || count < 1) return;
    std::vector<Item> items;
    readRecordsFromLead(*stream, count, kItemLeadBytes, items);
    if (items.empty()) return;  // a record cut before its first item holds nothing to show

    Role role;
    if (roleId == 0) {
        // A record with role id 0 gets its position in the list as its id: the first role stored
        // gets 1, the third gets 3. The id later serves as the tag of the role's page, through
        // which iconOf finds its icons.
        role.roleId = static_cast<uint32_t>(m_roleList->size()) + 1;
        role.roleName = L("str8009");
    } else {
        role.roleId = roleId;
        const Hero* hero = Hero::getSingleton();
        if (hero && hero->getID() == roleId) {
            role.roleName = hero->getName();
        } else if (hero) {
            // A role that is not the hero is looked up among the partners. If no partner has the
            // id, the name stays empty and the role is still added.
            for (int place = 0; place < hero->partnerSize(); ++place)
                if (const PartnerInfo* p = hero->getPartnerWithPos(place); p && p->nID == roleId) {
                    role.roleName = p->strName;
                    break;
                }
        }
    }
    for (Item& item : items) {
        int place = item.byPos;
        // An item without a place goes right after the highest place taken so far. With places 1
        // and 4 filled it gets 5, not the free place 2; in an empty list it gets 1.
        if (place == 0) place = role.equitpList.empty() ? 1 : role.equitpList.rbegin()->first + 1;
        // Two items with the same place leave only the later one. A place above ss::kCells is
        // stored, but the loops that draw and mark cells stop before it.
        role.equitpList[place] = std::move(item);
    }
    m_roleList->push_back(std::move(role));
}

// ---- the window

std::shared_ptr<ZUWindow> EquiptStrengthScreen::buildWindow() {
    auto wnd = ZUWindow::window();
    wnd->setTag(ss::kWindowTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    wnd->setPosition(0, 0);
    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    // The window's own reset runs first, whatever body the shared close holds; then the shared close.
    wnd->luaSetSelectorOnClose([] {
        // The roles are appended record by record, so without this reset the next opening would
        // show the old roles in front of the new ones.
        if (auto* m = module()) m->removeAllData();
        neighbours::call(neighbours::onClickClose);
    });
    auto tabs = ZUMultiPage::pageWithType(1);  // the large tabs
    tabs->setContentSize({SCREEN_SIZE().width, SCREEN_SIZE().height});
    auto first = ZUNode::node();
    first->setContentSize({SX(480), SY(300)});
    first->setTag(0);
    tabs->addPage(first);
    auto second = ZUNode::node();
    second->setTag(1);
    tabs->addPage(second);
    tabs->setTitleAtPage(0, L("str0118") + L("str0297"));
    tabs->setTitleAtPage(1, L("str6143"));
    tabs->selectPageWithIndex(0);
    wnd->addChild(tabs, 0, ss::kTabsTag);
    return wnd;
}

void EquiptStrengthScreen::open() {
    if (!m_screen.open<&EquiptStrengthScreen::buildWindow>()) return;
    m_screen.bindEvent<&EquiptStrengthScreen::onControllerEvent>();
    // The panels are looked up by their tag paths from here on, so they must hang in the first
    // page before drawRolePages, drawDetail and showMoney run at the end; those find their targets
    // through m_screen.
    NodePtr first = m_screen.at(ss::kFirstPage);
    if (!first) return;

    auto area = ZUNode::node();
    area->setContentSize({SX(460), SY(262)});
    area->setPosition(SX(10), SY(10));
    area->addChild(framed(ss::kLeftTag, 220, 262, 0, 0), 0, ss::kLeftTag);
    area->addChild(framed(ss::kDetailTag, 236, 262, 224, 0), 0, ss::kDetailTag);
    first->addChild(area, 0, ss::kAreaTag);

    auto bar = framed(ss::kMoneyBarTag, 150, 22, 165, 278);
    bar->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
    if (auto coin = ZUImage::imageWithFile(RES(kCoinImage))) {
        coin->setRealRect({{SX(32), 0}, {SX(16), SY(16)}});
        coin->setPosition(SX(8), SY(3));
        bar->addChild(coin, 0, 2);
    }
    auto money = newLabel("", 12);
    money->setPosition(SX(30), SY(4));
    bar->addChild(money, 0, ss::kMoneyLabelTag);
    first->addChild(bar, 0, ss::kMoneyBarTag);

    drawRolePages();
    drawDetail(false);
    showMoney();
}

void EquiptStrengthScreen::onControllerEvent(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        // The strengthening guide goes before the hunt guide, both here and when the window is
        // closing, so one event moves at most one of them on.
        if (isGuideCanStart(GUIDE_TYPE_STRENGTHEN)) {
            setRestartGuideFlag(GUIDE_TYPE_STRENGTHEN, false);
            showGuideStep(GUIDE_TYPE_STRENGTHEN, 3, 2);
        } else if (isGuideCanStart(GUIDE_TYPE_HUNT)) {
            setRestartGuideFlag(GUIDE_TYPE_HUNT, true);
            showGuideStep(GUIDE_TYPE_HUNT, 3, 2);
        }
    } else if (event == LuaControllerEventPopBegan) {
        if (isGuideCanStart(GUIDE_TYPE_STRENGTHEN)) {
            if (getRestartGuideFlag(GUIDE_TYPE_STRENGTHEN) == true) {
                restartGuideStep(GUIDE_TYPE_STRENGTHEN);
            } else {
                setRestartGuideFlag(GUIDE_TYPE_STRENGTHEN, false);
                showGuideStep(GUIDE_TYPE_STRENGTHEN, -1);
            }
        } else if (isGuideCanStart(GUIDE_TYPE_HUNT)) {
            restartGuideStep(GUIDE_TYPE_HUNT);
        }
    }
}

void EquiptStrengthScreen::showMoney() {
    const Hero* hero = Hero::getSingleton();
    // Without a hero the label shows 0.
    setLabel(m_screen.at<ZULabel>(ss::kMoneyLabel), std::to_string(hero ? hero->getMoney() : 0));
}

void EquiptStrengthScreen::fillCell(ZUNode& cell, const Item& item, int level, bool touchable) {
    // Clearing the cell also removes the old icon and the selection mark that hangs in it. A
    // caller that redraws a marked cell has to put the mark on the new icon, as
    // processEquiptSuccess does. The level is passed apart from the item so that drawDetail can
    // show the same piece one level up.
    cell.removeAllChildrenWithCleanup();
    auto icon = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    icon->setContentSize({SX(ITEMICON_SIZE + 6), SY(ITEMICON_SIZE + 6)});
    icon->setAnchorPoint(ANCHOR_CENTER);
    icon->setPosition(SX(kCellW / 2), SY(kCellH - 24));
    if (const std::string normal = RES(ItemBack_Normal_ImagePath); !normal.empty()) icon->setBackgroundImage(normal);
    if (const std::string pressed = RES(ItemBack_Click_ImagePath); !pressed.empty()) icon->setSelectedImage(pressed);
    // The icon is itself a button lying on the cell's button; with its touch off, the click is
    // left to the cell.
    icon->setIsTouchEnabled(false);
    if (item.nPhoto != 0)
        if (const ItemImage image = getItemImageByIcon(item.nPhoto); image.path)
            if (auto picture = ZUImage::imageWithFile(*image.path)) {
                picture->setContentSize(image.rect.size);
                picture->setAnchorPoint(ANCHOR_CENTER);
                picture->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
                icon->addChild(picture, 0, ss::kItemImageTag);
            }
    cell.addChild(icon, 1, ss::kIconTag);
    cell.addChild(richText(text(item.szName), 10, kCellW / 2, 18, {0.5, 0}), 1, ss::kNameTag);
    cell.addChild(richText(levelText(level), 10, kCellW / 2, 4, {0.5, 0}), 1, ss::kLevelTag);
    // The cell must already be owned by a shared pointer, since shared_from_this fails otherwise.
    if (auto button = ZUTypeCast::castNodeToButton(cell.shared_from_this())) {
        button->setIsTouchEnabled(touchable);
        if (touchable) {
            const uint32_t id = item.idItem;
            // Only the id is captured, by value, because the Item in the role list may be replaced
            // or dropped while the button still exists.
            button->luaSetSelectorOnClicked([id](int) {
                if (auto* m = module()) m->onClickCell(id);
            });
        }
    }
}

void EquiptStrengthScreen::drawRolePages() {
    NodePtr left = m_screen.at(ss::kLeft);
    if (!left) return;
    // Everything in the left panel is built anew, so icons found earlier and the marks on them are
    // gone afterwards. refreshEquiptDetail has to run after this to mark the selected piece again.
    left->removeAllChildrenWithCleanup();
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kPageW), SY(kPageH));
    box->setPosition(SX(5), SY(40));
    box->setScrollVertical(false);
    box->luaSetSelectorOnScrollToPrevious([] {});
    box->luaSetSelectorOnScrollToNext([] {});
    left->addChild(box, 0, ss::kPagesTag);
    auto hint = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    hint->setPosition(SX(110), SY(20));
    hint->setBoundPageScrollBox(box);
    left->addChild(hint, 0, ss::kHintTag);
    if (!m_roleList) return;
    int k = 0;
    for (const Role& role : *m_roleList) {
        auto page = ZUNode::node();
        page->setContentSize({SX(kPageW), SY(kPageH)});
        // Pages lie side by side, k counting the ones before: the third role starts at 210 * 2 =
        // 420, and the content width set at the end is 210 times the number of roles.
        page->setPosition(SX(kPageW * k), 0);
        auto title = newLabel(role.roleName, 15);
        title->setAnchorPoint({0.5, 1});
        title->setPosition(SX(kPageW / 2), SY(kPageH - 4));
        page->addChild(title, 0, 0);
        for (int place = 1; place <= ss::kCells; ++place) {
            auto it = role.equitpList.find(place);
            if (it == role.equitpList.end()) continue;
            auto cell = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
            cell->setContentSize({SX(kCellW), SY(kCellH)});
            if (const std::string back = RES(kCellImage); !back.empty()) cell->setBackgroundImage(back);
            const ZUPoint at = cellPoint(place);
            cell->setPosition(at.x, at.y);
            // The cell is tagged with the item id and the page below with the role id. iconOf
            // walks exactly this path, so these tags and its TagPath must change together.
            page->addChild(cell, 1, static_cast<int>(it->second.idItem));
            fillCell(*cell, it->second, it->second.usStrengthLevel, true);
        }
        box->addChild(page, 0, static_cast<int>(role.roleId));
        ++k;
    }
    box->setScrollContentSize({SX(kPageW * k), SY(kPageH)});
}

NodePtr EquiptStrengthScreen::iconOf(uint32_t roleId, uint32_t itemId) const {
    NodePtr pages = m_screen.at(ss::kRolePages);
    return find(pages, TagPath{static_cast<int>(roleId), static_cast<int>(itemId), ss::kIconTag});
}

// Rebuilds the whole panel from m_currentEquiptDetail. Without a piece it still draws the empty
// cells, titles and button, so the layout stays the same.
void EquiptStrengthScreen::drawDetail(bool withEffect) {
    NodePtr detail = m_screen.at(ss::kDetail);
    if (!detail) return;
    detail->removeAllChildrenWithCleanup();
    const std::optional<Item>& item = m_currentEquiptDetail;
    const double w = 236;

    // The piece now on the left, one level on at the right; the arrow between them.
    for (const bool next : {false, true}) {
        auto cell = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        cell->setContentSize({SX(kCellW), SY(kCellH)});
        if (const std::string back = RES(kCellImage); !back.empty()) cell->setBackgroundImage(back);
        cell->setPosition(SX(next ? w - kCellW - 14 : 14), SY(170));
        cell->setIsTouchEnabled(false);
        detail->addChild(cell, 1, next ? ss::kNextCellTag : ss::kCurrentCellTag);
        // A piece at level 7 is drawn as 7 on the left and 8 on the right. Both cells are passed
        // as not touchable, so no click handler is set on them.
        if (item) fillCell(*cell, *item, item->usStrengthLevel + (next ? 1 : 0), false);
    }
    if (auto arrow = ZUImage::imageWithFile(RES(Img5058_ImagePath))) {
        arrow->setAnchorPoint(ANCHOR_CENTER);
        arrow->setPosition(SX(w / 2), SY(170 + kCellH / 2));
        detail->addChild(arrow, 1, ss::kArrowTag);
    }
    for (const auto& [tag, y] : {std::pair{ss::kSeparator1Tag, 162.0}, std::pair{ss::kSeparator2Tag, 70.0}})
        if (auto separator = ZUImage::imageWithFile(RES(kSeparatorImage))) {
            separator->setAnchorPoint(ANCHOR_CENTER);
            separator->setPosition(SX(w / 2), SY(y));
            detail->addChild(separator, 1, tag);
        }
    auto oldTitle = newLabel(L("str8034"), 11);
    oldTitle->setPosition(SX(14), SY(144));
    detail->addChild(oldTitle, 1, ss::kOldTitleTag);
    auto newTitle = newLabel(L("str8035"), 11);
    newTitle->setPosition(SX(w / 2 + 8), SY(144));
    detail->addChild(newTitle, 1, ss::kNewTitleTag);
    detail->addChild(richText(item ? text(item->szOldSpe) : "", 9, 14, 140, {0, 1}), 1, ss::kOldSpeTag);
    detail->addChild(richText(item ? text(item->szNewSpe) : "", 9, w / 2 + 8, 140, {0, 1}), 1, ss::kNewSpeTag);
    detail->addChild(richText(item ? text(item->szCondition) : "", 12, w / 2, 62, {0.5, 1}), 1, ss::kConditionTag);

    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(BigButton_Size.width), SY(BigButton_Size.height)});
    button->setAnchorPoint({0.5, 0});
    button->setPosition(SX(w / 2), SY(8));
    button->setTitle(L("str8037"));
    button->setTitleFontSize(F(15));
    button->setTouchRectScale(1.5, 2);
    button->luaSetSelectorOnClicked(on<&EquiptStrengthScreen::onClickStrength>());
    // The button's tag carries the item id to onClickStrength, and 0 stands for no piece.
    detail->addChild(button, 1, item ? static_cast<int>(item->idItem) : 0);

    // The effect is played only after a strengthening, on the icon of the next level. It removes
    // itself when it ends.
    if (!withEffect || !item) return;
    NodePtr next = find(detail, ss::kNextCellTag);
    NodePtr icon = find(next, ss::kIconTag);
    if (!icon) return;
    if (auto effect = markAnimation()) {
        effect->setAutoremoveOnComplete(true);
        workshop::centreIn(*icon, effect, 2, ss::kMarkTag);
    }
}

void EquiptStrengthScreen::refreshEquiptList() {
    if (!m_screen.isOpen()) return;
    if (m_roleList && !m_roleList->empty()) {
        const Role& first = m_roleList->front();
        // The piece in place 1 of the first role becomes the selection, even if another one was
        // chosen before. If that place is empty, the earlier selection stays.
        if (auto it = first.equitpList.find(1); it != first.equitpList.end()) m_currentSelectItemId = it->second.idItem;
    }
    // The pages come first because the next call hangs the mark in icons that this one creates.
    drawRolePages();
    refreshEquiptDetail();
}

void EquiptStrengthScreen::refreshEquiptDetail() {
    if (!m_screen.isOpen()) return;
    if (m_roleList)
        for (const Role& role : *m_roleList)
            for (int place = 1; place <= ss::kCells; ++place) {
                auto it = role.equitpList.find(place);
                if (it == role.equitpList.end()) continue;
                NodePtr icon = iconOf(role.roleId, it->second.idItem);
                // A piece whose cell is not on screen is passed over, so it neither gets a mark
                // nor becomes the current detail.
                if (!icon) continue;
                // With no selection this comparison is false for each item, so all marks are taken
                // off. If no item matches, m_currentEquiptDetail keeps its earlier value and is
                // drawn again.
                if (m_currentSelectItemId == it->second.idItem) {
                    m_currentEquiptDetail = it->second;
                    // An icon that already has its mark is left alone, so repeated refreshes do
                    // not stack marks on it.
                    if (!find(icon, ss::kMarkTag)) workshop::centreIn(*icon, markAnimation(), 2, ss::kMarkTag);
                } else {
                    icon->removeChildByTag(ss::kMarkTag);
                }
            }
    drawDetail(false);
}

void EquiptStrengthScreen::onClickCell(uint32_t itemId) {
    if (!m_screen.isOpen()) return;
    m_currentSelectItemId = itemId;
    refreshEquiptDetail();
}

void EquiptStrengthScreen::onClickStrength(int tag) {
    // With no piece in the detail panel the button has tag 0, and the click then sends nothing and
    // leaves the guide as it is.
    if (tag == 0) return;
    sendEquiptStrengthOkMsg(static_cast<uint32_t>(tag));
    setRestartGuideFlag(GUIDE_TYPE_STRENGTHEN, false);
    showGuideStep(GUIDE_TYPE_STRENGTHEN, 4, 3);
}

// ---- a strengthening's result

void EquiptStrengthScreen::processEquiptSuccess(ZUDataTransStream* stream) {
    if (!stream || !m_screen.isOpen()) return;
    // Both values are read only to move the stream on to the item behind them.
    stream->readInt();   // the role, not used
    stream->readByte();  // the count, not used
    const std::optional<Item> read = readRecordFromLead<Item>(*stream, kItemLeadBytes);
    if (!read) return;
    const Item& item = *read;
    showMoney();
    if (m_roleList)
        for (Role& role : *m_roleList)
            for (int place = 1; place <= ss::kCells; ++place) {
                auto it = role.equitpList.find(place);
                if (it == role.equitpList.end() || it->second.idItem != item.idItem) continue;
                Item replaced = item;
                // The stored place number is kept over the one in the reply. The map key does not
                // change either, so the piece stays in its cell.
                replaced.byPos = it->second.byPos;
                it->second = replaced;
                NodePtr icon = iconOf(role.roleId, item.idItem);
                NodePtr cell = icon ? icon->getParent()->shared_from_this() : nullptr;
                if (cell) {
                    // This puts a new icon into the cell, so the one found above is no longer in
                    // it; the mark therefore goes on the icon looked up again below.
                    fillCell(*cell, replaced, replaced.usStrengthLevel, true);
                    if (NodePtr newIcon = find(cell, ss::kIconTag))
                        if (auto mark = markAnimation()) {
                            mark->luaSetSelectorOnComplete([] {
                                auto* m = module();
                                if (NodePtr icon = m ? m->m_screen.at(ss::kNextIcon) : nullptr)
                                    icon->removeChildByTag(ss::kMarkTag);
                            });
                            workshop::centreIn(*newIcon, mark, 2, ss::kMarkTag);
                        }
                }
                break;
            }
    // The strengthened piece is shown in the detail panel even if it was not found in the role
    // list. Its level is now the new one, so the right cell shows the level after that.
    m_currentEquiptDetail = item;
    drawDetail(true);
}

void EquiptStrengthScreen::removeAllData() {
    // The three members are cleared together: a selection or detail left behind would refer to a
    // piece that is no longer in the list.
    m_roleList.reset();
    m_currentSelectItemId.reset();
    m_currentEquiptDetail.reset();
}

void sendOpenMsg_EquiptStrengthScreen() { Request(_MSG_MATERIALMADE, EQUIPMADE_EQUIPSTRENGTHEN_ALL_ROLE_ITEMS).u32(0).send(); }
