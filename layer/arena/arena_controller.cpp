// The arena message hub and the arena window 1012 (module `ArenaController`).
#include "layer/arena/arena_controller.h"

#include "host/game/battle_message.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "layer/arena/arena.h"
#include "layer/drill/drill.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/guildwar/guildwar.h"
#include "layer/honours/honours.h"
#include "layer/hud/hud.h"
#include "layer/player/player.h"
#include "layer/treasure/treasure.h"

#include <algorithm>
#include <array>

LAYER_MODULE(ArenaController);

namespace {

// May be null; refreshArenaControllerHufuTimes tests it before use.
ArenaController* module() { return layerModule<ArenaController>(); }

constexpr TagPath kBackground{"1"}, kPicture{"2"}, kRankArea{"3"}, kStreak{"3-1"}, kRank{"3-4"}, kPrestige{"3-5"};
constexpr TagPath kHeroRanking{"3-6"}, kCards{"3-21"}, kRankBackground{"3-302"}, kCounters{"7"}, kClearCd{"7-9"};
// kCoolDown is not found until initControl has run: it is the holder's path 7-15 followed by
// kCoolDownTag, the tag of the countdown added there.
constexpr TagPath kTimesLeft{"7-10"}, kBuyTimes{"7-11"}, kCoolDownHolder{"7-15"}, kCoolDown{"7-15-1"};
constexpr TagPath kAward{"20"}, kFights{"30"};

// The two nodes are templates in package 1012, loaded anew for each player card and each fight
// row.
constexpr int kArenaPackage = 1012, kCardNode = 101, kFightRowNode = 102;
constexpr int kCardInfoTag = 2, kCardNameTag = 3, kCardLevelTag = 4, kCardRankTag = 5;
constexpr int kRowBackgroundTag = 3, kRowLabelTag = 2;
// Tags given to nodes that this code adds itself. The picture and the cool-down can both use 1
// because they hang under different parents.
constexpr int kPictureTag = 1, kCoolDownTag = 1, kAwardCountDownTag = 999;
constexpr double kCardSpacing = 90, kCardBottom = 2;

// The hub's routes that re-post the body for the brawl window's subscribers.
struct Repost {
    uint32_t sub;
    uint32_t id;
};
// Each sub-action routed as Brawl needs a row here, because recvArenaInfo uses the row it finds
// without testing for the end of the table.
constexpr std::array<Repost, 9> kBrawlReposts{{
    {ARENASCRITP_PVPBATTLE_INFO, LuaData_ARENASCRITP_PVPBATTLE_INFO},
    {ARENASCRITP_PVPBATTLE_MAXWIN, LuaData_ARENASCRITP_PVPBATTLE_MAXWIN},
    {ARENASCRITP_PVPBATTLE_RESULT, LuaData_ARENASCRITP_PVPBATTLE_RESULT},
    {ARENASCRITP_PVPBATTLE_RESULT_END, LuaData_ARENASCRITP_PVPBATTLE_RESULT_END},
    {ARENASCRITP_PVPBATTLE_UPDATE_RESULT, LuaData_ARENASCRITP_PVPBATTLE_UPDATE_RESULT},
    {ARENASCRITP_PVPBATTLE_ADD_RESULT, LuaData_ARENASCRITP_PVPBATTLE_ADD_RESULT},
    {ARENASCRITP_PVPBATTLE_CLOSE_WND, LuaData_ARENASCRITP_PVPBATTLE_CLOSE_WND},
    {ARENASCRITP_PVPBATTLE_GAME_OVER, LuaData_ARENASCRITP_PVPBATTLE_GAME_OVER},
    {ARENASCRITP_PVPBATTLE_EVERYBODY_RESULT, LuaData_ARENASCRITP_PVPBATTLE_EVERYBODY_RESULT},
}};

// What a reply of the family does, by sub-action.
enum class Route : uint8_t { Rank, Players, History, Brawl, Spoils, Duel, Drill, AddPvpTimes, BattleLife };
struct HubRow {
    uint32_t sub;
    Route route;
};
// The array size must match the number of rows: a larger size would fill up with zero rows, and
// sub-action 0 would then count as Route::Rank. A sub-action without a row is reported as not
// handled.
constexpr std::array<HubRow, 30> kHubRoutes{{
    {ARENASCRITP_RANK_INFO, Route::Rank},
    {ARENASCRITP_PLAYER_LIST, Route::Players},
    {ARENASCRITP_HISTORY_LIST, Route::History},
    {ARENASCRITP_PVPBATTLE_INFO, Route::Brawl},
    {ARENASCRITP_PVPBATTLE_MAXWIN, Route::Brawl},
    {ARENASCRITP_PVPBATTLE_RESULT, Route::Brawl},
    {ARENASCRITP_PVPBATTLE_RESULT_END, Route::Brawl},
    {ARENASCRITP_PVPBATTLE_UPDATE_RESULT, Route::Brawl},
    {ARENASCRITP_PVPBATTLE_ADD_RESULT, Route::Brawl},
    {ARENASCRITP_PVPBATTLE_CLOSE_WND, Route::Brawl},
    {ARENASCRITP_PVPBATTLE_GAME_OVER, Route::Brawl},
    {ARENASCRITP_PVPBATTLE_EVERYBODY_RESULT, Route::Brawl},
    {ARENASCRIPT_TRIBEWAR_GIFT_LIST, Route::Spoils},
    {ARENASCRIPT_TRIBEWAR_GIFT_MEMBER, Route::Spoils},
    {ARENASCRITP_DUEL_USETINFO, Route::Duel},
    {ARENASCRITP_DUEL_LATELYINFO, Route::Duel},
    {ARENASCRITP_DUEL_RIVALINFO, Route::Duel},
    {ARENASCRITP_DUEL_OPENPAIR, Route::Duel},
    {ARENASCRITP_DUEL_CLOSEPAIR, Route::Duel},
    {ARENASCRITP_DUEL_AWARD, Route::Duel},
    {ARENASCRITP_DUEL_DAYMATCH, Route::Duel},
    {ARENASCRITP_YANWU_INFO, Route::Drill},
    {ARENASCRITP_YANWU_PLAYERINFO, Route::Drill},
    {ARENASCRITP_YANWU_PLAYERINFO_END, Route::Drill},
    {ARENASCRITP_YANWU_ADD, Route::Drill},
    {ARENASCRITP_YANWU_DEL, Route::Drill},
    {ARENASCRITP_YANWU_LATELYINFO, Route::Drill},
    {ARENASCRITP_YANWU_AWARDINFO, Route::Drill},
    {ARENASCRITP_ADD_PVP_TIMES, Route::AddPvpTimes},
    {ARENASCRITP_CHECK_BATTLE_LIFT, Route::BattleLife},
}};

// Null for a sub-action that is not in the table; otherwise a pointer into the constant table,
// which stays valid for the whole run.
const HubRow* routeOf(uint32_t sub) {
    auto it = std::find_if(kHubRoutes.begin(), kHubRoutes.end(), [sub](const HubRow& r) { return r.sub == sub; });
    return it == kHubRoutes.end() ? nullptr : &*it;
}

void sendCurLife(std::optional<int32_t> life) {
    // Without a life value nothing is sent, so the request stays unanswered while the hero is not
    // in a battle.
    if (!life) return;
    Request(_MSG_ARENA, ARENASCRITP_CHECK_BATTLE_LIFT).u32(static_cast<uint32_t>(*life)).send(false);
}

// Empty means that there is no hero, no battle or no fighter with the hero's id. That is kept
// apart from a life of 0, which is a real value and is sent.
std::optional<int32_t> heroBattleLife() {
    const Hero* hero = Hero::getSingleton();
    NewBattleMessage* battle = NewBattleMessage::getSingleton();
    if (!hero || !battle) return std::nullopt;
    const BattleFighter* fighter = battle->getFighterById(hero->getID());
    if (!fighter) return std::nullopt;
    return fighter->getCurLife();
}

}  // namespace

