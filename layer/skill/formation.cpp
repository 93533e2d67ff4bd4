/*
 * Shows the formation window, where the hero and partners stand on nine places in three rows, and
 * turns drags into requests to change the line-up. `classifyInfo` splits the roles into those
 * standing and those at rest and works out the hitting turns; the drawing and drag methods read
 * these lists, so it runs before anything is shown. A drag's begin marks the rows the role may
 * take, and its end resolves the drop point to a place, sends at most one change and redraws. The
 * line-up itself belongs to the map layer and is only read here, so a sent change is not applied
 * locally. Closing the window empties the lists.
 */
#include "layer/skill/formation.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/drag_button.h"
#include "host/kit/hit_tests.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"

#include <algorithm>

LAYER_MODULE(Formation);

namespace fm = formation;

namespace {

constexpr const char* kTitleImage = "img/titile05.png";
constexpr const char* kCellImage = "img/new00002.png";
constexpr const char* kCellSelectedImage = "img/new00003.png";
constexpr const char* kShadowImage = "img/img2547.png";
constexpr const char* kHighlightImage = "img/img8026.png";
constexpr const char* kBarredRowImage = "img/img8021.png";
constexpr const char* kRowImages[fm::kRows] = {"img/img8024.png", "img/img8023.png", "img/img8022.png"};
constexpr int kFirstBadge = 5138;  // the badge of turn t is "img/img" + (5138 + t) + ".png"
constexpr double kListButtonTouch = 1.1;
constexpr const char* kNoPartnerMayJoin = "str5097";
constexpr int kNoticeKind = 3;

Formation* module() { return layerModule<Formation>(); }

// The end of the push sets a restart flag; if the window starts to leave while the flag stands,
// the guide starts over, otherwise it gets step -1. `dragEndLeft` clears the flag of the placing
// guide once a partner has been placed, which selects the second course.
void guideOnEvent(int, int event) {
    for (int64_t type : {GUIDE_TYPE_FORMAT_2, GUIDE_TYPE_FORMAT_3}) {
        if (!isGuideCanStart(type)) continue;
        if (event == LuaControllerEventPushEnded) {
            setRestartGuideFlag(type, true);
            showGuideStep(type, 3, 2);
        } else if (event == LuaControllerEventPopBegan || event == LuaControllerEventRemoveBegan) {
            if (getRestartGuideFlag(type) == true) {
                restartBeginnerGuide(type);
            } else {
                showGuideStep(type, -1);
            }
        }
        return;  // the placing guide first; the skill guide only when it does not run
    }
}

// Null while there is no map layer, so every caller checks it. It is fetched anew for each use
// rather than kept.
const FormationInfo* lineUp() {
    MapLayer* map = MapLayer::getSingleton();
    return map ? map->getFormationInfo() : nullptr;
}

// A node of another kind or a path that resolves to nothing leaves the present picture in place.
void setImage(const NodePtr& node, const char* path) {
    auto img = ZUTypeCast::castNodeToImage(node);
    if (!img) return;
    if (const std::string file = RES(path); !file.empty()) img->setImage(file);
}

// Undoes the tag scheme 100 + 10 * row + column: tag 123 gives row 2, column 3.
int placeOfTag(int tag) {
    const int row = (tag - 100) / 10, column = (tag - 100) % 10;
    return fm::placeNumber(row, column);
}

}  // namespace

namespace formation {
// The rows a role may take are packed as decimal digits: 31 allows rows 1 and 3. The three lowest
// digits are read, and the range check on `row` keeps the zeros left after the last digit from
// matching a row 0.
bool isCanPush(int rowDigits, int row) {
    int digits = rowDigits;
    for (int i = 0; i < 3; ++i, digits /= 10)
        if (digits % 10 == row && row >= 1 && row <= kRows) return true;
    return false;
}
}  // namespace formation

