// The duel temple 4435 (module `DuelTemple`): honour duels the server pairs, the player's own duel
// record, the opponent's once one is found, and the latest duels.
//
// Window 4435, built in code: 1 background, 2 the portrait in the opponent's place until pairing
// first starts, 3 the own portrait, 4 the emblem, 5 the own record (8 name and level, 9 profession,
// 10 record, 28 flights), 6 the duel button, 7 the opponent's record (11, 12, 13, 29 likewise),
// 14 the rank panel (15 caption, 16 rank icon, 17 rank name, 18 honour caption, 26 honour, 27 spare,
// 19 fights left, 24 buy), 20 the chat button (22) and the latest duels (23), 21 rules, 25 close,
// 50 the portrait strip while pairing, 10000 the rules panel.
#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/auto_scroll.h"
#include "host/kit/dialogs.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/arena/arena.h"
#include "layer/arena/arena_controller.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kTempleWndTag = 4435;
constexpr int kBackgroundTag = 1, kOpponentPortraitTag = 2, kStripTag = 50, kRulesTag = 10000;
// A path names child tags from the window down, joined by dashes: "5-8" is child 8 of panel 5. The
// numbers must match the tags initControl gives, or the lookup finds no node.
constexpr TagPath kOpponentPortrait{"2"}, kOwnPortrait{"3"}, kDuelButton{"6"}, kStrip{"50"};
constexpr TagPath kOwnName{"5-8"}, kOwnClan{"5-9"}, kOwnRecord{"5-10"}, kOwnFlee{"5-28"};
constexpr TagPath kRivalName{"7-11"}, kRivalClan{"7-12"}, kRivalRecord{"7-13"}, kRivalFlee{"7-29"};
constexpr TagPath kRankCaption{"14-15"}, kRankIcon{"14-16"}, kRankName{"14-17"}, kHonourCaption{"14-18"};
constexpr TagPath kHonour{"14-26"}, kSpare{"14-27"}, kFightsLeft{"14-19"}, kBuy{"14-24"};
constexpr TagPath kChat{"20-22"}, kDuels{"20-23"}, kRules{"21"}, kClose{"25"};

// Below 331 sendHeroData only shows a message. From 340 the portrait strip takes all five pictures
// and closing the award plays the battle animation. The battle view shows the result above 328, so
// from 329 on.
constexpr int kOpenVersion = 331, kFiveStripVersion = 340, kBattleVersion = 328;

// The order is that of the professions, index = profession - 1, so 5 gives new00931. The first
// entry also stands in the opponent's place before pairing, and restart needs the first four to
// build a strip.
constexpr std::array<const char*, 5> kPortraits{"2.0/begin/new00929.pn", "2.0/begin/new00933.pn", "2.0/begin/new00932.pn",
                                                "2.0/begin/new00930.pn", "2.0/begin/new00931.pn"};

// The own record (reply 48) and the opponent's (reply 50): one layout.
struct stHeroInfoData {
    uint32_t idUser = 0;
    std::string szName;
    uint32_t nLev = 0;
    uint8_t ucClan = 0;
    // Shown with dwTotalPoint as one text, such as "120/500".
    uint32_t dwPoint = 0;
    uint32_t dwTotalPoint = 0;
    std::string szMilitaryRank;
    uint32_t nTotalTimes = 0;
    uint32_t nWinTimes = 0;
    uint32_t nContinueWinTimes = 0;
    // The fights left as this record gave them. Later counts go straight to the label through
    // showFightsLeft and are not stored here.
    uint32_t nSurplusTimes = 0;
    uint32_t nFleeTimes = 0;
    // Part of the rank icon's file name: 12 gives "rank/new0012.pn".
    uint32_t nPicture = 0;
};
using stPlayInfoData = stHeroInfoData;

// A record cut short is none; an absent name reads as `absentName`, an absent rank as a blank.
std::optional<stHeroInfoData> readDuelRecord(ZUDataTransStream& s, const char* absentName) {
    // The reads follow the order of the reply, so moving one shifts every field after it. isShort
    // is asked once after the last read, and a half-filled record never leaves this function.
    stHeroInfoData r;
    r.idUser = s.readInt();
    readAbsentText(s, r.szName, absentName);
    r.nLev = s.readInt();
    r.ucClan = s.readByte();
    r.dwPoint = s.readInt();
    r.dwTotalPoint = s.readInt();
    readAbsentText(s, r.szMilitaryRank, " ");
    r.nTotalTimes = s.readInt();
    r.nWinTimes = s.readInt();
    r.nContinueWinTimes = s.readInt();
    r.nSurplusTimes = s.readInt();
    r.nFleeTimes = s.readInt();
    r.nPicture = s.readInt();
    if (s.isShort()) return std::nullopt;
    return r;
}

