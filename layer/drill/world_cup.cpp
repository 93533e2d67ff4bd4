// The world-cup quiz: records and requests of _MSG_EVENTAWARD 8-14, the stage window 11020 and the
// champion window 11021 with their shared bet popup and support list.
#include "layer/drill/world_cup.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/skill/skill.h"

#include <algorithm>

// Runs a betting quiz with two windows, one for the matches of a stage and one for the champion.
// Button presses send requests, and the replies come back through recvMsg, which reads them into a
// local record, stores it in the module once it is whole and then draws from it. Both modules
// build on WorldCupScreens, which holds the window frame, the bet popup and the chosen team and
// stake. A bet goes from team button to popup, stake, confirmation and request, and the stored
// record changes only when the acknowledgement arrives. Support lists for both windows arrive at
// the stage module, which passes the champion's on.
LAYER_MODULE_NAMED(WorldCupModule, "WorldCup");
LAYER_MODULE_NAMED(WorldCupWinerModule, "WorldCupWiner");

namespace {

// Both lookups can give null, so callers test the pointer before using it.
WorldCupModule* cup() { return layerModule<WorldCupModule>(); }
WorldCupWinerModule* winer() { return layerModule<WorldCupWinerModule>(); }

// Team buttons use the team id as their tag, and 1 to 16 is the range cleared before a redraw. The
// fixed parts of the panel have tags from 203 up, so they survive that.
constexpr int kPanelTag = 2, kListTag = 100, kHintTag = 500, kTeamTags = 16;
// Both arrays are indexed by stake level minus one and must stay in step: level 2 is 3000000 here
// and "300W" below.
constexpr uint32_t kStakes[] = {1000000, 3000000, 5000000, 10000000};
constexpr const char* kAmounts[] = {"100W", "300W", "500W", "1000W"};
// A path lists tags from the window downwards: child 2 is the panel, 204 the close button in it.
// The numbers must match the tags given when the parts are added.
constexpr TagPath kClose{"2-204"};
constexpr TagPath kSupport{"2-207"};
constexpr TagPath kChampion{"2-208"};
constexpr TagPath kHistory{"2-209"};
constexpr TagPath kRules{"2-210"};
constexpr TagPath kTitle{"2-205"};
constexpr TagPath kStageLine{"2-206"};
constexpr TagPath kPanel{"2"};
// Leads through the bet popup and its panel 1 to label 5, the amount line. The first number has to
// equal kQuizBetPopupTag, or onClickBet cannot find the label.
constexpr TagPath kChosenAmount{"885566-1-5"};
// Sizes before scaling; SX and SY turn them into screen units where they are used.
constexpr double kPopupWidth = 300, kPopupHeight = 170, kListWidth = 260, kListHeight = 150, kRowHeight = 22;

// Holds text keys for L(), not finished texts. An empty key means there is nothing to show.
struct StageTexts {
    const char* title;
    const char* line;
    const char* history;
};
// Stages 1 to 5 have a heading, while 6 has only a history text. Unknown stages give three empty
// keys, so callers need no range check.
StageTexts stageTexts(uint32_t stage) {
    switch (stage) {
        case 1: return {"str30370", "str30398", "str30389"};
        case 2: return {"str30371", "str30399", "str30390"};
        case 3: return {"str30372", "str30399", "str30391"};
        case 4: return {"str30504", "str30400", "str30506"};
        case 5: return {"str30505", "str30401", "str30392"};
        case 6: return {"", "", "str30511"};
        default: return {"", "", ""};
    }
}
// An empty key skips the lookup and gives an empty text.
std::string keyText(const char* key) { return *key ? L(key) : std::string(); }

// The reads must stay in this order, because each one takes the next bytes of the stream.
teamSingleInfo readTeam(ZUDataTransStream& s) {
    teamSingleInfo t;
    t.nSupport = s.readInt();
    t.idTeam = s.readInt();
    readAbsentText(s, t.szTeamName);
    t.ucBet = static_cast<uint8_t>(s.readByte());
    t.ucFlag = static_cast<uint8_t>(s.readByte());
    return t;
}
// The match number and winner come first, then two full team records, so teams[0] and teams[1]
// keep the order of the message.
WorldCupMatch readMatch(ZUDataTransStream& s) {
    WorldCupMatch m;
    m.nIndex = s.readInt();
    m.nWinTeam = s.readInt();
    m.teams[0] = readTeam(s);
    m.teams[1] = readTeam(s);
    return m;
}

// The matches in match-number order: for each number 1 to the count, every match of that number
// in the order received; numbers outside drop out.
std::vector<WorldCupMatch> reorder(const std::vector<WorldCupMatch>& received, uint32_t count) {
    // With a count of 3 and received numbers 3, 1, 7, the result is 1, 3. The result can therefore
    // be shorter than the count, and users of the list must check its size.
    std::vector<WorldCupMatch> out;
    for (uint32_t i = 1; i <= count; ++i)
        for (const WorldCupMatch& m : received)
            if (m.nIndex == i) out.push_back(m);
    return out;
}

// Both bet acknowledgements have this layout. cMoneyIndex is the stake level, not the amount.
struct Ack {
    uint32_t nGroup = 0, nTeamId = 0, cMoneyIndex = 0;
};
// The short check comes after all three reads, so a cut-off reply gives nullopt and the caller
// leaves its record untouched.
std::optional<Ack> readAck(ZUDataTransStream& s) {
    Ack a;
    a.nGroup = s.readInt();
    a.nTeamId = s.readInt();
    a.cMoneyIndex = s.readByte();
    if (s.isShort()) return std::nullopt;
    return a;
}

// The tag is set on the button itself, and press handlers that take an int work out the team or
// stake from it. An empty handler is allowed for buttons that are bound later by path.
std::shared_ptr<ZUButton> captioned(const std::string& caption, int tag, ClickHandler handler) {
    auto b = newButton(ZUButton::EnumBtnType9Atlas);
    b->setTitle(caption);
    b->setContentSize({SX(70), SY(26)});
    b->setTag(tag);
    b->luaSetSelectorOnClicked(std::move(handler));
    return b;
}

// The lower-left point of a team button: row r, side s, by the stage's row count.
ZUPoint teamPoint(int rows, int r, int s) {
    // Four matches form a grid of two columns and two lines. Integer division puts rows 1 and 2
    // left, 3 and 4 right: r = 3, s = 2 gives x = 10 + 255 + 120 = 385 and y = 170, while r = 2, s
    // = 1 gives 10 and 100.
    if (rows == 4) return {10.0 + 255.0 * (r / 3) + 120.0 * (s - 1), 170.0 - 70.0 * ((r - 1) % 2)};
    if (rows == 2) return {137.0 + 120.0 * (s - 1), 170.0 - 70.0 * (r - 1)};
    // Here r plays no part, so this layout has room for a single match.
    return {137.0 + 120.0 * (s - 1), 140.0};
}

// Builds a box centred on the screen. The caller adds it to the window under the same tag, which
// is how removePopup finds it later.
std::shared_ptr<TipWindow> newTipBox(int tag, double w, double h) {
    auto tip = TipWindow::newWindow();
    tip->setTag(tag);
    tip->setContentSize({SX(w), SY(h)});
    tip->setFrameVisibled(true);
    tip->setAnchorPoint({0.5, 0.5});
    const ZUSize screen = WIN_SIZE();
    tip->setPosition(screen.width / 2, screen.height / 2);
    return tip;
}

}  // namespace

