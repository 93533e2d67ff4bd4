// Window 2023, the instance screen: the build, the pages of stage cells, the cells and their
// buttons, the counts, the stamina label, the layer list and the chapter panel.
#include "layer/dungeon/game_copy_controller.h"

#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <cmath>

namespace {

// The lowest CLIENT_VERSION() for which the build adds the token strip; at 339 the step is
// skipped.
constexpr int kTokenStripVersion = 340;
// Tags inside a stage cell's enter button.
constexpr int kStageImageTag = 1, kStageNameTag = 2, kPortraitTag = 3, kStarTag = 4, kOverlayTag = 5, kArrowTag = 6;
constexpr int kNewOpenEffectTag = 7;
// The new-open effect of an open stage not yet passed: effect 1101 x 10000 + 1139.
constexpr int kNewOpenGroup = 1101, kNewOpenIndex = 1139;
// Layout units, before SX and SY scale them. The cell's height of 130 is the 100 of the enter
// button plus the 30 of the small-button row beneath it.
constexpr double kCellW = 100, kCellH = 130, kEnterW = 100, kEnterH = 100, kSmallBtnW = 54, kSmallBtnH = 30;
constexpr ZUColor kRed{255, 0, 0, 255};
constexpr ZUColor kGreen{0, 255, 0, 255};
constexpr ZUColor kOverlay{0, 0, 0, 120};
// Indexed by ucGradeLev - 1, so a grade has to be checked for the range 1 to 3 before it is used
// here.
constexpr const char* kStarBadges[] = {"img/img7096.png", "img/img7097.png", "img/img7098.png"};

// The group-name label below the window.
constexpr TagPath kGroupName{"4-7"};

// Width and height are layout units and are scaled here, so callers must not pass values already
// put through SX or SY. The caller still sets the position and adds the button to a parent.
std::shared_ptr<ZUButton> nineSlice(const std::string& title, double w, double h, int tag, ClickHandler onClick) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(title);
    b->setTitleFontSize(F(15));
    b->setContentSize({SX(w), SY(h)});
    b->setTag(tag);
    b->luaSetSelectorOnClicked(std::move(onClick));
    return b;
}

// Lays the visible ones of the sweep and team buttons out in a row under the enter button; a lone
// one is centred.
void layOutSmallButtons(ZUNode& enter, ZUButton* sweep, ZUButton* team) {
    // A null or hidden button takes no room in the row, so visibility has to be settled before
    // this is called and the call repeated when it changes.
    std::vector<ZUButton*> shown;
    for (ZUButton* b : {sweep, team})
        if (b && b->getIsVisible()) shown.push_back(b);
    // The enter button's x is taken as its left edge.
    const double centre = enter.getPosition().x + enter.getContentSize().width / 2;
    const double width = SX(kSmallBtnW);
    // Before scaling, with the enter button at x 0 and 100 wide, the centre is 50: two buttons of
    // 54 start at -4 and 50, and a lone one starts at 23.
    double left = centre - width * static_cast<double>(shown.size()) / 2;
    for (ZUButton* b : shown) {
        b->setPosition(left, 0);
        left += width;
    }
}

// Order 5 puts the dimming above the portrait (1) and star (2) when it lies on the stage image,
// and above the image (1) but below the new-open effect (8) and the arrow (9) when it lies on the
// enter button.
void addOverlay(ZUNode& onto) {
    auto dim = ZUNode::node();
    dim->setContentSize(onto.getContentSize());
    dim->setBackgroundColor(kOverlay);
    onto.addChild(dim, 5, kOverlayTag);
}

}  // namespace

// By the tag rather than the Screen's handle: when a window pushed over an older one closes, the
// older one's buttons still work.
std::shared_ptr<ZUWindow> GameCopyController::copyWindow() const {
    ControllerPtr c = getCurentSceneWindowController(kCopyWndTag);
    return c ? c->getWindow() : nullptr;
}

// ---- the build

