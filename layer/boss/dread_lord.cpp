// The summoned bosses: records, the host's sub-messages, the requests and window 4321 with its
// rows and rank panel.
#include "layer/boss/dread_lord.h"

#include "host/game/bag.h"
#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/node_pool.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/boss/boss.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/framework/sub_messages.h"
#include "layer/hud/hud.h"

#include <algorithm>
#include <limits>

// Keeps two lists of boss records, the player's own (page 0) and other players' (page 1), and
// draws them as rows with timed buttons. Showing a page sends a request and raises a refresh flag;
// the first part of the reply empties the old list, later parts append, and the last one redraws
// the rows. Single-boss updates patch one row in place or ask for the whole list again. Presses
// and count-downs carry ids and positions rather than rows, because rows are refilled for other
// bosses. m_now_index names the page shown and is empty while the window is closed.
LAYER_MODULE(dreadLord);

// The count-down closures fetch the module through this at the moment they fire instead of holding
// `this`, and each caller tests the result, so without a module the call does nothing.
dreadLord* dreadLordModule() { return layerModule<dreadLord>(); }

namespace {

// The explanation button of window 4321.
constexpr TagPath kExplainButton{"2"};

// Has to match the tag 1 that initControl gives the tab control, as kExplainButton has to match
// the tag 2 of the button added beside it.
constexpr TagPath kTabs{"1"};
// 100 and 101 sit directly on a tab's page, 999 sits on a row, where a row holds one count-down at
// a time.
constexpr int kListTag = 100, kHeaderTag = 101, kCountdownTag = 999;
// A row's buttons carry these tags only when freshly built or reset. Filling the row replaces them
// with tags made from ids, so looking a button up by these numbers works before the fill and
// mostly fails after it.
constexpr int kMainBtn = 9, kRankBtn = 10, kRewardBtn = 15;
constexpr int64_t kMaxCountdown = 6000;
constexpr int kEnterStamina = 20;
constexpr const char* kBarFill = "img/new00036.png";

// A list part of fifty records at most, read whole and appended; false, and nothing appended, when
// it is cut or over fifty.
template <class Record, auto Key>
bool readPart(PartedList<Record, Key>& list, ZUDataTransStream& s) {
    auto records = readWholeList<Record>(s, kDreadLordListCap);
    if (!records) return false;
    list.part(std::move(*records));
    return true;
}

// Null when the host has no LuaData; the reply handlers then return without touching their state.
ZUDataTransStream* body() {
    LuaData* data = LuaData::getSingleton();
    return data ? data->getDataTransStream() : nullptr;
}

// Without a hero the level counts as 0, so a boss with a level limit above 0 is drawn as locked.
int heroLevel() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getLeval() : 0;
}

// Times from 1 to 6000 pass unchanged and everything else becomes 0, not the nearest bound: 6000
// stays 6000, while 6001 and -5 both give 0.
int64_t clampCountdown(int64_t t) { return t < 1 || t > kMaxCountdown ? 0 : t; }

// A row's button tags carry a boss id (or type) times a factor, by which the refresh and the time
// over find them again; none where that passes an int.
std::optional<int> idTag(uint32_t id, int factor) {
    // The product is taken in 64 bits so that it can be compared before it is narrowed. With a
    // 32-bit int and factor 1000, id 2147483 gives 2147483000 and fits, while 2147484 gives
    // 2147484000 and yields nothing.
    const int64_t tag = int64_t{id} * factor;
    if (tag > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(tag);
}

// Tags the button with the id times the factor; a button no tag holds that for keeps its own tag.
void tagButton(ZUButton& b, uint32_t id, int factor) {
    if (const std::optional<int> tag = idTag(id, factor)) {
        b.setTag(*tag);
        return;
    }
    hostTrace("summoned bosses: id " + std::to_string(id) + " times " + std::to_string(factor) + " passes an int tag; button " +
              std::to_string(b.getTag()) + " keeps its tag");
}

// A press that hands the method the id of its row, never read back from the button's tag.
template <auto Fn>
ClickHandler withId(uint32_t id) {
    // The id is copied into the closure, so a press still sends the right id when the button could
    // not be tagged with it; only later searches for the button by tag come up empty.
    return [id](int) { on<Fn>()(id); };
}

// A row's button shows its title and takes its press; `setButton` tags it with the boss's id too
// (a refresh finds the button by that tag, and leaves it).
void showButton(ZUButton& b, const std::string& title, ClickHandler press, bool grey = false) {
    // `grey` picks the button's type only. The handler is set either way, which is how a locked
    // row is given a message that tells the player why.
    b.setTitle(title);
    b.luaSetSelectorOnClicked(std::move(press));
    b.setButtonType(grey ? ZUButton::EnumBtnTypeAsh : ZUButton::EnumBtnType9Atlas);
}
// Main buttons use factor 1000 and rank buttons 10, so one boss's two buttons differ: id 7 gives
// 7000 and 70. Searches start from a single row, so the tags of other rows do not get in the way.
void setButton(const std::shared_ptr<ZUButton>& b, const std::string& title, ClickHandler press, uint32_t id, int factor,
               bool grey = false) {
    showButton(*b, title, std::move(press), grey);
    tagButton(*b, id, factor);
}

// Takes the place of a main button's handler once the row's time is over: the button stays as
// drawn and a press has no effect.
void nothing(int) {}

}  // namespace

// ---- records: an absent string reads as the empty text

stCallBossTypeInfo stCallBossTypeInfo::initWithStream(ZUDataTransStream& s) {
    // The order and width of these reads are the message format, so moving or dropping one shifts
    // every value after it. A cut body is not noticed here; readPart refuses the whole part when
    // the list reader finds it cut.
    stCallBossTypeInfo r;
    r.ucFlag = s.readByte();
    r.idBossType = s.readInt();
    r.idCallBoss = s.readInt();
    r.idLookFace = s.readInt();
    r.idMapPhoto = s.readInt();
    readAbsentText(s, r.szBossName);
    r.nAidNum = s.readSignedInt();
    r.nMaxAidNum = s.readSignedInt();
    r.dwCurLift = s.readInt();
    r.dwMaxLift = s.readInt();
    r.dwSupTime = s.readInt();
    r.dwCostCurrency = s.readInt();
    r.idCostItemType = s.readInt();
    r.nCostItemNum = s.readSignedInt();
    r.nLimitLev = s.readSignedInt();
    r.dwBattlePlanTime = s.readInt();
    return r;
}

// No place is sent with a line: showDreadLordRank numbers the lines in the order they arrive.
stCallBossRankInfo stCallBossRankInfo::initWithStream(ZUDataTransStream& s) {
    stCallBossRankInfo r;
    readAbsentText(s, r.szName);
    r.dwDamage = s.readInt();
    return r;
}

// Laid out differently from the own-boss record: both names come late, the summoner's before the
// boss's, and there is no cost, item or level limit. RowData::of fills those with zeros.
stOtherCallBossInfo stOtherCallBossInfo::initWithStream(ZUDataTransStream& s) {
    stOtherCallBossInfo r;
    r.ucAwardFlag = s.readByte();
    r.idBossType = s.readInt();
    r.idCallBoss = s.readInt();
    r.idLookFace = s.readInt();
    r.idMapPhoto = s.readInt();
    r.nAidNum = s.readSignedInt();
    r.nMaxAidNum = s.readSignedInt();
    r.dwCurLift = s.readInt();
    r.dwMaxLift = s.readInt();
    r.dwSupTime = s.readInt();
    readAbsentText(s, r.szName);
    readAbsentText(s, r.szBossName);
    r.dwBattlePlanTime = s.readInt();
    return r;
}