// The profession's name (empty outside 1-5) and portrait path (none outside 1-5).
std::string clanName(uint8_t clan) { return clan >= 1 && clan <= 5 ? L("str604" + std::to_string(clan)) : std::string(); }
// Callers must test for null: a record that has not arrived has profession 0 and so no portrait.
const char* clanPortrait(uint8_t clan) { return clan >= 1 && clan <= 5 ? kPortraits[clan - 1] : nullptr; }

// "str0524" with fights, wins and the whole win percentage, then "str0545".
std::string recordText(const stHeroInfoData& r) {
    // The product is taken in 64 bits because wins * 100 passes 32 bits from 42,949,673 wins on.
    // The division cuts the fraction: 3 wins of 8 give 300 / 8 = 37. No fights give 0 instead of a
    // division by zero.
    const uint32_t rate = r.nTotalTimes == 0 ? 0 : static_cast<uint32_t>(static_cast<uint64_t>(r.nWinTimes) * 100 / r.nTotalTimes);
    return formatTextKey("str0524", r.nTotalTimes, r.nWinTimes, rate) + L("str0545");
}

std::string levelText(const stHeroInfoData& r) { return r.szName + " " + L("str0530") + std::to_string(r.nLev); }

// Opening takes two replies. sendHeroData asks, revcHeroData only stores the own record, and
// revcHistoryData then opens the window, which showWin fills once it has been pushed. From there
// the duel button carries the state: ready (sendPlayData), waiting (OnCheck, which does nothing),
// pairing (CancleMarry) and opponent found (OnCheck again). The replies move it from one state to
// the next by setOkButton, setCancleButton and revcPlayData. wndClose clears the records and
// flags, so the next opening starts afresh.
class DuelTemple : public Module {
public:
    void load() override;

    // ---- requests
    void sendHeroData();
    void sendPlayData();
    void SendCancleMarry();
    void CancleMarry();
    void sendLeaveData();
    // The argument is the button pressed in the award message; it makes no difference.
    void sendExitData(int);
    void sendBuyData();

    // ---- replies
    void revcHeroData(ZUDataTransStream& s);
    void revcHistoryData(ZUDataTransStream& s);
    void revcPlayData(ZUDataTransStream& s);
    void setCancleButton();
    void setOkButton();
    void showAward(ZUDataTransStream& s);
    void refreshFightTimes(ZUDataTransStream& s);
    void showFightsLeft(uint32_t count);
    void isFight();

    // ---- window 4435
    void Window();
    std::shared_ptr<ZUWindow> initControl();
    void showWin(int, int event);
    void setWindow();
    void freshPlayData();
    void refreshHistory();
    void fillDuels();
    void setPlaceholders();
    void setRival(const std::string& name, const std::string& clan, const std::string& record, const std::string& flee);
    void setDuelButton(const std::string& key, ClickHandler handler);
    void restart();
    void StartMarry();
    void OnCheck() {}
    void Specifications();
    void openChat();
    void CloseWin();
    void onLeaveAnswer(int button);
    void wndClose();

    Screen m_screen{kTempleWndTag};
    // Empty until the own record arrives and again after the close; the fill then works from a
    // default record with zeros and empty texts.
    std::optional<stHeroInfoData> m_HeroInfo;
    // Set when an opponent is found and kept until the close. setOkButton puts the placeholders
    // back on the labels without clearing it.
    std::optional<stPlayInfoData> m_PlayInfo;
    std::vector<vecArenaHistory> m_HistoryInfo;  // the latest duels: the arena's fight record
    // 1 from the moment an opponent is found until setOkButton or the close. While it is 1,
    // CloseWin asks before leaving.
    int m_Value = 0;
    // 1 while closing the window has to send a cancel. The opening request and setCancleButton set
    // it; an opponent found or the close clears it. A temple closed without any pairing therefore
    // sends the cancel too.
    int m_Flag = 0;
    // Set by the request, before any window stands. It lets the history reply open the window, so
    // a history nobody asked for opens nothing.
    bool g_DuelTemple_bisOpen = false;
    // Set with a purchase request; other modules read and clear it through the two globals below.
    bool g_DuelTemple_bBuyTimes = false;
};

