// The provisions escort's wire side: the records, the one receiver of _MSG_ESCORTTYPE, the
// requests and the entry points other subsystems call.
#include "layer/escort/van_food.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/sys/scheduler.h"
#include "layer/escort/escort.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"
#include "layer/guide/guide.h"

#include <algorithm>

// Turns the replies of one message into the module's records and windows, and sends the requests
// that lead to them. ReadData reads the sub-action and hands the rest of the stream to a Recv
// method, which reads its whole body before it changes any record and then has the windows opened
// or refreshed. A request leaves the convoy and enemy records alone; they change when a reply
// arrives. The full convoy listing may come in several parts, and m_bStreamEnd marks where one
// listing ends and the next begins.
LAYER_MODULE(VanFood);

// The entry points below test the result for null and then answer with nothing, false or an empty
// list.
VanFood* vanFood() { return layerModule<VanFood>(); }

// Grades count from 1 to 5 while the table counts from 0. Anything else gives null, which callers
// use as "no such grade".
const EscortGrade* escortGrade(int64_t grade) {
    return grade >= 1 && grade <= 5 ? &kEscortGrades[static_cast<size_t>(grade - 1)] : nullptr;
}

// The coefficient is in thousandths per hero level and is divided before it is multiplied, so the
// remainder is lost: base 1000, coefficient 2500 and level 10 give 1000 + 10 * 2 = 1020. The
// 64-bit arithmetic keeps large values from overflowing.
int64_t escortMeritReward(const stEscortEnvoyInfo& grade, int heroLevel) {
    return int64_t{grade.nMoneyBase} + int64_t{heroLevel} * (int64_t{grade.nCoefficient} / 1000);
}

// ---- records: fixed fields in order; an absent string reads as the empty text

struEnemyUserInfo struEnemyUserInfo::initStream(ZUDataTransStream& s) {
    // The order of the reads is the layout on the wire. Leaving out or swapping a field shifts the
    // ones after it and the records that follow, and the same goes for the two readers below.
    struEnemyUserInfo r;
    r.idPlayer = s.readInt();
    readAbsentText(s, r.szName);
    r.nPlayerLev = s.readSignedInt();
    readAbsentText(s, r.szTribe);
    r.nEnemyMoney = s.readSignedInt();
    r.nEnemyReputation = s.readSignedInt();
    r.nEnemyTime = s.readSignedInt();
    r.ucClan = s.readByte();
    return r;
}

EscortUserInfo EscortUserInfo::initStream(ZUDataTransStream& s) {
    EscortUserInfo r;
    r.idPlayer = s.readInt();
    readAbsentText(s, r.szName);
    r.nUserLev = s.readSignedInt();
    r.usEscortType = s.readShort();
    // Counts the robberies suffered so far, not those left; RecvUpdateData has to convert for this
    // reason.
    r.nSupLootTimes = s.readSignedInt();
    r.nSupTime = s.readSignedInt();
    r.nEnemyMoney = s.readSignedInt();
    r.nEnemyReputation = s.readSignedInt();
    return r;
}

stEscortEnvoyInfo stEscortEnvoyInfo::initStream(ZUDataTransStream& s) {
    stEscortEnvoyInfo r;
    r.usEscortType = s.readShort();
    r.nNeedTimes = s.readSignedInt();
    r.nAwardReputation = s.readSignedInt();
    // The base and the coefficient are the two inputs of escortMeritReward.
    r.nMoneyBase = s.readSignedInt();
    r.nCoefficient = s.readSignedInt();
    r.idAwardItemtype = s.readInt();
    return r;
}

namespace {

// A count and that many records, read whole; nothing when a record is cut.
template <class Record>
std::optional<std::vector<Record>> readList(ZUDataTransStream& s) {
    return readWholeList<Record>(s, [](ZUDataTransStream& in) { return Record::initStream(in); });
}

// For requests that carry nothing but their sub-action. The wait indicator asked for by default is
// taken down by CLOSE_WAIT in ReadData; SendCloseWnd passes false.
void sendEscort(uint32_t sub, bool wait = true) { Request(_MSG_ESCORTTYPE, sub).send(wait); }

}  // namespace