// Hands out turns from the highest value down; a value of zero or less gets none. The strict
// comparison lets the lower index win a tie: 0, 5, 9, 5 gives no turn, 2, 1, 3.
std::array<std::optional<int>, 9> orderHitTurn(const std::array<int, 9>& values) {
    std::array<int, 9> left = values;
    std::array<std::optional<int>, 9> turns{};
    for (int turn = 1; turn <= fm::kPlaces; ++turn) {
        int best = -1;
        for (int p = 0; p < fm::kPlaces; ++p)
            if (left[p] > 0 && (best < 0 || left[p] > left[best])) best = p;
        if (best < 0) break;
        turns[best] = turn;
        // Takes the place out of the following searches; without it the same place would win every
        // turn.
        left[best] = 0;
    }
    return turns;
}

// Highest level first. Equal levels may change their order, since the swaps reach across the list:
// A1, B1, C2 becomes C2, B1, A1.
void sortRestPar(std::vector<FormationRole>& roles) {
    for (size_t i = 0; i < roles.size(); ++i)
        for (size_t j = i + 1; j < roles.size(); ++j)
            if (roles[i].level < roles[j].level) std::swap(roles[i], roles[j]);
}

// ---- the module

void Formation::load() {
    LAYER_NAME_IN(USERINFO_REPLACE_SKILL, _MSG_USERINFO);
    LAYER_NAME_IN(USERINFO_FIRST_SKILL, _MSG_USERINFO);
    LAYER_NAME_IN(USERINFO_CHICK_SKILL, _MSG_USERINFO);
    Host::current()->registerEntry("showFormationWnd", entry<&Formation::showFormationWnd>());
    if (LuaData* data = LuaData::getSingleton()) {
        // The module and the stream are looked up when data arrives, not when the handler is
        // registered, so no module pointer is held in between. The stream may be handed on as
        // null, which the readers must accept.
        auto subscribe = [data](void (Formation::*fn)(ZUDataTransStream*), uint32_t id) {
            data->luaSetSelectorOnRecvData([fn] {
                LuaData* d = LuaData::getSingleton();
                if (auto* m = module()) (m->*fn)(d ? d->getDataTransStream() : nullptr);
            }, id);
        };
        subscribe(&Formation::recvFSASkill, LuaData_USERINFO_REPLACE_SKILL);
        subscribe(&Formation::recvALLSkill, LuaData_USERINFO_ALL_SKILL);
        subscribe(&Formation::recvReplaceSkill, LuaData_USERINFO_FIRST_SKILL);
    }
}

NodePtr Formation::placeNode(int place) const {
    if (place < 1 || place > fm::kPlaces) return nullptr;
    return m_screen.at(TagPath{fm::placeTag(fm::rowOf(place), (place - 1) % 3 + 1)});
}

// Searches by type because a place also holds other children, such as the drag highlight. Null
// tells `showBattlePar` that the button has still to be made.
std::shared_ptr<DragButton> Formation::placeButton(int place) const {
    NodePtr node = placeNode(place);
    if (!node) return nullptr;
    for (const auto& c : node->getChildren())
        if (auto b = std::dynamic_pointer_cast<DragButton>(c)) return b;
    return nullptr;
}

// Joins the map's current line-up with the roles gathered by the last `classifyInfo`; a role that
// joined since then gives null. The pointer reaches into `m_battlePar` and is invalid once that
// list is cleared or refilled.
const FormationRole* Formation::fighterOn(int place) const {
    const FormationInfo* info = lineUp();
    if (!info || place < 1 || place > fm::kPlaces) return nullptr;
    const uint32_t id = info->posInfo[static_cast<size_t>(place - 1)].idRole;
    if (id <= FormationInfo::kOpen) return nullptr;
    for (const FormationRole& r : m_battlePar)
        if (r.id == id) return &r;
    return nullptr;
}