// Null while the module is not loaded. Each global below tests for that and then does nothing, or
// answers false.
DuelTemple* module() { return layerModule<DuelTemple>(); }

// The indicator is left out for the leave and award requests and shown for the opening, the
// pairing and its cancel.
void sendDuel(uint32_t sub, bool indicator) {
    Request(_MSG_ARENA, sub).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    if (indicator) ZUActivityIndicator::show();
}

// Labels start as a blank and are filled later by path. The anchor at 0, 0 makes x and y the place
// of a corner, so texts of different length start at the same x.
std::shared_ptr<ZULabel> recordLabel(ZUNode& parent, int tag, double x, double y) {
    auto l = addLabel(parent, " ", 12, x, y, color_white, tag);
    l->setAnchorPoint({0, 0});
    return l;
}

}  // namespace

LAYER_MODULE(DuelTemple);

// ---------------------------------------------------------------- the globals

void DuelTemple_sendHeroData() {
    if (auto* m = module()) m->sendHeroData();
}
void DuelTemple_isFight() {
    if (auto* m = module()) m->isFight();
}
bool g_DuelTemple_bBuyTimes() {
    auto* m = module();
    return m && m->g_DuelTemple_bBuyTimes;
}
void g_DuelTemple_bBuyTimes_false() {
    if (auto* m = module()) m->g_DuelTemple_bBuyTimes = false;
}
void DuelTemple_revcHeroData(ZUDataTransStream& s) {
    if (auto* m = module()) m->revcHeroData(s);
}
void DuelTemple_revcHistoryData(ZUDataTransStream& s) {
    if (auto* m = module()) m->revcHistoryData(s);
}
void DuelTemple_revcPlayData(ZUDataTransStream& s) {
    if (auto* m = module()) m->revcPlayData(s);
}
void DuelTemple_setCancleButton() {
    if (auto* m = module()) m->setCancleButton();
}
void DuelTemple_setOkButton() {
    if (auto* m = module()) m->setOkButton();
}
void DuelTemple_showAward(ZUDataTransStream& s) {
    if (auto* m = module()) m->showAward(s);
}
void DuelTemple_refreshFightTimes(ZUDataTransStream& s) {
    if (auto* m = module()) m->refreshFightTimes(s);
}
void refreshDuelTempleHufuTimes(uint32_t count) {
    if (auto* m = module()) m->showFightsLeft(count);
}

void DuelTemple::load() {
    LAYER_NAME_IN(ARENASCRITP_DUEL_USETINFO, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_DUEL_OPENPAIR, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_DUEL_CLOSEPAIR, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_DUEL_LEAVE, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_DUEL_AWARD, _MSG_ARENA);
    // The entry goes through the global, which looks the module up at each call, and so holds no
    // pointer to this object.
    if (Host* host = Host::current()) host->registerEntry("DuelTemple_isFight", [] { DuelTemple_isFight(); });
}

// ---------------------------------------------------------------- requests

void DuelTemple::sendHeroData() {
    if (CLIENT_VERSION() < kOpenVersion) {
        showMessage(L("str6301"));
        return;
    }
    // Armed with the request itself, so a close before an opponent is found sends the cancel.
    m_Flag = 1;
    sendDuel(ARENASCRITP_DUEL_USETINFO, true);
    g_DuelTemple_bisOpen = true;
}

// StartMarry leaves the button inert, so a second press sends nothing until the server's reply
// puts the cancel on it.
void DuelTemple::sendPlayData() {
    sendDuel(ARENASCRITP_DUEL_OPENPAIR, true);
    StartMarry();
}

// The bare request, without touching the window; wndClose uses it because no strip is to be
// rebuilt then.
void DuelTemple::SendCancleMarry() { sendDuel(ARENASCRITP_DUEL_CLOSEPAIR, true); }

// Sends the cancel and puts a still strip in place of the rolling one. The button keeps this
// handler until a reply brings setOkButton, so another press sends another cancel.
void DuelTemple::CancleMarry() {
    SendCancleMarry();
    restart();
}

