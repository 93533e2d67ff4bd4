// The room window 2036 of the four room kinds (module `Team`): its build for a kind, the count line
// of an open reply, its close, and the three replies that change its team panel.
//
// Requests: the close, _MSG_TEAM 75 (kind 0), 87 (kind 1), 93 (kind 2) or 96 (kind 3), u32 hero id.
// Replies read: 86, 92, 95 u8 count (read by the dispatcher); 35 u32 new leader (kind 3 only);
// 11 nothing; 1 u32 player id (read by the dispatcher).
//
// Window 2036 (layout 2036, with nodes 100 and 101 of its package):
//   1 label; 2 round frame with the team list 21, quick join 22, partner label 23, change partner
//   24 and the list frame 25; 5000 pairing clock label; 5001 round frame;
//   100 create panel: 3 description, 5 create button, 6 label, 10002 count line;
//   101 room team panel: 1 leader frame, 2 and 3 member slots (face 1, waiting label n1, name n2,
//   kick button n3), 4 random invite, 5 label of instance rooms, 6 formation, 7 start, 8-10 frames.
// Its tag paths are in team_room.h.
#include "layer/team/team_room.h"

#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

#include <array>
#include <string>

using namespace team_room;

namespace {

constexpr int kCreatePanelTag = 100, kTeamPanelTag = 101, kCountLineTag = 10002;
constexpr int kDescriptionTag = 3, kCreateButtonTag = 5, kInstanceLabelTag = 5;

struct RoomKind {
    const char* titleImage;
    const char* description;
    const char* createTitle;
    const char* countText;  // null: no count line
    uint32_t closeRequest;
};
constexpr std::array<RoomKind, 4> kKinds{{
    {"img/titile23.png", "str5087", "str2040", nullptr, MSG_TEAM_CLOSE_INST_TEAM},
    {"img/titile46.png", "str5086", "str5088", "str5135", MSG_TEAM_CLOSE_ARENA3V3},
    {"img/titile63.png", "str5102", "str2040", "str5136", MSG_TEAM_CLOSE_TRIBE_INST_TEAM},
    {"img/new00050.png", "str5124", "str5088", "str5136", MSG_TEAM_CLOSE_PANDORA},
}};

const RoomKind* kindOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(kKinds.size()) ? &kKinds[static_cast<size_t>(kind)] : nullptr;
}

// A member slot's controls: below the room window (kinds 0 to 2), and in the box-game window
// (kind 3) from the UI root, as the room's replies reach whichever window 5939 stands.
struct Slot {
    uint32_t TeamRoom::*member;
    TagPath kick, name, waiting, frame;
    TagPath boxFace, boxReady, boxName;
};
// Compared in this order: the last slot first.
constexpr std::array<Slot, 3> kSlots{{
    {&TeamRoom::MemberId2, "101-3-33", "101-3-32", "101-3-31", "101-3", "5939-7-31", "5939-7-34", "5939-7-32"},
    {&TeamRoom::MemberId1, "101-2-23", "101-2-22", "101-2-21", "101-2", "5939-7-21", "5939-7-24", "5939-7-22"},
    {&TeamRoom::MemberId0, "101-1-13", "101-1-12", "101-1-11", "101-1", "5939-7-11", "5939-7-14", "5939-7-12"},
}};
constexpr std::array<TagPath, 2> kMemberKicks{"101-2-23", "101-3-33"};
constexpr std::array<TagPath, 2> kMemberNames{"101-2-22", "101-3-32"};
constexpr std::array<TagPath, 3> kListFrames{"101-8", "101-9", "101-10"};
constexpr std::array<TagPath, 3> kFaceFrames{"101-2", "101-3", "101-1"};
constexpr TagPath kBoxActionFromRoot{"5939-6"};

void showFrame(const std::shared_ptr<ZUDragNode>& frame, int frameType) {
    if (frame) {
        frame->setFrameType(frameType);
        frame->setFrameVisibled(true);
    }
}

void removeFace(const NodePtr& frame) {
    if (frame) frame->removeChildByTag(1);
}

