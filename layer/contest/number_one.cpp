// The cross-server championship: its message layer, the hand-over to the contest server, window
// 4432, the contest controls on the main interface and the major-event rows of window 50052.
#include "layer/contest/number_one.h"

#include "host/game/login.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "layer/contest/contest.h"
#include "layer/contest/contest_records.h"
#include "layer/contest/contest_windows.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"
#include "layer/login/login.h"
#include "layer/stage/stage.h"

#include <utility>

// Receives the championship's replies, keeps their data in the module object and tells the windows
// when to open or change. A request goes out under one message id with a sub-action, and the reply
// handler switches on the same numbers. Lists that come in parts are appended to the stored list,
// so the bracket and award requests drop the old list before they send. The hand-over reply stores
// a login record first, and connectOtherSever later writes it to the second connection. The free
// functions look the module up on each call and do nothing, or give an empty answer, when it is
// not there.
LAYER_MODULE(numberOne);

namespace {

numberOne* module() { return layerModule<numberOne>(); }

constexpr uint32_t kLoginConstant = 5;  // the contest server's login carries it as it is

// The request of a sub-action with nothing after it, with the busy indicator.
void sendSub(uint32_t sub) { Request(_MSG_CROSSSERVERWAR, sub).send(); }


}  // namespace

// ---- records

struWeedoutResult struWeedoutResult::initWithStream(ZUDataTransStream& s) {
    // The reads follow the order of the message body, so they cannot be rearranged. No reader here
    // tests for a cut body itself; the caller asks isShort afterwards and drops the record.
    struWeedoutResult r;
    r.ucBattleFlag = static_cast<uint8_t>(s.readByte());
    r.idServer = s.readInt();
    r.szName = contest::lastText(s);
    return r;
}

struIntegralInfo struIntegralInfo::initWithStream(ZUDataTransStream& s) {
    struIntegralInfo r;
    r.idPlayer = s.readInt();
    r.idServer = s.readInt();
    r.nRank = s.readInt();
    r.dwIntegral = s.readInt();
    r.szName = contest::lastText(s);
    return r;
}

// Only the second name may be missing at the end of the body. The first is read with text because
// more fields follow it.
struFighterInfo struFighterInfo::initWithStream(ZUDataTransStream& s) {
    struFighterInfo r;
    r.nPair = s.readInt();
    r.idAtk = s.readInt();
    r.szAtkName = contest::text(s);
    r.idDef = s.readInt();
    r.szDefName = contest::lastText(s);
    return r;
}

struAwardType struAwardType::initWithStream(ZUDataTransStream& s) {
    struAwardType r;
    r.dwAwardType = s.readInt();
    r.dwNum = s.readInt();
    return r;
}

// Only a count above the cap gives an empty optional. A cut award list returns what was read and
// leaves the stream short, and the enclosing readPart tests that before it looks at the record, so
// the outer result is Cut and not NestedOverCap.
std::optional<struPkGameAward> struPkGameAward::initWithStream(ZUDataTransStream& s) {
    struPkGameAward r;
    if (contest::readPart(s, r.mAwardType, numberOne::kPartCap) == contest::Part::OverCap) return std::nullopt;
    return r;
}

std::optional<stPkGameAwardInfo> stPkGameAwardInfo::initWithStream(ZUDataTransStream& s) {
    stPkGameAwardInfo r;
    r.ucAwardFlag = static_cast<uint8_t>(s.readByte());
    r.nRankType = s.readInt();
    // NestedOverCap cannot arise here, because struAwardType's reader gives a plain record and not
    // an optional one.
    if (contest::readPart(s, r.mAwardType, numberOne::kPartCap) == contest::Part::OverCap) return std::nullopt;
    return r;
}

