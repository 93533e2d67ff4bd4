// The fight-power change effect and the grow-stronger window 1040.
#include "layer/dungeon/battle_strengthen.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/animation.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/kit/role_window.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/scheduler.h"
#include "layer/dungeon/dungeon.h"
#include "layer/equipment/equipment.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/guild.h"
#include "layer/hud/hud.h"
#include "layer/partner/partner.h"
#include "layer/treasure/treasure.h"
#include "layer/wing/wing.h"

#include <cstdlib>

// Runs two independent flows from one module. In the first, a pair of fight-power values reaches
// runNumberAction, which opens the animation and the caption and starts a timer; FightNumInc then
// redraws the digits tick by tick until the target is reached, waits, and takes the overlays down.
// In the second, show opens the window, its events fill two lists from kFeatureList, and a chosen
// row is turned back into a feature number that leads to a screen or, while the feature is locked,
// to a server query. The free functions at the end forward to the module when it is loaded.
LAYER_MODULE_NAMED(BattleStrengthenModule, "BattleStrengthen");
LAYER_MODULE(BattleStrengthen1);

namespace {

// ---- the effect
constexpr int kGameSceneTag = 2;
constexpr int kEffectAnimation = 1062;
constexpr double kEffectFps = 15;
// With this tick a full count lasts at most 20 * 0.02 = 0.4 s and the hold 40 * 0.02 = 0.8 s;
// changing it stretches both. The animation's frame rate is set apart from it.
constexpr double kTickSeconds = 0.02;
constexpr int kCountTicks = 20;    // the count reaches its target within this many ticks
constexpr int kHoldTicks = 40;     // the final value stays this many ticks
constexpr int kMaxOffset = 8;
// A node tag, not a z-order, although its value equals kAnimZ.
constexpr int kStaleEffectTag = 1000000;
constexpr int kAnimZ = 1000000, kOverlayZ = 999999;
constexpr const char* kRiseCaption = "2.2/wenzi/new01150.pn";
constexpr const char* kFallCaption = "2.7/low/new01271.pn";
constexpr const char* kEffectDigits = "img/new00535.pn";

// ---- the window
constexpr int kFeatures = 9, kPerPage = 6, kPerList = 3, kLastPage = 2;
// An unlock type of this value is answered with a local message and is not sent to the server.
constexpr int kNoQueryUnlockType = 1000;
constexpr const char* kExplanationKey = "str9141";

struct Feature {
    const char* icon;
    const char* plate;
    int64_t unlockType;
};
// The order is a contract: entry n - 1 is feature n, the same number that goTo switches on and
// that onListSelected works out from page, list and row. Moving an entry without moving its case
// in goTo sends the player to the wrong screen. Features 2 and 3 share one unlock type, so they
// open and lock together.
constexpr Feature kFeatureList[kFeatures] = {
    {"MainInterfaceImg/5009.png", "new00101", UNLOCK_TYPE_MAGIC_LEVELUP},
    {"MainInterfaceImg/5007.png", "new00113", UNLOCK_TYPE_EQUIP_STRENGTHEN},
    {"MainInterfaceImg/5007.png", "new00095", UNLOCK_TYPE_EQUIP_STRENGTHEN},
    {"MainInterfaceImg/5018.png", "new00110", UNLOCK_TYPE_RECRUITPARTNER},
    {"MainInterfaceImg/5016.png", "new00107", UNLOCK_TYPE_WING},
    {"MainInterfaceImg/5019.png", "new00109", UNLOCK_TYPE_TYPE4},
    {"MainInterfaceImg/5020.png", "new00112", UNLOCK_TYPE_TREASURE},
    {"MainInterfaceImg/5011.png", "new00104", UNLOCK_TYPE_TRIBE},
    {"MainInterfaceImg/5007.png", "new00099", UNLOCK_TYPE_RUNE_STONE},
};

// Null while the module is not loaded, which is why the free functions at the end test it before
// use.
BattleStrengthenModule* module() { return BattleStrengthenModule::get(); }
double halfWinWidth() { return SCREEN_SIZE().width / 2; }
double halfWinHeight() { return SCREEN_SIZE().height / 2; }

// The rise or fall caption of the effect; null when its picture is missing.
NodePtr newCaption(bool rising) {
    auto caption = ZUImage::imageWithFile(rising ? kRiseCaption : kFallCaption);
    if (!caption) return nullptr;
    caption->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    // Halving the half height puts the caption about a quarter of the way up the screen. On a 480
    // by 320 screen at scale one this gives x 240 - 125 = 115 and y 80 - 24 = 56.
    caption->setPosition(halfWinWidth() - SX(125), halfWinHeight() / 2 - SY(24));
    return caption;
}

// The count's digits as they stand.
NodePtr newDigits(int64_t count) {
    NodePtr digits = getImageNumber(static_cast<double>(count), kEffectDigits, SX(18), SY(20), SX(15));
    if (digits) digits->setPosition(halfWinWidth() + SX(25), halfWinHeight() / 2 - SY(20));
    return digits;
}

// The buttons built here form the column at the window's left edge, so x is fixed and the caller
// varies just y. The tag becomes the button's path inside the window and must match the kGrow
// paths that show looks up.
std::shared_ptr<ZUButton> tallButton(ZUNode& parent, int tag, double y) {
    auto b = ZUButton::button();
    b->setBackgroundImage(RES("img/new00096.png"));
    b->setContentSize({SX(56), SY(96)});
    b->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    b->setPosition(SX(8), SY(y));
    parent.addChild(b, 2, tag);
    return b;
}
std::shared_ptr<ZUButton> smallButton(ZUNode& parent, int tag, const char* image, double x) {
    auto b = ZUButton::button();
    b->setBackgroundImage(RES(image));
    b->setContentSize({SX(40), SY(30)});
    b->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    b->setPosition(SX(x), SY(8));
    parent.addChild(b, 2, tag);
    return b;
}

}  // namespace

