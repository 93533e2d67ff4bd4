// The server guide dispatcher (module "SpreeGuide"): the one reply handler of _MSG_USER_GUID. The
// server drives four kinds of guidance through that message type; every body, both ways, starts
// with a 16-bit sub-action, and the handler hands the rest of the body to the feature that owns
// the sub-action:
//
//   1 GUID_OPEN_GIFTBOX      stSpreeTen (B byFlag, S usPlace)  -> GuidePoint_setStepInfo
//   2 GUID_COPY_FAILE        stLoseGuidance                    -> LoseGuidance_recvLoseStrengthenGuide
//   3 GUID_OPEN_LEVELUP      stLevelUpGuide                    -> LevelFunGuide_ProcessorLevelUpGuideMsg
//   4 GUID_OPEN_HELP_WINDOW  stOpenHelpWnd (S usIndex, I, I)   -> LevelFunGuide_ProcessorLevelUpOpenWndMsg
//   5 GUID_OPEN_LEARN_SKILL  I skill type                      -> GuidePoint_setStepSkillInfo
//
// Any other sub-action is ignored and the rest of its body is not read; a short body is the
// receiver's to read (the stream gives 0 and absent strings past its end). The client sends 2
// (nothing more: a request for defeat advice) and 4 (S: the flag of a tapped function card), both
// without the busy indicator.
//
// The module also holds the level-ten gift guide, which nothing starts: its host entries
// levelTenSpree_IsGuideIn (answers 0, also through LuaReCall nID) and levelTenSpree_ClearData.
#pragma once

#include "layer/framework/commands.h"
#include "layer/framework/module.h"
#include "layer/framework/timer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ZUDataTransStream;

// ---- sub-actions of _MSG_USER_GUID (16 bits, both directions)
inline constexpr uint32_t GUID_OPEN_GIFTBOX = 1;
inline constexpr uint32_t GUID_COPY_FAILE = 2;
inline constexpr uint32_t GUID_OPEN_LEVELUP = 3;
inline constexpr uint32_t GUID_OPEN_HELP_WINDOW = 4;
inline constexpr uint32_t GUID_OPEN_LEARN_SKILL = 5;

// The reply handler (registered for _MSG_USER_GUID when the module loads).
void recvSpreeGuide();

class SpreeGuide : public Module {
public:
    void load() override;
    static SpreeGuide* get();

    int levelTenSpree_IsGuideIn() const { return m_tenGuideInFlag.value_or(false) ? 1 : 0; }
    void levelTenSpree_ClearData();

private:
    // The level-ten gift guide: none of it is ever set, since nothing starts the guide.
    std::optional<std::vector<std::string>> m_spreeGuideSteps;  // the steps' tag paths
    std::optional<int> m_nowStep;
    Timer m_frameTimer;  // its frame timer (nothing starts the guide)
    std::optional<bool> m_tenGuideInFlag;
};
