// The guild main page: the information panel, the member table and its menu, the applicants, the
// journal, leaving, the impeachment vote and the hand-over (module `SocietyMainLayer`).
//
// Below the main page (8012-801201-0):
//   1        the information panel: 10 the name, 11 the figures, 12 the notice heading, 13 the
//            notice, 20 vote, 21 leave or dismiss, 22 mail, 6 hand-over, 23 settings, 24 the hall
//   2        the right-hand area: 11.. the column headers, then one of the tables 1001 (members),
//            2001 (journal), 4001 (applicants, 9 its refuse-all button); a member row I (from 1)
//            holds 1 name, 2 level, 3 position, 4 arena rank, 5 contribution, 6 last login
//   3 .. 6   members, skills, journal, applicants (positions 1 to 3 only)
#include "layer/guild/society_main_layer.h"

#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "host/kit/menu_list.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/arena/arena.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/global_define.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/screen.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/player/player.h"

#include <array>

LAYER_MODULE(SocietyMainLayer);

namespace {

SocietyMainLayer* module() { return layerModule<SocietyMainLayer>(); }

// The sizes are in layout units and pass through SX and SY only where they are used. The page is
// 460.8 by 262.4. The right-hand area is 230.912 high, which leaves 31.488 above it for the row of
// tabs.
constexpr double kPageW = 480 * 0.96, kPageH = 320 * 0.82;
constexpr double kLeftW = kPageW * 0.40, kLeftH = kPageH * 0.98;
constexpr double kRightW = kPageW * 0.63, kRightH = kPageH * 0.88;
constexpr double kRowH = 40;
// A guild record opens with its u32 id, and these four bytes decide whether a row counts. If the
// body ends inside the id, no row is made; if it ends later, the row stays with what was read.
constexpr size_t kIdBytes = 4;

// Panel and area tags.
constexpr int kNameTag = 10, kFiguresTag = 11, kNoticeHeadTag = 12, kNoticeTag = 13;
// Tags need to differ only among the children of one parent. The hand-over button has 6 in the
// information panel, while the applicants tab has 6 on the page itself.
constexpr int kVoteTag = 20, kLeaveTag = 21, kMailTag = 22, kDemiseTag = 6, kSetTag = 23, kHallTag = 24;
constexpr int kHeaderTag = 11;
constexpr int kRefuseAllTag = 9;
// The guild window 8012 (SocietyControllScreen's), whose page 0 this is, and below it the
// hand-over window's panel.
constexpr TagPath kGuildWindow{kSocietyWndTag};
// This path must agree with kDemiseWndTag and kDemisePanelTag, under which onClickDemiseButton
// puts the window and its panel. Otherwise chooseDemiseRow finds no panel and no row can be
// chosen.
constexpr TagPath kDemisePanel{"99-4500"};
// The impeachment vote panel 8011001: 1 the vote's text, 2 for, 3 against.
constexpr int kAccuseTextTag = 1;
constexpr TagPath kAccuseText{kAccuseTextTag};

constexpr const char* kTabOther = "kernal/multi-page-large-other.png";
constexpr const char* kTabCurrent = "kernal/multi-page-large-current.png";
constexpr const char* kDivider = "img/new00346.png";
constexpr const char* kOnlineKey = "str3285";

// True only when every path has a resource. Callers ask for a whole set first, so that a group of
// buttons is either drawn with its images or not dressed at all.
bool resolves(std::initializer_list<const char*> paths) {
    for (const char* p : paths)
        if (RES(p).empty()) return false;
    return true;
}

// Every rank other than leader, spouse and vice gets the last text, so a number the page does not
// know still gives a label.
const char* rankKey(int rank) {
    switch (rank) {
        case kRankLeader: return "str8081";
        case kRankSpouse: return "str8082";
        case kRankVice: return "str8083";
        default: return "str8080";
    }
}

// This is the rank the hero holds now, whereas m_rank is the one he held when the page was opened.
// The menu and the leave button use this one; the choice of panel buttons and tabs uses m_rank.
int heroRank() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getRank() : kRankNone;
}

uint32_t heroId() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getID() : 0;
}

// An absent id is left out of the body altogether and not sent as 0, so the request is then four
// bytes shorter.
void sendTribe(uint32_t sub, std::optional<uint32_t> id, bool wait = true) {
    Request r(_MSG_TRIBE, sub);
    if (id) r.u32(*id);
    r.send(wait);
}

std::shared_ptr<ZUButton> tabButton(const char* title, ClickHandler handler, int tag) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setBackgroundImage(RES(kTabOther));
    b->setSelectedImage(RES(kTabCurrent));
    setTitleImageIfPresent(*b, title);
    b->setContentSize({SX(66), SY(26)});
    b->luaSetSelectorOnClicked(std::move(handler));
    b->setTag(tag);
    return b;
}

// A reply's rows appended to a list, made when absent: a row is kept once its id came.
template <class Record>
void appendRows(ZUDataTransStream& dt, uint32_t n, std::optional<std::vector<Record>>& list) {
    // The optional separates "nothing received yet" from "received, but empty". The show methods
    // draw no table in the first case and an empty one in the second.
    if (!list) list.emplace();
    readRecordsFromLead(dt, n, kIdBytes, *list);
}
template <class Record, auto Key>
void appendRows(ZUDataTransStream& dt, uint32_t n, std::optional<PartedList<Record, Key>>& list) {
    // This overload serves the member and applicant lists, which are searched by id; the journal
    // uses the plain vector above. The lead length is given once, when the first part creates the
    // list, and holds for all later parts.
    if (!list) list.emplace(PartedListPolicy{.leadBytes = kIdBytes});
    list->part(n, dt);
}
// Appends the counted rows of a reply (u8 n, then the rows) to the list; false for a reply cut
// before its count.
template <class List>
bool appendCounted(ZUDataTransStream& dt, std::optional<List>& list) {
    // The count is one byte, so one reply brings at most 255 rows and a longer list arrives in
    // several. Rows are added and never replaced here, which is why the tab buttons reset their
    // list before they ask again.
    const uint32_t n = dt.readByte();
    if (dt.isShort()) return false;
    appendRows(dt, n, list);
    return true;
}

// A table of the right-hand area, a share of its width and height, centred across above its foot;
// with the list callbacks of the member and journal tables when `touch`.
std::shared_ptr<ZUListBox> addTable(ZUNode& area, int tag, double widthShare, double heightShare, bool touch);

// The keys and positions are walked together, so there must be at least as many positions as keys.
// Tags run on from 11: six member headers take 11 to 16.
void addHeaders(ZUNode& area, std::initializer_list<const char*> keys, std::initializer_list<double> xs) {
    int tag = kHeaderTag;
    auto x = xs.begin();
    for (const char* key : keys) addLabel(area, L(key), 12, *x++, kRightH - 12, color_yellow, tag++);
}

}  // namespace