// The stream is sequential, so these reads must keep the wire order: byte, integer, text, integer.
// Swapping two of them would misread the rest of the record and the records after it.
stFunctionInfo stFunctionInfo::initWithStream(ZUDataTransStream& s) {
    stFunctionInfo r;
    r.flag = static_cast<uint8_t>(s.readByte());
    r.idName = s.readInt();
    r.strDescribe = s.readText();
    r.idphoto = s.readInt();
    return r;
}

BattleStrengthenModule* BattleStrengthenModule::get() { return layerModule<BattleStrengthenModule>(); }

void BattleStrengthenModule::load() {
    if (Host* host = Host::current()) {
        // The strings are the names the host calls, so renaming a method here leaves them as they
        // are.
        host->registerEntry("BattleStrengthen_saveCurPrestige", entry<&BattleStrengthenModule::saveCurPrestige>());
        host->registerEntry("BattleStrengthen_getNumberAction", entry<&BattleStrengthenModule::getNumberAction>());
        host->registerEntry("BattleStrengthen_AnimationEnd", entry<&BattleStrengthenModule::AnimationEnd>());
        host->registerEntry("BattleStrengthen_sendFightGuide", entry<&BattleStrengthenModule::sendFightGuide>());
        host->registerEntry("BattleStrengthen_show", entry<&BattleStrengthenModule::show>());
    }
    // The answer to a locked feature's query arrives as a sub-message; the handler takes no
    // argument and fetches the stream from LuaData itself.
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&BattleStrengthenModule::onUnlockTip>(), LuaData_USERINFO_SEND_UNLOCK_TIP);
}

// ---- the fight-power change effect

