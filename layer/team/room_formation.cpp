// The team formation 5912 and the change of partner 5911 (module `Team`).
//
// Formation: the room's button 2036-101-6 sends _MSG_TEAM 80 (no body); the reply 80 (a
// stFormationInfoList) opens or redraws window 5912 (layout 5912). Its nine cells are the nodes
// 111 to 119 (formation position p is cell 111 + p); in each, label 1 is the level line, label 2
// the name line, node cell + 10 (121 to 129) the drop area holding the drag button 1, image
// cell + 20 hidden. A drag button's drag tag is the fighter's id, -1 for an empty cell; letting a
// face go on a drop area sends _MSG_TEAM 81 (u32 fighter id, u8 position 0 to 8). The window
// shows the move when the next reply 80 comes.
//
// Change of partner: the room's button 2036-2-24 opens window 5911 (layout 5911): paged scroll box
// 2, page hint 3, the hero's partners three to a page (pages 1, 2 ...; a card is node 101 of the
// layout, tagged with the partner id, its button 1 tagged likewise), and the hidden holder label
// 1000 in the scroll box with the chosen id ("0" before any). A press sends _MSG_TEAM 82 (u32
// partner id); the reply 85 (string name) fills the room's partner label 2036-2-23.
#include "host/game/partners.h"
#include "host/game/state.h"
#include "host/kit/drag_button.h"
#include "host/kit/hit_tests.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/team/team_room.h"

#include <charconv>
#include <string>

namespace {

constexpr const char* kFormationTitleImage = "img/titile58.png";
constexpr int kFirstCellTag = 111;
constexpr int kPositions = 9;
constexpr int kLevelLabelTag = 1, kNameLabelTag = 2;
constexpr int kDropAreaOffset = 10, kHiddenImageOffset = 20;
constexpr int kCellButtonTag = 1;
constexpr int kEmptyDragTag = -1;
constexpr double kCellFontSize = 12;
constexpr double kLevelLineFoot = 2, kNameLineFoot = 14, kLineIndent = 12;
constexpr const char* kLevelKey = "str0003";

constexpr const char* kCellImage = "img/new00002.png";
constexpr const char* kCellSelectedImage = "img/new00003.png";

constexpr const char* kPartnerTitleImage = "img/titile37.png";
constexpr int kPageBoxTag = 2, kPageHintTag = 3;
constexpr TagPath kPartnerPages{"2"};
constexpr int kCardNodeId = 101;
constexpr int kCardButtonTag = 1, kCardImageTag = 2;
constexpr int kCardBlankLabels[] = {3, 4, 5};
constexpr int kHolderTag = 1000;
constexpr double kPageWidth = 308, kPageHeight = 137;
constexpr double kCardWidth = 100, kCardHeight = 110, kCardStep = 110, kCardFoot = 10;
constexpr double kCardTextX = 2, kCardTextY = 55;
constexpr int kCardsPerPage = 3;
constexpr const char* kCardImage = "img/new00002.png";

constexpr const char* kPartnerLineKey = "str5096";

int cellTag(int pos) { return kFirstCellTag + pos; }

// A label of the cell's two lines, made when the layout has none.
std::shared_ptr<ZULabel> cellLine(ZUNode& cell, int tag, double foot) {
    if (auto label = find<ZULabel>(&cell, tag)) {
        label->setString(" ");
        return label;
    }
    auto label = newLabel(" ", kCellFontSize);
    label->setColor(color_yellow);
    label->setAnchorPoint({0, 0});
    label->setPosition(SX(kLineIndent), SY(foot));
    cell.addChild(label, 0, tag);
    return label;
}

void centreAcross(ZUNode& cell, const std::shared_ptr<ZULabel>& label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    label->setAnchorPoint({0.5, 0});
    label->setPosition(cell.getContentSize().width / 2, label->getPosition().y);
}

std::shared_ptr<DragButton> cellButton(const ZUNode& cell, int pos) {
    return find<DragButton>(&cell, TagPath{cellTag(pos) + kDropAreaOffset, kCellButtonTag});
}

// Empties one cell: blank lines, a drag button carrying no one, the hidden image hidden.
void clearCell(ZUNode& cell, int pos) {
    cellLine(cell, kLevelLabelTag, kLevelLineFoot);
    cellLine(cell, kNameLabelTag, kNameLineFoot);
    if (NodePtr area = find(&cell, cellTag(pos) + kDropAreaOffset)) {
        if (auto button = find<DragButton>(area, kCellButtonTag)) {
            button->setChildDragNodeTag(kEmptyDragTag);
            button->hsetTitle(" ");
            button->setTitleFontSize(F(kCellFontSize));
            button->setDragNodeIsVisible(false);
        } else if (auto made = TeamRoom::getNullDragBtn()) {
            made->luaSetSelectorOnDragEnd(on<&TeamRoom::dragEnd>());
            made->setChildDragNodeTag(kEmptyDragTag);
            const ZUSize size = area->getContentSize();
            made->setPosition(size.width / 2, size.height / 2);
            area->addChild(made, 0, kCellButtonTag);
        }
    }
    if (NodePtr image = find(&cell, cellTag(pos) + kHiddenImageOffset)) image->setIsVisible(false);
}

// The first card of the partner on the box's pages, or null.
std::shared_ptr<ZUDragNode> findCard(const ZUPageScrollBox& box, int partnerId) {
    for (int page = 1; page <= box.getPageCount(); ++page)
        if (NodePtr p = find(&box, page))
            // A partner id carried as int may be below 0, which no tag path holds.
            if (auto card = find<ZUDragNode>(p, partnerId)) return card;
    return nullptr;
}

void setCardFrame(const ZUPageScrollBox& box, int partnerId, int frame) {
    if (auto card = findCard(box, partnerId)) card->setFrameType(frame);
}

std::string partnerText(const PartnerInfo& p) {
    return "*6" + L("str5112") + " *0" + p.strName + "_" + "*6" + L("str0013") + " *0LV" + std::to_string(p.usLevel) + "_" +
           "*6" + L("str5113") + "*0 " + TeamRoom::getParPosText(p.ucAgrle);
}

NodePtr newPartnerCard(const PartnerInfo& p) {
    auto card = ZUTypeCast::castNodeToDragNode(ZUFunction::getUiByZipAndId(kRoomPartnerWndTag, kCardNodeId));
    if (!card) return nullptr;
    const int id = static_cast<int>(p.nID);  // tags carry ids as int; the press turns it back
    card->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
    card->setFrameVisibled(true);
    if (auto button = find<ZUButton>(card, kCardButtonTag)) {
        button->setTag(id);
        button->luaSetSelectorOnClicked(on<&TeamRoom::onClickPar>());
        button->setContentSize({SX(kCardWidth), SY(kCardHeight)});
    }
    if (auto image = find<ZUImage>(card, kCardImageTag)) {
        const std::string back = RES(kCardImage);
        const std::optional<std::string> face = getFaceImagePath(static_cast<uint32_t>(p.nFacePhoto));
        if (!back.empty() && face)
            if (auto picture = ZUImage::imageWithFile(*face)) {
                image->setImage(back);
                picture->setAnchorPoint({0.5, 0.5});
                const ZUSize size = image->getContentSize();
                picture->setPosition(size.width / 2, size.height / 2);
                image->addChild(picture);
            }
    }
    for (int tag : kCardBlankLabels)
        if (auto label = find<ZULabel>(card, tag)) label->setString(" ");
    if (auto text = getItemTextNode(partnerText(p), 0)) {
        text->setAnchorPoint({0, 1});
        text->setPosition(SX(kCardTextX), SY(kCardTextY));
        card->addChild(text);
    }
    return card;
}

}  // namespace