// ---- the globals

std::optional<std::string> worldCupAmountText(uint32_t level) {
    // Level 0 stands for no stake chosen, so it gives nullopt like any level above 4. Level 3
    // reads kAmounts[2], "500W".
    if (level < 1 || level > 4) return std::nullopt;
    return std::string(kAmounts[level - 1]);
}

std::vector<stWorldBetEntry> worldCupSupportOrder(const std::vector<stWorldBetEntry>& entries) {
    std::vector<stWorldBetEntry> out;
    for (const stWorldBetEntry& e : entries) {
        // Inserting before the first entry with equal or lower support keeps the list in falling
        // order, and a later entry goes ahead of an earlier one with the same support. A5, B9, C5
        // becomes B9, C5, A5.
        auto at = std::find_if(out.begin(), out.end(), [&](const stWorldBetEntry& p) { return p.nSupport <= e.nSupport; });
        out.insert(at, e);
    }
    return out;
}

void WorldCup::reqWndMeg() { Request(_MSG_EVENTAWARD, WORLDCUPLQUIZ_GROUP_INFO).send(); }
void WorldCup::recvMsg(uint32_t action, ZUDataTransStream& dt) {
    if (auto* m = cup()) m->recvMsg(action, dt);
}
void WorldCup::sendBetMsg(uint32_t num, uint32_t team, uint32_t money) {
    // Sends the match number, the team id and the stake level as one byte. Level 1 to 4 goes out,
    // not the sum of money.
    Request(_MSG_EVENTAWARD, WORLDCUPLQUIZ_GROUP_BET).u32(num).u32(team).u8(money).send();
}
void WorldCup::sendHistoryReq() { Request(_MSG_EVENTAWARD, WORLDCUPLQUIZ_HISTORY_BEGIN).send(); }
// The stage to ask about comes from the stored record, so nothing is sent before the group info
// has arrived or after the window has released it.
void WorldCup::reqWorldBetInfo() {
    WorldCupModule* m = cup();
    if (!m || !m->m_worldCupInfo) return;
    Request(_MSG_EVENTAWARD, WORLDCUPLQUIZ_SUPPORT_HISTORY).u32(m->m_worldCupInfo->nType).send();
}
void WorldCup::reqWorldWinerBetInfo() {
    // Uses the same action as the stage request, with WORLDCUPLQUIZ_WINBET in place of the stage.
    // The type in the reply is what tells the two apart.
    Request(_MSG_EVENTAWARD, WORLDCUPLQUIZ_SUPPORT_HISTORY).u32(WORLDCUPLQUIZ_WINBET).send();
}
void WorldCupWiner::reqWndMeg() { Request(_MSG_EVENTAWARD, WORLDCUPLQUIZ_WIN_INFO).send(); }
void WorldCupWiner::recvMsg(uint32_t action, ZUDataTransStream& dt) {
    if (auto* m = winer()) m->recvMsg(action, dt);
}
void WorldCupWiner::sendBetMsg(uint32_t team, uint32_t money) {
    // No match number is sent here, since a champion bet names only a team.
    Request(_MSG_EVENTAWARD, WORLDCUPLQUIZ_WIN_BET).u32(team).u8(money).send();
}

