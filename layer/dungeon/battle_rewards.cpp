// The stage settlement 7025 and its chest window 7026, on the battle node.
#include "layer/dungeon/battle_rewards.h"

#include "host/game/battle_message.h"
#include "host/game/lookface.h"
#include "host/game/sound.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/navigation.h"
#include "host/sys/scheduler.h"
#include "layer/dungeon/dungeon.h"
#include "layer/dungeon/game_copy_controller.h"
#include "layer/dungeon/settlement_parts.h"
#include "layer/framework/look.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/event/event.h"
#include "layer/guide/guide.h"

#include <algorithm>

// Both modules are reached through the two helpers below, and each use checks the pointer first,
// so a module that is not loaded turns the call into nothing.
LAYER_MODULE(BattleRewards);
LAYER_MODULE(BattleRewards1);

namespace {

// Full marks for the kill and the time score. The report asks for exactly this value, the window
// for this value or more.
constexpr int32_t kFullScore = 10000;
constexpr const char* kChestImage = "img/img7102.png";
// Kill, time and life, in the order of the flags in ControlOperating. actionEnd reveals the rows
// in the same order, so a new order here must be made there too.
constexpr int kRowTags[] = {7, 8, 9};
constexpr int kOverlayTag = 2000, kChestTag = 1000, kFallingTag = 1001, kTapTag = 999;
constexpr int kDoubleExpVersionGate = 326;  // in this version a team member's time star is not shown
constexpr double kWndW = 480, kWndH = 320;
constexpr ZUColor kWhite{255, 255, 255, 255};
constexpr ZUColor kRed{255, 0, 0, 255};

BattleRewards* rewards() { return layerModule<BattleRewards>(); }
BattleRewards1* chest() { return layerModule<BattleRewards1>(); }

using settlement::addImage;
using settlement::kBurstSound;
using settlement::kBurstTag;
using settlement::kDim;
using settlement::kLit;


// The life flag: the hero's fighter at 90 percent of the hero's life or more.
bool lifeStar() {
    const Hero* h = Hero::getSingleton();
    NewBattleMessage* battle = NewBattleMessage::getSingleton();
    if (!h || !battle) return false;
    const HeroInfo* info = h->getHeroInfo();
    BattleFighter* fighter = battle->getFighterById(h->getID());
    // A maximum of 0 has to be refused here, as 0 * 10 >= 0 * 9 would otherwise grant the star.
    if (!info || !fighter || info->nMaxLife <= 0) return false;
    // Multiplying both sides avoids a rounding division: with a maximum of 1000, life 900 gives
    // 9000 >= 9000 and passes, 899 gives 8990 and fails. The 64-bit casts keep large lives from
    // overflowing.
    return static_cast<int64_t>(fighter->getCurLife()) * 10 >= static_cast<int64_t>(info->nMaxLife) * 9;
}

}  // namespace

// ---- records

std::optional<stCopyTreasure> stCopyTreasure::read(ZUDataTransStream& s) {
    // The record is built in a local and handed out only when every part was read, so a caller
    // never sees half a chest.
    stCopyTreasure r;
    r.ucItemAmount = static_cast<uint8_t>(s.readByte());
    const size_t items = readRecords(s, r.ucItemAmount, r.itemAward, [](ZUDataTransStream& in) {
        stItemAward4 a;
        a.idItemType = in.readInt();
        a.usNum = static_cast<uint16_t>(in.readShort());
        return a;
    });
    // The fixed fields follow the items directly, so with fewer items than announced there is
    // nothing meaningful left to read.
    if (items != r.ucItemAmount) return std::nullopt;
    // The order of this list is the order on the wire. All nine have the same width, so swapping
    // two would swap their values without any error.
    for (int32_t* f : {&r.BonusExp, &r.BonusMoney, &r.BonusEmoney, &r.BonusGodExp, &r.BonusProffer, &r.nBonusReputation,
                       &r.nBonusSynMoney, &r.nBonusSynContribute, &r.nBonusTired})
        *f = s.readSignedInt();
    r.ucAmount = static_cast<uint8_t>(s.readByte());
    // Checked before ucAmount is used, so a count taken from beyond the end never becomes a list
    // length.
    if (s.isShort()) return std::nullopt;
    if (!readAllRecords(s, r.ucAmount, r.stAwardCurr) || s.isShort()) return std::nullopt;
    return r;
}