void VanFood::load() {
    // Publishes the eighteen sub-action numbers by name under this message. They must agree with
    // the constants that the switch in ReadData tests.
    for (auto [name, value] : std::initializer_list<std::pair<const char*, uint32_t>>{
             {"ESCORT_ESCORT_INFO", 1},          {"ESCORT_ESCORT_USERCUR_INFO", 2},  {"ESCORT_ESCORT_OPENINFO", 3},
             {"ESCORT_ESCORT_INFO_ALL", 4},      {"ESCORT_ESCORT_INFO_ALL_END", 5},  {"ESCORT_ESCORT_INFO_ADD", 6},
             {"ESCORT_ESCORT_INFO_DEL", 7},      {"ESCORT_ESCORT_INFO_UPDATE", 8},   {"ESCORT_ESCORT_INFO_CLEAR", 9},
             {"ESCORT_ESCORT_INFO_REFRESH", 10}, {"ESCORT_ESCORT_REFRESH_MAX", 11},  {"ESCORT_ESCORT_START", 12},
             {"ESCORT_ESCORT_SPEED_UP", 13},     {"ESCORT_ESCORT_LOOT", 14},         {"ESCORT_ESCORT_RETACK", 15},
             {"ESCORT_ESCORT_LOOT_SPEED_UP", 16}, {"ESCORT_ESCORT_CLOSE", 17},       {"ESCORT_ESCORT_LOOTED_MESG", 18}})
        Layer::current()->names().define(name, value, _MSG_ESCORTTYPE);
    // From here on, replies of this message reach ReadData.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&VanFood::ReadData>(), _MSG_ESCORTTYPE, 0, nullptr);
    if (Host* host = Host::current()) {
        host->registerEntry("VanFood_OpenVanFoodWnd", [] { VanFood_OpenVanFoodWnd(); });
        host->registerEntry("VanFood_CloseEscortWnd", entry<&VanFood::ClearData>());
    }
}

// Gives 0 while there is no hero, so callers compare against 0 then.
uint32_t VanFood::heroId() const {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getID() : 0;
}

// ---- the receiver

void VanFood::ReadData() {
    // The indicator goes first, so that a reply without a body does not leave it standing.
    CLOSE_WAIT();
    ZUMessageCenter* centre = ZUMessageCenter::getSingleton();
    ZUDataTransStream* dt = centre ? centre->getDataTransStream() : nullptr;
    if (!dt) return;
    const uint32_t action = dt->readShort();
    // Tested after the read: a reply too short to hold the sub-action is dropped before the switch
    // can act on a meaningless number.
    if (dt->isShort()) return;
    switch (action) {
        case ESCORT_ESCORT_INFO:
            RecvEnvoyInfo(*dt);
            break;
        case ESCORT_ESCORT_USERCUR_INFO:
            RecvCurrentGrade(*dt);
            break;
        case ESCORT_ESCORT_OPENINFO:
            RecvEnemyUserInfo(*dt);
            break;
        case ESCORT_ESCORT_INFO_ALL:
        // The last part of a listing carries convoys like the others, so both go the same way and
        // the action tells them apart.
        case ESCORT_ESCORT_INFO_ALL_END:
            RecvPlayerInfo(*dt, action);
            break;
        case ESCORT_ESCORT_INFO_ADD:
        case ESCORT_ESCORT_INFO_DEL:
        case ESCORT_ESCORT_INFO_UPDATE:
            RecvUpdateData(*dt, action);
            break;
        case ESCORT_ESCORT_INFO_CLEAR:
            ClearData();
            break;
        case ESCORT_ESCORT_LOOTED_MESG:
            OpenMailTip();
            break;
        case ESCORT_ESCORT_INFO_REFRESH:
        case ESCORT_ESCORT_REFRESH_MAX:
        case ESCORT_ESCORT_START:
        case ESCORT_ESCORT_SPEED_UP:
        case ESCORT_ESCORT_LOOT:
        case ESCORT_ESCORT_RETACK:
        case ESCORT_ESCORT_LOOT_SPEED_UP:
        case ESCORT_ESCORT_CLOSE: break;  // answers to requests whose outcome comes as state replies
        default: subActionNotHandled(); break;
    }
}