// ---- shared: the window frame, the bet popup and the support list

std::shared_ptr<ZUWindow> WorldCupScreens::newQuizWindow(int tag, ClickHandler onClose, ClickHandler onSupport) {
    // Builds the parts both windows share and leaves it to the caller to show the window and fill
    // in its texts.
    auto wnd = ZUWindow::window();
    const ZUSize size = WIN_SIZE();
    wnd->setContentSize(size);
    wnd->setTag(tag);
    // Other panels get their size before scaling, so the screen size is divided by the scale of
    // one unit. The next call then sets the exact size.
    auto panel = newPanel(kPanelTag, size.width / SX(1), size.height / SY(1), ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setContentSize(size);
    wnd->addChild(panel, 0, kPanelTag);
    // A missing picture gives no node, and the window is built without it.
    if (auto bg = NewImageNode("2.0/img/new01132.jp")) {
        bg->setContentSize(size);
        panel->addChild(bg, 0, 215);
    }
    if (auto heading = NewImageNode("2.0/wenzi/new01131.png")) {
        heading->setAnchorPoint({0.5, 1});
        heading->setPosition(size.width / 2, size.height - SY(5));
        panel->addChild(heading, 1, 203);
    }
    auto close = newButton();
    if (const std::string& picture = RES("img/new00123.png"); !picture.empty()) close->setBackgroundImage(picture);
    close->setContentSize({SX(30), SY(30)});
    close->setPosition(size.width - SX(35), size.height - SY(35));
    close->setTouchRectScale(4.0);
    close->luaSetSelectorOnClicked(std::move(onClose));
    panel->addChild(close, 2, 204);
    // Blank labels hold the places for title and stage line. updateFightName fills or replaces
    // them through tags 205 and 206.
    addLabel(*panel, " ", 14, SX(240), SY(260), color_yellow, 205)->setAnchorPoint({0.5, 0});
    addLabel(*panel, " ", 12, SX(240), SY(240), color_white, 206)->setAnchorPoint({0.5, 0});
    auto support = captioned(L("str30380"), 207, std::move(onSupport));
    support->setPosition(SX(20), SY(20));
    panel->addChild(support, 2, 207);
    return wnd;
}

// Clears every child with the tag, not just the first, and does nothing when the window is gone.
void WorldCupScreens::removePopup(int tag) {
    if (auto wnd = m_screen.window())
        for (const NodePtr& popup : wnd->getChildrenByTag(tag)) popup->removeFromParentAndCleanup(true);
}

// Child tags in the popup panel are fixed: 2 to 5 are labels, 6 to 9 stakes, 10 a note, 11 confirm
// and 12 cancel. Handlers come from the concrete module, so the shared code runs on the right
// object.
void WorldCupScreens::showBetPopup(uint32_t team) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto tip = newTipBox(kQuizBetPopupTag, kPopupWidth, kPopupHeight);
    // Closing the box by its own button must also drop the chosen team and stake, or they would
    // carry over to the next popup.
    tip->luaSetSelectorOnClose(popupClosed());
    auto panel = newPanel(1, kPopupWidth, kPopupHeight, ZUDragNode::EnumFrameTypeLine);
    tip->addChild(panel, 0, 1);
    addLabel(*panel, L("str30375"), 12, SX(20), SY(140), color_white, 2)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    addLabel(*panel, teamName(team), 12, SX(100), SY(140), color_white, 4)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    addLabel(*panel, L("str30376"), 12, SX(20), SY(115), color_white, 3)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    addLabel(*panel, heldAmount(team), 12, SX(100), SY(115), color_white, 5)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    // Tags 6 to 9 stand for stake levels 1 to 4, and onClickBet subtracts 5 to get the level back.
    // The x positions are 10, 82, 154 and 226, so the buttons of width 70 end at 296 within the
    // 300 of the popup.
    for (int i = 0; i < 4; ++i) {
        auto b = captioned(L(kAmounts[i]), 6 + i, betPress());
        b->setPosition(SX(10 + 72 * i), SY(75));
        panel->addChild(b, 1, 6 + i);
    }
    addLabel(*panel, L("str30377"), 12, SX(20), SY(50), color_orange, 10)->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    auto sure = captioned(L("str30378"), 11, surePress());
    sure->setPosition(SX(30), SY(10));
    panel->addChild(sure, 1, 11);
    auto cancel = captioned(L("str30379"), 12, cancelPress());
    cancel->setPosition(SX(200), SY(10));
    panel->addChild(cancel, 1, 12);
    wnd->addChild(tip, 100, kQuizBetPopupTag);
    // Only the team is recorded here; the stake is set when an amount is pressed.
    m_ChoiceTeam = team;
}

void WorldCupScreens::onClickBet(int tag) {
    // Tag 8 gives level 3 and shows "500W".
    const int level = tag - 5;
    // A negative level is raised to 0 before the cast, as it would otherwise become a huge
    // unsigned number. Level 0 is then refused.
    const auto amount = worldCupAmountText(static_cast<uint32_t>(std::max(level, 0)));
    if (!amount) return;
    setLabel(m_screen.find<ZUNode>(kChosenAmount), *amount);
    m_ChoiceMoney = static_cast<uint32_t>(level);
}

