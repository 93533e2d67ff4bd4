// The guild hub (module `SocietyControllScreen`): the one handler of _MSG_TRIBE replies. Of the
// guild's replies it routes so far the guild member list for the battle team's invite window:
//   80 one part, 86 the last part: u8 count, then per member u32 id, string name (absent: empty),
//   u16 level, u8 online flag (1 online), u32 reputation.
// Neither closes the busy indicator (the request went out without it). Other sub-actions are left
// unread.
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/team/team.h"

namespace {

BattleTeam5::CorpsMember readInviteMember(ZUDataTransStream& s) {
    BattleTeam5::CorpsMember m;
    m.idMember = s.readInt();
    s.readText(m.szName);
    m.usLevel = s.readShort();
    m.ucOnline = s.readByte();
    m.nReputation = s.readInt();
    return m;
}

class SocietyControllScreen : public Module {
public:
    void load() override {
        if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
            centre->luaRegistCommand([] { receiveTribeMsg(); }, _MSG_TRIBE, 0, nullptr);
    }

private:
    static void receiveTribeMsg() {
        ZUDataTransStream* s = RECV();
        if (!s) return;
        const uint32_t sub = readSubAction(*s);
        if (s->isShort()) return;
        if (sub != MSG_INVITE_SOCIATY_MEMBER_LIST && sub != MSG_INVITE_SOCIATY_MEMBER_LIST_END) return;
        // tMsg_Info25: the members read whole are handed on, a cut one is not.
        const uint32_t count = s->readByte();
        if (s->isShort()) return;
        std::vector<BattleTeam5::CorpsMember> part;
        readRecords(*s, count, part, readInviteMember);
        BattleTeam5::prossInviteSociatyMember(part, sub == MSG_INVITE_SOCIATY_MEMBER_LIST_END);
    }
};

}  // namespace

LAYER_MODULE(SocietyControllScreen);