// Both sources are checked before the lists are cleared, so a failure leaves the earlier lists
// intact.
bool Formation::classifyInfo() {
    const FormationInfo* info = lineUp();
    Hero* hero = Hero::getSingleton();
    const HeroInfo* heroInfo = hero ? hero->getHeroInfo() : nullptr;
    if (!info || !heroInfo) return false;
    m_battlePar.clear();
    m_restPar.clear();
    // The hero goes in first and without a look at the places, so the hero never appears in the
    // rest list.
    m_battlePar.push_back({heroInfo->nID, heroInfo->dwLookFace, heroInfo->ucLevel, fm::kHeroRows, 0});
    for (int i = 0; i < hero->partnerSize(); ++i) {
        const PartnerInfo* p = hero->getPartnerWithPos(i);
        const FormationRole role{p->nID, p->dwLookFace, p->usLevel, p->ucAgrle, p->nFacePhoto};
        const bool stands = std::any_of(info->posInfo.begin(), info->posInfo.end(),
                                        [&](const FormationInfo::Place& place) { return place.idRole == p->nID; });
        (stands ? m_battlePar : m_restPar).push_back(role);
    }
    std::array<int, 9> values{};
    for (int p = 0; p < fm::kPlaces; ++p) {
        const FormationInfo::Place& place = info->posInfo[static_cast<size_t>(p)];
        // An occupied place without a speed counts as 1, so it still gets a turn, behind all
        // faster ones. An unoccupied place without a speed counts as 0 and gets none.
        values[static_cast<size_t>(p)] = place.nSpeed > 0 ? place.nSpeed : (place.idRole > FormationInfo::kOpen ? 1 : 0);
    }
    m_hitTurn = orderHitTurn(values);
    sortRestPar(m_restPar);
    return true;
}

std::shared_ptr<ZUWindow> Formation::initControl() {
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(fm::kLayout);
    if (!wnd) return nullptr;
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    if (auto list = find<ZUListBox>(wnd, fm::kRestListTag)) list->setScrollVertical(false);
    struct Wire {
        int tag;
        ClickHandler handler;
    };
    // A button absent from the layout is skipped and the window still opens.
    for (const Wire& w : {Wire{fm::kListStartTag, on<&Formation::listToStart>()}, Wire{fm::kListOnTag, on<&Formation::listOn>()}})
        if (auto b = find<ZUButton>(wnd, w.tag)) {
            b->setTouchRectScale(kListButtonTouch);
            b->luaSetSelectorOnClicked(w.handler);
        }
    return wnd;
}

// The lists are refreshed before the window is opened or reused. Handlers are bound only on the
// branch where a window was newly opened, so a repeated call on a standing window merely redraws
// it.
void Formation::showFormationWnd() {
    if (!classifyInfo()) return;
    if (!getCurentSceneNavigationController()) return;
    if (!m_screen.open<&Formation::initControl, &Formation::formationWndClose>()) {
        // A window standing shows the new line-up; one that could not be built shows nothing.
        if (!m_screen.blocked()) return;
    } else {
        m_screen.controller()->luaSetSelectorOnEvent(guideOnEvent);
        if (auto panel = m_screen.find<ZUDragNode>(TagPath{fm::kPanelTag})) {
            panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
            panel->setFrameVisibled(true);
        }
        for (int tag : {fm::kRearTipTag, fm::kMiddleTipTag, fm::kFrontTipTag})
            m_screen.bind<&Formation::showArmyTip>(TagPath{tag});
        m_screen.bind<&Formation::sendLookSkillList>(fm::kSkillList);
    }
    showRestPar();
    showBattlePar();
}

