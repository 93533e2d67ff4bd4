// The instance controller's load and its one reply handler, recGameCopyInfo, which reads every
// _MSG_INSTANCE reply from its 16-bit sub-action on.
#include "layer/dungeon/game_copy_controller.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/dungeon/copymap_sweep.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/hud/hud.h"

LAYER_MODULE(GameCopyController);

void GameCopyController::load() {
    nameInstanceActions();
    registerTokenEntries();
    if (Host* host = Host::current()) {
        host->registerEntry("luarefreshPower", entry<&GameCopyController::luarefreshPower>());
        host->registerEntry("GameCopyController_showBattleCopyName", entry<&GameCopyController::GameCopyController_showBattleCopyName>());
        // Looks the controller up at call time instead of capturing it, so a call made with no
        // controller does nothing.
        host->registerEntry("setIsResetLookFalse", [] {
            if (auto* m = copyController()) m->m_bLock = false;
        });
    }
    // The last thing the module does: its handler joins the message centre.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&GameCopyController::recGameCopyInfo>(), _MSG_INSTANCE);
}

void GameCopyController::recGameCopyInfo() {
    // Lowers the busy indicator before the stream is even fetched, so it also goes down when there
    // is no stream, the reply is cut or the sub-action is unknown.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    // The cases that read their values right here follow one pattern: fill locals in wire order,
    // test isShort again, then store. A cut reply therefore leaves the members as they were.
    if (s->isShort()) return;
    switch (sub) {
        case ACTION_UNPARALLELED_INFO: {
            const int32_t tokens = s->readSignedInt();
            const int32_t tokensNeeded = s->readSignedInt();
            const int32_t seals = s->readSignedInt();
            const int32_t sealsNeeded = s->readSignedInt();
            const uint8_t openFlag = static_cast<uint8_t>(s->readByte());
            if (s->isShort()) return;
            m_UnparaNowNum = tokens;
            m_UnparaNeedNum = tokensNeeded;
            // The two token counts are kept even with the copy window closed. The seal counts and
            // the open flag go straight to the strip and are dropped in that case.
            if (!copyWindow()) return;
            fillTokenStrip(tokens, tokensNeeded, seals, sealsNeeded, openFlag);
            break;
        }
        // These three share a handler that receives the stream alone, without the sub-action that
        // brought it here.
        case ACTION_MAPWOLRD_COPYGROUP_LIST:
        case ACTION_COPYLAYER_INFO:
        case ACTION_COPYLAYER_INFO_END:
            onMsgGameCopyList(*s);
            break;
        case ACTION_COPYLAYER_INFO_BY_ID:
            onMsgSingleCopyCell(*s);
            break;
        case ACTION_COPYLAYER_LIST:
            onMsgGameCopyLayer(*s);
            break;
        case ACTION_COPY_MONSTOR_NAME:
            // Nothing past the sub-action has been read yet. The stream is filed under its own key
            // for another reader to take from that position.
            if (LuaData* data = LuaData::getSingleton()) data->setDataTransStream(LuaData_ACTION_COPY_MONSTOR_NAME, s);
            break;
        case ACTION_FINISH_SCORE:
            // The settlement keeps nothing of the score: the record is read whole and dropped.
            (void)struScore::initWithStream(*s);
            break;
        case ACTION_BUY_HERO_TIMES: {
            const uint16_t buys = static_cast<uint16_t>(s->readShort());
            const uint16_t left = static_cast<uint16_t>(s->readShort());
            const uint16_t used = static_cast<uint16_t>(s->readShort());
            if (s->isShort()) return;
            m_frequency.usLeaveBuyTimes = buys;
            m_frequency.usLeaveUseTimes = left;
            // The remaining entries are stored twice, here and in usLeaveUseTimes, so a change to
            // one has to be made to the other.
            m_frequencyNum = left;
            m_frequency.used = used;
            setFrequency(kEliteInstance);
            break;
        }
        // Same layout as the hero reply but without the third value, the used count.
        case ACTION_REFRESH_DEVIL_TIMES: {
            const uint16_t buys = static_cast<uint16_t>(s->readShort());
            const uint16_t left = static_cast<uint16_t>(s->readShort());
            if (s->isShort()) return;
            m_frequencyDevil.usLeaveBuyTimes = buys;
            m_frequencyDevil.usLeaveUseTimes = left;
            setFrequency(kDemonInstance);
            break;
        }
        case ACTION_COPYLAYER_UPDATE_INFO:
            undataGameCopyList(*s);
            break;
        case ACTION_COPYWIPE_TIMES:
            // With no sweep module the run reply is dropped; the window does its own check for
            // being open.
            if (auto* sweep = layerModule<CopymapSweep>()) sweep->recCopyTimsShow(*s);
            break;
        case ACTION_COPYLAYER_CLS_INFO:
            m_allGopyList.clear();
            break;
        case ACTION_CLOSE_INSTANCE_MENU:
            m_screen.close();
            break;
        case ACTION_COPY_WIPE_END:
            MainInterface_endCopySweep();
            CopymapSweep_setIsSweeping(false);
            break;
        case ACTION_OPEN_QUESTCOPY: {
            const uint32_t stage = s->readInt();
            const int kind = static_cast<int>(s->readByte());
            if (s->isShort()) return;
            // The wire gives the stage first and the kind second, while this call takes the kind
            // before the stage.
            GameCopyController_showGameCopyWnd(0, kind, stage);
            GameCopySendUnparalleledMsg();
            break;
        }
        case ACTION_FINISH_ALL_SCORE:
            BattleRewards_FinishAllScore(*s);
            break;
        case ACTION_SEND_INSTANCE_NAME: {
            std::string name;
            // The result of readText tells a missing name from an empty one: missing is stored as
            // nullopt, empty as an empty string. The kind byte follows in both cases and has to be
            // read.
            const bool present = s->readText(name);
            const uint8_t kind = static_cast<uint8_t>(s->readByte());
            if (s->isShort()) return;
            m_battleCopyName = present ? std::optional<std::string>(name) : std::nullopt;
            m_battleCopyType = kind;
            break;
        }
        case ACTION_WIPE_INSTANCE_SUPTIMES: {
            const uint32_t seconds = s->readInt();
            if (s->isShort()) return;
            if (Hero* h = Hero::getSingleton()) h->setSweepLeaveTime(countDownSeconds(seconds));
            MainInterface_AddCopySweepTime();
            // A positive time marks a sweep as under way. Zero still updates the hero and the main
            // interface but leaves the flag as it is; ACTION_COPY_WIPE_END is the case that clears
            // it.
            if (seconds > 0) CopymapSweep_setIsSweeping(true);
            break;
        }
        case ACTION_WIPE_INSTANCE_BEGINWIPE:
            // The start button merely sends a request. The window turns to its running state here,
            // once the begin reply has come.
            if (auto* sweep = layerModule<CopymapSweep>()) sweep->beginSweep();
            break;
        case ACTION_WIPE_INSTANCE_FAIL:
            showBattleFail();
            break;
        case ACTION_OPEN_UNPARA:
            // A record that cannot be read whole gives nullopt, and the click handler is then not
            // called. The next case works the same way.
            if (std::optional<stwushuangAward> r = readWushuangAward(*s)) onClickWushuangBtn_open(*r);
            break;
        case ACTION_OPEN_CHOP:
            if (std::optional<stguanyin_countAward> r = readGuanyinCountAward(*s)) onClickguanyinBtn_open(*r);
            break;
        default:
            subActionNotHandled();
            break;
    }
}
