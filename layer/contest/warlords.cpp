// The warlords' contest: its message layer, window 6066 and its battle reports.
#include "layer/contest/warlords.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/contest/contest.h"
#include "layer/contest/contest_records.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"
#include "layer/player/player.h"
#include "layer/stage/stage.h"

#include <utility>

// Runs the contest window over one message type. The reply handler reads a sub-action, then fills
// the window, gathers rank and award parts, or rewrites the report boxes. Clicks go the other way:
// a control's tag selects a small send function, and the answer comes back through the handler.
// load has to run first, since it creates the rank rows and registers that handler. The pairing
// flag, the chosen tab and the received lists are module state shared by these steps, and wndClose
// resets them. Controls are found by tag path, so the tags given in initControl and the paths used
// elsewhere must agree.
LAYER_MODULE(WarlordsFighter);

namespace {

WarlordsFighter* module() { return layerModule<WarlordsFighter>(); }

constexpr int kWorldEventsWndTag = 50052;
// A path lists tags from the window downwards: "9-7" is child 7 of the panel tagged 9. Changing a
// tag in initControl without its path makes the lookup miss, and the callers then skip that
// control silently.
constexpr TagPath kJoinBtn{"9-7"};
constexpr TagPath kAiLabel{"9-33"};
constexpr TagPath kSwitch{"30-31"};
constexpr TagPath kStatusBox{"9-21"};
constexpr TagPath kPersonalBox{"8-20"};
constexpr TagPath kAllBox{"8-22"};
constexpr const char* kTabCurrent = "kernal/multi-page-large-current.pn";
constexpr const char* kTabOther = "kernal/multi-page-large-other.pn";
constexpr const char* kSwitchOn = "img/channelSetOpen.pn";
constexpr const char* kSwitchOff = "img/channelSetClose.pn";

// Requests wait by default. The cancel and close-view messages pass false, because wndClose sends
// both while the window is going away.
void send(uint32_t sub, bool wait = true) { Request(_MSG_USERPVPWAR, sub).send(wait); }

// Both report boxes fall back to this text when a whole reply yields no line, so the lines of an
// earlier reply do not stay on show.
std::string emptyReportText() { return L("str9267") + L("str9303"); }

std::shared_ptr<ZUTextBox> richText(double w, double h, double font) {
    auto box = ZUTextBox::boxWithWidthHeight(SX(w), SY(h));
    box->setFontSize(F(font));
    box->setParserDelegate(TextParser::getSingleton());
    return box;
}

std::shared_ptr<ZUButton> nineSlice(const std::string& title, double w, double h, double font = 15) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(title);
    b->setTitleFontSize(F(font));
    b->setContentSize({SX(w), SY(h)});
    return b;
}

std::shared_ptr<ZUDragNode> framed(int tag, double x, double y, double w, double h, int frame = ZUDragNode::EnumFrameTypeTip2) {
    auto p = newPanel(tag, w, h, frame);
    p->setPosition(SX(x), SY(y));
    return p;
}

}  // namespace

// ---- records

stPvpWarPlayerInfo stPvpWarPlayerInfo::initWithStream(ZUDataTransStream& s) {
    stPvpWarPlayerInfo r;
    // The reads follow the order of the fields in the message, so they cannot be reordered. The
    // same holds for the other record readers below.
    r.szName = contest::text(s);
    r.nCurIntegral = s.readInt();
    r.nMaxContinueWin = s.readInt();
    r.ucProfession = static_cast<uint8_t>(s.readByte());
    r.idPlayer = s.readInt();
    return r;
}

std::optional<stPvpWarInfo> stPvpWarInfo::initWithStream(ZUDataTransStream& s) {
    stPvpWarInfo r;
    r.ucStatus = static_cast<uint8_t>(s.readByte());
    r.dwMaxLift = s.readInt();
    r.nIntegral = s.readInt();
    r.nRank = s.readInt();
    r.nContinueWin = s.readInt();
    r.nMaxContinueWin = s.readInt();
    r.ucUseAiState = static_cast<uint8_t>(s.readByte());
    r.ucActiveStatus = static_cast<uint8_t>(s.readByte());
    // The fixed fields are checked before the leader list is read, so a cut message is refused
    // before a list count is taken from it. A broken list refuses the whole record too, and the
    // caller then leaves the window as it was.
    if (s.isShort()) return std::nullopt;
    if (contest::readPart(s, r.stPvpWarPlayerInfoEx, 255) != contest::Part::Whole) return std::nullopt;
    return r;
}

