// The reward button (1010) of the top bar and what its press shows. From client version 329 it
// opens the reward hall of the gift screens; up to 328 it shows the reward group itself, as the
// popup 5914 hanging below the button ("5918-5932-1010-5914"): one icon button per member of the
// group that has an unlock record with an icon (tagged with its unlock type, pressed to the
// dispatcher), the gift-code entry and, at set levels, the download gift (download_gift.h). The
// popup closes on a touch outside it and then puts the guide pointer back on the task button.
#pragma once

namespace hud {
inline constexpr const char* kRewardButtonPath = "5932-1010";
inline constexpr int kGiftCodePhoto = 5061;
inline constexpr int kRewardPopupPerRow = 5;
}  // namespace hud

// The reward button's action: the reward hall, or up to client version 328 the popup 5914.
void showTopBtn();
