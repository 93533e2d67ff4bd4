// The reward hall's achievement and title pages (window 11003, lists 11003-4 and 11003-3): their
// entries, the module state that keeps them across closings of the hall, and the row parts both
// pages build alike. Inside the gifts folder only; other folders use layer/gift/gift.h.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/list_index.h"
#include "layer/framework/parted_list.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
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

// A page's entries in display order, row 0 at the top. Entries come on top (an award part, an
// update) or after the last (the other parts), never between others, so they are held as two
// runs: those put on top, the latest last (row 0 is that run's last), and those put after, in
// order. A new entry then costs itself, however many stand below it, and a removal moves only the
// rest of its run. Each run has its indexes by id (and by group, with `Group`), told of every
// entry taken out, so that a part finds its records without reading the list.
template <class Record, uint32_t Record::*Id, uint32_t Record::*Group = nullptr>
class PageEntries {
public:
    size_t size() const { return m_top.list.size() + m_below.list.size(); }
    bool empty() const { return size() == 0; }
    Record& operator[](size_t row) { return row < m_top.list.size() ? m_top.list[m_top.list.size() - 1 - row] : m_below.list[row - m_top.list.size()]; }
    const Record& operator[](size_t row) const { return const_cast<PageEntries&>(*this)[row]; }
    // Puts the entry on top of the page (row 0) or after its last entry.
    void put(Record r, bool onTop) { (onTop ? m_top : m_below).list.push_back(std::move(r)); }
    // Puts the entry as put() does when no entry of its id is listed, and gives whether it did. The
    // first entry of an id stands and a later one is dropped (`r` left as it was), so that a page
    // never lists an id twice, whatever the parts and updates send again.
    bool putNew(Record&& r, bool onTop) {
        if (holds(r.*Id)) return false;
        (onTop ? m_top : m_below).list.push_back(std::move(r));
        return true;
    }
    // Whether an entry of the id is listed.
    bool holds(uint32_t id) { return m_top.ids.find(m_top.list, id, Id) || m_below.ids.find(m_below.list, id, Id); }
    // The row of the first entry of the id, or of the group; none when none is listed.
    std::optional<size_t> rowOf(uint32_t id) { return firstRow(&Run::ids, Id, id); }
    std::optional<size_t> rowOfGroup(uint32_t group)
        requires(Group != nullptr)
    {
        return firstRow(&Run::groups, Group, group);
    }
    void erase(size_t row) {
        if (row >= size()) return;
        const bool top = row < m_top.list.size();
        Run& run = top ? m_top : m_below;
        const size_t at = top ? m_top.list.size() - 1 - row : row - m_top.list.size();
        run.ids.erase(run.list, at);
        if constexpr (Group != nullptr) run.groups.erased(run.list, at);
    }
    void clear() {
        for (Run* run : {&m_top, &m_below}) {
            run->list.clear();
            run->ids.forget();
            if constexpr (Group != nullptr) run->groups.forget();
        }
    }

private:
    struct NoGroups {};
    struct Run {
        std::vector<Record> list;
        KeyIndex<uint32_t> ids;
        [[no_unique_address]] std::conditional_t<Group != nullptr, KeyIndex<uint32_t>, NoGroups> groups;
    };
    // In display order the top run comes first, and within it the last of the key's places.
    std::optional<size_t> firstRow(KeyIndex<uint32_t> Run::*index, uint32_t Record::*key, uint32_t k) {
        const std::vector<size_t> onTop = (m_top.*index).placesOf(m_top.list, k, key);
        if (!onTop.empty()) return m_top.list.size() - 1 - onTop.back();
        const std::optional<size_t> below = (m_below.*index).find(m_below.list, k, key);
        if (!below) return std::nullopt;
        return m_top.list.size() + *below;
    }
    Run m_top, m_below;
};