stPvpWarRankInfo stPvpWarRankInfo::initWithStream(ZUDataTransStream& s) {
    stPvpWarRankInfo r;
    r.nRank = s.readInt();
    r.szName = contest::text(s);
    r.nIntegral = s.readInt();
    r.nMaxContinueWin = s.readInt();
    r.idRole = s.readInt();
    return r;
}

stAwardInfo stAwardInfo::initWithStream(ZUDataTransStream& s) {
    stAwardInfo r;
    r.dwAwardType = s.readInt();
    r.nNum = s.readInt();
    return r;
}

stPvpWarAwardInfo stPvpWarAwardInfo::initWithStream(ZUDataTransStream& s) {
    stPvpWarAwardInfo r;
    r.ucAwardFlag = static_cast<uint8_t>(s.readByte());
    r.nMinRank = s.readInt();
    r.nMaxRank = s.readInt();
    // A cut award list runs the stream short, which drops the tier with the part.
    contest::readPart(s, r.stAwardInfoEx, 255);
    return r;
}

stPvpBattleInfo stPvpBattleInfo::initWithStream(ZUDataTransStream& s) {
    stPvpBattleInfo r;
    r.idPlayer = s.readInt();
    r.szPlayerName = contest::text(s);
    r.idTarget = s.readInt();
    r.szTargetName = contest::text(s);
    r.idBattle = s.readInt();
    r.ucAtkWinFlag = static_cast<uint8_t>(s.readByte());
    r.nWinContinueWin = s.readInt();
    r.nFailContinueWin = s.readInt();
    r.nAddWinIntegral = s.readInt();
    r.nAddFailIntegral = s.readInt();
    return r;
}

// ---- loading and the reply handler

void WarlordsFighter::load() {
    // The reply handler and wndClose use m_rows without testing it, so it has to exist before the
    // first message can arrive.
    m_rank.m_rows.emplace();
    if (Layer* l = Layer::current())
        for (auto [name, value] :
             {std::pair{"PLAYER_PVPWAR_INFO", PLAYER_PVPWAR_INFO}, {"PLAYER_PVPWAR_RANK_BEGIN", PLAYER_PVPWAR_RANK_BEGIN},
              {"PLAYER_PVPWAR_RANK_END", PLAYER_PVPWAR_RANK_END}, {"PLAYER_PVPWAR_AWARD_BEGIN", PLAYER_PVPWAR_AWARD_BEGIN},
              {"PLAYER_PVPWAR_AWARD_END", PLAYER_PVPWAR_AWARD_END}, {"PLAYER_PVPWAR_USR_RESULT", PLAYER_PVPWAR_USR_RESULT},
              {"PLAYER_PVPWAR_ALL_RESULT", PLAYER_PVPWAR_ALL_RESULT},
              {"PLAYER_PVPWAR_ALL_RESULT_ADD", PLAYER_PVPWAR_ALL_RESULT_ADD},
              {"PLAYER_PVPWAR_START_PAIR", PLAYER_PVPWAR_START_PAIR}, {"PLAYER_PVPWAR_GET_AWARD", PLAYER_PVPWAR_GET_AWARD},
              {"PLAYER_PVPWAR_START_CLOSE", PLAYER_PVPWAR_START_CLOSE}, {"PLAYER_PVPWAR_CLOSE_VIEW", PLAYER_PVPWAR_CLOSE_VIEW},
              {"PLAYER_PVPWAR_USEAI", PLAYER_PVPWAR_USEAI}, {"PLAYER_PVPWAR_INFO_UPDATE", PLAYER_PVPWAR_INFO_UPDATE}})
            l->names().define(name, value, _MSG_USERPVPWAR);
    // One handler serves the whole message type; the sub-action inside the stream tells the
    // replies apart.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&WarlordsFighter::recvWarlordsFighterInfo>(), _MSG_USERPVPWAR);
}

