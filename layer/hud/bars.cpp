// The bottom bar's two rows, the left bar, the fold toggle and chat button, the dungeon-sweep
// button, the button finders, showing and hiding bars, and folding the bottom and top bars.
// The old left bar's ring-escort entry `onClickEscortRing` (a host entry: no bar offers it) asks
// the ring escort's state, _MSG_USERINFO USERINFO_OPEN_CONVOYRING with nothing after it.
#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/guide/guide.h"
#include "layer/hud/dispatcher.h"
#include "layer/hud/hud_actions.h"
#include "layer/hud/main_screen.h"
#include "layer/contest/contest.h"
#include "layer/escort/escort.h"
#include "layer/honours/honours.h"
#include "layer/guild/guild.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

constexpr const char* kFoldedImage = "img/img5010.png";
constexpr const char* kUnfoldedImage = "img/img5011.png";
constexpr const char* kChatImage = "MainInterfaceImg/5000.png";
constexpr int kCrossServerWindow = 4434;
constexpr int kTopFoldTag = 1001;  // the top bar's fold button
constexpr int kLeftBarStep = 51;  // design units between left-bar buttons

// The sweep button, its caption and count-down.
constexpr int kSweepButtonTag = 1;
constexpr int kSweepCaptionTag = 2;
constexpr int kSweepCountDownTag = 999;

// Empties the child row, or makes it.
NodePtr freshRow(const NodePtr& parent, int tag) {
    // An existing row node is kept and just loses its children, so its place in the parent and its
    // visibility outlast a rebuild.
    if (NodePtr row = parent->getChildByTag(tag)) {
        row->removeAllChildrenWithCleanup();
        return row;
    }
    NodePtr row = ZUNode::node();
    parent->addChild(row, 0, tag);
    return row;
}

// Places a row's buttons right to left; `x(i)` gives the i-th button's x, anchored at its right
// bottom corner, at height y. The army group's ring follows the guild's own flag.
template <class X>
void placeRow(const NodePtr& row, const std::vector<MainBtnEntry>& entries, X x, double y) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::optional<bool> ring =
            entries[i].tag == UNLOCK_TYPE_TRIBE ? std::optional(getBrightFlagForTribe()) : std::nullopt;
        hud::placeEntryButton(row, entries[i], {1, 0}, {x(i), y}, ring);
    }
}

void sendSweepRequest(int) { Request(_MSG_INSTANCE, ACTION_COPY_MONSTOR_NAME).u32(0).send(); }

MainScreen* screen() { return MainScreen::get(); }

// Gives a fold toggle the image of its state, when the image resolves.
void showFoldState(const NodePtr& toggle, bool folded) {
    const char* image = folded ? kFoldedImage : kUnfoldedImage;
    auto b = castNodeToButton(toggle);
    // The toggle may be missing or not a button, and the image may not resolve. In these cases the
    // old picture stays, while the caller's fold flag has already changed.
    if (b && getRealUIResourcePath(image)) b->setBackgroundImage(image);
}

}  // namespace

