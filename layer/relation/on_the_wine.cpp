/*
 * Runs the drinking window: two reward counters, a log and a list of friends who can be sent wine.
 * showWnd asks for the data and draws placeholders, and handle stores the replies as they come.
 * Drink states arrive in parts and gather in m_stDrinkState; when the last part is in, SortFriend
 * merges them with the friend list, and Friend_ListBox turns the entries into rows, more of them
 * on each scroll to the end. The list rows must stay in the order of m_stDrinkState, since
 * UpdateItem and Friend_ListBox address them by position. releaseControl resets this state for the
 * next opening.
 */
#include "layer/relation/on_the_wine.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/list_index.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/relation/relation_reply.h"
#include "layer/relation/send_flowers.h"

#include <algorithm>

LAYER_MODULE_NAMED(relation::OnTheWine, "OnTheWine");
LAYER_MODULE_NAMED(relation::OnTheWine1, "OnTheWine1");

namespace relation {

static_assert(MSG_DRINK_OPEN_INFO != MSG_FLOWER_OPEN_SENDFLOWER && MSG_DRINK_OPEN_INFO != MSG_FLOWER_SEND_FLOWER &&
                  MSG_DRINK_OPEN_INFO != MSG_FLOWER_OPEN_END && MSG_DRINK_OPEN_INFO != MSG_FLOWER_SEND_SHOW_99,
              "the drinking and flower sub-actions share _MSG_FLOWER");

namespace {

// Each path repeats the node tags defined below, parent first: "1-2" is label 2 inside panel 1. A
// changed tag needs its path changed too.
constexpr TagPath kAllButton{"7"}, kPopularity{"1-2"}, kFriendliness{"1-3"}, kList{"4"}, kLog{"5-6"};
constexpr int kPanelTag = 1, kListTag = 4, kLogPanelTag = 5, kLogTag = 6, kAllTag = 7, kHeaderTag = 8, kPictureTag = 10008;
constexpr int kNameTag = 2, kLevelTag = 3, kPowerTag = 4, kDrinkTag = 5;
constexpr double kRowWidth = 350, kRowHeight = 29;
// Shared by the header tabs and the row cells, which keeps the columns in line.
constexpr double kColumnX[] = {59, 170, 288, 410};
// setRewardLabel also spells this number out in its "/30" text, so the two have to change
// together.
constexpr uint32_t kRewardAt = 30;
constexpr int kDrinkAllVip = 3;

OnTheWine* module() { return layerModule<OnTheWine>(); }

std::shared_ptr<ZULabel> yellowLabel(ZUNode& row, const std::string& text, double x, int tag) {
    auto label = addLabel(row, text, 12, x, kRowHeight / 2, color_yellow, tag);
    label->setAnchorPoint({0.5, 0.5});
    return label;
}

}  // namespace

OpenDrinkingInfo OpenDrinkingInfo::initWithStream(ZUDataTransStream& s) {
    OpenDrinkingInfo info;
    info.sendrewardflag = static_cast<uint8_t>(s.readByte());
    info.recrewardflag = static_cast<uint8_t>(s.readByte());
    info.sendtimes = s.readInt();
    info.receivetimes = s.readInt();
    info.contentnum = s.readInt();
    // contentnum may not have been read in full here, so it must not be used as a count. The
    // caller tests isShort again and drops the record.
    if (s.isShort()) return info;
    readRecords(s, info.contentnum, info.contentInfo, [](ZUDataTransStream& in) { return in.readText(); });
    return info;
}

stDringInfo stDringInfo::initWithStream(ZUDataTransStream& s) {
    stDringInfo d;
    d.id = s.readInt();
    d.state = static_cast<uint8_t>(s.readByte());
    return d;
}

// The texts set here are the column captions; buildRow replaces them through the tags, so the tags
// are what the two methods agree on.
std::shared_ptr<ZUDragNode> OnTheWine1::initControl() {
    auto row = newListRow(kRowWidth, kRowHeight);
    yellowLabel(*row, L("str6170"), kColumnX[0], kNameTag);
    yellowLabel(*row, L("str6171"), kColumnX[1], kLevelTag);
    yellowLabel(*row, L("str6172"), kColumnX[2], kPowerTag);
    auto drink = newButton();
    drink->setTitle(L("str6174"));
    drink->setContentSize({SX(60), SY(30)});
    drink->setAnchorPoint({0.5, 0.5});
    drink->setPosition(SX(kColumnX[3]), SY(kRowHeight / 2));
    row->addChild(drink, 0, kDrinkTag);
    return row;
}

// ---- the receiver

void OnTheWine::load() {
    if (auto* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&OnTheWine::recvOnTheWineData>(), _MSG_FLOWER);
    LAYER_NAME_IN(MSG_DRINK_OPEN_INFO, _MSG_FLOWER);
    LAYER_NAME_IN(MSG_DRINK_SENDWINE, _MSG_FLOWER);
    LAYER_NAME_IN(MSG_DRINK_GETREWARD, _MSG_FLOWER);
    LAYER_NAME_IN(MSG_DRINK_SENDWINEINFO_BEGIN, _MSG_FLOWER);
    LAYER_NAME_IN(MSG_DRINK_SENDWINEINFO_END, _MSG_FLOWER);
    if (Host* host = Host::current()) {
        // Called by name; arguments through LuaReCall (the friend id, the reward's tag).
        host->registerEntry("OnTheWine.showWnd", [] { ::OnTheWine::showWnd(); });
        host->registerEntry("OnTheWine.sendWine", [] {
            LuaReCall* rc = LuaReCall::getSingleton();
            ::OnTheWine::sendWine(rc ? rc->getuID() : 0);
        });
        host->registerEntry("OnTheWine.onClickReward", [] {
            LuaReCall* rc = LuaReCall::getSingleton();
            if (rc) ::OnTheWine::onClickReward(static_cast<int>(rc->getnID()));
        });
        // The result goes back through the same object that carries arguments elsewhere: the count
        // is left in its nID.
        host->registerEntry("getOnTheWineStateCount", [] {
            if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(::getOnTheWineStateCount());
        });
    }
}

void OnTheWine::recvOnTheWineData() { receiveClosingWait(this); }

void OnTheWine::handle(ZUDataTransStream& s, uint32_t action) {
    switch (action) {
        case MSG_DRINK_OPEN_INFO: {
            OpenDrinkingInfo info = OpenDrinkingInfo::initWithStream(s);
            // A cut reply keeps the earlier m_onTheWineData and draws nothing.
            if (s.isShort()) return;
            m_onTheWineData = std::move(info);
            showDrinkingInfo();
            break;
        }
        // Both sub-actions carry a part of the same form. The end one also closes the transfer and
        // brings the list up to date.
        case MSG_DRINK_SENDWINEINFO_BEGIN:
        case MSG_DRINK_SENDWINEINFO_END: {
            const uint32_t n = s.readInt();
            std::vector<stDringInfo> part;
            readRecords(s, n, part);
            // Tested before addParts, so a cut part adds none of its entries.
            if (s.isShort()) return;
            addParts(part);
            if (action != MSG_DRINK_SENDWINEINFO_END) break;
            // Tells addParts that the next part belongs to a new transfer. The gathered states
            // stay usable until that part comes.
            m_readEnd = true;
            // Without the list on screen the states are just kept, where getOnTheWineStateCount
            // can still count them.
            if (!m_screen.find<ZUListBox>(kList)) break;
            if (!m_nFriendShow) {
                Friend_ListBox(false);
            } else if (auto list = m_screen.find<ZUListBox>(kList)) {
                // A new transfer for a list already shown: sort it again and redraw the rows loaded.
                const int shown = std::max(list->itemCount(), kWineRowsAtOnce);
                // The new transfer left bare entries without names. Friend_ListBox no longer sorts
                // once m_nFriendShow is set and stops at an entry that is not full, so without
                // this call the redrawn list would stay empty.
                SortFriend();
                redrawRows(shown);
            }
            break;
        }
        default: subActionNotHandled(); break;
    }
}

// The drink states are no PartedList: a part puts its drinkable entries first, so their order is not the parts'.
void OnTheWine::addParts(const std::vector<stDringInfo>& part) {
    if (m_readEnd) {
        m_stDrinkState.clear();
        m_readEnd = false;
    }
    // For example, a first part with ids 1, 2, 3 and states 1, 0, 1 gives the order 3, 1, 2. A
    // later part with id 4 in state 1 makes it 4, 3, 1, 2.
    std::vector<DrinkEntry> front;
    for (const stDringInfo& d : part) {
        DrinkEntry e;
        e.id = d.id;
        e.state = d.state;
        if (d.state == 1) front.push_back(e);
        else m_stDrinkState.push_back(e);
    }
    // Each drinkable entry goes to the front in turn, so the last of a part stands first.
    std::reverse(front.begin(), front.end());
    m_stDrinkState.insert(m_stDrinkState.begin(), front.begin(), front.end());
}

// ---- the window

std::shared_ptr<ZUWindow> OnTheWine::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setTag(kOnTheWineWndTag);
    auto all = newButton(ZUButton::EnumBtnType9Atlas);
    all->setTitle(L("str20088") + L("str6174"));
    all->setContentSize({SX(100), SY(30)});
    all->setPosition(SX(370), SY(272));
    wnd->addChild(all, 0, kAllTag);
    auto panel = ZUDragNode::node();
    panel->setDragEnabled(false);
    panel->setFrameType(ZUDragNode::EnumFrameTypeNone);
    panel->setContentSize({SX(350), SY(30)});
    panel->setPosition(SX(10), SY(272));
    // Labels 2 and 3 each take half of the 350 wide panel. Their text is a placeholder until
    // setRewardLabel writes the counters.
    for (auto [tag, x] : {std::pair{2, 0.0}, std::pair{3, 175.0}}) {
        auto label = addLabel(*panel, L("str6169"), 12, x, 15, ZUColor{255, 128, 64, 255}, tag);
        label->setAnchorPoint({0, 0.5});
    }
    wnd->addChild(panel, 0, kPanelTag);
    auto list = ZUListBox::boxWithWidthHeight(SX(467), SY(129));
    list->setPosition(SX(6), SY(110));
    // The list starts empty and is filled in steps; reaching its end appends the next rows.
    list->luaSetSelectorOnScrollToEnd(on<&OnTheWine::listScrollEnd>());
    wnd->addChild(list, 0, kListTag);
    addImageAt(*wnd, "img/new00092.png", kPictureTag, {6, 100}, {467, 8});
    auto logPanel = newPanel(kLogPanelTag, 455, 79, ZUDragNode::EnumFrameTypeRound);
    logPanel->setPosition(SX(12), SY(15));
    auto log = ZUListBox::boxWithWidthHeight(SX(445), SY(69));
    log->setPosition(SX(5), SY(5));
    logPanel->addChild(log, 0, kLogTag);
    wnd->addChild(logPanel, 0, kLogPanelTag);
    return wnd;
}