void DuelTemple::sendLeaveData() { sendDuel(ARENASCRITP_DUEL_LEAVE, false); }

void DuelTemple::sendExitData(int) {
    sendDuel(ARENASCRITP_DUEL_AWARD, false);
    if (CLIENT_VERSION() >= kFiveStripVersion)
        if (NewBattleMessage* battle = NewBattleMessage::getSingleton()) battle->beginPlayAnimation();
}

void DuelTemple::sendBuyData() {
    challengeView_sendBuyByHufuMsg();
    g_DuelTemple_bBuyTimes = true;
}

// ---------------------------------------------------------------- replies

void DuelTemple::revcHeroData(ZUDataTransStream& s) {
    // A short record leaves the stored one as it was. Nothing is drawn here: the history reply
    // that follows opens or refreshes the window, so it has to come second.
    if (auto r = readDuelRecord(s, " ")) m_HeroInfo = std::move(r);
}

void DuelTemple::revcHistoryData(ZUDataTransStream& s) {
    // No value means the list was cut short; the rows held before then stay.
    auto rows = readWholeList<vecArenaHistory>(s, readFightRecord);
    if (!rows) return;
    m_HistoryInfo = std::move(*rows);
    // An open window is refreshed in place and never opened twice. setOkButton also drops any
    // pairing state on the button, while m_Flag stays, so a later close still sends the cancel.
    if (m_screen.isOpen()) {
        refreshHistory();
        setOkButton();
    } else if (g_DuelTemple_bisOpen) {
        Window();
    }
}

void DuelTemple::revcPlayData(ZUDataTransStream& s) {
    auto r = readDuelRecord(s, "");
    if (!r) return;
    // Pairing is over, so closing must no longer send its cancel; from here CloseWin asks and
    // sends the leave request.
    m_Flag = 0;
    m_PlayInfo = std::move(r);
    // Done whether or not the window is open. Profession 2 gives 12.
    if (LuaReCall* call = LuaReCall::getSingleton()) call->setnID(10 + m_PlayInfo->ucClan);
    setDuelButton("str0549", on<&DuelTemple::OnCheck>());
    m_Value = 1;
    freshPlayData();
}

// The flag is set again here because an opponent found earlier in the same window has cleared it.
void DuelTemple::setCancleButton() {
    m_Flag = 1;
    setDuelButton("str8084", on<&DuelTemple::CancleMarry>());
}

// Back to ready: the button pairs again, the opponent's labels show placeholders, and closing asks
// nothing since m_Value is 0. The strip and m_Flag are left as they are.
void DuelTemple::setOkButton() {
    m_Value = 0;
    setDuelButton("str0548", on<&DuelTemple::sendPlayData>());
    setPlaceholders();
}

void DuelTemple::isFight() {
    // The reset runs on every map; only the campaign war kind also closes all windows.
    setOkButton();
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    if (map && map->isKindOfMap(MAPTYPE_SYN_CAMPAIGN_WAR)) removeAllWindwoController();
}

void DuelTemple::showAward(ZUDataTransStream& s) {
    const uint8_t win = s.readByte();
    const uint32_t honour = s.readInt();
    std::string award;
    readAbsentText(s, award, " ");
    // Tested before anything is shown, so a short reply brings neither a message nor a battle
    // result.
    if (s.isShort()) return;
    // Stays null without a scene or map layer, or on a client up to 328. The message below appears
    // all the same, since it needs no battle view.
    std::shared_ptr<NewBattleManager> battle;
    if (ZUBaseScene* scene = getCurentScene())
        if (MapLayer* map = scene->getMapLayer(); map && CLIENT_VERSION() > kBattleVersion) battle = getNewBattleManager(map);
    std::string text;
    // Only 1 is a win; any other value counts as lost. With 30 honour and "2 gold" the text is the
    // win line with 30, then "2 gold", then the closing words.
    if (win == 1) {
        text = formatTextKey("str0550", honour) + award + L("str0555");
        if (battle) battle->showBattleWin();
    } else {
        text = formatTextKey("str0551", honour) + award + L("str0555");
        if (battle) battle->showBattleLost();
    }
    luaShowBattleMessage(text, WIN_YES, on<&DuelTemple::sendExitData>());
}