// A short stream is not noticed here; FinishAllScore tests it for the table as a whole. The ninth
// field is nBonusBattleHonor, where stCopyTreasure has nBonusTired.
stScoreBonus stScoreBonus::initWithStream(ZUDataTransStream& s) {
    stScoreBonus r;
    for (int32_t* f : {&r.BonusExp, &r.BonusMoney, &r.BonusEmoney, &r.BonusGodExp, &r.BonusProffer, &r.nBonusReputation,
                       &r.nBonusSynMoney, &r.nBonusSynContribute, &r.nBonusBattleHonor})
        *f = s.readSignedInt();
    return r;
}

// ---- the chest window 7026

void BattleRewards1::setCurCopyTreasure(int mark) {
    // Marks count from 1, so mark 3 takes index 2. With only two chests mark 3 leaves no current
    // chest, and the window then shows neither money nor item. The record is copied, so later
    // changes to the list do not reach it.
    if (mark >= 1 && static_cast<size_t>(mark) <= m_allCopyTreasure.size())
        copyTreasure = m_allCopyTreasure[static_cast<size_t>(mark) - 1];
    else
        copyTreasure.reset();
}

std::shared_ptr<ZUWindow> BattleRewards1::showBattleRewardsWnd() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kChestWndTag);
    wnd->setContentSize({SX(300), SY(260)});
    wnd->setPosition(SX(91), SY(30));
    wnd->setFrameVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setBackButtonVisibled(false);
    wnd->setAutoCloseOnTouchSpace(false);
    // Closing also empties the chest list, so the next stage needs its records delivered again.
    wnd->luaSetSelectorOnClose(on<&BattleRewards1::wndCloss>());
    addImage(*wnd, 1, "img/img7104.png", {SX(150), SY(130)});
    auto sure = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    sure->setContentSize({SX(72), SY(30)});
    sure->setAnchorPoint({0.5, 0});
    sure->setPosition(SX(150), SY(10));
    setTitleImageIfPresent(*sure, "img/new00024.png");
    // The button lies at depth 3, above the tap area at depth 2. Both run the same handler.
    wnd->addChild(sure, 3, 2);
    addLabel(*wnd, "", 15, 150, 150, kWhite, 3);
    addLabel(*wnd, "", 15, 150, 120, kWhite, 4);
    auto tap = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    tap->setContentSize(SCREEN_SIZE());
    tap->setAnchorPoint(ANCHOR_CENTER);
    tap->setPosition(SX(150), SY(130));
    wnd->addChild(tap, 2, 888);
    m_wnd = wnd;
    // Comes last because the buttons and labels are looked up by tag and must already be children.
    ControlOperating(*wnd);
    return wnd;
}