void WarlordsFighter::recvWarlordsFighterInfo() {
    // This comes before the checks on the stream, so a missing or cut reply still ends the wait
    // that the request began.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    // The sub-action stands in front of the body, so reading it here leaves the stream at the
    // first field of the record for the readers called below.
    const uint32_t sub = s->readShort();
    if (s->isShort()) return;
    switch (sub) {
        case PLAYER_PVPWAR_INFO:
        case PLAYER_PVPWAR_INFO_UPDATE: {
            const std::optional<stPvpWarInfo> info = stPvpWarInfo::initWithStream(*s);
            if (!info) return;
            // Filling the window puts the plain join action back on button 9-7. refreshFighterData
            // therefore has to come after it, or a player who is pairing would lose the cancel
            // action.
            showWarlordsFighterWnd(*info);
            if (sub == PLAYER_PVPWAR_INFO) {
                refreshFighterData(false);
                // The world-events window, which this module does not own.
                if (getCurentSceneWindowController(kWorldEventsWndTag)) removeWindowCtrlByTag(kWorldEventsWndTag);
            } else {
                // The status record carries no pairing state: the button keeps the form the
                // pairing replies gave it, title and action together.
                refreshFighterData(m_bPairing);
            }
            return;
        }
        case PLAYER_PVPWAR_RANK_BEGIN:
        case PLAYER_PVPWAR_RANK_END: {
            std::vector<stPvpWarRankInfo> rows;
            // Rows of the first and the last part go into the same list. Rows that were read are
            // added even if the part is not whole; a broken last part just keeps the rank window
            // from opening.
            const contest::Part part = contest::readPart(*s, rows, 255);
            for (const stPvpWarRankInfo& r : rows) m_rank.m_rows->push_back({r.nRank, r.idRole, r.szName, r.nIntegral, r.nMaxContinueWin});
            // The last part answers the request; asked by a window closed since, it opens nothing.
            const bool last = sub == PLAYER_PVPWAR_RANK_END;
            if (last && m_rankAsked.answerMayOpen() && part == contest::Part::Whole) m_rank.showRankWnd();
            return;
        }
        case PLAYER_PVPWAR_AWARD_BEGIN:
        case PLAYER_PVPWAR_AWARD_END: {
            // The tiers are read straight into the member list that the award window is opened on.
            // As with the ranks, that window waits for the closing sub-action and a whole part.
            const contest::Part part = contest::readPart(*s, m_stPvpWarAwardInfo, 255);
            const bool last = sub == PLAYER_PVPWAR_AWARD_END;
            if (last && m_awardAsked.answerMayOpen() && part == contest::Part::Whole) showPvpWarAward();
            return;
        }
        case PLAYER_PVPWAR_USR_RESULT: set_Pvpwar_Usr_Result(*s); return;
        case PLAYER_PVPWAR_ALL_RESULT: set_Pvpwar_All_Result(*s, false); return;
        case PLAYER_PVPWAR_ALL_RESULT_ADD: set_Pvpwar_All_Result(*s, true); return;
        case PLAYER_PVPWAR_START_PAIR:
            // The flag is left alone when the window is closed, so a late pairing reply cannot
            // make the next opened window start in the pairing state.
            if (!m_screen.isOpen()) return;
            m_bPairing = true;
            refreshFighterData(true);
            return;
        case PLAYER_PVPWAR_GET_AWARD:
            // A claimed award redraws the award window if it is open; if it has been closed, the
            // reply has nothing to update and is dropped.
            if (auto wnd = m_awards.window()) setPvpWarAward(*wnd, false);
            return;
        case PLAYER_PVPWAR_START_CLOSE:
            if (!m_screen.isOpen()) return;
            m_bPairing = false;
            refreshFighterData(false);
            return;
        case PLAYER_PVPWAR_USEAI: updataWarAiBtn(); return;
        default: subActionNotHandled(); return;
    }
}

// ---- requests

void WarlordsFighter_sendOpenPvpWarInfo() { send(WarlordsFighter::PLAYER_PVPWAR_INFO); }
void WarlordsFighter_sendPvpWar_Rank() { send(WarlordsFighter::PLAYER_PVPWAR_RANK_BEGIN); }
void WarlordsFighter_sendPvpWar_Award() { send(WarlordsFighter::PLAYER_PVPWAR_AWARD_BEGIN); }
void WarlordsFighter_sendPvpWar_Join() { send(WarlordsFighter::PLAYER_PVPWAR_START_PAIR); }
void WarlordsFighter_sendPvpWar_Get_Award() { send(WarlordsFighter::PLAYER_PVPWAR_GET_AWARD); }
void WarlordsFighter_sendPvpWar_CanclePvp() { send(WarlordsFighter::PLAYER_PVPWAR_START_CLOSE, false); }
void WarlordsFighter_sendPvpWar_closeWnd() { send(WarlordsFighter::PLAYER_PVPWAR_CLOSE_VIEW, false); }

// Free-function entry to the module's method. It does nothing while the module is not there.
void WarlordsFighter_refreshFighterData(bool bShow) {
    if (auto* m = module()) m->refreshFighterData(bShow);
}