void BattleStrengthenModule::runNumberAction(std::optional<int64_t> curNumber, std::optional<int64_t> lastNumber) {
    // curNumber is the earlier value and lastNumber the later one. With the effect switched off or
    // a value missing, the method leaves before it touches the stored state.
    if (!m_FightEffectShowEnable || !curNumber || !lastNumber) return;
    m_curNumber = curNumber;
    m_lastNumber = lastNumber;
    m_curFightNum = 0;
    // The count shows the size of the change without a sign; whether it rose or fell is told by
    // the caption alone.
    m_endFightNum = std::llabs(*lastNumber - *curNumber);
    m_FightStopNum = 0;
    int offset = 0;
    // Counts the digits after the first, up to kMaxOffset. A change of 345 gives 34, 3, then 0, so
    // the offset is 2; a ten-digit change would give 9 but stops at 8.
    for (int64_t scale = 10; offset < kMaxOffset && m_endFightNum / scale != 0; scale *= 10) ++offset;

    ZUBaseScene* scene = getRunningScene();
    ZUNode* ui = runningUiRoot();
    if (!scene || scene->getTag() != kGameSceneTag || !ui) return;
    m_effect.open<&BattleStrengthenModule::newEffect>(kAnimZ, offset);
    m_caption.close();
    m_caption.open<newCaption>(kOverlayZ, *lastNumber > *curNumber);
    // The old timer is cancelled before the new one starts, so a restart during a running count or
    // hold leaves a single tick. The old digits are not touched here; the first new tick replaces
    // them.
    stopTick();
    m_fightNumTimer.start(on<&BattleStrengthenModule::FightNumInc>(), kTickSeconds);
}

void BattleStrengthenModule::stopTick() { m_fightNumTimer.cancel(); }

// Each tick either advances the count or spends one tick of the hold. Without a scene or UI root
// it does neither and waits for the next tick, keeping its counters.
void BattleStrengthenModule::FightNumInc() {
    ZUBaseScene* scene = getRunningScene();
    ZUNode* ui = runningUiRoot();
    if (!scene || !ui) return;
    // Leaving the game scene ends the counting too: the remaining ticks go to the hold, after
    // which everything is removed. A change of zero enters this branch on the first tick, so no
    // digits are drawn.
    if (scene->getTag() != kGameSceneTag || m_curFightNum >= m_endFightNum) {
        // The hold spends 40 ticks here and the cleanup runs on the one after. For a change that
        // needs 20 counting ticks, the overlays go on tick 61.
        if (m_FightStopNum < kHoldTicks) {
            ++m_FightStopNum;
            return;
        }
        m_curFightNum = m_endFightNum = 0;
        m_FightStopNum = 0;
        stopTick();
        m_effect.close();
        m_digits.close();
        m_caption.close();
        return;
    }
    m_digits.close();
    // Division rounded up, so the step is at least 1 and the target is met within kCountTicks. For
    // 345 it is 364 / 20 = 18: after 19 ticks the count stands at 342, and the twentieth would
    // give 360 but is capped at 345. Rounding down would give 17 and fall short at 340.
    const int64_t step = (m_endFightNum + kCountTicks - 1) / kCountTicks;
    m_curFightNum = std::min(m_curFightNum + step, m_endFightNum);
    m_digits.open<newDigits>(kOverlayZ, m_curFightNum);
}

NodePtr BattleStrengthenModule::newEffect(int offset) {
    // Whatever stands under this tag goes first; no overlay of this module takes it.
    if (ZUNode* ui = runningUiRoot()) ui->removeChildByTag(kStaleEffectTag);
    // A missing factory or animation yields null, and the caption and digits run without it.
    ZUAnimationFactory* factory = ZUAnimationFactory::getSingleton();
    auto anim = factory ? factory->generateAnimationFormPlist(kEffectAnimation, kEffectAnimation) : nullptr;
    if (!anim) return nullptr;
    anim->setFPS(kEffectFps);
    anim->setAutoremoveOnComplete(true);
    anim->setAnchorPoint({0.5, 0});
    // The offset moves the animation right by 8 units a step, making room for longer numbers:
    // offset 2 at scale one on a 480 wide screen gives 240 - 10 + 16 = 246.
    anim->setPosition(halfWinWidth() - SX(10) + SX(8 * offset), SY(-15));
    return anim;
}