// The reads follow the order of the fields in the message, so moving one shifts all that come
// after it. Rank and sex are single bytes, the level is a short and the remaining numbers are
// ints.
stSocietyMember stSocietyMember::initWithStream(ZUDataTransStream& s) {
    stSocietyMember m;
    m.idMember = s.readInt();
    readAbsentText(s, m.szName);
    m.usLevel = static_cast<uint16_t>(s.readShort());
    m.ucRank = static_cast<uint8_t>(s.readByte());
    m.nArenaRank = s.readInt();
    m.ucSex = static_cast<uint8_t>(s.readByte());
    m.dwTodayProfer = s.readInt();
    m.dwSumProfer = s.readInt();
    readAbsentText(s, m.szLoginTime);
    return m;
}

// An applicant's record is shorter than a member's: it has no rank, sex or contribution, so the
// two readers cannot stand in for each other.
stSocietyProposer stSocietyProposer::initWithStream(ZUDataTransStream& s) {
    stSocietyProposer p;
    p.idMember = s.readInt();
    readAbsentText(s, p.szName);
    p.usLevel = static_cast<uint16_t>(s.readShort());
    p.nArenaRank = s.readInt();
    readAbsentText(s, p.szProposerTim);
    return p;
}

stSocietyJournal stSocietyJournal::initWithStream(ZUDataTransStream& s) {
    stSocietyJournal j;
    j.idPlayer = s.readInt();
    readAbsentText(s, j.szName);
    readAbsentText(s, j.szWords);
    readAbsentText(s, j.szTime);
    return j;
}

void SocietyMainLayer::load() {}

// The area is looked up by tag at each use and not kept, so after the page has gone this gives
// null. The show methods return on that, and a late reply then draws nothing.
NodePtr SocietyMainLayer::rightArea() const {
    NodePtr page = m_mainLayer.lock();
    return find(page, kMainRightTag);
}

namespace {

// What the width leaves over is split between both sides. A share of 0.98 gives a table about
// 284.5 wide with some 2.9 free on the left and on the right.
std::shared_ptr<ZUListBox> addTable(ZUNode& area, int tag, double widthShare, double heightShare, bool touch) {
    auto list = ZUListBox::boxWithWidthHeight(SX(kRightW * widthShare), SY(kRightH * heightShare));
    list->setPosition(SX(kRightW * (1 - widthShare) / 2), SY(2));
    if (touch) {
        list->luaSetSelectorOnItemSelected(on<&SocietyMainLayer::listBoxItemSelected>());
        list->luaSetSelectorOnItemUnselected(on<&SocietyMainLayer::listBoxUnItemSelected>());
    }
    area.addChild(list, 0, tag);
    return list;
}

}  // namespace

// ---- the page and its information panel

void SocietyMainLayer::open_SocietyMainScreen(const NodePtr& page) {
    // The order matters: the page is emptied before new children take the same tags, and rank and
    // guild id are taken from the hero before sendInfoRequests uses the id. Without a hero the
    // page stays empty and nothing is asked.
    if (!page) return;
    m_mainLayer = page;
    page->removeAllChildrenWithCleanup(true);
    const Hero* hero = Hero::getSingleton();
    if (!hero) return;
    m_rank = hero->getRank();
    m_idTribe = hero->getIdTribe();
    sendInfoRequests();

    auto left = newPanel(kMainLeftTag, kLeftW, kLeftH, ZUDragNode::EnumFrameTypeTip3);
    left->setPosition(SX(0), SY(kPageH - kLeftH));
    page->addChild(left, 0, kMainLeftTag);
    auto right = newPanel(kMainRightTag, kRightW, kRightH, ZUDragNode::EnumFrameTypeTip3);
    right->setPosition(SX(kLeftW), SY(0));
    page->addChild(right, 0, kMainRightTag);

    // If one of these images is missing, both panels remain and only the tabs are left out. The
    // image of tab 4 is not in the set, because tabButton sets a title image only when it is
    // present.
    if (!resolves({kTabOther, kTabCurrent, "img/new00367.png", "img/new00382.png", "img/new00371.png",
                   "img/new00383.png"}))
        return;
    struct TopButton {
        int tag;
        const char* title;
        ClickHandler action;
    };
    const std::array<TopButton, 4> buttons{{
        {3, "img/new00367.png", on<&SocietyMainLayer::membersButtonAction>()},
        {4, "img/new00489.png", on<&SocietyMainLayer::logButtonAction>()},
        {5, "img/new00382.png", on<&SocietyMainLayer::journalButtonAction>()},
        {6, "img/new00383.png", on<&SocietyMainLayer::applyButtonAction>()},
    }};
    // The applicants tab is for these three ranks only. It is the last in the row, so leaving it
    // out opens no gap.
    const bool officer = *m_rank == kRankLeader || *m_rank == kRankSpouse || *m_rank == kRankVice;
    // Each tab is 66 wide and the step is 70. The fourth starts at 184.32 + 3 * 70 = 394.32 and
    // ends at 460.32, just inside the page width of 460.8, so a fifth would not fit.
    double x = kLeftW;
    for (const TopButton& b : buttons) {
        if (b.tag == 6 && !officer) continue;
        auto button = tabButton(b.title, b.action, b.tag);
        button->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        button->setPosition(SX(x), SY(kRightH + 2));
        page->addChild(button, 0, b.tag);
        x += 70;
    }
}

void SocietyMainLayer::sendInfoRequests() {
    sendTribe(MSG_VIEW_SOCIATY_INFO, m_idTribe);
    sendTribe(MSG_SOCIATY_MEMBER_LIST, m_idTribe);
}

// Reads only the part of the record up to nConTime and does not test for a short body. The caller
// reads on from there and tests once at the end.
stSocietyInfo readSocietyInfoHead(ZUDataTransStream& dt) {
    stSocietyInfo info;
    info.idTribe = dt.readInt();
    info.usLevel = static_cast<uint16_t>(dt.readShort());
    readAbsentText(dt, info.szTribeName);
    readAbsentText(dt, info.szLeaderName);
    info.nCurrMemberCount = static_cast<uint16_t>(dt.readShort());
    info.nMaxMemberCount = static_cast<uint16_t>(dt.readShort());
    info.nRank = dt.readInt();
    info.dwExp = dt.readInt();
    info.dwMaxExp = dt.readInt();
    readAbsentText(dt, info.szMsg);
    readAbsentText(dt, info.szMsg1);
    info.nConTime = dt.readInt();
    return info;
}

// Everything is read into locals first, and the members are assigned only after the test for a
// short body. Status and record thus change together, and the panel is never drawn from half a
// reply.
void SocietyMainLayer::processSocietyInfo(ZUDataTransStream& dt) {
    if (!built()) return;
    stSocietyInfo info = readSocietyInfoHead(dt);
    const int accuse = static_cast<int>(dt.readByte());
    info.sumDevote = dt.readInt();
    info.dwSynActive = dt.readInt();
    // A cut record leaves the panel as it was.
    if (dt.isShort()) return;
    m_accuseStatus = accuse;
    m_societyInfo = std::move(info);
    showLeftSocietyInfoContent();
}

