// The drill ground's records, held field list and requests (module `ArenaController`): the hub
// reads the drill-ground replies here and calls the drill-ground screens; their buttons call the
// requests.
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "layer/arena/arena.h"
#include "layer/arena/arena_controller.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/parted_list.h"
#include "layer/hud/hud.h"

#include <algorithm>

namespace {

ArenaController* module() { return layerModule<ArenaController>(); }

// Grades on screen and field numbers on the wire differ by kGradeOffset: grades 3 to 6 stand for
// fields 1 to 4. Position buttons start at tag 16, so tag 18 means position 2.
[[maybe_unused]] constexpr int kFirstPositionTag = 16, kFirstFigureTag = 36, kCommonGrade = 3, kGradeOffset = 2;
constexpr uint32_t YANWUFIELD_COMMON = 1;
constexpr int kDrillSummaryWindow = 50050;  // the drill ground's summary, whose grade buttons ask a field
constexpr uint32_t kEmptiedRow = 1;

// The hero stands on the prison map (map ids rounded down to the hundred of MAP_CHEAT_PROSON).
bool onPrisonMap() {
    // Without the map object the answer is no, so nothing is refused on that account.
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    return map && map->getMapID() / 100 * 100 == MAP_CHEAT_PROSON;
}
// Shows the message itself and returns true, so a caller has nothing left to do but return.
bool refusedInPrison() {
    if (!onPrisonMap()) return false;
    showMessage(L("str20047"));
    return true;
}

// The order of the reads is the layout of a row, so moving one shifts every field after it. No
// check for a short stream is made here; that is left to the list readers that call this.
styanwu1Attr readOccupant(ZUDataTransStream& s) {
    styanwu1Attr a;
    a.idPlayer = s.readInt();
    readAbsentText(s, a.szName);
    a.usLevel = static_cast<uint16_t>(s.readShort());
    a.ucClan = s.readByte();
    readAbsentText(s, a.szTribeName);
    a.nType = s.readInt();
    a.nPosition = s.readInt();
    a.ucInBattle = s.readByte();
    a.dwAwardCD = s.readInt();
    return a;
}

std::optional<styanwuInfo> readSummary(ZUDataTransStream& s) {
    styanwuInfo r;
    const uint8_t n = s.readByte();
    // The loop also ends once the stream runs short, so a large count in a cut reply does not add
    // empty rows.
    for (uint8_t i = 0; i < n && !s.isShort(); ++i) {
        styanwuAttr a;
        a.nType = s.readInt();
        a.nNum = s.readInt();
        if (!s.isShort()) r.stYanWuFieldInfo.push_back(a);
    }
    r.nType = s.readInt();
    if (s.isShort()) return std::nullopt;
    return r;
}

std::optional<styanwu1Info> readField(ZUDataTransStream& s) {
    styanwu1Info r;
    r.nPlayerNum = s.readInt();
    const uint8_t n = s.readByte();
    // Checked before the rows so that a reply cut ahead of its count is not taken for a field with
    // zero occupants.
    if (s.isShort()) return std::nullopt;
    const bool whole = readAllRecords(s, n, r.stYanWuPlayerInfo, readOccupant);
    // The type byte comes after the rows, so it needs its own check for a short stream below.
    r.ntype = s.readByte();
    if (!whole || s.isShort()) return std::nullopt;
    return r;
}

// Laid out like the field reply but without the closing type byte, so the held grade has to come
// from elsewhere.
std::optional<styanwu1add_NumInfo> readAdded(ZUDataTransStream& s) {
    styanwu1add_NumInfo r;
    r.nPlayerNum = s.readInt();
    const uint8_t n = s.readByte();
    if (s.isShort()) return std::nullopt;
    if (!readAllRecords(s, n, r.stYanWuPlayerInfo, readOccupant)) return std::nullopt;
    return r;
}

std::optional<styanwu1delInfo> readFreed(ZUDataTransStream& s) {
    styanwu1delInfo r;
    r.idPlayer = s.readInt();
    r.nType = s.readInt();
    r.nPosition = s.readInt();
    if (s.isShort()) return std::nullopt;
    return r;
}

std::optional<styanwu1newscountInfo> readNewsList(ZUDataTransStream& s) {
    styanwu1newscountInfo r;
    const uint8_t n = s.readByte();
    if (s.isShort()) return std::nullopt;
    // The result of readRecords is not checked, unlike in the occupant lists: once the count has
    // been read, the news is returned with whatever rows were filled.
    readRecords(s, n, r.stnewsInfo, readFightRecord);
    return r;
}

std::optional<stYanWuAwardInfo> readAward(ZUDataTransStream& s) {
    stYanWuAwardInfo r;
    // The pointers are listed in wire order and filled one after another, eleven numbers in all.
    // Reordering this list would put values into the wrong fields without any error.
    for (uint32_t* f : {&r.nPartaleTimes, &r.nAwardExp, &r.dwSupTime, &r.dwLootTime, &r.nCondition1, &r.idAwardItem1,
                        &r.nCondition2, &r.idAwardItem2, &r.nCondition3, &r.idAwardItem3, &r.dwGetTimes})
        *f = s.readInt();
    if (s.isShort()) return std::nullopt;
    return r;
}

uint32_t heroId() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getID() : 0;
}

}  // namespace

