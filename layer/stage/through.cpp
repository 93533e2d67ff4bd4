/*
 * Runs the client side of the pass-through stages: it sends the _MSG_THROUGH requests, takes the
 * replies in one dispatcher and draws window 6030, the battle prompts and the rank-award marks
 * from them. A request for a layer notes the kind and marks the window as asked for; the stage
 * reply then opens the window and fills the right panel, while the layer reply fills the map, bar
 * and locks. Tabs, arrows and stage buttons send new requests, so the picture changes when the
 * reply arrives. Closing the window clears its state but keeps the kind for the next request. The
 * revive, next-floor, end and failure questions share the battle node's dialog slot and queue
 * until it frees. Free functions that need the module do nothing, or return a neutral answer,
 * without it.
 */
#include "layer/stage/through.h"

#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/sys/scheduler.h"
#include "host/kit/action_node.h"
#include "host/kit/animation.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/game/table_parser.h"
#include "host/game/tables.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/honours/honours.h"
#include "layer/hud/hud.h"
#include "layer/lottery/lottery.h"
#include "layer/souljade/souljade.h"
#include "layer/stage/yiqidq.h"

#include <array>

LAYER_MODULE(Through);
LAYER_MODULE(Through1);

namespace {

// Tag paths of window 6030 (through.h): the kind pages below the window, then the paths below a
// kind page's content (6030-2-page-3).
constexpr TagPath kPages{"2"};
// Each path must match the tags that Through1::initControl gives its nodes. The arrows are
// children of the map picture (tag 3), not of the panel, so 2-3-66 finds nothing when the picture
// could not be made.
constexpr TagPath kMapPanel{"2"}, kLeftArrow{"2-3-66"}, kRightArrow{"2-3-67"}, kExplain{"2-4"};
constexpr TagPath kBar{"2-25"}, kBarFill{"2-25-26"};
constexpr TagPath kStageName{"5-12-21"}, kBoss{"5-13-22"}, kAwardText{"5-14-20"}, kEliteTip{"5-14-27"};
constexpr TagPath kSoulJadeBag{"5-16"}, kEnter{"5-17"}, kBuyEntries{"5-18"}, kEntriesLeft{"5-19-24"};
// One button with two roles: refreshWithInfo makes it the award button on the elite page and the
// sweep button on the normal one.
constexpr TagPath kSweepOrAward{"5-300"};

// Null while the module is not loaded. Dialog and animation callbacks call this again when they
// run instead of keeping a pointer, because the module may be gone by then.
Through* module() { return layerModule<Through>(); }

constexpr int kPagesTag = 2, kContentTag = 3;
constexpr int kMapPanelTag = 2, kMapTag = 3, kLeftArrowTag = 66, kRightArrowTag = 67, kExplainTag = 4;
// The five stage buttons take tags 7 to 11 for positions 1 to 5; onStageButton turns a tag back
// into its position by subtracting 6, so both must change together.
constexpr int kFirstStageTag = 7, kLockTag = 12000, kBarTag = 25, kFillTag = 26, kFigureTag = 1008;
constexpr int kStagePanelTag = 5;
constexpr double kFigureSeconds = 0.5;
constexpr int kDoorAnimation = 1051;
constexpr double kNextFloorCloseSeconds = 5;
// Lowest client version that gets the sweep window and the next-floor question that closes itself;
// older clients get a message and a plain yes/no question.
constexpr int kNextFloorVersion = 345;
// Seconds between two attempts to show a question that waits for the battle node's dialog slot.
constexpr double kWaitingPoll = 0.1;

// The number of images sets the number of pages. The third tab has no content: onPageSelected
// answers it with a message and goes back.
constexpr std::array<const char*, 3> kTabImages = {"guoguan/new00764.png", "guoguan/new00759.png", "guoguan/new00763.png"};
// Indexed by layer minus 1, as is the elite list; ensureContent reads six entries from either.
constexpr std::array<const char*, 6> kNormalLayerImages = {"item/2000115.jpg", "item/2000116.jpg", "item/2000117.jpg",
                                                           "item/2000118.jpg", "item/2000119.jpg", "item/2000120.jpg"};
constexpr std::array<const char*, 6> kEliteLayerImages = {"item/2200015.jpg", "item/2200011.jpg", "item/2200014.jpg",
                                                          "item/2200016.jpg", "item/2200012.jpg", "item/2200013.jpg"};
// Lower-left corners of the stage buttons on the map panel, positions 1 to 5.
constexpr std::array<ZUPoint, 5> kStageCorners = {ZUPoint{51, 36}, ZUPoint{162, 83}, ZUPoint{74, 114},
                                                  ZUPoint{182, 153}, ZUPoint{86, 197}};


// The button is left without a position or an anchor, which the caller must set. A missing image
// leaves a button without a background, still attached at order 1 and still pressable.
std::shared_ptr<ZUButton> imageButton(const std::string& image, ZUSize size, int tag, ZUNode& parent) {
    auto b = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    if (const std::string p = RES(image); !p.empty()) b->setBackgroundImage(p);
    b->setContentSize({SX(size.width), SY(size.height)});
    parent.addChild(b, 1, tag);
    return b;
}

// Here `at` is the button's centre in design units, unlike the stage corners, which are lower-left
// points.
std::shared_ptr<ZUButton> titledButton(const std::string& title, double fontSize, ZUSize size, ZUPoint at, int tag,
                                       ZUNode& parent) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(title);
    b->setTitleFontSize(F(fontSize));
    b->setTitleColor(Button_Normal_Color);
    b->setContentSize({SX(size.width), SY(size.height)});
    b->setAnchorPoint(ANCHOR_CENTER);
    b->setPosition(SX(at.x), SY(at.y));
    parent.addChild(b, 1, tag);
    return b;
}

// Added at order 0, so buttons put on the same parent at order 1 lie above the frame.
std::shared_ptr<ZUDragNode> framedNode(int tag, ZUSize size, ZUPoint centre, ZUNode& parent) {
    auto n = newPanel(tag, size.width, size.height, ZUDragNode::EnumFrameTypeLine);
    n->setAnchorPoint(ANCHOR_CENTER);
    n->setPosition(SX(centre.x), SY(centre.y));
    parent.addChild(n, 0, tag);
    return n;
}