// ---- loading

void dreadLord::load() {
    // The names and the host entry are set up for every client version, so they have to stay ahead
    // of the version test below.
    for (auto [name, value] : std::initializer_list<std::pair<const char*, uint32_t>>{
             {"CALLBOSSDATA_QUEST_BEGIN", 1}, {"CALLBOSSDATA_QUEST_END", 2},  {"CALLBOSSDATA_RANK_INFO", 3},
             {"CALLBOSSDATA_OTHER_BEGIN", 4}, {"CALLBOSSDATA_OTHER_END", 5},  {"CALLBOSSDATA_GETAWARD", 6},
             {"CALLBOSSDATA_OTHER_ADD", 7},   {"CALLBOSSDATA_REBIRTH", 8},    {"CALLBOSSDATA_ENTERMAP", 9},
             {"CALLBOSSDATA_CALLBOSS", 10},   {"CALLBOSSDATA_REFRESH", 11},   {"CALLBOSSDATA_OPEN_VIEW", 12}})
        Layer::current()->names().define(name, value, _MSG_USERCALLBOSS);
    if (Host* host = Host::current()) host->registerEntry("dreadLord_callBossBeginBattle", dreadLord_callBossBeginBattle);
    // Below version 345 no sub-message handler is subscribed, so replies from the server do not
    // reach this module.
    if (CLIENT_VERSION() < 345) return;
    using Handler = void (dreadLord::*)();
    // The replies to claiming a reward and to entering the map share one handler, as both only
    // call for the shown page's list to be fetched again.
    const std::pair<uint32_t, Handler> subs[] = {
        {LuaData_CALLBOSSDATA_QUEST_BEGIN, &dreadLord::recvCallBossDataQuestBegin},
        {LuaData_CALLBOSSDATA_QUEST_END, &dreadLord::recvCallBossDataQuestEnd},
        {LuaData_CALLBOSSDATA_RANK_INFO, &dreadLord::recvCallBossDataRankInfo},
        {LuaData_CALLBOSSDATA_OTHER_BEGIN, &dreadLord::recvCallBossDataOtherBegin},
        {LuaData_CALLBOSSDATA_OTHER_END, &dreadLord::recvCallBossDataOtherEnd},
        {LuaData_CALLBOSSDATA_CALLBOSS, &dreadLord::recvCallBossDataCallBoss},
        {LuaData_CALLBOSSDATA_OTHER_ADD, &dreadLord::recvCallBossDataOtherAdd},
        {LuaData_CALLBOSSDATA_GETAWARD, &dreadLord::recvCallBossDataGetAward},
        {LuaData_CALLBOSSDATA_ENTERMAP, &dreadLord::recvCallBossDataGetAward},
        {LuaData_CALLBOSSDATA_REFRESH, &dreadLord::recvCallBossDataRefresh},
        {LuaData_CALLBOSSDATA_REBIRTH, &dreadLord::recvCallBossDataRebirih},
        {LuaData_CALLBOSSDATA_OPEN_VIEW, &dreadLord::setOpenWndFlag},
    };
    subscribeEach(subs);
}

// ---- requests

void dreadLord::sendRequestDreadLordMsg() {
    Request(_MSG_USERCALLBOSS, CALLBOSSDATA_QUEST_BEGIN).send();
    // The old records stay until the first part of the reply arrives, where ownPart sees this
    // flag, empties the list and lowers the flag. A reply in parts of 50, 50 and 20 records thus
    // ends as 120 and not as 20.
    m_refresh_mycallbossdata_flag = true;
}

// Asks for one boss's damage ranking. The lines held from an earlier boss are dropped here, so the
// reply starts a new list; recvCallBossDataRankInfo only ever appends.
void dreadLord::sendRequestDreadLordRankMsg(std::optional<uint32_t> idCallBoss) {
    if (!idCallBoss) return;
    const uint32_t id = *idCallBoss;
    // An empty m_now_index does not equal 0, so this runs only with the own page shown. A boss
    // whose reward is waiting raises m_dreadLord_isOverFlag, and the rank panel then leaves out
    // its invitation button.
    if (m_now_index == 0)
        for (const size_t i : m_dreadLord_mycallbossdata.placesOf(id))
            if (m_dreadLord_mycallbossdata[i].ucFlag == CALLBOSS_STATUS_AWARD) m_dreadLord_isOverFlag = true;
    Request(_MSG_USERCALLBOSS, CALLBOSSDATA_RANK_INFO).u32(id).send();
    m_dreadLord_callbossrankdata.reset();
}

void dreadLord::sendRequestOtherDreadLordMsg() {
    Request(_MSG_USERCALLBOSS, CALLBOSSDATA_OTHER_BEGIN).send();
    // Works as the own list's flag does: otherPart empties the list when the first part of the
    // reply comes in.
    m_refresh_othercallbossdata_flag = true;
}

void dreadLord::sendRequestDreadLordRewardsMsg(uint32_t idCallBoss) {
    Request(_MSG_USERCALLBOSS, CALLBOSSDATA_GETAWARD).u32(idCallBoss).send();
}

void dreadLord::sendRequestDreadLordInviteFriendMsg() { Request(_MSG_USERCALLBOSS, CALLBOSSDATA_OTHER_ADD).send(); }

void dreadLord::onCallBossRebirihBtnClick(int answer) {
    // Here 0 is the answer that asks for the revival and any other answer leaves the map, unlike
    // the confirmation windows below, where 0 means no.
    if (answer == 0) {
        Request(_MSG_USERCALLBOSS, CALLBOSSDATA_REBIRTH).send(false);
    } else if (NewBattleMessage* battle = NewBattleMessage::getSingleton()) {
        battle->sendLeaveCopyMapMessage();
    }
}

void dreadLord::ensureSendEnterDreadLordMsg(int answer) {
    // The id was put aside by sendEnterDreadLordMsg when the question was raised. wndClose forgets
    // it, so an answer given after the window has closed sends nothing.
    if (answer != 1 || !m_dreadLord_idCallBoss) return;
    // The page is noted before the request goes out, and wndClose leaves this value alone, so it
    // can still be asked for through dreadLord_getIsOpenWndFlag after the window is gone.
    m_dreadLord_isOpenWndFlag = m_now_index;
    Request(_MSG_USERCALLBOSS, CALLBOSSDATA_ENTERMAP).u32(*m_dreadLord_idCallBoss).send();
}

// A stored m_dreadLord_nSupTime above 0 sends the request straight away. Otherwise the count left,
// the honour and the cost item are checked in that order, and the first one lacking is named in a
// message and ends the call.
void dreadLord::sendOpenDreadLordMsg(uint32_t type) {
    if (m_dreadLord_nSupTime.value_or(0) <= 0) {
        const Hero* hero = Hero::getSingleton();
        const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
        const int64_t honour = info ? info->dwBattleHonor : 0;
        if (m_dreadLord_nCallBossNum.value_or(0) < 1) {
            showMessage(L("str3407"));
            return;
        }
        const stCallBossTypeInfo* rec = nullptr;
        for (const auto& r : m_dreadLord_mycallbossdata.records())
            if (r.idBossType == type) rec = &r;  // the last such record
        // A type with no record gets the same message as too little honour; the return also
        // guarantees that `rec` is set for the item check below.
        if (!rec || honour < rec->dwCostCurrency) {
            showMessage(L("str3390"));
            return;
        }
        const ItemProcessor* bag = ItemProcessor::getSingleton();
        const int64_t held = bag ? bag->getItemQuantityWithTypeID(rec->idCostItemType) : 0;
        // The message names the shortfall, not the price: a cost of 5 with 3 held reports 2.
        if (held < rec->nCostItemNum)
            if (const ItemInfoRecord* item = itemRecordOf(rec->idCostItemType)) {
                showMessage(formatTextKey("str3391", rec->nCostItemNum - held, item->name));
                return;
            }
    }
    Request(_MSG_USERCALLBOSS, CALLBOSSDATA_CALLBOSS).u32(type).send();
}

