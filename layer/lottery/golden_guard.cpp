// The golden-guard window 14020 of the money tree: six difficulties, each open from its hero level,
// with the reward money of the golden-guard list record at its position; a press on an open one
// closes this window and the coin window and enters the instance.
#include "layer/lottery/money_tree.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"

#include <optional>
#include <string>
#include <tuple>

namespace {

constexpr int kDifficulties = 6, kFirstDifficultyTag = 11, kCornucopiaTag = 9002;
constexpr int kPanelTag = 2, kCountDownTag = 5, kCloseTag = 10023, kEntriesTag = 12217, kNoteTag = 10016;
constexpr int kNameLabelTag = 5, kRewardLabelTag = 6;
constexpr uint8_t kEnterGuard = 1;
constexpr int OpenLevel[kDifficulties] = {22, 50, 80, 110, 130, 150};

struct GuardLook {
    const char* name;       // the name key of the open look
    const char* lockedText; // the text key of the locked look
    const char* openBadge;
    const char* lockedBadge;
};
constexpr GuardLook kLooks[kDifficulties] = {
    {"strdov00049", "strdov00056", "2.5/difficult/new01180.png", "2.5/difficult/new01170.png"},
    {"strdov00050", "strdov00057", "2.5/difficult/new01181.png", "2.5/difficult/new01171.png"},
    {"strdov00051", "strdov00058", "2.5/difficult/new01182.png", "2.5/difficult/new01172.png"},
    {"strdov00052", "strdov00059", "2.5/difficult/new01183.png", "2.5/difficult/new01173.png"},
    {"strdov00053", "strdov00060", "2.5/difficult/new01184.png", "2.5/difficult/new01174.png"},
    {"strdov00054", "strdov00061", "2.5/difficult/new01185.png", "2.5/difficult/new01175.png"},
};
constexpr ZUPoint kButtonAt[kDifficulties] = {{25, 125}, {135, 125}, {245, 125}, {25, 35}, {135, 35}, {245, 35}};

std::optional<int> heroLevel() {
    const Hero* hero = Hero::getSingleton();
    if (!hero) return std::nullopt;
    return hero->getLeval();
}

// Money in ten-thousands, up to 14 significant digits without trailing zeros: 150000 is "15".
std::string tenThousands(uint32_t money) { return formatText("%.14g", static_cast<double>(money) / 10000.0); }

bool onPrisonMap() {
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    return map && map->getMapID() / 100 * 100 == MAP_CHEAT_PROSON;
}

}  // namespace

void MoneyTreeModule::initControl2() {
    const std::optional<int> level = heroLevel();
    if (!level) return;
    m_guard.open<&MoneyTreeModule::buildGuardWindow, &MoneyTreeModule::onGuardWndClosed>(Screen::How::Frameless, *level);
}

std::shared_ptr<ZUWindow> MoneyTreeModule::buildGuardWindow(int level) {
    auto wnd = ZUWindow::window();
    wnd->setTag(kGoldenGuardWndTag);
    wnd->setContentSize(AUTO_SIZE(420, 300));
    auto panel = newPanel(kPanelTag, 350, 250, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setPosition(AUTO_POS(35, 25));
    wnd->addChild(panel, 1, kPanelTag);
    addImageAt(*panel, "kernal/redtop.png", 1, {100, 230}, {150, 20});
    addImageAt(*panel, "2.5/guard/new01211.png", 3, {135, 230}, {80, 20});
    for (int i = 0; i < kDifficulties; ++i) buildDifficulty(*panel, i, level >= OpenLevel[i]);
    if (m_moneyTree.cooltime) {
        auto countDown = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, SX(10));
        countDown->setPosition(AUTO_POS(240, 12));
        panel->addChild(countDown, 2, kCountDownTag);
        countDown->setTime(m_moneyTree.ntime == 0 ? 0 : *m_moneyTree.cooltime);
    }
    auto close = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    close->setContentSize(AUTO_SIZE(20, 20));
    close->setPosition(AUTO_POS(325, 225));
    close->setTouchRectScale(4);
    if (const std::string& image = RES("img/new00123.png"); !image.empty()) {
        close->setBackgroundImage(image);
        close->luaSetSelectorOnClicked(on<&MoneyTreeModule::onCloseBtnClick>());
    }
    panel->addChild(close, 3, kCloseTag);
    const std::string entries = m_moneyTree.ntime ? std::to_string(*m_moneyTree.ntime) : std::string("0");
    addLabel(*panel, L("str9149") + entries, 10, 20, 12, std::nullopt, kEntriesTag);
    addLabel(*panel, L("str21082"), 10, 20, 215, std::nullopt, kNoteTag);
    return wnd;
}

