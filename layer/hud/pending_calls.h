// What the main screen calls in subsystems that are not built yet, and that their public headers
// do not hold yet. Each is a stand-in in the style of layer/pending.h (one "pending:" trace line,
// the answer a test set, else the neutral value); the work that builds the subsystem moves the
// declaration into its public header, gives it the real body and removes it here.
#pragma once

#include "host/kit/node.h"
#include "layer/pending.h"

#include <cstdint>

namespace hud::pending_calls {

// ---- guides and help
inline bool isDelGuide1() { return pending::answerBool(pending::called("isDelGuide1"), false); }
inline void GuidePoint_AddGiftsGuide() { pending::called("GuidePoint_AddGiftsGuide"); }
inline void GuidePoint_AddCutFlag() { pending::called("GuidePoint_AddCutFlag"); }

// ---- friends and mail: unread friend mails
inline int64_t NewFriend_getMailScreenNum() {
    return pending::answerInt(pending::called("NewFriend_getMailScreenNum"), 0);
}

// ---- main interface, function-unlock tip (not built yet)
inline void open_RewardsFunctionTip() { pending::called("open_RewardsFunctionTip"); }

}  // namespace hud::pending_calls