std::shared_ptr<ZUWindow> GameCopyController::createGameCopyControllerWnd(bool isElite) {
    // Needs m_GopyList and the frequency records filled beforehand, since the kind and the counts
    // come from them. It builds the frame and its buttons and leaves the table without stages;
    // setWindowAttribute adds those once the window is pushed. A null return means a required part
    // was not found or could not be added.
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(kCopyWndTag);
    if (!wnd) return nullptr;
    if (auto up = at<ZUButton>(wnd, 5)) {
        up->luaSetSelectorOnClicked(on<&GameCopyController::onClickUp>());
        m_pBtnUp = up;
    }
    if (auto down = at<ZUButton>(wnd, 6)) {
        down->luaSetSelectorOnClicked(on<&GameCopyController::onClickDown>());
        m_pBtnDown = down;
    }
    // Despite the name, placeStage reads a true value as the demon mode: it hides the sweep button
    // and allows the team button.
    m_bIsElite = isElite;
    m_wushuang_mowang_mark = 0;

    NodePtr node;
    const char* title = nullptr;
    // An unset kind becomes 0, matches no branch below and leaves node null, so the build ends
    // without a window.
    const int kind = m_GopyList.ucInstanceType.value_or(0);
    if (kind == kStoryInstance) {
        node = ZUFunction::getUiByZipAndId(kCopyWndTag, kStageNodeTag);
        title = "instance/ins00014.png";
        CLOSE_WAIT();
        auto chapter = nineSlice(L("str3364"), 90, 30, 0, on<&GameCopyController::createGameChapterWnd>());
        chapter->setPosition(SX(20), SY(270));
        wnd->addChild(chapter, 2);
        // The touch area widens the target of the chapter button: the button covers x 20 to 110
        // and y 270 to 300, the area x 10 to 120 and y 265 to 305. Both call createGameChapterWnd,
        // which does nothing while its panel is already there.
        auto area = newTouchArea(110, 40, 999, on<&GameCopyController::createGameChapterWnd>());
        area->setPosition(SX(10), SY(265));
        wnd->addChild(area, 3, 999);
    } else if (kind == kEliteInstance) {
        node = ZUFunction::getUiByZipAndId(kCopyWndTag, kEliteStageNodeTag);
        title = "instance/ins00015.png";
        addLabel(*wnd, std::to_string(m_frequency.usLeaveUseTimes.value_or(0)), 14, 300, 285, kRed, 3);
        addLabel(*wnd, L("strke000027"), 14, 340, 285, std::nullopt, 102);
        addLabel(*wnd, std::to_string(m_frequency.used.value_or(0)), 14, 400, 285, kRed, 103);
        if (node)
            if (NodePtr hidden = find(node, 10752)) hidden->setIsVisible(false);
    } else if (kind == kDemonInstance) {
        m_wushuang_mowang_mark = 1;
        node = ZUFunction::getUiByZipAndId(kCopyWndTag, kStageNodeTag);
        title = "instance/ins00016.png";
        // The same text as setFrequency builds for the demon kind, so a change of format has to be
        // made in both places.
        addLabel(*wnd, L("str3026") + std::to_string(m_frequencyDevil.usLeaveBuyTimes.value_or(0)) + "/" +
                           std::to_string(m_frequencyDevil.usLeaveUseTimes.value_or(0)),
                 14, 300, 285, kRed, 3);
    }
    if (!node) {
        // The message depends on m_InstanceType, the kind from the last layer list, and not on the
        // kind of the current list tested above.
        if (m_InstanceType == kDemonInstance) showMessage(L("str3320"));
        return nullptr;
    }
    if (title)
        if (const std::string image = RES(title); !image.empty()) wnd->setTitleWithImage(image);
    if (auto line = at<ZUDragNode>(node, 13)) line->setFrameType(ZUDragNode::EnumFrameTypeLine);
    wnd->addChild(node, 1, node->getTag());
    auto box = at<ZUTableBox>(node, 1);
    if (!box) return nullptr;
    // setCopyList gives up without these two handles, so they have to be set before the push-ended
    // event arrives.
    m_pNode = node;
    m_pTableBox = box;
    // After a swipe the box has already scrolled, so these handlers just move the page number and
    // fill the page; the arrow buttons further down also set the offset.
    box->luaSetSelectorOnScrollToNext(on<&GameCopyController::onSrcDownPage>());
    box->luaSetSelectorOnScrollToPrevious(on<&GameCopyController::onSrcUpPage>());
    if (auto b = at<ZUButton>(node, 10))
        b->luaSetSelectorOnClicked(on<&GameCopyController::onClickReward>());
    if (auto b = at<ZUButton>(node, 11))
        b->luaSetSelectorOnClicked(on<&GameCopyController::onClickAutoPaly>());
    if (auto b = at<ZUButton>(node, 12)) {
        b->luaSetSelectorOnClicked(on<&GameCopyController::onClickDevilRefresh>());
        // An unlocked feature clears m_bLock; otherwise it keeps its earlier value. The button is
        // hidden only when m_bLock is true.
        if (MapLayer* map = MapLayer::getSingleton(); map && map->isUnlock(UNLOCK_TYPE_DEVIL_COPY_REFRESH)) m_bLock = false;
        b->setIsVisible(m_bLock != true);
    }
    for (int tag : {1, 4})
        if (auto panel = at<ZUDragNode>(wnd, tag)) panel->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
    if (auto name = at<ZULabel>(wnd, kGroupName)) m_pLabelName = name;

    if (!RES("instance/ins00007.png").empty()) {
        auto next = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        next->setBackgroundImage(RES("instance/ins00007.png"));
        next->setContentSize({SX(30), SY(40)});
        next->setPosition(SX(440), SY(130));
        next->luaSetSelectorOnClicked(on<&GameCopyController::onClickDownPage>());
        wnd->addChild(next, 2, 100);
    }
    // On clients that have the strip it is required: if it cannot be added, the window is given
    // up.
    if (CLIENT_VERSION() >= kTokenStripVersion && !addTokenStrip(*wnd)) return nullptr;
    {
        auto prev = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        prev->setBackgroundImage(RES("instance/ins00005.png"));
        prev->setContentSize({SX(30), SY(40)});
        prev->setPosition(SX(10), SY(130));
        prev->luaSetSelectorOnClicked(on<&GameCopyController::onClickUpPage>());
        wnd->addChild(prev, 2, 200);
    }
    if (kind == kEliteInstance) {
        const uint16_t buys = m_frequency.usLeaveBuyTimes.value_or(0);
        auto buy = nineSlice(L("str21168") + "(" + (m_frequency.usLeaveBuyTimes ? std::to_string(buys) : std::string()) + ")", 90,
                             30, 4, on<&GameCopyController::onClickBuy>());
        buy->setPosition(SX(370), SY(280));
        // Grey needs a count that is known and 0. Before any count has arrived the button stays
        // coloured, with "()" in its title and "(0)" on the small label.
        buy->setIsGrey(m_frequency.usLeaveBuyTimes && buys == 0);
        addLabel(*buy, "(" + std::to_string(buys) + ")", 12, 45, -8, std::nullopt, 1);
        // The buy button and the list frame both carry tag 4: the button stands first, so that
        // "2023-4" reaches it and "2023-4-7" still finds the frame's group-name label.
        NodePtr frame = find(wnd, 4);
        // Removed without cleanup because the frame goes back in two lines later; the local
        // pointer keeps it alive while it has no parent.
        if (frame) wnd->removeChild(frame, false);
        wnd->addChild(buy, 2, 4);
        if (frame) wnd->addChild(frame, frame->getZOrder(), 4);
    }
    m_bIsAutoFindLoad = false;
    return wnd;
}

