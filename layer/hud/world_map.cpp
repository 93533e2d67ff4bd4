/*
 * Runs the world map window and the area windows reached from it. A world-list reply is kept in
 * m_wordInfo; opening the map draws its areas as buttons, and pressing one walks the figure there,
 * with the area request sent only on arrival. The detail reply fills m_AreaMapInfo and either
 * opens an area window at once or waits for reshow. Both windows share buildWindow, the single
 * figure reference and wndClose, which resets the reply's id, photo and type, so the building code
 * has to read those before a close. The walk and animation callbacks look the module up again
 * through get() instead of holding a pointer to it.
 */
#include "layer/hud/world_map.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/role.h"
#include "host/kit/window_point.h"
#include "host/net/message_center.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/parted_list.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/hud/new_map_tip.h"

#include <algorithm>
#include <cmath>
#include <string>

LAYER_MODULE(WorldMapController);

namespace {


constexpr int kPictureTag = 1;
constexpr int kPreviousAreaTag = 2;
constexpr TagPath kPreviousArea{"2"};
constexpr TagPath kNextArea{"3"};
constexpr TagPath kCloseButton{"4"};
constexpr int kTouchCatcherTag = 9999;
// The figure stands above the area buttons at kButtonZ, and the touch catcher lies below both at
// -2.
constexpr int kFigureZ = 100;
constexpr int kButtonZ = 1;
constexpr const char* kWorldPicture = "worldMap/WorldMap.png";
constexpr const char* kCloseImage = "worldMap/902000.png";
constexpr double kOpeningSeconds = 1.0;  // the busy indicator while the world map opens
constexpr ZUPoint kAreaZeroFigureAt{20, 20};
constexpr int kOpeningGroup = 1110;
constexpr int kOpeningIndex = 1150;
constexpr int kCopyListOfGroup = 2;

// Images are numbered from a record's photo: photo itself is the button, photo + 1 the pressed
// button, and an area window's picture is the reply's photo + 2, so photo 700 gives
// worldMap/702.png.
std::string worldMapImage(uint32_t photo) { return "worldMap/" + std::to_string(photo) + ".png"; }

// Gives 0 when there is no map object.
uint32_t currentMapId() {
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    return map ? map->getMapID() : 0;
}

// The value held between lo and hi; lo wins when the bounds cross on a small window.
double hold(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

// The index of a group in the area list; nothing when absent.
std::optional<size_t> indexOf(const std::vector<stWorldAreaInfo>& list, uint32_t id) {
    // With a repeated id the first match counts, which in the newest-first area list is the record
    // received last.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].idGroup == id) return i;
    return std::nullopt;
}

// The area `step` places before (-1) or after (1) `area` in the world order; nothing at an end or
// for an area not in it.
std::optional<uint32_t> neighbourInOrder(const std::vector<uint32_t>& order, uint32_t area, int step) {
    auto it = std::find(order.begin(), order.end(), area);
    if (it == order.end()) return std::nullopt;
    // Signed arithmetic, so that a step back from index 0 gives -1 and fails the range check
    // instead of wrapping to a huge size_t.
    const auto i = static_cast<std::ptrdiff_t>(it - order.begin()) + step;
    if (i < 0 || i >= static_cast<std::ptrdiff_t>(order.size())) return std::nullopt;
    return order[static_cast<size_t>(i)];
}

}  // namespace

namespace {
// The fields both records begin with: id, photo, name and place.
template <class Record>
void readPlace(ZUDataTransStream& s, Record& r) {
    // The calls run in the order the fields stand in the message; moving one would shift every
    // field read after it.
    r.idGroup = s.readInt();
    r.nPhoto = s.readInt();
    r.strName = s.readText();
    r.usItemX = static_cast<uint16_t>(s.readShort());
    r.usItemY = static_cast<uint16_t>(s.readShort());
}
}  // namespace

// Neither record reader tests the stream itself: readWorldList and readAreaDetails check isShort()
// before they keep a record.
stMapInfo stMapInfo::initWithStream(ZUDataTransStream& s) {
    stMapInfo r;
    readPlace(s, r);
    return r;
}

stWorldAreaInfo stWorldAreaInfo::initWithStream(ZUDataTransStream& s) {
    stWorldAreaInfo r;
    readPlace(s, r);
    // Only the area records carry these; a world-list record ends after its place.
    r.ucFirstOpenFlag = static_cast<uint8_t>(s.readByte());
    r.usLightX = static_cast<uint16_t>(s.readShort());
    r.usLightY = static_cast<uint16_t>(s.readShort());
    return r;
}

WorldMapController::~WorldMapController() = default;

WorldMapController* WorldMapController::get() { return layerModule<WorldMapController>(); }

// The reply handler, the neighbour link and the message names do not need a Host, so they are set
// up before the early return; without one only the host entries are left out.
void WorldMapController::load() {
    if (auto* centre = ZUMessageCenter::getSingleton()) centre->luaRegistCommand(recvWorldMapInfo, _MSG_MAPWORLD_INFO);
    neighbours::define(neighbours::callShowAreaMap, std::function<void()>(callShowAreaMap));
    LAYER_NAME_IN(MSG_MAPWORLD_AREA_INFO, _MSG_MAPWORLD_INFO);
    LAYER_NAME_IN(MSG_MAPWORLD_AREA_DETAIL_INFO, _MSG_MAPWORLD_INFO);
    Host* host = Host::current();
    if (!host) return;
    host->registerEntry("WorldMapController_CutFigure", [] { WorldMapController_CutFigure(); });
    host->registerEntry("sendQueryWolrdMap", [] { sendQueryWolrdMap(); });
    host->registerEntry("reshowAreaMap", [] { reshowAreaMap(); });
    host->registerEntry("getCopyName", [] {
        LuaReCall* rc = LuaReCall::getSingleton();
        if (!rc) return;
        const std::optional<std::string> name = getCopyName(rc->getuID());
        // nID tells a group with an empty name from an absent group, since both give an empty
        // text.
        rc->setnID(name ? 1 : 0);
        rc->setText(name.value_or(""));
    });
}

// ---- windows

std::shared_ptr<ZUWindow> WorldMapController::buildWindow(int tag, const std::string& picture, bool touchable) {
    // Both windows come from the same layout and differ by tag, picture and whether the catcher
    // has a handler. Null when the layout gives no window; the two build methods pass that null
    // on.
    auto wnd = ZUFunction::getUiById(kWorldMapLayout);
    if (!wnd) return nullptr;
    wnd->setTag(tag);
    wnd->setFrameVisibled(false);
    wnd->setBackgroundColor(colorWindowRedBG());
    if (auto image = at<ZUImage>(wnd, kPictureTag)) image->setImage(RES(picture));
    if (auto close = at<ZUButton>(wnd, kCloseButton)) {
        close->setTitleImage(RES(kCloseImage));
        close->setTouchRectScale(2.0);
        close->luaSetSelectorOnClicked([](int) {
            // The top window, the one pressed, as a pop: the area window's guide step follows pops.
            POP_TOP_CTRL();
            // Runs only for a press on the close button. The close at the end of touchAreaButton
            // does not come through here, so it leaves the hero's automatic walk alone.
            if (Hero* hero = Hero::getSingleton()) hero->cancelAutoFindRoad();
        });
    }
    // The catcher is added to an area window as well, but without a handler, so touching the
    // picture there starts no walk.
    auto catcher = ZUWindowPoint::node(WIN_SIZE());
    if (touchable) catcher->luaSetSelectorOnTouch(on<&WorldMapController::touchMap>());
    wnd->addChild(catcher, -2, kTouchCatcherTag);
    return wnd;
}

// The figure is two nodes: walk moves the outer one, while setFigureAction changes what the role
// node inside it shows. The anchor is the middle of the node's zero edge, so `at` is the point it
// stands on, not its centre.
void WorldMapController::addFigure(const std::shared_ptr<ZUWindow>& wnd, ZUPoint at, int action) {
    auto figure = ActionNode::newActionNode();
    figure->setAnchorPoint({0.5, 0});
    figure->setPosition(at);
    auto role = ZURoleNode::node();
    figure->addChild(role);
    wnd->addChild(figure, kFigureZ);
    m_figure = figure;
    m_figureRole = role;
    // m_figureRole and m_mirror have to be set before setFigureAction, which reads both.
    m_mirror = true;
    setFigureAction(action);
}

// Chooses the animation by the hero's look face and the action, then turns it according to
// m_mirror. A caller that changes the facing sets m_mirror first; the standing action after a walk
// leaves it as it is, so the figure goes on facing the way it walked. Without a role node, a hero
// or a parser nothing changes.
void WorldMapController::setFigureAction(int action) {
    auto role = m_figureRole.get();
    const Hero* hero = Hero::getSingleton();
    LookfaceParser* parser = LookfaceParser::getSingleton();
    if (!role || !hero || !parser) return;
    auto animation = parser->getAnimationByLookfaceAndIndex(static_cast<int>(hero->getLookFace()), action);
    if (animation) animation->setTransMirror(m_mirror);
    role->setRole(ZURole::roleWithAnimation(animation));
}

void WorldMapController::open() {
    ZUActivityIndicator::showEX(kOpeningSeconds);
    if (!getCurentSceneNavigationController()) return;
    // No guard: a world map already standing stays, and the Screen takes the new one.
    m_world.forget();
    if (!m_world.open<&WorldMapController::buildWorldMap, &WorldMapController::worldWndClose>(Screen::How::Frameless)) return;
    // Bound only once the window has opened; worldEvent then draws the buttons when the push ends.
    m_world.bindEvent<&WorldMapController::worldEvent>();
}

std::shared_ptr<ZUWindow> WorldMapController::buildWorldMap() {
    auto wnd = buildWindow(kWorldMapTag, kWorldPicture, true);
    if (!wnd) return nullptr;
    const ZUSize size = wnd->getContentSize();
    // The place used when the world list has not come or does not hold the hero's map; on a 480 by
    // 320 window it is (160, 160). With area 1002 listed at (300, 200) and the hero on map 1002,
    // the loop below replaces it with (300, 200).
    ZUPoint at{size.width / 3, size.height / 2};
    const uint32_t mapId = currentMapId();
    for (const stMapInfo& area : m_wordInfo.stWorldMap) {
        if (area.idGroup != mapId) continue;
        at = {static_cast<double>(area.usItemX), static_cast<double>(area.usItemY)};
        break;
    }
    addFigure(wnd, at, dirAction_Stand);
    return wnd;
}

// Draws the area buttons when the push has ended. Any other event switches map touches off, and
// they come back on only as the last step here, after every button is in place.
void WorldMapController::worldEvent(int, int event) {
    auto wnd = m_world.window();
    if (!wnd) return;
    auto catcher = at<ZUWindowPoint>(wnd, kTouchCatcherTag);
    if (event != LuaControllerEventPushEnded) {
        if (catcher) catcher->setIsTouchEnabled(false);
        return;
    }
    for (const stMapInfo& area : m_wordInfo.stWorldMap) {
        const std::string normal = RES(worldMapImage(area.nPhoto)), selected = RES(worldMapImage(area.nPhoto + 1));
        // A record without its images ends the drawing there: no walk and no touches either.
        if (normal.empty() || selected.empty()) return;
        auto button = ZUButton::button();
        button->setBackgroundImage(normal);
        button->setSelectedImage(selected);
        button->setPosition(area.usItemX, area.usItemY);
        button->setTouchRectScale(0.5);
        button->luaSetSelectorOnClicked(on<&WorldMapController::touchAreaButton>());
        // The area id serves as the tag because touchAreaButton uses that one number both to find
        // the button and to ask for the area.
        wnd->addChild(button, kButtonZ, static_cast<int>(area.idGroup));
    }
    // This has to follow the loop, as touchAreaButton takes the target's place from its button.
    // The target is copied and cleared before the walk starts, so the next opening does not walk
    // there again.
    if (m_pathTarget) {
        const int target = static_cast<int>(*m_pathTarget);
        m_pathTarget.reset();
        touchAreaButton(target);
    }
    if (catcher) catcher->setIsTouchEnabled(true);
}

// ---- the figure

ZUPoint WorldMapController::clampToMap(ZUPoint p) const {
    auto wnd = m_world.window();
    if (!wnd) return p;
    const ZUSize size = wnd->getContentSize(), screen = SCREEN_SIZE();
    // Half the difference between screen and window, zero when they are the same size. It shifts
    // only the lower bounds below.
    const double mx = (screen.width - size.width) / 2, my = (screen.height - size.height) / 2;
    // The close button's corner is kept clear.
    if (p.x > size.width - SX(120) && p.y > size.height - SY(85)) return {size.width - SX(120), size.height - SY(85)};
    // On a 480 by 320 window filling the screen at scale 1, (0, 0) becomes (130, 30) and (479,
    // 100) becomes (435, 100). The corner test comes first, because these bounds alone would let
    // (470, 310) through as (435, 290), inside the corner, where that test gives (360, 235).
    return {hold(p.x, SX(130) - mx, size.width - SX(45)), hold(p.y, SY(30) - my, size.height - SY(30))};
}

// Sends the figure to a point and runs `arrived` when it gets there. A walk already going on is
// stopped before the position is read, so the new one starts from where the figure is now.
void WorldMapController::walk(ZUPoint to, std::function<void()> arrived) {
    auto figure = m_figure.get();
    if (!figure) return;
    figure->stopAllActions();
    const ZUPoint from = figure->getPosition();
    // A target straight above or below counts as being to the left. From (300, 200), (400, 200) is
    // not mirrored while (200, 200) and (300, 250) are.
    m_mirror = to.x <= from.x;
    setFigureAction(dirAction_Move);
    // Set before moveTo, so that it is in place whenever the move ends, even for a walk of no
    // length. The figure is made to stand before `arrived` runs, because that callback may close
    // the window and drop the figure.
    figure->luaSetSelectorOnMoveEnd([arrived = std::move(arrived)] {
        if (WorldMapController* m = WorldMapController::get()) m->setFigureAction(dirAction_Stand);
        if (arrived) arrived();
    });
    // The time follows from the straight distance, which keeps the speed equal in every direction:
    // 100 points take 100 / 120, about 0.83 seconds.
    figure->moveTo(to, std::hypot(to.x - from.x, to.y - from.y) / kFigureSpeed);
}

// A walk to a free spot sends no request; on arrival it only drops the path target.
void WorldMapController::touchMap(ZUPoint p) {
    walk(clampToMap(p), [] {
        if (WorldMapController* m = WorldMapController::get()) m->m_pathTarget.reset();
    });
}

// Reached from a button press and from worldEvent for a path target, in both cases with the area
// id as the tag.
void WorldMapController::touchAreaButton(int tag) {
    auto wnd = m_world.window();
    if (!wnd) return;
    m_touchedTag = tag;
    // Stays at the origin when no child has the tag; clampToMap then moves the point inside the
    // map, and the walk and its request go ahead as usual.
    ZUPoint centre{0, 0};
    if (NodePtr button = wnd->getChildByTag(tag)) {
        const ZUSize size = button->getContentSize();
        // A button's position is its corner, so half its size is added to reach the middle.
        centre = {button->getPosition().x + size.width / 2, button->getPosition().y + size.height / 2};
    }
    const uint32_t area = static_cast<uint32_t>(tag);
    // The request waits for the arrival, so a press alone sends nothing. The area id is captured
    // by value because the callback runs long after this method has returned.
    walk(clampToMap(centre), [area] {
        WorldMapController* m = WorldMapController::get();
        if (!m) return;
        m->sendAreaRequest(area);
        m->m_world.close();
    });
}

// ---- requests and replies

void WorldMapController::sendAreaRequest(uint32_t areaId) {
    // readAreaDetails puts an answer's records in front of whatever the list holds, so the list
    // has to be emptied here or the last area's groups would mix with the new ones.
    m_AreaMapInfo.clear();
    // The flag asks for the wait indicator: a hero on map 1002 asking for area 1001 sees it, one
    // already on map 1001 does not.
    Request(_MSG_MAPWORLD_INFO, MSG_MAPWORLD_AREA_DETAIL_INFO).u32(areaId).send(currentMapId() != areaId);
    MainInterface_hideBtn(true);
}

void WorldMapController::receive() {
    // Comes before every early return, so that a cut or unknown reply also takes the indicator
    // down.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    if (sub == MSG_MAPWORLD_AREA_INFO) readWorldList(*s);
    else if (sub == MSG_MAPWORLD_AREA_DETAIL_INFO) readAreaDetails(*s);
    else subActionNotHandled();
}

void WorldMapController::readWorldList(ZUDataTransStream& s) {
    tMsg_SendWorldMap list;
    // Reads into a local list that is moved into m_wordInfo at the end, so a failed read leaves
    // the list from the reply before in use. The 8-bit count allows at most 255 records.
    list.ucAmount = static_cast<uint8_t>(s.readByte());
    if (!readAllRecords(s, list.ucAmount, list.stWorldMap) || s.isShort()) {
        hostTrace("world map: a cut world list is dropped");
        return;
    }
    m_wordInfo = std::move(list);
}

void WorldMapController::readAreaDetails(ZUDataTransStream& s) {
    const uint32_t areaId = s.readInt();
    const uint32_t photo = s.readInt();
    const uint8_t type = static_cast<uint8_t>(s.readByte());
    const uint8_t count = static_cast<uint8_t>(s.readByte());
    std::vector<stWorldAreaInfo> records;
    // The stream is tested before the count is relied on and once more after the last record; up
    // to here only locals have been filled.
    if (s.isShort() || !readAllRecords(s, count, records) || s.isShort()) {
        hostTrace("world map: cut area details are dropped");
        return;
    }
    // openAreaWindow and buildAreaWindow read these, so they are set before the window is opened
    // below.
    m_areaId = areaId;
    m_areaPhoto = photo;
    m_areaType = type;
    // An answer finds its list already emptied by sendAreaRequest. A pushed reply has no request
    // before it, so the old lists are cleared here.
    if (type != kAreaReplyAnswer) {
        m_WorldMapInfo.clear();
        m_AreaMapInfo.clear();
    }
    // Each record goes to the front: groups received as 11, 12, 13 are held as 13, 12, 11.
    // getCopyUpID and getCopyDownID count on this order.
    for (stWorldAreaInfo& r : records) m_AreaMapInfo.insert(m_AreaMapInfo.begin(), std::move(r));
    if (type == kAreaReplyAnswer) openAreaWindow();
    // areaEvent reads this flag when the area window begins to pop, and then calls
    // restartGuideStep instead of showGuideStep.
    setRestartGuideFlag(GUIDE_TYPE_INST, true);
    showGuideStep(GUIDE_TYPE_INST, 4, 3);
}

// ---- the area window

bool WorldMapController::openAreaWindow() {
    // No id means that no detail reply has come since a window last closed.
    if (!m_areaId) return false;
    const int tag = *m_areaId ? static_cast<int>(*m_areaId) : kWorldMapTag;
    if (!getCurentSceneNavigationController()) return false;
    // The tag is given to the Screen before opening, because its check for a window already
    // standing goes by tag.
    m_area.setTag(tag);
    if (!m_area.open<&WorldMapController::buildAreaWindow, &WorldMapController::areaWndClose>(Screen::How::Push, tag))
        return false;
    m_area.bindEvent<&WorldMapController::areaEvent>();
    return true;
}

std::shared_ptr<ZUWindow> WorldMapController::buildAreaWindow(int tag) {
    auto wnd = buildWindow(tag, worldMapImage(m_areaPhoto.value_or(0) + 2), false);
    if (!wnd) return nullptr;
    for (const TagPath& path : {kPreviousArea, kNextArea}) {
        auto button = at<ZUButton>(wnd, path);
        if (!button) continue;
        // m_areaId holds a value here, as openAreaWindow returns early without one. Area 0 has no
        // neighbours to step to, so its arrows are hidden, and it gets a figure further down.
        if (!*m_areaId) {
            button->setIsVisible(false);
            continue;
        }
        button->luaSetSelectorOnClicked(on<&WorldMapController::stepArea>());
    }
    if (!*m_areaId) addFigure(wnd, AUTO_POS(kAreaZeroFigureAt.x, kAreaZeroFigureAt.y), dirAction_Move);
    // The entries belong to the window before this one; an id left in m_opening would make
    // showAreaMap skip that group's animation here.
    m_groupButtons.clear();
    m_opening.clear();
    return wnd;
}

// An area window's previous (button 2) or next (3) area in the world order.
void WorldMapController::stepArea(int buttonTag) {
    auto wnd = m_area.window();
    if (!wnd) return;
    const int step = buttonTag == kPreviousAreaTag ? -1 : 1;
    // The window's tag is its area id. With the order 1001, 1002, the window of 1001 asks for 1002
    // on button 3 and does nothing on button 2.
    if (auto area = neighbourInOrder(m_WorldMapInfo, static_cast<uint32_t>(wnd->getTag()), step)) sendAreaRequest(*area);
}

void WorldMapController::areaEvent(int tag, int event) {
    if (event == LuaControllerEventPopBegan) {
        if (getRestartGuideFlag(GUIDE_TYPE_INST).value_or(false)) {
            // Cleared before the restart, so that one reply restarts the guide once.
            setRestartGuideFlag(GUIDE_TYPE_INST, false);
            restartGuideStep(GUIDE_TYPE_INST);
        } else {
            showGuideStep(GUIDE_TYPE_INST, -1);
        }
        return;
    }
    if (event != LuaControllerEventPushEnded) return;
    auto wnd = m_area.window();
    if (!wnd) return;
    wnd->setCloseButtonVisibled(false);
    // The area 0 window carries the world map's own tag, so nothing is closed for it.
    if (tag != kWorldMapTag) m_world.close();
    // The windows of the areas before and after this one in the world order, when pushed: area
    // windows opened before, which the Screen, following the newest, no longer holds.
    for (int step : {-1, 1})
        if (auto area = neighbourInOrder(m_WorldMapInfo, static_cast<uint32_t>(tag), step))
            if (auto other = getCurentSceneWindowController(static_cast<int>(*area))) removeWindowCtrl(other);
    drawAreaRecords();
}

void WorldMapController::drawAreaRecords() {
    const std::vector<stWorldAreaInfo> records = m_AreaMapInfo;  // drawing may change the list
    for (const stWorldAreaInfo& r : records) showAreaMap(r);
}

// Works in two passes for a newly opened group. The first plays the animation and draws no button;
// openingEnded then clears the flag in the stored record and calls this again, which draws the
// button.
void WorldMapController::showAreaMap(const stWorldAreaInfo& record) {
    auto wnd = m_area.window();
    if (!wnd) return;
    const uint32_t group = record.idGroup;
    if (record.ucFirstOpenFlag == 1) {
        if (m_opening.count(group)) return;  // its animation runs already
        LookfaceParser* parser = LookfaceParser::getSingleton();
        auto animation = parser ? parser->getAnimationByIndex(kOpeningGroup, kOpeningIndex) : nullptr;
        // Without an animation no completion would ever be reported, so the end is called directly
        // and the button shows at once.
        if (!animation) {
            openingEnded(group);
            return;
        }
        m_opening.insert(group);
        animation->setAnchorPoint(ANCHOR_CENTER);
        animation->setPosition(record.usLightX, record.usLightY);
        // The running animations share one tag, which cannot tell the groups apart; the completion
        // callback therefore carries the group id itself.
        wnd->addChild(animation, kButtonZ, kOpeningAnimationTag);
        animation->luaSetSelectorOnComplete([group] {
            if (WorldMapController* m = WorldMapController::get()) m->openingEnded(group);
        });
        animation->setAutoremoveOnComplete(true);
        return;
    }
    // Drawing a group again replaces its button, so no two with the same tag pile up. The
    // reference can be empty if the node is already gone.
    if (auto it = m_groupButtons.find(group); it != m_groupButtons.end()) {
        if (auto old = it->second.get()) old->removeFromParentAndCleanup(true);
        m_groupButtons.erase(it);
    }
    const std::string title = RES(worldMapImage(record.nPhoto));
    if (title.empty()) return;
    auto button = ZUButton::button();
    button->setTitleImage(title);
    button->setPosition(record.usItemX, record.usItemY);
    button->luaSetSelectorOnClicked([](int tag) {
        sendQueryCopyList(kCopyListOfGroup, static_cast<uint32_t>(tag));
        // Lets the instance window show again after a single-stage popup has shut it out.
        setIsFirstRemoveTrue();
    });
    wnd->addChild(button, kButtonZ, static_cast<int>(group));
    m_groupButtons[group] = button;
}

void WorldMapController::openingEnded(uint32_t group) {
    m_opening.erase(group);
    // The list may have been cleared or refilled while the animation ran; a group no longer in it
    // gets no button, only the tip below.
    if (auto i = indexOf(m_AreaMapInfo, group)) {
        m_AreaMapInfo[*i].ucFirstOpenFlag = 0;
        // A copy, so that showAreaMap is not working on a reference into the list.
        const stWorldAreaInfo record = m_AreaMapInfo[*i];
        showAreaMap(record);
    }
    show_NewMapOpenTip();
}

// Handles only a pushed reply. openAreaWindow also gives false when the window already stands:
// callShowAreaMap then stops, while reshowAreaMap goes on and draws the groups again. A new window
// is drawn from here as well as from areaEvent, which showAreaMap allows for by replacing buttons
// and skipping running animations.
void WorldMapController::reshow(bool onlyWithController) {
    if (m_areaType != kAreaReplyLater) return;
    const bool opened = openAreaWindow();
    if (onlyWithController && !opened) return;
    drawAreaRecords();
}

void WorldMapController::worldWndClose() { wndClose(false); }
void WorldMapController::areaWndClose() { wndClose(true); }

// Closing the world map leaves the group buttons and openings alone, because areaEvent closes it
// while a new area window is standing.
void WorldMapController::wndClose(bool areaWindow) {
    m_figure.reset();
    m_figureRole.reset();
    m_mirror = true;
    m_touchedTag.reset();
    if (areaWindow) {
        m_groupButtons.clear();
        m_opening.clear();
    }
    // A pushed reply lasts only until a window closes. An answer's groups stay in the list, so
    // getCopyName can still find them afterwards. The type has to be tested before it is reset
    // below.
    if (m_areaType == kAreaReplyLater) {
        m_WorldMapInfo.clear();
        m_AreaMapInfo.clear();
        m_area.forget();
    }
    m_areaId.reset();
    m_areaPhoto.reset();
    m_areaType.reset();
}

void WorldMapController::pathfinding(uint32_t areaId) {
    if (areaId == 0) return;
    const auto& areas = m_wordInfo.stWorldMap;
    if (std::none_of(areas.begin(), areas.end(), [&](const stMapInfo& a) { return a.idGroup == areaId; })) return;
    // Set before opening, since worldEvent picks the target up once the push has ended.
    m_pathTarget = areaId;
    open();
}

// ---- globals

void showWorldMapController() {
    if (WorldMapController* m = WorldMapController::get()) m->open();
}

void sendQueryWolrdMap() {
    WorldMapController* m = WorldMapController::get();
    if (!m) return;
    // Only the area lists are forgotten; m_wordInfo stays usable until a whole new list replaces
    // it.
    m->m_WorldMapInfo.clear();
    m->m_AreaMapInfo.clear();
    Request(_MSG_MAPWORLD_INFO, MSG_MAPWORLD_AREA_INFO).send(true);
}

void WorldMapController_pathfinding(uint32_t areaId) {
    if (WorldMapController* m = WorldMapController::get()) m->pathfinding(areaId);
}

void WorldMapController_CutFigure() {
    LuaReCall* rc = LuaReCall::getSingleton();
    if (!rc) return;
    const uint32_t areaId = rc->getuID();
    rc->setuID(0);
    WorldMapController_pathfinding(areaId);
}

const tMsg_SendWorldMap& WorldMapController_getWorldMapData() {
    // An empty list that outlives the call, so a reference can be returned even without the
    // module.
    static const tMsg_SendWorldMap none;
    const WorldMapController* m = WorldMapController::get();
    return m ? m->m_wordInfo : none;
}

uint32_t getCopyUpID(uint32_t id) {
    const WorldMapController* m = WorldMapController::get();
    if (!m) return 0;
    const auto i = indexOf(m->m_AreaMapInfo, id);
    // The list runs newest first: the group received before stands after it.
    return i && *i + 1 < m->m_AreaMapInfo.size() ? m->m_AreaMapInfo[*i + 1].idGroup : 0;
}

uint32_t getCopyDownID(uint32_t id) {
    const WorldMapController* m = WorldMapController::get();
    if (!m) return 0;
    const auto i = indexOf(m->m_AreaMapInfo, id);
    // The test for an index above 0 keeps the unsigned subtraction from wrapping. With 11, 12, 13
    // received, 12 is at index 1 and index 0 gives 13; the newest group and an unknown id both
    // give 0.
    return i && *i > 0 ? m->m_AreaMapInfo[*i - 1].idGroup : 0;
}

std::optional<std::string> getCopyName(uint32_t id) {
    const WorldMapController* m = WorldMapController::get();
    if (!m) return std::nullopt;
    const auto i = indexOf(m->m_AreaMapInfo, id);
    if (!i) return std::nullopt;
    return m->m_AreaMapInfo[*i].strName;
}

void callShowAreaMap() {
    if (WorldMapController* m = WorldMapController::get()) m->reshow(true);
}

void reshowAreaMap() {
    if (WorldMapController* m = WorldMapController::get()) m->reshow(false);
}

void recvWorldMapInfo() {
    if (WorldMapController* m = WorldMapController::get()) m->receive();
}