void OnTheWine::setVipLook() {
    const Hero* hero = Hero::getSingleton();
    // Without a hero the level counts as 0. It is stored because onSendAllWine tests this value
    // again on the click.
    m_nVipLevel = hero ? hero->getVipLevel() : 0;
    if (auto all = m_screen.at<ZUButton>(kAllButton)) {
        all->luaSetSelectorOnClicked(on<&OnTheWine::onSendAllWine>());
        // The button turns ash at levels 0 to 2 but keeps its click handler, so that onSendAllWine
        // can answer with a message.
        if (m_nVipLevel < kDrinkAllVip) all->setButtonType(ZUButton::EnumBtnTypeAsh);
    }
}

void OnTheWine::showWnd() {
    Request(_MSG_FLOWER, MSG_DRINK_OPEN_INFO).send();
    // An open window is refreshed: a second one would drop the first one's list when it closed.
    if (!m_screen.isOpen()) {
        if (!m_screen.open<&OnTheWine::initControl, &OnTheWine::releaseControl>()) return;
    }
    // Dropping the old data makes both reward labels show their placeholder until the new reply
    // arrives.
    m_onTheWineData.reset();
    showDrinkingInfo();
    if (auto wnd = m_screen.window())
        if (!RES("img/new00483.png").empty()) wnd->setTitleWithImage("img/new00483.png");
    setVipLook();
}