void dreadLord::sendBuyTirednessMsg(int answer) {
    // Buying does not go on to enter the fight. The player has to press the row's button again,
    // which measures the stamina anew.
    if (answer == 0) return;
    Request(_MSG_USERINFO, USERINFO_BUY_TIREDNESS).u8(1).send(false);
}

// ---- replies

void dreadLord::ownPart(bool last) {
    CLOSE_WAIT();
    ZUDataTransStream* s = body();
    if (!s) return;
    // Done by whichever part comes first, be it BEGIN or END, so a list that fits into a single
    // END part replaces the old one as well.
    if (m_refresh_mycallbossdata_flag) {
        m_dreadLord_mycallbossdata.clear();
        m_refresh_mycallbossdata_flag = false;
    }
    // Both header values are read into locals and stored only when the stream held them whole, so
    // a cut message leaves the earlier numbers standing.
    const int64_t supTime = s->readInt();
    const int64_t limit = s->readInt();
    if (s->isShort()) return;
    m_dreadLord_nSupTime = supTime;
    m_dreadLord_nCallBossNum = limit;
    // The rows are redrawn once, after the last part, and only when that part was read whole. The
    // header value passed on is not used for page 0, whose header line is made from the two
    // members stored above.
    if (readPart(m_dreadLord_mycallbossdata, *s) && last) upDateDreadLordList(supTime, 0);
}

void dreadLord::otherPart(bool last) {
    CLOSE_WAIT();
    ZUDataTransStream* s = body();
    if (!s) return;
    // The same scheme as in ownPart, with its own flag, so replies for the two pages can arrive in
    // any order without emptying each other's list.
    if (m_refresh_othercallbossdata_flag) {
        m_dreadLord_othercallbossdata.clear();
        m_refresh_othercallbossdata_flag = false;
    }
    const int64_t supTime = s->readInt();  // shown in page 1's header, not stored
    if (s->isShort()) return;
    if (readPart(m_dreadLord_othercallbossdata, *s) && last) upDateDreadLordList(supTime, 1);
}

// BEGIN and END both carry records and differ only in that END triggers the redraw.
void dreadLord::recvCallBossDataQuestBegin() { ownPart(false); }
void dreadLord::recvCallBossDataQuestEnd() { ownPart(true); }
void dreadLord::recvCallBossDataOtherBegin() { otherPart(false); }
void dreadLord::recvCallBossDataOtherEnd() { otherPart(true); }

void dreadLord::recvCallBossDataRankInfo() {
    CLOSE_WAIT();
    ZUDataTransStream* s = body();
    if (!s) return;
    // Created by the first reply after a request has reset it, and kept for further replies, whose
    // lines go behind those already there.
    if (!m_dreadLord_callbossrankdata) m_dreadLord_callbossrankdata.emplace();
    const uint32_t n = s->readByte();
    if (s->isShort() || n > kDreadLordRankCap) return;
    std::vector<stCallBossRankInfo> lines;
    // The lines are gathered in a local vector first, so a cut reply adds none of them and opens
    // no panel.
    if (!readAllRecords(*s, n, lines) || s->isShort()) return;
    m_dreadLord_callbossrankdata->insert(m_dreadLord_callbossrankdata->end(), lines.begin(), lines.end());
    showDreadLordRank();
}

void dreadLord::recvCallBossDataCallBoss() {
    CLOSE_WAIT();
    // The new boss is not patched into the list. The whole list is fetched again, which also
    // brings the header's numbers up to date.
    if (body()) sendRequestDreadLordMsg();
}

void dreadLord::recvCallBossDataOtherAdd() {
    CLOSE_WAIT();
    ZUDataTransStream* s = body();
    if (!s) return;
    const uint32_t n = s->readByte();
    if (s->isShort()) return;
    if (n > kDreadLordListCap) {
        runShort(*s);  // traced as a cut list is
        return;
    }
    // The whole records before a cut are kept; a boss listed already is not listed again.
    auto& list = m_dreadLord_othercallbossdata;
    // Remembers where the new records start. With 3 listed and 2 arriving, one of them listed
    // already, keepEarlier leaves 4, and only index 3 is drawn, as position 4.
    const size_t before = list.size();
    const size_t read = list.part(n, *s);
    list.keepEarlier(before);
    if (m_screen.isOpen())
        for (size_t i = before; i < list.size(); ++i) upDateDreadLordListItem(list[i], 1, i + 1);
    // While the window is closed every record is kept, and the help button shows once a first
    // record was read whole, listed before or not.
    else if (read > 0) showMainBtn();
}

void dreadLord::recvCallBossDataGetAward() {
    CLOSE_WAIT();
    if (!body()) return;
    // Fetches the list of the page being shown. With the window closed m_now_index is empty,
    // neither test holds and nothing is sent.
    if (m_now_index == 0) sendRequestDreadLordMsg();
    else if (m_now_index == 1) sendRequestOtherDreadLordMsg();
}

void dreadLord::recvCallBossDataRefresh() {
    CLOSE_WAIT();
    ZUDataTransStream* s = body();
    if (!s) return;
    // All four values are read before anything is changed. An update that arrives with the window
    // closed is dropped without loss, since opening a page fetches its list anew.
    const uint32_t status = s->readByte();
    const int64_t aid = s->readSignedInt();
    const int64_t cur = s->readInt();
    const uint32_t id = s->readInt();
    if (s->isShort() || !m_screen.isOpen() || !m_now_index) return;
    if (*m_now_index == 0) {
        auto& list = m_dreadLord_mycallbossdata;
        for (const size_t i : list.placesOf(id)) {
            list[i].dwCurLift = cur;
            list[i].nAidNum = aid;
            list[i].ucFlag = status;
            // A boss back at this status needs the summoning layout, which recvListItemRefresh
            // cannot make out of an existing row. The whole list is asked for instead, and the
            // return keeps it to one request even if the id is listed twice.
            if (status == CALLBOSS_STATUS_NONE) {
                addDreadLordDataList(0);
                return;
            }
            // Positions count from 1 while list indexes count from 0; rowAt takes the 1 off again.
            recvListItemRefresh(0, i + 1, status, aid, cur, id, list[i].dwMaxLift, list[i].nMaxAidNum, {});
        }
    } else if (*m_now_index == 1) {
        auto& list = m_dreadLord_othercallbossdata;
        for (const size_t i : list.placesOf(id)) {
            list[i].dwCurLift = cur;
            list[i].nAidNum = aid;
            // On this page too the status asks for the whole list instead of a patched row.
            if (status == CALLBOSS_STATUS_NONE) {
                addDreadLordDataList(1);
                return;
            }
            list[i].ucAwardFlag = status;
            recvListItemRefresh(1, i + 1, status, aid, cur, id, list[i].dwMaxLift, list[i].nMaxAidNum, list[i].szName);
        }
    }
}