// The member kick buttons bound and hidden, the member name labels hidden, below the room window.
void resetMemberControls(const NodePtr& wnd) {
    for (const TagPath& path : kMemberKicks)
        if (auto kick = find<ZUButton>(wnd, path)) {
            kick->luaSetSelectorOnClicked(on<&TeamRoom::onClickedMember>());
            kick->setIsVisible(false);
        }
    for (const TagPath& path : kMemberNames)
        if (NodePtr name = find(wnd, path)) name->setIsVisible(false);
}

// The count line of the create panel: the kind's count text with the count, 50 design units below
// the panel's middle.
void setCountLine(ZUNode& panel, const RoomKind& kind, uint32_t count) {
    if (!kind.countText) return;
    panel.removeChildByTag(kCountLineTag);
    auto line = getItemTextNode(formatTextKey(kind.countText, count), 0);
    if (!line) return;
    const ZUSize size = panel.getContentSize();
    line->setAnchorPoint({0.5, 0.5});
    line->setPosition(size.width / 2, size.height / 2 - SY(50));
    panel.addChild(line, 0, kCountLineTag);
}

}  // namespace

std::shared_ptr<ZUWindow> TeamRoom::createTeamWnd(int kind, std::optional<uint32_t> count) {
    const RoomKind* room = kindOf(kind);
    if (!room) return nullptr;
    // The close is bound at the push, so that a room closed before any team list still sends its
    // close.
    if (m_room.open<&TeamRoom::initTeamWnd, &TeamRoom::onWndClose>(Screen::How::Push, kind, count)) {
        m_room.bindEvent<&TeamRoom::ctrlEvent2036>();
        m_WndType = kind;
        return m_room.window();
    }
    if (!m_room.blocked()) return nullptr;
    // A later open reply renews only the count line, whatever kind the open room has.
    auto open = m_room.window();
    if (open && count)
        if (NodePtr panel = find(open, kCreatePanelTag)) setCountLine(*panel, *room, *count);
    return open;
}

// Pushed whole: no reply ever finds the room half built.
std::shared_ptr<ZUWindow> TeamRoom::initTeamWnd(int kind, std::optional<uint32_t> count) {
    const RoomKind* room = kindOf(kind);
    if (!room) return nullptr;
    auto wnd = ZUFunction::getUiById(kTeamRoomWndTag);
    if (!wnd) return nullptr;
    // The window's own paths are found below it before it stands on the stack.
    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string title = RES(room->titleImage); !title.empty()) wnd->setTitleWithImage(title);
    if (auto clock = find<ZULabel>(wnd, kClock)) {
        clock->setColor(color_green);
        clock->setIsVisible(false);
    }

    if (NodePtr create = ZUFunction::getUiByZipAndId(kTeamRoomWndTag, kCreatePanelTag)) {
        wnd->addChild(create, 0, kCreatePanelTag);
        if (count) setCountLine(*create, *room, *count);
        if (auto text = find<ZUTextBox>(create, kDescriptionTag)) {
            text->setParserDelegate(TextParser::getSingleton());  // the descriptions are marked up
            text->setText(L(room->description));
            text->setScrollVertical(false);
        }
        if (auto button = find<ZUButton>(create, kCreateButtonTag)) {
            button->luaSetSelectorOnClicked(on<&TeamRoom::onBtnClickCreateTeam>());
            setButtonTitle(*button, L(room->createTitle));
            button->setAnchorPoint({0.5, 0.5});
            button->setPosition(create->getContentSize().width / 2, SY(25));
        }
    }
    if (NodePtr team = ZUFunction::getUiByZipAndId(kTeamRoomWndTag, kTeamPanelTag)) {
        team->setIsVisible(false);
        wnd->addChild(team, 0, kTeamPanelTag);
        if (kind == 1)
            if (NodePtr label = find(team, kInstanceLabelTag)) label->setIsVisible(false);
        resetMemberControls(wnd);
    }

    showFrame(find<ZUDragNode>(wnd, kTeamFrame), ZUDragNode::EnumFrameTypeRound);
    showFrame(find<ZUDragNode>(wnd, kTeamListFrame), ZUDragNode::EnumFrameTypeListNormal);
    showFrame(find<ZUDragNode>(wnd, kClockFrame), ZUDragNode::EnumFrameTypeRound);
    for (const TagPath& path : kListFrames) showFrame(find<ZUDragNode>(wnd, path), ZUDragNode::EnumFrameTypeListNormal);
    for (const TagPath& path : {kRoomLabel, kCreateLabel})
        if (NodePtr label = find(wnd, path)) label->setColor(color_lightYellow);

    if (NodePtr partner = find(wnd, kPartnerLine)) partner->setIsVisible(false);
    if (auto fast = find<ZUButton>(wnd, kQuickJoin)) fast->luaSetSelectorOnClicked(on<&TeamRoom::onBtnClickFastGame>());
    if (auto change = find<ZUButton>(wnd, kChangePartner)) {
        change->luaSetSelectorOnClicked(on<&TeamRoom::onBtnClickChangePar>());
        change->setIsVisible(false);
    }

    return wnd;
}

