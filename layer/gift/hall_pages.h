// The reward hall's achievement and title pages (window 11003, lists 11003-4 and 11003-3): their
// entries, the module state that keeps them across closings of the hall, and the row parts both
// pages build alike. Inside the gifts folder only; other folders use layer/gift/gift.h.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/list_index.h"
#include "layer/framework/parted_list.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>


namespace GetPrice {

// One achievement group's current achievement. The first thirteen fields are the wire record.
struct AchieveInfo {
    uint32_t idGroup = 0, idAchieve = 0, idPhoto = 0, idConditionType = 0;
    uint32_t nCompletedNum = 0, nTotalNum = 0;
    uint32_t nEmoney = 0, nMoney = 0, nExp = 0, nGodExp = 0, idPrizeItem = 0;
    std::string szConditionDesc, szAchieveName;
    uint8_t ucFlag = 0;  // 0 not finished, 1 finished and not taken, 2 taken
    // Absent trailing strings read as empty.
    static AchieveInfo initWithStream(ZUDataTransStream& s);
};

// One title. The first eleven fields are the wire record.
struct TitleInfo {
    uint32_t idTitle = 0, idPreTitle = 0, idGroup = 0, idPhoto = 0, idConditionType = 0, nEmoney = 0;
    uint32_t nCompletedNum = 0, nTotalNum = 0;
    std::string szCondition, szAward, szTitleName;
    uint8_t ucFlag = 0;  // 0 not finished, 1 finished and not claimed, 2 held
    uint8_t ucShow = 0;  // 1 while the hero wears it, as of the last row build
    static TitleInfo initWithStream(ZUDataTransStream& s);
};

// The pages' share of the hall's module state (GetPriceModule holds it): it lives from the
// module's load to the title login notice, whatever the window does.
struct AwardPagesState {
    std::vector<AchieveInfo> mAchieveInfo;
    uint32_t AchieveFinish = 0, AchieveMax = 0;
    std::vector<TitleInfo> mTitlePrice;
    uint32_t TitleFinish = 0, TitleMax = 0;
    // The places of the entries, kept across replies so that a part finds its records without
    // reading the list (a page lists no id twice): every change of the entries is told to them.
    KeyIndex<uint32_t> achieveIds, achieveGroups;  // of mAchieveInfo, by id and by group
    KeyIndex<uint32_t> titleIds;                   // of mTitlePrice, by id
    // The lists that the two pages' last refills filled (refillPage), and the hero's title the
    // title rows were built with.
    NodeRef<ZUListBox> achieveRows, titleRows;
    std::string titleRowsWorn;
};
// The running layer's; null while the hall's module is not loaded.
AwardPagesState* awardPages();

// ---- the achievement page
void getAchieveMsg();
void getAchieveButtonClick(int tag);
void GetAchieveInit();
// The page's rows after a reply: those of the first `kept` entries stay as they stand when the
// list holds just them (refillPage); GetAchieveInit is showAchieveRows(0).
void showAchieveRows(size_t kept);
NodePtr createAchieveNode(const AchieveInfo& info);

// ---- the title page
void getPriceTitleMsg();
void getTitleButtonClick(int tag);
void TitleInit();
// The same for the title page, while the hero wears the title its rows were built with.
void showTitleRows(size_t kept);
NodePtr createTitleNode(TitleInfo& info);

// ---- what both pages read and keep alike (both families number their list parts alike)
static_assert(ACHIEVEMENT_EX_ACTION_SHOW_FINISH_LIST == TITLE_ACTION_SHOW_FINISH_LIST &&
              ACHIEVEMENT_EX_ACTION_SHOW_UNFINISH_LIST == TITLE_ACTION_SHOW_UNFINISH_LIST &&
              ACHIEVEMENT_EX_ACTION_SHOW_AWARD_LIST == TITLE_ACTION_SHOW_AWARD_LIST &&
              ACHIEVEMENT_EX_ACTION_UPDATE_LIST == TITLE_ACTION_UPDATE_LIST);

// A reply's body past the sub-action, read whole before anything changes: a list part (3 to 5)
// or an update part (6, each update read by `readUpdate`); any other sub-action carries nothing.
template <class Record, class Update>
struct PageReply {
    std::optional<std::vector<Record>> part;
    std::optional<std::vector<Update>> updates;
};
// False when what the sub-action carries is cut.
template <class Record, class Update, class ReadUpdate>
bool readPageReply(ZUDataTransStream& s, uint32_t sub, PageReply<Record, Update>& out, ReadUpdate&& readUpdate) {
    if (sub >= TITLE_ACTION_SHOW_FINISH_LIST && sub <= TITLE_ACTION_SHOW_AWARD_LIST) {
        out.part = readWholeList<Record>(s);
        return out.part.has_value();
    }
    if (sub != TITLE_ACTION_UPDATE_LIST) return true;
    const uint32_t n = s.readByte();
    std::vector<Update> updates;
    for (uint32_t i = 0; i < n && !s.isShort(); ++i) updates.push_back(readUpdate(s));
    if (s.isShort()) return false;
    out.updates = std::move(updates);
    return true;
}

// A list part of sub-action `sub`: its records get the state of the part (3 taken or held, 4 not
// finished, 5 to claim). A record whose id is listed already, or earlier in the part, is skipped
// and the rest of the part is still taken. Parts 3 and 4 go after the last entry; an award part
// stands at the top, in the reverse of its arrival order. `ids` is the list's index by `id`, so
// that the list is not read; `putOnTop(count)` tells the list's other indexes of the records put
// on top.
template <class Record, class PutOnTop>
void addPagePart(std::vector<Record>& list, KeyIndex<uint32_t>& ids, std::vector<Record>& part, uint32_t sub, uint32_t Record::*id,
                 PutOnTop&& putOnTop) {
    const uint8_t flag = sub == TITLE_ACTION_SHOW_FINISH_LIST ? 2 : sub == TITLE_ACTION_SHOW_AWARD_LIST ? 1 : 0;
    std::vector<Record> front;
    std::unordered_set<uint32_t> onTop;  // the ids of the part's records to go on top, not listed yet
    for (Record& r : part) {
        if (ids.find(list, r.*id, id) || (flag == 1 && !onTop.insert(r.*id).second)) continue;
        r.ucFlag = flag;
        (flag == 1 ? front : list).push_back(std::move(r));
    }
    if (front.empty()) return;
    std::reverse(front.begin(), front.end());
    list.insert(list.begin(), std::make_move_iterator(front.begin()), std::make_move_iterator(front.end()));
    ids.inserted(list, 0, front.size(), id);
    putOnTop(front.size());
}

// How many of a page's first entries keep their rows through a reply: all that were listed
// (`listed`) when the reply only adds entries after them (a finished or unfinished part, or
// nothing); none when it puts entries on top (an award part) or moves them (an update part).
template <class Record, class Update>
size_t keptRows(const PageReply<Record, Update>& body, uint32_t sub, size_t listed) {
    return body.updates || (body.part && sub == TITLE_ACTION_SHOW_AWARD_LIST) ? 0 : listed;
}

// Fills a page's list (null while the hall is not open) with one row per entry, in order, as a
// rebuild does: when `shown` is the list and it holds the rows of the first `kept` entries (one
// each, as the last refill left them), those stay and only the later entries get rows; otherwise
// the list is emptied and every entry gets a new row. Either way the list ends as a rebuild leaves
// it (the rows numbered in order, nothing selected). `shown` then names the list.
template <class Entry, class MakeRow>
void refillPage(const std::shared_ptr<ZUListBox>& list, NodeRef<ZUListBox>& shown, std::vector<Entry>& entries, size_t kept,
                MakeRow&& makeRow) {
    if (!list) {
        shown.reset();
        return;
    }
    if (kept == 0 || kept > entries.size() || shown.get() != list || static_cast<size_t>(list->itemCount()) != kept) {
        list->removeAllItems();
        kept = 0;
    } else {
        list->setSelectItem(-1);
    }
    for (size_t i = kept; i < entries.size(); ++i) list->addItem(makeRow(entries[i]));
    shown = list;
}

// ---- row parts both pages share
// The list of the open hall at `path` (11003-3 or 11003-4); null while the hall is not open.
std::shared_ptr<ZUListBox> openHallList(bool titles);
// A page row: the entry's button (its tag the entry's id; first among the row's children, so
// that the id finds it whatever number it is), the frame, the name plate (titled when
// `plateTitle` is not empty), the condition text and the progress bar with its label.
NodePtr newPageRow(const std::shared_ptr<ZUButton>& button, uint32_t idPhoto, const std::string& plateTitle,
                   const std::string& condition, uint32_t completed, uint32_t total);
// Where a row's further label (the title's award text) stands, in design units.
inline constexpr double kPageRowAwardX = 256 + 80, kPageRowAwardY = 10;
// The value of a page's progress bar: 500 times the progress (lowered to the total) over the
// total; 0 for a total of 0, so the bar draws empty.
double progressBarValue(uint32_t completed, uint32_t total);

}  // namespace GetPrice