void MoneyTreeModule::buildDifficulty(ZUNode& panel, int index, bool open) {
    auto b = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    b->setContentSize(AUTO_SIZE(80, 80));
    b->setPosition(AUTO_POS(kButtonAt[index].x, kButtonAt[index].y));
    b->luaSetSelectorOnClicked(on<&MoneyTreeModule::onEnterBtnClick>());
    const int tag = kFirstDifficultyTag + index;
    panel.addChild(b, 1, tag);
    const GuardLook& look = kLooks[index];
    const char* overlays[] = {open ? "2.5/difficult/new01186.png" : "2.5/difficult/new01176.png",
                              open ? "2.5/difficult/new01187.png" : "2.5/difficult/new01177.png",
                              open ? look.openBadge : look.lockedBadge, "2.5/difficult/new01178.png"};
    if (RES(overlays[0]).empty() || RES(overlays[1]).empty()) return;
    b->setBackgroundImage(RES("2.5/difficult/new01191.png"));
    const ZUPoint at[] = {{0, 0}, {5, 20}, {25, 40}, {0, 0}};
    const ZUSize size[] = {{80, 80}, {70, 40}, {30, 30}, {80, 80}};
    for (int k = 0; k < 4; ++k) addImageAt(*b, overlays[k], k + 1, at[k], size[k]);
    std::string reward;
    if (open) {
        // The workshop may open the window before any golden-guard list arrived: no record, no money.
        if (static_cast<size_t>(index) < m_MoneyINFO.size())
            reward = L("strdov00062") + tenThousands(m_MoneyINFO[static_cast<size_t>(index)].dwArardMoney) + L("strdov00063");
    } else {
        reward = L(look.lockedText);
    }
    for (const auto& [labelTag, text, y] : {std::tuple{kNameLabelTag, L(open ? look.name : "strdov00055"), 22.0},
                                            std::tuple{kRewardLabelTag, reward, 6.0}})
        if (auto label = addLabel(*b, text, 9, 0, y, std::nullopt, labelTag)) {
            label->setAnchorPoint({0.5, 0});
            label->setPosition(SX(40), SY(y));
        }
}

void MoneyTreeModule::onEnterBtnClick(int tag) {
    const int index = tag - kFirstDifficultyTag;
    if (index < 0 || index >= kDifficulties) return;
    const std::optional<int> level = heroLevel();
    if (!level || *level < OpenLevel[index]) return;
    if (onPrisonMap()) {
        showMessage(L("str20047"));
        return;
    }
    m_guard.close();
    // The coin window below, which the cornucopia module owns.
    if (ControllerPtr c = getCurentSceneWindowController(kCornucopiaTag)) removeWindowCtrl(c);
    Request(_MSG_MONEYTREE, MSG_QX_ACTION_ENTERMONEYTREE).u8(kEnterGuard).u8(static_cast<uint32_t>(index)).send();
}

void MoneyTreeModule::onCloseBtnClick() { m_guard.close(); }

void MoneyTreeModule::onGuardWndClosed() {
    m_MoneyINFO.clear();
    m_RewardINFO = {};
}