struPlayerInfo struPlayerInfo::initWithStream(ZUDataTransStream& s) {
    struPlayerInfo r;
    r.ucAtkClan = static_cast<uint8_t>(s.readByte());
    r.nAtklevel = s.readInt();
    r.dwAtkStrength = s.readInt();
    r.idAtk = s.readInt();
    r.serverIdAtk = s.readInt();
    r.szAtkName = contest::text(s);
    r.ucDefClan = static_cast<uint8_t>(s.readByte());
    r.nDeflevel = s.readInt();
    r.dwDefStrength = s.readInt();
    r.idDef = s.readInt();
    r.serverIdDef = s.readInt();
    r.szDefName = contest::lastText(s);
    return r;
}

strMsg_Info7 strMsg_Info7::initWithStream(ZUDataTransStream& s) {
    strMsg_Info7 r;
    r.idWiner1 = s.readInt();
    r.idWiner2 = s.readInt();
    r.idWiner3 = s.readInt();
    // The body carries no count for this list, so one record is always pushed, even from a cut
    // stream. The reply handler therefore tests isShort before it keeps the result.
    r.mPlayerInfo.push_back(struPlayerInfo::initWithStream(s));
    return r;
}

stWorldEvent readSeriousEvent(ZUDataTransStream& s) {
    stWorldEvent r;
    r.usIndex = s.readShort();
    r.szName = contest::text(s);
    r.szState = contest::text(s);
    r.byType = s.readByte();
    r.usNeedLevel = s.readShort();
    r.dwPhoto = s.readInt();
    return r;
}

namespace {

// The contest information of reply 6: nothing when the record is cut; an empty optional inside
// when its own award count is above 100 (stored as absent information); a nested award above
// 100 ends the whole message (abort).
enum class Info4 { Read, Absent, Abort, Cut };
Info4 readInfo4(ZUDataTransStream& s, strMsg_Info4& r) {
    r.ucWiner = static_cast<uint8_t>(s.readByte());
    r.idServer = s.readInt();
    r.ucClan = static_cast<uint8_t>(s.readByte());
    r.nSWarStatus = s.readInt();
    r.dwMinWorship = s.readInt();
    r.dwMaxWorship = s.readInt();
    r.nAwardSendFlag = s.readInt();
    r.nAwardFlag = s.readInt();
    r.nWorshipFlag = s.readInt();
    r.szWinName = contest::text(s);
    // Tested before the end of the body is looked for, so a record broken off in its fixed fields
    // cannot pass as one without an award list.
    if (s.isShort()) return Info4::Cut;
    if (endsHere(s)) return Info4::Read;  // no award list: none
    // The two cap faults part ways here: 101 awards in the outer count make the information
    // absent, while one award with 101 entries of its own aborts the message.
    switch (contest::readPart(s, r.mPkGameAward, numberOne::kPartCap)) {
        case contest::Part::Whole: return Info4::Read;
        case contest::Part::OverCap: return Info4::Absent;
        case contest::Part::NestedOverCap: return Info4::Abort;
        case contest::Part::Cut: return Info4::Cut;
    }
    // Each value of Part has returned above; this line only gives the function a result on the
    // remaining path.
    return Info4::Cut;
}

}  // namespace

// ---- loading