void DuelTemple::refreshFightTimes(ZUDataTransStream& s) {
    const uint32_t dayMatch = s.readInt();
    s.readInt();  // purchases left today: not shown
    // The second number still has to be there: a reply holding the first one alone is dropped.
    if (s.isShort()) return;
    showFightsLeft(dayMatch);
}

void DuelTemple::showFightsLeft(uint32_t count) {
    // Counts can arrive by three ways, also after the close, when there is no label to set.
    if (!m_screen.isOpen()) return;
    setLabel(m_screen.at<ZULabel>(kFightsLeft), formatTextKey("str30187", count), color_orange);
}

// ---------------------------------------------------------------- window 4435

std::shared_ptr<ZUWindow> DuelTemple::initControl() {
    // Only builds the nodes. An image that cannot be made is left out with its node, which is why
    // later steps look each image up and test it. Texts, handlers and hidden parts wait for
    // setWindow.
    auto wnd = ZUWindow::window();
    wnd->setTag(kTempleWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (auto back = NewImageNode("pk/new00780.jp")) {
        back->setAnchorPoint(ANCHOR_CENTER);
        back->setPosition(SX(240), SY(160));
        // The test keeps an image of width 0 from dividing by zero.
        if (back->getContentSize().width > 0) back->setScaleX(SY(480) / back->getContentSize().width);
        wnd->addChild(back, -1, kBackgroundTag);
    }
    if (auto first = NewImageNode(kPortraits[0])) {
        first->setScale(0.53);
        first->setAnchorPoint({0, 0});
        first->setPosition(SX(290), SY(147));
        // Stands here until the first StartMarry removes it; that it is still there is how
        // StartMarry knows pairing starts for the first time.
        wnd->addChild(first, 0, kOpponentPortraitTag);
    }
    if (auto own = NewImageNode("img/img7032.jp")) {
        own->setAnchorPoint({0, 0});
        own->setPosition(SX(23), SY(147));
        // Hidden until setWindow has put in the picture of the player's profession.
        own->setIsVisible(false);
        wnd->addChild(own, 0, 3);
    }
    if (auto emblem = NewImageNode("pk/new00718.pn")) {
        emblem->setAnchorPoint(ANCHOR_CENTER);
        emblem->setPosition(SX(240), SY(200));
        // The z-orders decide what covers what: portraits and strip 0, panels 1, duel button 2,
        // emblem 99, the opponent's record 100, the rules panel 101, the close button 102. The
        // close button thus stays above the rules panel.
        wnd->addChild(emblem, 99, 4);
    }
    auto own = newPanel(5, 191, 71, ZUDragNode::EnumFrameTypeLine);
    own->setPosition(SX(10), SY(72));
    recordLabel(*own, 8, 8, 50);
    recordLabel(*own, 9, 8, 35);
    recordLabel(*own, 10, 8, 20);
    recordLabel(*own, 28, 8, 5);
    wnd->addChild(own, 1, 5);
    auto duel = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    duel->setContentSize({SX(78), SY(44)});
    duel->setTitle(" ");
    duel->setTitleFontSize(F(15));
    // Anchored at half its width on x 240, the middle of the 480 wide window.
    duel->setAnchorPoint({0.5, 0});
    duel->setPosition(SX(240), SY(90));
    wnd->addChild(duel, 2, 6);
    auto rival = newPanel(7, 191, 71, ZUDragNode::EnumFrameTypeLine);
    rival->setPosition(SX(279), SY(72));
    recordLabel(*rival, 11, 8, 50);
    recordLabel(*rival, 12, 8, 35);
    recordLabel(*rival, 13, 8, 20);
    recordLabel(*rival, 29, 8, 5);
    wnd->addChild(rival, 100, 7);
    auto rank = newPanel(14, 476, 46, ZUDragNode::EnumFrameTypeLine);
    rank->setPosition(SX(2), SY(268));
    recordLabel(*rank, 15, 8, 25);
    // Hidden until refreshHistory finds a file for the rank; the icon may be missing altogether,
    // hence the test.
    if (auto icon = addImageAt(*rank, "rank/new00771.pn", 16, {50, 20}, {24, 24})) icon->setIsVisible(false);
    recordLabel(*rank, 17, 80, 25);
    recordLabel(*rank, 18, 8, 5);
    recordLabel(*rank, 26, 60, 5);
    recordLabel(*rank, 27, 150, 5);
    recordLabel(*rank, 19, 300, 15);
    auto buy = ZUButton::button();
    setTitleImageIfPresent(*buy, "img/new00308.pn");
    buy->setContentSize({SX(14), SY(14)});
    buy->setPosition(SX(440), SY(15));
    // Shown by setWindow together with its handler, so it is never visible without one.
    buy->setIsVisible(false);
    rank->addChild(buy, 1, 24);
    wnd->addChild(rank, 1, 14);
    auto lower = newPanel(20, 406, 55, ZUDragNode::EnumFrameTypeLine);
    lower->setPosition(SX(2), SY(8));
    auto chat = ZUButton::button();
    setTitleImageIfPresent(*chat, "MainInterfaceImg/5000.pn");
    chat->setContentSize({SX(40), SY(40)});
    chat->setPosition(SX(5), SY(7));
    lower->addChild(chat, 1, 22);
    auto duels = ZUListBox::boxWithWidthHeight(SX(313), SY(34));
    duels->setPosition(SX(60), SY(10));
    lower->addChild(duels, 1, 23);
    wnd->addChild(lower, 1, 20);
    auto rules = ZUButton::button();
    setTitleImageIfPresent(*rules, "pk/new00721.pn");
    rules->setContentSize({SX(70), SY(24)});
    rules->setPosition(SX(410), SY(25));
    wnd->addChild(rules, 1, 21);
    auto close = ZUButton::button();
    setTitleImageIfPresent(*close, "kernal/close-normal.pn");
    close->setContentSize({SX(14), SY(14)});
    close->setPosition(SX(462), SY(302));
    wnd->addChild(close, 102, 25);
    return wnd;
}

void DuelTemple::Window() {
    // When the screen does not open there is no window to dress, so the rest is skipped.
    if (!m_screen.open<&DuelTemple::initControl, &DuelTemple::wndClose>(Screen::How::Frameless)) return;
    m_screen.bindEvent<&DuelTemple::showWin>();
    auto wnd = m_screen.window();
    wnd->setBackButtonVisibled(false);
    if (wnd->getChildByTag(kBackgroundTag))
        if (auto banner = NewImageNode("pk/new00719.png")) {
            banner->setAnchorPoint(ANCHOR_CENTER);
            banner->setPosition(wnd->getContentSize().width / 2, SY(300));
            wnd->addChild(banner, 1000);
        }
}

void DuelTemple::showWin(int, int event) {
    // The fill waits until the push has ended; up to then the labels are blank and the duel button
    // has no handler.
    if (event == LuaControllerEventPushEnded) setWindow();
}

void DuelTemple::setWindow() {
    const stHeroInfoData hero = m_HeroInfo.value_or(stHeroInfoData{});
    // Each step can fail: no portrait node, a profession outside 1-5 or no file. The portrait then
    // stays hidden.
    if (auto own = m_screen.find<ZUImage>(kOwnPortrait))
        if (const char* portrait = clanPortrait(hero.ucClan))
            if (const std::string& path = RES(portrait); !path.empty()) {
                own->setImage(path);
                own->setPosition(SX(23), own->getPosition().y);
                own->setScale(0.53);
                // The own side shows the picture mirrored; the strip on the other side uses the
                // same files unmirrored.
                own->setFlipX(true);
                own->setIsVisible(true);
            }
    setLabel(m_screen.at<ZULabel>(kOwnName), levelText(hero), color_orange);
    setLabel(m_screen.at<ZULabel>(kOwnClan), clanName(hero.ucClan), color_orange);
    setPlaceholders();
    setLabel(m_screen.at<ZULabel>(kRankCaption), L("str0547"));
    setLabel(m_screen.at<ZULabel>(kHonourCaption), L("str0522"));
    refreshHistory();
    if (auto buy = m_screen.at<ZUButton>(kBuy)) {
        if (const std::string& plus = RES("img/new00307.png"); !plus.empty()) buy->setBackgroundImage(plus);
        buy->setIsVisible(true);
        buy->luaSetSelectorOnClicked(on<&DuelTemple::sendBuyData>());
    }
    setDuelButton("str0548", on<&DuelTemple::sendPlayData>());
    m_screen.bind<&DuelTemple::Specifications>(kRules);
    m_screen.bind<&DuelTemple::openChat>(kChat);
    m_screen.bind<&DuelTemple::CloseWin>(kClose);
}

// The own record, rank strip and duel list from the stored records (name, level, profession and
// portrait stay as the fill left them).
void DuelTemple::refreshHistory() {
    // Also used by setWindow, so the first fill and a later history reply show the same. A missing
    // record gives zeros and empty texts.
    const stHeroInfoData hero = m_HeroInfo.value_or(stHeroInfoData{});
    setLabel(m_screen.at<ZULabel>(kOwnRecord), recordText(hero), color_green);
    setLabel(m_screen.at<ZULabel>(kOwnFlee), formatTextKey("str0552", hero.nFleeTimes), color_red);
    // Without a file for the rank number the icon keeps its picture and its visibility.
    if (auto icon = m_screen.find<ZUImage>(kRankIcon))
        if (const std::string& path = RES("rank/new00" + std::to_string(hero.nPicture) + ".pn"); !path.empty()) {
            icon->setImage(path);
            icon->setIsVisible(true);
        }
    setLabel(m_screen.at<ZULabel>(kRankName), hero.szMilitaryRank, color_orange);
    setLabel(m_screen.at<ZULabel>(kHonour), std::to_string(hero.dwPoint) + "/" + std::to_string(hero.dwTotalPoint), color_orange);
    setLabel(m_screen.at<ZULabel>(kSpare), "", color_orange);
    showFightsLeft(hero.nSurplusTimes);
    fillDuels();
}

void DuelTemple::fillDuels() {
    auto list = m_screen.at<ZUListBox>(kDuels);
    if (!list) return;
    // The rows are built anew from m_HistoryInfo, so a second history replaces the first instead
    // of adding to it.
    list->removeAllItems();
    const double width = list->getContentSize().width - SX(60);
    const std::string with = L("str0531"), won = L("str0532"), lost = L("str0533");
    for (const vecArenaHistory& h : m_HistoryInfo) {
        // For a win over Bo an hour ago the text reads "1 h ago, duel with *6Bo*0, won". A flag
        // other than 1 reads as lost.
        auto text = getItemTextNode(h.szPastTime + ", " + with + "*6" + h.szTargetName + "*0, " + (h.ucWinFlag == 1 ? won : lost), 0);
        if (!text) continue;
        auto row = ZUDragNode::node();
        row->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
        row->setFrameVisibled(false);
        row->setDragEnabled(false);
        // The height comes from the finished text, so a text that takes more room gets a higher
        // row.
        row->setContentSize({width, text->getContentSize().height + SY(1)});
        text->setAnchorPoint({0, 0});
        text->setPosition(0, 0);
        row->addChild(text);
        list->addItem(row);
    }
}

void DuelTemple::setPlaceholders() {
    // One word stands for the name, the level and the profession alike.
    const std::string unknown = L("str0529");
    setRival(unknown + " " + unknown, unknown, L("str0525"), L("str0553"));
}

void DuelTemple::freshPlayData() {
    if (!m_PlayInfo) return;
    setRival(levelText(*m_PlayInfo), clanName(m_PlayInfo->ucClan), recordText(*m_PlayInfo),
             formatTextKey("str0552", m_PlayInfo->nFleeTimes));
}

// Placeholders and a real opponent both come through here, so the four labels keep the same
// colours in either case.
void DuelTemple::setRival(const std::string& name, const std::string& clan, const std::string& record, const std::string& flee) {
    setLabel(m_screen.find<ZULabel>(kRivalName), name, color_orange);
    setLabel(m_screen.find<ZULabel>(kRivalClan), clan, color_orange);
    setLabel(m_screen.find<ZULabel>(kRivalRecord), record, color_green);
    setLabel(m_screen.find<ZULabel>(kRivalFlee), flee, color_red);
}

void DuelTemple::setDuelButton(const std::string& key, ClickHandler handler) {
    auto button = m_screen.find<ZUButton>(kDuelButton);
    // Replies reach this with the window closed too, and then there is no button to change. Title
    // and handler are set together, so one call is one state.
    if (!button) return;
    button->setTitle(L(key));
    button->luaSetSelectorOnClicked(std::move(handler));
}

void DuelTemple::restart() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // The old strip goes first, so that at most one node carries tag 50.
    wnd->removeChildByTag(kStripTag);
    std::array<std::string, 5> paths;
    for (size_t i = 0; i < paths.size(); ++i) paths[i] = RES(kPortraits[i]);
    // The first four pictures are required, the fifth may be missing. Without them no strip is
    // built, yet the placeholders below are still set.
    if (!paths[0].empty() && !paths[1].empty() && !paths[2].empty() && !paths[3].empty()) {
        std::vector<NodePtr> images;
        for (size_t i = 0; i < paths.size(); ++i) {
            if (paths[i].empty()) continue;
            auto img = ZUImage::imageWithFile(paths[i]);
            img->setScale(0.53);
            img->setTag(static_cast<int>(i + 1));
            images.push_back(img);
        }
        auto strip = AutoScrollNode::newAutoScrollNode({SX(382), SY(170)});
        strip->setAnchorPoint({0, 0});
        // From 340 all pictures found go in, five or four. Below that the strip stands further
        // left and takes four; at least four were found, so resize only cuts and never adds an
        // empty pointer.
        if (CLIENT_VERSION() >= kFiveStripVersion) {
            strip->setPosition(SX(290), SY(147));
            strip->setScrollNodeNewFight(images, 1);
        } else {
            strip->setPosition(SX(157), SY(147));
            images.resize(4);
            strip->setScrollNode1(images, 1);
        }
        strip->setDuratio(2);
        wnd->addChild(strip, 0, kStripTag);
    }
    setPlaceholders();
}

