/*
 * Chooses the popup's download entry from edition, stage and level, and handles the entry's press.
 * The two halves are joined by the tag alone: the press reads stage and due state back from it, so
 * both must use the same four constants.
 */
#include "layer/hud/download_gift.h"

#include "host/kit/dialogs.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/hud/hud.h"
#include "layer/hud/main_screen.h"
#include "layer/hud/reward_popup.h"

#include <string>

namespace hud {

namespace {

// A stage that opens at `from`: not due yet at that level, due above it.
DownloadEntry stageAt(int from, int level, int notDueTag, int dueTag) {
    // Expects level >= from, which the callers check; a lower level would come out as due. With
    // from 19, level 19 gives flag 2 and level 20 gives flag 1.
    if (level == from) return {notDueTag, kDownloadPhoto, 2};
    return {dueTag, kDownloadPhoto, 1};
}

}  // namespace

std::optional<DownloadEntry> downloadEntryFor(int clientType, int stage, int level) {
    if (clientType == kTraditionalChineseEdition) {
        if (stage == 0 && level >= 19) return stageAt(19, level, DOWNLOAD_FIRST_NOT_DUE, DOWNLOAD_FIRST_DUE);
        if (stage == 1 && level >= 29) return stageAt(29, level, DOWNLOAD_SECOND_NOT_DUE, DOWNLOAD_SECOND_DUE);
        return std::nullopt;
    }
    if (stage == 0 && level >= 29) return stageAt(29, level, DOWNLOAD_SECOND_NOT_DUE, DOWNLOAD_SECOND_DUE);
    return std::nullopt;
}

}  // namespace hud

void sendDownloadAward(int tag) {
    if (auto rewardButton = getNodeByIdlistAndParent(hud::kRewardButtonPath))
        rewardButton->removeChildByTag(hud::TAG_REWARD_POPUP);
    const bool iosBuild = getAppName().find("IOS") != std::string::npos;
    switch (tag) {
        case hud::DOWNLOAD_FIRST_DUE:
        case hud::DOWNLOAD_SECOND_DUE: {
            // The byte follows the tag, not the main screen's stage: 19001 sends 1 and 29001 sends
            // 2, also where level 29 opens at stage 0.
            const uint32_t stage = tag == hud::DOWNLOAD_FIRST_DUE ? 1 : 2;
            Request(_MSG_USERINFO, USERINFO_SCALE_AWARD).u8(stage).u32(GIFT_GROUP_SCALE_USERLEV).send();
            return;
        }
        case hud::DOWNLOAD_FIRST_NOT_DUE: showMessage(L(iosBuild ? "str9215" : "str3079")); return;
        case hud::DOWNLOAD_SECOND_NOT_DUE: showMessage(L(iosBuild ? "str9216" : "str3080")); return;
        default: return;
    }
}