// Reads a stage record; null when its numbers are cut short (its strings may be absent).
std::optional<stThroughInfo> readThroughInfo(ZUDataTransStream& s) {
    stThroughInfo info;
    info.dwPreThroughIndex = s.readInt();
    info.dwThroughIndex = s.readInt();
    info.usLeaveEnterTimes = s.readShort();
    info.usCostTiredness = s.readShort();
    // Checked before the strings are read, because only the numbers are required; a record that
    // ends after them is still accepted.
    if (s.isShort()) return std::nullopt;
    s.readText(info.szNeedPrestige);
    s.readText(info.szName);
    s.readText(info.szBoss);
    s.readText(info.szAward);
    return info;
}

// Six signed numbers and no strings, so any cut makes the whole record unusable and gives null.
std::optional<stIkkitousenAward> readAward(ZUDataTransStream& s) {
    stIkkitousenAward a;
    a.nRank = s.readSignedInt();
    a.nEmoney = s.readSignedInt();
    a.idItemType1 = s.readSignedInt();
    a.nItemNum1 = s.readSignedInt();
    a.idItemType2 = s.readSignedInt();
    a.nItemNum2 = s.readSignedInt();
    if (s.isShort()) return std::nullopt;
    return a;
}

// Stage number of the kind of a highest-passed value (layer x 10 + position).
int64_t stageNumberOf(uint32_t index) { return 5 * (int64_t{index} / 10 - 1) + index % 10; }

// The path below the window of the node at `below` in the content of kind page `page`.
TagPath inContent(int page, const TagPath& below) {
    // The page index is itself a step of the path. Page 1 with the left arrow (2-3-66) gives
    // 2-1-3-2-3-66: the pages node, the page, its content, then the path inside the content.
    TagPath path = kPages.then({page, kContentTag});
    for (int step : below.steps()) path = path.then(step);
    return path;
}

// A stage button (positions 1 to 5) on the map panel, below the content.
TagPath stageButton(uint32_t position) { return kMapPanel.then(static_cast<int>(kFirstStageTag - 1 + position)); }

}  // namespace

// ---------------------------------------------------------------- the dispatcher

void Through::load() {
    // The message centre and the host are tested apart, so a missing one does not stop the
    // registration with the other.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&Through::recvThroughInfo>(), _MSG_THROUGH, 0, nullptr);
    if (Host* host = Host::current()) {
        host->registerEntry("Through_sendOpenWndInfoEx", [] { Through_sendOpenWndInfoEx(); });
        host->registerEntry("Through_sendChangeMap", [] { Through_sendChangeMap(); });
    }
}

// Handles every sub-action of _MSG_THROUGH that the module knows. The waiting indicator closes
// first, even when no stream can be read, so a bad reply cannot leave it on screen. Cases read
// their numbers into locals and test isShort before acting, so a cut reply changes nothing; the
// week-rank parts are the exception and keep their complete rows.
void Through::recvThroughInfo() {
    ZUActivityIndicator::close();
    ZUDataTransStream* stream = RECV();
    if (!stream) return;
    ZUDataTransStream& s = *stream;
    const uint32_t sub = readSubAction(s);
    if (s.isShort()) return;
    switch (sub) {
        // The opening and the look at another stage bring the same record, so pressing a stage
        // button refreshes the window by the same path that opened it.
        case ACT_THROUGH_OPEN:
        case ACT_THROUGH_AWARDVIEW:
            if (auto info = readThroughInfo(s)) showThroughInfo(*info);
            break;
        case ACT_THROUGH_LAYER: {
            const uint32_t index = s.readInt();
            const uint32_t layer = s.readByte();
            const uint32_t count = s.readByte();
            std::vector<stGroupInfo> groups;
            // Stops at the first short read instead of running through the count the reply claims.
            for (uint32_t i = 0; i < count && !s.isShort(); ++i) {
                stGroupInfo g;
                g.dwGroup = s.readInt();
                g.dwPhoto = s.readInt();
                s.readText(g.szName);
                groups.push_back(std::move(g));
            }
            const uint32_t kind = s.readInt();
            if (s.isShort()) return;  // the whole reply or nothing
            // The members change together only after the whole reply is read, so applyLayerInfo
            // cannot mix a new layer with an old group list. The kind from the server replaces the
            // one noted at the request.
            m_curIndex = index;
            m_curLayer = layer;
            m_stLayerInfo = std::move(groups);
            m_dwThroughType = kind;
            applyLayerInfo();
            break;
        }
        case ACT_THROUGH_TOLLGATESHOW: {
            const uint32_t passed = s.readInt();
            if (!s.isShort()) SoulJade_setSoulJadeLevel(passed);
            break;
        }
        case ACT_THROUGH_BATTLEAWARD: {
            // Read and dropped: the text starts after this byte.
            s.readByte();
            std::optional<std::string> text;
            s.readText(text);
            showSettlement(text);  // an absent text shows nothing
            break;
        }
        case ACT_THROUGH_CHANGEMAP: {
            stChangMapDoor door;
            door.idMap = s.readInt();
            door.usPosX = s.readShort();
            door.usPosY = s.readShort();
            if (!s.isShort()) placeDoor(door);
            break;
        }
        case ACT_THROUGH_OPENIKKITOUSEN:
            if (auto record = readYiqidqEvent(s)) yiqidq_open(*record);
            break;
        case ACT_THROUGH_OK: {
            const uint32_t floor = s.readInt();
            if (!s.isShort()) askNextFloor(floor);
            break;
        }
        case ACT_THROUGH_END: showEnd(); break;
        case ACT_THROUGH_IKK_WEEKRANK: readWeekRankPart(s); break;
        case ACT_THROUGH_IKK_WEEKRANK_END:
            // The ranking arrives in parts. This last one may carry rows too, so it is read before
            // the collected list is handed on; the mark set here is what through_yiqidqrank
            // reports.
            yiqi_jif_mark = true;
            RankInterface_yiqdq_false();
            readWeekRankPart(s);
            yiqi_setStageRankWndInfo(m_yiqidqrank, m_my_rank);
            break;
        case ACT_THROUGH_IKK_END: askFailure(); break;
        // The sweep module reads the rest of the body itself. The sub-action is already consumed,
        // so it is passed along with the stream.
        case ACT_THROUGH_OPEN_WIPE:
        case ACT_THROUGH_START_WIPE:
        case ACT_THROUGH_WIPE_AWARD:
        case ACT_THROUGH_STOP_WIPE:
        case ACT_THROUGH_WIPE_TIME_LEFT: SoulSweep_recSweepinfo(s, sub); break;
        case ACT_THROUGH_REBORN_NEW: {
            const uint32_t price = s.readInt();
            if (!s.isShort()) askRevive(price);
            break;
        }
        case ACT_IKKITOUSEN_DAYAWARD:
        case ACT_IKKITOUSEN_WEEKAWARD:
        case ACT_IKKITOUSEN_DAYAWARDINFO:
        case ACT_IKKITOUSEN_WEEKAWARDINFO:
            if (auto award = readAward(s)) onRankAward(sub, *award);
            break;
        default: subActionNotHandled(); break;
    }
}