// The body is read before the check, and a cut list changes nothing. On success the chosen and the
// current grade both start from the grade in the reply.
void VanFood::RecvEnvoyInfo(ZUDataTransStream& dt) {
    const uint32_t kind = dt.readByte();
    const uint32_t grade = dt.readShort();
    auto list = readList<stEscortEnvoyInfo>(dt);
    // Asked for by a main window that has closed since: no grade window over nothing.
    if (!m_gradesAsked.answerMayOpen() || !list) return;
    m_ucRefreshType = kind;
    m_nSelFoodIndex = static_cast<int>(grade);
    m_stEscortList = std::move(*list);
    m_nCurFoodIndex = static_cast<int>(grade);
    OpenEscortInfoWnd();
}

void VanFood::RecvCurrentGrade(ZUDataTransStream& dt) {
    const uint32_t kind = dt.readByte();
    const int grade = static_cast<int>(dt.readShort());
    if (dt.isShort()) return;
    // The first reply has nothing to be compared with, so it is stored without any effect on
    // screen.
    if (!m_ucRefreshType) {
        m_ucRefreshType = kind;
        m_nSelFoodIndex = grade;
        return;
    }
    // Kept before the members are overwritten, because the branches below work from the old kind
    // and the old grade.
    const uint32_t before = *m_ucRefreshType;
    const int held = m_nSelFoodIndex.value_or(0);
    m_ucRefreshType = kind;
    m_nSelFoodIndex = grade;
    // Example: after kind 3 a reply with grade 4 only calls SetButtonType(3), while grade 5
    // updates the window and plays the effect from the held grade to 5. After kind 6, grade 4
    // plays the effect alone.
    if (before == 0 || grade == 5) {
        GradeUpdateWindow();
        ShowFoodEffect(held, grade);
    } else if (before <= 5) {
        SetButtonType(static_cast<int>(before));
    } else {
        ShowFoodEffect(held, grade);
    }
}

void VanFood::RecvEnemyUserInfo(ZUDataTransStream& dt) {
    const int64_t escorts = dt.readSignedInt();
    const int64_t robs = dt.readSignedInt();
    const int64_t cd = dt.readSignedInt();
    auto enemies = readList<struEnemyUserInfo>(dt);
    if (!enemies) return;
    // Must be noted before OpenMainWnd below, after which the window no longer counts as closed.
    if (!m_main.isOpen()) m_bFirstOpenMainWnd = true;
    m_nSupEscortTimes = escorts;
    m_nSupLootTimes = robs;
    m_nLootCD = cd;
    m_bRobTimeUpdate = true;
    m_stEnemyList = std::move(*enemies);
    // Comes after the counts and the cool-down are stored, since robMayAct decides the button's
    // look from them.
    if (m_rob.isOpen()) RobUpdateWindow();
    AddTimeExtra();
    OpenMainWnd();
    UpdateEscortAction();
}

void VanFood::RecvPlayerInfo(ZUDataTransStream& dt, uint32_t action) {
    auto convoys = readList<EscortUserInfo>(dt);
    if (!convoys) return;
    // The flag says that the previous listing was complete, so this part starts a new one and the
    // old convoys go. With parts A, B and a last C, A clears, B and C add to it, and C sets the
    // flag again. A cut part returns above and leaves the flag alone.
    if (m_bStreamEnd) {
        forgetConvoys();
        m_bStreamEnd = false;
    }
    m_stPlayerList.part(std::move(*convoys));
    UpdateEscortAction();
    // The bottom time and the window wait for the last part, so a half-received listing does not
    // refresh them.
    if (action != ESCORT_ESCORT_INFO_ALL_END) return;
    m_bStreamEnd = true;
    AddTimeExtra();
    UpdateBottomTime();
    OpenEscortWndEnable();
    UpdateWindow();
}

