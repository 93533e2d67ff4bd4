// The rob window (module `MysticalRob`, window 11005) of one unmade slot of the secret treasure's
// layer being made: the treasure with its fragments held and needed and a compose button, up to
// five opponents the server matched (photo, name, fighting capacity, a rob button), the rob
// attempts with a button to buy more, and the refresh of the opponents under a server cooldown.
//
// Requests (layer/treasure/mystical.h): ACTION_MIBAO_MAKE, ACTION_MIBAO_STEAL and
// ACTION_REFRESH_EQUAL with flag 1; a look at an opponent, _MSG_PLAYERINFO OTHERPLAYDATA_CHECK
// u32 player id, u32 0, str "" (its reply opens the player view 4421); the purchase of attempts
// through the arena (challengeView_sendBuyByHufuMsg). The secret treasure's handler hands this
// window the opponents (recvData) and the cooldown (updateRobTimer), and closes it on a MAKE reply.
//
// Tag paths below 11005 (the treasure-hunt bag has the same tag: the window is reached through its
// own Screen, and the opener opens nothing while any window of the tag stands): 2 the treasure's panel (2-8 its picture, 2-9 compose, 2-32 name, 2-34 fragments
// held/needed, 2-35 the layer's life); 3 to 7 the opponents' panels, slot i in panel i + 2 with
// (i+2)-(10i+3) the photo, (i+2)-(10i+4) rob, (i+2)-1 name, (i+2)-2 fighting capacity; 10 refresh,
// 11 buy attempts, 31 the attempts, 50 the cooldown's caption, 550 its countdown, 36 a fixed text.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/treasure/mystical.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

inline constexpr int kRobWndTag = 11005;
inline constexpr uint32_t kOtherPlayerCheck = 11;  // OTHERPLAYDATA_CHECK of _MSG_PLAYERINFO
inline constexpr int kRobSlots = 5;
inline constexpr int kRobTreasurePanelTag = 2;
inline constexpr int kRobPictureTag = 8;
inline constexpr int kRobComposeTag = 9;
inline constexpr int kRobNameTag = 32;
inline constexpr int kRobFragmentsTag = 34;
inline constexpr int kRobLifeTag = 35;
inline constexpr int kRobRefreshTag = 10;
inline constexpr int kRobBuyTag = 11;
inline constexpr int kRobTimesLabelTag = 31;
inline constexpr int kRobCooldownCaptionTag = 50;
inline constexpr int kRobCountdownTag = 550;
inline constexpr int kRobFootTag = 36;
inline constexpr int kRobOpponentNameTag = 1;
inline constexpr int kRobOpponentPowerTag = 2;
// The life one made slot gives on layers 1 to 4.
inline constexpr std::array<int, 4> LAYER_LIFE = {400, 800, 1200, 1600};

// The photo of an appearance type 1 to 5; null for any other.
const char* robPhotoOf(uint32_t clanType);

class MysticalRob : public Module {
public:
    void load() override;

    // ---- state
    std::optional<uint32_t> m_MysticalId, m_MysticalLayer, m_Position;
    std::optional<stRobInfo> m_PlayerInfo;
    bool m_isTimeOut = true;

    void showMysticalWnd(uint32_t mysticalId, uint32_t curLayer, uint32_t position);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    // Takes the window off the stack, wherever it stands.
    void close();

    void recvData(ZUDataTransStream* dt);
    void updatePeopleInfo();
    void updateRobTimer(int64_t time);
    void updateMysticalInfo();
    void updateMysticalTimes();
    void onClickComposeBtn();
    void onClickRefreshPlayer();
    void onClickAddTimes();
    void onClickRobBtn(int tag);
    void sendReqPlayerInfo(int tag);
    static void nilFun(int) {}
    void onTimeOut();

    Screen m_screen{kRobWndTag, Screen::Guard::Own};

private:
    const stRobEntry* entryOf(int tag) const;
};