void TeamRoom::onWndClose() {
    MemberId0 = MemberId1 = MemberId2 = 0;
    m_teamInfo.clear();
    m_teamRows.clear();
    m_ownTeam = 0;
    m_peiDuiFlag = false;
    m_countTime = 0;
    if (const RoomKind* room = kindOf(m_WndType)) Request(_MSG_TEAM, room->closeRequest).u32(heroId()).send(false);
    m_WndType = 0;
}

void TeamRoom::changeTeamLeader(ZUDataTransStream& s) {
    if (m_WndType == 3) {
        const uint32_t id = s.readInt();
        if (s.isShort()) return;
        if (id == heroId() && m_pandorStartFlag) setIsVisibled(uiFind(kBoxActionFromRoot), true);
        return;
    }
    // Every client of the team shows the leader's controls; the new leader's id is not read.
    showLeaderControls();
}

void TeamRoom::onTeamQuit() {
    MemberId0 = MemberId1 = MemberId2 = 0;
    if (m_WndType == 3) {
        // A running bomb display keeps the box window until it ends.
        if (!m_PandoraBombFlag) m_box.close();
        return;
    }
    setIsVisibled(m_room.at(kCreatePanel), true);
    setIsVisibled(m_room.at(kTeamPanel), false);
    resetMemberControls(m_room.window());
    setIsVisibled(m_room.at(kPartnerLine), false);
    if (m_room.bind<&TeamRoom::onBtnClickChangePar>(kChangePartner)) setIsVisibled(m_room.at(kChangePartner), false);
    setIsVisibled(m_room.at(kQuickJoin), true);
    m_partner.close();
    m_formation.close();
    for (const TagPath& frame : kFaceFrames) removeFace(m_room.at(frame));
}

void TeamRoom::onMemberLeaveTeam(uint32_t playerId) {
    if (m_pandorReadyFlag) m_pandorReadyFlag->erase(playerId);
    for (const Slot& slot : kSlots) {
        uint32_t& member = this->*slot.member;
        if (playerId == 0 || member != playerId) continue;  // 0 marks a free slot, never a member
        member = 0;
        if (m_WndType == 3) {
            removeFace(uiFind(slot.boxFace));
            setIsVisibled(uiFind(slot.boxReady), false);
            if (auto name = uiFind<ZULabel>(slot.boxName)) name->setString(" ");
        } else {
            if (auto kick = m_room.at<ZUButton>(slot.kick)) {
                kick->luaSetSelectorOnClicked(on<&TeamRoom::onClickedMember>());
                kick->setIsVisible(false);
            }
            setIsVisibled(m_room.at(slot.name), false);
            setIsVisibled(m_room.at(slot.waiting), true);
            removeFace(m_room.at(slot.frame));
        }
        break;
    }
    if (playerId != 0 && playerId == heroId()) onTeamQuit();
}
