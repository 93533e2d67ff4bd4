// The look at another player from any screen (module `LookOtherPlayerInfo`): the one handler of
// _MSG_PLAYERINFO, recPlayerSimpleInfo, which hands every reply to its screen (player_records.h
// lists them), the quick look without a level gate, the quick information popup 5907 and the
// partner information frame.
//
// The quick look is OTHERPLAYDATA_CHECK written as the bytes 11 and 0 (the 16-bit sub-action),
// u32 player id, u32 0, str name; its replies take the road of every look (view_play_info.h).
//
// The popup 5907 (layout 5907, added to the stack, not pushed; closed by a touch outside it):
//   5907-1-1   the face            5907-2-1   the name line: name, blank, level, "str0266"
//   5907-3     look                5907-4     add as friend
//   5907-5     send flowers        5907-6     talk
//   5907-100   the line frame
// A second OTHERPLAYDATA_CLICK while it is open refills it with the new player; while another
// window of the tag stands nothing is shown.
//
// The partner information frame (OTHERPLAYDATA_UPDATA_EUD): one new frame on the UI root per reply,
// untagged, at the top z-order, with no close button (an outside touch closes it): the face, the
// marked-up text 1 in one column and the marked-up text 2 in two columns below.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/player/player_records.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

inline constexpr int kSimpleInfoTag = 5907;
inline constexpr int kSimpleFaceFrameTag = 1;
inline constexpr int kSimpleFaceTag = 1;
inline constexpr int kSimpleNameTag = 2;
inline constexpr int kSimpleNameLabelTag = 1;
inline constexpr int kSimpleLookTag = 3;
inline constexpr int kSimpleFriendTag = 4;
inline constexpr int kSimpleFlowerTag = 5;
inline constexpr int kSimpleTalkTag = 6;
inline constexpr int kSimpleLineFrameTag = 100;
inline constexpr int kDetailFaceTag = 3;  // the partner frame's face; its texts are 1 and 2
inline constexpr int kDetailFirstTextTag = 1;
inline constexpr int kDetailSecondTextTag = 2;

class LookOtherPlayerInfo : public Module {
public:
    void load() override;

    void recPlayerSimpleInfo();
    void sendLookPlayerInfoMsg(uint32_t playerId, std::string_view playerName);
    void luaLookPlayerInfo(uint32_t playerId, std::string_view playerName);

    // ---- the popup and the frame
    void showPlayerSimpleInfo(const stPlayerSimpleInfo& record);
    void DisplayPlayer(const stPlayerDetailedInfo& tmp);
    void onClickLookInfo();
    void onClickAddFriend();
    void onClickSendFlower();
    void onClickTalkTo();
    void closePlayerSimpleInfoWnd();

    std::optional<stPlayerSimpleInfo> m_simplePlayerInfo;
    Screen m_screen{kSimpleInfoTag};
    // The partner information frame, untagged on the UI root; each answer puts up its own.
    Overlay m_detail{0, Screen::Guard::None};

private:
    // The popup's window, built when none is open; null when it cannot be.
    std::shared_ptr<ZUWindow> popupWindow();
    std::shared_ptr<ZUWindow> simpleWindow();
};