// Checks the stake and the money, then asks for confirmation. The bet itself is sent only by the
// answer handler.
void WorldCupScreens::onClickSureBetBtn() {
    const auto amount = worldCupAmountText(m_ChoiceMoney);
    if (!amount) {
        showMessage(L("str30397"));
        return;
    }
    const Hero* hero = Hero::getSingleton();
    // A missing hero counts as too little money. Level 1 to 4 is ensured by the check above, so
    // the index stays within kStakes. The popup stays open in both refusals.
    if (!hero || hero->getMoney() < kStakes[m_ChoiceMoney - 1]) {
        GuidePoint_shopBuyTip();
        return;
    }
    // Dividing by 10000 gives the short form: 3000000 is shown as "300W".
    luashowConfirmationWindow(formatTextKey("str30503", std::to_string(kStakes[m_ChoiceMoney - 1] / 10000) + "W"),
                              WIN_YES_NO, answerHandler());
}

void WorldCupScreens::onClickCancelBetBtn() {
    removePopup(kQuizBetPopupTag);
    m_ChoiceTeam = m_ChoiceMoney = 0;
}

// Runs as the box closes, so unlike the cancel button it only resets the choice and does not
// remove the popup.
void WorldCupScreens::tipWndClose() { m_ChoiceTeam = m_ChoiceMoney = 0; }

// Replaces any support list already open and shows the entries with the highest support first.
void WorldCupScreens::showSupportList(const std::vector<stWorldBetEntry>& entries) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    removePopup(kQuizSupportTag);
    // The box is 20 larger than the list and the panel 10 larger, which leaves a margin around the
    // rows.
    auto tip = newTipBox(kQuizSupportTag, kListWidth + 20, kListHeight + 20);
    auto panel = newPanel(1, kListWidth + 10, kListHeight + 10, ZUDragNode::EnumFrameTypeLine);
    tip->addChild(panel, 0, 1);
    auto list = ZUListBox::boxWithWidthHeight(SX(kListWidth), SY(kListHeight));
    panel->addChild(list, 1, kListTag);
    for (const stWorldBetEntry& e : worldCupSupportOrder(entries)) {
        auto row = newListRow(kListWidth, kRowHeight);
        // The name may yield no node; the row then still shows its support count.
        if (auto name = getItemTextNode(formatTextKey("str30383", e.szTeamName) + "*0: ", 0, F(12))) {
            name->setAnchorPoint({0, 0.5});
            name->setPosition(SX(5), SY(kRowHeight / 2));
            row->addChild(name, 0, 1);
        }
        addLabel(*row, std::to_string(e.nSupport) + L("str30384"), 12, SX(kListWidth - 80), SY(4), color_white, 2);
        list->addItem(row);
    }
    wnd->addChild(tip, 100, kQuizSupportTag);
}

// ---- the stage window 11020

ClickHandler WorldCupModule::betPress() const {
    // The handler is a member of the shared base class, so the module type has to be named as well
    // for the press to reach this module.
    return on<&WorldCupScreens::onClickBet, WorldCupModule>();
}
ClickHandler WorldCupModule::surePress() const {
    return on<&WorldCupScreens::onClickSureBetBtn, WorldCupModule>();
}
ClickHandler WorldCupModule::cancelPress() const {
    return on<&WorldCupScreens::onClickCancelBetBtn, WorldCupModule>();
}
std::function<void()> WorldCupModule::popupClosed() const {
    return on<&WorldCupScreens::tipWndClose, WorldCupModule>();
}
// This handler belongs to the module itself, so no second type is needed.
std::function<void(int)> WorldCupModule::answerHandler() const { return on<&WorldCupModule::onClickSureByBetBtn>(); }

// Makes the stage request callable by name from the host. Without a current host nothing is
// registered.
void WorldCupModule::load() {
    if (Host* host = Host::current()) host->registerEntry("WorldCup.reqWndMeg", [] { WorldCup::reqWndMeg(); });
}