// Adds one part to the ranking. Rows pile up over the parts and stay after the last one until
// yiqidqrank_nil clears them, so a new ranking needs that call first. A part without its rank and
// count bytes changes nothing.
void Through::readWeekRankPart(ZUDataTransStream& s) {
    const uint32_t myRank = s.readByte();
    const uint32_t count = s.readByte();
    if (s.isShort()) return;
    std::vector<styiqirankdataInfo> rows;
    for (uint32_t i = 0; i < count; ++i) {
        styiqirankdataInfo row;
        row.idUser = s.readInt();
        s.readText(row.szUser, " ");
        row.dwIkkitousenPoints = s.readInt();
        row.dwIkkitousenTime = s.readInt();
        // With a count of 3 and the third row cut, the first two rows are still added and the
        // player's own rank is still taken.
        if (s.isShort()) break;  // a row cut short ends the part
        rows.push_back(std::move(row));
    }
    m_yiqidqrank.insert(m_yiqidqrank.end(), rows.begin(), rows.end());
    m_my_rank = myRank;
}

bool through_yiqidqrank() {
    auto* m = module();
    return m && m->yiqi_jif_mark;
}
void through_yiqidqrank_false() {
    if (auto* m = module()) m->yiqi_jif_mark = false;
}
void yiqidqrank_nil() {
    if (auto* m = module()) m->m_yiqidqrank.clear();
}

// ---------------------------------------------------------------- the controller

void Through_sendOpenWndInfo(int layer, std::optional<int> kind) {
    if (auto* m = module()) m->sendOpenWndInfo(layer, kind);
}

void Through_sendOpenWndInfoEx() {
    // Before the first request there is no kind, and the comparison with an empty value is false,
    // so the normal kind is asked.
    if (auto* m = module()) m->sendOpenWndInfo(0, m->m_dwThroughType == ELITE_THROUGH ? 2 : 1);
}

std::optional<int> Through_getCurThroughType() {
    auto* m = module();
    if (!m || !m->m_dwThroughType) return std::nullopt;
    return static_cast<int>(*m->m_dwThroughType);
}

bool g_Through_bisOpen() {
    auto* m = module();
    return m && m->g_Through_bisOpen;
}
bool g_Through_bBuyTimes() {
    auto* m = module();
    return m && m->g_Through_bBuyTimes;
}
void g_Through_bBuyTimes_false() {
    if (auto* m = module()) m->g_Through_bBuyTimes = false;
}

// Notes the kind before the reply comes, since the stage record carries none and refreshWithInfo
// has to know which page to fill. A layer outside 0 to 6 is sent as 0, so 7 asks the same as 0.
void Through::sendOpenWndInfo(std::optional<int> layer, std::optional<int> kind) {
    const int l = layer && *layer >= 0 && *layer <= 6 ? *layer : 0;
    m_dwThroughType = kind == 2 ? ELITE_THROUGH : NORMAL_THROUGH;
    Request(_MSG_THROUGH, ACT_THROUGH_OPEN).u8(static_cast<uint32_t>(l)).u32(*m_dwThroughType).send();
    // Without this mark showThroughInfo drops the reply. Closing the window clears it, so a reply
    // that arrives after the close does not open the window again.
    g_Through_bisOpen = true;
}

void Through::sendAwardView(std::optional<uint32_t> group) {
    if (!group) return;
    Request(_MSG_THROUGH, ACT_THROUGH_AWARDVIEW).u32(*group).u32(kindOrNormal()).send();
}

// A hero in a team must leave it before entering alone, so the leave is confirmed and sent first
// and the entry follows. A hero outside a team enters at once.
void Through::onEnterBtnClick() {
    if (!m_curThroughIndex) return;
    const Hero* hero = Hero::getSingleton();
    if (hero && (hero->iSATeamLeader() || hero->isATeamMember())) {
        luashowConfirmationWindow(L("str6310"), WIN_YES_NO, [](int yes) {
            if (yes != 1) return;
            Request(_MSG_TEAM, MSG_TEAM_LEAVE).send(false);
            if (auto* m = module()) m->sendEnter();
        });
        return;
    }
    sendEnter();
}

void Through::sendEnter() {
    // Tested again although the button handler did so: the window may close while the team
    // question is still up, and wndClose clears the stage.
    if (!m_curThroughIndex) return;
    Request(_MSG_THROUGH, ACT_THROUGH_ENTER).u32(*m_curThroughIndex).u32(kindOrNormal()).send();
}

void Through::sendBuyEnterTimes() {
    Request(_MSG_INSTANCE_MENU, MSG_BUY_INSTANCE_TIME).u8(BUY_THROUGH_TIMES).send();
    // Tells the challenge hub that its next reply belongs to this purchase. Both the hub's
    // g_Through_bBuyTimes_false and the closing of the window clear it.
    g_Through_bBuyTimes = true;
}

void Through::onGetAwardBtnClick() { Request(_MSG_THROUGH, ACT_GETTHROUGH_AWARD).send(); }

void Through::onSweepBtnClick() {
    if (CLIENT_VERSION() < kNextFloorVersion) {
        showMessage(L("str9236"));
        return;
    }
    if (m_curThroughIndex) SoulSweep_reqWndMsg(*m_curThroughIndex);
}

// Leaves window 6030 for the soul jades of the same kind: elite stages lead to the orange jades,
// all others to the general ones.
void Through::onHunyuBagBtnClick() {
    const bool elite = m_dwThroughType == ELITE_THROUGH;
    SoulJade_ShowWndSoulJade();
    m_screen.close();
    if (elite)
        SoulJade_onClickOrangeSoulJade();
    else
        SoulJade_onClickGeneralSoulJade();
}