// Rebuilds the fixed number of cells whatever the count of partners: spare cells stay without a
// face, and partners beyond `kRestCells` get no cell. Cell i stands for `m_restPar[i - 1]`.
void Formation::showRestPar() {
    auto list = m_screen.at<ZUListBox>(fm::kRestList);
    if (!list) return;
    list->removeAllItems();
    const std::string back = RES(kCellImage), selected = RES(kCellSelectedImage);
    const ZUSize size = list->getContentSize();
    // Four cells fill the height of the list, the distance `listOn` moves it by.
    const double cellHeight = size.height / 4;
    for (int i = 1; i <= fm::kRestCells; ++i) {
        auto cell = ZUNode::node();
        cell->setTag(i);
        cell->setContentSize({size.width, cellHeight});
        auto button = DragButton::newDragButton();
        button->setContentSize({size.width, cellHeight});
        if (!back.empty()) button->hsetBackgroundImage(back);
        if (!selected.empty()) button->hsetSelectedImage(selected);
        button->luaSetSelectorOnDragBegin(on<&Formation::dragBeginLeft>());
        button->luaSetSelectorOnDragEnd(on<&Formation::dragEndLeft>());
        if (i <= static_cast<int>(m_restPar.size()))
            if (auto face = getFaceImagePath(static_cast<uint32_t>(m_restPar[static_cast<size_t>(i - 1)].facePhoto)))
                button->setDragImg(*face);
        // The button carries the same tag as its cell, because the drag handlers receive this one
        // number and use it to find the cell, the button and the partner.
        cell->addChild(button, 0, i);
        list->addItem(cell);
    }
}

// Builds the standing figure of a role, or null when there is no parser or no animation for its
// look. A partner being dragged in has no turn yet and gets the shadow alone.
NodePtr Formation::newFigure(const FormationRole& role, std::optional<int> turn) const {
    LookfaceParser* parser = LookfaceParser::getSingleton();
    auto figure = parser ? parser->getAnimationByLookfaceAndIndex(static_cast<int>(role.lookFace), dirAction_Stand) : nullptr;
    if (!figure) return nullptr;
    figure->setAnchorPoint(ANCHOR_CENTER);
    figure->setTransMirror(true);
    const std::string shadow = RES(kShadowImage);
    // Turn 1 is img5139.png and turn 3 is img5141.png.
    const std::string badge = turn ? RES("img/img" + std::to_string(kFirstBadge + *turn) + ".png") : std::string();
    // With a turn but no badge picture the shadow is left out too. The badge is drawn above the
    // figure, the shadow beneath it.
    if (!shadow.empty() && (!turn || !badge.empty())) {
        if (turn)
            if (auto b = NewImageNode(badge)) figure->addChild(b, 1, fm::kBadgeTag);
        if (auto s = NewImageNode(shadow)) figure->addChild(s, -1, fm::kShadowTag);
    }
    return figure;
}

// Draws the nine places afresh from the line-up, keeping each place's button and replacing only
// its figure. It also puts back the row pictures that `showCanPushPos` changed, which is why both
// drag ends finish with it.
void Formation::showBattlePar() {
    auto wnd = m_screen.window();
    const FormationInfo* info = lineUp();
    if (!wnd || !info) return;
    for (int row = 1; row <= fm::kRows; ++row) {
        NodePtr marker = m_screen.at(TagPath{fm::markerTag(row)});
        if (!marker) continue;
        setImage(marker, kRowImages[row - 1]);
        for (int column = 1; column <= 3; ++column) {
            NodePtr place = m_screen.at(TagPath{fm::placeTag(row, column)});
            if (!place) continue;
            // Higher rows are drawn first and lower ones over them: row 3, column 1 gets 71 and
            // row 1, column 3 gets 93.
            wnd->reorderChild(place, 100 - 10 * row + column);
            const int number = fm::placeNumber(row, column);
            std::shared_ptr<DragButton> button = placeButton(number);
            if (!button) {
                button = DragButton::newDragButton();
                button->setContentSize(place->getContentSize());
                button->luaSetSelectorOnDragBegin(on<&Formation::dragBeginRight>());
                button->luaSetSelectorOnDragEnd(on<&Formation::dragEndRight>());
                // The button takes the tag of its place, so that `placeOfTag` can lead the drag
                // handlers back to the place.
                place->addChild(button, 0, fm::placeTag(row, column));
            } else {
                place->removeChildByTag(fm::kHighlightTag);
            }
            button->setDragNodeIsVisible(false);
            button->removeChildByTag(fm::kFigureTag);
            const FormationRole* role = fighterOn(number);
            // An empty place keeps its button without a figure; a drag from it ends without a
            // request, as `dragEndRight` finds no role.
            if (!role) continue;
            if (NodePtr figure = newFigure(*role, m_hitTurn[static_cast<size_t>(number - 1)])) {
                const ZUSize size = button->getContentSize();
                figure->setPosition(size.width / 2, size.height / 2);
                button->addChild(figure, 0, fm::kFigureTag);
            }
        }
    }
}