void WorldCupModule::recvMsg(uint32_t action, ZUDataTransStream& dt) {
    switch (action) {
        case WORLDCUPLQUIZ_GROUP_INFO: {
            stWorldInfo info;
            info.nType = dt.readInt();
            info.ucAmount = static_cast<uint8_t>(dt.readByte());
            // The count is checked before it is used to read records.
            if (dt.isShort()) return;
            std::vector<WorldCupMatch> received;
            if (!readAllRecords(dt, info.ucAmount, received, readMatch)) return;
            info.matches = reorder(received, info.ucAmount);
            // The record must be stored first, because both calls below read it. The window comes
            // before the teams, since updateFightWnd needs its panel.
            m_worldCupInfo = std::move(info);
            showWorldCupWnd();
            updateFightWnd();
            break;
        }
        case WORLDCUPLQUIZ_GROUP_BET:
            if (auto ack = readAck(dt)) resetWorldInfo(ack->nGroup, ack->nTeamId, ack->cMoneyIndex);
            break;
        case WORLDCUPLQUIZ_HISTORY_BEGIN:
        // Both actions carry a part of the list and are read alike, but only the end part opens
        // the list. Parts of 20 and 5 entries give 25 rows.
        case WORLDCUPLQUIZ_HISTORY_END: {
            const uint32_t n = dt.readByte();
            if (dt.isShort()) return;
            std::vector<stHistoryEntry> part;
            const bool whole = readAllRecords(dt, n, part, [](ZUDataTransStream& s) {
                stHistoryEntry e;
                e.nType = s.readInt();
                e.ucFlag = static_cast<uint8_t>(s.readByte());
                readAbsentText(s, e.szTeamName);
                return e;
            });
            // A part that cannot be read in full is dropped before anything is appended.
            if (!whole) return;
            if (!m_history) m_history = stHistory{};
            m_history->ucAmount += n;
            m_history->info.insert(m_history->info.end(), part.begin(), part.end());
            if (action == WORLDCUPLQUIZ_HISTORY_END) updateHistoryInfo();
            break;
        }
        case WORLDCUPLQUIZ_SUPPORT_HISTORY: {
            stWorldBet bet;
            bet.nType = dt.readInt();
            const uint32_t n = dt.readByte();
            if (dt.isShort()) return;
            const bool whole = readAllRecords(dt, n, bet.info, [](ZUDataTransStream& s) {
                stWorldBetEntry e;
                e.nSupport = s.readInt();
                readAbsentText(s, e.szTeamName);
                return e;
            });
            if (!whole) return;
            // Champion support comes back under the same action, so it is passed to the other
            // module and the stage's own list stays as it was.
            if (bet.nType == WORLDCUPLQUIZ_WINBET) {
                if (auto* w = winer()) w->updateWorldBetInfo(bet);
                return;
            }
            m_worldBetInfo = std::move(bet);
            updateWorldBetInfo();
            break;
        }
        default: break;
    }
}

// Returns a pointer into the stored record, valid only until that record is replaced or reset.
// *match is written only when a team is found, so check the result before using it.
const teamSingleInfo* WorldCupModule::findTeam(uint32_t id, const WorldCupMatch** match) const {
    if (!m_worldCupInfo) return nullptr;
    for (const WorldCupMatch& m : m_worldCupInfo->matches)
        for (const teamSingleInfo& t : m.teams)
            if (t.idTeam == id) {
                if (match) *match = &m;
                return &t;
            }
    return nullptr;
}

std::string WorldCupModule::getTeamName(uint32_t id) const {
    const teamSingleInfo* t = findTeam(id);
    // A single space stands for an unknown team, so labels get a blank text.
    return t ? t->szTeamName : " ";
}
std::string WorldCupModule::getTeamMoney(uint32_t id) const {
    const teamSingleInfo* t = findTeam(id);
    // ucFlag is the stake level already bet on this team; 0 gives a blank.
    const auto amount = t ? worldCupAmountText(t->ucFlag) : std::nullopt;
    return amount ? *amount : " ";
}
std::optional<uint32_t> WorldCupModule::getTeamPlayNum(uint32_t id) const {
    const WorldCupMatch* m = nullptr;
    if (!findTeam(id, &m)) return std::nullopt;
    return m->nIndex;
}
// A match takes one bet in total. With a bet on one team, its opponent is refused as well, and so
// is an unknown id.
bool WorldCupModule::isBetEnable(uint32_t id) const {
    const WorldCupMatch* m = nullptr;
    if (!findTeam(id, &m)) return false;
    return m->teams[0].ucBet == 0 && m->teams[1].ucBet == 0;
}

// Applies an acknowledged bet to the stored team and draws its hint, so the window need not be
// rebuilt. The group number is not used, as the team id is enough for the search.
void WorldCupModule::resetWorldInfo(uint32_t, uint32_t nTeamId, uint32_t cMoneyIndex) {
    if (!m_worldCupInfo) return;
    for (WorldCupMatch& m : m_worldCupInfo->matches)
        for (teamSingleInfo& t : m.teams)
            if (t.idTeam == nTeamId) {
                t.ucFlag = static_cast<uint8_t>(cMoneyIndex);
                t.ucBet = 1;
                setBetHint(nTeamId, cMoneyIndex, true);
                return;
            }
}

std::shared_ptr<ZUWindow> WorldCupModule::initControl() {
    return newQuizWindow(kWorldCupWndTag, on<&WorldCupModule::onCloseBtnClick>(), on<&WorldCupModule::onClickWorldBetInfo>());
}

// Opens the window, adds the buttons that only the stage window has and then connects them.
// releaseControl is given to the screen here to clear the records.
void WorldCupModule::showWorldCupWnd() {
    if (!m_screen.open<&WorldCupModule::initControl, &WorldCupModule::releaseControl>()) return;
    auto wnd = m_screen.window();
    wnd->setFrameVisibled(true);
    wnd->setCloseButtonVisibled(false);
    if (auto panel = m_screen.find<ZUNode>(kPanel)) {
        // These buttons start without handlers and get them from the bind calls below, so their
        // tags must agree with kChampion and kHistory.
        const std::pair<int, const char*> buttons[] = {{208, "str30381"}, {209, "str30382"}};
        for (size_t i = 0; i < 2; ++i) {
            auto b = captioned(L(buttons[i].second), buttons[i].first, {});
            b->setPosition(SX(120 + 100 * static_cast<double>(i)), SY(20));
            panel->addChild(b, 2, buttons[i].first);
        }
        auto hint = newButton();
        if (const std::string& picture = RES("pk/new00721.png"); !picture.empty()) hint->setBackgroundImage(picture);
        hint->setContentSize({SX(30), SY(30)});
        hint->setPosition(SX(10), SY(275));
        panel->addChild(hint, 2, 210);
    }
    updateFightName();
    // Binding has to follow the creation of the buttons, since the paths name children of the
    // panel.
    m_screen.bind<&WorldCupModule::onCloseBtnClick>(kClose);
    m_screen.bind<&WorldCupModule::onClickWorldBetInfo>(kSupport);
    m_screen.bind<&WorldCupModule::onClickWorldWinerBetBtn>(kChampion);
    m_screen.bind<&WorldCupModule::onClickHistoryBtn>(kHistory);
    m_screen.bind<&WorldCupModule::onClickHint>(kRules);
}