// Runs as the close handler given to m_screen.open. Everything that belongs to one showing is
// cleared; m_dwThroughType stays on purpose of Through_sendOpenWndInfoEx and
// Through_getCurThroughType, which still need the last kind. Waiting battle questions are not
// touched either, as they do not depend on this window.
void Through::wndClose() {
    m_stLayerInfo.clear();
    m_curLayer.reset();
    m_curIndex.reset();
    m_curThroughIndex.reset();
    m_barWidth.reset();
    m_bChangeDir = false;
    m_curPageIndex.reset();
    g_Through_bisOpen = false;
    g_Through_bBuyTimes = false;
    // The rank-award records stay until their mark is pressed.
}

// ---------------------------------------------------------------- window 6030

std::shared_ptr<ZUWindow> Through::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kThroughWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto pages = ZUMultiPage::pageWithType(1);
    pages->setContentSize({SX(480), SY(320)});
    for (int i = 0; i < static_cast<int>(kTabImages.size()); ++i) {
        auto page = ZUNode::node();
        page->setContentSize({SX(480), SY(290)});
        pages->addPage(page);
        if (const std::string image = RES(kTabImages[static_cast<size_t>(i)]); !image.empty()) pages->setTitleAtPage(i, image);
    }
    wnd->addChild(pages, 0, kPagesTag);
    return wnd;
}

// Builds the content of one kind page, the same for both kinds: the map panel on the left, 260
// wide, and the stage panel from x 265. Texts start empty and no button has a handler yet;
// refreshWithInfo and applyLayerInfo fill and bind them through the tag paths.
NodePtr Through1::initControl() {
    auto content = ZUNode::node();
    content->setContentSize({SX(470), SY(275)});
    content->setAnchorPoint({0.5, 0});

    auto map = newPanel(kMapPanelTag, 260, 270, ZUDragNode::EnumFrameTypeRound);
    map->setPosition(0, 0);
    content->addChild(map, 0, kMapPanelTag);
    if (auto picture = NewImageNode("worldMap/WorldMap.png")) {
        const ZUScale scale = UI_SCALE();
        picture->setRealRect({{155, 30}, {245 * scale.x, 252 * scale.y}});
        picture->setAnchorPoint(ANCHOR_CENTER);
        picture->setPosition(SX(130), SY(135));
        map->addChild(picture, 0, kMapTag);
        const ZUSize size = picture->getContentSize();
        for (int tag : {kLeftArrowTag, kRightArrowTag}) {
            auto arrow = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
            arrow->setContentSize({SX(24), SY(30)});
            arrow->setAnchorPoint(ANCHOR_CENTER);
            // The left arrow sits 12 units in from the left edge of the picture and the right one
            // 12 units in from its right edge.
            arrow->setPosition(tag == kLeftArrowTag ? SX(12) : size.width - SX(12), size.height / 2);
            if (auto image = NewImageNode("guoguan/new00850.pn")) {
                // Both arrows use one image; the right one turns it by 180 degrees.
                if (tag == kRightArrowTag) image->setTransform(ZUTRANS_ROT180);
                image->setAnchorPoint(ANCHOR_CENTER);
                image->setPosition(SX(12), SY(15));
                arrow->addChild(image, 0, 1);
            }
            picture->addChild(arrow, 1, tag);
        }
    }
    auto explain = imageButton("pk/new00721.png", {30, 30}, kExplainTag, *map);
    explain->setPosition(SX(225), SY(235));
    addImageAt(*map, "guoguan/new00760.png", 6, {5, 235}, {80, 30});
    for (int i = 0; i < 5; ++i) {
        // The fifth stage of a layer gets its own image and a larger button, 90 by 64 against 52
        // by 42.
        const bool last = i == 4;
        auto b = imageButton(last ? "guoguan/new00761.png" : "guoguan/new00757.png", last ? ZUSize{90, 64} : ZUSize{52, 42},
                             kFirstStageTag + i, *map);
        b->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        b->setPosition(SX(kStageCorners[static_cast<size_t>(i)].x), SY(kStageCorners[static_cast<size_t>(i)].y));
        // Locks start visible, so every stage looks closed until applyLayerInfo hides the locks of
        // the open ones.
        if (auto lock = NewImageNode("img/new00148.png")) {
            lock->setAnchorPoint(ANCHOR_CENTER);
            lock->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
            b->addChild(lock, 2, kLockTag);
        }
    }
    if (auto bar = NewImageNode("img/new00647.png")) {
        bar->setContentSize({SX(220), SY(12)});
        bar->setAnchorPoint(ANCHOR_CENTER);
        bar->setPosition(SX(130), SY(12));
        map->addChild(bar, 1, kBarTag);
        if (auto fill = NewImageNode("img/new00646.png")) {
            // Anchored at its left edge, so fillBar can widen it to the right without moving it.
            fill->setAnchorPoint({0, 0.5});
            fill->setPosition(0, bar->getContentSize().height / 2);
            bar->addChild(fill, 0, kFillTag);
        }
    }

    auto panel = newPanel(kStagePanelTag, 200, 270, ZUDragNode::EnumFrameTypeRound);
    panel->setPosition(SX(265), 0);
    content->addChild(panel, 0, kStagePanelTag);
    addLabel(*framedNode(12, {180, 24}, {100, 250}, *panel), "", 14, 90, 12, std::nullopt, 21);
    addLabel(*framedNode(13, {180, 22}, {100, 224}, *panel), "", 12, 90, 11, std::nullopt, 22);
    auto awardFrame = framedNode(14, {180, 110}, {100, 155}, *panel);
    auto award = ZUTextBox::boxWithWidthHeight(SX(160), SY(100));
    award->setPosition(SX(10), SY(5));
    awardFrame->addChild(award, 0, 20);
    auto tip = imageButton("MainInterfaceImg/5036.pn", {30, 30}, 27, *awardFrame);
    tip->setScale(0.7);
    tip->setPosition(SX(160), SY(90));
    titledButton(L("str9204"), 12, {80, 28}, {50, 80}, 16, *panel);
    titledButton(L("str30516"), 12, {80, 28}, {150, 80}, 300, *panel);
    titledButton(L("str9205"), 15, {110, 32}, {100, 25}, 17, *panel);
    auto add = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    if (const std::string p = RES("img/new00306.png"); !p.empty()) add->setBackgroundImage(p);
    setTitleImageIfPresent(*add, "img/new00308.png");
    add->setContentSize({SX(26), SY(26)});
    add->setAnchorPoint(ANCHOR_CENTER);
    add->setPosition(SX(175), SY(55));
    panel->addChild(add, 1, 18);
    addLabel(*panel, L("str9227"), 12, 70, 55, std::nullopt, 23);
    addLabel(*framedNode(19, {40, 22}, {135, 55}, *panel), "", 12, 20, 11, std::nullopt, 24);
    return content;
}