// ---------------------------------------------------------------- the globals

void yanwu_chosselev(int tag) {
    // The globals do nothing while the module is absent, so a button may call them at any time.
    if (auto* m = module()) m->chooseField(tag);
}
void yanwu1_zdclick(int tag) {
    if (auto* m = module()) m->seizeOrChallenge(tag);
}
void yanwu1pt_zd() {
    if (auto* m = module()) m->takeSeat();
}
void yanwu_hero_show(int tag) {
    if (auto* m = module()) m->showOccupant(tag);
}

std::variant<styanwu1Attr, int> send_yanwumark(int tag) {
    ArenaController* m = module();
    if (!m) return 0;
    const auto& rows = m->yanwu_mark.stYanWuPlayerInfo;
    // Here the tag is a zero-based row index, not a button tag. With three rows, 2 returns the
    // last row, while 3 or -1 falls through to the held grade, so callers must check which
    // alternative they got.
    if (!rows.empty() && tag >= 0 && static_cast<size_t>(tag) < rows.size()) return rows[static_cast<size_t>(tag)];
    return m->xingji_mark;
}

// ---------------------------------------------------------------- the replies

void ArenaController::recvDrill(uint32_t sub, ZUDataTransStream& s) {
    if (sub != ARENASCRITP_YANWU_PLAYERINFO && refusedInPrison()) return;
    switch (sub) {
        case ARENASCRITP_YANWU_INFO:
            if (auto summary = readSummary(s)) yanwu_showWnd(*summary);
            break;
        case ARENASCRITP_YANWU_PLAYERINFO:
            // Replaces the held list without drawing anything and leaves the held grade alone.
            if (auto list = readField(s)) yanwu_mark = std::move(*list);
            break;
        case ARENASCRITP_YANWU_PLAYERINFO_END: {
            auto list = readField(s);
            // The field the summary asked for takes its place; the summary closed since, nothing opens.
            const bool mayOpen = m_fieldAsked.answerMayOpen();
            // The question to m_fieldAsked comes before this return, so it is put for an
            // unreadable reply as well.
            if (!list) return;
            yanwu_mark = std::move(*list);
            // The list and the grade are stored even when no window may open, so later requests
            // work from the newest field. A type of 1 becomes grade 3.
            xingji_mark = yanwu_mark.ntype + kGradeOffset;
            if (!mayOpen) return;
            yanwu_close_wnd();
            // The window is shown before the calls that fill it with occupants, news, stars and
            // the button.
            yanwu1_showWnd();
            yanwu1_showpeo(yanwu_mark, xingji_mark);
            yanwu1_show_new(yanwu_mark);
            yanwu1_xing(yanwu_mark, xingji_mark);
            yanwu1_zdbutton(xingji_mark);
            break;
        }
        case ARENASCRITP_YANWU_ADD: {
            auto added = readAdded(s);
            if (!added) return;
            yanwu1_del_owe(*added, yanwu_mark);
            yanwu1_addpeop(*added, yanwu_mark, xingji_mark);
            // Comes last so that it gets yanwu_mark as the two calls above leave it.
            yanwu1_xing(yanwu_mark, xingji_mark);
            break;
        }
        case ARENASCRITP_YANWU_DEL:
            if (auto freed = readFreed(s)) yanwu1_del_peo(*freed, yanwu_mark);
            break;
        case ARENASCRITP_YANWU_LATELYINFO:
            if (auto news = readNewsList(s)) yanwu1_news(*news);
            break;
        case ARENASCRITP_YANWU_AWARDINFO:
            if (auto award = readAward(s)) yanwu1_time_end(*award);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- the requests

void ArenaController::chooseField(int tag) {
    // Tags outside 3 to 6 are ignored, which also keeps the subtraction below from going under 1.
    if (tag < kCommonGrade || tag > kCommonGrade + 3) return;
    m_fieldAsked.sent(kDrillSummaryWindow);
    Request(_MSG_ARENA, ARENASCRITP_YANWU_OPEN_VIEW).u32(static_cast<uint32_t>(tag - kGradeOffset)).send();
    // Set at once, without waiting for the reply, which sets it again from its type byte: tag 5
    // sends field 3, and a reply of type 3 gives 5 again.
    xingji_mark = tag;
}

// The checks run from refusal to action: prison map, the hero's own position, the common grade,
// then a challenge if someone holds the position, and a seizure if nobody does.
void ArenaController::seizeOrChallenge(int tag) {
    if (refusedInPrison()) return;
    const int position = tag - kFirstPositionTag;
    const auto& rows = yanwu_mark.stYanWuPlayerInfo;
    const uint32_t me = heroId();
    if (std::any_of(rows.begin(), rows.end(), [&](const styanwu1Attr& r) {
            // Compared in 64 bits so that a tag below 16 keeps its sign: tag 10 gives -6, which
            // must not wrap into a large position. A seat the hero holds elsewhere does not stop
            // the request.
            return r.idPlayer == me && static_cast<int64_t>(r.nPosition) == position;
        })) {
        showMessage(L("str21063"));
        return;
    }
    if (xingji_mark == kCommonGrade) {
        showMessage(L("str21089"));
        return;
    }
    // The last live row of the position (an emptied row keeps player id 1).
    auto occupant = std::find_if(rows.rbegin(), rows.rend(), [&](const styanwu1Attr& r) {
        // The search runs from the back. If position 2 has rows for players 70, 90 and then 1, the
        // emptied row is skipped and 90 is challenged.
        return static_cast<int64_t>(r.nPosition) == position && r.idPlayer != kEmptiedRow;
    });
    if (occupant != rows.rend()) {
        Request(_MSG_ARENA, ARENASCRITP_YANWU_CHALLENGE).u32(occupant->idPlayer).send();
        return;
    }
    // Reached when no live row holds the position. Grade 5 and tag 18 send field 3 and position 2.
    Request(_MSG_ARENA, ARENASCRITP_YANWU_SEIZE_POSITION)
        .u32(static_cast<uint32_t>(xingji_mark - kGradeOffset))
        .u32(static_cast<uint32_t>(position))
        .send();
}

// In the common field the seat is not picked by button: the request names the number after the
// held row count, so four rows ask for 5.
void ArenaController::takeSeat() {
    Request(_MSG_ARENA, ARENASCRITP_YANWU_SEIZE_POSITION)
        .u32(YANWUFIELD_COMMON)
        .u32(static_cast<uint32_t>(yanwu_mark.stYanWuPlayerInfo.size() + 1))
        .send();
}

void ArenaController::showOccupant(int tag) {
    if (refusedInPrison()) return;
    // The tag is passed on unchanged, without taking off a first tag as seizeOrChallenge does.
    yanuw3_init(tag, yanwu_mark, xingji_mark);
}
