// The _MSG_COPYAWARD handler processBattleWindowMsg (module Clearance_reward): it routes each
// reply by its 16-bit sub-action, keeps the free vase-knock and treasure-hunt counts, and owns the
// clearance reward panel 3004 (title, and a paged box 3 of six entries a page).
#include "layer/dungeon/battle_rewards.h"
#include "layer/dungeon/copymap_sweep.h"
#include "layer/dungeon/dungeon.h"
#include "layer/dungeon/raids_copy.h"
#include "layer/dungeon/store.h"

#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// load() publishes these sub-action values by name. The switch in processBattleWindowMsg also uses
// case labels from the included headers, so a new value must not collide with those either.
constexpr uint32_t MSG_COPYLIST_AWARD = 1, MSG_COPYWIPE_AWARD = 2;
constexpr uint32_t MSG_COPY_WIN_TREASURE = 6, MSG_COPY_PUT_OUT = 7;
constexpr uint32_t MSG_TREASURE_CHESTS_INFO = 10, MSG_TREASURE_CHESTS = 11, MSG_TREASURE_CHESTS_USR = 13;
constexpr uint32_t MSG_COPY_WIN_ALL_TREASURE = 15, MSG_TREASURE_ONEKEY_USE = 16;
constexpr int kPanelTag = 3004, kBoxTag = 3;
// Six is two columns by three rows: updatepageData hard-codes the 2 and the 3, so a change here
// needs a change of the cell positions there.
constexpr int kPerPage = 6;
constexpr double kPanelW = 350, kPanelH = 230, kCellW = 150, kCellH = 50;
constexpr ZUColor kWhite{255, 255, 255, 255};
constexpr ZUColor kGreen{0, 255, 0, 255};

struct FillEntry {
    std::optional<std::string> szName;
    uint32_t idPhoto = 0;
};

}  // namespace

class Clearance_reward : public Module {
public:
    void load() override;
    void processBattleWindowMsg();
    void processBattleRewardMsg(ZUDataTransStream& s);
    void upPageAction();
    void nextPageAction();
    void updatepageData(int page);
    NodePtr newFillNode(uint32_t photo, const std::optional<std::string>& name, int tag);
    std::shared_ptr<ZUPageScrollBox> newScollBox(ZUNode& parent, int tag, ZUPoint at, double w, double h, int pages);

    // Entries of the accepted parts for the standing panel. Positions count from 1, so position 7
    // is itemfilldata[6] and opens page 2.
    std::vector<FillEntry> itemfilldata;
    int page_num = 0;
    int pageindex = 1;
    // Last counts received; they stay 0 until a message arrives and are read through the two
    // functions at the end.
    uint32_t m_knock_time = 0, m_mojin_time = 0;

private:
    Overlay m_panel{kPanelTag};
    // Null while the panel is down, and also when it was built for a reply with no pages, so
    // callers test it.
    std::shared_ptr<ZUPageScrollBox> box() const;
    // Adds empty pages until the box holds every page the list needs.
    void addPagesFor(ZUPageScrollBox& box);
};

LAYER_MODULE(Clearance_reward);

namespace {
Clearance_reward* clearance() { return layerModule<Clearance_reward>(); }
}  // namespace

void Clearance_reward::load() {
    for (auto [name, value] : {std::pair{"MSG_COPYLIST_AWARD", MSG_COPYLIST_AWARD}, {"MSG_COPYWIPE_AWARD", MSG_COPYWIPE_AWARD},
                               {"MSG_COPY_WIN_TREASURE", MSG_COPY_WIN_TREASURE}, {"MSG_COPY_PUT_OUT", MSG_COPY_PUT_OUT},
                               {"MSG_TREASURE_CHESTS_INFO", MSG_TREASURE_CHESTS_INFO},
                               {"MSG_TREASURE_CHESTS", MSG_TREASURE_CHESTS}, {"MSG_TREASURE_CHESTS_USR", MSG_TREASURE_CHESTS_USR},
                               {"MSG_COPY_WIN_ALL_TREASURE", MSG_COPY_WIN_ALL_TREASURE},
                               {"MSG_TREASURE_ONEKEY_USE", MSG_TREASURE_ONEKEY_USE}})
        if (Layer* l = Layer::current()) l->names().define(name, value, _MSG_COPYAWARD);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&Clearance_reward::processBattleWindowMsg>(), _MSG_COPYAWARD);
}