namespace hud {

void pressToDispatcher(int tag) { onMainBtnClick(tag); }

int heroLevel() {
    Hero* hero = Hero::getSingleton();
    return hero ? hero->getLeval() : 0;
}

// Builds one bar button and adds it to the row under its entry's tag, the same number that a press
// passes to the dispatcher and that the finder paths end in. When no button can be made it returns
// null and adds nothing. The callers place by index, so that entry's slot then stays empty.
std::shared_ptr<BtnMainInterface> placeEntryButton(const NodePtr& row, const MainBtnEntry& entry, ZUPoint anchor,
                                                   ZUPoint position, std::optional<bool> ring) {
    auto button = makeMainButton(entry.photo, entry.tag, pressToDispatcher);
    if (!button) return nullptr;
    button->setAnchorPoint(anchor);
    button->setPosition(position);
    row->addChild(button, 0, static_cast<int>(entry.tag));
    // An empty ring falls back to the entry's own flag. A ring holding false is a value, so it
    // wins over a flag that is set.
    setLightEfficiency(entry.tag, ring.value_or(entry.byFlag));
    return button;
}

void buildFoldToggleAndChat(const std::shared_ptr<MainInterface>& mi) {
    MainScreen* m = screen();
    if (!m) return;
    if (auto toggle = BtnMainInterface::getMainInterfaceButton(kUnfoldedImage, {}, 0)) {
        toggle->setTouchRectScale(2);
        toggle->setAnchorPoint({1, 0});
        toggle->setPosition(m->rightOffset, m->bottonOffset);
        toggle->luaSetSelectorOnClicked(onClickHideMainBtn);
        mi->addChild(toggle, 0, TAG_FOLD_TOGGLE);
    }
    if (auto chat = BtnMainInterface::getMainInterfaceButton(kChatImage, {}, 0)) {
        chat->setAnchorPoint({0, 0});
        chat->setPosition(m->leftOffset, m->bottonOffset);
        chat->luaSetSelectorOnClicked(onClickChat);
        mi->addChild(chat, 0, TAG_CHAT);
    }
}

}  // namespace hud

// ---- the bars

void showBottomMainBtn() {
    auto mi = getMainInterface();
    MainScreen* m = screen();
    // The first call makes the bar. Later calls refill its two rows in place and leave the fold
    // state alone.
    if (!mi || !m) return;
    NodePtr bar = mi->getChildByTag(hud::TAG_BOTTOM_BAR);
    if (!bar) {
        bar = ZUNode::node();
        bar->setAnchorPoint({1, 0});
        bar->setContentSize({SX(32), SY(44)});
        bar->setPosition(m->rightOffset - SX(40), m->bottonOffset);
        mi->addChild(bar, 0, hud::TAG_BOTTOM_BAR);
        // Runs just once, when the bar is made, and folds it for a hero at or above kMaxHideLevel.
        // It has to follow addChild, because showOrHideBottomButton looks the bar up by its path
        // and returns when it finds none.
        MainInterface_hideBtn();
    }
    MainInterface_hideALLTopBtn();
    const double w = bar->getContentSize().width;
    const double h = bar->getContentSize().height;
    // In design units w is 32 and the step 42. The lower buttons' right edges therefore stand at
    // -10, -52 and so on, the upper ones' at 32, -10 and so on, two bar heights up.
    const double step = w + SX(10);

    NodePtr lower = freshRow(bar, 1);
    auto lowerEntries = hud::buildEntries(hud::kLowerRow);
    // The stored copy is what MainInterface_getPos searches, so it has to be replaced together
    // with the buttons.
    m->m_bottomBtn1 = lowerEntries;
    // The lower row starts one step left of the bar's right edge, the upper row at the edge itself.
    placeRow(lower, lowerEntries, [&](size_t i) { return w - step * static_cast<double>(i + 1); }, 0);
    if (lower->getChildByTag(MAINBTN_HERO) && isDelGuide1()) GuidePoint_AddGiftsGuide();

    NodePtr upper = freshRow(bar, 2);
    auto upperEntries = hud::buildEntries(hud::kUpperRow);
    m->m_bottomBtn2 = upperEntries;
    placeRow(upper, upperEntries, [&](size_t i) { return w - step * static_cast<double>(i); }, 2 * h);
    // The row was emptied above, so this is a new button, and the mark has to be put on again at
    // each build.
    if (NodePtr skill = upper->getChildByTag(static_cast<int>(UNLOCK_TYPE_SKILL))) AutomaticGrinding_Mark(skill);
}

void showLeftMainBtn() {
    MainScreen* m = screen();
    NodePtr carrier = getNodeByIdlistAndParent("5936-12");
    if (!m || !getNodeByIdlistAndParent("5936") || !carrier) return;
    MainInterface_hideALLTopBtn();
    auto entries = hud::buildEntries(hud::kLeftBar);
    m->m_liftBtn = entries;
    NodePtr column = freshRow(carrier, 1);
    // The buttons hang downwards from their top left corners: the first at y 0, the second at
    // -SY(51), the third at twice that.
    for (size_t i = 0; i < entries.size(); ++i)
        hud::placeEntryButton(column, entries[i], {0, 1}, {0, -SY(kLeftBarStep) * static_cast<double>(i)});
}

