// Module `Wings`: for now the one handler of _MSG_MATERIALMADE replies, recWinsInfo, as a stand-in
// (layer/PENDING.md). Every reply of that type, whatever its sub-action, clears the ingot-limit
// flag and takes the busy indicator down; EQUIPMADE_MODE_SUCCESS (104, nothing further) closes the
// making window 8007 when it is open. The wing and mount sub-actions come with those screens.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>

inline constexpr uint32_t EQUIPMADE_MODE_SUCCESS = 104;  // a making succeeded
inline constexpr int kMakingWindowTag = 8007;

class Wings : public Module {
public:
    void load() override;
    void recWinsInfo();

    bool m_huafei_false = false;  // the ingot-limit flag, set by the limit reply (not built yet)
};