void BattleRewards1::ControlOperating(ZUWindow& wnd) {
    // Captures nothing, so it does not depend on this module or window. It keeps no record of
    // earlier taps: two taps send two requests.
    auto leave = [](int) {
        if (NewBattleMessage* battle = NewBattleMessage::getSingleton()) battle->sendLeaveCopyMapMessage();
        GuidePoint_Award_Clear();
    };
    for (int tag : {2, 888})
        if (auto b = at<ZUButton>(&wnd, tag)) b->luaSetSelectorOnClicked(leave);
    // The buttons are wired before this return, so the player can leave even when there is no
    // chest to show.
    if (!copyTreasure) return;
    if (auto money = at<ZULabel>(&wnd, 3)) {
        money->setString(L("str6157") + "+" + std::to_string(copyTreasure->BonusMoney));
        money->setPosition(money->getPosition().x - SX(17), money->getPosition().y);
        // Measured from the label after its shift, so the icon ends 17 + 60 = 77 units left of
        // where the label was created.
        addImage(wnd, 0, "img/2001001.png", {money->getPosition().x - SX(60), money->getPosition().y});
    }
    if (copyTreasure->itemAward.empty()) return;
    const TableParser* table = TableParser::getSingleton();
    // Only the first item gets a line. A type the table does not know leaves the line empty while
    // the money stays.
    const ItemInfoRecord* item = table ? table->getItemInfoByKey(copyTreasure->itemAward.front().idItemType) : nullptr;
    if (!item) return;
    if (auto line = at<ZULabel>(&wnd, 4)) {
        line->setString(item->name);
        line->setPosition(line->getPosition().x - SX(17), line->getPosition().y);
        const std::string icon = "item/" + std::to_string(item->icon) + ".jpg";
        addImage(wnd, 0, icon.c_str(), {line->getPosition().x - SX(60), line->getPosition().y});
    }
}

void BattleRewards1::wndCloss() {
    m_wnd.reset();
    m_allCopyTreasure.clear();
    copyTreasure.reset();
}

// ---- the settlement 7025

int BattleRewards_showBattleRewardsWnd() {
    // Both kinds must hold for the settlement to be skipped, and then no report goes out either. A
    // map of one kind alone carries on.
    if (dungeon::isKindOfMap(MAPTYPE_COPYMAP) && dungeon::isKindOfMap(MAPTYPE_BOSS_MAP)) return 1;
    if (auto* m = rewards()) {
        // The report goes first and does not depend on the window, so it is sent even when there
        // is no battle node to show the settlement on.
        m->sendBattleRewardsMsg();
        m->showBattleRewardsWnd();
    }
    return 1;
}

void BattleRewards_FinishAllScore(ZUDataTransStream& s) {
    if (auto* m = rewards()) m->FinishAllScore(s);
}

void BattleRewards::FinishAllScore(ZUDataTransStream& s) {
    const uint32_t count = s.readByte();
    if (s.isShort()) return;
    // Rows are collected apart and moved in at the end, so a cut reply leaves the earlier table
    // standing.
    std::vector<stScoreBonus> rows;
    if (!readAllRecords(s, count, rows) || s.isShort()) return;  // a cut table is dropped whole
    m_struScore = std::move(rows);
}

// Counts afresh instead of sharing the window's number, which may be 0 and may use a replaced time
// score. Here the result lies between 1 and 3: kill 10001, time 10000 and low life give 1, since
// the scores are compared for equality.
int BattleRewards::reportStars() {
    NewBattleMessage* battle = NewBattleMessage::getSingleton();
    int stars = 0;
    if (battle && battle->getScoreTime() == kFullScore) ++stars;
    if (battle && battle->getScoreKill() == kFullScore) ++stars;
    if (lifeStar()) ++stars;
    return std::max(stars, 1);
}

void BattleRewards::sendBattleRewardsMsg() {
    Request(_MSG_INSTANCE, ACTION_FINISH_NEW_SCORE).u32(static_cast<uint32_t>(reportStars())).send();
}