void fighter_dailWindow_DailCloss() {
    if (auto* m = module()) m->m_rank.dailWindow_DailCloss();
}

void WarlordsFighter_ClearPvpWarInfo() {
    // Despite the broad name, this empties just the award tiers; the status record, rank rows and
    // battle reports are kept.
    if (auto* m = module()) m->m_stPvpWarAwardInfo.clear();
}

// ---- window 6066

std::shared_ptr<ZUWindow> WarlordsFighter::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kWarlordsWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (auto bg = addImageAt(*wnd, "pk/new00780.jpg", 1, {240, 160}, {480, 320})) bg->setAnchorPoint(ANCHOR_CENTER);
    auto title = framed(2, 170, 280, 140, 36);
    addImageAt(*title, "2.0/qunxiong/new00909.pn", 3, {10, 3}, {120, 30});
    wnd->addChild(title, 1, 2);
    // Tab 4 starts with the current picture and sits two units higher, which matches the state
    // before a tab is chosen: an unset m_curPvpResult counts as the report box of tab 4.
    for (auto [tag, key, image, x] : {std::tuple{4, "str20091", kTabCurrent, 250.0}, {5, "str20090", kTabOther, 350.0}}) {
        auto tab = nineSlice(L(key), 90, 28);
        setTitleImageIfPresent(*tab, image);
        tab->setPosition(SX(x), SY(tag == 4 ? 247 : 245));
        wnd->addChild(tab, 1, tag);
    }
    auto reports = framed(8, 240, 60, 230, 185);
    // Both report boxes lie on the same spot of the panel. Which one is seen depends on visibility
    // alone, so the code that shows one must hide the other.
    for (int tag : {20, 22}) {
        auto box = richText(220, 175, 12);
        box->setPosition(SX(5), SY(5));
        reports->addChild(box, 1, tag);
    }
    wnd->addChild(reports, 1, 8);
    auto own = framed(9, 10, 60, 225, 185);
    auto award = nineSlice(L("str9300"), 80, 28);
    award->setPosition(SX(10), SY(5));
    own->addChild(award, 1, 6);
    auto join = nineSlice(L("str20092"), 80, 28);
    join->setPosition(SX(130), SY(5));
    own->addChild(join, 1, 7);
    auto status = richText(210, 80, 12);
    status->setPosition(SX(8), SY(95));
    own->addChild(status, 1, 21);
    addImageAt(*own, "2.0/qunxiong/new01018.pn", 26, {10, 65}, {60, 20});
    addImageAt(*own, "2.0/qunxiong/new01052.pn", 28, {10, 40}, {60, 20});
    // Empty holders for the two streak numbers. drawStreak replaces their children at each status
    // record, so nothing else should be put into them.
    for (auto [tag, y] : {std::pair{23, 65.0}, {24, 40.0}}) {
        auto holder = ZUNode::node();
        holder->setContentSize({SX(80), SY(20)});
        holder->setPosition(SX(90), SY(y));
        own->addChild(holder, 1, tag);
    }
    auto aiLabel = addLabel(*own, L("str9340"), 12, 130, 12, color_white, 33);
    // Hidden until a status record says the substitute is in use; setWarlordsFighterData shows
    // either this label or the join button.
    aiLabel->setIsVisible(false);
    wnd->addChild(own, 1, 9);
    auto leaders = framed(10, 10, 250, 230, 60);
    auto chat = ZUButton::button();
    if (const std::string& p = RES("MainInterfaceImg/5000.pn"); !p.empty()) chat->setBackgroundImage(p);
    chat->setContentSize({SX(30), SY(30)});
    chat->setPosition(SX(195), SY(15));
    leaders->addChild(chat, 1, 13);
    // Each place takes 63 units: a portrait of 36, a gap of 1 and a text of 26. For k = 2 the
    // portrait starts at 68 with tag 15 and the text at 105 with tag 18. onPlayerBtnClick turns
    // the portrait tag back into the place by taking off 13.
    for (int k = 1; k <= 3; ++k) {
        auto portrait = ZUButton::button();
        if (const std::string& p = RES("img/new00002.pn"); !p.empty()) portrait->setBackgroundImage(p);
        portrait->setContentSize({SX(36), SY(36)});
        portrait->setPosition(SX(5 + 63.0 * (k - 1)), SY(18));
        leaders->addChild(portrait, 1, 13 + k);
        auto text = richText(26, 50, 10);
        text->setPosition(SX(42 + 63.0 * (k - 1)), SY(5));
        leaders->addChild(text, 1, 16 + k);
        // The cell of digit k in the digit strip (cells 9 wide and 10 high; digit d at x = 9 d).
        if (auto digit = addImageAt(*leaders, "img/new00132.pn", 23 + 2 * k, {18 + 63.0 * (k - 1), 5}, {9, 10}))
            digit->setRealRect({{SX(9.0 * k), 0}, {SX(9), SY(10)}});
    }
    wnd->addChild(leaders, 1, 10);
    auto rank = nineSlice(L("str9262"), 80, 28);
    rank->setPosition(SX(390), SY(15));
    wnd->addChild(rank, 1, 11);
    auto help = ZUButton::button();
    if (const std::string& p = RES("pk/new00721.pn"); !p.empty()) {
        help->setBackgroundImage(p);
        help->setSelectedImage(p);
    }
    help->setContentSize({SX(30), SY(30)});
    help->setPosition(SX(440), SY(280));
    wnd->addChild(help, 1, 12);
    auto switchArea = framed(30, 250, 12, 120, 40, ZUDragNode::EnumFrameTypeRound);
    auto sw = ZUButton::button();
    // The switch starts in its off picture and without a click action; the status record supplies
    // both the right picture and the action.
    setTitleImageIfPresent(*sw, kSwitchOff);
    sw->setContentSize({SX(50), SY(24)});
    sw->setPosition(SX(5), SY(8));
    switchArea->addChild(sw, 1, 31);
    addLabel(*switchArea, L("str9341"), 12, 60, 12, color_white, 32);
    wnd->addChild(switchArea, 1, 30);
    return wnd;
}

