// Stand-ins for operations of the team rooms that other files own; they go when those land.
#include "host/game/state.h"
#include "layer/framework/base_package.h"
#include "layer/team/team_room.h"

void TeamRoom::startPlay(int) {
    if (m_WndType == 1) {
        Request(_MSG_TEAM, MSG_ITEM_3V3_START_PAIR).u8(m_peiDuiFlag ? 0 : 1).send(false);
        return;
    }
    const Hero* h = Hero::getSingleton();
    Request(_MSG_TEAM, MSG_TEAM_INST_START).u32(h ? h->getID() : 0).send(false);
}

namespace team_room {
std::optional<std::vector<stTeamMember>> readTeamMemberList(ZUDataTransStream& s) {
    const uint32_t count = s.readByte();
    if (s.isShort()) return std::nullopt;
    std::vector<stTeamMember> out;
    for (uint32_t i = 0; i < count; ++i) {
        stTeamMember m;
        s.readText(m.name);
        m.id = s.readInt();
        m.facePhoto = s.readInt();
        m.level = s.readShort();
        m.memberType = s.readByte();
        if (s.isShort()) return std::nullopt;
        s.readText(m.partnerName);  // absent: empty
        out.push_back(std::move(m));
    }
    return out;
}
}  // namespace team_room
