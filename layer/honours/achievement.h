// The achievements window (module `Achievement`, window 2033 from its layout): the player's
// achievement groups as a paged grid of buttons; pressing a group asks for its achievements, which
// open the group window (node 7005 of package 2033) with the group's header and a paged grid of
// its achievements. The module holds the one handler of _MSG_ACHIEVE, recAchieveMsg, which also
// shows a completed achievement in the tip window and hands the guide record to the achievement
// guide (achieve_guide.h).
//
// _MSG_ACHIEVE, 16-bit sub-actions (8, ACHIEVEMENT_ACTION_GET_INFO, is the main screen's):
//   ACHIEVEMENT_ACTION_GROP_LIST  4  request: nothing (at the opening)
//                                    reply: u8 count, then u32 group, str name, u32 icon, u8 shown
//   ACHIEVEMENT_ACTION_USE_GROUP  5  request: u32 group
//                                    reply, a part: u8 first (0 the last part), u32 points,
//                                    u32 completed, u32 total, u8 shown, str name, str effect,
//                                    u8 count, then u8 shown, u32 points, u32 icon, str name, str text
//   ACHIEVEMENT_ACTION_CHAT_SHOW  7  reply: str text, shown in the tip window
//   ACHIEVEMENT_ACTION_GUID_INFO  9  reply: the guide record (achieve_guide.h)
//
// The achievements window is found by its own handle: a reopening takes it again. Each last part
// of a group's list opens a group window of its own, over any group window standing.
//
// Tag paths from the UI root:
//   2033-1                     the group container; 2033-1-1 its box of pages (page p a 4 x 3
//                              table, cell k of a page row * 3 + column), 2033-1-2 the page dots;
//                              a cell holds node 101: 1 the group's button (tagged with the group
//                              id), 2 its icon, 3 its name
//   7005-1                     the group window's container: 102 the header (1 icon, 2 name,
//                              3 effect, 4 progress), 1 the box of pages (3 x 2 tables; a cell holds
//                              node 103: 2 icon, 3 name 1 and text 2), 2 the page dots
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t ACHIEVEMENT_ACTION_GROP_LIST = 4;
inline constexpr uint32_t ACHIEVEMENT_ACTION_USE_GROUP = 5;
inline constexpr uint32_t ACHIEVEMENT_ACTION_CHAT_SHOW = 7;
inline constexpr uint32_t ACHIEVEMENT_ACTION_GUID_INFO = 9;

namespace achieve {
inline constexpr int kWindowTag = 2033;
inline constexpr int kGroupWindowTag = 7005;
inline constexpr int kGroupCellNode = 101;
inline constexpr int kHeaderNode = 102;
inline constexpr int kAchieveCellNode = 103;
inline constexpr int kContainerTag = 1;
inline constexpr int kBoxTag = 1;
inline constexpr int kHintTag = 2;
inline constexpr int kProgressTag = 4;
inline constexpr int kGroupsPerPage = 12, kGroupColumns = 3, kGroupRows = 4;
inline constexpr int kAchievesPerPage = 6, kAchieveColumns = 2, kAchieveRows = 3;
// Below window 2033 and below the group window 7005.
inline constexpr TagPath kContainer{"1"};
}  // namespace achieve

struct stGroupListMag {
    uint32_t nGroup = 0;
    std::string szGroupName;
    uint32_t idPhoto = 0;
    uint8_t ucShow = 0;  // not used
    static stGroupListMag initWithStream(ZUDataTransStream& s);
};

struct stAchieveListMag {
    uint8_t ucShow = 0;  // 0: the texts in white
    uint32_t nPoints = 0;
    uint32_t idPhoto = 0;
    std::string szAchieveName;
    std::string szAchievems;
    static stAchieveListMag initWithStream(ZUDataTransStream& s);
};

// The head of a part of a group's achievement list.
struct stAchieveListHead {
    uint8_t First = 0;  // 0: the last part
    uint32_t nTotalPoints = 0;
    uint32_t nCompletedNum = 0;
    uint32_t nTotalNum = 0;  // the server counts one more than it shows
    uint8_t ucShow = 0;      // 0: the header in white
    std::string szGroupName;
    std::string szGroupEffect;
};

// The progress of a group as shown: completed and total, the total one less than the server's,
// the completed at most that.
std::string achieveProgress(uint32_t completed, uint32_t total);

class ZUTableBox;

class Achievement : public Module {
public:
    static Achievement* get();
    void load() override;

    void createAchieveWnd();
    void recAchieveMsg();
    void onGroupPress(int group);
    void drawGroups();
    void openGroupWindow();
    void onWndClose();
    bool isOpen() const;

    std::vector<stGroupListMag> GroupListValue;        // every group received, in arrival order
    std::optional<stAchieveListHead> m_firstPart;       // the head of the first part since the press
    PartedList<stAchieveListMag> SecondGroupListValue;  // the achievements of the parts since the press
    Screen m_screen{achieve::kWindowTag, Screen::Guard::Own};
    Screen m_groupScreen{achieve::kGroupWindowTag, Screen::Guard::Own};
    // The group grid the last reply drew, and how many of the first groups it shows.
    NodeRef<ZUTableBox> m_groupGrid;
    size_t m_groupsShown = 0;
};
