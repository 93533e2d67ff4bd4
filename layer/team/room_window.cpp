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
#include "layer/team/team_room.h"

#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/global000.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

#include <array>
#include <functional>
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

// A member slot's controls: in the room (kinds 0 to 2) and in the box-game window (kind 3).
struct Slot {
    uint32_t TeamRoom::*member;
    const char* kick;
    const char* name;
    const char* waiting;
    const char* frame;
    const char* boxFace;
    const char* boxReady;
    const char* boxName;
};
// Compared in this order: the last slot first.
constexpr std::array<Slot, 3> kSlots{{
    {&TeamRoom::MemberId2, "2036-101-3-33", "2036-101-3-32", "2036-101-3-31", "2036-101-3", "5939-7-31", "5939-7-34",
     "5939-7-32"},
    {&TeamRoom::MemberId1, "2036-101-2-23", "2036-101-2-22", "2036-101-2-21", "2036-101-2", "5939-7-21", "5939-7-24",
     "5939-7-22"},
    {&TeamRoom::MemberId0, "2036-101-1-13", "2036-101-1-12", "2036-101-1-11", "2036-101-1", "5939-7-11", "5939-7-14",
     "5939-7-12"},
}};
constexpr std::array<const char*, 2> kMemberKicks{"2036-101-2-23", "2036-101-3-33"};
constexpr std::array<const char*, 2> kMemberNames{"2036-101-2-22", "2036-101-3-32"};

void showFrame(const NodePtr& node, int frameType) {
    if (auto frame = ZUTypeCast::castNodeToDragNode(node)) {
        frame->setFrameType(frameType);
        frame->setFrameVisibled(true);
    }
}

void removeFace(std::string_view framePath) {
    if (NodePtr frame = nodeAt(framePath)) frame->removeChildByTag(1);
}

ClickHandler kickHandler() { return onModuleTag<TeamRoom, &TeamRoom::onClickedMember>(); }

// The member kick buttons bound and hidden, the member name labels hidden, below `parent` or from
// the UI root when the paths are full ones.
void resetMemberControls(const std::function<NodePtr(std::string_view)>& find) {
    for (const char* path : kMemberKicks)
        if (auto kick = ZUTypeCast::castNodeToButton(find(path))) {
            kick->luaSetSelectorOnClicked(kickHandler());
            kick->setIsVisible(false);
        }
    for (const char* path : kMemberNames)
        if (NodePtr name = find(path)) name->setIsVisible(false);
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
    if (auto open = getCurentSceneWindow(kTeamRoomWndTag)) {
        // A later open reply renews only the count line, whatever kind the open room has.
        if (count)
            if (NodePtr panel = open->getChildByTag(kCreatePanelTag)) setCountLine(*panel, *room, *count);
        return open;
    }
    ZUNavigationController* nav = getCurentSceneNavigationController();
    auto wnd = ZUFunction::getUiById(kTeamRoomWndTag);
    if (!nav || !wnd) return nullptr;
    // The window's own paths, found below it before it stands on the stack.
    auto find = [&wnd](std::string_view path) {
        constexpr std::string_view kOwn = "2036-";
        if (path.substr(0, kOwn.size()) == kOwn) path.remove_prefix(kOwn.size());
        return ZUFunction::getUiNodeByIdlistAndParent(path, wnd);
    };

    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string title = RES(room->titleImage); !title.empty()) wnd->setTitleWithImage(title);
    // Bound at the build, so that a room closed before any team list still sends its close.
    wnd->luaSetSelectorOnClose([] {
        if (auto* m = teamRoom()) m->onWndClose();
    });
    if (auto clock = ZUTypeCast::castNodeToLabel(wnd->getChildByTag(5000))) {
        clock->setColor(color_green);
        clock->setIsVisible(false);
    }

    if (NodePtr create = ZUFunction::getUiByZipAndId(kTeamRoomWndTag, kCreatePanelTag)) {
        wnd->addChild(create, 0, kCreatePanelTag);
        if (count) setCountLine(*create, *room, *count);
        if (auto text = ZUTypeCast::castNodeToTextbox(create->getChildByTag(kDescriptionTag))) {
            text->setParserDelegate(TextParser::getSingleton());  // the descriptions are marked up
            text->setText(L(room->description));
            text->setScrollVertical(false);
        }
        if (auto button = ZUTypeCast::castNodeToButton(create->getChildByTag(kCreateButtonTag))) {
            button->luaSetSelectorOnClicked(onModule<TeamRoom, &TeamRoom::onBtnClickCreateTeam>());
            setButtonTitle(*button, L(room->createTitle));
            button->setAnchorPoint({0.5, 0.5});
            button->setPosition(create->getContentSize().width / 2, SY(25));
        }
    }
    if (NodePtr team = ZUFunction::getUiByZipAndId(kTeamRoomWndTag, kTeamPanelTag)) {
        team->setIsVisible(false);
        wnd->addChild(team, 0, kTeamPanelTag);
        if (kind == 1)
            if (NodePtr label = team->getChildByTag(kInstanceLabelTag)) label->setIsVisible(false);
        resetMemberControls(find);
    }

    showFrame(find("2036-2"), ZUDragNode::EnumFrameTypeRound);
    showFrame(find("2036-2-25"), ZUDragNode::EnumFrameTypeListNormal);
    showFrame(find("2036-5001"), ZUDragNode::EnumFrameTypeRound);
    for (const char* path : {"2036-101-8", "2036-101-9", "2036-101-10"})
        showFrame(find(path), ZUDragNode::EnumFrameTypeListNormal);
    for (const char* path : {"2036-1", "2036-100-6"})
        if (NodePtr label = find(path)) label->setColor(color_lightYellow);

    if (NodePtr partner = find("2036-2-23")) partner->setIsVisible(false);
    if (auto fast = ZUTypeCast::castNodeToButton(find("2036-2-22")))
        fast->luaSetSelectorOnClicked(onModule<TeamRoom, &TeamRoom::onBtnClickFastGame>());
    if (auto change = ZUTypeCast::castNodeToButton(find("2036-2-24"))) {
        change->luaSetSelectorOnClicked(onModuleTag<TeamRoom, &TeamRoom::onBtnClickChangePar>());
        change->setIsVisible(false);
    }

    // Pushed whole: no reply ever finds the room half built.
    auto ctrl = ZUWindowController::controllerWithWindow(wnd);
    if (!ctrl) return nullptr;
    ctrl->luaSetSelectorOnEvent([](int tag, int event) {
        if (auto* m = teamRoom()) m->ctrlEvent2036(tag, event);
    });
    m_WndType = kind;
    nav->pushWindowController(ctrl);
    return wnd;
}