void showRightMainBtn() {}

void onClickEscortRing() { RingEscort_sendOpenRingMsg(); }

// ---- the dungeon sweep

void MainInterface_AddCopySweepTime() {
    NodePtr holder = getNodeByIdlistAndParent(std::to_string(hud::TAG_SWEEP));
    Hero* hero = Hero::getSingleton();
    if (!holder || !hero) return;
    const int left = hero->getSweepLeaveTime();
    // With no time left nothing is made, so a caller need not check for a running sweep first.
    if (left <= 0) return;
    NodePtr button = hud::childOrMake(holder, kSweepButtonTag, [&]() -> NodePtr {
        auto b = ZUButton::button();
        const ZUSize size = holder->getContentSize();
        // The button is SX(10) wider than its holder and centred on it, so it reaches SX(5) past
        // each side.
        b->setContentSize({size.width + SX(10), size.height});
        b->setAnchorPoint({0.5, 0.5});
        b->setPosition(size.width / 2, size.height / 2);
        b->luaSetSelectorOnClicked(sendSweepRequest);
        return b;
    });
    // A repeated call replaces the caption and count-down instead of stacking a second pair.
    button->removeChildByTag(kSweepCaptionTag);
    button->removeChildByTag(kSweepCountDownTag);
    button->addChild(newLabel(L("str8172"), 11), 0, kSweepCaptionTag);
    auto countDown = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, 12);
    // When the count-down closes, this clears the holder, which removes the button and the
    // count-down itself. The callback is set before the time is given.
    countDown->luasetSelectorOnClose([] { MainInterface_endCopySweep(); });
    button->addChild(countDown, 0, kSweepCountDownTag);
    countDown->setTime(left);
}

void MainInterface_endCopySweep() {
    NodePtr holder = getNodeByIdlistAndParent(std::to_string(hud::TAG_SWEEP));
    // Without the holder the function ends here, and the hero keeps the sweep's template and
    // remaining time.
    if (!holder) return;
    holder->removeAllChildrenWithCleanup();
    if (Hero* hero = Hero::getSingleton()) {
        hero->setSweepTeamplateID(0);
        hero->setSweepLeaveTime(0);
    }
}

// ---- finders

std::shared_ptr<BtnMainInterface> MainInterface_getMainBtn(std::optional<int64_t> tag) {
    if (!tag) return nullptr;
    // UNLOCK_TYPE_THROUGH is looked up under the tag of UNLOCK_TYPE_TYPE6, so both give the same
    // button.
    const int64_t t = *tag == UNLOCK_TYPE_THROUGH ? UNLOCK_TYPE_TYPE6 : *tag;
    auto mi = getMainInterface();
    if (!mi) return nullptr;
    for (size_t i = 0; i < hud::kFinderPathCount; ++i) {
        NodePtr n = getNodeByIdlistAndParent(std::string(hud::kButtonPaths[i]) + std::to_string(t), mi);
        // The paths are tried in order and the first main button found wins. A node of another
        // class at a path is passed over, and the search goes on.
        if (auto b = std::dynamic_pointer_cast<BtnMainInterface>(n)) return b;
    }
    return nullptr;
}