void WarlordsFighter::showWarlordsFighterWnd(const stPvpWarInfo& info) {
    // An open window is reused and just refilled, so a status update does not rebuild it. If it
    // cannot be opened, the record is not stored either.
    if (!m_screen.isOpen() && !m_screen.open<&WarlordsFighter::initControl, &WarlordsFighter::wndClose>()) return;
    setWarlordsFighterData(info);
}

namespace {

// A streak number as digit pictures with its suffix picture, into the holder.
void drawStreak(const NodePtr& holder, uint32_t value, uint32_t best) {
    if (!holder) return;
    // Emptying the holder first keeps a redraw from stacking numbers on top of each other. If a
    // picture is missing below, the holder stays empty.
    holder->removeAllChildrenWithCleanup();
    // The spacing depends on the best streak, not on the value drawn, so the current and the best
    // number get the same step. With 7 now and 12 as best, both use 12.
    const double step = best >= 10 ? SX(12) : SX(18);
    NodePtr digits = getImageNumber(value, "img/new00535.pn", SX(18), SY(20), step);
    auto suffix = NewImageNode("2.0/qunxiong/new01051.pn");
    if (!digits || !suffix) return;
    suffix->setAnchorPoint({0, 0.5});
    // The suffix starts after the digits: at 24 for two digits and 36 for three, which is 12 for
    // each digit. A value of 7 puts it at 10.
    suffix->setPosition(SX(value >= 100 ? 36 : value >= 10 ? 24 : 10), SY(10));
    digits->addChild(suffix);
    digits->setAnchorPoint({0, 0.5});
    digits->setPosition(SX(-13), holder->getContentSize().height / 2);
    holder->addChild(digits);
}

}  // namespace