std::shared_ptr<ZUMultiPage> Through::pages() const { return m_screen.at<ZUMultiPage>(kPages); }

NodePtr Through::contentOf(int page) const {
    auto p = pages();
    NodePtr node = p ? p->getPageWithIndex(page) : nullptr;
    return find(node, kContentTag);  // built on the page's first showing
}

// Returns the content of a page and builds it on first use, so repeated replies reuse the same
// nodes. Null when the window or the page does not exist.
NodePtr Through::ensureContent(int page) {
    auto p = pages();
    NodePtr node = p ? p->getPageWithIndex(page) : nullptr;
    if (!node) return nullptr;
    if (NodePtr content = find(node, kContentTag)) return content;
    NodePtr content = Through1::initControl();
    content->setPosition(node->getContentSize().width / 2, SY(5));
    node->addChild(content, 0, kContentTag);
    // The layer icons along the bar.
    NodePtr bar = at(content, kBar);
    if (!bar) return content;
    const ZUSize size = bar->getContentSize();
    // Kept for fillBar, which works out the fill from it; wndClose drops it together with the
    // window.
    m_barWidth = size.width;
    const auto& images = page == 1 ? kEliteLayerImages : kNormalLayerImages;
    for (int i = 1; i <= 6; ++i) {
        auto frame = NewImageNode("img/new00002.png");
        auto picture = NewImageNode(images[static_cast<size_t>(i - 1)]);
        if (!frame || !picture) continue;
        picture->setAnchorPoint(ANCHOR_CENTER);
        picture->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(picture);
        frame->setScale(0.5);
        frame->setAnchorPoint(ANCHOR_CENTER);
        // Six icons leave five gaps, so the first lies on the left end of the bar and the sixth on
        // the right end. On a bar 220 wide they stand at 0, 44, 88, 132, 176 and 220.
        frame->setPosition(size.width * (i - 1) / 5, size.height / 2);
        // The icon's tag is its layer number, by which applyLayerInfo finds it; order 2 keeps it
        // above the fill.
        bar->addChild(frame, 2, i);
    }
    return content;
}

// Opens the window for a stage record, or refreshes it when the screen reports that the open was
// blocked. Any other failed open leaves everything as it was. The title image is set after an open
// that succeeded.
void Through::showThroughInfo(const stThroughInfo& info) {
    if (!g_Through_bisOpen) return;
    if (!m_screen.open<&Through::buildWnd, &Through::wndClose>()) {
        if (m_screen.blocked()) refreshWithInfo(info);
        return;
    }
    refreshWithInfo(info);
    if (const std::string t = RES("guoguan/new00756.png"); !t.empty())
        if (auto wnd = m_screen.window()) wnd->setTitleWithImage(t);
}

std::shared_ptr<ZUWindow> Through::buildWnd() {
    auto wnd = initControl();
    bind<&Through::onPageSelected, ZUMultiPage>(wnd, TagPath{kPagesTag});
    return wnd;
}

// Writes a stage record into the page of the current kind. The stage index is stored before the
// page is looked up, since entering and sweeping send that index. The handlers are set again on
// each reply, because the first reply may just have built the page.
void Through::refreshWithInfo(const stThroughInfo& info) {
    m_curThroughIndex = info.dwThroughIndex;
    const bool elite = m_dwThroughType == ELITE_THROUGH;
    const int page = pageOfKind();
    if (!ensureContent(page)) return;
    m_screen.bind<&Through::onLeftArrow>(inContent(page, kLeftArrow));
    m_screen.bind<&Through::onRightArrow>(inContent(page, kRightArrow));
    // The host's green (0, 255, 0), not the framework's look green.
    setLabel(m_screen.at<ZULabel>(inContent(page, kStageName)), info.szName, colorGreen());
    setLabel(m_screen.at<ZULabel>(inContent(page, kBoss)), L("str9233") + info.szBoss, colorGreen());
    if (auto box = m_screen.at<ZUTextBox>(inContent(page, kAwardText))) {
        box->setParserDelegate(TextParser::getSingleton());
        // Elite stages show their award alone. Normal ones put the tiredness cost and the needed
        // prestige before it, with the parts joined by "_".
        box->setText(elite ? L("str9350") + "_" + info.szAward
                           : L("str9228") + std::to_string(info.usCostTiredness) + "_" + L("str9229") +
                                 info.szNeedPrestige + "_" + L("str9207") + info.szAward);
    }
    if (auto tip = m_screen.at<ZUButton>(inContent(page, kEliteTip))) {
        // The tip button is part of both pages' content but is shown for elite stages alone.
        tip->setIsVisible(elite);
        tip->luaSetSelectorOnClicked([](int) { Through2_showThroughTip(L("str9352")); });
    }
    setLabel(m_screen.at<ZULabel>(inContent(page, kEntriesLeft)), std::to_string(info.usLeaveEnterTimes));
    m_screen.bind<&Through::sendBuyEnterTimes>(inContent(page, kBuyEntries));
    m_screen.bind<&Through::onHunyuBagBtnClick>(inContent(page, kSoulJadeBag));
    m_screen.bind<&Through::onEnterBtnClick>(inContent(page, kEnter));
    if (auto b = m_screen.at<ZUButton>(inContent(page, kSweepOrAward))) {
        b->setTitle(elite ? L("str6193") : L("str30516"));
        b->setTitleFontSize(F(12));
        if (elite) b->luaSetSelectorOnClicked(on<&Through::onGetAwardBtnClick>());
        else b->luaSetSelectorOnClicked(on<&Through::onSweepBtnClick>());
    }
    if (auto explain = m_screen.at<ZUButton>(inContent(page, kExplain)))
        explain->luaSetSelectorOnClicked([elite](int) { Through2_showThroughTip(L(elite ? "str9349" : "str9214")); });
    fillBar(page);
    placeFigure(page, info.dwPreThroughIndex);
}