// The pages' share of the hall's module state (GetPriceModule holds it): it lives from the
// module's load to the title login notice, whatever the window does.
using AchieveEntries = PageEntries<AchieveInfo, &AchieveInfo::idAchieve, &AchieveInfo::idGroup>;
using TitleEntries = PageEntries<TitleInfo, &TitleInfo::idTitle>;
struct AwardPagesState {
    AchieveEntries mAchieveInfo;  // a page lists no id twice
    uint32_t AchieveFinish = 0, AchieveMax = 0;
    TitleEntries mTitlePrice;
    uint32_t TitleFinish = 0, TitleMax = 0;
    // The lists that the two pages' last refills filled (refillPage), and the hero's title the
    // title rows were built with.
    NodeRef<ZUListBox> achieveRows, titleRows;
    std::string titleRowsWorn;
};
// The running layer's; null while the hall's module is not loaded.
AwardPagesState* awardPages();

// What a reply left of a page's rows: the rows of the `kept` entries that were listed before it
// stand, now below the `onTop` entries it put on top, and the entries after them are new. An
// empty PageRows (nothing kept) rebuilds the page.
struct PageRows {
    size_t kept = 0, onTop = 0;
};

// ---- the achievement page
void getAchieveMsg();
void getAchieveButtonClick(int tag);
void GetAchieveInit();
// The page's rows after a reply (refillPage); GetAchieveInit is showAchieveRows({}).
void showAchieveRows(PageRows rows);
NodePtr createAchieveNode(const AchieveInfo& info);

// ---- the title page
void getPriceTitleMsg();
void getTitleButtonClick(int tag);
void TitleInit();
// The same for the title page, while the hero wears the title its rows were built with.
void showTitleRows(PageRows rows);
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
// (putNew) and the rest of the part is still taken. Parts 3 and 4 go after the last entry; an award
// part stands at the top, in the reverse of its arrival order.
template <class Entries, class Record>
void addPagePart(Entries& list, std::vector<Record>& part, uint32_t sub) {
    const uint8_t flag = sub == TITLE_ACTION_SHOW_FINISH_LIST ? 2 : sub == TITLE_ACTION_SHOW_AWARD_LIST ? 1 : 0;
    for (Record& r : part) {
        r.ucFlag = flag;
        list.putNew(std::move(r), flag == 1);
    }
}

// What a reply leaves of a page's rows, `listed` entries standing before it and `now` after: all
// of them stand when it only adds entries after them (a finished or unfinished part, or nothing)
// or above them (an award part); none when it moves entries (an update part).
template <class Record, class Update>
PageRows pageRows(const PageReply<Record, Update>& body, uint32_t sub, size_t listed, size_t now) {
    if (body.updates) return {};
    if (body.part && sub == TITLE_ACTION_SHOW_AWARD_LIST) return {listed, now - listed};
    return {listed, 0};
}

// Fills a page's list (null while the hall is not open) with one row per entry, in order, as a
// rebuild does: when `shown` is the list and it holds the rows of the `rows.kept` entries the
// reply kept (one each, as the last refill left them), those stay, the rows of the entries put
// above them go in on top (the list numbering the rows by their places again, once they are
// read), and only the later entries get rows; otherwise the list is emptied and every entry gets a new row. Either way the
// list ends as a rebuild leaves it (the rows numbered in order from 0, nothing selected). `shown`
// then names the list.
template <class Entries, class MakeRow>
void refillPage(const std::shared_ptr<ZUListBox>& list, NodeRef<ZUListBox>& shown, Entries& entries, PageRows rows,
                MakeRow&& makeRow) {
    if (!list) {
        shown.reset();
        return;
    }
    if (rows.kept == 0 || rows.kept + rows.onTop > entries.size() || shown.get() != list ||
        static_cast<size_t>(list->itemCount()) != rows.kept) {
        list->removeAllItems();
        rows = {};
    } else {
        list->setSelectItem(-1);
    }
    for (size_t i = 0; i < rows.onTop; ++i) list->insertItemNumbered(makeRow(entries[i]), static_cast<int>(i));
    for (size_t i = rows.kept + rows.onTop; i < entries.size(); ++i) list->addItem(makeRow(entries[i]));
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