void TeamRoom::onWndClose() {
    MemberId0 = MemberId1 = MemberId2 = 0;
    m_teamInfo.clear();
    m_ownTeam = 0;
    m_peiDuiFlag = false;
    m_countTime = 0;
    cancelEntry();
    if (const RoomKind* room = kindOf(m_WndType)) Request(_MSG_TEAM, room->closeRequest).u32(heroId()).send(false);
    m_WndType = 0;
}

void TeamRoom::changeTeamLeader(ZUDataTransStream& s) {
    if (m_WndType == 3) {
        const uint32_t id = s.readInt();
        if (s.isShort()) return;
        if (id == heroId() && m_pandorStartFlag) setShown("5939-6", true);
        return;
    }
    // Every client of the team shows the leader's controls; the new leader's id is not read.
    showLeaderControls();
}

void TeamRoom::onTeamQuit() {
    MemberId0 = MemberId1 = MemberId2 = 0;
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (m_WndType == 3) {
        // A running bomb display keeps the box window until it ends.
        if (nav && !m_PandoraBombFlag) nav->removeWindowControllerByTag(5939);
        return;
    }
    setShown("2036-100", true);
    setShown("2036-101", false);
    resetMemberControls(nodeAt);
    setShown("2036-2-23", false);
    if (auto change = bindButton("2036-2-24", onModuleTag<TeamRoom, &TeamRoom::onBtnClickChangePar>()))
        change->setIsVisible(false);
    setShown("2036-2-22", true);
    if (nav) {
        nav->removeWindowControllerByTag(5911);
        nav->removeWindowControllerByTag(5912);
    }
    for (const char* frame : {"2036-101-2", "2036-101-3", "2036-101-1"}) removeFace(frame);
}

void TeamRoom::onMemberLeaveTeam(uint32_t playerId) {
    if (m_pandorReadyFlag) m_pandorReadyFlag->erase(playerId);
    for (const Slot& slot : kSlots) {
        uint32_t& member = this->*slot.member;
        if (playerId == 0 || member != playerId) continue;  // 0 marks a free slot, never a member
        member = 0;
        if (m_WndType == 3) {
            removeFace(slot.boxFace);
            setShown(slot.boxReady, false);
            if (auto name = ZUTypeCast::castNodeToLabel(nodeAt(slot.boxName))) name->setString(" ");
        } else {
            if (auto kick = bindButton(slot.kick, kickHandler())) kick->setIsVisible(false);
            setShown(slot.name, false);
            setShown(slot.waiting, true);
            removeFace(slot.frame);
        }
        break;
    }
    if (playerId != 0 && playerId == heroId()) onTeamQuit();
}