// Fills one reward label in one of three ways. Without data, or with a flag other than 0, it shows
// a fixed text. With flag 0, a value of 12 shows the prefix and "12/30", and a value of 30 or more
// shows a claim button.
void OnTheWine::setRewardLabel(int tag, uint8_t flag, uint32_t value, const char* prefixKey, int claimTag) {
    auto label = m_screen.at<ZULabel>(tag == 2 ? kPopularity : kFriendliness);
    if (!label) return;
    // The claim button is a child of the label, so an earlier one has to go before the label is
    // filled again.
    label->removeAllChildrenWithCleanup(true);
    if (!m_onTheWineData || flag != 0) {
        label->setString(L("str6169"));
    } else if (value >= kRewardAt) {
        label->setString("");
        auto claim = newButton();
        claim->setTitle(L("str6193"));
        claim->setContentSize({SX(60), SY(24)});
        claim->luaSetSelectorOnClicked(on<&OnTheWine::onClickReward>());
        label->addChild(claim, 0, claimTag);
    } else {
        label->setString(L(prefixKey) + std::to_string(value) + "/30");
    }
}

void OnTheWine::layHeader() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // showDrinkingInfo runs both on opening and on the reply, so without this a second header
    // would lie over the first.
    wnd->removeChildByTag(kHeaderTag);
    auto header = newPanel(kHeaderTag, kRowWidth, kRowHeight, ZUDragNode::EnumFrameTypeListNormal);
    header->setPosition(SX(6), SY(240));
    const char* keys[] = {"str6170", "str6171", "str6172", "str6173"};
    for (int i = 0; i < 4; ++i) {
        auto tab = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        tab->setTitle(L(keys[i]));
        tab->setTitleColor(color_white);
        tab->setBackgroundImage("kernal/multi-page-large-other.pn");
        tab->setSelectedImage("kernal/multi-page-large-current.pn");
        // The tabs serve as column captions and take no touches.
        tab->setIsTouchEnabled(false);
        tab->setContentSize({SX(80), SY(kRowHeight)});
        tab->setAnchorPoint({0.5, 0.5});
        tab->setPosition(SX(kColumnX[i]), SY(kRowHeight / 2));
        header->addChild(tab, 0, i + 1);
    }
    wnd->addChild(header, 0, kHeaderTag);
}