// Draws the progress bar up to the icon of the current layer. Both the stage reply and the layer
// reply call it, and it does nothing until layer and bar width are known, so whichever reply comes
// second draws the bar.
void Through::fillBar(int page) {
    if (!m_curLayer || !m_barWidth) return;
    NodePtr bar = m_screen.at(inContent(page, kBar));
    auto fill = m_screen.at<ZUImage>(inContent(page, kBarFill));
    if (!bar || !fill) return;
    // On a bar 220 wide, layer 3 gives 220 * 2 / 5 = 88, the place of the third icon. Layers 0 and
    // 1 keep a width of 1, which also keeps the unsigned subtraction from wrapping at 0; layer 6
    // stops 3 units before the end.
    const double width = *m_curLayer <= 1 ? 1 : *m_curLayer > 5 ? *m_barWidth - SX(3) : *m_barWidth * (*m_curLayer - 1) / 5;
    const double height = bar->getContentSize().height;
    fill->setRealRect({{0, 0}, {width, height}});
    fill->setAnchorPoint({0, 0.5});
    fill->setPosition(0, height / 2);
}

// Replaces the hero's picture inside the figure node. The old look is removed first, so the figure
// stays empty when the hero, the parser or the animation is missing.
void Through::setFigureLook(const NodePtr& figure, int action, bool mirrored) {
    if (!figure) return;
    figure->removeChildByTag(1);
    const Hero* hero = Hero::getSingleton();
    LookfaceParser* parser = LookfaceParser::getSingleton();
    auto look = hero && parser ? parser->getAnimationByLookfaceAndIndex(static_cast<int>(hero->getLookFace()), action) : nullptr;
    if (!look) return;
    look->setTransMirror(mirrored);
    look->setScale(0.5);
    look->setAnchorPoint({0.5, 0});
    look->setPosition(figure->getContentSize().width / 2, 0);
    figure->addChild(look, 0, 1);
}

void Through::placeFigure(int page, uint32_t preIndex) {
    // The last digit is the position on the map: 23 gives position 3. Digits 0 and 6 to 9 name no
    // stage button, so the figure is left alone.
    const uint32_t p = preIndex % 10;
    if (p < 1 || p > 5) return;
    NodePtr panel = m_screen.at(inContent(page, kMapPanel));
    NodePtr button = m_screen.at(inContent(page, stageButton(p)));
    if (!panel || !button) return;
    const ZUSize size = button->getContentSize();
    const ZUPoint at = button->getPosition();
    const bool right = p % 2 == 1;
    m_bChangeDir = right;
    // Odd positions put the figure half a button to the right of the corner, even ones half a
    // button to the left. In design units, position 1 gives 51 + 26 = 77 and position 2 gives 162
    // - 26 = 136.
    const ZUPoint spot{right ? at.x + size.width / 2 : at.x - size.width / 2, at.y};
    auto figure = find<ActionNode>(panel, kFigureTag);  // made on the first placing
    if (!figure) {
        figure = ActionNode::newActionNode();
        figure->setContentSize(size);
        figure->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        figure->setPosition(spot);
        panel->addChild(figure, 3, kFigureTag);
        setFigureLook(figure, dirAction_Stand, false);
        return;
    }
    if (figure->getContentSize().height == size.height) return;
    figure->setContentSize(size);
    setFigureLook(figure, dirAction_Move, m_bChangeDir);
    // The figure holds this handler itself, so a shared pointer in it would keep the figure alive
    // for good. The weak one also covers a window closed during the walk.
    std::weak_ptr<ZUNode> weak = figure;
    figure->luaSetSelectorOnMoveEnd([weak] {
        auto* m = module();
        // Once it arrives, the figure stands mirrored the opposite way from its walk.
        if (auto f = weak.lock(); m && f) m->setFigureLook(f, dirAction_Stand, !m->m_bChangeDir);
    });
    figure->moveTo(spot, kFigureSeconds);
}

// Draws the stored layer reply: the icons reached, the bar, and the pictures and locks of the five
// stages. Without an open window nothing is drawn, though the values stay stored.
void Through::applyLayerInfo() {
    auto p = pages();
    if (!p) return;
    const bool elite = m_dwThroughType == ELITE_THROUGH;
    const int page = elite ? 1 : 0;
    if (elite) {
        // Set before the page is selected, so that if the selection reaches onPageSelected it
        // finds the page already current and sends no second request.
        m_curPageIndex = 1;
        p->selectPageWithIndex(1);
    }
    if (!ensureContent(page)) return;
    const uint32_t layer = m_curLayer.value_or(0);
    if (NodePtr bar = m_screen.at(inContent(page, kBar)))
        for (int i = 1; i <= 6; ++i) {
            NodePtr icon = find(bar, i);
            if (!icon) continue;
            // The dark cover has tag 1000 plus the layer, so later replies find the one made
            // before instead of stacking another. It is hidden once the layer reaches its icon.
            NodePtr cover = find(icon, 1000 + i);
            if (!cover) {
                cover = ZUNode::node();
                cover->setContentSize(icon->getContentSize());
                cover->setBackgroundColor(getColorBlackTransparent());
                icon->addChild(cover, 5, 1000 + i);
            }
            if (static_cast<uint32_t>(i) <= layer) cover->setIsVisible(false);
        }
    fillBar(page);
    const uint32_t index = m_curIndex.value_or(0);
    // Stages are numbered through all layers, five to a layer, and the one after the last passed
    // is open. A passed value of 23 is stage 5 * (2 - 1) + 3 = 8, so 9 is open: on layer 2,
    // position 4 (number 9) is unlocked and position 5 (number 10) stays locked. With nothing
    // passed, stage 1 is open.
    const int64_t highestOpen = index == 0 ? 1 : stageNumberOf(index) + 1;
    for (int i = 1; i <= 5; ++i) {
        auto button = m_screen.at<ZUButton>(inContent(page, stageButton(static_cast<uint32_t>(i))));
        if (!button) continue;
        button->luaSetSelectorOnClicked(on<&Through::onStageButton>());
        const size_t at = static_cast<size_t>(i - 1);
        // A position without a group, or with photo 0, keeps the picture it had.
        if (at < m_stLayerInfo.size() && m_stLayerInfo[at].dwPhoto != 0)
            if (const std::string pic = RES("guoguan/" + std::to_string(m_stLayerInfo[at].dwPhoto) + ".pn"); !pic.empty())
                button->setBackgroundImage(pic);
        // The layer is widened to a signed type before 1 is taken off, so layer 0 gives a negative
        // number and does not wrap.
        const int64_t number = i + 5 * (int64_t{layer} - 1);
        const bool open = number <= highestOpen || index / 10 > layer;
        if (NodePtr lock = find(button, kLockTag)) lock->setIsVisible(!open);
    }
}