void VanFood::RecvUpdateData(ZUDataTransStream& dt, uint32_t action) {
    // Read the whole body before anything changes.
    std::vector<EscortUserInfo> added;
    uint32_t id = 0;
    int64_t robsLeft = 0;
    if (action == ESCORT_ESCORT_INFO_ADD) {
        auto list = readList<EscortUserInfo>(dt);
        if (!list) return;
        added = std::move(*list);
    } else {
        id = dt.readInt();
        if (action == ESCORT_ESCORT_INFO_UPDATE) robsLeft = dt.readSignedInt();
        if (dt.isShort()) return;
    }
    AddTimeExtra();
    if (action == ESCORT_ESCORT_INFO_ADD) {
        // Has to run before the next line, which moves the records out of the vector.
        for (const EscortUserInfo& rec : added) AddItemAction(rec);
        m_stPlayerList.part(std::move(added));
    } else if (action == ESCORT_ESCORT_INFO_UPDATE) {
        // The wire gives the robs still possible, the record the robs suffered: with 0 left the
        // count becomes kMaxRobbed, and robMayAct then refuses the convoy. An id that is not
        // listed is ignored.
        if (const auto at = m_stPlayerList.positionOf(id))
            m_stPlayerList[*at].nSupLootTimes = static_cast<int32_t>(kMaxRobbed - robsLeft);
    } else {
        auto map = m_main.find<ZUNode>(kConvoyMap);
        // The records of a node that leaves take its time first, as a refresh before its leaving gives.
        if (map) refreshConvoyTimes(*map, id);
        // The stored position goes with the record, so a player who sets out again does not meet
        // the old one.
        if (const auto at = m_stPlayerList.positionOf(id)) {
            m_stPlayerList.erase(*at);
            m_ptPlayerPos.erase(id);
        }
        if (map) {
            // Convoy nodes are tagged with the player's id, and an id above INT32_MAX cannot be a
            // tag, so no node is looked for.
            if (auto convoy = id <= static_cast<uint32_t>(INT32_MAX) ? map->getChildByTag(static_cast<int>(id)) : nullptr) {
                map->removeChild(convoy);
                convoyNodeLeft(id);
            }
            // The hero's pedestal and arrow are markers, not convoys: no player's records go with them.
            if (id == heroId())
                for (int tag : {kPedestalTag, kArrowTag})
                    if (auto marker = map->getChildByTag(tag)) map->removeChild(marker);
        }
    }
    AddTimeExtra();
    UpdateWindow();
}

// Serves the clear reply, the registered entry and VanFood_CloseEscortWnd. The records go first,
// then the windows.
void VanFood::ClearData() {
    m_stEnemyList.clear();
    forgetConvoys();
    m_stEscortList.clear();
    m_ptPlayerPos.clear();
    // Pop until no main window is left, so that every window above it closes as well, whichever
    // module's they are: the top window each time.
    while (m_main.isOpen()) {
        ZUNavigationController* nav = getCurentSceneNavigationController();
        // The number of controllers before and after the pop guards the loop: isOpen() alone would
        // keep it turning for ever if a pop removed nothing. Without a controller it stops after
        // one pop.
        const size_t before = nav ? nav->controllers().size() : 0;
        POP_TOP_CTRL();
        if (!nav || nav->controllers().size() >= before) break;  // a pop that removes nothing stops it
    }
}

// ---- requests

void VanFood::SendOpenWnd() {
    // Notes the main window this request belongs to, so that RecvEnvoyInfo can turn down an answer
    // that comes after it has closed.
    m_gradesAsked.sent(m_main);
    sendEscort(ESCORT_ESCORT_INFO);
}

// Opens nothing itself: the main window appears when RecvEnemyUserInfo handles the reply.
void VanFood::SendOpenMainWnd() {
    GuidePoint_LuaAddCount(kEscortGuideType, 1);
    sendEscort(ESCORT_ESCORT_OPENINFO);
}

// Answered by the convoy listing that RecvPlayerInfo puts together.
void VanFood::SendInitData() { sendEscort(ESCORT_ESCORT_INFO_ALL); }
void VanFood::SendRefresh() { sendEscort(ESCORT_ESCORT_INFO_REFRESH); }
void VanFood::SendRefreshMax() { sendEscort(ESCORT_ESCORT_REFRESH_MAX); }
void VanFood::SendStartEscort() { sendEscort(ESCORT_ESCORT_START); }
void VanFood::SendUpSpeed(uint32_t type) { Request(_MSG_ESCORTTYPE, ESCORT_ESCORT_SPEED_UP).u8(type).send(); }