// Builds only the frame: the rating and the rows are images without a picture and the reward text
// is empty until ControlOperating fills them. It serves both ways of showing the window.
std::shared_ptr<ZUWindow> BattleRewards::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kSettlementTag);
    wnd->setContentSize({SX(kWndW), SY(kWndH)});
    wnd->setFrameVisibled(false);
    wnd->setBackButtonVisibled(false);
    wnd->luaSetSelectorOnClose(on<&BattleRewards::wndCloss>());
    const ZUSize screen = SCREEN_SIZE();
    if (auto bg = addImage(*wnd, 1, "2.0/begin/new00944.png", {SX(kWndW / 2), SY(kWndH / 2)})) bg->setContentSize(screen);
    addImage(*wnd, 2, "2.0/begin/new00940.png", {SX(kWndW / 2), SY(kWndH)}, {0.5, 1});
    addImage(*wnd, 3, "2.0/fight/new01019.png", {SX(kWndW), 0}, ANCHOR_RIGHT_BOTTOM);
    auto portrait = makeNode<ZUImage>();
    portrait->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    portrait->setPosition(0, 0);
    wnd->addChild(portrait, 1, 4);
    addImage(*wnd, 5, "2.0/fight/new01018.png", {SX(300), SY(150)});
    auto rating = makeNode<ZUImage>();
    rating->setAnchorPoint(ANCHOR_CENTER);
    rating->setPosition(SX(380), SY(230));
    wnd->addChild(rating, 2, 6);
    for (int i = 0; i < 3; ++i) {
        auto row = makeNode<ZUImage>();
        row->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        // The rows stand at heights 170, 140 and 110, kill on top.
        row->setPosition(SX(330), SY(170 - 30 * i));
        wnd->addChild(row, 2, kRowTags[i]);
    }
    addLabel(*wnd, "", 15, 360, 60, kWhite, 12);
    addImage(*wnd, 14, "2.0/fight/new01022.png", {SX(kWndW / 2), SY(kWndH)}, {0.5, 1});
    return wnd;
}

// With a map layer the window becomes a child of the battle node, and without that node nothing is
// shown. Only when there is no map layer at all is it pushed as a screen of its own.
void BattleRewards::showBattleRewardsWnd() {
    if (MapLayer* map = MapLayer::getSingleton()) {
        NodePtr battle = map->getNewBattleManager();
        if (!battle) return;
        std::shared_ptr<ZUWindow> wnd = initControl();
        if (!wnd) return;
        // Must be set before ControlOperating starts the slide, because the animation handlers
        // find the window through m_wnd and do nothing when it is empty.
        m_wnd = wnd;
        ControlOperating(*wnd);
        wnd->setAnchorPoint(ANCHOR_CENTER);
        wnd->setPosition(battle->getContentSize().width / 2, battle->getContentSize().height / 2);
        battle->addChild(wnd, 10, kSettlementTag);
        wnd->setCloseButtonVisibled(false);
        wnd->setAutoCloseOnTouchSpace(false);
        return;
    }
    // Pushed whatever stands, as a second settlement may be.
    m_screen.forget();
    if (!m_screen.open<&BattleRewards::initControl>()) return;
    std::shared_ptr<ZUWindow> wnd = m_screen.window();
    m_wnd = wnd;
    ControlOperating(*wnd);
    wnd->setCloseButtonVisibled(false);
}