// A stage without texts leaves the title empty, and the line keeps only its fixed ending.
void WorldCupModule::updateFightName() {
    if (!m_worldCupInfo) return;
    const StageTexts texts = stageTexts(m_worldCupInfo->nType);
    setLabel(m_screen.find<ZUNode>(kTitle), keyText(texts.title), color_yellow);
    setLabel(m_screen.find<ZUNode>(kStageLine), keyText(texts.line) + "  " + L("str30507"));
}

void WorldCupModule::updateFightWnd() {
    auto panel = m_screen.find<ZUNode>(kPanel);
    if (!m_worldCupInfo || !panel) return;
    const uint32_t stage = m_worldCupInfo->nType;
    // Keeps the index into MATCH_TO_TEAM_COUNT within the five stages that have a layout.
    if (stage < 1 || stage > 5) return;
    const int rows = MATCH_TO_TEAM_COUNT[stage - 1];
    for (int tag = 1; tag <= kTeamTags; ++tag) panel->removeChildByTag(tag, true);
    const auto& matches = m_worldCupInfo->matches;
    // Stops at the smaller of the row count and the matches received, so a short list leaves
    // places empty instead of reading past its end.
    for (int r = 1; r <= rows && static_cast<size_t>(r) <= matches.size(); ++r)
        for (int s = 1; s <= 2; ++s) {
            const teamSingleInfo& t = matches[static_cast<size_t>(r - 1)].teams[s - 1];
            const int tag = static_cast<int>(t.idTeam);
            auto b = captioned(t.szTeamName, tag, on<&WorldCupModule::onClickTeamBtn>());
            const ZUPoint at = teamPoint(rows, r, s);
            b->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            b->setPosition(SX(at.x), SY(at.y));
            panel->addChild(b, 2, tag);
            // Restores the hint of an earlier bet. The button must already be in the panel,
            // because setBetHint looks it up by tag.
            if (t.ucBet == 1) setBetHint(t.idTeam, t.ucFlag, true);
        }
}

void WorldCupModule::setBetHint(uint32_t id, uint32_t ucFlag, bool isShow) {
    auto panel = m_screen.find<ZUNode>(kPanel);
    // The id is limited before it becomes a tag, so a large one cannot hit a fixed part such as
    // 204.
    auto button = panel && id <= kTeamTags ? find(panel, static_cast<int>(id)) : nullptr;
    if (!button) return;
    // The old hint goes first, so repeated calls do not stack. With isShow false or a level
    // outside 1 to 4, the call just clears it.
    button->removeChildByTag(kHintTag, true);
    const auto amount = worldCupAmountText(ucFlag);
    if (!isShow || !amount) return;
    // As a child of the button, the hint sits 12 below its edge and vanishes together with it.
    auto hint = addLabel(*button, formatTextKey("str30395", *amount), 10, button->getContentSize().width / 2, -SY(12),
                         getColorGreen(), kHintTag);
    hint->setAnchorPoint({0.5, 0});
}

void WorldCupModule::onClickTeamBtn(int tag) {
    const uint32_t id = static_cast<uint32_t>(std::max(tag, 0));
    if (!isBetEnable(id)) {
        showMessage(L("str30402"));
        return;
    }
    showBetPopup(id);
}

// Only answer 1 sends the bet, and only if the team still belongs to a stored match. Sending comes
// before the reset because it reads the choice; any other answer closes the popup too.
void WorldCupModule::onClickSureByBetBtn(int answer) {
    if (answer == 1)
        if (auto num = getTeamPlayNum(m_ChoiceTeam)) WorldCup::sendBetMsg(*num, m_ChoiceTeam, m_ChoiceMoney);
    removePopup(kQuizBetPopupTag);
    m_ChoiceTeam = m_ChoiceMoney = 0;
}

void WorldCupModule::updateWorldBetInfo() {
    // Once the window is released there is no match record, so a late reply does not open a list.
    if (!m_worldCupInfo || !m_worldBetInfo) return;
    showSupportList(m_worldBetInfo->info);
}