// Reads the sub-action first, since it decides how the rest of the stream is read, then hands the
// same stream on. Values read here are stored or passed on after isShort() has been checked, so a
// cut message changes no count.
void Clearance_reward::processBattleWindowMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    switch (sub) {
        case MSG_COPYLIST_AWARD:
            processBattleRewardMsg(*s);
            break;
        case MSG_COPYWIPE_AWARD:
            if (auto* raids = RaidsCopyController::getSingleton()) raids->addAwardInfo(*s);
            break;
        case MSG_OPEN_LUCKY_WHEEL:
            LuckyWheel_showLuckyWheelWindow(*s);
            break;
        case MSG_LUCKY_WHEEL_AWARD:
            LuckyWheel_startPlay(*s);
            break;
        case MSG_COPY_WIN_TREASURE:
            if (std::optional<stCopyTreasure> r = stCopyTreasure::read(*s))
                if (auto* c = layerModule<BattleRewards1>()) c->setCopyTreasure(*r);
            break;
        case MSG_COPY_PUT_OUT:
            if (auto* sweep = layerModule<CopymapSweep>()) sweep->recCopyPutout(*s);
            break;
        case MSG_CELADON_AWARD:
            knock::msgknock(*s);
            break;
        case MSG_TREASURE_CHESTS_INFO:
            Store_recvDataInfo(*s);
            break;
        case MSG_TREASURE_CHESTS:
            Store_recvData(*s);
            break;
        case MSG_TREASURE_CHESTS_USR:
            Store_recvDataResId(*s);
            break;
        case MSG_COPY_WIN_ALL_TREASURE: {
            // The records are collected before the chests received earlier are touched; wndCloss()
            // runs once the list is complete and the module is there. With a count of 0 it still
            // runs, and no chest is added.
            const uint32_t count = s->readByte();
            if (s->isShort()) return;
            std::vector<stCopyTreasure> records;
            for (uint32_t i = 0; i < count; ++i) {
                std::optional<stCopyTreasure> r = stCopyTreasure::read(*s);
                if (!r) return;  // a cut list is dropped whole: the chests received before stay
                records.push_back(std::move(*r));
            }
            auto* c = layerModule<BattleRewards1>();
            if (!c) return;
            c->wndCloss();
            for (const stCopyTreasure& r : records) c->setCopyTreasure(r);
            break;
        }
        case MSG_TREASURE_ONEKEY_USE:
            store_closeWnd();
            break;
        case EVENTAWARD_TREASURE_INFO:
            TreasureHunt1::recvHuntWndInfo(*s);
            break;
        case EVENTAWARD_TREASURE_HUNT:
            TreasureHunt1::recvHuntRltInfo(*s);
            break;
        case EVENTAWARD_TREASURE_WORLD_MSG:
        case EVENTAWARD_TREASURE_WORLD_TIP:
            TreasureHunt1::recvMsg(*s, sub);
            break;
        case MSG_CELADON_FREE_TIMES: {
            // Taken down before the count is read, so that a cut message does not leave it
            // standing.
            CLOSE_WAIT();  // the knock's indicator
            const uint32_t n = s->readByte();
            if (s->isShort()) return;
            m_knock_time = n;
            // The count is stored even while the activity is locked; just the button refresh
            // depends on the unlock.
            if (ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_RMB_KNOCK)) knock_resh_btn();
            break;
        }
        case MSG_CELADON_HUNT_TIMES: {
            // Unlike the knock count, this closes no indicator and refreshes nothing: the value
            // waits for Clearance_re_mojintime().
            const uint32_t n = s->readByte();
            if (s->isShort()) return;
            m_mojin_time = n;
            break;
        }
        case MSG_CELADON_POINTS: {
            CLOSE_WAIT();  // the knock's indicator
            const uint32_t points = s->readInt();
            if (s->isShort()) return;
            knock_resh_Point(points);
            break;
        }
        default:
            subActionNotHandled();
            break;
    }
}

