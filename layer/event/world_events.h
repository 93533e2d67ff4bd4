// The world-events board (module `yanwu2`, window 50052) and the requests of the world events.
//
// Any screen asks the list (_MSG_USERINFO USERINFO_OPEN_WORLD_EVENT 75, nothing further, busy
// indicator; PopularActivities_sendOpenWorldEvent). The host posts the reply in parts,
// LuaData_USERINFO_OPEN_WORLD_EVENT (u8 n up to 100, n x stWorldEvent), which the assistant module
// `worldActivityInfo` hands to the board, and from client 340 an end part
// LuaData_USERINFO_OPEN_WORLD_EVENT_END, at which the board opens or is rebuilt once; below 340 each
// part rebuilds it. From 340 the first part after an end starts a fresh list, so a reply shows
// each of its events once. The list and join answers close the busy indicator.
//
// stWorldEvent: u16 kind, str name, str state text, u8 state (0 not eligible, 1 open, more per
// kind), u16 needed level, u32 picture.
//
// Joining: _MSG_USERINFO USERINFO_JION_WORLD_EVENT 76, u16 kind, u8 1, busy indicator; the major
// events: USERINFO_SERIOUS_EVENT_BEGIN 132; leaving the team: _MSG_TEAM MSG_TEAM_LEAVE.
//
// Window 50052: buttons 994 (the event list) and 995 (the major events) on the title line, list
// 525 (463 x 261) of at most 20 rows, first the open events and those of kinds 20, 31, 32 and 33.
// Row n (450 x 80) holds the background 2, under which stand the decoration (101 icon, 102 title
// picture, 103 upper and 104 lower text line, 105-108 the reward lines) and the button tagged
// with the event's kind, so that the guide finds "50052-525-" + row + "-2-32".
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/event/event.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kWorldEventWndTag = 50052;
inline constexpr int kWorldEventListTag = 525;
inline constexpr int kMajorEventListTag = 996;
inline constexpr int kWorldEventListBtnTag = 994;
inline constexpr int kMajorEventBtnTag = 995;
inline constexpr size_t kWorldEventRowCap = 20;
inline constexpr uint32_t kWorldEventPartCap = 100;

inline constexpr uint32_t WORLDEVENT_TYPE_WORLD_BOSS1 = 1;
inline constexpr uint32_t WORLDEVENT_TYPE_WORLD_TREE = 2;
inline constexpr uint32_t WORLDEVENT_TYPE_WORLD_BOSS2 = 3;
inline constexpr uint32_t WORLDEVENT_TYPE_WORLD_QUIZ = 4;
inline constexpr uint32_t WORLDEVENT_TYPE_ESCORT = 5;
inline constexpr uint32_t WORLDEVENT_TYPE_YANWUFIELD = 20;
inline constexpr uint32_t WORLDEVENT_TYPE_PVPWAR = 21;
inline constexpr uint32_t WORLDEVENT_TYPE_IKKITOUSEN = 31;
inline constexpr uint32_t WORLDEVENT_TYPE_CALLBOSS = 32;
inline constexpr uint32_t WORLDEVENT_TYPE_CAMPAIGN = 33;


void yanwu2_recvWorldEvent(ZUDataTransStream* dt);
void yanwu2_init(int64_t byNum);
void yanwu2_addNode(int64_t byNum);
void yanwu2_send_close();
void yanwu2_open();
// The popular-activities window 6010's own reception of a list reply (nothing calls it; the list's
// subscriber hands every list to the board): the records replace its list and fill its columns.
void PopularActivities_recvWorldEvent(ZUDataTransStream* dt);

class yanwu2 : public Module {
public:
    void load() override;
    void recvWorldEvent(ZUDataTransStream* dt);
    void worldActivityInfoEnd();
    void init(int64_t byNum);
    void addNode(int64_t byNum);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void clearEvents();
    void closeWindow();

    void onEnterBtnClick(int kind);
    void onEnterSureBtnClick(int button);
    void onSureEnteryabiao(int button);
    void onSureEntershenyuan(int button);
    void gotoyanwu(int kind);
    void gotoyiqidq(int kind);
    void gotoDreadLord(int kind);
    void gotoSocietyExpedition(int kind);
    void levelNoToEnter(int kind);
    void levelTribeNoToEnter(int kind);
    void yanwu_uplev(int kind);
    void onPopularityBtnClick(int tag);
    void onGreatBtnClick(int tag);

    std::vector<stWorldEvent> stAllWorldEvent;
    size_t news_time = 0;
    int m_callboss_time = 0;
    std::optional<uint32_t> m_curIndex;
    // From client 340: the last reply has ended, so its next part starts a fresh list.
    bool m_replyEnded = false;
    Screen m_screen{kWorldEventWndTag};

private:
    void buildRow(ZUListBox& list, const stWorldEvent& e, int rowTag, bool firstGroup, bool buttonPictures);
};

// The major-event row template (module `yanwu4`): a row node of 460 x 76 design units.
namespace yanwu4 {
std::shared_ptr<ZUNode> initControl();
}  // namespace yanwu4