void OnTheWine::showDrinkingInfo() {
    const OpenDrinkingInfo none;
    const OpenDrinkingInfo& info = m_onTheWineData ? *m_onTheWineData : none;
    // Label 2 takes the received count and label 3 the sent one. Their claim tags 1 and 2 are what
    // onClickReward turns into the value it sends.
    setRewardLabel(2, info.recrewardflag, info.receivetimes, "str6167", 1);
    setRewardLabel(3, info.sendrewardflag, info.sendtimes, "str6168", 2);
    layHeader();
    auto log = m_screen.find<ZUListBox>(kLog);
    if (!log || info.contentInfo.empty()) return;
    for (const std::string& line : info.contentInfo) log->addItem(newLabel(line, 12));
    log->setOffset({0, log->getContentSize().height});
}

// Rebuilds m_stDrinkState from the friend list, entries in state 1 first and each group in friend
// order. Friends A, B, C with only B in state 1 become B, A, C. A friend without a known state
// gets 0, and a state whose id is not among the friends is dropped.
void OnTheWine::SortFriend() {
    const FriendList* friends = NewFriend_getFriendData();
    if (!friends) return;
    std::vector<DrinkEntry> drinkable, others;
    drinkable.reserve(friends->size());
    others.reserve(friends->size());
    ListIndex<&DrinkEntry::id> states;  // of m_stDrinkState: each friend's state without a walk of the list
    for (const stFriendOrEnemyInfo& f : *friends) {
        const std::optional<size_t> at = states.find(m_stDrinkState, f.idUser);
        DrinkEntry e;
        e.id = f.idUser;
        e.state = at ? m_stDrinkState[*at].state : 0;
        e.full = true;
        e.lev = f.dwData1;
        e.power = f.dwData2;
        e.szName = f.szName;
        e.ucOnlineFlag = f.ucOnlineFlag;
        (e.state == 1 ? drinkable : others).push_back(std::move(e));
    }
    drinkable.insert(drinkable.end(), std::make_move_iterator(others.begin()), std::make_move_iterator(others.end()));
    // Replaced only after the loop, because the lookups in it read the old list.
    m_stDrinkState = std::move(drinkable);
}