// ---- the formation

void TeamRoom::onClickFormation(int) { Request(_MSG_TEAM, MSG_ITEM_INSTPOS_INFO).send(); }

void TeamRoom::showFormationWnd(const team_room::stFormationInfoList& list) {
    // The open window is redrawn; none stands: one is pushed.
    m_formation.open<&TeamRoom::layoutWnd>(Screen::How::Push, kFormationWndTag, kFormationTitleImage);
    std::shared_ptr<ZUWindow> wnd = m_formation.window();
    if (!wnd) return;
    for (int pos = 0; pos < kPositions; ++pos)
        if (NodePtr cell = find(wnd, cellTag(pos))) clearCell(*cell, pos);
    for (const team_room::stFormationInfo& entry : list.TeamMemberInfo) {
        if (entry.ucPos >= static_cast<uint32_t>(kPositions)) continue;
        const int pos = static_cast<int>(entry.ucPos);
        NodePtr cell = find(wnd, cellTag(pos));
        if (!cell) continue;
        centreAcross(*cell, find<ZULabel>(cell, kLevelLabelTag), L(kLevelKey) + std::to_string(entry.usLevel));
        centreAcross(*cell, find<ZULabel>(cell, kNameLabelTag), entry.szName);
        if (auto button = cellButton(*cell, pos)) {
            if (const std::optional<std::string> face = getFaceImagePath(entry.nFacePhoto)) button->hsetTitle(*face);
            button->setChildDragNodeTag(static_cast<int>(entry.id));
        }
    }
}

std::shared_ptr<DragButton> TeamRoom::getNullDragBtn() {
    const std::string back = RES(kCellImage), selected = RES(kCellSelectedImage);
    if (back.empty() || selected.empty()) return nullptr;
    auto button = DragButton::newDragButton();
    button->setAnchorPoint({0.5, 0.5});
    button->setDragNodeIsVisible(false);
    button->hsetBackgroundImage(back);
    button->hsetSelectedImage(selected);
    return button;
}