void dreadLord::recvCallBossDataRebirih() {
    ZUDataTransStream* s = body();
    if (!s) return;
    const int64_t cost = s->readInt();
    const int64_t left = s->readInt();
    if (s->isShort()) return;
    m_reviveCost = cost;
    // Having exactly the cost is enough: with a cost of 100, a value of 100 brings the question
    // and 99 brings only the notice below.
    if (left >= cost) {
        auto wnd = luaShowBattleMessage(formatTextKey("str9335", cost), WIN_AUTO_CLOSE_YES_NO,
                                        on<&dreadLord::onCallBossRebirihBtnClick>());
        if (wnd) {
            wnd->setTwoBtnName(L("str0287"), L("str9338"));
            wnd->setAutoCloseTime(10);
            wnd->setWindowType(WIN_AUTO_CLOSE_YES_NO);
        }
    } else {
        // This notice offers no revival, so whatever the answer is, closing it leaves the map.
        luaShowBattleMessage(L("str9336"), WIN_AUTO_CLOSE_YES, [](int) {
            if (NewBattleMessage* battle = NewBattleMessage::getSingleton()) battle->sendLeaveCopyMapMessage();
        });
    }
}

// The open-view sub-message is subscribed with the others and has nothing for this module: the
// body is taken and left unread, so that the host finds its reader.
void dreadLord::setOpenWndFlag() { (void)body(); }

// ---- the window

void dreadLord::showDreadLordWnd(int index) {
    // When the window does not open, nothing below runs, so the current page and its list stay as
    // they are.
    if (!m_screen.open<&dreadLord::initControl, &dreadLord::releaseControl>()) return;
    if (auto wnd = m_screen.window()) {
        const std::string& title = RES("2.2/invade/new01134.pn");
        if (!title.empty()) wnd->setTitleWithImage(title);
    }
    if (auto explain = m_screen.at<ZUButton>(kExplainButton)) {
        explain->setScale(1.3);
        explain->luaSetSelectorOnClicked(on<&dreadLord::onClickExplainBtn>());
    }
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    if (!tabs) return;
    // Has to be set before a page is selected below, because selecting page 1 counts on this
    // callback to load the list.
    tabs->luaSetSelectorOnPageSelected(on<&dreadLord::multiTabAction>());
    m_now_index = index;
    // Page 1 gets its list through multiTabAction. Page 0 is loaded directly, with no page
    // selection in between.
    if (index == 1) tabs->selectPageWithIndex(1);
    else addDreadLordDataList(index);
}

std::shared_ptr<ZUWindow> dreadLord::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kDreadLordWndTag);
    wnd->setContentSize(WIN_SIZE());
    auto tabs = ZUMultiPage::pageWithType(1);
    tabs->setContentSize({SX(460), SY(270)});
    tabs->setPosition(SX(10), SY(10));
    // The order of the titles fixes the page numbers used throughout: the first becomes page 0,
    // the player's own bosses, and the second page 1, other players'. The pages start empty;
    // addDreadLordDataList puts a list on each when it is first shown.
    for (const char* title : {"str3370", "str3371"}) {
        auto page = ZUNode::node();
        page->setContentSize({SX(460), SY(250)});
        tabs->addPage(page);
        tabs->setTitleAtPage(tabs->pageCount() - 1, L(title));
    }
    wnd->addChild(tabs, 0, 1);
    auto explain = newButton();
    explain->setBackgroundImage(RES("img/new00875.png"));
    explain->setContentSize({SX(24), SY(24)});
    explain->setPosition(SX(440), SY(290));
    wnd->addChild(explain, 1, 2);
    return wnd;
}

void dreadLord::releaseControl() { wndClose(); }

void dreadLord::wndClose() {
    // Everything that belongs to one opening of the window is dropped, so the next one starts from
    // fresh requests. Clearing both refresh flags matters too, as a raised flag would otherwise
    // outlive the request it was set for.
    m_dreadLord_mycallbossdata.clear();
    m_dreadLord_callbossrankdata.reset();
    m_dreadLord_othercallbossdata.clear();
    m_refresh_mycallbossdata_flag = m_refresh_othercallbossdata_flag = false;
    m_now_index.reset();
    m_dreadLord_nSupTime.reset();
    m_dreadLord_idCallBoss.reset();
    // These are shared pointers to the rows' buttons. Kept past the window they would hold on to
    // nodes of a list that is gone and would no longer match the rows of the next one.
    for (auto& rows : m_rowButtons) rows.clear();
}

void dreadLord::multiTabAction() {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    if (!tabs) return;
    const int page = tabs->selectedPageIndex();
    // Only two pages have records, requests and kept buttons, so any other index is ignored before
    // it can become m_now_index.
    if (page != 0 && page != 1) return;
    m_now_index = page;
    addDreadLordDataList(page);
}

void dreadLord::addDreadLordDataList(int index) {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    NodePtr page = tabs ? tabs->getPageWithIndex(index) : nullptr;
    if (!page) return;
    // The list box and header are built once per page and found by tag afterwards. The request
    // below goes out at each showing, and the rows appear or change when the last part of the
    // reply arrives.
    if (!find(page, kListTag)) {
        auto list = ZUListBox::boxWithWidthHeight(SX(460), SY(220));
        page->addChild(list, 0, kListTag);
        auto header = newLabel("", 12);
        header->setPosition(SX(index == 0 ? 150 : 300), SY(235));
        page->addChild(header, 0, kHeaderTag);
    }
    if (index == 0) sendRequestDreadLordMsg();
    else sendRequestOtherDreadLordMsg();
}

std::shared_ptr<ZUListBox> dreadLord::listOf(int page) const {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    // The list is built on the page's first showing.
    return find<ZUListBox>(tabs ? tabs->getPageWithIndex(page) : nullptr, kListTag);
}

NodePtr dreadLord::rowAt(int page, size_t position) const {
    // Position 0 is refused because subtracting 1 from it would wrap round. Position 3 means index
    // 2 and row tag 2.
    if (position < 1) return nullptr;
    const auto list = listOf(page);
    if (!list) return nullptr;
    // Rows are added in order, so the row of a position mostly stands at it: read there first.
    const int tag = static_cast<int>(position - 1);
    if (NodePtr row = list->getItemAtIndex(tag); row && row->getTag() == tag) return row;
    return find(list, tag);
}

// One shape for both record types, so that fillRow can draw either page. Own bosses have an empty
// summoner; other players' bosses have zeros for cost, level limit and cost item.
struct dreadLord::RowData {
    uint32_t status = 0, idBossType = 0, idCallBoss = 0, idLookFace = 0, idMapPhoto = 0;
    std::string bossName, summoner;
    int64_t aid = 0, maxAid = 0, cur = 0, max = 0, supTime = 0, planTime = 0;
    int64_t cost = 0, limitLev = 0;
    uint32_t costItem = 0;
    static RowData of(const stCallBossTypeInfo& r) {
        // The values are matched to the members purely by order, so a member added or moved above
        // has to be added or moved in both `of` functions as well.
        return {r.ucFlag, r.idBossType, r.idCallBoss, r.idLookFace, r.idMapPhoto, r.szBossName, {}, r.nAidNum, r.nMaxAidNum,
                r.dwCurLift, r.dwMaxLift, r.dwSupTime, r.dwBattlePlanTime, r.dwCostCurrency, r.nLimitLev, r.idCostItemType};
    }
    static RowData of(const stOtherCallBossInfo& r) {
        return {r.ucAwardFlag, r.idBossType, r.idCallBoss, r.idLookFace, r.idMapPhoto, r.szBossName, r.szName, r.nAidNum,
                r.nMaxAidNum, r.dwCurLift, r.dwMaxLift, r.dwSupTime, r.dwBattlePlanTime, 0, 0, 0};
    }
};