NodePtr OnTheWine::buildRow(const DrinkEntry& e) const {
    auto row = OnTheWine1::initControl();
    const std::optional<ZUColor> grey = e.ucOnlineFlag == 0 ? std::optional<ZUColor>(color_gray) : std::nullopt;
    setLabel(*row, kNameTag, e.szName, grey);
    setLabel(*row, kLevelTag, std::to_string(e.lev) + L("str0266"), grey);
    setLabel(*row, kPowerTag, std::to_string(e.power), grey);
    if (auto drink = find<ZUButton>(row, kDrinkTag)) {
        // Replaces kDrinkTag with the friend's id, which onSendWine gets as its argument. From
        // here on the button can't be found by kDrinkTag.
        drink->setTag(static_cast<int>(e.id));
        drink->luaSetSelectorOnClicked(on<&OnTheWine::onSendWine>());
        if (e.state == 0) {
            drink->setIsTouchEnabled(false);
            drink->setButtonType(3);
            drink->setTitle(L("str20102"));
        }
    }
    return row;
}

void OnTheWine::Friend_ListBox(bool forScroll, int count) {
    // A call with forScroll false is the first fill and does nothing once that has happened. A
    // call with true appends rows to those already there.
    if (!forScroll && m_nFriendShow) return;
    if (!m_nFriendShow) {
        m_nFriendShow = true;
        SortFriend();
    }
    auto list = m_screen.find<ZUListBox>(kList);
    if (!list) return;
    const size_t n = static_cast<size_t>(list->itemCount());
    // The n rows on show are the first n entries, so loading goes on at index n. With 20 rows, a
    // count of 10 and 25 entries, it adds entries 20 to 24. A negative count is raised to 0 before
    // the unsigned cast, which would make it huge.
    const size_t last = std::min(n + static_cast<size_t>(std::max(count, 0)), m_stDrinkState.size());
    for (size_t i = n; i < last; ++i) {
        if (!m_stDrinkState[i].full) return;  // rows come from full entries only
        list->addItem(buildRow(m_stDrinkState[i]));
    }
}

void OnTheWine::redrawRows(int count) {
    auto list = m_screen.find<ZUListBox>(kList);
    if (!list) return;
    // Friend_ListBox starts at the current item count, so emptying the list makes it build again
    // from the first entry.
    list->removeAllItems();
    Friend_ListBox(true, count);
}

void OnTheWine::listScrollEnd(int) { Friend_ListBox(true); }

void OnTheWine::sendWine(uint32_t id) { Request(_MSG_FLOWER, MSG_DRINK_SENDWINE).u32(id).send(); }

void OnTheWine::onSendWine(int tag) {
    const uint32_t id = static_cast<uint32_t>(tag);
    sendWine(id);
    auto it = std::find_if(m_stDrinkState.begin(), m_stDrinkState.end(), [id](const DrinkEntry& e) { return e.id == id; });
    if (it == m_stDrinkState.end()) return;
    // The entry is marked as used at once, without waiting for a reply, and UpdateItem then moves
    // its row.
    it->state = 0;
    UpdateItem(id);
}