// Tag 7 is position 1 and reads the first group. Positions beyond the groups received are ignored,
// since all five buttons have this handler whatever the reply held.
void Through::onStageButton(int tag) {
    const int at = tag - 6;
    if (at < 1 || static_cast<size_t>(at) > m_stLayerInfo.size()) return;
    const uint32_t group = m_stLayerInfo[static_cast<size_t>(at - 1)].dwGroup;
    sendAwardView(group);
}

// A tab asks for layer 0 of its kind; the reply then fills the page. The third tab shows a message
// and returns to the page before it. An unset page counts as page 0, so pressing the first tab
// right after opening sends nothing.
void Through::onPageSelected(int, int index) {
    if (index == 2) {
        showMessage(L("str9206"));
        if (auto p = pages()) p->selectPageWithIndex(m_curPageIndex.value_or(0));
        return;
    }
    if (index != 0 && index != 1) return;
    if (m_curPageIndex.value_or(0) == index) return;
    sendOpenWndInfo(0, index == 1 ? 2 : 1);
    m_curPageIndex = index;
}

// Steps one layer back and stops at layer 1. Both arrows do nothing until a layer reply has set
// the current layer.
void Through::onLeftArrow() {
    if (!m_curLayer) return;
    if (*m_curLayer >= 2) sendOpenWndInfo(static_cast<int>(*m_curLayer - 1), static_cast<int>(kindOrNormal()));
}

void Through::onRightArrow() {
    if (!m_curLayer) return;
    const uint32_t next = *m_curLayer + 1;
    if (next < 1 || next > 6) return;
    if (m_dwThroughType == ELITE_THROUGH) {
        // Elite stages go up to layer 3 here: from layer 2 the arrow asks for 3, from layer 3 it
        // shows the message instead. Normal stages go on to layer 6.
        if (next <= 3)
            sendOpenWndInfo(static_cast<int>(next), 2);
        else
            showMessage(L("str9235"));
        return;
    }
    sendOpenWndInfo(static_cast<int>(next), static_cast<int>(kindOrNormal()));
}

// Uses contentOf and not ensureContent, so a count that arrives before the page is built does not
// build it.
void Through::refreshLeaveEnterTimes(std::optional<int64_t> count) {
    if (!count || !m_screen.isOpen()) return;
    setLabel(find<ZULabel>(contentOf(pageOfKind()), kEntriesLeft), std::to_string(*count));
}

void Through_refreshLeaveEnterTimes(std::optional<int64_t> count) {
    if (auto* m = module()) m->refreshLeaveEnterTimes(count);
}

// ---------------------------------------------------------------- the battle prompts

void Through_sendChangeMap() { Request(_MSG_THROUGH, Through::ACT_THROUGH_CHANGEMAP).send(); }

void Through::showSettlement(const std::optional<std::string>& text) {
    if (!text) return;
    // The award is requested when the player answers the settlement text, not when the text
    // arrives.
    luaShowBattleMessage(*text, WIN_YES, [](int) { Request(_MSG_THROUGH, ACT_THROUGH_BATTLEAWARD).send(); });
}

// Keeps the door as the one stored entry, replacing the last, even when the map or the animation
// is missing. The door's cell coordinates times the cell size give its place on the map, which the
// battle manager receives too.
void Through::placeDoor(const stChangMapDoor& door) {
    m_changeMapDoor.assign(1, door);
    ZUAnimationFactory* factory = ZUAnimationFactory::getSingleton();
    auto animation = factory ? factory->generateAnimationFormPlist(kDoorAnimation, kDoorAnimation) : nullptr;
    MapLayer* map = MapLayer::getSingleton();
    if (!animation || !map) return;
    const ZUSize cell = map->getCellSize();
    const ZUPoint at{cell.width * door.usPosX, cell.height * door.usPosY};
    map->addElement(animation, at);
    if (auto battle = getNewBattleManager(map)) battle->setChangeMapDoorPos(at);
}

// Asks a question in the battle node, where a question returns true once its dialog is up. When
// others already wait, a new one goes behind them without being tried, so the player sees them in
// the order they came.
void Through::askInBattleNode(BattleQuestion question) {
    MapLayer* map = MapLayer::getSingleton();
    NodePtr battle = map ? map->getNewBattleManager() : nullptr;
    if (!battle) return;  // no battle node: the question is lost
    if (m_waiting.empty() && question()) return;
    // The battle node's dialog slot is taken: the question is asked as soon as it frees.
    m_waiting.push_back(std::move(question));
    // One timer serves the whole queue, so it is started when it is not already running.
    if (!m_waitTimer.running()) m_waitTimer.start(on<&Through::askWaitingQuestions>(), kWaitingPoll);
}

// Runs on each tick of the wait timer. Questions are tried from the front; each that shows is
// removed, and the first that finds the slot taken ends the round and stays for the next tick.
void Through::askWaitingQuestions() {
    MapLayer* map = MapLayer::getSingleton();
    if (!map || !map->getNewBattleManager())
        m_waiting.clear();  // the battle is over: nothing is left to answer
    while (!m_waiting.empty() && m_waiting.front()()) m_waiting.pop_front();
    // The timer lives as long as the queue; askInBattleNode starts it again when something new has
    // to wait.
    if (m_waiting.empty()) m_waitTimer.cancel();
}