// The texts and picture paths that rows share, resolved once for a whole redraw instead of once
// per row. It holds references and pointers to the strings RES returns, so it is made as a local
// for one redraw or one added row and is not stored.
struct dreadLord::RowLook {
    const std::string enter = L("str3374"), rank = L("str3373"), alive = L("str3381"), aid = L("str3376"),
                      helpers = L("str3382"), summon = L("str3375"), claim = L("str3385"), help = L("str3386"),
                      left = L("str3377"), planned = L("str3399"), level = L("str3388");
    const std::string& barFill = RES(kBarFill);
    const std::string& mapPicture = RES("instance/10101.png");
    const std::string& facePicture = RES("img/new00175.png");
    std::vector<std::pair<uint32_t, const std::string*>> maps, faces;
    const std::string& map(uint32_t id) { return known(maps, id, "instance/", ".pn"); }
    const std::string& face(uint32_t id) { return known(faces, id, "PlotPhoto/", ".pn"); }

private:
    static const std::string& known(std::vector<std::pair<uint32_t, const std::string*>>& seen, uint32_t id, const char* folder,
                                    const char* ending) {
        // A plain search through the ids met so far in this redraw. A path that did not resolve is
        // remembered as well, so it is looked up only once.
        for (const auto& [k, path] : seen)
            if (k == id) return *path;
        const std::string& path = RES(folder + std::to_string(id) + ending);
        seen.emplace_back(id, &path);
        return path;
    }
};

void dreadLord::upDateDreadLordList(int64_t header, int page) {
    auto list = listOf(page);
    if (!list) return;
    bool ownActive = false;
    const auto& own = m_dreadLord_mycallbossdata.records();
    // True as soon as any own boss has a status above 0. Rows that could be summoned then answer
    // with a message instead of sending a request.
    if (page == 0) ownActive = std::any_of(own.begin(), own.end(), [](const auto& r) { return r.ucFlag > 0; });
    const size_t n = page == 0 ? own.size() : m_dreadLord_othercallbossdata.size();
    // The rows already drawn are refilled when none has to go; otherwise the list starts empty
    // (its rows are numbered from 0 again).
    auto& buttons = m_rowButtons[page];
    const auto have = static_cast<size_t>(list->itemCount());
    // With 5 rows drawn and 7 records, five rows are refilled and two are built; with only 3
    // records the list is emptied and three are built. The second test catches kept buttons that
    // do not match the rows one to one, which a refill by index could not survive.
    if (have > n || buttons.size() != have) {
        list->removeAllItems();
        buttons.clear();
    }
    size_t i = 0;
    RowLook look;
    auto add = [&](const RowData& d) {
        // `i` is still the 0-based index here and in resetRow; fillRow then receives it raised by
        // one, as a position. After a row is built, `buttons` has grown with it, so the next
        // record is past the end again and gets a new row too.
        if (i < buttons.size()) {
            NodePtr row = list->getItemAtIndex(static_cast<int>(i));
            resetRow(row, buttons[i], look);
            fillRow(row, d, page, ++i, ownActive, look);
            return;
        }
        auto row = newDreadLordRow();
        // The buttons are collected before fillRow, which replaces the tags buttonsOf searches by.
        buttons.push_back(buttonsOf(row));
        fillRow(row, d, page, ++i, ownActive, look);
        list->addItem(row);
    };
    if (page == 0)
        for (const auto& r : own) add(RowData::of(r));
    if (page == 1)
        for (const auto& r : m_dreadLord_othercallbossdata.records()) add(RowData::of(r));
    // The header line is a neighbour of the list on the page, so it is reached through the list's
    // parent.
    if (auto p = list->getParent())
        setLabel(*p, kHeaderTag,
                 page == 0 ? formatTextKey("str3378", m_dreadLord_nSupTime.value_or(0), m_dreadLord_nCallBossNum.value_or(0))
                           : L("str3379") + std::to_string(header));
}

// ---- presses

void dreadLord::sendEnterDreadLordMsg(uint32_t idCallBoss) {
    // There is one slot for all rows, so the boss entered is the one pressed last.
    m_dreadLord_idCallBoss = idCallBoss;
    const Hero* hero = Hero::getSingleton();
    // The stamina compared is the sum of both values: 19 leads to the offer to buy more, 20 to the
    // question whether to enter. Without a hero it counts as 0.
    const int stamina = hero ? hero->getTiredness() + hero->getTirednessAdd() : 0;
    if (stamina < kEnterStamina) luashowConfirmationWindow(L("str3402"), WIN_YES_NO, on<&dreadLord::sendBuyTirednessMsg>());
    else luashowConfirmationWindow(L("str3401"), WIN_YES_NO, on<&dreadLord::ensureSendEnterDreadLordMsg>());
}

void dreadLord::showMainBtn() {
    auto main = getMainInterface();
    // The tag test keeps this to one button however many invitations come in while the window is
    // closed.
    if (!main || find(main, kDreadLordHelpBtnTag)) return;
    const std::string& image = RES("img/new00641.pn");
    if (image.empty()) return;
    auto b = newButton();
    b->setBackgroundImage(image);
    b->setContentSize({SX(50), SY(50)});
    b->setPosition(WIN_SIZE().width / 2 + SX(40), WIN_SIZE().height / 2);
    b->luaSetSelectorOnClicked(on<&dreadLord::onClickMainBtn>());
    main->addChild(b, 10, kDreadLordHelpBtnTag);
}

void dreadLord::onClickMainBtn() {
    auto main = getMainInterface();
    if (!main || !find(main, kDreadLordHelpBtnTag)) return;
    // The button goes at the first press whatever the answer is; a later invitation can bring it
    // back.
    main->removeChildByTag(kDreadLordHelpBtnTag);
    luashowConfirmationWindow(L("str3400"), WIN_YES_NO, [](int answer) {
        if (answer != 0) dreadLord_showDreadLordWnd(1);
    });
}

void dreadLord::onClickExplainBtn() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto frame = FrameWindow::frameWnd();
    frame->setCloseBtnVisible(false);
    frame->setContentSize({SX(300), SY(200)});
    frame->setAnchorPoint({0.5, 0.5});
    frame->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    auto box = ZUTextBox::boxWithWidthHeight(SX(280), SY(180));
    box->setParserDelegate(TextParser::getSingleton());
    box->setText(L("str3380"));
    frame->addChild(box, 0, 1000);
    wnd->addChild(frame, 10, 1000);
}

void dreadLord::onClickChests(uint32_t idBossType) {
    static constexpr const char* kTexts[] = {nullptr, "str3403", "str3404", "str3405", "str3406", "strke000075"};
    // The last decimal digit of the type picks the text: type 103 gives 3 and shows str3405. Types
    // ending in 0 or in 6 to 9 show nothing, so the null at index 0 is never used.
    const uint32_t digit = idBossType % 10;
    if (digit >= 1 && digit <= 5) luashowConfirmationWindow(L(kTexts[digit]), WIN_YES);
}

void dreadLord::callBossBeginBattle() {
    // The two objects are looked up separately, so when one is missing the other is still told.
    if (NewBattleMessage* battle = NewBattleMessage::getSingleton()) battle->setCallBossBeginFight(true);
    if (auto manager = getNewBattleManager(MapLayer::getSingleton())) manager->setAllTime(1);
}

// ---- rows

namespace {

std::shared_ptr<ZULabel> rowLabel(ZUNode& row, const std::string& text, double x, double y, int tag) {
    return addLabel(row, text, 11, SX(x), SY(y), std::nullopt, tag);
}

}  // namespace

