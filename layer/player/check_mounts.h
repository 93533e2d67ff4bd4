// Another player's mount (module "checkmounts", class CheckMounts): window 12012, opened by the
// reply OTHERPLAYDATA_HORSE_INFO (stPlayerstPlayerHorseInfo) to the mount request of the player
// view's more tab, over the player view. It shows the rider on his mount, the mount's step and
// level, its fighting power, up to six pieces of mount equipment (a touch asks the host for the
// piece's tip) and the mount's skills. A reply with no mount (item type 0) opens nothing; one that
// comes while the window is open fills that window afresh.
//
// Tag paths from the UI root:
//   12012-2          the left frame: 4 the picture with the figure (1), 5 the step's name image,
//                    31 step and level ("str30284"), 6 the fighting-power image with its number
//                    (1), and one cell per piece, tagged with the piece's item id (its name 1)
//   12012-3-10016    the skill list: rows tagged by the skill's place from 1, the last skill on
//                    top; in each the frame 1 with the icon 12, the name 2, step and level 3
// The window is found by its own handle.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/mount/mount.h"
#include "layer/player/player_records.h"

#include <memory>
#include <optional>
#include <utility>

inline constexpr int kMountWndTag = 12012;
inline constexpr int kMountLeftFrameTag = 2;
inline constexpr int kMountRightFrameTag = 3;
inline constexpr int kMountPictureTag = 4;
inline constexpr int kMountFigureTag = 1;
inline constexpr int kMountNameImageTag = 5;
inline constexpr int kMountStepTag = 31;
inline constexpr int kMountPowerTag = 6;
inline constexpr int kMountPowerNumberTag = 1;
inline constexpr int kMountPieceNameTag = 1;
inline constexpr int kMountSkillListTag = 10016;
inline constexpr int kMountSkillFrameTag = 1;
inline constexpr int kMountSkillIconTag = 12;
inline constexpr int kMountSkillNameTag = 2;
inline constexpr int kMountSkillLevelTag = 3;
inline constexpr int kMountPiecesShown = 6;

class CheckMounts : public Module {
public:
    void load() override;

    void checkmounts_init(const stPlayerstPlayerHorseInfo& record);
    // Window 12012 built from the record; null when the player has no mount.
    std::shared_ptr<ZUWindow> initControl(const stPlayerstPlayerHorseInfo& record);
    void releaseControl();
    void check_ClickEquipItem(int tag);
    // The step and level of a total level: floor((L - 1) / 20) + 1 and L - (step - 1) x 20;
    // nothing gives 0 and 0.
    static MountStep getMountLevByIdforcheck(std::optional<int> totalLevel);

    Screen m_screen{kMountWndTag, Screen::Guard::Own};

private:
    // Fills the window with what the record shows.
    void fill(ZUWindow& wnd, const stPlayerstPlayerHorseInfo& record);
};

void checkmounts_init(const stPlayerstPlayerHorseInfo& record);
// The rider on his horse as a figure node; null when an animation is missing.
NodePtr check_createRole(const stPlayerstPlayerHorseInfo& record);
// Fills the frame's skill list.
void check_getskillinfo(ZUNode& frame, const stPlayerstPlayerHorseInfo& record);