void WarlordsFighter::setWarlordsFighterData(const stPvpWarInfo& info) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // The ids belong to the leaders of the previous record. They are rebuilt below in the order of
    // the places, because onPlayerBtnClick uses the place as an index.
    m_idPlayTable.clear();
    m_stPvpWarInfo = info;
    const bool ai = info.ucUseAiState == 1;
    if (auto join = m_screen.at<ZUButton>(kJoinBtn)) {
        join->setIsVisible(!ai);
        if (!ai) join->luaSetSelectorOnClicked(on<&WarlordsFighter::onClickedType>());
    }
    if (auto label = m_screen.at<ZULabel>(kAiLabel)) {
        label->setIsVisible(ai);
        if (ai) label->setString(L(info.ucActiveStatus == 3 ? "str9343" : "str9340"));
    }
    static constexpr TagPath kPressed[] = {"4", "5", "10-13", "11", "9-6", "12"};
    // These controls share one handler, which tells them apart by their own tag, the last number
    // of the path. A new entry here needs a case in onClickedType.
    for (const TagPath& path : kPressed)
        if (auto b = m_screen.at<ZUButton>(path)) b->luaSetSelectorOnClicked(on<&WarlordsFighter::onClickedType>());
    if (auto sw = m_screen.at<ZUButton>(kSwitch)) {
        // Picture and action change together: if the picture cannot be set, the old action stays.
        // Once the substitute is on, a press shows a message and sends no second request.
        if (setTitleImageIfPresent(*sw, ai ? kSwitchOn : kSwitchOff))
            sw->luaSetSelectorOnClicked(ai ? ClickHandler([](int) { showMessage(L("str9340")); })
                                           : on<&WarlordsFighter::onWarAiBtnClick>());
    }
    if (auto box = m_screen.at<ZUTextBox>(kStatusBox)) {
        box->setScrollVertical(false);
        box->setParserDelegate(TextParser::getSingleton());
        box->setText(L("str9264") + L(info.ucStatus == 1 ? "str9268" : "str9269") + "_" + L("str9270") +
                     std::to_string(info.dwMaxLift) + "_" + L("str9271") + L("colon") + std::to_string(info.nIntegral) + "_" +
                     L("str3004") + std::to_string(info.nRank));
    }
    drawStreak(m_screen.at("9-23"), info.nContinueWin, info.nMaxContinueWin);
    drawStreak(m_screen.at("9-24"), info.nMaxContinueWin, info.nMaxContinueWin);
    // The tab chosen earlier survives a status update. Without a choice, or with 1, the box of tab
    // 4 is shown; with 0, the personal one.
    const bool all = !m_curPvpResult || *m_curPvpResult == 1;
    if (auto box = m_screen.at<ZUTextBox>(kAllBox)) {
        box->setParserDelegate(TextParser::getSingleton());
        box->setIsVisible(all);
    }
    if (auto box = m_screen.at<ZUTextBox>(kPersonalBox)) {
        box->setParserDelegate(TextParser::getSingleton());
        box->setIsVisible(!all);
    }
    constexpr const char* kNoLeader[] = {"str9301", "str9302", "str9309"};
    for (int k = 1; k <= 3; ++k) {
        auto text = m_screen.at<ZUTextBox>(TagPath{10, 16 + k});
        auto portrait = m_screen.at<ZUButton>(TagPath{10, 13 + k});
        // The record may hold fewer than three leaders. With two, k = 3 gives null, and that place
        // shows its own "no leader" text and the portrait for profession 1.
        const stPvpWarPlayerInfo* p =
            static_cast<size_t>(k) <= info.stPvpWarPlayerInfoEx.size() ? &info.stPvpWarPlayerInfoEx[static_cast<size_t>(k - 1)] : nullptr;
        if (text)
            text->setText(p ? p->szName + "_" + L("str9271") + std::to_string(p->nCurIntegral) + "_" + L("str9272") +
                                  std::to_string(p->nMaxContinueWin)
                            : L(kNoLeader[k - 1]));
        if (portrait) {
            if (auto photo = GlobalFunction_getPhotoByPrfession(p ? std::optional<int>(p->ucProfession) : std::optional<int>(1)))
                portrait->setTitleImage(*photo);
            // Clearing the action matters when a leader drops out between two records, since the
            // button still carries the one set for the earlier leader.
            if (p) portrait->luaSetSelectorOnClicked(on<&WarlordsFighter::onPlayerBtnClick>());
            else portrait->luaSetSelectorOnClicked({});
        }
        if (p) m_idPlayTable.push_back(p->idPlayer);
    }
}

void WarlordsFighter::refreshFighterData(bool bShow) {
    // Passing false also ends the pairing state, even if the button is not found. Passing true
    // does not start it: the caller sets m_bPairing itself, as the START_PAIR reply does.
    if (!bShow) m_bPairing = false;
    auto join = m_screen.at<ZUButton>(kJoinBtn);
    if (!join) return;
    join->setTitle(L(bShow ? "str9293" : "str20092"));
    join->setTitleFontSize(F(15));
    // The title and the action are swapped together, so the button that reads as cancel also sends
    // the cancel request.
    join->luaSetSelectorOnClicked(bShow ? ClickHandler([](int) { WarlordsFighter_sendPvpWar_CanclePvp(); })
                                        : on<&WarlordsFighter::onClickedType>());
}

