// The mount window (module `Mounts`, window 11011) and the rules every mount page shares.
//
// Opening takes two stages: reqWndMsg asks the skills (Mounts4) and the attributes
// (_MSG_MATERIALMADE EQUIPMADE_HORSE_ATTR_INFO, u32 0); the attribute reply reaches Mounts1, which
// stores it and calls showWnd, which builds the window unless one is open. Page 0 is built at the
// opening, every other page on its first selection, each once per opening; the skill page is
// refused below total mount level 21 ("str30327"). The window's close runs the mount guide's step
// once more, then resets every mount module.
//
// Tag paths from the UI root:
//   11011        the window, 480 x 320; title image "2.0/horse/new01047.png"
//   11011-1      the page box: 0 information (Mounts1), 1 advance (Mounts2), 2 equipment
//                (Mounts3), 3 skills (Mounts4); child 1 of a page node is its content, built once
//   11011-518    the point over the advance tab the mount guide points at (70 x 25 at (243, 298))
// The pages reach their nodes through getPageNodeByIndex, and the window itself through
// shownMountWindow.
//
// Rules: a total mount level, a mount-equipment level (floor(id / 10) mod 1000) and a mount-skill
// level (id mod 1000) show as a step and a level within it, 20 levels to a step; an equipment
// attribute takes its colour from the host's range table by the equipment's level bucket; a skill
// level above 80, 60, 40 or 20 shows yellow, purple, sky blue or green with effect 1015, 1014, 1013
// or 1012.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/mount/mount.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ZURoleNode;

inline constexpr int kMountWindowTag = 11011;
inline constexpr int kMountPagesTag = 1;
inline constexpr int kMountGuidePointTag = 518;
inline constexpr TagPath kMountPages{"1"};  // below the window
inline constexpr int kMountPageContentTag = 1;  // child of a page node: the page's content
inline constexpr int kMountSkillPage = 3;
inline constexpr int kMountSkillPageLevel = 21;  // total mount level that opens the skill page
inline constexpr int kMountLevelsPerStep = 20;
inline constexpr int kMountEffectTag = 8899;  // a skill level's effect on an icon button

inline constexpr uint32_t kCommandTabletType = 3901000031u;  // material of advances and washes

// How a skill level shows: its colour and, above level 20, the effect animation's number.
struct MountSkillLook {
    ZUColor color;
    std::optional<int> effect;
};

class MountWindow : public Module {
public:
    void load() override;

    // ---- opening and the window
    void reqWndMsg();
    void showWnd();
    std::shared_ptr<ZUWindow> initControl();
    void init();
    void releaseControl();
    void onClickedMultiPage(int tag, int index);
    // The page node of a page index (through the page box 11011-1); null while the window is closed.
    NodePtr getPageNodeByIndex(int index) const;
    bool isOpenSkill() const;

    // ---- the pages' shared refreshes
    void upDateLevFighter();
    void upDateSkillInfo();
    void showHorse();
    // The rider on his horse, scaled 1.25; null when the host lacks a part of it.
    std::shared_ptr<ZURoleNode> createRole() const;
    // The skill tip of a mount-skill id inside window 11011.
    void showTip(uint32_t idtype);

    int m_selectIndex = 0;
    Screen m_screen{kMountWindowTag};
};

// The mount window while it stands on the navigation stack; null otherwise (and while the module
// is not loaded).
std::shared_ptr<ZUWindow> shownMountWindow();

// ---- the rules
MountStep getMountLevById(std::optional<int64_t> levAll);
MountStep getEquipLevById(std::optional<uint32_t> id);
MountStep getSkillLevById(std::optional<int64_t> id);
// The colour of an extra attribute line of a mount-equipment piece: its item type id, the
// attribute type code and the value.
ZUColor getAttrColor(uint32_t lev, uint32_t id, int64_t num);
MountSkillLook getMountSkillLook(int64_t level);
// A skill level's effect as an animation node playing at 10 frames a second, tagged kMountEffectTag
// and centred on the button; null for a level of 20 or less or an animation the pack lacks.
NodePtr newSkillEffect(int64_t level, const ZUNode& button);
// The text "str30284" filled with a step and level.
std::string stepLevelText(const MountStep& s);