void DuelTemple::StartMarry() {
    // A strip left from an earlier pairing is replaced by a fresh one. The test comes before the
    // portrait step: on the first pairing there is no strip yet, and restart runs once, from that
    // step.
    if (m_screen.find(kStrip)) restart();
    if (NodePtr portrait = m_screen.find(kOpponentPortrait)) {
        portrait->removeFromParentAndCleanup(true);
        restart();
    }
    // restart leaves the strip still; only here does it begin to roll. There may be none if
    // pictures were missing.
    if (auto strip = m_screen.find<AutoScrollNode>(kStrip)) strip->startAutoScroll();
    // The title stays as in the ready state while the click does nothing until a reply changes the
    // button.
    setDuelButton("str0548", on<&DuelTemple::OnCheck>());
}

void DuelTemple::Specifications() {
    auto wnd = m_screen.window();
    // A second press while the panel stands adds no second one.
    if (!wnd || wnd->getChildByTag(kRulesTag)) return;
    auto panel = FrameWindow::frameWnd();
    panel->setContentSize({SX(360), SY(120)});
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2 + SY(50));
    auto text = ZUTextBox::boxWithWidthHeight(SX(330), SY(80));
    text->setParserDelegate(TextParser::getSingleton());
    text->setText(L("str0513"));
    text->setAnchorPoint(ANCHOR_CENTER);
    text->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    panel->addChild(text);
    panel->setCloseButtonVisibled(false);
    wnd->addChild(panel, 101, kRulesTag);
}

