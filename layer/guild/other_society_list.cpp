// The guild list page (module `OtherSocietyListLayer`): a tab page of the guild window 8012, the
// first for a player without a guild and the third for a member.
//
// The page asks the guild list (_MSG_TRIBE 6) when it is built and holds every record of every
// list reply in the server's order; its list box (tag 1) shows the leading part of that list, ten
// rows at first and ten more each time it is scrolled to its end. A row's menu applies (9) or
// withdraws the application (10) by the record's flag, or views the guild (57 and 58). The update
// reply (28) replaces the stored record of its guild and, when the row is shown or is the next one,
// draws it in place without moving the list.
//
// Below the page: 1 the list box (rows tagged with the guild id: 1 place, 2 name, 3 leader,
// 4 level, 5 members, 6 the divider), 11..15 the column headers, 20 the quick-apply button.
#include "host/game/state.h"
#include "host/kit/menu_list.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/society.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kListTag = 1;
constexpr int kFirstHeaderTag = 11;
constexpr int kQuickApplyTag = 20;
constexpr int kDividerTag = 6;
constexpr size_t kRowsAStep = 10;
// The page measures 460.8 by 262.4 before scaling, which leaves 10.4 on each side of a row 440
// wide.
constexpr double kPageW = 480 * 0.96, kPageH = 320 * 0.82;
constexpr double kRowW = 440, kRowH = 30;
// Column centres in page coordinates, used by the headers as they are and by the rows after
// subtracting the side margin.
constexpr std::array<double, 5> kColumnX{40, 120, 220, 300, 380};

struct stOtherSociety {
    uint32_t idTribe = 0;
    uint16_t usRank = 0;
    std::string szTribeName, szLeaderName;
    uint16_t usLevel = 0, usTribeNum = 0, usMaxNum = 0;
    uint8_t ucRequestedFlag = 0;

    // Reads the fields in wire order, so the order of these lines is the format. It does not
    // report a short stream; the caller has to check isShort before using the record.
    static stOtherSociety initWithStream(ZUDataTransStream& s) {
        stOtherSociety r;
        r.idTribe = s.readInt();
        r.usRank = static_cast<uint16_t>(s.readShort());
        readAbsentText(s, r.szTribeName, " ");
        readAbsentText(s, r.szLeaderName, " ");
        r.usLevel = static_cast<uint16_t>(s.readShort());
        r.usTribeNum = static_cast<uint16_t>(s.readShort());
        r.usMaxNum = static_cast<uint16_t>(s.readShort());
        r.ucRequestedFlag = static_cast<uint8_t>(s.readByte());
        return r;
    }
    // Only the value 1 means an application is pending; any other value offers to apply.
    bool applied() const { return ucRequestedFlag == 1; }
};

class OtherSocietyListLayer : public Module {
public:
    void load() override {}

    void open(const NodePtr& page);
    // Without records, the scroll, row, menu and update handlers all return at once, so late
    // events after this call do nothing until a new list reply arrives.
    void removeAllData() {
        m_page.reset();
        m_list.reset();
        m_records.reset();
        m_menuRow.reset();
    }
    void processList(ZUDataTransStream& dt);
    void processUpdate(ZUDataTransStream& dt);

    void onScrollToEnd();
    void onRowSelected(int list, int item, int index);
    void onMenu(int entry);
    // Names no guild, and is sent without the busy indicator.
    void quickApply() { Request(_MSG_TRIBE, MSG_FAST_REQUEST_SOCIATY).send(false); }

private:
    std::shared_ptr<ZUListBox> listBox() const;
    NodePtr buildRow(const stOtherSociety& r) const;
    // Adds the records from `from` up to but not including `to`.
    void addRows(ZUListBox& list, size_t from, size_t to);

    // Weak, so the module does not keep a closed page alive; each use has to lock it first.
    std::weak_ptr<ZUNode> m_page;
    // Empty until the first list reply. An update that comes before that is ignored.
    std::optional<std::vector<stOtherSociety>> m_records;
    // An index and not a pointer, because a later list reply can grow the vector and move its
    // records.
    std::optional<size_t> m_menuRow;
    // A cache of the list box, mutable because the const listBox() refreshes it.
    mutable std::weak_ptr<ZUListBox> m_list;
};