// ---------------------------------------------------------------- records

std::optional<ArenaRankInfo> ArenaRankInfo::initWithStream(ZUDataTransStream& s) {
    // The reads follow the order of the fields on the wire, so none can be moved or left out
    // without shifting the ones after it.
    ArenaRankInfo r;
    r.nRank = s.readInt();
    r.ucParticipantTimes = s.readInt();
    r.dwCoolTime = s.readInt();
    r.nContinueTimes = s.readInt();
    readAbsentText(s, r.szAwardMsg);
    r.dwTime = s.readInt();
    r.idPhoto = s.readInt();
    r.nPowerTime = s.readInt();
    // One test after the last read drops a cut-off reply whole; fillRankInfo then leaves the
    // window as it was instead of showing half a record.
    if (s.isShort()) return std::nullopt;
    return r;
}

stArenaPlayer stArenaPlayer::initWithStream(ZUDataTransStream& s) {
    stArenaPlayer p;
    p.idPlayer = s.readInt();
    readAbsentText(s, p.szName);
    // The level is read as a short between int and text fields; reading it as an int would shift
    // the rank and all that follows.
    p.usLevel = static_cast<uint16_t>(s.readShort());
    p.nRank = s.readInt();
    readAbsentText(s, p.szAward);
    p.nPhoto = s.readInt();
    return p;
}

