// The room's member slots, the team rows' updates and the start of play (module `Team`).
//
// Replies:
//   _MSG_TEAMMEMBER 0: u8 count, then per member: string name, u32 id, u32 face picture, u16 level,
//     u8 member type (1 member, 2 leader), string partner name
//   _MSG_TEAM 72: u32 team id, u8 member count, string leader's name
//   _MSG_TEAM 84: the same and u8 team type (1 or other)
// Requests (_MSG_TEAM, no busy indicator): 88 u8 1 start / 0 stop the pairing (arena room);
//   78 u32 hero id (every other kind).
//
// Room team panel "2036-101": 1 leader frame (face 1, name 12), 2 and 3 member slots (face 1,
// waiting 21/31, name 22/32, kick 23/33), 4 invite, 5 the instance rooms' label, 6 formation,
// 7 start. Beside it: create panel "2036-100", quick join "2036-2-22", partner line "2036-2-23",
// change of partner "2036-2-24", team list "2036-2-21" (rows: 3 members, 5 leader, 6 type, 7 full
// mark, hidden 100 the team id).
#include "layer/team/team_room.h"

#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/face_image.h"
#include "host/kit/layout.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/window_parts.h"
#include "layer/framework/parted_list.h"
#include "layer/team/battle_team.h"

using namespace team_room;

namespace {

constexpr int kFaceTag = 1;
constexpr int kRowCountTag = 3, kRowLeaderTag = 5, kRowTypeTag = 6, kRowFullTag = 7;
constexpr uint32_t kLeaderType = 2, kFullTeam = 3;

struct TeamChange {
    uint32_t idTeam = 0, count = 0;
    std::string leaderName;
    uint32_t type = 0;
};

std::optional<TeamChange> readTeamChange(ZUDataTransStream& s, bool withType) {
    TeamChange c;
    c.idTeam = s.readInt();
    c.count = s.readByte();
    readAbsentText(s, c.leaderName);  // absent at the end of reply 72: an empty name
    if (withType) c.type = s.readByte();
    if (s.isShort()) return std::nullopt;
    return c;
}

// Puts the member's face into the frame as its child 1, centred.
void placeFace(const NodePtr& frame, uint32_t facePhoto) {
    if (!frame) return;
    frame->removeChildByTag(kFaceTag);
    auto face = getFaceImg(facePhoto);
    if (!face) return;
    const ZUSize size = frame->getContentSize();
    face->setAnchorPoint(ANCHOR_CENTER);
    face->setPosition(size.width / 2, size.height / 2);
    frame->addChild(face, 0, kFaceTag);
}

// Members count on label 3, the leader on label 5, the full mark of a team of three.
void showTeamChange(const NodePtr& row, const TeamChange& c) {
    setLabel(find(row, kRowCountTag), L("str2037") + std::to_string(c.count) + L("str2038"));
    NodePtr type = find(row, kRowTypeTag), full = find(row, kRowFullTag);
    if (type && full) {
        setIsVisibled(type, c.count != kFullTeam);
        setIsVisibled(full, c.count == kFullTeam);
        if (c.count == kFullTeam)
            if (auto mark = ZUTypeCast::castNodeToLabel(full)) mark->setColor(colorRed());
    }
    setLabel(find(row, kRowLeaderTag), L("str2039") + c.leaderName);
}

NodePtr teamRow(TeamRows& rows, const std::shared_ptr<ZUListBox>& list, uint32_t teamId) {
    const auto index = rows.find(list, teamId);
    return index ? list->getItemAtIndex(*index) : nullptr;
}

// The leader into the leader frame (no id kept), anyone else into a free member slot.
void placeMember(ZUNode& panel, const team_room::stTeamMember& member, bool leads, uint32_t& slot1, uint32_t& slot2) {
    const uint32_t id = member.id;
    if (member.memberType == kLeaderType) {
        NodePtr frame = find(&panel, 1);
        placeFace(frame, member.facePhoto);
        if (frame) setLabel(find(frame, 12), member.name);
        return;
    }
    // A member already in a slot is drawn there again, never into the other slot as well.
    uint32_t* slot = id == slot1 ? &slot1 : id == slot2 ? &slot2 : slot1 == 0 ? &slot1 : slot2 == 0 ? &slot2 : nullptr;
    if (!slot) return;
    *slot = id;
    const int frameTag = slot == &slot1 ? 2 : 3;
    NodePtr frame = find(&panel, frameTag);
    if (!frame) return;
    placeFace(frame, member.facePhoto);
    NodePtr label = find(frame, frameTag * 10 + 2);
    setLabel(label, member.name);
    setIsVisibled(label, true);
    setIsVisibled(find(frame, frameTag * 10 + 1), false);
    setIsVisibled(find(frame, frameTag * 10 + 3), leads);
}

}  // namespace

