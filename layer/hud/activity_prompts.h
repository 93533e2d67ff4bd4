// Activity prompts (module "ActivitiesPrompted"): the server announces each time a timed world or
// guild activity opens or closes (_MSG_USERINFO USERINFO_SHOW_ACTIVITY, which the host posts as
// LuaData_USERINFO_SHOW_ACTIVITY: 32-bit activity number, 8-bit kind 1 guild / 2 world, 8-bit
// flag 1 opened / 0 closed). This module keeps the list of open activities, lights the
// world-event buttons of the top bar while any runs, marks the open ones in the assistant
// window 5201 with rings and a circling animation, closes what an ended activity leaves behind
// and rebuilds the main screen.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>
#include <vector>

// Answers of getIsActivityVisible.
inline constexpr int NONE_ACTIVITY = 0;
inline constexpr int WORLD_ACTIVITY = 1;
inline constexpr int PARTY_ACTIVITY = 2;
inline constexpr int ALL_ACTIVITY = 3;
// Activity numbers with effects of their own.
inline constexpr uint32_t WORLDEVENT_TYPE_SYNWAR = 10;  // the guild war
inline constexpr uint32_t kActivityProvisionsEscort = 1;
inline constexpr uint32_t kActivityDrillGround = 20;
// Kinds of activity.
inline constexpr uint8_t kGuildActivity = 1;
inline constexpr uint8_t kWorldActivity = 2;

// Which kinds of activity the last ring routine found running.
int getIsActivityVisible();
// True when an activity with that number is listed as open.
bool IsActivityVisible(int64_t number);
// Re-applies the rings, then starts the first startable beginner guide of the assistant's list.
void activityVisibleAnimation();
// Starts (only) the first startable of the assistant's beginner guides.
void Noviceguidelines();
// Empties the list and clears both flags; the drill-ground mark keeps its value.
void freeActivitiesPromptedData();
// False after the drill ground (activity 20) has closed, true again once any activity opens.
bool Activities_Ppted_mark();

class ActivitiesPrompted : public Module {
public:
    struct Activity {
        uint32_t nData = 0;   // activity number
        uint8_t byType = 0;   // kGuildActivity or kWorldActivity
        uint8_t byflag = 0;   // 1 opened
        bool operator==(const Activity&) const = default;
    };

    void load() override;

    // The announcement's subscriber.
    void recvShowActivityData();
    // Lights or clears the top-row rings, recomputes the flags, marks the assistant window.
    void ringRoutine();

    std::vector<Activity> m_ActivityList;  // open activities, in arrival order
    bool m_bWorldAtvtFlag = false;
    bool m_bPartyAtvtFlag = false;
    bool m_yanwu_close_mark = true;
};