std::optional<AllArenaPlayer> AllArenaPlayer::initWithStream(ZUDataTransStream& s) {
    AllArenaPlayer all;
    const uint8_t n = s.readByte();
    // A missing count gives no value at all, while a count of 0 gives an empty list.
    // fillOtherPlayerInfo ignores the first and clears the cards for the second.
    if (s.isShort()) return std::nullopt;
    readRecords(s, n, all.vecArenaPlayer);
    return all;
}

// Reads one fight, although the type's name suggests a list. It is handed to readRecords as the
// reader for each record of NearestArenaHistory.
vecArenaHistory readFightRecord(ZUDataTransStream& s) {
    vecArenaHistory h;
    h.idBattle = s.readInt();
    readAbsentText(s, h.szPastTime);
    h.ucRiseFightFlag = s.readByte();
    h.idTarget = s.readInt();
    readAbsentText(s, h.szTargetName);
    h.ucWinFlag = s.readByte();
    h.nOldRank = s.readInt();
    h.nNewRank = s.readInt();
    return h;
}

std::optional<NearestArenaHistory> NearestArenaHistory::initWithStream(ZUDataTransStream& s) {
    NearestArenaHistory all;
    const uint8_t n = s.readByte();
    // As with the players, a missing count is no value and a count of 0 is an empty history. While
    // the window is closed, either one still opens it from recvArenaInfo.
    if (s.isShort()) return std::nullopt;
    readRecords(s, n, all.list, readFightRecord);
    return all;
}

// ---------------------------------------------------------------- the globals

void ArenaController_openWnd() { Request(_MSG_ARENA, ARENASCRITP_RANK_INFO).send(false); }

void challengeView_sendBuyByHufuMsg() { Request(_MSG_ARENA, ARENASCRITP_ADD_PVP_TIMES).u8(0).send(); }

void refreshArenaControllerHufuTimes(uint32_t count) {
    if (auto* m = module()) m->refreshHufuTimes(count);
}

// ---------------------------------------------------------------- the hub

void ArenaController::load() {
    LAYER_NAME_IN(ARENASCRITP_RANK_INFO, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_PLAYER_LIST, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_HISTORY_LIST, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_BEGIN_FIGHT, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_CLEAR_CD, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_CLOSE_ARENA, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_ADD_PVP_TIMES, _MSG_ARENA);
    LAYER_NAME_IN(ARENASCRITP_CHECK_BATTLE_LIFT, _MSG_ARENA);
    // One handler takes the replies of this message family and sorts them by sub-action itself, so
    // a new reply needs a row in kHubRoutes, not another registration.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&ArenaController::recvArenaInfo>(), _MSG_ARENA, 0, nullptr);
    // The entries are registered apart from the message handler, so each is set up even when the
    // other's singleton is not there.
    if (Host* host = Host::current()) {
        host->registerEntry("ArenaController_openWnd", [] { ArenaController_openWnd(); });
        host->registerEntry("challengeView_sendBuyByHufuMsg", [] { challengeView_sendBuyByHufuMsg(); });
    }
}