void GameCopyController::setWindowAttribute(int, int event) {
    // The stages wait for the end of the push; until then the table holds just the template's
    // grid.
    if (event == LuaControllerEventPushEnded) setCopyList(m_GopyList);
}

// ---- the pages

void GameCopyController::setCopyList(const stGameCopyList& list) {
    // Rebuilds the table for a new list, but fills a single page. The page count and current page
    // come from the argument, while buildPage and placeStage read m_GopyList, so the caller has to
    // store the same list there first.
    NodePtr node = m_pNode.get();
    if (!node) return;
    m_id = list.nGroup;
    // A list without a name, such as one from readSingle, keeps the label's present text.
    if (auto name = m_pLabelName.get(); name && list.szGroupName) name->setString(*list.szGroupName);
    auto box = m_pTableBox.get();
    if (!box) return;
    std::shared_ptr<ZUTable> grid0 = box->getTable(0);
    if (!grid0) return;
    NodePtr cell0 = grid0->cellForRowAndColumn(0, 0);
    if (!cell0) return;
    // The template grid's shape and cell size are copied now, because removeAllTables drops that
    // grid and the new pages are made from these numbers.
    const int rows = grid0->getNumberOfRows(), columns = grid0->getNumberOfColumns();
    const ZUSize cellSize = cell0->getContentSize();
    const int n = static_cast<int>(list.vecChallengeCopy.size());
    const int pages = static_cast<int>(pageCountFor(n, kStagesPerPage));
    box->removeAllTables();
    auto newGrid = [&] {
        auto grid = ZUTable::tableWithRowsAndColumns(rows, columns);
        for (int c = 0; c < columns; ++c) setNodeWidthForColumn(grid, cellSize.width, c);
        for (int r = 0; r < rows; ++r) setNodeHeightForRow(grid, cellSize.height, r);
        grid->reflashData();
        return grid;
    };
    // The pages start as empty grids; GameCopy_setCopyListMore fills one when the player first
    // turns to it.
    for (int p = 0; p < pages; ++p) box->addTable(newGrid());
    // An empty list still leaves a grid of the template's shape, so a later list fills the window.
    if (pages == 0) box->addTable(newGrid());
    m_Allpage = pages;
    m_Curpage = 1;
    // The keys are stage positions, so entries of the previous list would otherwise stand for
    // stages of this one.
    m_GameCopyData.clear();
    // Finds the page that holds the stage in m_curGameCopyId. This has to run before buildPage,
    // because fillStageCell clears that id once it has drawn the arrow.
    for (int p = 1; p <= n; ++p)
        if (m_curGameCopyId && list.vecChallengeCopy[static_cast<size_t>(p - 1)]->idTemplate == *m_curGameCopyId)
            m_Curpage = static_cast<int>(pageCountFor(p, kStagesPerPage));
    if (pages > 0) buildPage(*m_Curpage);
    // fillStageCell sets m_curIndex when it meets the sought stage. Position kStagesPerPage + 1
    // gives floor(1) and so an offset of one page width. The reset keeps the next list from
    // scrolling to an old place.
    if (m_curIndex) {
        box->setOffset({box->getWidth() * std::floor((*m_curIndex - 1) / static_cast<double>(kStagesPerPage)), 0});
        m_curIndex.reset();
    }
}

