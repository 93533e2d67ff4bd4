// The download gift of the reward popup: a level-tiered gift that the server grants in two
// stages. The stage is the main screen's downloadInfoFlg (-1 until the server's graded-gift reply,
// then 0 the first stage open, 1 the second); the entry's tag tells the stage and whether it is
// due yet, and its press claims it (_MSG_USERINFO, 16-bit USERINFO_SCALE_AWARD, byte stage, u32
// GIFT_GROUP_SCALE_USERLEV, busy indicator) or says when it will be.
#pragma once

#include <cstdint>
#include <optional>

namespace hud {

inline constexpr int DOWNLOAD_FIRST_NOT_DUE = 19000;
inline constexpr int DOWNLOAD_FIRST_DUE = 19001;
inline constexpr int DOWNLOAD_SECOND_NOT_DUE = 29000;
inline constexpr int DOWNLOAD_SECOND_DUE = 29001;
inline constexpr int kDownloadPhoto = 5010;

// The popup's download entry.
struct DownloadEntry {
    int tag = 0;
    int photo = kDownloadPhoto;
    uint8_t byFlag = 0;  // 1 due (claim), 2 not yet due (the alternative face)
    bool operator==(const DownloadEntry&) const = default;
};

// The entry for an edition, stage and hero level; nothing when the popup shows none. The
// traditional-Chinese edition (CLIENT_TYPE 1) has both stages, from levels 19 and 29; the others
// only the first, from level 29. At the starting level the stage is not due yet.
std::optional<DownloadEntry> downloadEntryFor(int clientType, int stage, int level);

}  // namespace hud

// The download entry's press: removes the popup, then claims a due stage or shows when the stage
// will be due.
void sendDownloadAward(int tag);