// Routes a reply by its sub-action. While the arena window is closed, the rank and player replies
// are only stored, and the history reply is stored and then opens the window, so it has to come
// last. While the window is open, each of the three is drawn at once and not stored.
void ArenaController::recvArenaInfo() {
    // Closed before any test, so that a short or unknown reply also ends the wait.
    ZUActivityIndicator::close();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    // This takes the sub-action off the stream, so the readers below start at the reply's own
    // fields.
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    const HubRow* row = routeOf(sub);
    if (!row) {
        subActionNotHandled();
        return;
    }
    switch (row->route) {
        case Route::Rank: {
            auto info = ArenaRankInfo::initWithStream(*s);
            if (m_screen.isOpen()) fillRankInfo(info);
            else m_RankInfo = std::move(info);
            break;
        }
        case Route::Players: {
            auto players = AllArenaPlayer::initWithStream(*s);
            if (m_screen.isOpen()) fillOtherPlayerInfo(players);
            else m_OtherPlayerInfo = std::move(players);
            break;
        }
        case Route::History: {
            auto history = NearestArenaHistory::initWithStream(*s);
            if (m_screen.isOpen()) {
                fillArenaHistory(history);
            } else {
                // Stored before the window opens, because onEvent draws from the stored replies
                // once the window has been pushed.
                m_ArenaHistory = std::move(history);
                showArenaWnd();
            }
            break;
        }
        case Route::Brawl: {
            // The result is used without a test, which holds as long as kBrawlReposts lists each
            // sub-action routed here.
            auto it = std::find_if(kBrawlReposts.begin(), kBrawlReposts.end(), [sub](const Repost& r) { return r.sub == sub; });
            if (LuaData* data = LuaData::getSingleton()) data->setDataTransStream(it->id, s);
            break;
        }
        case Route::Spoils: setTrophieInfo(static_cast<int>(sub), *s); break;
        case Route::Duel:
            switch (sub) {
                case ARENASCRITP_DUEL_USETINFO: DuelTemple_revcHeroData(*s); break;
                case ARENASCRITP_DUEL_LATELYINFO: DuelTemple_revcHistoryData(*s); break;
                case ARENASCRITP_DUEL_RIVALINFO: DuelTemple_revcPlayData(*s); break;
                case ARENASCRITP_DUEL_OPENPAIR: DuelTemple_setCancleButton(); break;
                case ARENASCRITP_DUEL_CLOSEPAIR: DuelTemple_setOkButton(); break;
                case ARENASCRITP_DUEL_AWARD: DuelTemple_showAward(*s); break;
                // The only Duel sub-action left for this branch is ARENASCRITP_DUEL_DAYMATCH;
                // another one added to the route table would land here too unless it gets its own
                // case.
                default: DuelTemple_refreshFightTimes(*s); break;
            }
            break;
        case Route::Drill: recvDrill(sub, *s); break;
        case Route::AddPvpTimes: {
            const uint32_t count = s->readInt();
            // Tested before the first display is touched, so a cut-off reply changes none of them.
            if (s->isShort()) return;
            refreshDuelTempleHufuTimes(count);
            refreshArenaControllerHufuTimes(count);
            refreshChallengeViewHufuTimes(count);
            Mystical::refreshRobTimes();
            yanwu1_buy_hufu(count);
            break;
        }
        // The server asks under the same sub-action that carries the answer, and the request has
        // no fields to read.
        case Route::BattleLife: sendCurLife(heroBattleLife()); break;
    }
}

// ---------------------------------------------------------------- window 1012

void ArenaController::showArenaWnd() {
    // The event handler is bound only once the window has opened; it is what fills the window, so
    // without it the window would stay at its bare layout.
    if (!m_screen.open<&ArenaController::initControl, &ArenaController::ArenaWndClose>(Screen::How::BottomToTop)) return;
    m_screen.bindEvent<&ArenaController::onEvent>();
}

