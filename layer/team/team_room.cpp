// The team rooms' records, state and reply dispatch (module `Team`). Layouts: team_room.h.
#include "layer/team/team_room.h"

#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"
#include "layer/team/battle_team.h"

#include <charconv>
#include <functional>

// Turns the two team messages into calls on the room module and holds the helpers its windows
// share. After load has registered the handlers, recTeamMsg reads the sub-action and dispatchTeam
// decodes the body, updates the held records and calls the method that shows the change. The
// readers give nothing when a record is cut short, so dispatch stops before state or windows
// change. TeamRows remembers which team each list row shows, and rereads the rows when the list no
// longer fits what it remembers.
LAYER_MODULE_NAMED(TeamRoom, "Team");

TeamRoom* teamRoom() { return layerModule<TeamRoom>(); }

// ---- readers

namespace team_room {

namespace {
// A list: an 8-bit count, then that many records; the records read whole before a cut are kept.
template <class Record, class Reader>
std::optional<std::vector<Record>> readList(ZUDataTransStream& s, Reader read) {
    // The count is one byte, so a single reply carries at most 255 records.
    const uint32_t count = s.readByte();
    // A missing count gives nothing, which callers can tell from a count of 0 and its empty list.
    if (s.isShort()) return std::nullopt;
    std::vector<Record> out;
    // A reader gives nothing only for a record cut short, which readRecords then drops.
    readRecords(s, count, out, [&](ZUDataTransStream& in) { return read(in).value_or(Record{}); });
    // With a count of 3 and the stream cut inside the third record, two records are returned and
    // the reply still counts as read.
    return out;
}
}  // namespace

// Fields are read in wire order and one check after the last decides for the whole record. A new
// field belongs at its wire place, before that check.
std::optional<stInstInfo> readInstInfo(ZUDataTransStream& s) {
    stInstInfo r;
    r.idInst = s.readInt();
    s.readText(r.stfill);
    r.usNeedLev = s.readShort();
    r.nPhoto = s.readInt();
    // When no text can be read the description falls back to str5001. If the stream ended here,
    // the check below drops the record anyway.
    if (!s.readText(r.desStr)) r.desStr = L("str5001");
    r.ucflag = s.readByte();
    if (s.isShort()) return std::nullopt;
    return r;
}

std::optional<stInstInfoList> readInstInfoList(ZUDataTransStream& s) {
    auto v = readList<stInstInfo>(s, readInstInfo);
    if (!v) return std::nullopt;
    return stInstInfoList{std::move(*v)};
}

std::optional<stInstTeam> readInstTeam(ZUDataTransStream& s) {
    stInstTeam r;
    r.idTeam = s.readInt();
    s.readText(r.szLeaderName);
    r.ucNum = s.readByte();
    r.ucMaxNum = s.readByte();
    r.idInst = s.readInt();
    s.readText(r.szInstName);
    s.readText(r.szAward);
    r.usLevel = s.readShort();
    r.byType = s.readByte();
    if (s.isShort()) return std::nullopt;
    return r;
}

std::optional<stInstTeamList> readInstTeamList(ZUDataTransStream& s) {
    auto v = readList<stInstTeam>(s, readInstTeam);
    if (!v) return std::nullopt;
    return stInstTeamList{std::move(*v)};
}

// The name comes before the id here, unlike in the other records.
std::optional<stFormationInfo> readFormationInfo(ZUDataTransStream& s) {
    stFormationInfo r;
    s.readText(r.szName);
    r.id = s.readInt();
    r.nFacePhoto = s.readInt();
    r.usLevel = s.readShort();
    r.ucPos = s.readByte();
    if (s.isShort()) return std::nullopt;
    return r;
}

std::optional<stFormationInfoList> readFormationInfoList(ZUDataTransStream& s) {
    auto v = readList<stFormationInfo>(s, readFormationInfo);
    if (!v) return std::nullopt;
    return stFormationInfoList{std::move(*v)};
}

// All or nothing, unlike readList: the turn flag follows the box flags, so a list cut short leaves
// no place to read it from and the whole reply is refused.
std::optional<stPandoraBox> readPandoraBox(ZUDataTransStream& s) {
    stPandoraBox r;
    r.roleId = s.readInt();
    const uint32_t count = s.readShort();
    if (s.isShort() || !readAllRecords(s, count, r.boxFlag, [](ZUDataTransStream& in) { return in.readByte(); }))
        return std::nullopt;
    r.newTurnFlag = s.readByte();
    if (s.isShort()) return std::nullopt;
    return r;
}

// The part is taken by value: a caller that still needs its list passes a copy, as dispatchTeam
// does.
void mergeTeams(HeldTeams& held, std::vector<stInstTeam> part) { held.merge(std::move(part)); }

// ---- windows and controls

std::shared_ptr<ZUWindow> layoutWindow(int tag, const char* titleImage) {
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(tag);
    if (!wnd) return nullptr;
    // An unresolved picture name leaves the layout's own title in place.
    if (const std::string title = RES(titleImage); !title.empty()) wnd->setTitleWithImage(title);
    return wnd;
}

void setButtonTitle(ZUButton& button, const std::string& title) {
    button.setTitle(title);
    button.setTitleFontSize(F(15));
    button.setTitleColor(Button_Normal_Color);
}

// 0 stands for no hero, which is also the mark of a free slot, so onMemberLeaveTeam rules out 0
// before it compares.
uint32_t heroId() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getID() : 0;
}