// With the digits 31, rows 1 and 3 show their own pictures and row 2 the barred one.
void Formation::showCanPushPos(int rowDigits) {
    for (int row = 1; row <= fm::kRows; ++row)
        if (NodePtr marker = m_screen.at(TagPath{fm::markerTag(row)}))
            setImage(marker, fm::isCanPush(rowDigits, row) ? kRowImages[row - 1] : kBarredRowImage);
}

// Returns the lowest-numbered place that contains the screen point and that `take` accepts. A
// place refused by `take` does not end the search, so another one overlapping it can still be
// found.
template <class Take>
std::optional<int> Formation::placeAt(double x, double y, Take take) const {
    const FormationInfo* info = lineUp();
    if (!info) return std::nullopt;
    for (int p = 1; p <= fm::kPlaces; ++p) {
        NodePtr node = placeNode(p);
        if (!node || !nodeContainsScreenPoint(*node, {x, y})) continue;
        if (take(info->posInfo[static_cast<size_t>(p - 1)])) return p;
    }
    return std::nullopt;
}

namespace {
// Covers occupied places as well as free ones, since role ids lie above `kOpen`; only values below
// it are refused. A role can therefore be dropped on one that already stands.
bool isOpen(const FormationInfo::Place& p) { return p.idRole >= FormationInfo::kOpen; }
}  // namespace

// Spare cells carry tags beyond the partner list and stop at the range check. For a real partner
// the face gives way to the figure for the length of the drag.
void Formation::dragBeginLeft(int tag) {
    auto list = m_screen.at<ZUListBox>(fm::kRestList);
    if (!list || tag < 1 || tag > static_cast<int>(m_restPar.size())) return;
    NodePtr cell = at(list, tag);
    auto button = cell ? at<DragButton>(cell, tag) : nullptr;
    if (!button) return;
    const FormationRole& partner = m_restPar[static_cast<size_t>(tag - 1)];
    button->setDragImgIsVisible(false);
    button->setDragNode(newFigure(partner, std::nullopt));
    button->setDragNodeIsVisible(true);
    showCanPushPos(partner.rows);
}

void Formation::dragEndLeft(int tag, double x, double y) {
    auto list = m_screen.at<ZUListBox>(fm::kRestList);
    if (!list || tag < 1 || tag > static_cast<int>(m_restPar.size())) return;
    NodePtr cell = at(list, tag);
    // The cell is restored before the drop is judged, so it looks the same again whether or not a
    // request follows.
    if (auto button = cell ? at<DragButton>(cell, tag) : nullptr) {
        button->setDragImgIsVisible(true);
        button->setDragNode(nullptr);
        button->setDragNodeIsVisible(false);
    }
    // Copied, so that the id and rows stay valid even if the list is refilled before this method
    // is done.
    const FormationRole partner = m_restPar[static_cast<size_t>(tag - 1)];
    const FormationInfo* info = lineUp();
    if (const std::optional<int> place = info ? placeAt(x, y, isOpen) : std::nullopt) {
        if (fm::isCanPush(partner.rows, fm::rowOf(*place)) && fm::placeTakesRoles(*place)) {
            const bool empty = info->posInfo[static_cast<size_t>(*place - 1)].idRole == FormationInfo::kOpen;
            // The player count matters only for a free place; dropping on an occupied one is still
            // sent when the count is 0.
            if (info->nPlayer_num == 0 && empty) {
                showMessage(L(kNoPartnerMayJoin), kNoticeKind);
            } else {
                sendChangeFormation(partner.id, static_cast<uint32_t>(*place));
                setRestartGuideFlag(GUIDE_TYPE_FORMAT_2, false);
                showGuideStep(GUIDE_TYPE_FORMAT_2, 4, 3);
            }
        }
    }
    showBattlePar();
}

