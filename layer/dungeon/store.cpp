/*
 * Takes one treasure chest from its announcement to its rewards. A reply with the price opens the
 * window, a button sends the draw request, and the draw result plays the chest animations, flies
 * the reward pictures out and writes the chat lines. Callbacks chain the last steps: recvData
 * hooks reveal to the end of an animation, reveal hooks finish to the end of a flight, and each
 * goes on at once when there is nothing to wait for. The state between steps lives in the module's
 * fields, so each step looks the window up again and stops if it is gone.
 */
#include "layer/dungeon/store.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/sys/scheduler.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/lottery/lottery.h"

LAYER_MODULE(Store);

namespace {

constexpr uint32_t MSG_TREASURE_CHESTS = 11, MSG_TREASURE_CHESTS_CLOSE = 12, MSG_TREASURE_ONEKEY_USE = 16;
// kPanelTag and kCellsTag are also written as text in the header's paths "1" and "1-10005". Change
// both places together, or sendData and recvData no longer find their nodes.
constexpr int kPanelTag = 1, kCellsTag = 10005, kOpenTag = 10014, kOpenAllTag = 10044, kCloseTag = 10015;
constexpr int kChests = 6;
constexpr int kDistinctDraws = 3;     // the first three rewards come out of different chests
// Ends the redraw loop when no different chest can come: without a host each draw gives 1, so a
// second reward would otherwise be redrawn forever.
constexpr int kMaxRedraws = 10000;
constexpr double kFlightSeconds = 1.5;

Store* store() { return layerModule<Store>(); }

// The picture of a won reward: the award kinds' own, else the item's icon.
std::string rewardImage(uint32_t type) {
    switch (type) {
        case 1: return "img/2001001.png";
        case 4: return "img/2001002.png";
        case 7: return "img/2001008.png";
        case 9: return "img/2001005.png";
        default: break;
    }
    // Any other type is an item id. An unknown id, or no parser, gives an empty string, and reveal
    // then starts no flight for that reward.
    const TableParser* t = TableParser::getSingleton();
    const ItemInfoRecord* item = t ? t->getItemInfoByKey(type) : nullptr;
    return item ? "item/" + std::to_string(item->icon) + ".jp" : std::string();
}

// Null tells finish to read the type as an item id. The cases must stay the same as in
// rewardImage, or a reward would fly as one thing and be listed as another.
const char* awardKey(uint32_t type) {
    switch (type) {
        case 1: return "str0351";
        case 4: return "str0352";
        case 7: return "str0496";
        case 9: return "str0353";
        default: return nullptr;
    }
}

}  // namespace

void Store::load() {}

// Leaves time as it is: reveal indexes it only up to won.size(), so emptying won is enough, and
// recvData clears it before refilling.
void Store::reset() {
    Resid = m_Money = idItem = 0;
    stAwardValue.clear();
    won.clear();
    flag = false;
}

// Reads m_Money for the label and the button style, so the price must be stored before the window
// is opened.
std::shared_ptr<ZUWindow> Store::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kStoreTag);
    wnd->setContentSize({SX(454), SY(168)});
    wnd->setPosition(SX(10.5), SY(68));
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);
    auto panel = newPanel(kPanelTag, 454, 168, ZUDragNode::EnumFrameTypeRound);
    wnd->addChild(panel, 0, kPanelTag);
    if (auto bg = ZUImage::imageWithFile("img/new00476.png")) panel->addChild(bg, 0, 10003);
    if (auto ornament = ZUImage::imageWithFile("img/new00475.png")) panel->addChild(ornament, 0, 10004);
    auto caption = addLabel(*panel, L("str0350"), 15, 60, 140, std::nullopt, 10013);
    addLabel(*panel, std::to_string(m_Money), 15, 130, 140);
    auto cells = ZUNode::node();
    cells->setPosition(SX(40), SY(60));
    for (int c = 1; c <= kChests; ++c) {
        auto cell = ZUNode::node();
        // The cells stand 64 apart: cell 1 at 0, cell 3 at 128, cell 6 at 320. reveal works out
        // its start points from the same step.
        cell->setPosition(SX(64.0 * (c - 1)), 0);
        auto chest = ZUButton::button();
        chest->setBackgroundImage(RES("img/new00477.png"));
        chest->setContentSize({SX(46), SY(46)});
        // The chest button carries the number of its cell, which is how recvData finds it again
        // with find(cell, c).
        cell->addChild(chest, 0, c);
        cells->addChild(cell, 0, c);
    }
    panel->addChild(cells, 1, kCellsTag);
    const Hero* h = Hero::getSingleton();
    const bool poor = !h || m_Money > h->getMoney();
    // Both tuples must have the same type for the braced list to compile, hence 300.0 and 380.0 as
    // doubles.
    for (auto [tag, image, sub, x] : {std::tuple{kOpenTag, "img/new00478.png", MSG_TREASURE_CHESTS, 300.0},
                                      std::tuple{kOpenAllTag, "1.6/wenzi/new00894.png", MSG_TREASURE_ONEKEY_USE, 380.0}}) {
        // The ash type changes only the button's type: the click handler is set in either case,
        // and sendData compares the price with the money again.
        auto b = ZUButton::button(poor ? ZUButton::EnumBtnTypeAsh : ZUButton::EnumBtnType9Atlas);
        b->setContentSize({SX(70), SY(30)});
        b->setPosition(SX(x), SY(10));
        setTitleImageIfPresent(*b, image);
        b->luaSetSelectorOnClicked([s = sub](int) {
            if (auto* m = store()) m->sendData(s);
        });
        panel->addChild(b, 2, tag);
    }
    auto close = ZUButton::button();
    setTitleImageIfPresent(*close, "img/new00123.png");
    close->setContentSize({SX(30), SY(30)});
    close->setPosition(SX(420), SY(135));
    close->setTouchRectScale(4);
    close->luaSetSelectorOnClicked(on<&Store::closeWnd>());
    panel->addChild(close, 3, kCloseTag);
    (void)caption;
    return wnd;
}

