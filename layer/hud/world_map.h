// The world map (module "WorldMapController"): window 2020 (layout 2020) with the game's areas as
// buttons on the world picture and a figure of the hero standing at the area the hero is in, and
// the area windows (the same layout, tagged with the area id) with the area's instance groups.
//
// Requests and replies are _MSG_MAPWORLD_INFO with a 16-bit sub-action:
//   MSG_MAPWORLD_AREA_INFO         request: nothing more; reply: tMsg_SendWorldMap (8-bit count,
//                                  stMapInfo records), kept for the run
//   MSG_MAPWORLD_AREA_DETAIL_INFO  request: 32-bit area id; reply: 32-bit area id, 32-bit photo,
//                                  8-bit type (0 the answer: the area window opens now; 1 pushed
//                                  by the server: kept for callShowAreaMap), 8-bit count,
//                                  stWorldAreaInfo records
// A reply is read whole before anything changes; a cut one is dropped whole.
//
// Touching the world map walks the figure there (120 points a second); touching an area button
// walks it to the area, asks the area's details and closes the world map. A group opened for the
// first time plays its opening animation before its button shows, each such group its own.
//
// Tag paths of either window: 1 the picture, 4 the close button, 9999 the touch catcher; the world
// map's area buttons are tagged with the area id, the area window's group buttons with the group
// id, and the area window's 2 and 3 step to the area before and after it. The world map opens
// without looking for one standing (the module follows the newest); an area window opens only
// while no window with its tag stands.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/hud/hud.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class ActionNode;
class ZURoleNode;
class ZUWindowPoint;
class ZUDataTransStream;

inline constexpr uint32_t MSG_MAPWORLD_AREA_INFO = 4;
inline constexpr uint32_t MSG_MAPWORLD_AREA_DETAIL_INFO = 5;
inline constexpr int kWorldMapTag = 2020;
inline constexpr int kWorldMapLayout = 2020;
inline constexpr uint8_t kAreaReplyAnswer = 0;  // the answer to this client's request
inline constexpr uint8_t kAreaReplyLater = 1;   // pushed by the server, shown after a battle
inline constexpr double kFigureSpeed = 120;     // points a second
inline constexpr int kOpeningAnimationTag = 5000;

// stMapInfo and tMsg_SendWorldMap, the world list's records, are in layer/hud/hud.h.

struct stWorldAreaInfo {
    uint32_t idGroup = 0;  // instance group: the button's tag and the instance-list request's id
    uint32_t nPhoto = 0;   // title image "worldMap/<nPhoto>.png"
    std::string strName;
    uint16_t usItemX = 0, usItemY = 0;
    uint8_t ucFirstOpenFlag = 0;  // 1: newly opened, the opening animation plays first
    uint16_t usLightX = 0, usLightY = 0;  // where the opening animation plays
    static stWorldAreaInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stWorldAreaInfo&) const = default;
};

// Opens the world map window (a new one on every call).
void showWorldMapController();
// Host entry: forgets the area lists and asks the world list.
void sendQueryWolrdMap();
// Opens the world map aimed at the area: the figure walks to its button by itself. Nothing for 0,
// before the world list has come or for an id that is no area of it.
void WorldMapController_pathfinding(uint32_t areaId);
// Host entry: the area id in LuaReCall's uID (set back to 0 first), then the path-finding entry.
void WorldMapController_CutFigure();
// WorldMapController_getWorldMapData, getCopyUpID and getCopyDownID are in layer/hud/hud.h.
// The name of the group of the last area reply; nothing when it has none (a host entry too: uID
// in, the name in the text and nID 1, or "" and nID 0).
std::optional<std::string> getCopyName(uint32_t id);
// Re-open the area window of the last area reply when it was kept for later (type 1).
void callShowAreaMap();
void reshowAreaMap();  // host entry
// The reply handler.
void recvWorldMapInfo();

class WorldMapController : public Module {
public:
    ~WorldMapController() override;
    void load() override;
    static WorldMapController* get();

    void open();
    void receive();
    void pathfinding(uint32_t areaId);
    void reshow(bool onlyWithController);
    // A touch on the world map at a point of the window.
    void touchMap(ZUPoint p);
    void touchAreaButton(int tag);

    // ---- state
    tMsg_SendWorldMap m_wordInfo;
    std::vector<stWorldAreaInfo> m_AreaMapInfo;  // the last area reply, newest record first
    std::optional<uint32_t> m_areaId, m_areaPhoto;
    std::optional<uint8_t> m_areaType;
    std::vector<uint32_t> m_WorldMapInfo;  // the world order the previous and next buttons search
    std::optional<uint32_t> m_pathTarget;
    std::optional<int> m_touchedTag;
    bool m_mirror = true;  // the figure's facing
    NodeRef<ActionNode> m_figure;
    NodeRef<ZURoleNode> m_figureRole;
    Screen m_world{kWorldMapTag, Screen::Guard::Own};
    Screen m_area{kWorldMapTag};  // tagged with its area id at each opening (area 0: kWorldMapTag)
    std::map<uint32_t, NodeRef<ZUButton>> m_groupButtons;  // drawn on the area window
    std::set<uint32_t> m_opening;  // groups whose opening animation runs

private:
    std::shared_ptr<ZUWindow> buildWindow(int tag, const std::string& picture, bool touchable);
    // The world map with the figure standing at the hero's area.
    std::shared_ptr<ZUWindow> buildWorldMap();
    void addFigure(const std::shared_ptr<ZUWindow>& wnd, ZUPoint at, int action);
    void setFigureAction(int action);
    void walk(ZUPoint to, std::function<void()> arrived);
    ZUPoint clampToMap(ZUPoint p) const;
    void worldEvent(int tag, int event);
    void areaEvent(int tag, int event);
    void sendAreaRequest(uint32_t areaId);
    // False when no window opened.
    bool openAreaWindow();
    // The area window of the tag, its arrows bound, ready to push (the group buttons and
    // openings of the last one forgotten).
    std::shared_ptr<ZUWindow> buildAreaWindow(int tag);
    void drawAreaRecords();
    void showAreaMap(const stWorldAreaInfo& record);
    void openingEnded(uint32_t group);
    void stepArea(int buttonTag);
    // Either window's close; the area window's also forgets its group buttons.
    void wndClose(bool areaWindow);
    void worldWndClose();
    void areaWndClose();
    void readWorldList(ZUDataTransStream& s);
    void readAreaDetails(ZUDataTransStream& s);
};
