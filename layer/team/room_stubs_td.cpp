// Stand-ins for operations of the team rooms that other files own; they go when those land.
#include "layer/team/team_room.h"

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