void Store::recvDataResId(ZUDataTransStream& s) {
    const uint32_t id = s.readInt(), money = s.readInt(), item = s.readInt();
    // A message cut short is dropped before reset, so the values of the chest in hand survive.
    if (s.isShort()) return;
    reset();
    Resid = id;
    m_Money = money;
    idItem = item;
    // Any window 4419 standing (the guild expedition's too) leaves the store shut.
    if (!getCurentSceneWindowController(kStoreTag) && m_screen.open<&Store::initControl>())
        m_screen.bindEvent<&Store::onWindowEvent>();
    CLOSE_WAIT();
}

void Store::onWindowEvent(int, int event) {
    std::shared_ptr<ZUWindow> wnd = m_screen.window();
    // Hides the buttons and the frame a second time, once the push has ended; other events are
    // ignored.
    if (!wnd || event != LuaControllerEventPushEnded) return;
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);
}

void Store::recvDataInfo(ZUDataTransStream& s) {
    const uint32_t count = s.readByte();
    if (s.isShort()) return;
    std::vector<Award> list;
    uint32_t position = 0;
    // Records are read into a local list that replaces stAwardValue only if all of them arrived.
    // value numbers them from 1 in the order of the message.
    if (readRecords(s, count, list, [&position](ZUDataTransStream& in) {
            Award a;
            a.idItemType = in.readInt();
            a.usNum = in.readInt();
            a.value = ++position;
            return a;
        }) != count)
        return;
    stAwardValue = std::move(list);
}

void Store::sendData(uint32_t subAction) {
    const Hero* h = Hero::getSingleton();
    // A price equal to the money passes: with 500, a price of 500 is sent and 501 brings up the
    // prompt. No hero counts as too poor.
    if (!h || m_Money > h->getMoney()) {
        // Each button takes the prompt down: one left standing would hold its slot.
        luashowConfirmationWindowPoint(L("str0354"), L("str0456"), L("str0457"), WIN_NULL, on<&Store::goToCoins>(),
                                       [](int) { closePointDialog(); }, 1);
        return;
    }
    NodePtr panel = m_screen.at(kStorePanel);
    if (!panel) return;
    Request(_MSG_COPYAWARD, subAction).u32(Resid).u32(idItem).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
    // With both buttons gone, a second press cannot send another request for the same chest.
    panel->removeChildByTag(kOpenAllTag);
    panel->removeChildByTag(kOpenTag);
}

void Store::recvData(ZUDataTransStream& s) {
    const uint32_t count = s.readByte();
    if (s.isShort()) return;
    std::vector<Won> list;
    if (readRecords(s, count, list, [](ZUDataTransStream& in) {
            Won w;
            w.Type = in.readInt();
            w.dwNum = in.readInt();
            return w;
        }) != count)
        return;
    // From here on closeWnd sends no decline, even if the player closes the store while the chests
    // are still opening.
    flag = true;
    won = std::move(list);
    time.clear();
    Host* host = Host::current();
    for (size_t i = 0; i < won.size(); ++i) {
        int chest = host ? static_cast<int>(host->scheduler().random(1, kChests)) : 1;
        // Redraws while an earlier reward has the same chest: with time = {4, 2}, a third draw of
        // 4 is repeated and a 5 is kept. From the fourth reward on the loop does not run, so
        // chests may repeat, which lets a draw hold more rewards than there are chests.
        for (int tries = 0; i < kDistinctDraws && tries < kMaxRedraws; ++tries) {
            bool taken = false;
            for (size_t j = 0; j < i; ++j) taken = taken || time[j] == chest;
            if (!taken) break;
            chest = host ? static_cast<int>(host->scheduler().random(1, kChests)) : 1;
        }
        // One entry for each reward, in the order of won: reveal reads time[i] beside won[i].
        time.push_back(chest);
    }
    NodePtr cells = m_screen.at(kStoreCells);
    LookfaceParser* parser = LookfaceParser::getSingleton();
    bool revealHooked = false;
    for (int c = 1; cells && c <= kChests; ++c) {
        NodePtr cell = find(cells, c);
        NodePtr chest = find(cell, c);
        std::shared_ptr<ZUAnimationNode> anim = parser ? parser->getAnimationWithFPS(1032, 1032, 20) : nullptr;
        if (!cell || !chest || !anim) continue;
        chest->setIsVisible(false);
        anim->setAnchorPoint(ANCHOR_CENTER);
        anim->setPosition(chest->getPosition().x + chest->getContentSize().width / 2, chest->getPosition().y + chest->getContentSize().height / 2);
        // Only the sixth animation calls reveal, so the rewards come out once. If that one could
        // not be made, revealHooked stays false and reveal is called directly below.
        if (c == kChests) {
            anim->luaSetSelectorOnComplete(on<&Store::reveal>());
            anim->setAutoremoveOnComplete(true);
            revealHooked = true;
        }
        cell->addChild(anim, 2, 50 + c);
    }
    CLOSE_WAIT();
    if (!revealHooked) reveal();  // nothing to play: the rewards come out at once
}