void Formation::dragBeginRight(int tag) {
    const int place = placeOfTag(tag);
    NodePtr node = placeNode(place);
    if (!node) return;
    // Removes a highlight left from an earlier drag, so that two never lie on one place.
    node->removeChildByTag(fm::kHighlightTag);
    if (auto highlight = NewImageNode(kHighlightImage)) node->addChild(highlight, -1, fm::kHighlightTag);
    if (const FormationRole* role = fighterOn(place)) showCanPushPos(role->rows);
}

// A drop outside all open places, or on one the role may not take, sends place 0; a drop on its
// own place sends nothing. With rows 31, a drop on row 2 therefore sends 0.
void Formation::dragEndRight(int tag, double x, double y) {
    const int from = placeOfTag(tag);
    const FormationRole* role = fighterOn(from);
    if (role && m_screen.isOpen()) {
        // Id and rows are copied out first because `role` points into `m_battlePar`.
        const uint32_t id = role->id;
        const int rows = role->rows;
        const std::optional<int> place = placeAt(x, y, isOpen);
        if (!place) {
            sendChangeFormation(id, 0);
        } else if (*place != from) {
            const bool allowed = fm::isCanPush(rows, fm::rowOf(*place)) && fm::placeTakesRoles(*place);
            sendChangeFormation(id, allowed ? static_cast<uint32_t>(*place) : 0);
        }
    }
    showBattlePar();
}

// The role goes before the place on the wire. The callers pass 0 to 9, so the place fits its
// single byte.
void Formation::sendChangeFormation(uint32_t role, uint32_t place) {
    Request(_MSG_USERINFO, USERINFO_FORMATION).u32(role).u8(place).send();
}

void Formation::listToStart() {
    if (auto list = m_screen.at<ZUListBox>(fm::kRestList)) list->setOffset({0, 0});
}

// The offset is set, not added to, so a second click moves the list no further.
void Formation::listOn() {
    if (auto list = m_screen.at<ZUListBox>(fm::kRestList)) list->setOffset({0, list->getContentSize().height});
}

// Does nothing until the three texts have arrived. They are numbered from the front, so the rear
// tip shows the third; any tag other than rear and middle falls to the first.
void Formation::showArmyTip(int tag) {
    if (!TalentSkill) return;
    const std::string& text = tag == fm::kRearTipTag     ? TalentSkill->szThird
                              : tag == fm::kMiddleTipTag ? TalentSkill->szSecond
                                                         : TalentSkill->szFirst;
    luaShowTip(text);
}

// Fed by USERINFO_REPLACE_SKILL through `load`. The reads must keep this order, and the texts are
// gathered in a local first, so `TalentSkill` is replaced as a whole.
void Formation::recvFSASkill(ZUDataTransStream* s) {
    if (!s) return;
    stTalentSkill texts;
    s->readText(texts.szFirst);
    s->readText(texts.szSecond);
    s->readText(texts.szThird);
    TalentSkill = std::move(texts);
}

// `TalentSkill` is left alone here, so the row tips still have their texts when the window is
// opened again.
void Formation::formationWndClose() {
    m_battlePar.clear();
    m_restPar.clear();
    m_hitTurn = {};
    magicInfos.reset();
}

// ---- the face

void showFormationWnd() {
    if (auto* m = module()) m->showFormationWnd();
}