void WorldCupModule::updateHistoryInfo() {
    auto wnd = m_screen.window();
    if (!m_history || !wnd) return;
    removePopup(kQuizHistoryTag);
    auto tip = newTipBox(kQuizHistoryTag, kListWidth + 20, kListHeight + 40);
    auto panel = newPanel(1, kListWidth + 10, kListHeight + 30, ZUDragNode::EnumFrameTypeLine);
    tip->addChild(panel, 0, 1);
    addLabel(*panel, L("str30387"), 12, SX(100), SY(kListHeight + 10), color_orange, 2);
    addLabel(*panel, L("str30388"), 12, SX(190), SY(kListHeight + 10), color_orange, 3);
    auto list = ZUListBox::boxWithWidthHeight(SX(kListWidth), SY(kListHeight));
    panel->addChild(list, 1, kListTag);
    for (const stHistoryEntry& e : m_history->info) {
        auto row = newListRow(kListWidth, kRowHeight);
        // The stage number selects the text here, including stage 6, which has no heading of its
        // own.
        addLabel(*row, keyText(stageTexts(e.nType).history), 12, SX(5), SY(4), color_white, 1);
        addLabel(*row, e.szTeamName + L("str30385"), 12, SX(95), SY(4), color_white, 2);
        // Flag 0 gives a white text without a name, 1 a green one and 2 a red one, both with the
        // team's name. Other flags leave the cell empty.
        std::string result;
        ZUColor colour = color_white;
        if (e.ucFlag == 0) result = L("str30508");
        else if (e.ucFlag == 1) result = e.szTeamName + L("str30385"), colour = getColorGreen();
        else if (e.ucFlag == 2) result = e.szTeamName + L("str30386"), colour = color_red;
        addLabel(*row, result, 12, SX(185), SY(4), colour, 3);
        list->addItem(row);
    }
    wnd->addChild(tip, 100, kQuizHistoryTag);
}

void WorldCupModule::onCloseBtnClick() { m_screen.close(); }
void WorldCupModule::onClickWorldBetInfo() { WorldCup::reqWorldBetInfo(); }
void WorldCupModule::onClickWorldWinerBetBtn() {
    // The question is noted with this screen before the request goes out, so the reply can check
    // whether a window may still open.
    if (auto* w = winer()) w->m_infoAsked.sent(m_screen);
    WorldCupWiner::reqWndMeg();
}
void WorldCupModule::onClickHistoryBtn() {
    // Replies append to the history, so the old one must go first or its rows would show twice.
    m_history.reset();
    WorldCup::sendHistoryReq();
}
// The rules text may give no node, and the frame then opens empty.
void WorldCupModule::onClickHint() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto frame = FrameWindow::frameWnd();
    const ZUSize size{SX(300), SY(200)};
    frame->setContentSize(size);
    frame->setAnchorPoint({0.5, 0.5});
    frame->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    if (auto rules = getItemTextNode(L("str30396"), 0, F(12))) {
        rules->setAnchorPoint({0.5, 0.5});
        rules->setPosition(size.width / 2, size.height / 2);
        frame->addChild(rules);
    }
    wnd->addChild(frame, 100);
}

// Dropping the records also switches off the methods that test for them, so nothing drawn later
// uses the data of a closed window.
void WorldCupModule::releaseControl() {
    m_worldCupInfo.reset();
    m_worldBetInfo.reset();
    m_history.reset();
    m_ChoiceTeam = m_ChoiceMoney = 0;
}

// ---- the champion window 11021

ClickHandler WorldCupWinerModule::betPress() const {
    // Same binding as in the stage module, but naming this type, so shared popup code changes this
    // module's choice.
    return on<&WorldCupScreens::onClickBet, WorldCupWinerModule>();
}
ClickHandler WorldCupWinerModule::surePress() const {
    return on<&WorldCupScreens::onClickSureBetBtn, WorldCupWinerModule>();
}
ClickHandler WorldCupWinerModule::cancelPress() const {
    return on<&WorldCupScreens::onClickCancelBetBtn, WorldCupWinerModule>();
}
std::function<void()> WorldCupWinerModule::popupClosed() const {
    return on<&WorldCupScreens::tipWndClose, WorldCupWinerModule>();
}
std::function<void(int)> WorldCupWinerModule::answerHandler() const { return on<&WorldCupWinerModule::onClickSureByBetBtn>(); }

void WorldCupWinerModule::recvMsg(uint32_t action, ZUDataTransStream& dt) {
    if (action == WORLDCUPLQUIZ_WIN_INFO) {
        // Asked for by the quiz window, closed since: no window over nothing.
        const bool mayOpen = m_infoAsked.answerMayOpen();
        stWorldWinerInfo info;
        info.ucFlag = static_cast<uint8_t>(dt.readByte());
        info.ucTimeOut = static_cast<uint8_t>(dt.readByte());
        info.idTeam = dt.readInt();
        const uint32_t n = dt.readByte();
        if (dt.isShort()) return;
        const bool whole = readAllRecords(dt, n, info.teams, [](ZUDataTransStream& s) {
            teamInfo t;
            t.nSupport = s.readInt();
            t.idTeam = s.readInt();
            readAbsentText(s, t.szTeamName);
            return t;
        });
        if (!whole) return;
        // The record is kept even when no window may open.
        m_worldCupWinerInfo = std::move(info);
        if (!mayOpen) return;
        showWorldCupWnd();
        updateFightWnd();
    } else if (action == WORLDCUPLQUIZ_WIN_BET) {
        if (auto ack = readAck(dt)) {
            // An acknowledgement changes only the bet line, so the team buttons are left alone.
            resetWorldInfo(ack->nGroup, ack->nTeamId, ack->cMoneyIndex);
            updateFightName();
        }
    }
}