// The panel is emptied and rebuilt from the stored record at each call, so it can be called again
// at any time. Before the first record has come it leaves the panel empty.
void SocietyMainLayer::showLeftSocietyInfoContent() {
    NodePtr page = m_mainLayer.lock();
    NodePtr left = find(page, kMainLeftTag);
    if (!left) return;
    left->removeAllChildrenWithCleanup(true);
    if (!m_societyInfo) return;
    const stSocietyInfo& i = *m_societyInfo;
    addLabel(*left, i.szTribeName.value_or(""), 14, kLeftW / 2, kLeftH - 14, color_green, kNameTag);

    // Each figure is a label and a value with a colour mark before each, and "_" stands between
    // one figure and the next. The text is parsed as one node, so the figures need no positions of
    // their own.
    const auto line = [](const char* key, const std::string& value, const char* gap = " ") {
        return "*5" + L(key) + gap + "*0" + value;
    };
    const std::string figures = line("str8051", std::to_string(i.usLevel)) + "_" + line("str8052", std::to_string(i.nRank)) +
                                "_" +
                                line("str8053", std::to_string(i.nCurrMemberCount) + "/" +
                                                    std::to_string(i.nMaxMemberCount)) +
                                "_" + line("str8055", std::to_string(i.nConTime), "   ") + "_" +
                                line("strke000021", std::to_string(i.dwSynActive)) + "_" +
                                line("str3027", std::to_string(i.sumDevote)) + "_" +
                                line("str8054", std::to_string(i.dwExp) + "/" + std::to_string(i.dwMaxExp));
    auto text = ParsedNode::getParsedNode(figures, 0, F(12));
    text->setAnchorPoint({0, 1});
    text->setPosition(SX(6), SY(kLeftH - 26));
    left->addChild(text, 0, kFiguresTag);

    // The buttons, from the top of the right edge downwards.
    const int rank = m_rank.value_or(kRankNone);
    // The buttons get their places by being stacked, not by fixed heights. A leader with the vote
    // open has them at about 227, 197, 167 and 137; without the vote button the other three each
    // move up by 30.
    double y = kLeftH - 30;
    const auto stack = [&](const std::shared_ptr<ZUButton>& b, int tag) {
        b->setPosition(SX(kLeftW - 30), SY(y));
        left->addChild(b, 0, tag);
        y -= 30;
    };
    if (rank == kRankLeader || rank == kRankSpouse || rank == kRankVice) {
        // The vote button needs status 2 exactly, while the menu offers the impeachment entry for
        // any status but 0. A new status value therefore has to be considered in both places.
        if (m_accuseStatus == 2) {
            auto vote = ZUButton::button(ZUButton::EnumBtnType9Atlas);
            vote->setTitle(L("str8103"));
            vote->setTitleFontSize(F(12));
            vote->setTitleColor(color_yellow);
            vote->setContentSize({SX(50), SY(26)});
            vote->luaSetSelectorOnClicked(on<&SocietyMainLayer::accuseButtonAction>());
            stack(vote, kVoteTag);
        }
        // One handler serves both images. leaveButtonAction decides between dismissing and leaving
        // by the hero's rank at the time of the touch, not by the image shown here.
        stack(newImageTitledButton(rank == kRankLeader ? "img/new00373.png" : "img/new00384.png",
                                   on<&SocietyMainLayer::leaveButtonAction>(), kLeaveTag),
              kLeaveTag);
        if (rank == kRankLeader) {
            stack(newImageTitledButton("img/new00385.png", on<&SocietyMainLayer::mailButtonAction>(), kMailTag),
                  kMailTag);
            stack(newImageTitledButton("img/new00387.png", on<&SocietyMainLayer::onClickDemiseButton>(), kDemiseTag),
                  kDemiseTag);
        }
        auto set = newImageTitledButton("img/new00549.png", on<&SocietyMainLayer::societySetButtonAction>(), kSetTag);
        set->setPosition(SX(kLeftW - 30), SY(20));
        left->addChild(set, 0, kSetTag);
    } else {
        auto leave = newImageTitledButton("img/new00550.png", on<&SocietyMainLayer::leaveButtonAction>(), kLeaveTag);
        leave->setPosition(SX(kLeftW - 30), SY(20));
        left->addChild(leave, 0, kLeaveTag);
    }

    auto heading = ParsedNode::getParsedNode("*6" + L("str8087"), 0, F(15));
    heading->setPosition(SX(6), SY(kLeftH * 0.42));
    left->addChild(heading, 0, kNoticeHeadTag);
    auto notice = ZUTextBox::boxWithWidthHeight(SX(kLeftW * 0.9), SY(kLeftH * 0.22));
    notice->setParserDelegate(TextParser::getSingleton());
    notice->setInputEnabled(false);
    notice->setText(i.szMsg.value_or(""));
    notice->setPosition(SX(kLeftW * 0.05), SY(kLeftH * 0.16));
    left->addChild(notice, 0, kNoticeTag);

    auto hall = newImageTitledButton("img/new00377.png", on<&SocietyMainLayer::enterSocietyButtonAction>(), kHallTag);
    hall->setPosition(SX(30), SY(20));
    left->addChild(hall, 0, kHallTag);
}

void SocietyMainLayer::enterSocietyButtonAction() {
    close_SocietyScreen();
    Request(_MSG_TRIBE, MSG_SOCIATY_GOTO_MAP).send();
}

void SocietyMainLayer::societySetButtonAction() {
    // Before the record has arrived there are no texts to hand over, and the settings screen is
    // opened with both absent instead of not at all.
    if (m_societyInfo) open_SocietySetScreen(m_societyInfo->szMsg, m_societyInfo->szMsg1);
    else open_SocietySetScreen(std::nullopt, std::nullopt);
}

void SocietyMainLayer::mailButtonAction() { openSendFamilyMailWnd(); }

// Everything belonging to one life of the window is dropped here. A list left behind would have
// the next guild's rows appended to it, and a leftover menu or hand-over choice could name a
// member of the old guild.
void SocietyMainLayer::removeAllData() {
    m_mainLayer.reset();
    forgetMembers();
    m_societyInfo.reset();
    m_societyLogList.reset();
    m_societyActivityList.reset();
    m_societyApplyList.reset();
    m_rank.reset();
    m_idTribe.reset();
    m_viceAsked = false;
    m_isPOP_TOP_CTRL_Flg = false;
    m_menuMember.reset();
    m_demiseTarget.reset();
    m_demiseRow.reset();
    m_demiseChosen.reset();
}

// ---- members