// Reads scores, reward table and chest list once, so replies that arrive later do not change a
// window already open.
void BattleRewards::ControlOperating(ZUWindow& wnd) {
    NewBattleMessage* battle = NewBattleMessage::getSingleton();
    const int32_t kill = battle ? battle->getScoreKill() : 0;
    int32_t time = battle ? battle->getScoreTime() : 0;
    const bool life = lifeStar();
    const Hero* h = Hero::getSingleton();
    // 3000 is below the full score, so the time row goes dim and the reward drops a row. The
    // report was sent with the real score: a fight that reports three stars shows two here.
    if (CLIENT_VERSION() == kDoubleExpVersionGate && h && h->isATeamMember() && !h->iSATeamLeader()) time = 3000;

    settlement::slidePortraitIn(wnd, on<&BattleRewards::actionMoveEnd>());
    settlement::addDoubleExpBadge(wnd);

    int stars = 0;
    const bool met[] = {kill >= kFullScore, time >= kFullScore, life};
    for (int i = 0; i < 3; ++i) {
        if (met[i]) ++stars;
        if (auto row = at<ZUImage>(&wnd, kRowTags[i])) {
            row->setImage(RES(met[i] ? kLit : kDim));
            // Hidden until actionEnd reveals it, after the burst played on it.
            row->setIsVisible(false);
            row->setScale(0.7);
        }
    }
    int64_t exp = 0, merit = 0;
    // Three stars take row 0, two take row 1, one or none take row 2. If the table has no such row
    // both amounts stay 0, so one star with two rows reads as +0.
    const size_t rowIndex = stars == 3 ? 0 : stars == 2 ? 1 : 2;
    if (m_struScore.size() > rowIndex) {
        exp = m_struScore[rowIndex].BonusExp;
        merit = m_struScore[rowIndex].nBonusBattleHonor;
    }
    if (auto text = at<ZULabel>(&wnd, 12))
        text->setString(merit > 0 ? L("str0192") + "+" + std::to_string(exp) + "  " + L("str6156") + "+" + std::to_string(merit)
                                  : L("str0192") + "+" + std::to_string(exp));
    // The same choice as the reward row, counted from 1. It is settled now, before a tap can open
    // the chest.
    const int chestMark = stars == 3 ? 1 : stars == 2 ? 2 : 3;
    if (auto* c = chest()) c->setCurCopyTreasure(chestMark);
    settlement::showRating(wnd, stars, false);
    // The tap works from the start; onClickBattleRewards does not wait for the rating or the rows.
    settlement::addScreenTap(wnd, kTapTag, on<&BattleRewards::onClickBattleRewards>());
}

// Runs when the portrait has slid in and starts the chain: the rating shrinks, then each row gets
// a burst and appears.
void BattleRewards::actionMoveEnd() {
    auto wnd = m_wnd.get();
    if (!wnd) return;
    if (NodePtr portrait = find(wnd, 4)) portrait->setIsVisible(true);
    m_show.start(on<&BattleRewards::updateShow>(), 0.01);
    if (NodePtr rating = find(wnd, 6)) {
        rating->setIsVisible(true);
        rating->setScale(2);
    }
}

void BattleRewards::updateShow() {
    auto wnd = m_wnd.get();
    NodePtr rating = find(wnd, 6);
    if (!rating) return;
    rating->setScale(rating->getScaleX() - 0.1);
    // From scale 2 in steps of 0.1 the rating needs ten ticks to reach 1. Repeated subtraction can
    // stop a hair above 1, and without the tolerance an eleventh step would shrink it to about
    // 0.9.
    if (rating->getScaleX() > 1 + 1e-9) return;
    m_show.cancel();
    addBurstAt(kRowTags[0]);
}

void BattleRewards::addBurstAt(int rowTag) {
    auto wnd = m_wnd.get();
    if (!wnd) return;
    settlement::addBurst(*wnd, wnd->getChildByTag(rowTag), on<&BattleRewards::actionEnd>());
}

void BattleRewards::actionEnd() {
    auto wnd = m_wnd.get();
    if (!wnd) return;
    playEffectMusic(kBurstSound);
    // The finished burst goes before the next is added, since they share one tag.
    wnd->removeChildByTag(kBurstTag);
    for (int i = 0; i < 3; ++i) {
        NodePtr row = find(wnd, kRowTags[i]);
        // Row visibility is the only record of progress: the first hidden row is the one whose
        // burst has just ended. After the third no burst follows and the chain stops.
        if (!row || row->getIsVisible()) continue;
        row->setIsVisible(true);
        if (i < 2) addBurstAt(kRowTags[i + 1]);
        return;
    }
}