// Builds the window and its fixed parts only; the texts, cards and fights come later from onEvent.
// Returns null when the layout or the cool-down node can't be made.
std::shared_ptr<ZUWindow> ArenaController::initControl() {
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(kArenaWindowTag);
    if (!wnd) return nullptr;
    if (const std::string title = RES("img/new00312.png"); !title.empty()) wnd->setTitleWithImage(title);
    wnd->setBackgroundColor(colorWindowRedBG());
    if (auto hero = at<ZUButton>(wnd.get(), kHeroRanking)) {
        hero->setButtonType(ZUButton::EnumBtnType9Atlas);
        hero->luaSetSelectorOnClicked(on<&ArenaController::onHeroRanking>());
    }
    // The low order puts the background behind its sibling nodes, whatever their place in the
    // layout.
    if (NodePtr background = find(wnd, kBackground)) wnd->reorderChild(background, -1000);
    auto picture = at<ZUDragNode>(wnd.get(), kPicture);
    auto rank = at<ZUDragNode>(wnd.get(), kRankArea);
    auto counters = at<ZUDragNode>(wnd.get(), kCounters);
    // Framing, the two counter buttons and the cool-down are set up only when all three areas are
    // found; otherwise the window is still returned, without them.
    if (picture && rank && counters) {
        for (const auto& framed : {picture, rank}) {
            framed->setFrameType(ZUDragNode::EnumFrameTypeLine);
            framed->setFrameVisibled(true);
            framed->setDragEnabled(false);
        }
        counters->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
        counters->setFrameVisibled(false);
        counters->setDragEnabled(false);
        auto clear = at<ZUButton>(wnd.get(), kClearCd);
        auto buy = at<ZUButton>(wnd.get(), kBuyTimes);
        NodePtr holder = find(wnd, kCoolDownHolder);
        if (clear && buy && holder) {
            clear->luaSetSelectorOnClicked(on<&ArenaController::onClearCd>());
            buy->setTitle(L("str30185"));
            buy->setTitleFontSize(F(12));
            buy->luaSetSelectorOnClicked(on<&ArenaController::onBuyTimes>());
            // The cool-down is made here in code and not taken from the layout. Its place and tag
            // must give the path kCoolDown, by which fillRankInfo finds it to set the time.
            auto coolDown = newCountDownNode();
            if (!coolDown) return nullptr;
            coolDown->setPosition(0, 0);
            holder->addChild(coolDown, 0, kCoolDownTag);
        }
        if (NodePtr back = find(wnd, kRankBackground)) {
            const ZUSize have = back->getContentSize(), want = rank->getContentSize();
            // Stretches the background over the rank area: a width of 100 in an area of 250 gives
            // a scale of 2.5. The tests keep a picture without size from causing a division by
            // zero.
            if (have.width > 0) back->setScaleX(want.width / have.width);
            if (have.height > 0) back->setScaleY(want.height / have.height);
        }
    }
    return wnd;
}

void ArenaController::onEvent(int, int event) {
    // The other window events are ignored, so the stored replies are drawn once the opening move
    // has ended.
    if (event != LuaControllerEventPushEnded) return;
    fillRankInfo(m_RankInfo);
    fillOtherPlayerInfo(m_OtherPlayerInfo);
    fillArenaHistory(m_ArenaHistory);
    // ArenaWndClose reads this flag to choose between restarting the beginner's guide and ending
    // the arena step.
    setRestartGuideFlag(GUIDE_TYPE_AREAN, true);
    showGuideStep(GUIDE_TYPE_AREAN, 4, 4);
}

// Forgets the stored replies and the lists made from them, then tells the server that the window
// is closed. Kept fights would otherwise be merged into the history at the next opening, and kept
// replies could be drawn in place of ones that came in short.
void ArenaController::ArenaWndClose() {
    m_ArenaPlayer.clear();
    m_listArenaHistory.clear();
    m_RankInfo.reset();
    m_OtherPlayerInfo.reset();
    m_ArenaHistory.reset();
    Request(_MSG_ARENA, ARENASCRITP_CLOSE_ARENA).send(false);
    // A flag that was never set counts as false.
    if (getRestartGuideFlag(GUIDE_TYPE_AREAN).value_or(false)) restartBeginnerGuide();
    else showGuideStep(GUIDE_TYPE_AREAN, -1);
    GuidePoint_FreeChData1();
}