namespace {

// An image of a resolved path, as the image maker gives it; null for a missing one.
std::shared_ptr<ZUImage> keptImage(const std::string& resolved) {
    if (resolved.empty()) return nullptr;
    auto image = makeNode<ZUImage>();
    image->setKeptImage(resolved);
    return image;
}

// The same from the two pictures resolved already.
void addRowPictures(ZUNode& row, const std::string& mapPicture, const std::string& facePicture) {
    // Without a map picture the row gets no child 3, and fillRow then skips the portrait along
    // with it.
    auto map = keptImage(mapPicture);
    if (!map) return;
    map->setContentSize({SX(60), SY(60)});
    map->setPosition(SX(5), SY(5));
    if (auto face = keptImage(facePicture)) map->addChild(face, 1, 14);
    row.addChild(map, 1, 3);
}

// The builder's map picture (3) with the portrait (14) on it.
void addRowPictures(ZUNode& row) {
    auto map = NewImageNode("instance/10101.png");
    if (!map) return;
    map->setContentSize({SX(60), SY(60)});
    map->setPosition(SX(5), SY(5));
    if (auto face = NewImageNode("img/new00175.png")) map->addChild(face, 1, 14);
    row.addChild(map, 1, 3);
}

}  // namespace

// Builds a row with its places empty and no presses set. The child tags given here are what
// fillRow, drawBar and resetRow search by, and whatever a fill can change on a row has to be put
// back in resetRow as well.
NodePtr newDreadLordRow() {
    auto row = ZUDragNode::node();
    row->setContentSize({SX(450), SY(70)});
    row->setFrameVisibled(true);
    row->setDragEnabled(false);
    if (auto bg = NewImageNode("active/new00868.png")) row->addChild(bg, 0, 2);
    rowLabel(*row, "", 110, 55, 4)->setAnchorPoint({0.5, 0});
    rowLabel(*row, "", 180, 35, 5);
    rowLabel(*row, "", 180, 15, 6);
    if (auto back = NewImageNode("img/new00035.png")) {
        back->setContentSize({SX(100), SY(8)});
        back->setPosition(SX(75), SY(40));
        row->addChild(back, 1, 7);
    }
    // Same size and place as the bar's background but one layer above it, so cutting the fill
    // short uncovers the background.
    if (auto fill = NewImageNode(kBarFill)) {
        fill->setContentSize({SX(100), SY(8)});
        fill->setPosition(SX(75), SY(40));
        row->addChild(fill, 2, 8);
    }
    rowLabel(*row, "", 150, 40, 13);
    auto main = newButton(ZUButton::EnumBtnType9Atlas);
    main->setTitle(L("str3374"));
    main->setContentSize({SX(70), SY(26)});
    main->setPosition(SX(300), SY(35));
    row->addChild(main, 2, kMainBtn);
    auto rank = newButton(ZUButton::EnumBtnType9Atlas);
    rank->setTitle(L("str3373"));
    rank->setContentSize({SX(70), SY(26)});
    rank->setPosition(SX(300), SY(5));
    row->addChild(rank, 2, kRankBtn);
    auto reward = newButton();
    reward->setBackgroundImage(RES("img/new00175.pn"));
    reward->setContentSize({SX(36), SY(36)});
    reward->setPosition(SX(390), SY(25));
    row->addChild(reward, 2, kRewardBtn);
    rowLabel(*row, L("str3387"), 390, 5, 12);
    addRowPictures(*row);  // last, as a refill puts them back
    return row;
}

dreadLord::RowButtons dreadLord::buttonsOf(const NodePtr& row) {
    // Valid only while the buttons still have the builder's tags, that is, before the row's first
    // fill.
    return {at<ZUButton>(row, kMainBtn), at<ZUButton>(row, kRankBtn), at<ZUButton>(row, kRewardBtn)};
}

// A drawn row back as the builder made it, before it is filled again.
void dreadLord::resetRow(const NodePtr& row, const RowButtons& b, RowLook& look) {
    auto main = b.main.get(), rank = b.rank.get(), reward = b.reward.get();
    for (const auto& [button, tag] : {std::pair{main, kMainBtn}, std::pair{rank, kRankBtn}, std::pair{reward, kRewardBtn}})
        if (button) {
            // fillRow finds the buttons by these tags, and after an earlier fill for boss 7 the
            // main button carries 7000. The handler is taken off as well, so no press meant for
            // the previous boss is left behind.
            button->setTag(tag);
            button->luaSetSelectorOnClicked({});
        }
    if (main) {
        main->setTitle(look.enter);
        main->setButtonType(ZUButton::EnumBtnType9Atlas);
        // Undoes the centring that a summoning row gives this button; the hidden rank button is
        // brought back further down for the same reason.
        main->setPosition(SX(300), SY(35));
    }
    if (rank) {
        rank->setTitle(look.rank);
        rank->setButtonType(ZUButton::EnumBtnType9Atlas);
        rank->setIsVisible(true);
    }
    // The pictures are replaced, not kept, so that a boss whose own picture does not resolve shows
    // the default instead of the previous boss's.
    row->removeChildByTag(3);
    addRowPictures(*row, look.mapPicture, look.facePicture);
    for (int tag : {7, 8})
        if (auto n = find(row, tag)) n->setIsVisible(true);
    setLabel(*row, 13, "");
    // Otherwise the previous boss's count-down would go on showing in a row that ends up without
    // one of its own.
    row->removeChildByTag(kCountdownTag);
}

namespace {

// Hit-point bar: the fill cut to the share of hit points left, and the per cent below it.
void drawBar(ZUNode& row, int64_t cur, int64_t max, const std::string& res = RES(kBarFill)) {
    // The bar's pictures are left out when they do not resolve.
    ZUImage* back = findPlain<ZUImage>(row, 7);
    ZUImage* fill = findPlain<ZUImage>(row, 8);
    ZULabel* label = atPlain<ZULabel>(row, 13);
    if (!back || !fill || !label || res.empty()) return;
    back->setIsVisible(true);
    fill->setIsVisible(true);
    back->setScaleX(0.7);
    const ZUSize size = back->getContentSize();
    fill->setImage(res);
    // With 30 of 120 the fill is cut to a quarter of the width and the label reads 25%. The
    // division drops the remainder, so 119 of 120 reads 99%. A maximum of 0, or a value outside
    // the range, is drawn as a full bar with 100%.
    if (max > 0 && cur >= 0 && cur <= max) {
        fill->setRealRect({{0, 0}, {size.width * static_cast<double>(cur) / static_cast<double>(max), size.height}});
        label->setString(std::to_string(cur * 100 / max) + "%");
    } else {
        fill->setRealRect({{0, 0}, {size.width, size.height}});
        label->setString("100%");
    }
    fill->setScaleX(0.7);
}

std::optional<int> rowState(int page, uint32_t status) {
    // Status 0 maps to state 0 on the own page but to 1 on the other page, where such a boss can
    // be entered. State 1 is the one timeOverAction acts on, state 2 means a reward is waiting,
    // and an unknown status has no state.
    if (status == 0) return page == 0 ? 0 : 1;
    if (status == 1) return 1;
    if (status == 2) return 2;
    return std::nullopt;
}

}  // namespace