void BattleRewards::onClickBattleRewards() {
    auto wnd = m_wnd.get();
    // The chest button stays in the window once added, so it blocks further taps both during the
    // fall and after it.
    if (!wnd || wnd->getChildByTag(kChestTag) || RES(kChestImage).empty()) return;
    const ZUSize screen = SCREEN_SIZE();
    auto overlay = ZUNode::node();
    overlay->setContentSize(screen);
    overlay->setAnchorPoint(ANCHOR_CENTER);
    overlay->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    overlay->setBackgroundColor({0, 0, 0, 210});
    wnd->addChild(overlay, 40, kOverlayTag);
    auto box = ZUButton::button();
    box->setBackgroundImage(RES(kChestImage));
    if (auto probe = ZUImage::imageWithFile(kChestImage)) box->setContentSize(probe->getContentSize());
    box->setAnchorPoint(ANCHOR_CENTER);
    box->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    // The button waits unseen at its final place while a separate picture falls; moveEnd swaps
    // them.
    box->setIsVisible(false);
    box->luaSetSelectorOnClicked(on<&BattleRewards::onClickBox>());
    wnd->addChild(box, 41, kChestTag);
    auto falling = ZUImage::imageWithFile(kChestImage);
    falling->setAnchorPoint({0.5, 0});
    m_posX = wnd->getContentSize().width / 2;
    m_posY = screen.height;
    // The height at which the falling picture is centred, given for its bottom edge because of its
    // anchor. A screen 320 high and a picture 60 high give 160 - 30 = 130.
    m_pos = screen.height / 2 - falling->getContentSize().height / 2;
    falling->setPosition(*m_posX, *m_posY);
    wnd->addChild(falling, 42, kFallingTag);
    m_fall.start(on<&BattleRewards::updateTime>(), 0.001);
}

void BattleRewards::updateTime() {
    auto wnd = m_wnd.get();
    if (!wnd || !m_posY || !m_pos) return;
    m_posY = *m_posY - SY(10);
    // The step that reaches the target is not drawn; the picture is removed and the button shown
    // instead. From 320 to 130 in steps of 10 that is the 19th tick.
    if (*m_posY > *m_pos) {
        if (NodePtr falling = find(wnd, kFallingTag)) falling->setPosition(m_posX.value_or(0), *m_posY);
        return;
    }
    m_fall.cancel();
    m_posX.reset();
    m_posY.reset();
    wnd->removeChildByTag(kFallingTag);
    moveEnd();
}

void BattleRewards::moveEnd() {
    auto wnd = m_wnd.get();
    NodePtr box = find(wnd, kChestTag);
    if (!box) return;
    box->setIsVisible(true);
    // Inside the button this tag means the hint, inside the window the button itself. The test
    // keeps a second hint from being added.
    if (box->getChildByTag(kChestTag)) return;
    auto picture = ZUImage::imageWithFile("img/new00447.png");
    if (!picture) return;
    picture->setScale(0.9);
    auto hint = ActionNode::newActionNode();
    hint->addChild(picture, 0, 1);
    addLabel(*hint, L("str0436"), 13, 0, 0, kRed, 2);
    const ZUPoint from{-SX(40), box->getContentSize().height / 2};
    hint->moveToRetuen(from, {from.x + SX(4), from.y}, 0.2);
    box->addChild(hint, 1, kChestTag);
}

void BattleRewards::onClickBox() {
    auto wnd = m_wnd.get();
    if (!wnd) return;
    if (NodePtr box = find(wnd, kChestTag)) box->removeChildByTag(kChestTag);
    // Depth 100 puts the chest window above the overlay at 40 and the button at 41.
    if (auto* c = chest())
        if (std::shared_ptr<ZUWindow> chestWnd = c->showBattleRewardsWnd()) wnd->addChild(chestWnd, 100, kChestWndTag);
}

void BattleRewards::cancelTimers() {
    m_show.cancel();
    m_fall.cancel();
}

// Stops the timers before dropping the state they use, then clears the chest module too, so one
// stage's rewards do not show up in the next.
void BattleRewards::wndCloss() {
    cancelTimers();
    m_wnd.reset();
    m_posX.reset();
    m_posY.reset();
    m_pos.reset();
    m_struScore.clear();
    if (auto* c = chest()) c->wndCloss();
}

// Sends the report alone, without opening a window.
void BattleRewards_sendBattleRewardsMsg() {
    if (auto* m = rewards()) m->sendBattleRewardsMsg();
}