void ArenaController::fillRankInfo(const std::optional<ArenaRankInfo>& info) {
    if (!info) return;
    auto times = m_screen.at<ZULabel>(kTimesLeft);
    auto rank = m_screen.at<ZULabel>(kRank);
    auto streak = m_screen.at<ZULabel>(kStreak);
    auto award = m_screen.at<ZULabel>(kAward);
    auto wnd = m_screen.window();
    // All the main labels must be there before the first one is written, so these values change
    // together or not at all.
    if (!times || !rank || !streak || !award || !wnd) return;
    if (auto coolDown = m_screen.find<CountDownNode>(kCoolDown)) coolDown->setTime(countDownSeconds(info->dwCoolTime));
    setLabel(streak, L("str2023") + " " + std::to_string(info->nContinueTimes), color_yellow);
    setLabel(times, formatTextKey("str30187", info->ucParticipantTimes));
    setLabel(rank, L("str0016") + std::to_string(info->nRank), color_yellow);
    setLabel(award, info->szAwardMsg, color_yellow);
    // Removed before the time is tested: a reply with time 0 then leaves no old countdown running,
    // and any other reply does not put a second one on top of the first.
    wnd->removeChildByTag(kAwardCountDownTag);
    if (info->dwTime != 0) {
        if (auto countDown = newCountDownNode(countDownSeconds(info->dwTime), DisplayTimeType_Hour_Minute_Second)) {
            // The countdown begins where the award label ends: an x of 20 and a width of 100 put
            // it at 120.
            countDown->setPosition(award->getPosition().x + award->getContentSize().width, award->getPosition().y);
            wnd->addChild(countDown, 0, kAwardCountDownTag);
        }
    }
    auto prestige = m_screen.at<ZULabel>(kPrestige);
    if (!prestige) return;
    // Prestige is not part of the reply; it is read from the hero at the time of drawing, and
    // shown as 0 while there is no hero or no hero info.
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* heroInfo = hero ? hero->getHeroInfo() : nullptr;
    setLabel(prestige, L("str0017") + std::to_string(heroInfo ? heroInfo->nPrestige : 0), color_yellow);
    // The NPC picture goes in the framed node 2, in place of the one shown before.
    if (auto frame = m_screen.find(kPicture)) {
        frame->removeChildByTag(kPictureTag);
        if (auto picture = NewImageNode("img/" + std::to_string(info->idPhoto) + ".png")) {
            picture->setFlipX(true);
            picture->setAnchorPoint({0.5, 0.5});
            picture->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addChild(picture, 0, kPictureTag);
        }
    }
}