// Expects a row that is new or has just been reset, since it looks for the buttons under the
// builder's tags. `position` counts from 1 and is used only by the count-down, to find the row
// again later.
void dreadLord::fillRow(const NodePtr& row, const RowData& d, int page, size_t position, bool ownActive, RowLook& shared) {
    // 1. pictures
    if (auto map = find<ZUImage>(row, 3)) {  // left out when it does not resolve
        const std::string& res = shared.map(d.idMapPhoto);
        if (!res.empty()) {
            map->setImage(res);
            if (auto face = find<ZUImage>(map, 14)) {
                const std::string& look = shared.face(d.idLookFace);
                if (!look.empty()) face->setImage(look);
                face->setRealRect({{0, 0}, {map->getContentSize().width, map->getContentSize().height}});
                face->setScaleX(0.7);
                face->setScaleY(0.6);
            }
        }
    }
    // Only the own page has bosses still to be summoned. The same status on page 1 belongs to a
    // running boss and gets the help title further down.
    const bool summonable = page == 0 && d.status == CALLBOSS_STATUS_NONE;
    // 2. name and bar
    if (summonable) {
        setLabel(*row, 4, d.bossName + ":");
        for (int tag : {7, 8})
            if (auto n = find(row, tag)) n->setIsVisible(false);
    } else {
        setLabel(*row, 4, d.bossName + shared.alive);
        drawBar(*row, d.cur, d.max, shared.barFill);
    }
    // 3. label 5 and the free places
    if (summonable) setLabel(*row, 5, formatTextKey("str3383", d.cost));
    else if (page == 0) setLabel(*row, 5, shared.aid + std::to_string(d.aid) + "/" + std::to_string(d.maxAid));
    else setLabel(*row, 5, d.summoner + shared.helpers + std::to_string(d.aid) + "/" + std::to_string(d.maxAid));
    // Places left among the helpers: 5 of 5 taken gives 0. A row without label 5 counts as having
    // one place, so it is not treated as full.
    const int64_t free = find(row, 5) ? d.maxAid - d.aid : 1;
    // 4. reward button
    if (auto reward = at<ZUButton>(row, kRewardBtn)) {
        // The reward button is tagged by boss type, not by boss id, since its press explains the
        // reward by type.
        tagButton(*reward, d.idBossType, 1);
        reward->luaSetSelectorOnClicked(withId<&dreadLord::onClickChests>(d.idBossType));
    }
    // 5. buttons 9 and 10
    auto main = at<ZUButton>(row, kMainBtn);
    auto rank = at<ZUButton>(row, kRankBtn);
    // Both buttons were fetched under the builder's tags before either is tagged anew below; with
    // one of them missing neither is touched.
    if (main && rank) {
        const uint32_t type = d.idBossType, id = d.idCallBoss;
        auto showRank = [&] {
            rank->setIsVisible(true);
            setButton(rank, shared.rank, withId<&dreadLord::sendRequestDreadLordRankMsg>(id), id, 10);
        };
        const ClickHandler enter = withId<&dreadLord::sendEnterDreadLordMsg>(id);
        const ClickHandler claim = withId<&dreadLord::sendRequestDreadLordRewardsMsg>(id);
        auto full = [](int) { showMessage(L("str3398")); };
        if (summonable) {
            // The level comes first, then a boss already running, and only then the real request.
            // With a limit of 40 and a hero of level 39 the button is grey, its title starts with
            // 40 and its press shows a message. These rows are tagged by type, while summoned
            // bosses are tagged by id.
            if (heroLevel() < d.limitLev) setButton(main, std::to_string(d.limitLev) + shared.level, [](int) { showMessage(L("str3389")); }, type, 1000, true);
            else if (ownActive) setButton(main, shared.summon, [](int) { showMessage(L("str3392")); }, type, 1000, true);
            else setButton(main, shared.summon, withId<&dreadLord::sendOpenDreadLordMsg>(type), type, 1000);
            rank->setIsVisible(false);
            // With the rank button hidden the main button is centred in the row: a row 70 high and
            // a button 26 high put it at 22, before scaling.
            main->setPosition(main->getPosition().x, (row->getContentSize().height - main->getContentSize().height) / 2);
        } else if (d.status == CALLBOSS_STATUS_CHALLENGE || (page == 1 && d.status == CALLBOSS_STATUS_NONE)) {
            const std::string& title = page == 1 && d.status == 0 ? shared.help : shared.enter;
            // A full boss turns the press into a message on page 1 only; the player's own boss can
            // be entered whatever the number of helpers.
            setButton(main, title, page == 1 && free <= 0 ? ClickHandler(full) : enter, id, 1000);
            showRank();
        } else if (d.status == CALLBOSS_STATUS_AWARD) {
            setButton(main, shared.claim, claim, id, 1000);
            showRank();
        } else {
            // For a status not handled above the buttons keep their look but have no press, and
            // their plain tags keep a later update from taking them for some boss's buttons.
            main->luaSetSelectorOnClicked({});
            main->setTag(kMainBtn);
            rank->luaSetSelectorOnClicked({});
            rank->setTag(kRankBtn);
        }
    }
    // 6. label 6 and the count-down
    if (summonable) {
        // A boss not yet summoned has no time running, so label 6 names the cost item and the row
        // gets no count-down.
        const ItemInfoRecord* item = itemRecordOf(d.costItem);
        setLabel(*row, 6, item ? item->name : std::string());
        return;
    }
    startRowCountdown(row, d, page, position, shared);
}

void dreadLord::startRowCountdown(const NodePtr& row, const RowData& d, int page, size_t position, const RowLook& look) {
    setLabel(*row, 6, look.left);
    // Two count-downs under the same tag would make a search by that tag ambiguous, so any earlier
    // one goes first.
    row->removeChildByTag(kCountdownTag);
    const std::optional<int> state = rowState(page, d.status);
    const bool claimable = state == 2;
    const uint32_t id = d.idCallBoss;
    // -1 stands for an unknown status and makes timeOverAction do nothing.
    const int st = state.value_or(-1);
    std::shared_ptr<CountDownNode> cd;
    // With a planned time the count-down has two stages. For a planTime of 30 and a supTime of 600
    // it runs 30 first under the "planned" text; its end calls prepareTimeOverAction, which starts
    // the 600 under the "left" text. Without a planned time only the second stage runs.
    if (d.planTime > 0) {
        setLabel(*row, 6, look.planned);
        cd = CountDownNode::newCountDownNode(DisplayTimeType_Second, 12);
        const int64_t handed = claimable ? 0 : d.supTime;
        // Page, position and id are captured instead of the row, which may have been removed or
        // refilled by the time this fires. The supTime is handed on unclamped and is clamped when
        // the second stage starts.
        cd->luasetSelectorOnClose([page, position, handed, st, id] {
            if (dreadLord* m = dreadLordModule()) m->prepareTimeOverAction(page, position, handed, st, id);
        });
        row->addChild(cd, 3, kCountdownTag);
        // Set only once the close handler and the parent are in place, so that an end reached as
        // early as this call finds both. A waiting reward counts from 0.
        cd->setTime(static_cast<int>(claimable ? 0 : clampCountdown(d.planTime)));
    } else {
        cd = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, 12);
        cd->luasetSelectorOnClose([page, position, st, id] {
            if (dreadLord* m = dreadLordModule()) m->timeOverAction(page, position, st, id);
        });
        row->addChild(cd, 3, kCountdownTag);
        cd->setTime(static_cast<int>(claimable ? 0 : clampCountdown(d.supTime)));
    }
    cd->setPosition(SX(230), SY(15));
}

void dreadLord::prepareTimeOverAction(int page, size_t position, int64_t time, int state, uint32_t idCallBoss) {
    NodePtr row = rowAt(page, position);
    // The list may have been emptied while the first stage ran; there is then nothing to start.
    if (!row) return;
    setLabel(*row, 6, L("str3377"));
    // The first stage's count-down makes way for the second, which takes the same tag and place in
    // the row.
    row->removeChildByTag(kCountdownTag);
    auto cd = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, 12);
    cd->luasetSelectorOnClose([page, position, state, idCallBoss] {
        if (dreadLord* m = dreadLordModule()) m->timeOverAction(page, position, state, idCallBoss);
    });
    cd->setPosition(SX(230), SY(15));
    row->addChild(cd, 3, kCountdownTag);
    cd->setTime(static_cast<int>(clampCountdown(time)));
}