std::optional<std::vector<team_room::stTeamMember>> team_room::readTeamMemberList(ZUDataTransStream& s) {
    const uint32_t count = s.readByte();
    if (s.isShort()) return std::nullopt;
    std::vector<stTeamMember> out;
    const size_t whole = readRecords(s, count, out, [](ZUDataTransStream& in) {
        stTeamMember m;
        in.readText(m.name);
        m.id = in.readInt();
        m.facePhoto = in.readInt();
        m.level = in.readShort();
        m.memberType = in.readByte();
        readAbsentText(in, m.partnerName);  // the body may end before the last one: empty
        return m;
    });
    // The slots are drawn from the whole list or not at all.
    if (whole < count) return std::nullopt;
    return out;
}

void TeamRoom::teamMember(ZUDataTransStream& s) {
    const auto members = team_room::readTeamMemberList(s);
    if (!members) return;
    NodePtr panel = m_room.at(kTeamPanel);
    if (!panel) return;
    const Hero* hero = Hero::getSingleton();
    const bool leads = hero && hero->iSATeamLeader();
    for (const team_room::stTeamMember& member : *members) {
        panel->setIsVisible(true);
        setIsVisibled(m_room.at(kCreatePanel), false);
        if (member.id == heroId()) {
            setIsVisibled(m_room.at(kQuickJoin), false);
            showPartnerName(member.partnerName);
            if (m_room.bind<&TeamRoom::onBtnClickChangePar>(kChangePartner)) setIsVisibled(m_room.at(kChangePartner), true);
            setIsVisibled(m_room.at(kInvite), false);
            bindFormationAndStart();
            setIsVisibled(m_room.at(kStartButton), false);
        }
        if (leads) showLeaderControls();
        placeMember(*panel, member, leads, MemberId1, MemberId2);
    }
}

void TeamRoom::bindFormationAndStart() {
    if (auto formation = m_room.at<ZUButton>(kFormationButton)) {
        formation->luaSetSelectorOnClicked(on<&TeamRoom::onClickFormation>());
        setButtonTitle(*formation, L("str2043"));
    }
    if (auto start = m_room.at<ZUButton>(kStartButton)) {
        start->luaSetSelectorOnClicked(on<&TeamRoom::startPlay>());
        setButtonTitle(*start, L(m_WndType == 1 ? "str5091" : "str5092"));
    }
}

void TeamRoom::showLeaderControls() {
    setIsVisibled(m_room.at(kInvite), true);
    setIsVisibled(m_room.at(kInstanceLabel), m_WndType == 0);
    bindFormationAndStart();
    setIsVisibled(m_room.at(kStartButton), true);
}

void TeamRoom::updateWnd(ZUDataTransStream& s) {
    const auto change = readTeamChange(s, false);
    if (!change) return;
    if (const auto at = m_teamInfo.positionOf(change->idTeam)) {
        stInstTeam team = m_teamInfo.records()[*at];
        team.ucNum = change->count;
        team.szLeaderName = change->leaderName;
        m_teamInfo.replace(std::move(team));
    }
    if (NodePtr row = teamRow(m_teamRows, m_room.at<ZUListBox>(kTeamList), change->idTeam)) showTeamChange(row, *change);
}

void TeamRoom::updateWndForMeTeam(ZUDataTransStream& s) {
    const auto change = readTeamChange(s, true);
    if (!change) return;
    NodePtr row = teamRow(m_teamRows, m_room.at<ZUListBox>(kTeamList), change->idTeam);
    if (!row) return;
    if (auto type = find<ZULabel>(row, kRowTypeTag)) {
        type->setString(L(change->type == 1 ? "str2044" : "str2045"));
        type->setColor(change->type == 1 ? colorSkyBlue() : colorGreen());
    }
    showTeamChange(row, *change);
}

void TeamRoom::startPlay(int) {
    if (m_WndType == 1) {
        Request(_MSG_TEAM, MSG_ITEM_3V3_START_PAIR).u8(m_peiDuiFlag ? 0 : 1).send(false);
        return;
    }
    Request(_MSG_TEAM, MSG_TEAM_INST_START).u32(heroId()).send(false);
}