// Tells where a type stands: 1 to 5 are the lists of MainInterface_getBtnList, 6 is the top bar's
// child types and 7 the activity group. The first hit in that order wins, so a type found in list
// 1 answers 1 even if a group names it too. It reads the stored lists, not the nodes on screen.
std::optional<int> MainInterface_getPos(std::optional<int64_t> type) {
    if (!type || *type == UNLOCK_TYPE_TYPE7) return std::nullopt;
    int64_t t = *type;
    // These three answer 7 before any list is searched, whether or not they are open.
    if (t == 107 || t == 108 || t == 109) return 7;
    // Some types are searched under another one's tag. With the UNLOCK_TYPE_AREAN button in the
    // top row, for example, UNLOCK_TYPE_THROUGH answers 1 as well.
    if (t == UNLOCK_TYPE_RUNE_STONE) t = UNLOCK_TYPE_EQUIP_STRENGTHEN;
    else if (t == UNLOCK_TYPE_THROUGH) t = UNLOCK_TYPE_AREAN;
    else if (t == UNLOCK_TYPE_LOGIN_AWARD || t == UNLOCK_TYPE_24HOURS_GIVE_WING) t = UNLOCK_TYPE_SEVEN_GIFT;
    const auto inList = [t](int index) {
        const MainBtnList* list = MainInterface_getBtnList(index);
        // The pointer is null without a main screen, and the list itself can be unset, for
        // instance once the screen's data is freed. Both count as not found.
        if (!list || !*list) return false;
        return std::any_of((*list)->begin(), (*list)->end(), [t](const MainBtnEntry& e) { return e.tag == t; });
    };
    const auto inTypes = [t](std::span<const int64_t> types) {
        return std::find(types.begin(), types.end(), t) != types.end();
    };
    if (inList(1)) return 1;
    if (inList(2)) return 2;
    if (inList(3)) return 3;
    if (inList(4)) return 4;
    if (inList(5)) return 5;
    if (inTypes(topBtnChildType())) return 6;
    if (inTypes(topBtnChildByActivity())) return 7;
    return std::nullopt;
}

// The pointer leads into the main screen's own data, so the caller must not free it, and a rebuilt
// bar changes what it shows. An index outside 1 to 5 gives null.
const MainBtnList* MainInterface_getBtnList(int index) {
    MainScreen* m = screen();
    if (!m) return nullptr;
    switch (index) {
        case 1: return &m->m_topBtn;
        case 2: return &m->m_bottomBtn1;
        case 3: return &m->m_bottomBtn2;
        case 4: return &m->m_liftBtn;
        case 5: return &m->m_topBtn1;
        default: return nullptr;
    }
}

// ---- showing and hiding bars

void setMainTopNodeIsVisible(bool visible, std::optional<int> part) {
    static constexpr const char* kParts[] = {"5932", "5933-1", "5933-2", "5936-12-1", "5900"};
    const int p = part.value_or(1);
    // No part means 1, the top bar. The check comes before the subtraction below, so 0 or 6
    // changes nothing instead of reading outside the table.
    if (p < 1 || p > 5) return;
    if (NodePtr n = getNodeByIdlistAndParent(kParts[p - 1])) n->setIsVisible(visible);
}

void setMainCurrencyInfoNodeIsVisible(bool visible) {
    for (int tag : {hud::TAG_CURRENCY, hud::TAG_STATUS_ROW})
        if (NodePtr n = getNodeByIdlistAndParent(std::to_string(tag))) n->setIsVisible(visible);
}

void MainInterface_hideALLTopBtn() {
    // Below version 365 nothing happens. From 365 on, a pvp map hides the two top bars and calls
    // numberOne_enterCheatMap, while elsewhere the contest's window and overlays are removed and
    // the fold toggle is shown. Building the bottom or left bar runs this each time.
    if (CLIENT_VERSION() < 365) return;
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    if (map && map->getIsPvpMap()) {
        for (int tag : {hud::TAG_TOP_BAR, hud::TAG_TOP_ROW2}) {
            NodePtr bar = getNodeByIdlistAndParent(std::to_string(tag));
            // A missing bar ends the whole function, so numberOne_enterCheatMap runs only when
            // both bars are there.
            if (!bar) return;
            bar->setIsVisible(false);
        }
        numberOne_enterCheatMap();
        return;
    }
    // The cross-server contest's window, which this module does not own.
    if (getCurentSceneWindowController(kCrossServerWindow)) removeWindowCtrlByTag(kCrossServerWindow);
    if (NodePtr toggle = getNodeByIdlistAndParent(std::to_string(hud::TAG_FOLD_TOGGLE))) toggle->setIsVisible(true);
    if (auto mi = getMainInterface())
        for (int tag : hud::kCrossServerOverlays) mi->removeChildByTag(tag);
}