void Store::reveal() {
    std::shared_ptr<ZUWindow> wnd = m_screen.window();
    if (!wnd) return;
    NodePtr panel = find(wnd, kPanelTag);
    if (panel) {
        panel->setIsVisible(false);
        if (NodePtr cells = find(panel, kCellsTag))
            for (int c = 1; c <= kChests; ++c)
                if (NodePtr cell = find(cells, c)) cell->removeChildByTag(50 + c);
    }
    std::shared_ptr<ActionNode> last;
    for (size_t i = 0; i < won.size(); ++i) {
        const std::string image = rewardImage(won[i].Type);
        auto picture = image.empty() ? nullptr : ZUImage::imageWithFile(image);
        if (!picture) continue;
        auto flight = ActionNode::newActionNode();
        flight->addChild(picture, 0, 1);
        // The start lies 24 to the right of the cell's left edge: for chest 3 the cell is at 40 +
        // 128 = 168 and the picture starts at 192.
        flight->setPosition(SX(64.0 * time[i]), SY(80));
        // The picture hangs on the window, not on the panel, which has just been hidden.
        wnd->addChild(flight, 5, 10 + static_cast<int>(i) + 1);
        flight->moveTo({SX(359), SY(96)}, kFlightSeconds);
        // The flights start together and last equally long, so the end of the last one made stands
        // for the end of all.
        last = flight;
    }
    // The store closes after the last flight, or at once when no reward has a picture to fly.
    if (!last) {
        finish();
        return;
    }
    last->luaSetSelectorOnMoveEnd(on<&Store::finish>());
}

void Store::finish() {
    std::shared_ptr<ZUWindow> wnd = m_screen.window();
    if (!wnd) return;
    for (size_t i = 0; i < won.size(); ++i) wnd->removeChildByTag(10 + static_cast<int>(i) + 1);
    ChatProcessor* chat = ChatProcessor::getSingleton();
    // Goes through all rewards, also those that had no picture. 30 of type 1 gives str0382,
    // str0351 and "30*0"; an item named Pelt, twice, gives str0382 and "PeltX2*0"; an unknown id
    // leaves str0382 alone.
    for (const Won& w : won) {
        std::string line = L("str0382");
        if (const char* key = awardKey(w.Type)) {
            line += L(key) + std::to_string(w.dwNum) + "*0";
        } else {
            const TableParser* t = TableParser::getSingleton();
            if (const ItemInfoRecord* item = t ? t->getItemInfoByKey(w.Type) : nullptr)
                line += item->name + "X" + std::to_string(w.dwNum) + "*0";
        }
        if (chat) chat->showChar(line);
    }
    m_screen.close();
}

// The money prompt's confirm: the store closes without a decline request, for the coins.
void Store::goToCoins() {
    closePointDialog();
    m_screen.close();
    cornucopia_ClickBtn();
}

void Store::closeWnd() {
    // flag must be read before reset clears it. Without a draw result the chest is declined with
    // request 12, which carries no ids.
    if (!flag) {
        Request(_MSG_COPYAWARD, MSG_TREASURE_CHESTS_CLOSE).send(false);
        showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    }
    reset();
    m_screen.close();
}

// The free functions pass replies on to the module and do nothing when it is not there.
void Store_recvDataResId(ZUDataTransStream& s) {
    if (auto* m = store()) m->recvDataResId(s);
}
void Store_recvDataInfo(ZUDataTransStream& s) {
    if (auto* m = store()) m->recvDataInfo(s);
}
void Store_recvData(ZUDataTransStream& s) {
    if (auto* m = store()) m->recvData(s);
}
void store_closeWnd() {
    if (auto* m = store()) m->closeWnd();
}