void numberOne::load() {
    // Makes the sub-action numbers known by name under this message id. Each block of load guards
    // its own singleton, so a missing layer does not keep the message handler from being
    // registered.
    if (Layer* l = Layer::current())
        for (auto [name, value] :
             {std::pair{"CROSSSERVERWAR_MAININTERFACE", CROSSSERVERWAR_MAININTERFACE},
              {"CROSSSERVERWAR_WEEDOUTRESULT", CROSSSERVERWAR_WEEDOUTRESULT},
              {"CROSSSERVERWAR_SENDFIGHT_BEGIN", CROSSSERVERWAR_SENDFIGHT_BEGIN},
              {"CROSSSERVERWAR_SENDFIGHT_EDN", CROSSSERVERWAR_SENDFIGHT_EDN}, {"CROSSSERVERWAR_GETAWARD", CROSSSERVERWAR_GETAWARD},
              {"CROSSSERVERWAR_EVENT_INFO", CROSSSERVERWAR_EVENT_INFO},
              {"CROSSSERVERWAR_AWARINFO_BEGIN", CROSSSERVERWAR_AWARINFO_BEGIN},
              {"CROSSSERVERWAR_AWARINFO_END", CROSSSERVERWAR_AWARINFO_END}, {"CROSSSERVERWAR_WORSHIP", CROSSSERVERWAR_WORSHIP},
              {"CROSSSERVERWAR_WORSHIP_AWARD", CROSSSERVERWAR_WORSHIP_AWARD},
              {"CROSSSERVERWAR_ISSUE_AWRAD", CROSSSERVERWAR_ISSUE_AWRAD},
              {"CROSSSERVERWAR_BATTLE_INFO", CROSSSERVERWAR_BATTLE_INFO},
              {"CROSSSERVERWAR_ENTER_BATTLEGROUND", CROSSSERVERWAR_ENTER_BATTLEGROUND},
              {"CROSSSERVERWAR_FIGHTER_INTEGRAL", CROSSSERVERWAR_FIGHTER_INTEGRAL},
              {"CROSSSERVERWAR_FIGHTER_RANK", CROSSSERVERWAR_FIGHTER_RANK},
              {"CROSSSERVERWAR_FIGHTER_RANK_BGEIN", CROSSSERVERWAR_FIGHTER_RANK_BGEIN},
              {"CROSSSERVERWAR_FIGHTER_RANK_END", CROSSSERVERWAR_FIGHTER_RANK_END}})
            l->names().define(name, value, _MSG_CROSSSERVERWAR);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&numberOne::numberOne_processChargeMsg>(), _MSG_CROSSSERVERWAR);
    // At version 364 neither event callback is set; from 365 on both are.
    if (CLIENT_VERSION() >= kSeriousEventVersion)
        if (LuaData* data = LuaData::getSingleton()) {
            data->luaSetSelectorOnRecvData([] { numberOne_recvSeriousEventBegin(); }, LuaData_USERINFO_SERIOUS_EVENT_BEGIN);
            data->luaSetSelectorOnRecvData([] { numberOne_recvSeriousEventEnd(); }, LuaData_USERINFO_SERIOUS_EVENT_END);
        }
    Host* host = Host::current();
    if (!host) return;
    // Entries by which the host calls into the module by name. An argument comes in through
    // LuaReCall's nID and a result goes back the same way, so a call without a LuaReCall changes
    // nothing.
    host->registerEntry("numberOne_connectOtherSever", [] { numberOne_connectOtherSever(); });
    host->registerEntry("numberOne_setIsConnectTmpSever", [] {
        if (LuaReCall* rc = LuaReCall::getSingleton()) numberOne_setIsConnectTmpSever(rc->getnID() != 0);
    });
    host->registerEntry("numberOne_connectTmpSever", [] {
        if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(numberOne_connectTmpSever());
    });
    host->registerEntry("numberOne_getMainStatus", [] {
        // A status that has not arrived yet is reported as 0, the same answer as a stored 0.
        if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(numberOne_getMainStatus().value_or(0));
    });
    host->registerEntry("numberOne_showBackBtn", [] { numberOne_showBackBtn(); });
}

// ---- the reply handler