void SocietyMainLayer::membersButtonAction() {
    // The list must go before the request, since the replies only append. The old table stays on
    // screen until the first part comes. That part then starts from row 0, finds the old rows
    // still drawn and has the table built anew.
    forgetMembers();
    sendTribe(MSG_SOCIATY_MEMBER_LIST, m_idTribe);
}

void SocietyMainLayer::forgetMembers() { m_societyMemberList.reset(); }

// Gives indexes into the list's records, in list order. They hold only until the list changes, so
// each user asks again and none is stored.
std::vector<size_t> SocietyMainLayer::vicePlaces() const {
    std::vector<size_t> places;
    // A rank asked for is not shown yet: the hand-over offers no one until the page draws it.
    if (m_viceAsked || !m_societyMemberList) return places;
    const std::vector<stSocietyMember>& members = m_societyMemberList->records();
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].ucRank == kRankVice) places.push_back(i);
    return places;
}

// All places of the id are tested, and one with the vice rank is enough. While a rank change is
// awaited the answer is no, even for a member whose record still says vice.
bool SocietyMainLayer::isVice(uint32_t id) {
    if (m_viceAsked || !m_societyMemberList) return false;
    for (size_t at : m_societyMemberList->placesOf(id))
        if ((*m_societyMemberList)[at].ucRank == kRankVice) return true;
    return false;
}

// Returns copies, which stay valid when the list changes later. An empty result is given as
// nullopt, so a caller that holds a value can count on at least one entry.
std::optional<std::vector<stSocietyMember>> SocietyMainLayer::viceChairmen() const {
    const std::vector<size_t> places = vicePlaces();
    if (places.empty()) return std::nullopt;
    std::vector<stSocietyMember> vice;
    for (size_t at : places) vice.push_back((*m_societyMemberList)[at]);
    return vice;
}

void SocietyMainLayer::processSocietyMemberList(ZUDataTransStream& dt) {
    dt.readInt();  // the guild id
    // The length before the append marks the first new row. With 50 members held and 20 more in
    // the reply, rows 0 to 49 stay as drawn and only 50 to 69 are added.
    const size_t before = m_societyMemberList ? m_societyMemberList->size() : 0;
    if (!appendCounted(dt, m_societyMemberList)) return;
    MemberChange change;
    change.whole = false;
    change.appendedFrom = before;
    showSocietyMemberList(change);
}

void SocietyMainLayer::processSocietyMemberUpdate(ZUDataTransStream& dt) {
    // The wait window is closed before any test, so an update that is then ignored does not leave
    // it standing.
    CloseWaitWnd();
    if (!m_societyMemberList || m_societyMemberList->empty()) return;
    dt.readInt();
    const uint32_t n = dt.readByte();
    if (dt.isShort()) return;
    std::vector<stSocietyMember> rows;
    readRecordsFromLead(dt, n, kIdBytes, rows);
    MemberChange change;
    change.whole = false;
    // Records are replaced in place, which keeps every other member's position and row tag. An id
    // not in the list is skipped, not added. The positions gathered here tell the table which rows
    // to fill again.
    for (stSocietyMember& r : rows) {
        const std::optional<size_t> at = m_societyMemberList->positionOf(r.idMember);
        if (!at) continue;
        (*m_societyMemberList)[*at] = std::move(r);
        change.replaced.push_back(*at);
    }
    showSocietyMemberList(change);
}

// The default MemberChange asks for a whole redraw. When the third of ten members goes, the old
// rows 4 to 10 become 3 to 9, and their tags must follow because they are the places counted from
// 1.
void SocietyMainLayer::processDeleteMember(uint32_t memberId) {
    if (!m_societyMemberList) return;
    const std::optional<size_t> at = m_societyMemberList->positionOf(memberId);
    if (!at) return;
    m_societyMemberList->erase(*at);
    MemberChange change;  // every row after it takes its place, and a row's tag is its place: drawn anew
    showSocietyMemberList(change);
}

namespace {
constexpr std::array<double, 6> kMemberColumnX{25, 75, 115, 160, 205, 250};
// The member page's headers, left to right.
constexpr std::initializer_list<const char*> kMemberHeaderKeys{"str8066", "str8047", "str8067", "str8068", "str8069", "str8070"};

// A member row's six labels (tags 1 to 6): name, level, post, arena rank, contribution and login,
// yellow while the login text holds `online`, else grey.
void fillMemberRow(ZUNode& row, const stSocietyMember& m, const std::string& online) {
    // The test for an empty text is needed because find("") succeeds in any string, and without it
    // every member with a login text would be shown as online.
    const bool on = !online.empty() && m.szLoginTime && m.szLoginTime->find(online) != std::string::npos;
    const ZUColor colour = on ? color_yellow : color_gray;
    const std::array<std::string, 6> cells{m.szName.value_or(""),         std::to_string(m.usLevel),
                                           L(rankKey(m.ucRank)),          std::to_string(m.nArenaRank),
                                           std::to_string(m.dwSumProfer), m.szLoginTime.value_or("")};
    for (size_t c = 0; c < cells.size(); ++c) setLabel(row, static_cast<int>(c) + 1, cells[c], colour);
}
}  // namespace

// The labels are created empty and then filled by fillMemberRow, the function that also refreshes
// a row. New and updated rows thus get their texts and colour from the same place.
NodePtr societyMemberRow(const stSocietyMember& m, double w, int tag, const std::string& online) {
    auto row = newListRow(w, kRowH, tag);
    row->setFrameType(ZUDragNode::EnumFrameTypeNone);
    addImageAt(*row, kDivider, 7, {w / 2, kRowH}, {w, 2});
    for (size_t c = 0; c < kMemberColumnX.size(); ++c) addLabel(*row, "", 11, kMemberColumnX[c], kRowH / 2, std::nullopt, static_cast<int>(c) + 1);
    fillMemberRow(*row, m, online);
    return row;
}

// These positions repeat kMemberColumnX, which places the labels in the rows. Change both
// together, or the headers no longer stand over their columns.
void addMemberHeaders(ZUNode& area) {
    addHeaders(area, kMemberHeaderKeys, {25, 75, 115, 160, 205, 250});
}

// Tries to alter the table that is already drawn and builds it anew only when that fails. Both
// ways end with rows tagged from 1 in list order, on which the touch handlers and the menu rely.
void SocietyMainLayer::showSocietyMemberList(const MemberChange& change) {
    NodePtr area = rightArea();
    if (!area) return;
    if (!m_societyMemberList || !refreshMemberTable(*area, change)) {
        area->removeAllChildrenWithCleanup(true);
        addMemberHeaders(*area);
        m_memberTable.reset();
        m_framedMemberRows.clear();
        if (!m_societyMemberList) return;
        auto list = addTable(*area, kMemberListTag, 0.98, 0.85, true);
        const std::string online = L(kOnlineKey);
        const double w = kRightW * 0.98;
        int index = 0;
        for (const stSocietyMember& m : m_societyMemberList->records()) list->addItem(societyMemberRow(m, w, ++index, online));
        m_memberTable = list;
    }
    // Reached only once the table shows the current list. From here on the hand-over may use the
    // ranks again; a return further up leaves the mark as it was.
    m_viceAsked = false;
}