bool MainInterface_isMapCheatProson() {
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    // Integer division drops the last two digits: 1080599 / 100 * 100 is 1080500. All ids of that
    // hundred therefore count as the waiting map.
    return map && map->getMapID() / 100 * 100 == MAP_CHEAT_WAITING;
}

// ---- folding

bool getIsBottomButtonHide() {
    MainScreen* m = screen();
    return m && m->m_isHide;
}

bool getIsTopButtonHide() {
    MainScreen* m = screen();
    // Without a main screen the top bar counts as folded, whereas getIsBottomButtonHide answers
    // false in the same case.
    return !m || m->m_isHideTop;
}

void showOrHideBottomButton(bool hidden) {
    MainScreen* m = screen();
    NodePtr bar = getNodeByIdlistAndParent(std::to_string(hud::TAG_BOTTOM_BAR));
    if (!m || !bar) return;
    // The argument is the state to leave, not the one to reach: false folds the bar and true
    // unfolds it. Passing the current flag therefore toggles, and passing its opposite applies the
    // present state again.
    m->m_isHide = !hidden;
    showFoldState(getNodeByIdlistAndParent(std::to_string(hud::TAG_FOLD_TOGGLE)), m->m_isHide);
    bar->setIsVisible(!m->m_isHide);
    // The chat text takes the opposite of the bar's visibility, so it shows while the bar is
    // folded.
    if (ChatProcessor* chat = ChatProcessor::getSingleton()) chat->setChatTextVisible(m->m_isHide);
}

void showOrHideTopButton(bool hidden) {
    MainScreen* m = screen();
    NodePtr bar = getNodeByIdlistAndParent(std::to_string(hud::TAG_TOP_BAR));
    if (!m || !bar) return;
    // Inverted in the same way as the bottom bar's flag. Here the bar is not hidden: the toggle
    // gets its image and showTopMainBtn runs.
    m->m_isHideTop = !hidden;
    showFoldState(bar->getChildByTag(kTopFoldTag), m->m_isHideTop);
    showTopMainBtn();
}

void onClickHideMainBtn(int) {
    if (MainScreen* m = screen()) showOrHideBottomButton(m->m_isHide);
    // The guides restart on every call, even when there is no main screen or bar to toggle.
    restartAllBeginnerGuide();
}

void MainInterface_hideBtn(bool force) {
    MainScreen* m = screen();
    if (!m) return;
    if (!force && hud::heroLevel() < hud::kMaxHideLevel) return;
    // The flag is set to unfolded so that the toggle below ends folded whatever the state was
    // before. If the bar does not exist yet, the toggle returns early and the flag stays false.
    m->m_isHide = false;
    onClickHideMainBtn(hud::TAG_FOLD_TOGGLE);
}

void MainInterface_hideBtnOnCutMap() { MainInterface_hideBtn(true); }

void MainInterface_ShowBtn() {
    MainScreen* m = screen();
    if (!m) return;
    // The mirror of MainInterface_hideBtn: starting from folded, the toggle ends unfolded. The
    // hero's level plays no part.
    m->m_isHide = true;
    onClickHideMainBtn(hud::TAG_FOLD_TOGGLE);
}

void setIsHideRightButton(bool show) {
    if (NodePtr right = getNodeByIdlistAndParent(std::to_string(hud::TAG_RIGHT_BAR))) right->setIsVisible(show);
    // Passing the opposite of the flag keeps the bottom bar's state and only applies its image,
    // visibility and chat text again.
    if (MainScreen* m = screen()) showOrHideBottomButton(!m->m_isHide);
}
