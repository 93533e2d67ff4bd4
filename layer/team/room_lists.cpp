// The instance choices 2037 and 5926 and the room's team list (module `Team`).
//
// Request: join, _MSG_TEAM 76, u32 team id. Replies (read by the dispatcher): 67 stInstInfoList;
// 68, 69, 71 stInstTeamList; 73 u32 team id.
//
// Window 2037: table "2037-1-0", one cell an instance (tag = position from 0), holding the frame
// image and a button tagged with the instance id. Window 5926: page scroll box 2 and page hint 3;
// page n (from 1) holds node 100 of package 5926: image 1 (picture, name), difficulty buttons 2-4,
// labels 5 (needed level) and 6 (difficulty caption).
// Team list "2036-2-21": rows of package 2036 by kind (103 kind 0, 105 kinds 1 and 3, 106 kind 2):
// labels 1 to 7 and 100 (the team id, hidden); blank rows are node 103 tagged -11, -12, -13.
#include "layer/team/team_room.h"

#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/team/battle_team.h"

#include <algorithm>
#include <array>
#include <string>

using namespace team_room;

namespace {

constexpr TagPath kInstanceTable{"1-0"};
constexpr TagPath kGuildPageBox{"2"};
constexpr int kBlankRows = 3, kIdLabelTag = 100, kTypeLabelTag = 6, kFullLabelTag = 7, kAwardLabelTag = 4;
constexpr int kPageBoxTag = 2, kPageHintTag = 3, kPageNodeTag = 100;
constexpr ZUSize kGuildPage{325, 170};
constexpr const char* kFrameImage = "img/img2024.png";
constexpr const char* kMarkImage = "img/img2097.png";
constexpr const char* kFallbackPicture = "img/3100028.png";

std::string pictureOf(uint32_t photo) { return "img/" + std::to_string(photo) + ".png"; }

void hideChild(const NodePtr& row, int tag) {
    if (NodePtr n = find(row, tag)) n->setIsVisible(false);
}

// The blank rows go. They stand after the team rows: they are added at the end, and every fill
// and delete takes them away before it adds or takes out a team's row.
void removeBlankRows(ZUListBox& list) {
    for (int i = list.itemCount() - 1; i >= 0; --i) {
        NodePtr row = list.getItemAtIndex(i);
        const int tag = row ? row->getTag() : 0;
        if (tag < -(10 + kBlankRows) || tag > -11) break;
        list.removeItemAtIndex(i);
    }
}

void addBlankRows(ZUListBox& list) {
    while (list.itemCount() < kBlankRows) {
        NodePtr row = ZUFunction::getUiByZipAndId(kTeamRoomWndTag, 103);
        if (!row) return;
        for (int tag : {1, 2, 3, 4, 5, 6, 7, kIdLabelTag}) hideChild(row, tag);
        row->setTag(-10 - (list.itemCount() + 1));
        list.addItem(row);
    }
}

const char* difficultyText(uint32_t idInst) {
    switch (idInst % 10) {
        case 1: return "str5106";
        case 2: return "str5107";
        default: return "str5108";
    }
}

// One team row of the room's kind.
NodePtr makeTeamRow(int kind, const stInstTeam& t) {
    const int node = kind == 0 ? 103 : kind == 2 ? 106 : 105;
    NodePtr row = ZUFunction::getUiByZipAndId(kTeamRoomWndTag, node);
    if (!row) return nullptr;
    row->setTag(0);  // the list numbers it
    if (auto frame = ZUTypeCast::castNodeToDragNode(row)) {
        frame->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
        frame->setFrameVisibled(true);
    }
    const std::string leader = L("str2039") + t.szLeaderName;
    if (kind == 1 || kind == 3) {
        setLabel(row, 1, leader, colorOrange());
        setLabel(row, 2, L("str0013") + " " + std::to_string(t.usLevel), colorOrange());
    } else {
        setLabel(row, 1, t.szInstName, colorOrange());
        setLabel(row, 5, leader);
    }
    if (kind == 0) {
        setLabel(row, 2, std::to_string(t.usLevel));
        hideChild(row, 2);
        if (NodePtr place = find(row, kAwardLabelTag)) {
            place->setIsVisible(false);
            if (auto award = getItemTextNode(t.szAward, 0, F(12))) {
                award->setAnchorPoint(place->getAnchorPoint());
                award->setPosition(place->getPosition());
                row->addChild(award);
            }
        }
    } else if (kind == 2) {
        setLabel(row, kAwardLabelTag, L("str5105") + ":" + L(difficultyText(t.idInst)));
    }
    setLabel(row, 3, L("str2037") + std::to_string(t.ucNum) + L("str2038"));
    if (t.byType == 1) setLabel(row, kTypeLabelTag, L("str2044"), colorSkyBlue());
    else setLabel(row, kTypeLabelTag, L("str2045"), colorGreen());
    if (auto full = find<ZULabel>(row, kFullLabelTag)) full->setColor(colorRed());
    NodePtr type = find(row, kTypeLabelTag), full = find(row, kFullLabelTag);
    if (type && full) {
        // Three members make a full team, whatever its largest number.
        type->setIsVisible(t.ucNum != 3);
        full->setIsVisible(t.ucNum == 3);
    }
    setLabel(row, kIdLabelTag, std::to_string(t.idTeam));
    hideChild(row, kIdLabelTag);
    return row;
}

// ---- the instance choices

void fillInstanceTable(ZUTable& table, const stInstInfoList& list) {
    const Hero* hero = Hero::getSingleton();
    const int level = hero ? hero->getLeval() : 0;
    // A later list replaces the buttons of the one before; none stack in a cell.
    for (const NodePtr& cell : table.getChildren()) cell->removeAllChildrenWithCleanup();
    for (size_t i = 0; i < list.InstInfo.size(); ++i) {
        const stInstInfo& r = list.InstInfo[i];
        NodePtr cell = find(&table, static_cast<int>(i));
        if (!cell) break;  // more instances than cells: the rest are not shown
        std::string picture = RES(pictureOf(r.nPhoto));
        if (picture.empty()) picture = RES(kFallbackPicture);
        if (picture.empty()) continue;
        const ZUPoint middle{cell->getContentSize().width / 2, cell->getContentSize().height / 2};
        const std::string frameImage = RES(kFrameImage);
        if (auto frame = ZUImage::imageWithFile(kFrameImage)) {
            frame->setAnchorPoint({0.5, 0.5});
            frame->setPosition(middle);
            cell->addChild(frame);
        }
        auto button = ZUButton::button();
        button->setAnchorPoint({0.5, 0.5});
        button->setPosition(middle);
        if (static_cast<int64_t>(r.usNeedLev) > level) {
            if (!frameImage.empty()) button->setTitleImage(frameImage);
        } else {
            button->setTitleImage(picture);
            if (r.ucflag == 1) {
                if (auto mark = ZUImage::imageWithFile(kMarkImage)) {
                    mark->setAnchorPoint({0.5, 0.5});
                    mark->setPosition(0, SY(10));
                    button->addChild(mark);
                }
            } else {
                button->luaSetSelectorOnClicked(on<&TeamRoom::onBtnCreateTeams>());
            }
        }
        addLabel(*button, r.stfill, 12, 0, 45)->setAnchorPoint({0.5, 0.5});
        addLabel(*button, std::to_string(r.usNeedLev) + L("str0266"), 12, 0, 30)->setAnchorPoint({0.5, 0.5});
        cell->addChild(button, 1, static_cast<int>(r.idInst));
    }
}

// One page of window 5926 from the last record (the highest difficulty) of an instance.
void addGuildInstancePage(ZUPageScrollBox& box, int pageNumber, const std::vector<stInstInfo>& records, size_t last) {
    const stInstInfo& r = records[last];
    const ZUSize pageSize{SX(kGuildPage.width), SY(kGuildPage.height)};
    auto page = ZUNode::node();
    page->setContentSize(pageSize);
    page->setPosition(pageSize.width * (pageNumber - 1), 0);
    box.addChild(page, 0, pageNumber);
    box.setScrollContentSize({pageSize.width * pageNumber, pageSize.height});
    NodePtr node = ZUFunction::getUiByZipAndId(kGuildInstanceChoiceWndTag, kPageNodeTag);
    if (!node) return;
    node->setAnchorPoint({0.5, 0.5});
    node->setPosition(pageSize.width / 2, pageSize.height / 2);
    page->addChild(node, 0, kPageNodeTag);
    setLabel(node, 5, L("str0003") + std::to_string(r.usNeedLev) + L("str0266"), color_skyBlue);
    setLabel(node, 6, L("str5104") + ":", color_skyBlue);
    auto description = ParsedNode::getParsedNode("*4" + r.desStr, 0, F(12));
    description->setPosition(SX(120), SY(90));
    node->addChild(description);
    if (auto image = find<ZUImage>(node, 1)) {
        if (const std::string picture = RES(pictureOf(r.nPhoto)); !picture.empty()) image->setImage(picture);
        auto name = ParsedNode::getParsedNode("*5" + r.stfill, 0, F(12));
        name->setAnchorPoint({0.5, 0});
        name->setPosition(image->getContentSize().width / 2, SY(4));
        image->addChild(name);
    }
    // Difficulty d is the last digit; the records before the last hold the lower ones, in order.
    const uint32_t top = r.idInst % 10;
    for (uint32_t j = std::min<uint32_t>(top, 3); j >= 1; --j) {
        const size_t back = top - j;
        if (back > last) continue;
        auto button = find<ZUButton>(node, static_cast<int>(j) + 1);
        const std::string image = RES("img/img" + std::to_string(8006 + 2 * (j - 1)) + ".png");
        if (!button || image.empty()) continue;
        button->setTitleImage(image);
        button->setTag(static_cast<int>(records[last - back].idInst));
        button->luaSetSelectorOnClicked(on<&TeamRoom::onBtnCreateTeams>());
    }
}

void fillGuildPages(ZUPageScrollBox& box, const std::vector<stInstInfo>& records) {
    box.removeAllChildrenWithCleanup();
    box.setScrollContentSize({0, SY(kGuildPage.height)});
    int pages = 0;
    for (size_t k = 0; k < records.size(); ++k) {
        const bool last = k + 1 == records.size() || getIntPart(records[k + 1].idInst / 10.0) != getIntPart(records[k].idInst / 10.0);
        if (last) addGuildInstancePage(box, ++pages, records, k);
    }
}

}  // namespace