// Stores the baseline that getNumberAction compares with, so it has to run before the fight power
// changes. With no hero information the former baseline stays.
void BattleStrengthenModule::saveCurPrestige() {
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    if (info) m_curNumber = info->nPrestige;
}

void BattleStrengthenModule::getNumberAction() {
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    if (!info) return;
    m_lastNumber = info->nPrestige;
    // The baseline is not moved on here, so a later call still compares with the last saved value.
    // If nothing was saved the two differ, but runNumberAction then leaves because the earlier
    // value is missing.
    if (m_lastNumber == m_curNumber) return;
    runNumberAction(m_curNumber, m_lastNumber);
}

void BattleStrengthenModule::AnimationEnd() {
    m_effect.close();
}

// ---- the grow-stronger window

std::shared_ptr<ZUDragNode> BattleStrengthen1::initControl(int n) {
    // Feature numbers start at 1 while the table starts at 0, hence the n - 1 below; the check
    // keeps that index inside the table.
    if (n < 1 || n > kFeatures) return nullptr;
    auto cell = ZUDragNode::node();
    cell->setContentSize({SX(172), SY(75)});
    cell->setFrameVisibled(false);
    cell->setDragEnabled(false);
    auto bg = ZUImage::imageWithFile("img/new00105.png");
    // An empty image stands in for a missing background, because the icon and the plate are
    // attached to it and need a parent.
    if (!bg) bg = makeNode<ZUImage>();
    bg->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    bg->setContentSize({SX(172), SY(75)});
    cell->addChild(bg, 0, 1);
    if (auto icon = ZUImage::imageWithFile(kFeatureList[n - 1].icon)) {
        icon->setAnchorPoint({0, 0.5});
        icon->setPosition(SX(8), SY(37));
        bg->addChild(icon, 1, 2);
    }
    // This picture and the label's text are starting values. fillBattleStrengthenWndData puts in
    // the feature's own plate and, for a locked feature, another text; an unlocked one keeps this
    // text and just turns green.
    auto plate = ZUImage::imageWithFile("img/new00113.png");
    if (!plate) return cell;
    plate->setAnchorPoint({0, 0.5});
    plate->setPosition(SX(80), SY(48));
    bg->addChild(plate, 1, 3);
    auto state = addLabel(*plate, L("str3030"), 15, 40, -14, std::nullopt, 4);
    state->setAnchorPoint(ANCHOR_CENTER);
    return cell;
}

std::shared_ptr<ZUWindow> BattleStrengthenModule::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kGrowStrongerTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (auto bg = ZUImage::imageWithFile("img/new00097.png")) {
        bg->setAnchorPoint(ANCHOR_CENTER);
        bg->setPosition(SX(240), SY(160));
        wnd->addChild(bg, 0, 1);
    }
    tallButton(*wnd, 2, 214);
    tallButton(*wnd, 3, 112);
    tallButton(*wnd, 8, 10);
    // The lists are 172 wide, so the left one ends at 72 + 172 = 244 and the right one starts 8
    // units later. Their tags matter: onListSelected tells the sides apart by them.
    for (auto [tag, x] : {std::pair{6, 72.0}, {7, 252.0}}) {
        auto list = ZUListBox::boxWithWidthHeight(SX(172), SY(225));
        list->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        list->setPosition(SX(x), SY(50));
        wnd->addChild(list, 1, tag);
    }
    smallButton(*wnd, 4, "img/new00102.png", 432);
    smallButton(*wnd, 5, "img/new00103.png", 72);
    // The text box has the left list's exact place and size, so the two must not be visible
    // together; the explanation and back buttons switch between them.
    auto text = ZUTextBox::boxWithWidthHeight(SX(172), SY(225));
    text->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    text->setPosition(SX(72), SY(50));
    wnd->addChild(text, 1, 9);
    return wnd;
}

// The window's close: the module keeps nothing of the window past it.
void BattleStrengthenModule::releaseControl() {}