// Returns false without touching the table when it cannot simply be carried on, and the caller
// then draws it anew. The area must hold exactly the six headers and the table, so seven children.
// After a visit to the journal or the applicants this fails.
bool SocietyMainLayer::refreshMemberTable(ZUNode& area, const MemberChange& change) {
    const std::vector<stSocietyMember>& members = m_societyMemberList->records();
    auto table = m_memberTable.get();
    // This is how many rows the table should have already: the old length when rows were appended,
    // else the full length. A different count means that rows and records no longer match one to
    // one.
    const size_t drawn = change.appendedFrom ? *change.appendedFrom : members.size();
    // The page the table stands on holds the headers and the table alone, one row a record.
    if (change.whole || !table || table->getParent() != &area || area.getChildrenCount() != kMemberHeaderKeys.size() + 1 ||
        static_cast<size_t>(table->itemCount()) != drawn)
        return false;
    // As a page drawn anew: no row framed or chosen, the rows shown from the first.
    for (int i : std::exchange(m_framedMemberRows, {}))
        if (auto row = ZUTypeCast::as<ZUDragNode>(table->getItemAtIndex(i))) row->setFrameType(ZUDragNode::EnumFrameTypeNone);
    // The selection and the scroll position are reset as well, so a refreshed table cannot be told
    // from one just built.
    table->setSelectItem(-1);
    table->setOffset({0, 0});
    const std::string online = L(kOnlineKey);
    const double w = kRightW * 0.98;
    for (size_t at : change.replaced)  // the row of a member updated shows his record
        if (NodePtr row = table->getItemAtIndex(static_cast<int>(at))) fillMemberRow(*row, members[at], online);
    // For a pure update the loop does not run, since drawn equals the size. The tag is i + 1, as
    // in a full build.
    for (size_t i = drawn; i < members.size(); ++i) table->addItem(societyMemberRow(members[i], w, static_cast<int>(i) + 1, online));
    return true;
}

// Journal rows are not framed and have no menu, so a touch there ends at once. For the member
// table the index is kept counted from 1: touching the first row stores 1, and createMenuWindow
// takes the 1 off again.
void SocietyMainLayer::listBoxItemSelected(int listTag, int, int itemIndex) {
    if (listTag == kJournalListTag) return;
    NodePtr area = rightArea();
    auto list = find<ZUListBox>(area, listTag);
    if (!list) return;
    if (auto row = ZUTypeCast::as<ZUDragNode>(list->getItemAtIndex(itemIndex))) {
        row->setFrameType(ZUDragNode::EnumFrameTypeListSelect);
        // The touched rows are noted so that refreshMemberTable can remove their frames without
        // going through the whole table.
        if (list == m_memberTable.get()) m_framedMemberRows.push_back(itemIndex);
    }
    m_currentIndex = itemIndex + 1;
    if (listTag == kMemberListTag) createMenuWindow();
}

void SocietyMainLayer::listBoxUnItemSelected(int listTag, int, int itemIndex) {
    if (listTag == kJournalListTag) return;
    NodePtr area = rightArea();
    auto list = find<ZUListBox>(area, listTag);
    if (!list) return;
    if (auto row = ZUTypeCast::as<ZUDragNode>(list->getItemAtIndex(itemIndex))) {
        row->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
        // An unselected row is noted too, because it keeps the normal list frame while a freshly
        // built row has none. An index noted twice does no harm, as its frame is just cleared
        // twice.
        if (list == m_memberTable.get()) m_framedMemberRows.push_back(itemIndex);
    }
}

// Builds the entries according to the viewer's and the member's rank. The index check guards
// against a list that has shrunk since the touch, and the hero's own row opens no menu.
void SocietyMainLayer::createMenuWindow() {
    if (!built() || !m_societyMemberList || !m_currentIndex) return;
    const size_t at = static_cast<size_t>(*m_currentIndex);
    if (at < 1 || at > m_societyMemberList->size()) return;
    const stSocietyMember& member = (*m_societyMemberList)[at - 1];
    if (member.idMember == heroId()) return;
    // The order of the keys is a contract with onClickMenuList, which gets only the index. These
    // four are offered to everybody and take 0 to 3, so what the ranks add begins at 4.
    std::vector<const char*> keys{"str8090", "str8091", "str8092", "str8093"};
    const int viewer = heroRank();
    if (viewer == kRankLeader) {
        if (member.ucRank == kRankMember) keys.insert(keys.end(), {"str8094", "str8095"});
        else if (member.ucRank == kRankSpouse || member.ucRank == kRankVice)
            keys.insert(keys.end(), {"str8094", "str8096", "str8097"});
    } else if (viewer == kRankSpouse || viewer == kRankVice) {
        // An officer touching the leader during a vote gets "str8094" at 4 and "str8102" at 5. An
        // ordinary member has no "str8094", so the same "str8102" comes at 4 for him. That is why
        // both cases in onClickMenuList ask for the viewer's rank.
        keys.push_back("str8094");
        if (member.ucRank == kRankLeader && m_accuseStatus != 0) keys.push_back("str8102");
    } else if (member.ucRank == kRankLeader && m_accuseStatus != 0) {
        keys.push_back("str8102");
    }
    std::string entries;
    for (const char* k : keys) entries += (entries.empty() ? "" : "_") + L(k);
    // The record is copied because the list may be replaced or reordered while the menu is open,
    // and a reference or an index could then mean someone else.
    m_menuMember = member;
    menuList(member.szName.value_or(""), 2, entries, on<&SocietyMainLayer::onClickMenuList>());
}

