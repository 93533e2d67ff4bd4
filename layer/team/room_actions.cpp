// Creating a team and the room's actions (module `Team`): the create button "2036-100-5", the
// quick-join button "2036-2-22", the invite button "2036-101-4", the kick buttons "2036-101-1-13",
// "2036-101-2-23" and "2036-101-3-33", the instance choice window 2037 (its instance buttons are
// filled by the instance list) and the multi-player-instance guide's hooks of 2036 and 2037.
//
// Requests (_MSG_TEAM, after the 16-bit sub-action), none with the busy indicator:
//   0  u32 hero id, u32 instance id (500000000 in the arena, 800000000 in the box game, else chosen)
//   67 u8 list kind: 1 the instances (room kind 0), 3 the guild instances (room kind 2)
//   77 u32 room kind; nothing after the sub-action in a guild instance room
//   83 (random invitation), 94 (call the guild for help), 12 u32 id of the member to remove
#include "layer/team/team_room.h"

#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/guide/guide.h"
#include "layer/team/battle_team.h"

namespace {

constexpr uint32_t kArenaInstance = 500000000, kBoxGameInstance = 800000000;
constexpr uint32_t kInstanceList = 1, kGuildInstanceList = 3;

void sendCreate(uint32_t instanceId) {
    Request(_MSG_TEAM, MSG_TEAM_CREATE).u32(team_room::heroId()).u32(instanceId).send(false);
}

}  // namespace

void TeamRoom::onBtnClickCreateTeam() {
    switch (m_WndType) {
        case 1: sendCreate(kArenaInstance); break;
        case 3: sendCreate(kBoxGameInstance); break;
        case 0:
            Request(_MSG_TEAM, MSG_TEAM_INSTS).u8(kInstanceList).send(false);
            CreateCanJoinTeamWnd();
            break;
        case 2: Request(_MSG_TEAM, MSG_TEAM_INSTS).u8(kGuildInstanceList).send(false); break;
        default: break;
    }
}

std::shared_ptr<ZUWindow> TeamRoom::CreateCanJoinTeamWnd() {
    if (!m_choice.open<&TeamRoom::initChoiceWnd>()) return m_choice.window();  // the open one, or none
    m_choice.bindEvent<&TeamRoom::ctrlEvent2037>();
    return m_choice.window();
}

std::shared_ptr<ZUWindow> TeamRoom::initChoiceWnd() {
    auto wnd = ZUFunction::getUiById(kInstanceChoiceWndTag);
    if (!wnd) return nullptr;
    wnd->setTag(kInstanceChoiceWndTag);
    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string title = RES("img/titile41.png"); !title.empty()) wnd->setTitleWithImage(title);
    return wnd;
}

void TeamRoom::ctrlEvent2037(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(GUIDE_TYPE_MORECOPY, false);
        showGuideStep(GUIDE_TYPE_MORECOPY, 5, 5);
    } else if (event == LuaControllerEventPopBegan || event == LuaControllerEventRemoveBegan) {
        showGuideStep(GUIDE_TYPE_MORECOPY, -1);
    }
}

void TeamRoom::onBtnCreateTeams(int instanceId) {
    showGuideStep(GUIDE_TYPE_MORECOPY, -1);
    sendCreate(static_cast<uint32_t>(instanceId));
    // The button's own choice window closes, whatever lies on top of the stack.
    (m_WndType == 2 ? m_guildChoice : m_choice).close();
}

void TeamRoom::onBtnClickFastGame() {
    Request join(_MSG_TEAM, MSG_TEAM_FAST_JOIN_TEAM);
    if (m_WndType != 2) join.u32(static_cast<uint32_t>(m_WndType));
    join.send(false);
}

void TeamRoom::onBtnClikAutoInvite() {
    switch (m_WndType) {
        case 0: Request(_MSG_TEAM, MSG_ITEM_INST_ADDUSER).send(false); break;
        case 1: showHitTeamList(); break;
        case 2: Request(_MSG_TEAM, MSG_TEAM_CALL_HELP).send(false); break;
        default: break;
    }
}

void TeamRoom::onClickedMember(int tag) {
    const uint32_t id = tag == 23 ? MemberId1 : tag == 33 ? MemberId2 : tag == 13 ? MemberId0 : 0;
    // An empty slot names nobody: no request for player 0.
    if (id == 0) return;
    Request(_MSG_TEAM, MSG_TEAM_KICKOUT).u32(id).send(false);
}

void TeamRoom::ctrlEvent2036(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(GUIDE_TYPE_MORECOPY, true);
        showGuideStep(GUIDE_TYPE_MORECOPY, 4, 4);
    } else if (event == LuaControllerEventPopBegan) {
        restartBeginnerGuide(GUIDE_TYPE_MORECOPY);
    }
}