void DuelTemple::openChat() {
    if (ChatProcessor* chat = ChatProcessor::getSingleton()) chat->pushChatController();
}

void DuelTemple::CloseWin() {
    // With an opponent found the close goes through the question. Otherwise it closes at once, and
    // wndClose sends the cancel if m_Flag asks for it.
    if (m_Value == 1) {
        luashowConfirmationWindow(L("str0546"), WIN_YES_NO, on<&DuelTemple::onLeaveAnswer>());
        return;
    }
    m_screen.close();
}

void DuelTemple::onLeaveAnswer(int button) {
    // 1 is yes. Any other answer leaves the window and its state untouched.
    if (button != 1) return;
    // m_Flag was cleared when the opponent was found, so the close after this adds no cancel to
    // the leave request.
    sendLeaveData();
    m_screen.close();
}

void DuelTemple::wndClose() {
    // Must come before the reset below, which clears the flag it reads.
    if (m_Flag == 1) SendCancleMarry();
    m_Value = 0;
    m_Flag = 0;
    m_HeroInfo.reset();
    m_PlayInfo.reset();
    m_HistoryInfo.clear();
    g_DuelTemple_bBuyTimes = false;
    // From here a late history reply is stored but opens no window.
    g_DuelTemple_bisOpen = false;
}