void TeamRoom::createInits(const stInstInfoList& list) {
    if (m_WndType == 0) {
        // The table of whichever window 2037 stands.
        auto wnd = getCurentSceneWindow(kInstanceChoiceWndTag);
        if (auto table = find<ZUTable>(wnd, kInstanceTable)) fillInstanceTable(*table, list);
    } else if (m_WndType == 2) {
        showGuildInstances(list);
    }
}

void TeamRoom::showGuildInstances(const stInstInfoList& list) {
    if (m_guildChoice.open<&TeamRoom::initGuildChoiceWnd>(Screen::How::Push, list)) {
        m_guildChoice.bindEvent<&TeamRoom::ctrlEvent5926>();
        return;
    }
    // A later list while the window stands refills its pages: never a second window 5926.
    if (!m_guildChoice.blocked()) return;
    if (auto box = m_guildChoice.at<ZUPageScrollBox>(kGuildPageBox)) fillGuildPages(*box, list.InstInfo);
}

std::shared_ptr<ZUWindow> TeamRoom::initGuildChoiceWnd(const stInstInfoList& list) {
    auto wnd = ZUFunction::getUiById(kGuildInstanceChoiceWndTag);
    if (!wnd) return nullptr;
    if (const std::string title = RES("img/titile41.png"); !title.empty()) wnd->setTitleWithImage(title);
    auto box = find<ZUPageScrollBox>(wnd, kPageBoxTag);
    if (!box) return nullptr;
    box->setPageSize({SX(kGuildPage.width), SY(kGuildPage.height)});
    if (auto hint = find<ZUPageHint>(wnd, kPageHintTag)) hint->setBoundPageScrollBox(box);
    fillGuildPages(*box, list.InstInfo);
    return wnd;
}