void BattleStrengthenModule::show() {
    // When the screen does not open, nothing below runs, so handlers and button states are left as
    // they were.
    if (!m_screen.open<&BattleStrengthenModule::initControl, &BattleStrengthenModule::releaseControl>()) return;
    m_screen.bindEvent<&BattleStrengthenModule::onEvent>();
    CLOSE_WAIT();
    auto left = m_screen.at<ZUListBox>(kGrowLeftList), right = m_screen.at<ZUListBox>(kGrowRightList);
    if (left && right) {
        left->setScrollVertical(false);
        right->setScrollVertical(false);
        left->luaSetSelectorOnItemSelected(on<&BattleStrengthenModule::onListSelected>());
        right->luaSetSelectorOnItemSelected(on<&BattleStrengthenModule::onListSelected>());
    }
    auto next = m_screen.at<ZUButton>(kGrowNextPage), previous = m_screen.at<ZUButton>(kGrowPreviousPage);
    if (next && previous) {
        // These button states fit page 1, which onEvent selects once the push has ended.
        next->setIsVisible(true);
        next->luaSetSelectorOnClicked(on<&BattleStrengthenModule::onNextPageBtnClick>());
        previous->setIsVisible(false);
        previous->luaSetSelectorOnClicked(on<&BattleStrengthenModule::onPreviousPageBtnClick>());
    }
    auto describe = m_screen.at<ZUButton>(kGrowExplain), back = m_screen.at<ZUButton>(kGrowBack);
    auto close = m_screen.at<ZUButton>(kGrowClose);
    if (describe && back && close) {
        setTitleImageIfPresent(*describe, "img/new00108.png");
        setTitleImageIfPresent(*back, "img/new00098.png");
        setTitleImageIfPresent(*close, "img/new00100.png");
        describe->luaSetSelectorOnClicked(on<&BattleStrengthenModule::onDescribeBtnClick>());
        back->luaSetSelectorOnClicked(on<&BattleStrengthenModule::onReturnBtnClick>());
        close->luaSetSelectorOnClicked(on<&BattleStrengthenModule::onCloseBtnClick>());
    }
    if (auto text = m_screen.at<ZUTextBox>(kGrowText)) {
        // Hidden at first, as the window starts with the lists; onDescribeBtnClick reveals it.
        text->setIsVisible(false);
        text->setScrollVertical(false);
        text->setParserDelegate(TextParser::getSingleton());
        text->setText(L(kExplanationKey));
    }
    if (auto wnd = m_screen.window()) {
        wnd->setFrameVisibled(false);
        wnd->setBackButtonVisibled(false);
        wnd->setCloseButtonVisibled(false);
    }
}

void BattleStrengthenModule::onEvent(int, int event) {
    // The page number lives in the module and outlasts the window, so it is reset on opening;
    // otherwise a window closed on page 2 would reopen there with page 1's buttons. The lists are
    // refilled on other events as well, keeping the current page.
    if (event == LuaControllerEventPushEnded) m_curPage = 1;
    fillBattleStrengthenWndData();
}

void BattleStrengthenModule::fillBattleStrengthenWndData() {
    auto left = m_screen.at<ZUListBox>(kGrowLeftList), right = m_screen.at<ZUListBox>(kGrowRightList);
    if (!left || !right) return;
    left->removeAllItems();
    right->removeAllItems();
    const int first = (m_curPage - 1) * kPerPage + 1;
    for (int n = first; n <= kFeatures; ++n) {
        // Stops at the first feature of the next page. Page 1 starts at 1 and breaks at 7, since 7
        // % 6 is 1; page 2 starts at 7, which the second test lets through, and runs out at 9.
        if (n % kPerPage == 1 && n != first) break;
        std::shared_ptr<ZUDragNode> cell = BattleStrengthen1::initControl(n);
        if (!cell) break;
        NodePtr icon = find(cell, kGrowCellIcon);
        auto plate = at<ZUImage>(cell, kGrowCellPlate);
        auto label = at<ZULabel>(cell, kGrowCellState);
        // A cell without its icon, plate or label is left out of the lists.
        if (!icon || !plate || !label) continue;
        const Feature& f = kFeatureList[n - 1];
        if (const std::string image = RES(std::string("img/") + f.plate + ".png"); !image.empty()) plate->setImage(image);
        if (luaIsUnlock(f.unlockType)) {
            label->setColor(color_green);
        } else {
            label->setString(L("str9168"));
            label->setColor(color_red);
        }
        // Places 1 to 3 go left and the others right. The sixth feature of a page has place 0,
        // which is why the lower bound is tested: 6 % 6 = 0 belongs on the right, 9 % 6 = 3 on the
        // left.
        const int place = n % kPerPage;
        (place >= 1 && place <= kPerList ? left : right)->addItem(cell);
    }
}