// ---- team-list rows

namespace {
// The child label that carries a row's team id as decimal text.
constexpr int kRowIdTag = 100;
}  // namespace

// A negative row tag marks a blank filler row, which has no team.
std::optional<uint32_t> rowTeamId(const NodePtr& row) {
    if (!row || row->getTag() < 0) return std::nullopt;
    auto label = find<ZULabel>(row, kRowIdTag);
    if (!label) return std::nullopt;
    const std::string& text = label->getString();
    uint32_t id = 0;
    // The whole text must be one number that fits 32 bits: "12a" stops before its end,
    // "4294967296" overflows and an empty text has no digits, and each gives nothing.
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (err != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return id;
}

namespace {
// The blank rows at the list's end: they are never more than three.
int blankRowsAtEnd(const ZUListBox& list) {
    // Counts back from the end to the first row with a tag of 0 or more. A missing row also ends
    // the count and so is taken for a team row.
    int blanks = 0;
    for (int i = list.itemCount() - 1; i >= 0; --i, ++blanks) {
        NodePtr row = list.getItemAtIndex(i);
        if (!row || row->getTag() >= 0) break;
    }
    return blanks;
}
}  // namespace

std::optional<int> TeamRows::find(const std::shared_ptr<ZUListBox>& list, uint32_t idTeam) {
    if (!list) return std::nullopt;
    // The remembered ids hold only for the same list with the same number of team rows. With 7
    // rows, 2 of them blank, and 5 ids they are kept; one more team row makes 6 against 5 and the
    // rows are read again.
    if (m_list.lock() != list || static_cast<size_t>(list->itemCount() - blankRowsAtEnd(*list)) != m_ids.size()) readRows(*list);
    m_list = list;
    // The ids are held as optionals, nothing for a row without a readable id, so the key must be
    // one too; a real id never matches such a row.
    const std::optional<uint32_t> key = idTeam;
    auto at = m_at.find(m_ids, key, std::identity{});
    // A row can be refilled with another team without changing the count, so a hit is checked
    // against what the row shows now.
    if (at && rowTeamId(list->getItemAtIndex(static_cast<int>(*at))) != idTeam) {
        readRows(*list);  // the row there shows another team now
        at = m_at.find(m_ids, key, std::identity{});
    }
    if (!at) return std::nullopt;
    return static_cast<int>(*at);
}

// Call this when a team row is added after the last one and before the blanks. Without it the
// counts differ and the next find reads all rows again.
void TeamRows::appended(uint32_t idTeam) { m_ids.push_back(idTeam); }

void TeamRows::removed(int position) {
    // A negative position means no row. The erase goes through m_at so that its lookup and the ids
    // change together.
    if (position >= 0) m_at.erase(m_ids, static_cast<size_t>(position));
}

void TeamRows::clear() {
    // With no list remembered, the next find has to read the rows, even if it gets the same list
    // again.
    m_list.reset();
    m_ids.clear();
    m_at.forget();
}

void TeamRows::readRows(const ZUListBox& list) {
    m_ids.clear();
    // Positions looked up from the old ids would be stale, so the lookup is dropped together with
    // them.
    m_at.forget();
    // The first row that shows a team stands for it, as a search from the top would find it.
    const int teamRows = list.itemCount() - blankRowsAtEnd(list);
    // Rows without a readable id are kept as nothing, so that an index into m_ids stays the row's
    // index in the list.
    for (int i = 0; i < teamRows; ++i) m_ids.push_back(rowTeamId(list.getItemAtIndex(i)));
}

}  // namespace team_room

std::shared_ptr<ZUWindow> TeamRoom::layoutWnd(int tag, const char* titleImage) {
    return team_room::layoutWindow(tag, titleImage);
}

// ---- the module

void TeamRoom::load() {
    LAYER_NAME_IN(MSG_TEAM_INSTS, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_CLOSE_INST_TEAM, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_FAST_JOIN_TEAM, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_INST_START, _MSG_TEAM);
    LAYER_NAME_IN(MSG_ITEM_INSTPOS_INFO, _MSG_TEAM);
    LAYER_NAME_IN(MSG_ITEM_INSTPOS_REPLACE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_ITEM_INSTEUD_CHANGE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_ITEM_INST_ADDUSER, _MSG_TEAM);
    LAYER_NAME_IN(MSG_ITEM_INST_INTEAM_CHANGE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_ITEM_INST_EUDEMON_CHANGE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_OPEN_ARENA3V3, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_CLOSE_ARENA3V3, _MSG_TEAM);
    LAYER_NAME_IN(MSG_ITEM_3V3_START_PAIR, _MSG_TEAM);
    LAYER_NAME_IN(MSG_ITEM_3v3_BATTLE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_ITEM_3V3_INFO, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_OPEN_TRIBE_INST_TEAM, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_CLOSE_TRIBE_INST_TEAM, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_CALL_HELP, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_OPEN_PANDORA, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_CLOSE_PANDORA, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_PANDORA_CHANGE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_PANDORA_Bomb, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_PANDORA_PREPARE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAMMEMBER_ADDMEMBER, _MSG_TEAMMEMBER);
    // Without a message centre the module still loads but gets none of its replies.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton()) {
        centre->luaRegistCommand(on<&TeamRoom::recTeamMsg>(), _MSG_TEAM, 0, nullptr);
        centre->luaRegistCommand(on<&TeamRoom::recTeamMemberMsg>(), _MSG_TEAMMEMBER, 0, nullptr);
    }
}