// Applies the substitute reply to the open window without a new status record. It makes the same
// changes as the ai branch of setWarlordsFighterData, so the two should be kept in step. The label
// keeps the text it last had.
void WarlordsFighter::updataWarAiBtn() {
    if (!m_screen.isOpen()) return;
    if (auto sw = m_screen.at<ZUButton>(kSwitch))
        if (setTitleImageIfPresent(*sw, kSwitchOn)) sw->luaSetSelectorOnClicked([](int) { showMessage(L("str9340")); });
    if (auto join = m_screen.at<ZUButton>(kJoinBtn)) join->setIsVisible(false);
    if (auto label = m_screen.at<ZULabel>(kAiLabel)) label->setIsVisible(true);
}

void WarlordsFighter::wndClose() {
    m_stPvpWarInfo.reset();
    // The rows are emptied but the list itself is kept, as later rank replies add to it without
    // testing it.
    m_rank.m_rows->clear();
    m_stPvpWarAwardInfo.clear();
    m_stPvpBattleInfoAll.clear();
    m_idPlayTable.clear();
    m_rank.m_ImgChilk = std::shared_ptr<ZUImage>();
    m_curPvpResult.reset();
    m_bPairing = false;
    // The cancel goes out whether or not pairing was under way, and before the close-view message.
    WarlordsFighter_sendPvpWar_CanclePvp();
    WarlordsFighter_sendPvpWar_closeWnd();
}

void WarlordsFighter::onClickedType(int tag) {
    switch (tag) {
        case 7: WarlordsFighter_sendPvpWar_Join(); break;
        case 4: showReportTab(true); break;
        case 5: showReportTab(false); break;
        case 13:
            if (auto mi = getMainInterface()) mi->onClickChat(2);
            break;
        case 11:
            // The request is noted against the open window before it is sent. The reply handler
            // asks answerMayOpen about this note before it opens the rank window; the award
            // request works the same way.
            m_rankAsked.sent(m_screen);
            WarlordsFighter_sendPvpWar_Rank();
            break;
        case 6:
            m_awardAsked.sent(m_screen);
            WarlordsFighter_sendPvpWar_Award();
            break;
        case 12: Through2_showThroughTip(L("str9267") + L("str9303")); break;
        default: break;
    }
}

void WarlordsFighter::onPlayerBtnClick(int tag) {
    const int place = tag - 13;
    // Portrait tags 14 to 16 become places 1 to 3. With two leaders known, tag 16 gives place 3,
    // which lies past the end of the list and is ignored.
    if (place < 1 || static_cast<size_t>(place) > m_idPlayTable.size()) return;
    ViewPlayInfo_sendData(m_idPlayTable[static_cast<size_t>(place - 1)], 0, "");
}

void WarlordsFighter::onWarAiBtnClick() {
    // The unlock test comes before the question, so a player who lacks the feature is told so and
    // is not asked to confirm. The request goes out on button 1 alone.
    if (!luaIsUnlock(UNLOCK_TYPE_PVPSUBSTITUTE)) {
        showMessage(L("str9342"));
        return;
    }
    luashowConfirmationWindow(L("str9344"), WIN_YES_NO, [](int button) {
        if (button == 1) send(WarlordsFighter::PLAYER_PVPWAR_USEAI);
    });
}

void WarlordsFighter::showReportTab(bool all) {
    auto allBox = m_screen.at(kAllBox);
    auto personal = m_screen.at(kPersonalBox);
    if (!allBox || !personal) return;
    allBox->setIsVisible(all);
    personal->setIsVisible(!all);
    // Remembered so that the next status record keeps this tab's box visible.
    m_curPvpResult = all ? 1 : 0;
    auto chosen = m_screen.at<ZUButton>(all ? TagPath{4} : TagPath{5});
    auto other = m_screen.at<ZUButton>(all ? TagPath{5} : TagPath{4});
    // The boxes have already been switched at this point, so missing tab pictures cost the
    // highlight but not the switch itself.
    if (!chosen || !other || RES(kTabCurrent).empty() || RES(kTabOther).empty()) return;
    chosen->setTitleImage(RES(kTabCurrent));
    other->setTitleImage(RES(kTabOther));
    // Just the height changes: the chosen tab stands at 247 and the other at 245, while each keeps
    // its own x.
    chosen->setPosition(chosen->getPosition().x, SY(247));
    other->setPosition(other->getPosition().x, SY(245));
}

// ---- battle reports

std::string getPvpStr(const std::string& name, uint32_t killTime) {
    if (name.empty() || killTime == 0) return {};
    std::string line;
    // A streak of 1 gives no opening text, and 5 has a text key of its own.
    if (killTime >= 2) line = formatTextKey(killTime == 5 ? "str9289" : "str9273", name, killTime);
    // Streaks from 3 up add a second text whose key is 9271 plus the streak, capped at 10: 3 gives
    // str9274, while 10 and 25 both give str9281. A streak of 2 has the opening text alone.
    const uint32_t n = std::min<uint32_t>(killTime, 10);
    if (n > 2) line += L("str92" + std::to_string(71 + n));
    return line;
}