void BattleStrengthenModule::onListSelected(int list, int row) {
    const bool right = list == kRightListTag;
    // Inverts the layout made by fillBattleStrengthenWndData; rows count from 0. Page 1, right
    // list, row 1 is 0 + 3 + 1 + 1 = 5, and page 2, left list, row 2 is 6 + 0 + 2 + 1 = 9.
    const int n = (m_curPage - 1) * kPerPage + (right ? kPerList : 0) + row + 1;
    if (n < 1 || n > kFeatures) return;
    const int64_t type = kFeatureList[n - 1].unlockType;
    if (!luaIsUnlock(type)) {
        clickSendFightGuide(static_cast<int>(type));
        return;
    }
    goTo(n);
}

void BattleStrengthenModule::goTo(int feature) {
    // Features 3 and 9 are pages of the same workshop window, so the window is shown first and its
    // page chosen afterwards, if the pages exist.
    auto workshopPage = [](int page) {
        Equipmentstrengthen_showEquipmentstrengthenWnd();
        if (std::shared_ptr<ZUMultiPage> pages = Equipmentstrengthen_getMultiPage()) pages->selectPageWithIndex(page);
    };
    switch (feature) {
        case 1: {
            if (std::shared_ptr<MainInterface> main = getMainInterface()) main->onClickHero(6);
            // The role window's tabs are chosen once its push has ended, so the choice is hung on
            // that event instead of being made at once. The handler captures nothing and looks the
            // tabs up again when it runs.
            if (ControllerPtr role = getCurentSceneWindowController(RoleWindow::kTag))
                role->luaSetSelectorOnEvent([](int, int event) {
                    if (event != LuaControllerEventPushEnded) return;
                    if (std::shared_ptr<ZUMultiPage> tabs = RoleWindow::tabs()) tabs->selectPageWithIndex(1);
                });
            break;
        }
        case 2: Equipmentstrengthen_showEquipmentstrengthenWnd(); break;
        case 3: workshopPage(1); break;
        case 4: BlowRecruit_showBlowRecruitWnd(); break;
        case 5: Wings_showWnd(); break;
        case 6: Hunter_showHunterWnd(); break;
        case 7: treasure::showTreasureWnd(); break;
        case 8: ArmyTraining_sendData(); break;
        case 9: workshopPage(2); break;
        default: break;
    }
}

void BattleStrengthenModule::clickSendFightGuide(int unlockType) {
    if (unlockType == kNoQueryUnlockType) {
        showMessage(L("str6194"));
        return;
    }
    // The type travels as 16 bits; the answer comes back through onUnlockTip.
    Request(_MSG_USERINFO, USERINFO_SEND_UNLOCK_TIP).u16(static_cast<uint32_t>(unlockType)).send();
}

void BattleStrengthenModule::onUnlockTip() {
    // The wait indicator is closed before the stream is checked, so an unreadable answer does not
    // leave it on screen.
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    const std::optional<std::string_view> text = s->readStringView();
    // A missing or empty text is shown as a single blank, so the player still gets a message.
    showMessage(text && !text->empty() ? std::string(*text) : " ");
}