void dreadLord::timeOverAction(int page, size_t position, int state, uint32_t idCallBoss) {
    NodePtr row = rowAt(page, position);
    // Only a boss that could be entered loses its press. A waiting reward has state 2 and stays
    // claimable after the time is over.
    if (!row || state != 1) return;
    // A boss whose id no tag holds left its button untagged (the fill traced it): nothing is found.
    const std::optional<int> tag = idTag(idCallBoss, 1000);
    if (!tag) return;
    // The tag doubles as a check on the boss: for id 12 the button must carry 12000. If the row
    // has since been refilled for another boss, its button has another tag and keeps its press.
    if (auto main = find<ZUButton>(row, *tag))
        main->luaSetSelectorOnClicked(nothing);  // the boss can no longer be entered from this row
}

// Adds one row at the end and leaves the others alone, so their count-downs go on undisturbed.
// Does nothing while the page has no list yet; the record is kept and is drawn by the next full
// redraw.
void dreadLord::upDateDreadLordListItem(const stOtherCallBossInfo& rec, int page, size_t position) {
    auto list = listOf(page);
    if (!list) return;
    auto row = newDreadLordRow();
    // Compared before the row is added and collected before it is filled. If buttons and rows are
    // already out of step nothing is added, and the mismatch makes the next full redraw rebuild
    // the list.
    if (m_rowButtons[page].size() == static_cast<size_t>(list->itemCount())) m_rowButtons[page].push_back(buttonsOf(row));
    RowLook look;
    fillRow(row, RowData::of(rec), page, position, false, look);
    list->addItem(row);
}

void dreadLord::recvListItemRefresh(int page, size_t position, uint32_t status, int64_t aid, int64_t cur, uint32_t idCallBoss,
                                    int64_t maxLift, int64_t maxAid, const std::string& name) {
    NodePtr row = rowAt(page, position);
    if (!row) return;
    // Changes only what an update carries: the bar, the helper count and the buttons. Name,
    // pictures and a running count-down stay as the last fill left them.
    drawBar(*row, cur, maxLift);
    if (page == 0) setLabel(*row, 5, L("str3376") + std::to_string(aid) + "/" + std::to_string(maxAid));
    else setLabel(*row, 5, name + L("str3382") + std::to_string(aid) + "/" + std::to_string(maxAid));
    const int64_t free = row->childByTag(5) ? maxAid - aid : 1;
    // The row may have been drawn for another boss since: its buttons then carry other tags. A boss
    // whose id no tag holds left its buttons untagged (the fill traced it): nothing is found.
    const std::optional<int> mainTag = idTag(idCallBoss, 1000), rankTag = idTag(idCallBoss, 10);
    if (!mainTag || !rankTag) return;
    ZUButton* main = findPlain<ZUButton>(*row, *mainTag);
    ZUButton* rank = findPlain<ZUButton>(*row, *rankTag);
    if (!main || !rank) return;
    const ClickHandler enter = withId<&dreadLord::sendEnterDreadLordMsg>(idCallBoss);
    const ClickHandler claim = withId<&dreadLord::sendRequestDreadLordRewardsMsg>(idCallBoss);
    auto full = [](int) { showMessage(L("str3398")); };
    // showButton is used instead of setButton because these buttons were found by their id tags
    // and have to keep them for the next update.
    if (status == CALLBOSS_STATUS_AWARD) showButton(*main, L("str3385"), claim);
    else if (status == CALLBOSS_STATUS_CHALLENGE) showButton(*main, L("str3374"), page == 1 && free <= 0 ? ClickHandler(full) : enter);
    else if (page == 1 && status == CALLBOSS_STATUS_NONE) showButton(*main, L("str3386"), free <= 0 ? ClickHandler(full) : enter);
    else return;
    showButton(*rank, L("str3373"), withId<&dreadLord::sendRequestDreadLordRankMsg>(idCallBoss));
    if (status == CALLBOSS_STATUS_AWARD)
        if (auto cd = find<CountDownNode>(row, kCountdownTag)) {
            // The old handler may have been made with state 1 and would take away the claim press
            // just set. It is replaced by one with state 2, which timeOverAction ignores, before
            // the time is put to 0.
            cd->luasetSelectorOnClose([page, position, idCallBoss] {
                if (dreadLord* m = dreadLordModule()) m->timeOverAction(page, position, 2, idCallBoss);
            });
            cd->setTime(0);
        }
}

// ---- rank panel

void dreadLord::showDreadLordRank() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto frame = FrameWindow::frameWnd();
    frame->setContentSize({SX(260), SY(220)});
    frame->setAnchorPoint({0.5, 0.5});
    frame->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    auto panel = ZUDragNode::node();
    panel->setContentSize({SX(240), SY(200)});
    panel->setDragEnabled(false);
    panel->setPosition(SX(10), SY(10));
    auto help = newButton(ZUButton::EnumBtnType9Atlas);
    help->setTitle(L("str5050"));
    help->setContentSize({SX(80), SY(26)});
    help->setPosition(SX(80), SY(5));
    panel->addChild(help, 1, 2);
    auto list = ZUListBox::boxWithWidthHeight(SX(240), SY(160));
    list->setPosition(0, SY(35));
    panel->addChild(list, 1, 3);
    // The invitation is offered only for the player's own boss while its reward is not yet
    // waiting; sendRequestDreadLordRankMsg raised the flag if it is.
    if (m_now_index == 0 && !m_dreadLord_isOverFlag) {
        help->luaSetSelectorOnClicked(on<&dreadLord::sendRequestDreadLordInviteFriendMsg>());
    } else {
        help->setIsVisible(false);
    }
    auto line = [](const std::string& a, const std::string& b, const std::string& c, std::optional<ZUColor> colour) {
        auto n = ZUDragNode::node();
        n->setContentSize({SX(240), SY(20)});
        n->setDragEnabled(false);
        addLabel(*n, a, 11, SX(10), 0, colour, 2);
        addLabel(*n, b, 11, SX(110), 0, colour, 3);
        addLabel(*n, c, 11, SX(170), 0, colour, 4);
        return n;
    };
    // The headings are an ordinary first item of the list, in the default colour, so they scroll
    // along with the lines below.
    list->addItem(line(L("str3393"), L("str3394"), L("str3395"), std::nullopt));
    size_t place = 0;
    if (m_dreadLord_callbossrankdata)
        for (const auto& r : *m_dreadLord_callbossrankdata)
            list->addItem(line(r.szName, std::to_string(++place), std::to_string(r.dwDamage), getColorGreen()));
    frame->addChild(panel, 0, 1);
    wnd->addChild(frame, 20, kDreadLordRankTag);
    // Lowered once it has been used, so that the next boss's panel is not drawn as if its reward
    // were waiting too.
    m_dreadLord_isOverFlag = false;
}

// ---- globals

void dreadLord_showDreadLordWnd(int page) {
    if (dreadLord* m = dreadLordModule()) m->showDreadLordWnd(page);
}

std::optional<int> dreadLord_getIsOpenWndFlag() {
    const dreadLord* m = dreadLordModule();
    // A missing module and no page noted give the same empty result.
    return m ? m->m_dreadLord_isOpenWndFlag : std::nullopt;
}

void dreadLord_setIsOpenWndFlag(std::optional<int> page) {
    // Passing nothing forgets the page; closing the window does not, so a caller that has used the
    // page has to clear it here.
    if (dreadLord* m = dreadLordModule()) m->m_dreadLord_isOpenWndFlag = page;
}

void dreadLord_callBossBeginBattle() {
    if (dreadLord* m = dreadLordModule()) m->callBossBeginBattle();
}
