// Level-up effects (module "LevelUpAnimation"): the handler of _MSG_LEVELUP.
//
// Reply: 32-bit id (the hero's or a partner's), 16-bit action, then by action
//   LEVELUP_HERO     nothing more: the hero's effect (animation 1011/1011 over a dark layer 5922,
//                    "upgrade.mp3", the currency refresh, the growth-gift guide steps every tenth
//                    level and, at level 29 (also 19 in the traditional-Chinese edition), the
//                    notice panel 8004 whose button sends a picture flying to the reward button);
//   LEVELUP_PARTNER  16-bit usData, 16-bit usHp usMp usAtk usDef usSpeed usDodge usHit, 32-bit
//                    photo, string line: a speech bubble with the partner's face on the left of
//                    the main screen (holder 10087, one bubble per partner, 100 s each);
//   LEVELUP_SDK_DATA 8-bit new level: the analytics event ADB_ROLE_UPGRADE (from client 350).
// Other actions and cut replies change nothing. LEVELUP_... and the entry points stand in
// layer/hud/hud.h.
//
// A hero effect that arrives during a battle waits (getIsShowLevelUpAnimation is true meanwhile)
// until showPlayerLevelUpAnimation, which the loading screen's teardown calls out of battle; then
// the fight-power rise shows first. An effect whose animation the pack lacks still plays the rest
// and ends at once, so it never stays pending. The effect's end, and the end of the notice
// panel's flight, open a waiting function-unlock tip.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/timer.h"
#include "layer/hud/hud.h"
#include "layer/hud/unlock_tip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZUDataTransStream;
class FrameWindow;

inline constexpr int ADB_ROLE_UPGRADE = 11;            // the analytics event of a level-up
inline constexpr int kLevelUpSdkVersion = 350;         // the event is sent from this client version
inline constexpr int kLevelUpLayerTag = 5922;          // on the scene's UI root
inline constexpr int kPartnerBubbleHolderTag = 10087;  // on the main-interface node
inline constexpr int kPartnerBubbleSeconds = 100;
inline constexpr int kLevelUpAnimationGroup = 1011;
inline constexpr int kLevelUpAnimationIndex = 1011;
inline constexpr int kRewardFlightTag = 1;  // the flying picture's motion node in its frame 8004

namespace hud {
// The text key of the level notice's body, or nothing for a level without a notice: level 29, and
// in the traditional-Chinese edition (client type 1) also 19; builds whose app name holds "IOS"
// have texts of their own.
std::optional<std::string> levelNoticeText(int level, int clientType, std::string_view appName);
}  // namespace hud

class LevelUpAnimation : public Module {
public:
    struct PartnerLevelUp {
        uint32_t id = 0;
        uint16_t usData = 0;
        uint16_t usHp = 0, usMp = 0, usAtk = 0, usDef = 0, usSpeed = 0, usDodge = 0, usHit = 0;
        uint32_t photo = 0;
        std::string showDialogInfo;
        int showTime = kPartnerBubbleSeconds;  // seconds left
    };

    ~LevelUpAnimation() override;
    void load() override;
    static LevelUpAnimation* get();

    void receive();
    void leadLevelUpAnimation();
    // A bubble's press: its record leaves the list and the rest close up.
    void removeBubble(uint32_t partnerId);

    bool m_bIsShow = false;    // a hero effect waits or plays
    bool m_bIsBatter = false;  // it arrived during a battle
    std::vector<PartnerLevelUp> partnerLevelUpInfo;  // in arrival order
    Timer m_bubbleCountDown;   // the bubbles' seconds left, once a second
    Overlay m_layer{kLevelUpLayerTag};  // the hero effect's dark layer
    // The notice panel's frame 8004, then the flight's (the unlock tips share the tag).
    Overlay m_frame{kFullScreenFrameTag, Screen::Guard::Own};

private:
    void readPartner(ZUDataTransStream& s, uint32_t partnerId);
    // The hero effect's dark layer with its animation; null without the animation.
    NodePtr newEffectLayer();
    void leadLevelUpAnimationEnd();
    // The level notice's frame, its panel telling the text of the key.
    NodePtr newNoticeFrame(const std::string& textKey);
    // The frame of the reward picture's flight; null without the picture.
    NodePtr newFlightFrame();
    void showLevelUpdata();
    void onClickBtn();
    void btnEndOpenList();
    void showPartnerLevelUp();
    void onTimer();
    void stopTimer();
    void layOutBubbles();
    void removeFrame();
};