void BattleStrengthenModule::onNextPageBtnClick() {
    auto next = m_screen.at<ZUButton>(kGrowNextPage), previous = m_screen.at<ZUButton>(kGrowPreviousPage);
    if (!next || !previous) return;
    previous->setIsVisible(true);
    m_curPage = std::min(m_curPage + 1, kLastPage);
    // Hides the button once the page reaches past the last feature: page 2 gives 2 * 6 = 12, more
    // than 9.
    if (m_curPage * kPerPage > kFeatures) next->setIsVisible(false);
    fillBattleStrengthenWndData();
}

void BattleStrengthenModule::onPreviousPageBtnClick() {
    auto next = m_screen.at<ZUButton>(kGrowNextPage), previous = m_screen.at<ZUButton>(kGrowPreviousPage);
    if (!next || !previous) return;
    next->setIsVisible(true);
    --m_curPage;
    // Already on the first page: the number is put back and the lists, which still show that page,
    // are not refilled.
    if (m_curPage < 1) {
        m_curPage = 1;
        return;
    }
    if (m_curPage == 1) previous->setIsVisible(false);
    fillBattleStrengthenWndData();
}

// Leaves m_curPage alone, so onReturnBtnClick can restore the page button that belongs to it.
void BattleStrengthenModule::onDescribeBtnClick() {
    for (const TagPath& path : {kGrowLeftList, kGrowRightList})
        if (auto list = m_screen.at<ZUListBox>(path)) list->setIsVisible(false);
    if (NodePtr text = m_screen.at(kGrowText)) text->setIsVisible(true);
    for (const TagPath& path : {kGrowNextPage, kGrowPreviousPage})
        if (auto b = m_screen.at<ZUButton>(path)) {
            b->setIsTouchEnabled(false);
            b->setIsVisible(false);
        }
}

void BattleStrengthenModule::onReturnBtnClick() {
    for (const TagPath& path : {kGrowLeftList, kGrowRightList})
        if (auto list = m_screen.at<ZUListBox>(path)) list->setIsVisible(true);
    if (NodePtr text = m_screen.at(kGrowText)) text->setIsVisible(false);
    for (const TagPath& path : {kGrowNextPage, kGrowPreviousPage})
        if (auto b = m_screen.at<ZUButton>(path)) b->setIsTouchEnabled(true);
    // One button is enough because there are two pages: page 1 can go forward and page 2 back. A
    // third page would need both in the middle.
    if (auto b = m_screen.at<ZUButton>(m_curPage == 1 ? kGrowNextPage : kGrowPreviousPage)) b->setIsVisible(true);
}

void BattleStrengthenModule::onCloseBtnClick() { m_screen.close(); }

void BattleStrengthenModule::process(ZUDataTransStream* stream) {
    // Comes before the null check so that a reply without a stream also ends the wait.
    CLOSE_WAIT();
    if (!stream) return;
    const uint32_t count = stream->readInt();
    if (stream->isShort()) return;
    // Records are gathered in a local list and moved in at the end, so a reply too short to hold
    // its count leaves the earlier list in place, and a new one replaces it instead of adding to
    // it.
    std::vector<stFunctionInfo> infos;
    readRecords(*stream, count, infos);
    m_functionInfos = std::move(infos);
}

void BattleStrengthenModule::sendFightGuide() { Request(_MSG_HELP_MANUAL, HELP_FIGHT_GUIDE).send(); }

// ---- the face

void BattleStrengthen::setFightEffectShowEnable(bool on) {
    if (auto* m = module()) m->m_FightEffectShowEnable = on;
}
bool BattleStrengthen::getFightEffectShowEnable() {
    auto* m = module();
    return m && m->m_FightEffectShowEnable;
}
void BattleStrengthen_show() {
    if (auto* m = module()) m->show();
}
// The wait is closed even when the module is absent, since process would otherwise have done it.
void BattleStrengthen_process(ZUDataTransStream* stream) {
    if (auto* m = module())
        m->process(stream);
    else
        CLOSE_WAIT();
}
void BattleStrengthen_runNumberAction(int64_t previous, int64_t next) {
    if (auto* m = module()) m->runNumberAction(previous, next);
}