void SocietyMainLayer::onClickMenuList(int index) {
    // The member the menu was opened on, whatever row was touched since.
    if (!m_menuMember) return;
    const stSocietyMember member = *m_menuMember;
    // The rank is read again when the entry is chosen. It settles what indexes 4 and 5 mean, so it
    // has to agree with the rank by which the entries were built.
    const int viewer = heroRank();
    switch (index) {
        case 0: ViewPlayInfo_sendData(member.idMember, 0, ""); break;
        case 1: gAddFriend(member.idMember, ""); break;
        case 2: gTalkTo(member.szName.value_or("")); break;
        case 3: send_Dekaron(member.idMember); break;
        // Index 4 is the impeachment for an ordinary member while the status is not 0; for the
        // other ranks it removes the member from the guild.
        case 4:
            if (viewer == kRankMember && m_accuseStatus != 0) sendAccuseLeader(member.idMember);
            else Request(_MSG_TRIBE, MSG_TRIBE_KICKOUT).u8(0).u32(member.idMember).send();
            break;
        // For a leader index 5 switches the rank: an ordinary member becomes vice, anyone else
        // becomes an ordinary member. For other viewers during a vote it is the impeachment.
        case 5:
            if (viewer != kRankLeader && m_accuseStatus != 0) {
                sendAccuseLeader(member.idMember);
            } else {
                Request(_MSG_TRIBE, MSG_SOCIATY_SET_RANK)
                    .u8(0)
                    .u32(member.idMember)
                    .u32(member.ucRank == kRankMember ? kRankVice : kRankMember)
                    .send();
                // From now until the table is next shown, vicePlaces and isVice report no vice
                // leader. This keeps the hand-over from offering someone whose rank is just being
                // changed.
                m_viceAsked = true;
            }
            break;
        case 6: demiseFromMenu(member); break;
        default: break;
    }
}

// ---- applicants

void SocietyMainLayer::applyButtonAction() {
    // The reset makes the next reply start a new list; otherwise the applicants would be appended
    // to those already held.
    m_societyApplyList.reset();
    Request(_MSG_TRIBE, MSG_SOCIATY_PROPOSER_LIST).send();
}

void SocietyMainLayer::processApplyList(ZUDataTransStream& dt) {
    if (appendCounted(dt, m_societyApplyList)) showApplyList();
}

// Draws the whole area anew for each part, headers and refuse-all button included. This also
// removes the member table, and a later member reply then has to build its table again.
void SocietyMainLayer::showApplyList() {
    NodePtr area = rightArea();
    if (!area) return;
    area->removeAllChildrenWithCleanup(true);
    addHeaders(*area, {"str8073", "str8047", "str8068", "str8072"}, {25, 80, 125, 175});
    auto refuseAll = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    // The images only dress the button. When one is missing it is still placed and still works.
    if (resolves({kTabOther, kTabCurrent, "img/new00370.png"})) {
        refuseAll->setBackgroundImage(RES(kTabOther));
        refuseAll->setSelectedImage(RES(kTabCurrent));
        refuseAll->setTitleImage(RES("img/new00370.png"));
    }
    refuseAll->setContentSize({SX(60), SY(22)});
    refuseAll->setPosition(SX(kRightW - 35), SY(kRightH - 12));
    refuseAll->luaSetSelectorOnClicked(on<&SocietyMainLayer::cancelAllApplyButtonAction>());
    area->addChild(refuseAll, 0, kRefuseAllTag);
    if (!m_societyApplyList) return;
    auto list = addTable(*area, kApplyListTag, 0.96, 0.84, false);
    const double w = kRightW * 0.96;
    int index = 0;
    for (const stSocietyProposer& p : m_societyApplyList->records()) {
        auto row = newListRow(w, kRowH, ++index);
        const std::array<std::string, 4> cells{p.szName.value_or(""), std::to_string(p.usLevel),
                                               std::to_string(p.nArenaRank), p.szProposerTim.value_or("")};
        static constexpr std::array<double, 4> kX{25, 80, 125, 175};
        for (size_t c = 0; c < cells.size(); ++c)
            addLabel(*row, cells[c], 11, kX[c], kRowH / 2, color_yellow, static_cast<int>(c) + 1);
        // Both buttons carry the applicant's id as their tag, and the handler learns from it whom
        // to admit or refuse. An id above the int range survives the two casts: 3000000000 becomes
        // -1294967296 and then 3000000000 again.
        const int id = static_cast<int>(p.idMember);
        const std::array<std::pair<const char*, ClickHandler>, 2> buttons{{
            {"str8074", on<&SocietyMainLayer::applyListOkBtnAction>()},
            {"str8075", on<&SocietyMainLayer::applyListCancelBtnAction>()},
        }};
        double x = w - 70;
        for (const auto& [key, handler] : buttons) {
            auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
            b->setTitle(L(key));
            b->setContentSize({SX(40), SY(26)});
            b->setPosition(SX(x), SY(kRowH / 2));
            b->luaSetSelectorOnClicked(handler);
            row->addChild(b, 0, id);
            x += 45;
        }
        list->addItem(row);
    }
}

void SocietyMainLayer::applyListOkBtnAction(int tag) {
    Request(_MSG_TRIBE, MSG_SOCIATY_PROPOSER_ADMIT).u32(static_cast<uint32_t>(tag)).send();
}

void SocietyMainLayer::applyListCancelBtnAction(int tag) {
    Request(_MSG_TRIBE, MSG_SOCIATY_PROPOSER_REFUSE).u32(static_cast<uint32_t>(tag)).send();
}

// Sends one refusal per applicant and leaves the list as it is; rows go only when
// processDeleteApplyList is told of an id. A list not yet received does nothing, while a received
// but empty one shows a message.
void SocietyMainLayer::cancelAllApplyButtonAction() {
    if (!m_societyApplyList) return;
    if (m_societyApplyList->empty()) {
        showMessage(L("str3021"));
        return;
    }
    for (const stSocietyProposer& p : m_societyApplyList->records())
        Request(_MSG_TRIBE, MSG_SOCIATY_PROPOSER_REFUSE).u32(p.idMember).send(false);
}

// Removes a single row without redrawing. This works because the rows stand in list order and
// their buttons hold ids, not places, so those that move up still act on the right applicant. The
// bound covers a table with fewer rows than the list.
void SocietyMainLayer::processDeleteApplyList(ZUDataTransStream& dt) {
    const uint32_t id = dt.readInt();
    if (dt.isShort() || !m_societyApplyList) return;
    const std::optional<size_t> at = m_societyApplyList->positionOf(id);
    if (!at) return;
    m_societyApplyList->erase(*at);
    NodePtr area = rightArea();
    if (auto list = find<ZUListBox>(area, kApplyListTag))
        if (*at < static_cast<size_t>(list->itemCount())) list->removeItemAtIndex(static_cast<int>(*at));
}

// ---- the journal

void SocietyMainLayer::journalButtonAction() {
    // Journal parts are appended to a plain vector, so without this reset a second touch of the
    // tab would show the entries twice.
    m_societyLogList.reset();
    Request(_MSG_TRIBE, MSG_SOCIATY_EXP_SEND_LIST).send();
}

void SocietyMainLayer::processJournal(ZUDataTransStream& dt) {
    if (appendCounted(dt, m_societyLogList)) showSocietyjournal();
}