OtherSocietyListLayer* module() { return layerModule<OtherSocietyListLayer>(); }

void OtherSocietyListLayer::open(const NodePtr& page) {
    if (!page) return;
    m_page = page;
    // The old list box goes with the page's children on the next line, so the cached pointer is
    // dropped too.
    m_list.reset();
    page->removeAllChildrenWithCleanup(true);
    static constexpr std::array<const char*, 5> kHeaders{"str8044", "str8045", "str8046", "str8047", "str8048"};
    for (size_t c = 0; c < kHeaders.size(); ++c)
        addLabel(*page, L(kHeaders[c]), 14, kColumnX[c], kPageH - 20, std::nullopt, kFirstHeaderTag + static_cast<int>(c));
    auto list = ZUListBox::boxWithWidthHeight(SX(kRowW), SY(kPageH - 80));
    list->setPosition(SX((kPageW - kRowW) / 2), SY(40));
    list->luaSetSelectorOnItemSelected(on<&OtherSocietyListLayer::onRowSelected>());
    page->addChild(list, 0, kListTag);
    m_list = list;
    // The quick-apply button is only for a hero without a guild rank; with no hero yet, it is left
    // out.
    const Hero* hero = Hero::getSingleton();
    if (hero && hero->getRank() == kRankNone) {
        auto quick = newImageTitledButton("img/new00378.png", on<&OtherSocietyListLayer::quickApply>(),
                                          kQuickApplyTag);
        quick->setContentSize({SX(BigButton_Size.width), SY(BigButton_Size.height)});
        quick->setPosition(SX(kPageW / 2), SY(18));
        page->addChild(quick, 0, kQuickApplyTag);
    }
    // Sent after the list box is in place, since processList draws its first rows into that box.
    Request(_MSG_TRIBE, MSG_SOCIATY_LIST).send();
}

std::shared_ptr<ZUListBox> OtherSocietyListLayer::listBox() const {
    NodePtr page = m_page.lock();
    if (!page) return nullptr;
    // The cached box counts only while it is still a child of the current page. Otherwise it is
    // looked up again by its tag, and a failed lookup gives null, which the callers check.
    if (auto list = m_list.lock(); list && list->getParent() == page.get()) return list;
    auto list = find<ZUListBox>(page, kListTag);
    m_list = list;
    return list;
}

NodePtr OtherSocietyListLayer::buildRow(const stOtherSociety& r) const {
    auto row = ZUNode::node();
    row->setContentSize({SX(kRowW), SY(kRowH)});
    // The row carries the guild id as its tag; handlers find the record by the row's position
    // instead.
    row->setTag(static_cast<int>(r.idTribe));
    addImageAt(*row, "img/new00346.png", kDividerTag, {0, kRowH - 2}, {kRowW * 2, 2});
    // The order here fixes both the column and the label tag: cell 0 gets tag 1 and cell 4 gets
    // tag 5, just below the divider's 6.
    const std::array<std::string, 5> cells{std::to_string(r.usRank), r.szTribeName, r.szLeaderName,
                                           std::to_string(r.usLevel),
                                           std::to_string(r.usTribeNum) + "/" + std::to_string(r.usMaxNum)};
    // A row begins 10.4 to the right of the page's edge, so that margin is taken off: the first
    // column at 40 becomes 29.6 inside the row and stands under its header.
    for (size_t c = 0; c < cells.size(); ++c)
        addLabel(*row, cells[c], 13, kColumnX[c] - (kPageW - kRowW) / 2, kRowH / 2, std::nullopt, static_cast<int>(c) + 1);
    return row;
}

void OtherSocietyListLayer::addRows(ZUListBox& list, size_t from, size_t to) {
    if (!m_records) return;
    // The end is cut to the stored records: with 23 of them, a step from 20 to 30 adds three rows,
    // and a step from 23 adds none.
    to = std::min(to, m_records->size());
    for (size_t k = from; k < to; ++k) list.addItem(buildRow((*m_records)[k]));
}

void OtherSocietyListLayer::processList(ZUDataTransStream& dt) {
    if (!m_records) m_records.emplace();
    const uint32_t count = dt.readByte();
    if (dt.isShort()) return;
    readRecords(dt, count, *m_records);
    auto list = listBox();
    // Only an empty box is filled here. Later parts of the list just extend the records, and their
    // rows appear when the player scrolls to the end.
    if (!list || list->itemCount() != 0) return;
    addRows(*list, 0, kRowsAStep);
    list->luaSetSelectorOnScrollToEnd(on<&OtherSocietyListLayer::onScrollToEnd>());
}