// ---- the clearance panel

namespace {

// The panel's frame and caption, without its pages.
NodePtr newPanelFrame() {
    auto frame = FrameWindow::frameWnd();
    frame->setCloseBtnVisible(false);
    frame->setFrameVisibled(false);
    frame->setBackButtonVisibled(false);
    frame->setContentSize({SX(kPanelW), SY(kPanelH)});
    frame->setAnchorPoint({0.5, 0});
    frame->setPosition(SCREEN_SIZE().width / 2, SY(30));
    addLabel(*frame, L("str0035"), 15, kPanelW / 2, kPanelH - 40, kWhite);
    return frame;
}

}  // namespace

std::shared_ptr<ZUPageScrollBox> Clearance_reward::box() const { return m_panel.find<ZUPageScrollBox>(TagPath{kBoxTag}); }

// Rewards can come in several parts. The first one, seen with no panel up, starts a new list and
// builds the panel; later ones append and add pages. Example: 8 entries give 2 pages, and a second
// part of 5 makes 13 entries and adds page 3.
void Clearance_reward::processBattleRewardMsg(ZUDataTransStream& s) {
    CLOSE_WAIT();
    if (!getCurentScene()) return;
    // Looked up before the list changes: the same answer later decides whether to clear, append or
    // build.
    NodePtr panel = m_panel.node();
    (void)s.readInt();  // the group, not used
    const uint32_t count = s.readByte();
    if (s.isShort()) return;
    // Records go into a local list first, so a part that turns out cut leaves itemfilldata
    // untouched.
    std::vector<FillEntry> entries;
    const size_t read = readRecords(s, count, entries, [](ZUDataTransStream& in) {
        FillEntry e;
        in.readText(e.szName);
        e.idPhoto = in.readInt();
        return e;
    });
    if (read != count) return;  // a cut part is dropped whole
    // Entries of a panel closed earlier would otherwise stand in front of the new ones.
    if (!panel) itemfilldata.clear();
    itemfilldata.insert(itemfilldata.end(), entries.begin(), entries.end());
    if (panel) {
        // Further parts add the pages they need, so every entry can be reached.
        if (auto b = box()) addPagesFor(*b);
        return;
    }
    if (!m_panel.open<newPanelFrame>(0)) return;
    NodePtr frame = m_panel.node();
    pageindex = 1;
    newScollBox(*frame, kBoxTag, {SX(7), SY(20)}, kPanelW - 14, kPanelH - 70,
                static_cast<int>(pageCountFor(static_cast<int64_t>(count), kPerPage)));
    // The scroll selectors fill pages as they are turned to, so page 1 has to be filled here.
    updatepageData(1);
}

// Builds the box with empty pages tagged 1 to pages, plus the hint beneath it. Returns null for no
// pages, before page_num or parent is touched. Filling is left to updatepageData.
std::shared_ptr<ZUPageScrollBox> Clearance_reward::newScollBox(ZUNode& parent, int tag, ZUPoint at, double w, double h, int pages) {
    if (pages <= 0) return nullptr;
    auto b = ZUPageScrollBox::boxWithWidthHeight(SX(w), SY(h));
    b->setPosition(at);
    b->setScrollHorizontal(true);
    b->setScrollVertical(false);
    b->setPageSize(b->getContentSize());
    b->luaSetSelectorOnScrollToPrevious(on<&Clearance_reward::upPageAction>());
    b->luaSetSelectorOnScrollToNext(on<&Clearance_reward::nextPageAction>());
    parent.addChild(b, 1, tag);
    page_num = 0;
    for (int p = 1; p <= pages; ++p) {
        auto page = ZUNode::node();
        page->setContentSize(b->getContentSize());
        b->addPage(page);
        page->setTag(p);
        ++page_num;
    }
    // Scroll width is the box width times the pages: three pages in a box 300 wide give 900.
    b->setScrollContentSize({b->getContentSize().width * page_num, b->getContentSize().height});
    auto hint = ZUPageHint::hintWithType();
    hint->setBoundPageScrollBox(b);
    hint->setAnchorPoint(ANCHOR_CENTER);
    hint->setPosition(at.x + b->getContentSize().width / 2, at.y - SY(10));
    parent.addChild(hint, 1);
    return b;
}