int TeamRoom::inWhichPos(double x, double y) {
    const TeamRoom* m = teamRoom();
    auto wnd = m ? m->m_formation.window() : nullptr;
    if (!wnd) return -1;
    for (int pos = 0; pos < kPositions; ++pos) {
        NodePtr area = find(wnd, TagPath{cellTag(pos), cellTag(pos) + kDropAreaOffset});
        if (area && nodeContainsScreenPoint(*area, {x, y})) return pos;
    }
    return -1;
}

void TeamRoom::dragEnd(int dragTag, double x, double y) {
    if (dragTag == kEmptyDragTag) return;  // an empty cell moves no one
    const int pos = inWhichPos(x, y);
    if (pos < 0) return;
    sendChangeFormation(static_cast<uint32_t>(dragTag), static_cast<uint32_t>(pos));
}

void TeamRoom::sendChangeFormation(uint32_t fighterId, uint32_t pos) {
    Request(_MSG_TEAM, MSG_ITEM_INSTPOS_REPLACE).u32(fighterId).u8(pos).send();
}

// ---- the change of partner

void TeamRoom::onBtnClickChangePar(int) { createChangeParWnd(); }

void TeamRoom::createChangeParWnd() {
    if (!m_partner.open<&TeamRoom::layoutWnd>(Screen::How::Push, kRoomPartnerWndTag, kPartnerTitleImage)) return;
    std::shared_ptr<ZUWindow> wnd = m_partner.window();
    auto box = find<ZUPageScrollBox>(wnd, kPageBoxTag);
    if (!box) return;
    const ZUSize pageSize{SX(kPageWidth), SY(kPageHeight)};
    box->setPageSize(pageSize);
    if (auto hint = find<ZUPageHint>(wnd, kPageHintTag)) hint->setBoundPageScrollBox(box);
    const Hero* hero = Hero::getSingleton();
    const int partners = hero ? hero->partnerSize() : 0;
    int pages = 0;
    NodePtr page;
    for (int i = 1; i <= partners; ++i) {
        if (i % kCardsPerPage == 1) {
            ++pages;
            box->setScrollContentSize({pageSize.width * pages, pageSize.height});
            page = ZUNode::node();
            page->setContentSize(pageSize);
            page->setPosition(pageSize.width * (pages - 1), 0);
            box->addChild(page, 0, pages);
        }
        const PartnerInfo* partner = hero->getPartnerWithPos(i - 1);
        NodePtr card = partner ? newPartnerCard(*partner) : nullptr;
        if (!card || !page) continue;
        card->setPosition(SX(kCardStep * ((i - 1) % kCardsPerPage)), SY(kCardFoot));
        page->addChild(card, 0, static_cast<int>(partner->nID));
    }
    auto holder = newLabel("0", kCellFontSize);
    holder->setPosition(-1000, -1000);  // never seen: it only keeps the choice
    holder->setIsVisible(false);
    box->addChild(holder, 0, kHolderTag);
}

std::string TeamRoom::getParPosText(int rowFlag) {
    bool rows[4] = {};
    int64_t flag = rowFlag;
    for (int i = 0; i < 3; ++i) {
        const int64_t digit = flag % 10;
        if (digit >= 1 && digit <= 3) rows[digit] = true;
        flag = getIntPart(static_cast<double>(flag) / 10);
    }
    struct Line {
        bool one, two, three;
        const char* key;
    };
    static constexpr Line kLines[] = {
        {true, true, true, "str5116"},  {true, true, false, "str5117"},  {false, true, true, "str5118"},
        {true, false, true, "str5119"}, {true, false, false, "str5120"}, {false, true, false, "str5121"},
        {false, false, true, "str5122"},
    };
    for (const Line& line : kLines)
        if ((!line.one || rows[1]) && (!line.two || rows[2]) && (!line.three || rows[3])) return L(line.key);
    return {};  // a flag naming no row 1 to 3 gets no row text
}

void TeamRoom::onClickPar(int partnerId) {
    auto box = m_partner.at<ZUPageScrollBox>(kPartnerPages);
    if (!box) return;
    if (auto holder = find<ZULabel>(box, kHolderTag)) {
        const std::string before = holder->getString();
        int previous = 0;
        std::from_chars(before.data(), before.data() + before.size(), previous);
        setCardFrame(*box, previous, ZUDragNode::EnumFrameTypeListNormal);
        holder->setString(std::to_string(partnerId));
    }
    setCardFrame(*box, partnerId, ZUDragNode::EnumFrameTypeListSelect);
    Request(_MSG_TEAM, MSG_ITEM_INSTEUD_CHANGE).u32(static_cast<uint32_t>(partnerId)).send();
}

void TeamRoom::showPartnerName(const std::string& name) {
    auto label = m_room.at<ZULabel>(team_room::kPartnerLine);
    if (!label) return;
    label->setColor(color_orange);
    label->setString(L(kPartnerLineKey) + ": " + name);
    label->setIsVisible(true);
}