void numberOne::numberOne_processChargeMsg() {
    // The busy indicator closes first, also for a reply without a body.
    CLOSE_WAIT();
    // Each case reads its fields into locals and tests isShort before it stores them, so a reply
    // cut in its leading numbers leaves the earlier values in place.
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = s->readShort();
    if (s->isShort()) return;
    using contest::Part;
    switch (sub) {
        case CROSSSERVERWAR_MAININTERFACE: {
            const uint32_t state = s->readInt();
            if (s->isShort()) return;
            m_numberOne_mainInterFace = state;
            MainInterface_hideALLTopBtn();
            return;
        }
        case CROSSSERVERWAR_WEEDOUTRESULT: {
            const uint32_t rank = s->readInt();
            if (s->isShort()) return;
            // The rank is kept even when the list after it turns out faulty.
            m_numberOne_myRank = rank;
            std::vector<struWeedoutResult> log;
            if (contest::readPart(*s, log, kPartCap) != Part::Whole) return;
            // This list comes in one message, so it is read aside and replaces the old one only
            // when whole. The lists in parts are appended to in place instead.
            m_numberOne_WeedoutResult = std::move(log);
            showResultWnd1();
            return;
        }
        case CROSSSERVERWAR_SENDFIGHT_BEGIN:
        case CROSSSERVERWAR_SENDFIGHT_EDN: {
            // The three declarators are evaluated from left to right, which keeps the reads in the
            // order of the body.
            const uint32_t phase = s->readInt(), countdown = s->readInt(), winner = s->readInt();
            if (s->isShort()) return;
            m_numberOne_nBattleState = phase;
            m_numberOne_dwDownTime = countdown;
            m_numberOne_idWiner = winner;
            // The list is created once and each part adds to it: a first part of 100 pairs and an
            // end part of 28 leave 128. Only the end part opens the window, and only when it was
            // read whole.
            if (!m_numberOne_FighterInfo) m_numberOne_FighterInfo.emplace();
            if (contest::readPart(*s, *m_numberOne_FighterInfo, kPartCap) != Part::Whole) return;
            if (sub == CROSSSERVERWAR_SENDFIGHT_EDN) numberOne4_showFighterInfoWnd();
            return;
        }
        case CROSSSERVERWAR_GETAWARD: numberOne2_onCloseBtnClick(); return;
        case CROSSSERVERWAR_EVENT_INFO: {
            strMsg_Info4 info;
            switch (readInfo4(*s, info)) {
                case Info4::Read: m_numberOne_Msg_Info = std::move(info); break;
                // Absent information still goes on to open the window, with nothing stored. Abort
                // and Cut return instead, so the information from the last good reply stays and no
                // window opens.
                case Info4::Absent: m_numberOne_Msg_Info.reset(); break;
                case Info4::Abort:
                case Info4::Cut: return;
            }
            numberOne_showNumberOneWnd();
            return;
        }
        case CROSSSERVERWAR_AWARINFO_BEGIN:
        case CROSSSERVERWAR_AWARINFO_END: {
            if (!m_numberOne_PkGameAwardInfo) m_numberOne_PkGameAwardInfo.emplace();
            const bool whole = contest::readPart(*s, *m_numberOne_PkGameAwardInfo, kPartCap) == Part::Whole;
            // The last part answers the request; asked by a window closed since, it opens nothing.
            const bool last = sub == CROSSSERVERWAR_AWARINFO_END;
            // The order of the tests matters: answerMayOpen is asked only for the last part, and
            // also when that part is faulty, because whole is tested after it.
            if (last && m_awardsAsked.answerMayOpen() && whole) numberOne2_showNumberOne2Wnd(&*m_numberOne_PkGameAwardInfo);
            return;
        }
        case CROSSSERVERWAR_WORSHIP: {
            const uint32_t progress = s->readInt(), goal = s->readInt();
            if (s->isShort()) return;
            setWorshipProgress(progress, goal);
            setHeroButton(663, false);
            return;
        }
        case CROSSSERVERWAR_WORSHIP_AWARD:
            // These three button replies carry nothing that is read. The next case switches 662
            // and 664 on and 661 off; this one switches 662 and 664 off again.
            setHeroButton(662, false);
            setHeroButton(664, false);
            return;
        case CROSSSERVERWAR_ISSUE_AWRAD:
            setHeroButton(661, false);
            setHeroButton(662, true);
            setHeroButton(664, true);
            return;
        case CROSSSERVERWAR_BATTLE_INFO: {
            strMsg_Info7 log = strMsg_Info7::initWithStream(*s);
            if (s->isShort()) return;
            // The record is moved into the module before the window is filled, so the pointer
            // passed on refers to the stored copy and not to a local.
            m_numberOne_Battlelog = std::move(log);
            numberOne1_showNumberOne1Wnd(&*m_numberOne_Battlelog);
            return;
        }
        case CROSSSERVERWAR_ENTER_BATTLEGROUND: recvEnterBattleground(*s); return;
        case CROSSSERVERWAR_FIGHTER_RANK: {
            const uint32_t rank = s->readInt(), score = s->readInt();
            if (s->isShort()) return;
            m_numberOne_FighterIntegral = rank;
            m_numberOne_jiFen = score;
            refreshFighter();
            return;
        }
        case CROSSSERVERWAR_FIGHTER_RANK_BGEIN:
        case CROSSSERVERWAR_FIGHTER_RANK_END: {
            if (!m_numberOne_IntegralList) m_numberOne_IntegralList.emplace();
            // A fault ends the case before the window opens, but the rows read before it are
            // already in the stored list.
            if (contest::readPart(*s, *m_numberOne_IntegralList, kPartCap) != Part::Whole) return;
            if (sub == CROSSSERVERWAR_FIGHTER_RANK_END) showResultWnd();
            return;
        }
        case CROSSSERVERWAR_FIGHTER_INTEGRAL: return;  // nothing read
        default: subActionNotHandled(); return;
    }
}