// Rebuilds the cards from scratch. A player's place in the reply, counted from 1, is the tag of
// both buttons on the card and is what getArenaPlayer takes, so m_ArenaPlayer must be rebuilt
// together with the cards.
void ArenaController::fillOtherPlayerInfo(const std::optional<AllArenaPlayer>& players) {
    if (!players) return;
    auto cards = m_screen.at(kCards);
    if (!cards) return;
    cards->removeAllChildrenWithCleanup();
    if (auto back = NewImageNode("img/new00314.jpg")) {
        back->setAnchorPoint({0, 0});
        back->setPosition(0, 0);
        cards->addChild(back);
    }
    m_ArenaPlayer.clear();
    m_ArenaPlayer.reserve(players->vecArenaPlayer.size());
    const double figureScale =
        currentDeviceType() == ZU_DEVICE_TYPE_960x540 || currentDeviceType() == ZU_DEVICE_TYPE_800x480 ? 0.7 : 1.0;
    const std::string levelText = L("str0013");
    const std::string& infoImage = RES("img/new00304.png");
    int index = 0;
    for (const stArenaPlayer& p : players->vecArenaPlayer) {
        // Counted before any card can be skipped, so a card that fails to build leaves a gap and
        // the later ones keep their place and number.
        ++index;
        NodePtr card = ZUFunction::getUiByZipAndId(kArenaPackage, kCardNode);
        if (!card) continue;
        auto info = at<ZUButton>(card, kCardInfoTag);
        auto name = at<ZULabel>(card, kCardNameTag);
        auto level = at<ZULabel>(card, kCardLevelTag);
        auto rank = at<ZULabel>(card, kCardRankTag);
        if (!info || !name || !level || !rank) continue;
        card->setAnchorPoint({0, 0});
        // The first card stands at 0, the second at 90, the third at 180.
        card->setPosition(kCardSpacing * (index - 1), kCardBottom);
        name->setString(p.szName);
        level->setString(levelText + std::to_string(p.usLevel) + " ");
        rank->setString(std::to_string(p.nRank));
        // Fills the places of skipped cards with empty ones. If card 2 failed, the list holds one
        // player when card 3 comes; it grows to two and player 3 goes into element 2, where
        // getArenaPlayer(3) looks.
        m_ArenaPlayer.resize(static_cast<size_t>(index - 1));
        m_ArenaPlayer.emplace_back(p);
        // The figure and the challenge button share this point, the middle of the card's lower
        // part, so a tap on the figure lands on the button.
        const ZUPoint foot{card->getContentSize().width / 2, SY(17)};
        if (LookfaceParser* looks = LookfaceParser::getSingleton())
            if (auto figure = looks->getAnimationByLookfaceAndIndex(static_cast<int>(p.nPhoto), dirAction_Stand)) {
                figure->setScale(figureScale);
                figure->setAnchorPoint({0.5, 0});
                figure->setPosition(foot.x, foot.y);
                card->addChild(figure);
            }
        auto fight = newButton();
        fight->setContentSize({SX(50), SY(85)});
        fight->setAnchorPoint({0.5, 0});
        fight->setPosition(foot.x, foot.y);
        fight->luaSetSelectorOnClicked(on<&ArenaController::onChallenge>());
        // Order 1 puts the button above the figure, which is added with the default order. The tag
        // is the number that onChallenge receives.
        card->addChild(fight, 1, index);
        // The information button takes the same tag; it goes after the challenge button, so that
        // the card's path by tag (the challenge guide's "1012-3-21-101-1") finds the challenge.
        if (!infoImage.empty()) info->setTitleImage(infoImage);
        // Taken out without cleanup because it goes straight back in; the shared pointer keeps it
        // alive in between.
        card->removeChild(info, false);
        card->addChild(info, info->getZOrder(), index);
        info->luaSetSelectorOnClicked(on<&ArenaController::onViewPlayer>());
        // The cards all carry the same tag, so players are told apart by the tags of the buttons
        // and not by the card.
        cards->addChild(card, 0, kCardNode);
    }
}

// Puts the new fights in front of those already listed and redraws the rows. Without a history the
// rows are redrawn from the kept list; an empty one adds nothing.
void ArenaController::fillArenaHistory(const std::optional<NearestArenaHistory>& history) {
    auto list = m_screen.at<ZUListBox>(kFights);
    if (!list) return;
    list->removeAllItems();
    list->setScrollVertical(false);
    if (history) {
        // The record's fights, last first, go in front; only the four the window shows are kept.
        std::vector<vecArenaHistory> shown;
        shown.reserve(kShownFights);
        // Read from the back because the latest fight comes last in the reply. With A, B in the
        // reply and C, D, E kept, the list becomes B, A, C, D and E drops out.
        for (auto it = history->list.rbegin(); it != history->list.rend() && shown.size() < kShownFights; ++it)
            shown.push_back(*it);
        for (const vecArenaHistory& h : m_listArenaHistory) {
            if (shown.size() >= kShownFights) break;
            shown.push_back(h);
        }
        // Replaced only after the loop above, which still reads the old list.
        m_listArenaHistory = std::move(shown);
    }
    for (const vecArenaHistory& h : m_listArenaHistory) {
        NodePtr row = ZUFunction::getUiByZipAndId(kArenaPackage, kFightRowNode);
        // The rows share one template, so if it can't be loaded for this row, the rest are given
        // up as well.
        if (!row) return;
        // The template's label only marks the place; the text goes into a node of its own at the
        // same position.
        NodePtr label = find(row, kRowLabelTag);
        if (!label) return;
        if (NodePtr back = find(row, kRowBackgroundTag)) {
            const double w = back->getContentSize().width;
            if (w > 0) back->setScaleX(row->getContentSize().width / w);
        }
        std::string text = h.szPastTime;
        // The flag decides the sentence order: for 1 the opponent's name follows the phrase,
        // otherwise it comes before it.
        if (h.ucRiseFightFlag == 1) text += L("str0018") + h.szTargetName + ", ";
        else text += " *6" + h.szTargetName + L("str0019");
        text += L(h.ucWinFlag == 1 ? "str0020" : "str0021");
        if (auto node = getItemTextNode(text, 0)) {
            node->setPosition(label->getPosition().x, label->getPosition().y);
            row->addChild(node);
        }
        if (auto framed = ZUTypeCast::castNodeToDragNode(row)) {
            framed->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
            framed->setFrameVisibled(false);
            framed->setDragEnabled(false);
        }
        list->addItem(row);
    }
}