void TeamRoom::ctrlEvent5926(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(GUIDE_TYPE_MORECOPY, true);
        showGuideStep(GUIDE_TYPE_MORECOPY, 5, 5);
    } else if (event == LuaControllerEventPopBegan) {
        showGuideStep(GUIDE_TYPE_MORECOPY, -1);
    }
}

void TeamRoom::createTmams(const stInstTeamList& teams) {
    if (!createTeamWnd(0, std::nullopt)) return;
    if (auto invite = m_room.at<ZUButton>(kInvite)) {
        invite->luaSetSelectorOnClicked(on<&TeamRoom::onBtnClikAutoInvite>());
        static constexpr std::array<const char*, 3> kInviteTitles{"str5090", "str5089", "str5103"};
        if (m_WndType >= 0 && m_WndType < 3) setButtonTitle(*invite, L(kInviteTitles[static_cast<size_t>(m_WndType)]));
    }
    if (m_WndType == 1 || m_WndType == 2) setIsVisibled(m_room.at(kInstanceLabel), false);
    auto list = m_room.at<ZUListBox>(kTeamList);
    if (!list) return;
    removeBlankRows(*list);
    list->luaSetSelectorOnItemSelected(on<&TeamRoom::joinInTeam>());
    list->luaSetSelectorOnItemUnselected(on<&TeamRoom::unSelset>());
    for (const stInstTeam& t : teams.InstTeam) {
        NodePtr row = makeTeamRow(m_WndType, t);
        if (!row) continue;
        // A team the list shows already has its row renewed in place: the list holds it once.
        if (auto at = m_teamRows.find(list, t.idTeam)) {
            list->removeItemAtIndex(*at);
            list->insertItemAtIndex(row, *at);
        } else {
            list->addItem(row);
            m_teamRows.appended(t.idTeam);
        }
    }
    addBlankRows(*list);
}

void TeamRoom::joinInTeam(int, int rowTag, int) {
    auto list = m_room.at<ZUListBox>(kTeamList);
    // A blank row's tag is below 0, which no tag path holds.
    NodePtr row = list ? list->getChildByTag(rowTag) : nullptr;
    if (!row) return;
    if (auto frame = ZUTypeCast::castNodeToDragNode(row)) frame->setFrameType(ZUDragNode::EnumFrameTypeListSelect);
    // A blank row holds no team: nothing to join.
    if (auto id = rowTeamId(row)) Request(_MSG_TEAM, MSG_TEAM_JOIN_TEAM).u32(*id).send();
}

void TeamRoom::unSelset(int, int rowTag, int) {
    auto list = m_room.at<ZUListBox>(kTeamList);
    if (auto row = find<ZUDragNode>(list, rowTag))
        row->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
}

void TeamRoom::delTeam(uint32_t teamId) {
    auto list = m_room.at<ZUListBox>(kTeamList);
    if (!list) return;
    removeBlankRows(*list);
    if (auto at = m_teamRows.find(list, teamId)) {
        list->removeItemAtIndex(*at);
        m_teamRows.removed(*at);
        return;
    }
    addBlankRows(*list);
}