// ---- requests

void numberOne_eventInfoMsg() { sendSub(numberOne::CROSSSERVERWAR_EVENT_INFO); }
void numberOne_enterBattlefieldMsg() { sendSub(numberOne::CROSSSERVERWAR_ENTER_BATTLEGROUND); }
// Drops the stored award list first, because the reply's parts are appended; without that a second
// request would show each award twice. The request is noted against window 4432 before it is sent,
// and the last part consults that note.
void numberOne_awardInfoMsg() {
    numberOne_setPkGameAwardInfo();
    if (auto* m = module()) m->m_awardsAsked.sent(m->m_screen);
    sendSub(numberOne::CROSSSERVERWAR_AWARINFO_BEGIN);
}
void numberOne_getAwardInfoMsg() { sendSub(numberOne::CROSSSERVERWAR_GETAWARD); }
void numberOne_sendWorshipMsg() { sendSub(numberOne::CROSSSERVERWAR_WORSHIP); }
void numberOne_sendGetWorshipMsg() { sendSub(numberOne::CROSSSERVERWAR_WORSHIP_AWARD); }
void numberOne_sendIssueAwardMsg() { sendSub(numberOne::CROSSSERVERWAR_ISSUE_AWRAD); }
void numberOne_sendGetWeedoutresultMsg() { sendSub(numberOne::CROSSSERVERWAR_WEEDOUTRESULT); }
// Close in name to the request above, but it asks for the score rows that arrive in parts, while
// the one above asks for the own log.
void numberOne_sendWeedoutresultMsg() { sendSub(numberOne::CROSSSERVERWAR_FIGHTER_RANK_BGEIN); }
void numberOne_sendGetFightMsg() {
    // Empties the bracket before its parts arrive. The phase, countdown and winner stay until the
    // next reply overwrites them or numberOne_fighterInfoClose clears them.
    if (auto* m = module()) m->m_numberOne_FighterInfo.reset();
    sendSub(numberOne::CROSSSERVERWAR_SENDFIGHT_BEGIN);
}
void numberOne_sendGetFightIndexMsg(uint32_t index) {
    Request(_MSG_CROSSSERVERWAR, numberOne::CROSSSERVERWAR_BATTLE_INFO).u32(index).send();
}
// The reply handler reads nothing under this sub-action; rank and score are taken from
// CROSSSERVERWAR_FIGHTER_RANK.
void numberOne_sendGetFighterIntegralMsg() { sendSub(numberOne::CROSSSERVERWAR_FIGHTER_INTEGRAL); }
// Goes out under _MSG_RANK, so numberOne_processChargeMsg does not handle the answer. The rows
// enter through numberOne_setRankData, which consults the note made here.
void numberOne_onShowRankBtnClick() {
    if (auto* m = module()) m->m_rankAsked.sent(m->m_screen);
    Request(_MSG_RANK, ACT_SEND_CROSSSERVER_BEGIN).send();
}