void ArenaController::refreshHufuTimes(uint32_t count) {
    // The count is not stored for a closed window; the next opening asks for the rank info, which
    // brings the number again.
    if (!m_screen.isOpen()) return;
    setLabel(m_screen.at<ZULabel>(kTimesLeft), formatTextKey("str30187", count));
}

// Takes the card number from 1 up, as the buttons carry it; null for a number out of range or a
// skipped card. The pointer reaches into m_ArenaPlayer, so it must not be kept past the next
// player reply or the closing of the window.
const stArenaPlayer* ArenaController::getArenaPlayer(int index) const {
    // The test for less than 1 comes first, so a negative number is never cast to a huge unsigned
    // one.
    if (index < 1 || static_cast<size_t>(index) > m_ArenaPlayer.size()) return nullptr;
    const auto& p = m_ArenaPlayer[static_cast<size_t>(index - 1)];
    return p ? &*p : nullptr;
}

void ArenaController::onViewPlayer(int tag) {
    const stArenaPlayer* p = getArenaPlayer(tag);
    if (!p) return;
    ViewPlayInfo_sendData(p->idPlayer, 0, "");
    showGuideStep(GUIDE_TYPE_AREAN, -1);
}

// A hero in a team, leading it or not, is asked to leave it first; otherwise the challenge goes
// out at once.
void ArenaController::onChallenge(int tag) {
    const Hero* hero = Hero::getSingleton();
    if (hero && (hero->iSATeamLeader() || hero->isATeamMember())) {
        // The answer to the question brings only the button number, so the chosen card is kept
        // here for onLeaveTeam.
        m_tmpTag = tag;
        luashowConfirmationWindow(L("str3172"), WIN_YES_NO, on<&ArenaController::onLeaveTeam>());
        return;
    }
    challenge(tag);
}

void ArenaController::onLeaveTeam(int button) {
    // Any button but 1 leaves the team as it is and starts no fight.
    if (button != 1) return;
    // Sent ahead of the challenge, so the server gets the request to leave before the request to
    // fight; no reply is awaited in between.
    Request(_MSG_TEAM, MSG_TEAM_LEAVE).send();
    challenge(m_tmpTag);
}

void ArenaController::challenge(int index) {
    // Counted before the player is looked up, so a tap counts for the guide even when the number
    // gives no player.
    GuidePoint_LuaAddCount(8, 2);
    const stArenaPlayer* p = getArenaPlayer(index);
    if (!p) return;
    Request(_MSG_ARENA, ARENASCRITP_BEGIN_FIGHT).u32(p->idPlayer).send();
}

// The shown cool-down is not changed here; it follows when a rank reply reaches fillRankInfo.
void ArenaController::onClearCd() { Request(_MSG_ARENA, ARENASCRITP_CLEAR_CD).u8(0).u8(0).send(); }
// The number of attempts on display stays until the server's reply brings the new count to
// recvArenaInfo.
void ArenaController::onBuyTimes() { challengeView_sendBuyByHufuMsg(); }
void ArenaController::onHeroRanking() { RankInterface_sendConData(); }