void WarlordsFighter::set_Pvpwar_Usr_Result(ZUDataTransStream& s) {
    // Personal reports are not stored. Each whole reply replaces the text of the box, and a reply
    // that finds no box is dropped.
    auto box = m_screen.at<ZUTextBox>(kPersonalBox);
    if (!box) return;
    std::vector<stPvpBattleInfo> entries;
    if (contest::readPart(s, entries, kReportCap) != contest::Part::Whole) return;
    const uint32_t me = Hero::getSingleton() ? Hero::getSingleton()->getID() : 0;
    std::string lines;
    for (const stPvpBattleInfo& e : entries) {
        // Flag 0 means that idPlayer lost and idTarget won, as drawAllReports reads it. The
        // branches below rely on this: if the hero is idPlayer the line tells of a loss, if
        // idTarget of a win.
        if (e.ucAtkWinFlag != 0) continue;
        if (e.idPlayer == me) {
            // The loser's streak picks the text: 5 uses str9287, 3 uses str9286, and 1 uses
            // str9292, which takes no streak number.
            if (e.nFailContinueWin >= 2)
                lines += formatTextKey(e.nFailContinueWin == 5 ? "str9287" : "str9286", e.szTargetName, e.nFailContinueWin,
                                       e.nAddFailIntegral) + "_";
            else
                lines += formatTextKey("str9292", e.szTargetName, e.nAddFailIntegral) + "_";
        } else if (e.idTarget == me && e.nWinContinueWin > 0) {
            lines += formatTextKey(e.nWinContinueWin == 5 ? "str9285" : "str9284", e.szPlayerName, e.nWinContinueWin,
                                   e.nAddWinIntegral) + "_";
        }
    }
    box->setText(lines.empty() ? emptyReportText() : lines);
}

void WarlordsFighter::set_Pvpwar_All_Result(ZUDataTransStream& s, bool add) {
    if (!m_screen.isOpen()) return;
    std::vector<stPvpBattleInfo> entries;
    // A part that is not whole changes nothing: the stored reports and the text on show both stay
    // as they were.
    if (contest::readPart(s, entries, kReportCap) != contest::Part::Whole) return;
    if (add) {
        // Each entry goes in front as it is read: the part's last entry ends up first.
        std::reverse(entries.begin(), entries.end());
        // With X stored and A, B, C arriving, the list becomes C, B, A, X. drawAllReports shows
        // the front of the list, so the order decides which reports are seen.
        m_stPvpBattleInfoAll.insert(m_stPvpBattleInfoAll.begin(), entries.begin(), entries.end());
    } else {
        m_stPvpBattleInfoAll = std::move(entries);
    }
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    // The map is tested after the list has been updated, so reports received on another kind of
    // map are still stored, just not drawn.
    if (!map || !map->isKindOfMap(MAPTYPE_BATTLE_DISABLE)) return;
    drawAllReports();
}

void WarlordsFighter::drawAllReports() {
    auto box = m_screen.at<ZUTextBox>(kAllBox);
    if (!box) return;
    std::string lines;
    // The limit counts reports, not lines: one report can give two lines, one line or none.
    const size_t shown = std::min(m_stPvpBattleInfoAll.size(), kReportRowsShown);
    for (size_t i = 0; i < shown; ++i) {
        const stPvpBattleInfo& e = m_stPvpBattleInfoAll[i];
        const bool attackerWon = e.ucAtkWinFlag != 0;
        // The flag decides which name is the winner, and the two streak fields go by result rather
        // than by side, so they need no swap.
        const std::string& winner = attackerWon ? e.szPlayerName : e.szTargetName;
        const std::string& loser = attackerWon ? e.szTargetName : e.szPlayerName;
        if (e.nWinContinueWin > 1) lines += getPvpStr(winner, e.nWinContinueWin) + "_";
        // Both tests can hold for one report: a winner now at 3 who ended a streak of 6 gives two
        // entries. With 1 and 4 the report gives none. The loser's name is passed twice because
        // the text takes it in two places.
        if (e.nFailContinueWin >= 5) lines += formatTextKey("str9283", winner, loser, e.nFailContinueWin, loser) + "_";
    }
    box->setText(lines.empty() ? emptyReportText() : lines);
}
