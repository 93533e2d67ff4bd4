/*
 * Runs the money-tree node of the coin window from its build to its release. Free functions and
 * host entries forward to the module, which sends a request. The reply arrives through a
 * subscribed handler that reads it whole, stores it in the module and only then touches the
 * screen. Widgets are looked up by tag path at the moment of use, so a reply that finds the window
 * closed still updates the record. The client version splits the flow: from 355 the enter button
 * asks for the guard list, whose reply may open the guard window, while below 355 it enters at
 * once and carries a count-down.
 */
#include "layer/lottery/money_tree.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/dungeon/dungeon.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/sub_messages.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"
#include "layer/lottery/lottery.h"

#include <string>
#include <utility>

LAYER_MODULE_NAMED(MoneyTreeModule, "MoneyTree");

namespace {

// Can be null, so the free functions below each check it and do nothing without the module.
MoneyTreeModule* tree() { return layerModule<MoneyTreeModule>(); }

// The count-down sits inside the enter button, so its tag 1 does not clash with the picture that
// has tag 1 directly under the node.
constexpr int kCornucopiaTag = 9002, kCountDownTag = 1, kEventMarkTag = 12000;
constexpr int kEnterBtnTag = 3, kHiddenLabelTag = 4, kCountLabelTag = 5;
constexpr uint8_t kEnterSingle = 0;

// Each path lists the tags from the window down: 9002, the panel 10022, the node 6003, then the
// child. The last numbers repeat the tag constants above and have to change together with them.
constexpr TagPath kPanel{"9002-10022"};
constexpr TagPath kNode{"9002-10022-6003"};
constexpr TagPath kEnterBtn{"9002-10022-6003-3"};
constexpr TagPath kHiddenLabel{"9002-10022-6003-4"};
constexpr TagPath kCountLabel{"9002-10022-6003-5"};

constexpr ZUColor kWhite{255, 255, 255, 255};

// 354 gives false and 355 gives true. Subscriptions, the enter press and the count-down all branch
// on this one test.
bool versionWithGuards() { return CLIENT_VERSION() >= kMoneyTreeFirstVersion; }

// Shared by the build and by the end of the count-down, so the title that the count-down blanks
// comes back with the same text, colour and size.
void enterTitle(ZUButton& b) {
    b.setTitle(L("str3410"));
    b.setTitleColor(kWhite);
    b.setTitleFontSize(SX(13));
}

// Null while the coin window or its node is not on screen; callers check for that.
std::shared_ptr<ZUButton> enterButton() { return uiFind<ZUButton>(kEnterBtn); }

// The wait is closed before the data is looked at, so a reply without data ends it too. Null means
// there is nothing to read.
ZUDataTransStream* body() {
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    return data ? data->getDataTransStream() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the face

void MoneyTree::releaseControl() {
    if (auto* m = tree()) m->releaseControl();
}
void MoneyTree::initControl2() {
    if (auto* m = tree()) m->initControl2();
}
void showMoneyTreeNode() {
    if (auto* m = tree()) m->showMoneyTreeNode();
}
void MoneyTree_sendRequestMoneyTreeInfo() {
    if (auto* m = tree()) m->sendRequestMoneyTreeInfo();
}
void MoneyTree_setEnterBtnClick() {
    if (auto* m = tree()) m->setEnterBtnClick();
}
void MoneyTree_sendBeatMoneyTree(uint32_t flag) {
    if (auto* m = tree()) m->sendBeatMoneyTree(flag);
}

// ---------------------------------------------------------------- the module

void MoneyTreeModule::load() {
    // Loading starts from an empty record, list and settlement.
    m_moneyTree = {};
    m_MoneyINFO.clear();
    m_RewardINFO = {};
    using Handler = void (MoneyTreeModule::*)();
    const std::pair<uint32_t, Handler> first[] = {
        {LuaData_MSG_QX_ACTION_MONEYTREEINFO, &MoneyTreeModule::recvMoneyTreeInfo},
    };
    subscribeEach(first);
    // Below 355 the guard list and the settlement have no handler, so those messages leave the
    // module's state as it is.
    if (versionWithGuards()) {
        const std::pair<uint32_t, Handler> guards[] = {
            {LuaData_MSG_QX_ACTION_GOLDGUARDREWARD, &MoneyTreeModule::recvMoneyTreeInfo2},
            {LuaData_MSG_QX_ACTION_MONEYGUARD_AWARD, &MoneyTreeModule::recvMoneyTreeRewardInfo},
        };
        subscribeEach(guards);
    }
    if (Host* host = Host::current()) {
        // The host hands the beat flag as the one byte of the stream it calls with.
        host->registerEntry("MoneyTree_sendBeatMoneyTree", [](ZUDataTransStream* args) {
            if (!args) return;
            // The stream reports a shortage only after the read, so the check follows it: an empty
            // stream sends no beat, not a beat with a made-up flag.
            const uint32_t flag = args->readByte();
            if (!args->isShort()) ::MoneyTree_sendBeatMoneyTree(flag);
        });
        host->registerEntry("showMoneyTreeNode", entry<&MoneyTreeModule::showMoneyTreeNode>());
        host->registerEntry("MoneyTree_sendRequestMoneyTreeInfo", entry<&MoneyTreeModule::sendRequestMoneyTreeInfo>());
        host->registerEntry("MoneyTree_setEnterBtnClick", entry<&MoneyTreeModule::setEnterBtnClick>());
    }
}

// Builds the node detached and without data. The count label stays blank until a record arrives,
// and the button has no handler until showMoneyTreeNode has put the node into the panel.
std::shared_ptr<ZUNode> MoneyTreeModule::initControl() {
    auto node = NewDragNode();
    if (!node) return nullptr;
    node->setFrameType(ZUDragNode::EnumFrameTypeLine);
    node->setDragEnabled(false);
    node->setContentSize(AUTO_SIZE(154, 215));
    addImageAt(*node, "img/new00162.png", 1, {27, 80}, {100, 100});
    addImageAt(*node, "img/new00161.png", 10002, {37, 185}, {80, 24});
    auto enter = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    enter->setContentSize(AUTO_SIZE(82, 30));
    enter->setPosition(AUTO_POS(36, 8));
    enterTitle(*enter);
    node->addChild(enter, 3, kEnterBtnTag);
    if (auto hidden = addLabel(*node, L("str9148"), 10, 0, 60, std::nullopt, kHiddenLabelTag)) {
        // The anchor is the middle of the label and 77 is half the node's width of 154, so the
        // text stays centred whatever its length.
        hidden->setAnchorPoint({0.5, 0});
        hidden->setPosition(SX(77), SY(60));
    }
    if (auto count = addLabel(*node, "", 10, 0, 45, std::nullopt, kCountLabelTag)) {
        count->setAnchorPoint({0.5, 0});
        count->setPosition(SX(77), SY(45));
    }
    return node;
}

// Safe to call repeatedly: it does nothing without the coin window or its panel, or when the panel
// already holds the node.
void MoneyTreeModule::showMoneyTreeNode() {
    if (!getCurentSceneWindowController(kCornucopiaTag)) return;
    NodePtr panel = uiFind(kPanel);
    if (!panel || panel->getChildByTag(kMoneyTreeNodeTag)) return;
    NodePtr node = initControl();
    if (!node) return;
    node->setAnchorPoint({0, 0});
    node->setPosition(0, 0);
    panel->addChild(node, 1, kMoneyTreeNodeTag);
    m_pButton3 = at<ZUButton>(node, kEnterBtnTag);
    m_pLabel5 = at<ZULabel>(node, kCountLabelTag);
    // Found by its full path, which resolves only now that the node hangs in the panel.
    if (auto hidden = uiFind<ZULabel>(kHiddenLabel)) {
        setLabel(hidden, hidden->getString(), color_lightgreen);
        hidden->setIsVisible(false);
        m_pLabel4 = hidden;
    }
    // Has to come after addChild as well, because the button is looked up from the window down.
    setEnterBtnClick();
}

void MoneyTreeModule::sendRequestMoneyTreeInfo() {
    // While this unlock type is closed nothing is sent, so the count label stays blank.
    if (!luaIsUnlock(UNLOCK_TYPE_TYPE7)) return;
    Request(_MSG_MONEYTREE, MSG_QX_ACTION_MONEYTREEINFO).send();
}

void MoneyTreeModule::setEnterBtnClick() {
    if (auto b = enterButton()) b->luaSetSelectorOnClicked(on<&MoneyTreeModule::sendMoneyTreeINFO>());
}

void MoneyTreeModule::sendBeatMoneyTree(uint32_t flag) {
    Request(_MSG_MONEYTREE, MSG_QX_ACTION_BEATMONEYTREE).u8(flag).send();
}

// The handler of the enter button. From 355 the coin window stays open and each press asks again;
// below 355 the request goes out first and the window closes after it.
void MoneyTreeModule::sendMoneyTreeINFO() {
    if (versionWithGuards()) {
        // Notes the question together with the coin window's tag, so that the reply can tell
        // whether it may still open the guard window.
        m_guardsAsked.sent(kCornucopiaTag);
        Request(_MSG_MONEYTREE, MSG_QX_ACTION_GOLDGUARDREWARD).send();
        return;
    }
    Request(_MSG_MONEYTREE, MSG_QX_ACTION_ENTERMONEYTREE).u8(kEnterSingle).send();
    // The coin window this node stands in, which the cornucopia module owns.
    if (ControllerPtr c = getCurentSceneWindowController(kCornucopiaTag)) removeWindowCtrl(c);
}

// Drops the widget references and the record together, so a reopened window shows no count until
// its own record comes.
void MoneyTreeModule::releaseControl() {
    m_pButton3.reset();
    m_pLabel4.reset();
    m_pLabel5.reset();
    wndCloss();
}

void MoneyTreeModule::wndCloss() { m_moneyTree = {}; }

// ---------------------------------------------------------------- the replies

void MoneyTreeModule::recvMoneyTreeInfo() {
    ZUDataTransStream* s = body();
    if (!s) return;
    const auto ntime = static_cast<int32_t>(s->readInt());
    const auto ncooltime = static_cast<int32_t>(s->readInt());
    const auto getMoney = static_cast<int32_t>(s->readInt());
    const uint32_t ucFlag = s->readByte();
    // All four fields are read into locals first. A record cut after three of them returns here
    // and leaves the previous one untouched.
    if (s->isShort()) return;
    m_moneyTree.ntime = ntime;
    m_moneyTree.ncooltime = ncooltime;
    m_moneyTree.getMoney = getMoney;
    m_moneyTree.ucFlag = ucFlag;
    // Without the window this finds no widgets, and the record is simply kept.
    refreshMoneyTreeNode();
}

void MoneyTreeModule::recvMoneyTreeInfo2() {
    ZUDataTransStream* s = body();
    if (!s) return;
    // Asked for by the coin window's enter button: once that window has closed, no guard window.
    const bool mayOpen = m_guardsAsked.answerMayOpen();
    // The count is one byte, so at most 255 rows are reserved and read.
    const uint32_t n = s->readByte();
    std::vector<stMoneyInfo> list;
    list.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        stMoneyInfo r;
        r.nGoldGuardType = s->readInt();
        r.dwArardMoney = s->readInt();
        list.push_back(r);
    }
    const auto cooltime = static_cast<int32_t>(s->readInt());
    if (s->isShort()) return;
    // The new rows go in front of those already held, in the order of the reply, and are stored
    // even if no window may open.
    m_MoneyINFO.insert(m_MoneyINFO.begin(), list.begin(), list.end());
    m_moneyTree.cooltime = cooltime;
    // Comes last, so the list and the cooldown are in place when the window is built.
    if (mayOpen) initControl2();
}

void MoneyTreeModule::recvMoneyTreeRewardInfo() {
    ZUDataTransStream* s = body();
    if (!s) return;
    const uint32_t money = s->readInt();
    const uint32_t time = s->readInt();
    // A settlement with only one of its two numbers is neither stored nor shown.
    if (s->isShort()) return;
    m_RewardINFO.dwAwardMoney = money;
    m_RewardINFO.dwTotalTime = time;
    BattleRewards_MoneyTree_showBattleRewardsWnd(money, time);
}

// Brings the node in line with the stored record. Every widget is looked up and checked, so it can
// run at any time, with a missing value counting as 0.
void MoneyTreeModule::refreshMoneyTreeNode() {
    if (ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_MONEY_TREE))
        if (NodePtr node = uiFind(kNode); node && !node->getChildByTag(kEventMarkTag))
            if (auto mark = addLabel(*node, L("str5158"), 13, 0, 85, color_green, kEventMarkTag)) {
                mark->setAnchorPoint({0.5, 0});
                mark->setPosition(node->getContentSize().width / 2, SY(85));
            }
    const int32_t ntime = m_moneyTree.ntime.value_or(0);
    if (auto count = uiFind<ZULabel>(kCountLabel)) setLabel(count, L("str9149") + std::to_string(ntime));
    // From 355 the button keeps its title and touch whatever the cooldown says.
    if (versionWithGuards()) return;
    auto b = enterButton();
    if (!b) return;
    const int32_t cool = m_moneyTree.ncooltime.value_or(0);
    if (cool > 0) {
        b->setTitle("");
        // A running count-down is not restarted: if one stands at 3 and a new record says 50, it
        // goes on from 3.
        if (!b->getChildByTag(kCountDownTag)) {
            auto countDown = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, SX(12));
            countDown->setAnchorPoint({0.5, 0.5});
            const ZUSize size = b->getContentSize();
            countDown->setPosition(size.width / 2, size.height / 2);
            countDown->luasetSelectorOnClose(on<&MoneyTreeModule::onTimerOut>());
            b->addChild(countDown, 1, kCountDownTag);
            countDown->setTime(cool);
        }
    } else if (ntime == 0) {
        // Reached with no cooldown and no entries, as in a record of 0 and 0. During a cooldown
        // the button still takes a press.
        b->setIsTouchEnabled(false);
    }
}

// Runs when the count-down closes. Removing the button's children takes the count-down with it,
// which lets the next record with a cooldown start a new one.
void MoneyTreeModule::onTimerOut() {
    auto b = enterButton();
    if (!b) return;
    enterTitle(*b);
    b->removeAllChildrenWithCleanup();
}