// The table is built with the touch callbacks, but both of them return at once for its tag, so
// journal rows never change their frame.
void SocietyMainLayer::showSocietyjournal() {
    NodePtr area = rightArea();
    if (!area) return;
    area->removeAllChildrenWithCleanup(true);
    addHeaders(*area, {"str8071", "str8072"}, {30, kRightW - 40});
    if (!m_societyLogList) return;
    auto list = addTable(*area, kJournalListTag, 0.96, 0.85, true);
    const double w = kRightW * 0.96;
    int index = 0;
    for (const stSocietyJournal& j : *m_societyLogList) {
        auto row = newListRow(w, 25, ++index);
        auto words = ParsedNode::getParsedNode("*6" + j.szName + j.szWords, 0, F(9));
        words->setAnchorPoint({0, 0.5});
        words->setPosition(SX(4), SY(12.5));
        row->addChild(words, 0, 1);
        addLabel(*row, j.szTime, 10, w - 40, 12.5, color_yellow, 2);
        list->addItem(row);
    }
}

// ---- leaving, the impeachment vote and the hand-over

void SocietyMainLayer::leaveButtonAction() {
    // The same button dismisses the guild for a leader and leaves it for everyone else. The rank
    // is read at the touch, so a hero who has handed over his post since the page was drawn sends
    // the leave request.
    Request(_MSG_TRIBE, heroRank() == kRankLeader ? MSG_TRIBE_DISMISS : MSG_TRIBE_LEAVE).u8(0).send();
}

void SocietyMainLayer::sendAccuseLeader(uint32_t leaderId) {
    Request(_MSG_TRIBE, MSG_SOCIATY_ACCUSE_LEADER).u8(0).u32(leaderId).send(false);
}

// Uses the same request as the two votes: 0 from this button, 1 for and 2 against from the panel.
void SocietyMainLayer::accuseButtonAction() { Request(_MSG_TRIBE, MSG_SOCIATY_ACCUSE_STATUS).u8(0).send(); }

void SocietyMainLayer::agreeAccuseButtonAction() {
    Request(_MSG_TRIBE, MSG_SOCIATY_ACCUSE_STATUS).u8(1).send();
    m_accusePanel.close();
}

void SocietyMainLayer::disagreeAccuseButtonAction() {
    Request(_MSG_TRIBE, MSG_SOCIATY_ACCUSE_STATUS).u8(2).send();
    m_accusePanel.close();
}

// A reply without a text is ignored and opens no panel.
void SocietyMainLayer::processAccuse(ZUDataTransStream& dt) {
    std::optional<std::string> text;
    dt.readText(text);
    if (!text) return;
    // One panel, one vote: a reply while the panel stands refills it with the newest text.
    if (auto box = m_accusePanel.find<ZUTextBox>(kAccuseText)) {
        box->setText(*text);
        return;
    }
    // The panel is made by accusePanel, to which the text is passed on. It is held in
    // m_accusePanel, and through that the vote buttons close it after sending.
    m_accusePanel.open<&SocietyMainLayer::accusePanel>(Max_Int, *text);
}

std::shared_ptr<FrameWindow> SocietyMainLayer::accusePanel(const std::string& text) {
    auto panel = FrameWindow::frameWnd();
    panel->setContentSize({SX(300), SY(120)});
    panel->setCloseBtnVisible(false);
    panel->setOutSpaceClickClose(true);
    auto box = ZUTextBox::boxWithWidthHeight(SX(240), SY(60));
    box->setParserDelegate(TextParser::getSingleton());
    box->setInputEnabled(false);
    box->setFontSize(F(14));
    box->setText(text);
    box->setPosition(SX(30), SY(50));
    panel->addChild(box, 0, kAccuseTextTag);
    const std::array<std::pair<const char*, ClickHandler>, 2> buttons{{
        {"str8104", on<&SocietyMainLayer::agreeAccuseButtonAction>()},
        {"str8105", on<&SocietyMainLayer::disagreeAccuseButtonAction>()},
    }};
    double x = 90;
    // The buttons take tags 2 and 3, since 1 belongs to the text box by which processAccuse
    // recognises an open panel.
    int tag = 2;
    for (const auto& [key, handler] : buttons) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setTitle(L(key));
        b->setContentSize({SX(50), SY(26)});
        b->setPosition(SX(x), SY(22));
        b->luaSetSelectorOnClicked(handler);
        panel->addChild(b, 0, tag++);
        x += 120;
    }
    return panel;
}

// The menu way into the hand-over. The post can go only to a vice leader, and that is tested
// against the current list, not against the rank in the menu's copy of the record.
void SocietyMainLayer::demiseFromMenu(const stSocietyMember& member) {
    if (!isVice(member.idMember)) {
        showMessage(L("str3017"));
        return;
    }
    // A hand-over window that is already open is taken away first, so that the confirmation does
    // not stand beside a second choice.
    if (NodePtr wnd = uiFind(kGuildWindow))
        wnd->removeChildByTag(kDemiseWndTag);
    m_demiseTarget = member;
    luashowConfirmationWindow(L("str3019") + "*6" + member.szName.value_or("") + "*0?", WIN_YES_NO,
                              on<&SocietyMainLayer::onClickTribeSuccession>());
}

void SocietyMainLayer::onClickTribeSuccession(int button) {
    // The target is taken out and cleared in one step, whatever the answer. A refusal therefore
    // leaves nothing behind, and a second call finds no target and sends nothing.
    const std::optional<stSocietyMember> target = std::exchange(m_demiseTarget, std::nullopt);
    if (button == 0 || !target) return;
    Request(_MSG_TRIBE, MSG_TRIBE_SUCCESSION).u8(1).u32(target->idMember).send();
    close_SocietyScreen();
}