std::string WorldCupWinerModule::getTeamName(uint32_t id) const {
    if (!m_worldCupWinerInfo) return " ";
    for (const teamInfo& t : m_worldCupWinerInfo->teams)
        if (t.idTeam == id) return t.szTeamName;
    return " ";
}
// One champion bet is allowed in total, so the team id is ignored. After a bet at level 2, ucFlag
// is 2 and every team is refused; a set ucTimeOut refuses them too.
bool WorldCupWinerModule::isBetEnable(uint32_t) const {
    return m_worldCupWinerInfo && m_worldCupWinerInfo->ucFlag == 0 && m_worldCupWinerInfo->ucTimeOut == 0;
}
// Overwrites the single bet of this window: ucFlag takes the stake level and idTeam the team.
void WorldCupWinerModule::resetWorldInfo(uint32_t, uint32_t nTeamId, uint32_t cMoneyIndex) {
    if (!m_worldCupWinerInfo) return;
    m_worldCupWinerInfo->ucFlag = static_cast<uint8_t>(cMoneyIndex);
    m_worldCupWinerInfo->idTeam = nTeamId;
}

std::shared_ptr<ZUWindow> WorldCupWinerModule::initControl() {
    return newQuizWindow(kWorldCupWinerWndTag, on<&WorldCupWinerModule::onCloseBtnClick>(),
                         on<&WorldCupWinerModule::onClickWorldBetInfo>());
}

// The shared frame already holds the parts needed here, so only close and support are bound.
void WorldCupWinerModule::showWorldCupWnd() {
    if (!m_screen.open<&WorldCupWinerModule::initControl, &WorldCupWinerModule::releaseControl>()) return;
    auto wnd = m_screen.window();
    wnd->setFrameVisibled(true);
    wnd->setCloseButtonVisibled(false);
    updateFightName();
    m_screen.bind<&WorldCupWinerModule::onCloseBtnClick>(kClose);
    m_screen.bind<&WorldCupWinerModule::onClickWorldBetInfo>(kSupport);
}

void WorldCupWinerModule::updateFightName() {
    auto panel = m_screen.find<ZUNode>(kPanel);
    if (!m_worldCupWinerInfo || !panel) return;
    setLabel(m_screen.find<ZUNode>(kTitle), L("str30381"), color_yellow);
    // The line is a text node rather than a plain label, so whatever holds tag 206 is removed
    // before the new node takes its place.
    panel->removeChildByTag(206, true);
    std::string line;
    // Team 0 means no bet yet and leaves the line empty. Otherwise level 2 puts "300W" and the
    // team's name into the text.
    if (m_worldCupWinerInfo->idTeam != 0)
        line = formatTextKey("str30509", worldCupAmountText(m_worldCupWinerInfo->ucFlag).value_or(""),
                             getTeamName(m_worldCupWinerInfo->idTeam));
    if (auto node = getItemTextNode(line, 0, F(12))) {
        node->setAnchorPoint({0.5, 0});
        node->setPosition(SX(240), SY(240));
        panel->addChild(node, 1, 206);
    }
}

void WorldCupWinerModule::updateFightWnd() {
    auto panel = m_screen.find<ZUNode>(kPanel);
    if (!m_worldCupWinerInfo || !panel) return;
    // Buttons of the previous reply go first, or the same tag would exist twice.
    for (int tag = 1; tag <= kTeamTags; ++tag) panel->removeChildByTag(tag, true);
    const auto& teams = m_worldCupWinerInfo->teams;
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 2; ++s) {
            // Turns pair and side into a position counted from 1: p = 2, s = 1 gives 3 and reads
            // teams[2]. Up to eight teams are shown in the four-match layout, and missing ones
            // leave gaps.
            const size_t k = static_cast<size_t>((p - 1) * 2 + s);
            if (k > teams.size()) continue;
            const teamInfo& t = teams[k - 1];
            auto b = captioned(t.szTeamName, static_cast<int>(t.idTeam), on<&WorldCupWinerModule::onClickTeamBtn>());
            const ZUPoint at = teamPoint(4, p, s);
            b->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            b->setPosition(SX(at.x), SY(at.y));
            panel->addChild(b, 2, static_cast<int>(t.idTeam));
        }
}

// The list is shown straight from the argument and not stored in this module.
void WorldCupWinerModule::updateWorldBetInfo(const stWorldBet& tmp) {
    if (!m_worldCupWinerInfo) return;
    showSupportList(tmp.info);
}

void WorldCupWinerModule::onClickTeamBtn(int tag) {
    if (!isBetEnable(static_cast<uint32_t>(std::max(tag, 0)))) {
        showMessage(L("str30402"));
        return;
    }
    showBetPopup(static_cast<uint32_t>(tag));
}

// Works like the stage version, but needs no match lookup before sending.
void WorldCupWinerModule::onClickSureByBetBtn(int answer) {
    if (answer == 1) WorldCupWiner::sendBetMsg(m_ChoiceTeam, m_ChoiceMoney);
    removePopup(kQuizBetPopupTag);
    m_ChoiceTeam = m_ChoiceMoney = 0;
}

void WorldCupWinerModule::onCloseBtnClick() { m_screen.close(); }
void WorldCupWinerModule::onClickWorldBetInfo() { WorldCup::reqWorldWinerBetInfo(); }

// The choice is cleared along with the record, so a reopened window starts without a team or
// stake.
void WorldCupWinerModule::releaseControl() {
    m_worldCupWinerInfo.reset();
    m_ChoiceTeam = m_ChoiceMoney = 0;
}
