// The new-map tip (module "NewMapOpenTip"). When a map opens for the player the host posts
// LuaData_USERINFO_MAP_OPEN (_MSG_USERINFO USERINFO_MAP_OPEN: 32-bit image id, string title,
// string detail, 8-bit type; type 2 takes the title image from "Skill/" instead of "img/", type 3
// keeps the battle-end hook from showing the tip). The module keeps the last notice; its type
// answers getNewMapOpenType for the rest of the run. A cut notice is dropped whole.
//
// The tip frame 8006 that would show the notice is never put up: nothing marks a notice as
// waiting, so show_NewMapOpenTip finds nothing to show.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/timer.h"

#include <cstdint>
#include <optional>
#include <string>

class ActionNode;
class FrameWindow;

inline constexpr int kNewMapTipTag = 8006;
inline constexpr int kMapOpenSkillImageType = 2;  // the title image lies under "Skill/"
inline constexpr double kNewMapTipGrowSeconds = 0.3;
inline constexpr double kNewMapTipStaySeconds = 1.7;

// The subscriber of LuaData_USERINFO_MAP_OPEN.
void open_NewMapOpenTip();
// Shows the tip of the held notice when one waits (none ever does).
void show_NewMapOpenTip();
// The type of the last notice; nothing before the first one.
std::optional<int> getNewMapOpenType();

class NewMapOpenTip : public Module {
public:
    ~NewMapOpenTip() override;
    void load() override;
    static NewMapOpenTip* get();

    void receive();
    void show();

    std::optional<uint32_t> m_imageId;
    std::optional<std::string> m_title, m_detail;  // absent when the notice carried none
    std::optional<int> m_type;
    bool m_pending = false;  // a notice waits to be shown; nothing sets it
    Timer m_closeTimer;  // once the frame has grown: its stay
    Overlay m_frame{kNewMapTipTag};
    NodeRef<ActionNode> m_content;  // the frame's growing content

private:
    void init_NewMapOpenTip();
    // The tip's frame, its content at the start scale; null without the background picture.
    std::shared_ptr<FrameWindow> buildFrame();
    void onGrown();
    void close();
    void clearContent();
};