void OtherSocietyListLayer::onScrollToEnd() {
    auto list = listBox();
    if (!list || !m_records) return;
    // The box shows the leading part of the records without gaps, so its row count is also the
    // index of the next record to show: with 10 rows, records 10 to 19 follow.
    const auto shown = static_cast<size_t>(list->itemCount());
    if (shown == 0) return;
    addRows(*list, shown, shown + kRowsAStep);
}

void OtherSocietyListLayer::onRowSelected(int list, int item, int index) {
    // The row's position is used directly as the record index, which holds because rows and
    // records share one order. A negative index or one past the end is ignored.
    if (!m_records || index < 0 || static_cast<size_t>(index) >= m_records->size()) return;
    m_menuRow = static_cast<size_t>(index);
    const stOtherSociety& r = (*m_records)[*m_menuRow];
    // The underscore separates the two entries, which reach onMenu as 0 for apply or withdraw and
    // 1 for view.
    menuList(r.szTribeName, 2, L(r.applied() ? "str8084" : "str0238") + "_" + L("str6096"), on<&OtherSocietyListLayer::onMenu>());
}

void OtherSocietyListLayer::onMenu(int entry) {
    if (!m_records || !m_menuRow || *m_menuRow >= m_records->size()) return;
    // The record is read again when the entry is chosen, so an update that arrived while the menu
    // was open decides between applying and withdrawing.
    const stOtherSociety& r = (*m_records)[*m_menuRow];
    if (entry == 0) {
        Request(_MSG_TRIBE, r.applied() ? MSG_CLEAR_REQUEST_SOCIATY : MSG_REQUEST_SOCIATY).u32(r.idTribe).send();
    } else if (entry == 1) {
        // Viewing needs two replies, the guild's details and its members; only the second request
        // shows the busy indicator.
        Request(_MSG_TRIBE, MSG_VIEW_SOCIATY_INFO2).u32(r.idTribe).send(false);
        Request(_MSG_TRIBE, MSG_SOCIATY_MEMBER_LIST2).u32(r.idTribe).send();
    }
}

void OtherSocietyListLayer::processUpdate(ZUDataTransStream& dt) {
    if (m_page.expired() || !m_records) return;
    // A count of 0 ends the update; otherwise one record is read, and it must be complete before
    // anything changes.
    const uint32_t count = dt.readByte();
    if (dt.isShort() || count < 1) return;
    const stOtherSociety record = stOtherSociety::initWithStream(dt);
    if (dt.isShort()) return;
    size_t p = 0;
    while (p < m_records->size() && (*m_records)[p].idTribe != record.idTribe) ++p;
    // An update for a guild that no list reply has brought is dropped, not added.
    if (p == m_records->size()) return;
    auto list = listBox();
    if (!list) return;
    // Taken before the row is removed and put back after the insert, so the player's scroll
    // position survives the redraw.
    const ZUPoint offset = list->getOffset();
    const int at = static_cast<int>(p);
    // With 10 rows shown, record 9 is removed here and inserted again below. Record 10 is not
    // shown yet, so nothing is removed, but it is added as the eleventh row.
    if (list->itemCount() >= at + 1) list->removeItemAtIndex(at);
    (*m_records)[p] = record;
    // Records further down are only stored: inserting record 11 after 10 rows would leave a gap
    // and break the match between row and record index that scrolling and the menu rely on.
    if (list->itemCount() >= at) {
        list->insertItemAtIndex(buildRow(record), at);
        list->setOffset(offset);
    }
}

}  // namespace

void open_otherSocietyListWnd(const NodePtr& page) {
    if (auto* m = module()) m->open(page);
}
void removeAllData_otherSocietyListLayer() {
    if (auto* m = module()) m->removeAllData();
}
// Despite the screen in its name, this feeds the list page's own module, as does the update entry
// below.
void processOtherList_SocietyCreateScreen(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processList(dt);
}
void processUpdate_SocietyCreateScreen(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processUpdate(dt);
}

LAYER_MODULE(OtherSocietyListLayer);