void GameCopyController::buildPage(int page) {
    const int n = static_cast<int>(m_GopyList.vecChallengeCopy.size());
    // Positions count from 1. Page 2 starts at kStagesPerPage + 1, and the last page ends at the
    // list's size; for an empty list the loop does not run.
    const int last = std::min(page * kStagesPerPage, n);
    for (int p = (page - 1) * kStagesPerPage + 1; p <= last; ++p) placeStage(p);
}

void GameCopyController::GameCopy_setCopyListMore() {
    auto box = m_pTableBox.get();
    if (!box || !m_Curpage) return;
    const int page = *m_Curpage;
    std::shared_ptr<ZUTable> grid = box->getTable(page - 1);
    if (!grid) return;
    NodePtr cell = grid->cellForRowAndColumn(0, 0);
    // placeStage tags a cell with its position, so finding the page's first position here means
    // the page is built; a second build would stack new cells over the old ones.
    if (cell && cell->getChildByTag((page - 1) * kStagesPerPage + 1)) return;
    buildPage(page);
}

void GameCopyController::placeStage(int position) {
    if (position < 1 || static_cast<size_t>(position) > m_GopyList.vecChallengeCopy.size()) return;
    const StageRef& stage = m_GopyList.vecChallengeCopy[static_cast<size_t>(position - 1)];
    // fillStageCell reads the stage's state from these two members and not from a parameter, so
    // they have to be set before newStageCell is called.
    m_IsOpen = stage->ucOpen;
    m_IsPass = stage->ucGradeLev;
    auto box = m_pTableBox.get();
    if (!box) return;
    std::shared_ptr<ZUTable> grid = box->getTable((position - 1) / kStagesPerPage);
    // The column count is a divisor below, so a grid without columns is refused.
    if (!grid || grid->getNumberOfColumns() <= 0) return;
    const int index = (position - 1) % kStagesPerPage;
    // Row by row from the top of the numbering: in a grid of 4 columns, index 5 lands in row 1,
    // column 1.
    NodePtr gridCell = grid->cellForRowAndColumn(index / grid->getNumberOfColumns(), index % grid->getNumberOfColumns());
    if (!gridCell) return;
    std::shared_ptr<FrameWindow> cell = newStageCell(position);
    if (!cell) return;
    cell->setOutSpaceClickClose(false);
    cell->setAnchorPoint(ANCHOR_CENTER);
    cell->setPosition(gridCell->getContentSize().width / 2, gridCell->getContentSize().height / 2);
    cell->setIsTouchEnabled(false);
    // The list's own rules for the sweep and team buttons.
    auto enter = m_pBtnInGameCopy.get();
    // newStageCell has just pointed these handles at the new cell's buttons. Fetched any earlier
    // they would belong to the previous cell.
    auto sweep = m_pBtnAutoPlay.get();
    auto team = m_pBtnTeam.get();
    MapLayer* map = MapLayer::getSingleton();
    const bool demon = m_bIsElite == true;
    // Replaces the visibility fillStageCell chose. Sweep needs a list that is not demon, ucOpen
    // exactly 1 and a grade; team needs the demon mode and a stage that is not closed. The row is
    // then laid out again, because a hidden button leaves a gap.
    if (sweep) sweep->setIsVisible(!demon && stage->ucOpen == 1 && stage->ucGradeLev != 0 && map && map->isUnlock(UNLOCK_TYPE_WIPEOUT_COPY));
    if (team) team->setIsVisible(demon && stage->ucOpen != 0 && map && map->isUnlock(UNLOCK_TYPE_TEAM));
    if (enter) layOutSmallButtons(*enter, sweep.get(), team.get());
    // Paints through the same handles and files the record under the enter button's tag, so it has
    // to follow newStageCell.
    setMapData(stage);
    // Open and without a grade: state 2, already fought, gets no effect even when its grade is 0.
    if (enter && stage->ucOpen == 1 && stage->ucGradeLev == 0) {
        if (auto effect = getEffectAnimationNode(kNewOpenGroup, kNewOpenIndex)) {
            effect->setAnchorPoint(ANCHOR_CENTER);
            effect->setPosition(enter->getContentSize().width / 2, enter->getContentSize().height / 2);
            enter->addChild(effect, 8, kNewOpenEffectTag);
        }
    }
    gridCell->addChild(cell, 0, position);
}