// ---- accessors

BracketInfo numberOne_getFighterInfo() {
    auto* m = module();
    if (!m) return {};
    // The list pointer leads into the module's own data. It must not be kept past
    // numberOne_sendGetFightMsg or numberOne_fighterInfoClose, since both destroy the vector; the
    // three numbers are copies.
    return {m->m_numberOne_FighterInfo ? &*m->m_numberOne_FighterInfo : nullptr, m->m_numberOne_nBattleState,
            m->m_numberOne_dwDownTime, m->m_numberOne_idWiner};
}

void numberOne_fighterInfoClose() {
    auto* m = module();
    if (!m) return;
    m->m_numberOne_FighterInfo.reset();
    m->m_numberOne_nBattleState.reset();
    m->m_numberOne_dwDownTime.reset();
    m->m_numberOne_idWiner.reset();
}

// Null means that no list is stored, while a pointer to an empty vector means that a reply came
// without awards. The pointer ends with the next numberOne_setPkGameAwardInfo or award request.
const std::vector<stPkGameAwardInfo>* numberOne_getPkGameAwardInfo() {
    auto* m = module();
    return m && m->m_numberOne_PkGameAwardInfo ? &*m->m_numberOne_PkGameAwardInfo : nullptr;
}

// Takes no data in spite of its name: it clears the stored award list.
void numberOne_setPkGameAwardInfo() {
    if (auto* m = module()) m->m_numberOne_PkGameAwardInfo.reset();
}

std::optional<uint32_t> numberOne_getMainStatus() {
    auto* m = module();
    return m ? m->m_numberOne_mainInterFace : std::nullopt;
}

// Turns a server id into the number shown, by ranges: 750 gives 250, 902 gives 1, 5100 gives 100
// and 9100 gives 99. 901 has a text of its own, and 900 or no id gives an empty text.
std::string numberOne_getSeverName(std::optional<uint32_t> id) {
    if (!id || *id == 900) return {};
    const uint32_t v = *id;
    // Widened to a signed type because ids below 500 go negative: 499 gives -1, where unsigned
    // arithmetic would wrap to a huge number.
    if (v < 900) return std::to_string(static_cast<int64_t>(v) - 500);
    if (v < 5100) return v == 901 ? L("str5107") : std::to_string(v - 901);
    if (v < 9100) return std::to_string(v - 5000);
    return std::to_string(v - 9001);
}

// ---- the hand-over to the contest server

void numberOne::recvEnterBattleground(ZUDataTransStream& s) {
    stOtherServer os;
    os.idAccount = s.readInt();
    os.bYk = static_cast<uint8_t>(s.readByte());
    os.dwFenBao = s.readInt();
    os.nVipLev = s.readInt();
    os.dwRegDate = s.readInt();
    os.ucServerLineMap = static_cast<uint8_t>(s.readByte());
    os.nPoint = s.readInt();
    os.nServerid = s.readInt();
    // Port and address stay out of the stored record: they serve only to open the connection and
    // are not part of the login.
    const uint32_t port = s.readInt();
    if (s.isShort()) return;
    std::string address;
    readAbsentText(s, address);
    readAbsentText(s, os.szKey1);
    readAbsentText(s, os.szKey2);
    // The second test catches a string broken off in its middle; strings that are absent
    // altogether read as empty and pass.
    if (s.isShort()) return;
    // Stored before the connection is looked at, because connectOtherSever takes its fields from
    // here. Without a LoginLogic the record stays stored and nothing is sent.
    m_numberOne_os = std::move(os);
    LoginLogic* login = LoginLogic::getSingleton();
    if (!login) return;
    // With the connection already up the login goes out at once. Otherwise only the connection is
    // started, and the login waits for a later call of numberOne_connectOtherSever, which load
    // registers with the host.
    if (login->getConnectSever()) numberOne_connectOtherSever();
    else login->createNewDataTransThreadToGameServer(address, static_cast<int32_t>(port));
    // The handler closed the busy indicator on entry, so it is raised again for the time the
    // hand-over takes.
    SHOW_WAIT();
}