void SocietyMainLayer::onClickDemiseButton() {
    const std::vector<size_t> vices = vicePlaces();
    if (vices.empty()) {
        showMessage(L("str3016"));
        return;
    }
    // The window is hung into the guild window, so without that there is nowhere to put it. Any
    // earlier one is removed, and its choice is cleared with it, because the new window starts
    // with no row chosen.
    NodePtr guild = uiFind(kGuildWindow);
    if (!guild) return;
    guild->removeChildByTag(kDemiseWndTag);
    m_demiseRow.reset();
    m_demiseChosen.reset();
    auto wnd = FrameWindow::frameWnd();
    wnd->setContentSize({SX(300), SY(180)});
    wnd->setCloseBtnVisible(false);
    wnd->setOutSpaceClickClose(true);
    if (const std::string& title = RES("img/new00551.png"); !title.empty()) wnd->setTitleWithImage(title);
    auto panel = newPanel(kDemisePanelTag, 280, 130, ZUDragNode::EnumFrameTypeRound);
    panel->setPosition(SX(10), SY(40));
    wnd->addChild(panel, 0, kDemisePanelTag);
    addLabel(*panel, L("str3018"), 13, 140, 118, color_green, 1);
    addImageAt(*panel, kDivider, 2, {140, 106}, {260, 2});
    const bool chooseImages = resolves({"img/new00286.png", "img/new00287.png"});
    // Rows count from 1 and all tags derive from that number: row 1 has labels 24 and 34 and
    // button 104, row 2 has 25, 35 and 105. Their heights are 90 and 60. chooseDemiseRow works
    // with the same offsets.
    for (int i = 1; static_cast<size_t>(i) <= vices.size(); ++i) {
        const stSocietyMember& v = (*m_societyMemberList)[vices[static_cast<size_t>(i) - 1]];
        const double y = 90 - (i - 1) * 30;
        addLabel(*panel, v.szName.value_or(""), 12, 60, y, color_white, 23 + i);
        addLabel(*panel, std::to_string(v.usLevel) + L("str0266"), 12, 150, y, color_white, 33 + i);
        if (chooseImages) {
            auto choose = ZUButton::button();
            choose->setBackgroundImage(RES("img/new00286.png"));
            choose->setSelectedImage(RES("img/new00287.png"));
            choose->setContentSize({SX(24), SY(24)});
            choose->setPosition(SX(240), SY(y));
            choose->luaSetSelectorOnClicked(on<&SocietyMainLayer::onClickDemiseButtonAction>());
            panel->addChild(choose, 0, 103 + i);
        }
        // The line goes between the first two rows, at 90 - 15 = 75, and is left out when there is
        // only one candidate.
        if (i == 1 && vices.size() >= 2) addImageAt(*panel, kDivider, 3, {140, y - 15}, {260, 2});
    }
    if (resolves({"img/new00024.png", "img/new00023.png", kTabOther, kTabCurrent})) {
        const std::array<std::pair<int, const char*>, 2> buttons{{{101, "img/new00024.png"}, {102, "img/new00023.png"}}};
        double x = 90;
        for (const auto& [tag, title] : buttons) {
            auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
            b->setBackgroundImage(RES(kTabOther));
            b->setSelectedImage(RES(kTabCurrent));
            b->setTitleImage(RES(title));
            b->setContentSize({SX(66), SY(26)});
            b->setPosition(SX(x), SY(20));
            b->luaSetSelectorOnClicked(on<&SocietyMainLayer::onClickDemiseButtonAction>());
            wnd->addChild(b, 0, tag);
            x += 120;
        }
    }
    guild->addChild(wnd, 0, kDemiseWndTag);
}

// The vice leaders are looked up afresh, so a row that no longer has one behind it is ignored.
// With a single vice leader, row 2 returns here without changing the look or the choice.
void SocietyMainLayer::chooseDemiseRow(int row) {
    NodePtr guild = uiFind(kGuildWindow);
    auto panel = find(guild, kDemisePanel);
    const std::vector<size_t> vices = vicePlaces();
    if (!panel || static_cast<size_t>(row) > vices.size()) return;
    const auto look = [&](int r, bool chosen) {
        if (auto l = find<ZULabel>(panel, 23 + r)) l->setColor(chosen ? color_yellow : color_white);
        if (auto l = find<ZULabel>(panel, 33 + r)) l->setColor(chosen ? color_yellow : color_white);
        if (auto b = find<ZUButton>(panel, 103 + r)) {
            b->setBackgroundImage(RES(chosen ? "img/new00287.png" : "img/new00286.png"));
            // The chosen row's button gets a handler that does nothing, so touching it again has
            // no effect. When another row is chosen, the old one gets its real handler back
            // together with its plain look.
            b->luaSetSelectorOnClicked(chosen ? ClickHandler([](int) {})
                                              : on<&SocietyMainLayer::onClickDemiseButtonAction>());
        }
    };
    if (m_demiseRow && *m_demiseRow != row) look(*m_demiseRow, false);
    look(row, true);
    m_demiseRow = row;
    // A copy of the record is kept and not the row number, because the list may change before the
    // confirmation is answered.
    m_demiseChosen = (*m_societyMemberList)[vices[static_cast<size_t>(row - 1)]];
}

// Serves both the row buttons and the two at the foot of the window, told apart by tag: 104 and
// 105 choose a row, 101 goes on and 102 gives up.
void SocietyMainLayer::onClickDemiseButtonAction(int tag) {
    if (!resolves({"img/new00286.png", "img/new00287.png"})) return;
    NodePtr guild = uiFind(kGuildWindow);
    switch (tag) {
        case 104: chooseDemiseRow(1); break;
        case 105: chooseDemiseRow(2); break;
        case 101:
            if (!m_demiseChosen) {
                showMessage(L("str3017"));
                return;
            }
            // The choice window goes before the question appears, but m_demiseChosen must stay:
            // onClickTwo takes the member from there. Giving up with 102 clears it instead.
            if (guild) guild->removeChildByTag(kDemiseWndTag);
            luashowConfirmationWindow(L("str3019") + "*6" + m_demiseChosen->szName.value_or("") + "*0?", WIN_YES_NO,
                                      on<&SocietyMainLayer::onClickTwo>());
            break;
        case 102:
            if (guild) guild->removeChildByTag(kDemiseWndTag);
            m_demiseRow.reset();
            m_demiseChosen.reset();
            break;
        default: break;
    }
}

void SocietyMainLayer::onClickTwo(int button) {
    // The choice is cleared on yes and no alike, so each confirmation can send at most one
    // request. After a no the hero has to open the window and choose again.
    const std::optional<stSocietyMember> chosen = std::exchange(m_demiseChosen, std::nullopt);
    m_demiseRow.reset();
    if (button == 0 || !chosen) return;
    // The vice leader shown at the choice, while he still is one.
    if (!isVice(chosen->idMember)) {
        showMessage(L("str3017"));
        return;
    }
    Request(_MSG_TRIBE, MSG_TRIBE_SUCCESSION).u8(1).u32(chosen->idMember).send();
    close_SocietyScreen();
}

// ---- the entries the hub and the guild window call

void open_SocietyMainScreen(const NodePtr& page) {
    // This and the entries below look the module up at each call and do nothing when there is
    // none, so their callers need no test of their own.
    if (auto* m = module()) m->open_SocietyMainScreen(page);
}
void removeAllData_SocietyMainLayer() {
    if (auto* m = module()) m->removeAllData();
}
void processSocietyInfo_societyMain(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processSocietyInfo(dt);
}
void processSocietyMemberList_societyMain(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processSocietyMemberList(dt);
}
void processSocietyMemberUpdate_societyMain(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processSocietyMemberUpdate(dt);
    else CloseWaitWnd();
}
void processDeleteMember_societyMain(uint32_t memberId) {
    if (auto* m = module()) m->processDeleteMember(memberId);
}
void processApplyList_societyMain(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processApplyList(dt);
}
void processDeleteApplyList_societyMain(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processDeleteApplyList(dt);
}
void processJournal_societyMain(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processJournal(dt);
}
void processAccuse_societyMain(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processAccuse(dt);
}
// Redraws the panel from the record already held and asks the server for nothing, so it shows no
// figure newer than the last information reply.
void societyMain_refreshInfo() {
    if (auto* m = module()) m->showLeftSocietyInfoContent();
}