std::shared_ptr<FrameWindow> GameCopyController::newStageCell(int position) {
    // The frame window serves as a bare container here: its close button, frame and back button
    // are switched off.
    auto cell = FrameWindow::frameWnd();
    cell->setTag(position);
    cell->setCloseBtnVisible(false);
    cell->setFrameVisibled(false);
    cell->setBackButtonVisibled(false);
    cell->setContentSize({SX(kCellW), SY(kCellH)});
    fillStageCell(*cell, position);
    return cell;
}

void GameCopyController::fillStageCell(ZUNode& cell, int position) {
    // Clearing first lets the same cell be filled again without doubling its buttons.
    cell.removeAllChildrenWithCleanup(true);
    auto enter = ZUButton::button();
    enter->setBackgroundImage(RES("instance/ins00013.png"));
    enter->setContentSize({SX(kEnterW), SY(kEnterH)});
    // Raised by the height of the small buttons, which sit in the strip below at y 0.
    enter->setPosition(0, SY(kSmallBtnH));
    enter->luaSetSelectorOnClicked(on<&GameCopyController::GameCopyController_onClickInGameCopy>());
    cell.addChild(enter, 1, position);

    auto image = ZUImage::imageWithFile("instance/ins00013.png");
    // An empty image stands in when the file cannot be loaded, so the code below and setMapData
    // have a node to work with. It stays hidden until setMapData has a picture for it.
    if (!image) image = makeNode<ZUImage>();
    image->setIsVisible(false);
    image->setAnchorPoint(ANCHOR_CENTER);
    image->setPosition(SX(kEnterW / 2), SY(kEnterH / 2));
    enter->addChild(image, 1, kStageImageTag);
    auto name = addLabel(*enter, "", 12, kEnterW / 2, 8, std::nullopt, kStageNameTag);

    const bool open = m_IsOpen.value_or(0) != 0;
    const bool pass = m_IsPass.value_or(0) != 0;
    auto sweep = nineSlice(L("str8150"), kSmallBtnW, kSmallBtnH, position, on<&GameCopyController::onClickAutoPlay>());
    // A first choice from the two state members; placeStage narrows it by list mode and exact
    // state.
    sweep->setIsVisible(open && pass && luaIsUnlock(UNLOCK_TYPE_WIPEOUT_COPY));
    cell.addChild(sweep, 1, position);
    auto team = nineSlice(L("str0060"), kSmallBtnW, kSmallBtnH, position, on<&GameCopyController::onClickTeam>());
    team->setIsVisible(open && luaIsUnlock(UNLOCK_TYPE_TEAM));
    cell.addChild(team, 1, position);
    layOutSmallButtons(*enter, sweep.get(), team.get());

    // Marks the sought stage with a moving arrow. The id is cleared so that the arrow is drawn
    // once, and the position is kept in m_curIndex for setCopyList to scroll to.
    if (m_curGameCopyId && position <= static_cast<int>(m_GopyList.vecChallengeCopy.size()) &&
        m_GopyList.vecChallengeCopy[static_cast<size_t>(position - 1)]->idTemplate == *m_curGameCopyId) {
        auto arrow = ActionNode::newActionNode();
        if (auto picture = ZUImage::imageWithFile("img/new00638.png")) arrow->addChild(picture, 0, 1);
        addLabel(*arrow, L("str6203"), 12, 0, 0, kRed, 2);
        const ZUPoint top{SX(kEnterW / 2), SY(kEnterH)};
        arrow->setPosition(top);
        arrow->moveToRetuen(top, {top.x, top.y + SY(5)}, 0.2);
        enter->addChild(arrow, 9, kArrowTag);
        m_curIndex = position;
        m_curGameCopyId.reset();
        m_isExistGuide = true;
    }

    // The handles follow the cell filled last. placeStage and setMapData work through them, so
    // they must finish with one cell before the next is filled.
    m_pBtnInGameCopy = enter;
    m_pBtnAutoPlay = sweep;
    m_pBtnTeam = team;
    m_pImgNormalBg = image;
    m_pLabel = name;
}

