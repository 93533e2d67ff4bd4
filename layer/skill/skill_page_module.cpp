#include "layer/skill/skill_page_module.h"

#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/arena/arena.h"
#include "layer/dungeon/dungeon.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/lottery/lottery.h"
#include "layer/recharge/recharge.h"
#include "layer/skill/skill.h"

LAYER_MODULE(SkillNode1);

namespace {

bool sceneRuns() { return getRunningScene() != nullptr; }

SkillNode1* module() { return layerModule<SkillNode1>(); }

template <void (SkillNode1::*Fn)(ZUDataTransStream*)>
std::function<void()> subscriber() {
    return [] {
        LuaData* data = LuaData::getSingleton();
        if (auto* m = module()) (m->*Fn)(data ? data->getDataTransStream() : nullptr);
    };
}

void rearmMoneyMarks() {
    Globalfunc_m_getmoney_mark();
    Equips_setmoney_true();
}

// The money prompt's texts, in the plain or the once-only form.
template <class Show>
void showMoneyPrompt(Show show) {
    show(L("str0354"), L("str0456"), L("str0457"), WIN_NULL, SkillNode1::OpenWnd, SkillNode1::close, 1);
}

void askRecharge(const std::string& text, YesNoHandler answer) { luashowConfirmationWindow(text, WIN_YES_NO, std::move(answer)); }

}  // namespace

void SkillNode1::load() {
    LAYER_NAME_IN(SCRIPT_MAGICTYPE_QUERY_MAGIC, _MSG_MAGICINFO);
    LAYER_NAME_IN(SCRIPT_MAGICTYPE_LEVEL_UP_OK, _MSG_MAGICINFO);
    m_skillNodeSizeWidth = SX(skill_page::kPageWidth);
    if (LuaData* data = LuaData::getSingleton()) {
        data->luaSetSelectorOnRecvData([] { GuidePoint_shopBuyTip(); }, LuaData_USERINFO_MONEYLIMIT);
        data->luaSetSelectorOnRecvData(BuyeMoney, LuaData_USERINFO_RMBLIMIT);
        data->luaSetSelectorOnRecvData(subscriber<&SkillNode1::recvMagicData>(), LuaData_MSG_MAGICS_QUERY);
        data->luaSetSelectorOnRecvData(subscriber<&SkillNode1::recvMagicUpdata>(), LuaData_MSG_MAGICS_UPDATA);
    }
    Host* host = Host::current();
    host->registerEntry("SkillNode1_showSkillNode", entry<&SkillNode1::showSkillNode>());
    host->registerEntry("SkillNode1_hideSkillNode", entry<&SkillNode1::hideSkillNode>());
    host->registerEntry("SkillNode1_loadSkillData", entry<&SkillNode1::loadSkillData>());
    host->registerEntry("SkillNode1_releaseControl", entry<&SkillNode1::releaseControl>());
}

void SkillNode1::showBattleHonorPrompt() {
    luashowConfirmationWindowPoint(L("str0460"), L("str0461"), L("str20158"), WIN_NULL, gotoGetBattleHonor,
                                   closeGetBattleHonor, 1);
}

void SkillNode1::OpenWnd(int) {
    if (!sceneRuns()) return;
    closePointDialog();
    // The top window: the window of the feature that found the money short and asked for this
    // prompt (GuidePoint_shopBuyTip and its once-only form: the skill page's role window 2011, the
    // equipment workshop 7022, the wing window's making and gem tabs, the partner training and
    // skill windows, the guild creation and army training, the good deed, the treasure hunt 11002,
    // the world-cup quiz 11020), which the money tree takes the place of.
    POP_TOP_CTRL();
    cornucopia_ClickBtn();
    rearmMoneyMarks();
}

void SkillNode1::close(int) {
    if (!sceneRuns()) return;
    closePointDialog();
    rearmMoneyMarks();
}

void SkillNode1::Open_rechange(int pressed) {
    if (pressed == 1) showVIPrechargeableWnd();
}

void SkillNode1::gotoGetBattleHonor(int) {
    if (!sceneRuns()) return;
    closePointDialog();
    // The top window: the host's role window 2011, which the skill page stands in; the skill
    // page's level-up is this prompt's one caller.
    POP_TOP_CTRL();
    GameCopyConstroller_showWnd();
    if (!getCurentSceneWindowController(kInstanceWindowTag)) challengeView_sendData();
}

void SkillNode1::closeGetBattleHonor(int) {
    if (sceneRuns()) closePointDialog();
}

void SkillNode1::BuyeMoney() { GuidePoint_shoprechange(); }

// ---- the globals

void GuidePoint_shopBuyTip(std::optional<int>) { showMoneyPrompt(luashowConfirmationWindowPoint); }

void GuidePoint_shopBuyTipqh(std::optional<int>) { showMoneyPrompt(luashowConfirmationWindowPointforqh); }

void GuidePoint_shopOpenTip(std::optional<int>) {
    luashowConfirmationWindowPoint(L("str0463"), L("str0459"), "", WIN_AUTO_CLOSE);
}

void GuidePoint_shoprechange(std::optional<int>) { askRecharge(L("str0439"), SkillNode1::Open_rechange); }

void GuidePoint_shoprechangeByClose(std::optional<int>) { askRecharge(L("str0439"), Open_rechange_by_close); }

void GuidePoint_shoprechangeTipWithInfo(const std::string& text) { askRecharge(text, Open_rechange_by_close); }

void Global_showRechangeWindowPoint(const std::string& text, const std::optional<std::string>& pointText,
                                    const std::string& sureTitle, int kind) {
    luashowConfirmationWindowPoint(text, pointText, sureTitle, kind, Open_rechange_by_close, SkillNode1::close, 1);
}

void Open_rechange_by_close(int pressed) {
    if (!sceneRuns()) return;
    closePointDialog();
    if (pressed != 1) return;
    // The top window: the window of the feature whose price the hero cannot pay and that asked
    // for this prompt (the boats 11000, the treasure hunt 11002, the mount's advance page), which
    // the recharge window takes the place of.
    POP_TOP_CTRL();
    showVIPrechargeableWnd();
}