void Through::askRevive(uint32_t price) {
    // Formatted once and copied into the question, which may be tried many times before it shows.
    const std::string text = formatTextKey("str9346", price);
    askInBattleNode([text] {
        return luashowConfirmationWindowforyiqidq(text, WIN_YES_NO, [](int yes) {
                   // The place of death is read when the player answers, not when the question is
                   // asked; without a battle message it is 0, 0. Both answers are sent, 1 for yes
                   // and 0 for anything else.
                   const NewBattleMessage* battle = NewBattleMessage::getSingleton();
                   const int32_t x = battle ? battle->getHeroDeathPosX() : 0;
                   const int32_t y = battle ? battle->getHeroDeathPosY() : 0;
                   Request(_MSG_THROUGH, ACT_THROUGH_REBORN_NEW)
                       .u8(yes == 1 ? 1 : 0)
                       .u32(static_cast<uint32_t>(x))
                       .u32(static_cast<uint32_t>(y))
                       .send(false);
               }) != nullptr;
    });
}

// Asks whether to go on to the next floor. Yes sends 11 and any other result 10, so the server
// hears of a refusal as well.
void Through::askNextFloor(uint32_t floor) {
    const std::string text = L("str21164") + std::to_string(floor) + L("str21117");
    askInBattleNode([text] {
        auto answer = [](int yes) { Request(_MSG_THROUGH, ACT_THROUGH_OK).u8(yes == 1 ? 11 : 10).send(); };
        if (CLIENT_VERSION() >= kNextFloorVersion) {
            auto wnd = luashowConfirmationWindowforyiqidq(text, WIN_AUTO_CLOSE_YES_NO, answer);
            // The slot is taken: false keeps the question in the queue, and there is no window to
            // set a closing time on.
            if (!wnd) return false;
            wnd->setAutoCloseTime(kNextFloorCloseSeconds);
            wnd->setWindowType(WIN_AUTO_CLOSE_YES_NO);
            return true;
        }
        return luashowConfirmationWindowforyiqidq(text, WIN_YES_NO, answer) != nullptr;
    });
}

void Through::showEnd() {
    askInBattleNode([] {
        return luashowConfirmationWindowforyiqidq(L("str21165"), WIN_YES, [](int) {
                   Request(_MSG_THROUGH, ACT_THROUGH_END).send();
               }) != nullptr;
    });
}

void Through::askFailure() {
    askInBattleNode([] {
        return luashowConfirmationWindowforyiqidq(L("str21208"), WIN_YES_NO, [](int yes) {
                   // The codes run the other way round from askNextFloor: here yes sends 10 and
                   // any other result 11.
                   Request(_MSG_THROUGH, ACT_THROUGH_IKK_END).u8(yes == 1 ? 10 : 11).send();
               }) != nullptr;
    });
}

// ---------------------------------------------------------------- the rank-award notices

std::string yiqidqAwardInfo(const stIkkitousenAward& award, int kind, bool notice) {
    std::string text;
    if (award.nRank > 0)
        text += formatTextKey(kind == kWeekAward ? "strke000066" : "strke000065", award.nRank) + "_" + L("strke000067");
    if (award.nEmoney > 0) text += "*4" + std::to_string(award.nEmoney) + L("str30124");
    const TableParser* tables = TableParser::getSingleton();
    for (auto [type, count] : {std::pair{award.idItemType1, award.nItemNum1}, std::pair{award.idItemType2, award.nItemNum2}}) {
        // The type is tested as positive before the cast to unsigned. An item missing from the
        // table, or without a name, is left out together with its count.
        const ItemInfoRecord* item = tables && type > 0 ? tables->getItemInfoByKey(static_cast<uint32_t>(type)) : nullptr;
        if (item && !item->name.empty()) text += "," + std::to_string(count) + L("strke000070") + item->name;
    }
    return text + "_" + L(notice ? "strke000069" : "strke000068");
}

// The two award replies set their flag and show the text at once. The two info replies keep the
// record and put a mark on the main interface, which shows the text when pressed.
void Through::onRankAward(uint32_t sub, const stIkkitousenAward& award) {
    switch (sub) {
        case ACT_IKKITOUSEN_DAYAWARD:
        case ACT_IKKITOUSEN_WEEKAWARD: {
            const bool day = sub == ACT_IKKITOUSEN_DAYAWARD;
            yiqidq_setAwardflag(day ? 2 : 1);
            luashowConfirmationWindow(yiqidqAwardInfo(award, day ? kDayAward : kWeekAward, false), WIN_YES);
            break;
        }
        case ACT_IKKITOUSEN_DAYAWARDINFO:
            // The day's record goes to tmpInfo1 and the week's to tmpInfo2. A newer record
            // replaces an unread one, and showMainBtn keeps the mark already there.
            tmpInfo1 = award;
            showMainBtn(DayMainBtnTag);
            break;
        case ACT_IKKITOUSEN_WEEKAWARDINFO:
            tmpInfo2 = award;
            showMainBtn(WeekMainBtnTag);
            break;
        default: break;
    }
}

void Through::showMainBtn(int tag) {
    auto main = getMainInterface();
    if (!main || main->getChildByTag(tag)) return;
    auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    // Without its image no mark is added, as there would be nothing to see or press.
    if (!setTitleImageIfPresent(*button, "img/new00641.pn")) return;
    button->setContentSize({SX(40), SY(40)});
    button->setAnchorPoint(ANCHOR_CENTER);
    const int k = tag == WeekMainBtnTag ? 1 : 0;
    const ZUSize screen = SCREEN_SIZE();
    // The day mark sits just left of the screen's middle. The week mark stands one button width
    // and 10 units further left, so both fit side by side.
    button->setPosition(screen.width / 2 - (button->getContentSize().width + SX(10)) * k - SX(2), screen.height / 2 - SY(5));
    button->luaSetSelectorOnClicked(on<&Through::onClickMainBtn>());
    main->addChild(button, 10, tag);
}

void Through::onClickMainBtn(int tag) {
    auto main = getMainInterface();
    if (!main || !main->getChildByTag(tag)) return;
    const bool week = tag == WeekMainBtnTag;
    // A copy, so the text does not depend on the stored record, which is cleared further down. An
    // absent record becomes an empty award.
    const stIkkitousenAward award = (week ? tmpInfo2 : tmpInfo1).value_or(stIkkitousenAward{});
    // The mark goes only once its notice shows: a notice that finds the dialog slot taken
    // leaves the mark for another press.
    if (!luashowConfirmationWindow(yiqidqAwardInfo(award, week ? kWeekAward : kDayAward, true), WIN_YES,
                                   [](int) { yiqidq_data(); }))
        return;
    main->removeChildByTag(tag);
    (week ? tmpInfo2 : tmpInfo1).reset();
}