void VanFood::SendRobFood(uint32_t idPlayer) {
    // The rob list sends straight from its buttons without asking robMayAct, so the used-up count
    // is checked here as well. A count not yet received lets the request through.
    if (m_nSupLootTimes && *m_nSupLootTimes <= 0) {
        showMessage(L("str20160"));
        return;
    }
    Request(_MSG_ESCORTTYPE, ESCORT_ESCORT_LOOT).u32(idPlayer).send();
}

void VanFood::SendRobBack(std::optional<uint32_t> id) {
    // Without an id there is no one to rob back from, and nothing is sent.
    if (!id) return;
    Request(_MSG_ESCORTTYPE, ESCORT_ESCORT_RETACK).u32(*id).send();
}

void VanFood::SendLootUpSpeed(uint32_t type) { Request(_MSG_ESCORTTYPE, ESCORT_ESCORT_LOOT_SPEED_UP).u8(type).send(); }
void VanFood::SendCloseWnd() { sendEscort(ESCORT_ESCORT_CLOSE, false); }

// ---- queries

std::optional<int64_t> VanFood::GetEnemyIdWithPos(int pos) const {
    // Positions count from 1. One outside the list gives nothing, and the wider return type keeps
    // large unsigned ids positive.
    if (pos < 1 || static_cast<size_t>(pos) > m_stEnemyList.size()) return std::nullopt;
    return int64_t{m_stEnemyList[static_cast<size_t>(pos - 1)].idPlayer};
}

bool VanFood::GetIsEnemy(uint32_t idPlayer) const {
    return std::any_of(m_stEnemyList.begin(), m_stEnemyList.end(), [idPlayer](const auto& e) { return e.idPlayer == idPlayer; });
}

std::vector<EscortUserInfo> VanFood::GetRandomEnemyList() const {
    std::vector<EscortUserInfo> candidates;
    const uint32_t self = heroId();
    // The hero's own convoy and those already robbed kMaxRobbed times never enter the draw.
    for (const EscortUserInfo& c : m_stPlayerList.records())
        if (c.idPlayer != self && c.nSupLootTimes < kMaxRobbed) candidates.push_back(c);
    const size_t n = std::min<size_t>(candidates.size(), 15);
    std::vector<EscortUserInfo> front, back;  // front holds the drawn enemies, last drawn first
    Host* host = Host::current();
    for (size_t i = 0; i < n; ++i) {
        // Both bounds are included, hence the minus one. The range is never empty, since n is at
        // most the number of candidates and each round removes one. Without a host the first
        // remaining candidate is taken, which keeps the list order.
        const auto pick = host ? static_cast<size_t>(host->scheduler().random(0, static_cast<int64_t>(candidates.size()) - 1)) : 0;
        EscortUserInfo c = std::move(candidates[pick]);
        // Removing the pick is what stops a convoy from being drawn twice; its record has been
        // moved out just before.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        if (GetIsEnemy(c.idPlayer)) front.push_back(std::move(c));
        else back.push_back(std::move(c));
    }
    // Gives the enemies in reverse order of drawing, then the others as drawn: enemy A, then b,
    // enemy C and d come out as C, A, b, d.
    std::reverse(front.begin(), front.end());
    front.insert(front.end(), std::make_move_iterator(back.begin()), std::make_move_iterator(back.end()));
    return front;
}

// ---- entry points

void VanFood_OpenVanFoodWnd() {
    // Two requests make one opening: the first brings the counts and enemies and opens the window,
    // the second brings the convoys.
    if (VanFood* m = vanFood()) {
        m->SendOpenMainWnd();
        m->SendInitData();
    }
}

std::optional<int64_t> VanFood_GetEnemyIdWithPos(int pos) {
    const VanFood* m = vanFood();
    return m ? m->GetEnemyIdWithPos(pos) : std::nullopt;
}

void VanFood_CloseEscortWnd() {
    if (VanFood* m = vanFood()) m->ClearData();
}

bool VanFood_GetIsEnemy(uint32_t idPlayer) {
    const VanFood* m = vanFood();
    return m && m->GetIsEnemy(idPlayer);
}

std::vector<EscortUserInfo> VanFood_GetRandomEnemyList() {
    const VanFood* m = vanFood();
    return m ? m->GetRandomEnemyList() : std::vector<EscortUserInfo>{};
}