void numberOne::connectOtherSever() {
    LoginLogic* login = LoginLogic::getSingleton();
    ZUDataTransThread* other = login ? login->getOtherDataThread() : nullptr;
    // Needs both the second connection and a stored hand-over record; when either is missing it
    // returns without a sign to the caller.
    if (!other || !m_numberOne_os) return;
    const stOtherServer& os = *m_numberOne_os;
    auto stream = ZUDataTransStream::streamWithCommand(_MSG_CONNECT_PK);
    if (!stream) return;
    // The contest server reads these fields by position, so order and width are fixed: the two
    // uint8_t fields go as bytes, the other numbers of the record as ints.
    stream->writeInt(os.idAccount);
    stream->writeByte(os.bYk);
    stream->writeInt(os.dwFenBao);
    stream->writeInt(os.nVipLev);
    stream->writeInt(os.dwRegDate);
    stream->writeByte(os.ucServerLineMap);
    stream->writeInt(os.nPoint);
    stream->writeInt(os.nServerid);
    stream->writeInt(login->getAuthorize());
    // Applies to the field written just before, so it has to follow that write directly; the same
    // holds after each of the two keys.
    stream->markLastSecret();
    stream->writeByte(static_cast<uint32_t>(currentDeviceType()));
    stream->writeString(getAppName());
    stream->writeInt(static_cast<uint32_t>(CLIENT_VERSION()));
    stream->writeInt(kLoginConstant);
    stream->writeString(os.szKey1);
    stream->markLastSecret();
    stream->writeString(os.szKey2);
    stream->markLastSecret();
    other->transData(stream);
}

void numberOne_connectOtherSever() {
    if (auto* m = module()) m->connectOtherSever();
}

void numberOne_setIsConnectTmpSever(bool connected) {
    if (auto* m = module()) m->m_numberOne_connectTmpSever = connected;
}

// Gives an int because the host entry passes it on through nID. 0 stands both for a cleared flag
// and for a missing module.
int numberOne_connectTmpSever() {
    auto* m = module();
    return m && m->m_numberOne_connectTmpSever ? 1 : 0;
}

// ---- the power ranking

void numberOne_setRankData(ZUDataTransStream* dt, bool bShow) {
    auto* m = module();
    if (!dt || !m) return;
    ContestRankList& rank = m->m_rank;
    // Makes the list present even when the answer holds no rows, so an empty ranking differs from
    // one that never arrived.
    if (!rank.m_rows) rank.m_rows.emplace();
    std::vector<ContestRankRow> rows;
    // The count is a single byte and cannot exceed 255, so this cap never rejects a part.
    const contest::Part part = contest::readPart(*dt, rows, 255, [](ZUDataTransStream& s) {
        ContestRankRow r;
        r.nRank = s.readInt();
        r.idRole = s.readInt();
        r.szName = contest::text(s);
        r.column3 = s.readInt();  // level
        r.column4 = s.readInt();  // fighting power
        return r;
    });
    // Rows are added behind those of earlier calls, and this happens before the fault is
    // considered, so the whole rows of a cut part are kept as well.
    rank.m_rows->insert(rank.m_rows->end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    // The window opens only for a call with bShow set, a request that may still be answered and a
    // part read whole. With bShow false answerMayOpen is not called at all.
    if (bShow && m->m_rankAsked.answerMayOpen() && part == contest::Part::Whole) rank.showRankWnd();
}