// Moves one row to its new place without rebuilding the list. With A and B in state 1 and C in 0,
// sending to A changes the order to B, A, C: row 0 is removed and built again at index 1.
void OnTheWine::UpdateItem(uint32_t id) {
    auto list = m_screen.find<ZUListBox>(kList);
    if (!list) return;
    auto positionOf = [&]() -> std::optional<size_t> {
        auto it = std::find_if(m_stDrinkState.begin(), m_stDrinkState.end(), [id](const DrinkEntry& e) { return e.id == id; });
        if (it == m_stDrinkState.end()) return std::nullopt;
        return static_cast<size_t>(it - m_stDrinkState.begin());
    };
    // Must be taken before SortFriend, while the rows on screen still match the order of the
    // entries.
    const std::optional<size_t> before = positionOf();
    SortFriend();
    const std::optional<size_t> after = positionOf();
    if (!before || !after) return;
    if (static_cast<int>(*before) < list->itemCount()) list->removeItemAtIndex(static_cast<int>(*before));
    // If the new place lies past the loaded rows, no row is inserted here; scrolling reaches the
    // entry later.
    if (list->itemCount() > static_cast<int>(*after))
        list->insertItemAtIndex(buildRow(m_stDrinkState[*after]), static_cast<int>(*after));
    // Loads one more row if an entry is left, which makes up for a row that was removed and not
    // put back.
    Friend_ListBox(true, 1);
}

int OnTheWine::getOnTheWineStateCount() const {
    return static_cast<int>(std::count_if(m_stDrinkState.begin(), m_stDrinkState.end(), [](const DrinkEntry& e) { return e.state == 1; }));
}

void OnTheWine::onSendAllWine() {
    if (m_nVipLevel < kDrinkAllVip) {
        luashowConfirmationWindow(L("strke000010"), WIN_AUTO_CLOSE);
        return;
    }
    // Counted before the loop below sets the states to 0, because the closing message needs the
    // number.
    const int count = getOnTheWineStateCount();
    if (count == 0) {
        luashowConfirmationWindow(L("strke000011"), WIN_AUTO_CLOSE);
        return;
    }
    // Id 0 stands for all friends at once, in place of one request per friend.
    sendWine(0);
    for (DrinkEntry& e : m_stDrinkState)
        if (e.state == 1) e.state = 0;
    luashowConfirmationWindow(formatTextKey("strke000012", count), WIN_AUTO_CLOSE);
    // No sort is needed first: with no entry left in state 1, the present order already holds. The
    // list goes back to its first kWineRowsAtOnce rows.
    redrawRows(kWineRowsAtOnce);
}

// Claim tag 1, under the received count, sends 1; claim tag 2, under the sent count, sends 0.
void OnTheWine::onClickReward(int tag) { Request(_MSG_FLOWER, MSG_DRINK_GETREWARD).u8(static_cast<uint32_t>(2 - tag)).send(); }

void OnTheWine::friendOnline(const std::vector<FriendOnlineFlag>& flags) {
    if (!m_screen.isOpen()) return;
    for (DrinkEntry& e : m_stDrinkState) {
        auto it = std::find_if(flags.begin(), flags.end(), [&](const FriendOnlineFlag& f) { return f.id == e.id; });
        // Entries whose id is not among the flags keep their value. Rows loaded later take the new
        // flag through buildRow.
        if (it != flags.end()) e.ucOnlineFlag = it->ucOnlineFlag;
    }
    Friend_ListBox(false);
}

void OnTheWine::releaseControl() {
    m_stDrinkState.clear();
    // If this stayed true, Friend_ListBox(false) would return at once in the next window and its
    // list would get no first rows.
    m_nFriendShow = false;
}

}  // namespace relation

// ---- the face

void OnTheWine::showWnd() {
    // These outer functions pass the call on to the module and do nothing when there is none; the
    // count is then 0.
    if (auto* m = relation::module()) m->showWnd();
}
void OnTheWine::onClickReward(int n) {
    if (auto* m = relation::module()) m->onClickReward(n);
}
void OnTheWine::sendWine(uint32_t friendId) {
    if (auto* m = relation::module()) m->sendWine(friendId);
}
int getOnTheWineStateCount() {
    auto* m = relation::module();
    return m ? m->getOnTheWineStateCount() : 0;
}
void OntheWind_FriendOnlineNotify(const std::vector<FriendOnlineFlag>& friendData) {
    if (auto* m = relation::module()) m->friendOnline(friendData);
}