void GameCopyController::setMapData(const StageRef& record, std::optional<int> mark) {
    if (!record) return;
    auto enter = m_pBtnInGameCopy.get();
    // With a mark, or without an enter button, the record is just filed under the next free key: 1
    // in an empty map, 9 when the highest key is 8. Nothing is painted.
    if (mark || !enter) {
        const int next = m_GameCopyData.empty() ? 1 : m_GameCopyData.rbegin()->first + 1;
        m_GameCopyData[next] = record;
        return;
    }
    m_GameCopyData[enter->getTag()] = record;
    // A closed stage shows no name, portrait or stars; the return leaves the stage image hidden,
    // as fillStageCell made it.
    if (record->ucOpen == 0) {
        enter->setBackgroundImage(RES("instance/ins00248.pn"));
        if (auto s = m_pBtnAutoPlay.get()) s->setIsVisible(false);
        if (auto t = m_pBtnTeam.get()) t->setIsVisible(false);
        return;
    }
    if (auto name = m_pLabel.get()) name->setString(record->strName);
    const std::string picture = RES("instance/" + std::to_string(record->nImg) + ".png");
    auto image = m_pImgNormalBg.get();
    if (image && !picture.empty() && !RES("instance/ins00013.png").empty()) {
        image->setImage(picture);
        image->setIsVisible(true);
        if (auto portrait = ZUImage::imageWithFile("PlotPhoto/" + std::to_string(record->nBossPhoto) + ".png")) {
            portrait->setScale(0.7);
            const ZUSize full = portrait->getContentSize();
            // Shows a band of the portrait: for a picture 200 high it starts at 80 and is 120
            // high. The anchor then hangs it from the middle of the image's upper edge.
            portrait->setRealRect({{0, full.height * 0.4}, {full.width, full.height * 0.6}});
            portrait->setAnchorPoint({0.5, 1});
            portrait->setPosition(image->getContentSize().width / 2, image->getContentSize().height);
            image->addChild(portrait, 1, kPortraitTag);
        }
        // The range check protects the badge table; grade 0 has no badge.
        if (record->ucGradeLev >= 1 && record->ucGradeLev <= 3)
            if (auto star = ZUImage::imageWithFile(kStarBadges[record->ucGradeLev - 1])) {
                star->setScale(0.3);
                star->setAnchorPoint({0, 0.5});
                star->setPosition(0, image->getContentSize().height * 2 / 3);
                image->addChild(star, 2, kStarTag);
            }
        if (record->ucOpen == 2 && m_bIsElite == true) addOverlay(*image);
    }
    if (record->ucOpen == 2) {
        // For a stage already fought the team button becomes the reset button. Its tag changes
        // from the position to the stage id, so code that looks it up by position no longer finds
        // it.
        if (auto team = m_pBtnTeam.get()) {
            team->setTitle(L("str0168"));
            team->setTitleFontSize(F(15));
            team->setTag(static_cast<int>(record->idTemplate));
            team->luaSetSelectorOnClicked(on<&GameCopyController::onClickDevilRefresh>());
        }
        // The casts give both branches one type, since an image and a button have no common type
        // for the conditional operator. The dimming falls back to the enter button when there is
        // no image.
        addOverlay(image ? static_cast<ZUNode&>(*image) : static_cast<ZUNode&>(*enter));
    }
}