// Grows the box and never shrinks it. Tags carry on from page_num: with 2 pages and 13 entries, 3
// are needed, so one page with tag 3 is added.
void Clearance_reward::addPagesFor(ZUPageScrollBox& b) {
    const int needed = static_cast<int>(pageCountFor(static_cast<int64_t>(itemfilldata.size()), kPerPage));
    while (page_num < needed) {
        auto page = ZUNode::node();
        page->setContentSize(b.getContentSize());
        b.addPage(page);
        page->setTag(++page_num);
    }
    b.setScrollContentSize({b.getContentSize().width * page_num, b.getContentSize().height});
}

void Clearance_reward::upPageAction() {
    pageindex = std::max(1, pageindex - 1);
    updatepageData(pageindex);
}

void Clearance_reward::nextPageAction() {
    // Clamped at page_num, which addPagesFor may have raised since the last turn. On page 3 of 3
    // the index stays 3, and updatepageData finds the page already filled.
    pageindex = std::min(page_num, pageindex + 1);
    updatepageData(pageindex);
}

// Fills one page with its cells on the first visit. A page already holding children is left as it
// is, so turning back and forth does not stack a second set of cells.
void Clearance_reward::updatepageData(int page) {
    auto b = box();
    if (!b || page < 1) return;
    NodePtr target;
    for (const NodePtr& p : b->getChildren())
        if (p->getTag() == page) target = p;
    if (!target || target->getChildrenCount() > 0) return;
    const double w = target->getContentSize().width, h = target->getContentSize().height;
    // pos counts from 1 over the whole list: page 2 covers 7 to 12, and with 8 entries the second
    // condition stops it after 8.
    for (int pos = (page - 1) * kPerPage + 1; pos <= page * kPerPage && static_cast<size_t>(pos) <= itemfilldata.size(); ++pos) {
        const FillEntry& e = itemfilldata[static_cast<size_t>(pos) - 1];
        NodePtr cell = newFillNode(e.idPhoto, e.szName, pos);
        const int inPage = pos - (page - 1) * kPerPage - 1;
        cell->setAnchorPoint(ANCHOR_LEFT_TOP);
        // Even slots go left, odd ones right, and the integer division gives the row. Position 10
        // on page 2 has inPage 3: right column, row 1, top edge at h - h / 3.
        cell->setPosition(inPage % 2 == 0 ? 0 : w / 2, h - h * (inPage / 2) / 3);
        target->addChild(cell, 0, pos);
    }
}

NodePtr Clearance_reward::newFillNode(uint32_t photo, const std::optional<std::string>& name, int tag) {
    auto cell = ZUNode::node();
    cell->setTag(tag);
    cell->setContentSize({SX(kCellW), SY(kCellH)});
    if (auto bg = ZUImage::imageWithFile("img/new00003.png")) {
        bg->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        cell->addChild(bg, 0, 1);
        // The picture is a child of the background, so without the background neither shows, while
        // the name is added to the cell regardless.
        if (auto picture = ZUImage::imageWithFile("item/" + std::to_string(photo) + ".jpg")) {
            picture->setAnchorPoint(ANCHOR_CENTER);
            picture->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
            bg->addChild(picture, 1, 1);
        }
    }
    if (name) addLabel(*cell, *name, 13, 50, kCellH / 2, kGreen, 2);
    return cell;
}

// A result of 0 can mean a count of 0 as well as a module that is not there.
int Clearance_re_knocktime() {
    auto* m = clearance();
    return m ? static_cast<int>(m->m_knock_time) : 0;
}

int Clearance_re_mojintime() {
    auto* m = clearance();
    return m ? static_cast<int>(m->m_mojin_time) : 0;
}