void TeamRoom::recTeamMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    dispatchTeam(sub, *s);
}

// Most cases read and check their fields before they touch state, so a reply cut short leaves the
// room as it was. Keep that order when adding one.
void TeamRoom::dispatchTeam(uint32_t sub, ZUDataTransStream& s) {
    using namespace team_room;
    switch (sub) {
        case MSG_TEAM_INST_TEAMS:
        case MSG_TEAM_INST_TEAMS_END:
        case MSG_TEAM_INST_TEAM_ADD: {
            // The instance team window's own list while it asked for it or stands open.
            if (BattleTeam::readsTeamLists()) return;
            auto list = readInstTeamList(s);
            if (!list) return;
            // The records are merged before the rows are made. The merge works on a copy, so
            // createTmams still gets the reply's full list.
            mergeTeams(m_teamInfo, list->InstTeam);
            createTmams(*list);
            break;
        }
        case MSG_TEAM_OPEN_ARENA3V3:
        case MSG_TEAM_OPEN_TRIBE_INST_TEAM:
        case MSG_TEAM_OPEN_PANDORA: {
            const uint32_t count = s.readByte();
            if (s.isShort()) return;
            // The case labels admit just these three sub-actions, so the last branch can only be
            // the box game: 86 gives kind 1, 92 kind 2 and 95 kind 3.
            const int kind = sub == MSG_TEAM_OPEN_ARENA3V3 ? 1 : sub == MSG_TEAM_OPEN_TRIBE_INST_TEAM ? 2 : 3;
            createTeamWnd(kind, count);
            break;
        }
        case MSG_TEAM_INSTS: {
            auto list = readInstInfoList(s);
            if (!list) return;
            createInits(*list);
            break;
        }
        case MSG_TEAM_INST_TEAM_UPDATE:
            // Updates follow the same rule as the lists: while the instance team window owns them,
            // the room ignores them.
            if (BattleTeam::readsTeamLists()) return;
            updateWnd(s);
            break;
        case MSG_TEAM_INST_TEAM_DEL: {
            const uint32_t id = s.readInt();
            if (s.isShort()) return;
            // The team may not be among the held records, for instance when its part never came;
            // the row is then still looked for by delTeam.
            if (const auto at = m_teamInfo.positionOf(id)) m_teamInfo.erase(*at);
            delTeam(id);
            break;
        }
        case MSG_TEAM_QUIT:
            onTeamQuit();
            break;
        case MSG_TEAM_LEAVE: {
            const uint32_t id = s.readInt();
            if (s.isShort()) return;
            onMemberLeaveTeam(id);
            break;
        }
        case MSG_ITEM_INSTPOS_INFO: {
            auto list = readFormationInfoList(s);
            if (!list) return;
            showFormationWnd(*list);
            break;
        }
        case MSG_ITEM_INST_INTEAM_CHANGE:
            updateWndForMeTeam(s);
            break;
        case MSG_ITEM_INST_EUDEMON_CHANGE: {
            const std::string name = s.readText();
            showPartnerName(name);
            break;
        }
        case MSG_TEAM_CREATE: {
            // The first number is read only to reach the second, which is the id of the player's
            // own team.
            s.readInt();
            const uint32_t id = s.readInt();
            if (s.isShort()) return;
            m_ownTeam = id;
            break;
        }
        case MSG_ITEM_3V3_INFO:
            countTime(s);
            break;
        case MSG_TEAM_PANDORA_CHANGE: {
            // A cut reply refreshes nothing, as the reader gives no partly filled record.
            auto box = readPandoraBox(s);
            if (!box) return;
            refreshPandoraBox(*box);
            break;
        }
        case MSG_TEAM_PANDORA_Bomb:
            refreshPandoraBomb(s);
            break;
        case MSG_TEAM_PROMOTELEADER_TO_CLIENT:
            changeTeamLeader(s);
            break;
        case MSG_TEAM_PANDORA_PREPARE:
            readyOper(s);
            break;
        default:
            subActionNotHandled();
            break;
    }
}

void TeamRoom::recTeamMemberMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    // A member reply with another sub-action is reported and its body left unread.
    if (sub != MSG_TEAMMEMBER_ADDMEMBER) {
        subActionNotHandled();
        return;
    }
    // The same member list fills two windows: the box game's for kind 3, the room's team panel
    // otherwise. With no room open m_WndType is 0, so the list goes to teamMember.
    if (m_WndType == 3) createPandoraWindow(*s);
    else teamMember(*s);
}