// ---- paging

void GameCopyController::onClickDownPage(int) {
    auto box = m_pTableBox.get();
    if (!box || !m_Curpage || !m_Allpage) return;
    // The box counts pages from 0 and m_Curpage from 1. With three pages the box stops at index 2
    // and m_Curpage at 3, and either one is enough to refuse the step.
    if (box->getPageIndex() > box->getPageCount() - 2 || *m_Curpage == *m_Allpage) return;
    m_Curpage = *m_Curpage + 1;
    // The new page is filled before the box moves, so the player does not arrive at an empty grid.
    GameCopy_setCopyListMore();
    box->setOffset({(box->getPageIndex() + 1) * box->getWidth(), 0});
}

void GameCopyController::onClickUpPage(int) {
    auto box = m_pTableBox.get();
    if (!box || !m_Curpage) return;
    // The mirror of the test in onClickDownPage: box index 0 or page 1 means there is nothing
    // before this page.
    if (box->getPageIndex() < 1 || *m_Curpage == 1) return;
    m_Curpage = *m_Curpage - 1;
    GameCopy_setCopyListMore();
    box->setOffset({(box->getPageIndex() - 1) * box->getWidth(), 0});
}

void GameCopyController::onSrcDownPage() {
    if (!m_pTableBox || !m_Curpage || !m_Allpage) return;
    // Held at m_Allpage. After an empty list that is 0 while m_Curpage is 1, so the number stays
    // put and the fill adds nothing.
    if (*m_Curpage < *m_Allpage) m_Curpage = *m_Curpage + 1;
    GameCopy_setCopyListMore();
}

void GameCopyController::onSrcUpPage() {
    if (!m_pTableBox || !m_Curpage) return;
    if (*m_Curpage > 1) m_Curpage = *m_Curpage - 1;
    GameCopy_setCopyListMore();
}

// ---- counts, stamina, layers, chapters

