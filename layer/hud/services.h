// Main-screen services (module "MainInterfaceServices"): what other modules and the host change
// on the main screen without knowing its node tree (the quest module's task buttons, the battle
// team's faces, the guild hub's feat count-down), the click entries other screens use to open
// the activity group, the VIP screen or a reward, the army-group gift, and the freeing of the
// main screen's data when the player leaves the game world.
//
// Loading the module registers the host entries freeMainInterfaceData, openVIPBase and
// alterTopMainTaskBtn.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>

inline constexpr int kFeatCountDownTag = 5925;
inline constexpr int kTribeTipTag = 888810;
inline constexpr int kTaskCaptionTag = 99;
inline constexpr int kTaskIconTag = 1;

// Host entry: resets the main screen's data and tells the other modules, in a fixed order. The
// badge counters and the download-gift flag stay.
void freeMainInterfaceData();

// ---- the quest module's task buttons
// Quick-task button 1 to 3 (1005, 1006, 1008): shown with the title (white unless a colour is
// given), hidden without one; any other index changes nothing.
void MainInterface_setQuickTaskBtn(int index, const std::optional<std::string>& title,
                                   std::optional<ZUColor> colour = std::nullopt);
// The main task button 1007: its icon, then its caption (label 99 over a dark strip).
void MainInterface_seTaskBtn(const std::string& title, const std::string& icon,
                             std::optional<ZUColor> colour = std::nullopt);
// The task button's icon "instance/<icon>.png" (image 1), when the file resolves.
void MainInterface_setBtnTaskImg(const std::string& icon);

// The battle team's faces under "5918-5936-12" node 2, every member but the hero.
void MainInterface_teamPlay();
// The guild hub's feat count-down 5925 (hours, minutes, seconds); 0 removes it.
void setFeatCountDown(int64_t seconds);

// ---- click entries for other screens
// 0 the activity popup, 1 the VIP entry, any other code the reward-push handling of that type.
void MainInterface_clickMainInterfaceFun(int64_t code);
// Hands the tag to the activity routing.
void MainInterface_onClickActive(int64_t tag);
// Host entry: the VIP entry.
void openVIPBase();

// ---- the army-group gift
// Claims it: _MSG_USERINFO, 16-bit USERINFO_GET_ARMY_GIFT, busy indicator.
void sendTribeGift();
// Puts up the gift's tip 888810 ("str30080", button "str30081") on the scene's UI root.
void showTipForTribe();
// The tip's button: removes the tip and opens the army group's screen through the dispatcher.
void onClickTribeTip();

class MainInterfaceServices : public Module {
public:
    void load() override;
};