void GameCopyController::setFrequency(int tag) {
    // The demon kind has one label for both of its counts and returns here; any other tag
    // refreshes the buy button and labels from m_frequency.
    if (tag == kDemonInstance) {
        if (auto label = find<ZULabel>(copyWindow(), kCopyEntriesPath))
            label->setString(L("str3026") + std::to_string(m_frequencyDevil.usLeaveBuyTimes.value_or(0)) + "/" +
                             std::to_string(m_frequencyDevil.usLeaveUseTimes.value_or(0)));
        return;
    }
    // A count that has not arrived becomes empty text, not 0, so the title reads "()" until it is
    // known.
    const std::string buys = m_frequency.usLeaveBuyTimes ? std::to_string(*m_frequency.usLeaveBuyTimes) : std::string();
    if (auto buy = find<ZUButton>(copyWindow(), kCopyBuyPath)) {
        buy->setTitle(L("str21168") + "(" + buys + ")");
        buy->setTitleFontSize(F(15));
        // Comparing the optional with 0 is false while it is unset, so an unknown count does not
        // grey the button.
        if (m_frequency.usLeaveBuyTimes == 0) buy->setIsGrey(true);
    }
    if (auto label = find<ZULabel>(copyWindow(), kCopyEntriesPath))
        label->setString(m_frequency.usLeaveUseTimes ? std::to_string(*m_frequency.usLeaveUseTimes) : std::string());
    if (auto label = find<ZULabel>(copyWindow(), kCopyBuyCountPath)) label->setString("(" + buys + ")");
}

void GameCopyController::luarefreshPower() {
    // Without a hero the label shows 0.
    const Hero* h = Hero::getSingleton();
    if (auto label = find<ZULabel>(copyWindow(), kCopyStaminaPath))
        label->setString(L("str0107") + std::to_string(h ? h->getTiredness() : 0));
}

void GameCopyController::onMsgGameCopyLayer(ZUDataTransStream& s) {
    std::optional<stGameCopyLayerList> list = stGameCopyLayerList::read(s);
    // A cut reply changes nothing: the previous layer list and m_InstanceType remain.
    if (!list) return;
    m_layerList = std::move(*list);
    // Read from m_layerList, because the local list has been moved from.
    if (m_layerList.ucInstanceType) m_InstanceType = *m_layerList.ucInstanceType;
}

void GameCopyController::createGameChapterWnd() {
    std::shared_ptr<ZUWindow> wnd = copyWindow();
    // The panel's tag doubles as the sign that it is open, so a second click does not stack
    // another one.
    if (!wnd || wnd->getChildByTag(kChapterPanelTag)) return;
    auto panel = newPanel(kChapterPanelTag, 250, 250, ZUDragNode::EnumFrameTypeNone);
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    addLabel(*panel, L("str3364"), 25, 125, 230, kGreen);
    auto list = ZUListBox::boxWithWidthHeight(SX(250), SY(190));
    list->setPosition(0, SY(30));
    const auto& areas = WorldMapController_getWorldMapData().stWorldMap;
    for (size_t i = 0; i < areas.size(); ++i) {
        // Row tags are the area's index plus 1, so a tag has to be reduced by 1 to index
        // stWorldMap.
        auto row = newListRow(250, 30, static_cast<int>(i) + 1);
        row->setDragEnabled(false);
        addLabel(*row, areas[i].strName, 20, 125, 15);
        list->addItem(row);
    }
    list->luaSetSelectorOnItemSelected(on<&GameCopyController::selectToGameMap>());
    panel->addChild(list, 1, 1);
    auto more = ZUButton::button();
    more->setBackgroundImage(RES("img/new00092.png"));
    more->setContentSize({SX(30), SY(20)});
    more->setPosition(SX(110), SY(5));
    // The click handler holds the list weakly, so the button does not keep it alive; once the list
    // is gone a click does nothing.
    std::weak_ptr<ZUListBox> weakList = list;
    more->luaSetSelectorOnClicked([weakList](int) {
        // One click moves the list by its own visible height.
        if (auto l = weakList.lock()) l->setOffset({l->getOffset().x, l->getOffset().y + l->getContentSize().height});
    });
    panel->addChild(more, 2, 5);
    wnd->addChild(panel, 10, kChapterPanelTag);
}
