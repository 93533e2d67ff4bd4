/*
 * Asks the server for the achievement groups, shows them as a paged grid of buttons, and opens a
 * second window with the achievements of the group pressed. All replies of _MSG_ACHIEVE enter
 * through recAchieveMsg, which gathers records into GroupListValue or SecondGroupListValue and
 * then has them drawn. Both lists grow over several replies, so they have to be emptied before a
 * new request goes out. The group grid is redrawn after each reply, while the group window waits
 * for the last part. Both windows share the grid helpers, which make all cells before touching
 * what is on screen.
 */
#include "layer/honours/achievement.h"

#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/honours/achieve_guide.h"
#include "layer/honours/honours.h"

#include <functional>
#include <string>

LAYER_MODULE(Achievement);

namespace ac = achieve;

namespace {

constexpr const char* kTitleImage = "img/titile17.png";
constexpr double kBoxW = 448, kBoxH = 240;

Achievement* module() { return Achievement::get(); }

// "img/<icon>.png" into an image node, when the resource is there.
void setIcon(const NodePtr& node, uint32_t icon) {
    auto image = ZUTypeCast::castNodeToImage(node);
    if (!image) return;
    // Without such a picture the node keeps the image it already has.
    if (const std::string path = RES("img/" + std::to_string(icon) + ".png"); !path.empty()) image->setImage(path);
}

void showFrame(const NodePtr& node, int frameType, bool visible) {
    if (auto drag = ZUTypeCast::castNodeToDragNode(node)) {
        drag->setFrameType(frameType);
        drag->setFrameVisibled(visible);
    }
}

// Returns the label so that a caller can still adjust it, as the group cells do with the anchor.
std::shared_ptr<ZULabel> addText(ZUNode& parent, const std::string& text, double size, ZUColor colour, double x, double y, int tag) {
    auto label = newLabel(text, size);
    label->setColor(colour);
    label->setPosition(SX(x), SY(y));
    parent.addChild(label, 1, tag);
    return label;
}

std::string framedName(const std::string& name) { return "- " + name + " -"; }

// The cells of entries [from, n) of a paged box of tables of rows x columns cells, with the pages
// they need: each entry k's node, made by `make`, goes into its cell under `nodeTag`. False, and
// the box as it was, when a node cannot be made.
bool addGridCells(ZUTableBox& box, size_t from, size_t n, int perPage, int rows, int columns, double columnW, double rowH,
                  const std::function<NodePtr(size_t k)>& make, int nodeTag) {
    // Every node is made before the box is changed, so a failure at the last entry still leaves no
    // half-filled page behind.
    std::vector<NodePtr> made;
    for (size_t k = from; k < n; ++k) {
        NodePtr node = make(k);
        if (!node) return false;
        made.push_back(std::move(node));
    }
    // Starts at the number of pages already there: with two standing and three needed, one table
    // is added and tagged 2, as pages count from 0.
    for (int64_t p = box.getPageCount(); p < pageCountFor(static_cast<int64_t>(n), perPage); ++p) {
        auto table = ZUTable::tableWithRowsAndColumns(rows, columns);
        for (int c = 0; c < columns; ++c) table->setNodeWidthForColumn(c, SX(columnW));
        for (int r = 0; r < rows; ++r) table->setNodeHeightForRow(r, SY(rowH));
        table->reflashData();
        table->setTag(static_cast<int>(p));
        box.addTable(table);
    }
    for (size_t k = from; k < n; ++k) {
        // The position follows from the entry's index in the whole list, so added entries first
        // fill the free cells of the last page.
        const PagePosition at = pagePositionOf(static_cast<int64_t>(k), perPage);
        auto table = box.getTable(static_cast<int>(at.page));
        // Cells fill row by row: with 3 columns, slot 5 is row 1, column 2. The list `made` starts
        // at `from`, hence the offset: with from 6, entry 8 is made[2].
        if (NodePtr cell = table ? table->cellForRowAndColumn(static_cast<int>(at.slot / columns), static_cast<int>(at.slot % columns)) : nullptr)
            cell->addChild(std::move(made[k - from]), 0, nodeTag);
    }
    return true;
}

// A new paged box of n entries' cells (addGridCells) in place of the container's, with its page
// dots; null, and the container as it was, when a node cannot be made.
std::shared_ptr<ZUTableBox> drawGrid(ZUNode& container, size_t n, int perPage, int rows, int columns, double columnW, double rowH,
                                     const std::function<NodePtr(size_t k)>& make, int nodeTag) {
    auto box = ZUTableBox::boxWithWidthHeight(SX(kBoxW), SY(kBoxH));
    box->setPosition(SX(0), SY(14));
    if (!addGridCells(*box, 0, n, perPage, rows, columns, columnW, rowH, make, nodeTag)) return nullptr;
    // The box and its dots are replaced together, because the dots are bound to one particular
    // box.
    container.removeChildByTag(ac::kBoxTag);
    container.removeChildByTag(ac::kHintTag);
    container.addChild(box, 0, ac::kBoxTag);
    auto hint = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    hint->setBoundTableBox(box);
    hint->setPosition(SX(kBoxW / 2), SY(4));
    container.addChild(hint, 0, ac::kHintTag);
    return box;
}

// Window 2033 from its layout, titled, on the red background.
std::shared_ptr<ZUWindow> newAchieveWindow() {
    // A null window makes the opening fail, and createAchieveWnd then sends no request.
    auto wnd = ZUFunction::getUiById(ac::kWindowTag);
    if (!wnd) return nullptr;
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    wnd->setBackgroundColor(colorWindowRedBG());
    showFrame(find(wnd, ac::kContainerTag), ZUDragNode::EnumFrameTypeNone, true);
    return wnd;
}

// The group window, node 7005 of package 2033, titled, on the red background.
std::shared_ptr<ZUWindow> newGroupWindow() {
    auto wnd = ZUTypeCast::castNodeToWindow(ZUFunction::getUiByZipAndId(ac::kWindowTag, ac::kGroupWindowTag));
    if (!wnd) return nullptr;
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    wnd->setBackgroundColor(colorWindowRedBG());
    return wnd;
}

}  // namespace

// Progress is written against the total less one: 3 of 10 reads 3/9, and 10 of 10 is lowered to
// read 9/9, the same as 9 of 10.
std::string achieveProgress(uint32_t completed, uint32_t total) {
    int64_t c = completed;
    const int64_t t = total;
    if (c == t) c = t - 1;
    return std::to_string(c) + "/" + std::to_string(t - 1);
}

// The reads follow the order of the fields in the message and must not be rearranged; each one
// moves the stream on.
stGroupListMag stGroupListMag::initWithStream(ZUDataTransStream& s) {
    stGroupListMag g;
    g.nGroup = s.readInt();
    s.readText(g.szGroupName);
    g.idPhoto = s.readInt();
    g.ucShow = static_cast<uint8_t>(s.readByte());
    return g;
}

// Unlike in a group's record, the flag comes first and the texts last, which is what lets the body
// end early.
stAchieveListMag stAchieveListMag::initWithStream(ZUDataTransStream& s) {
    stAchieveListMag a;
    a.ucShow = static_cast<uint8_t>(s.readByte());
    a.nPoints = s.readInt();
    a.idPhoto = s.readInt();
    // The body may end before the last achievement's strings: they read as empty.
    readAbsentText(s, a.szAchieveName);
    readAbsentText(s, a.szAchievems);
    return a;
}

Achievement* Achievement::get() { return layerModule<Achievement>(); }

void Achievement::load() {
    LAYER_NAME_IN(ACHIEVEMENT_ACTION_GROP_LIST, _MSG_ACHIEVE);
    LAYER_NAME_IN(ACHIEVEMENT_ACTION_USE_GROUP, _MSG_ACHIEVE);
    LAYER_NAME_IN(ACHIEVEMENT_ACTION_CHAT_SHOW, _MSG_ACHIEVE);
    LAYER_NAME_IN(ACHIEVEMENT_ACTION_GUID_INFO, _MSG_ACHIEVE);
    // One handler takes the whole command, the guide's record included; the sub-action is told
    // apart in recAchieveMsg.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&Achievement::recAchieveMsg>(), _MSG_ACHIEVE);
    // The main interface's openers, called by name.
    if (Host* host = Host::current()) {
        // The leading :: is needed: the bare name would find the member function here, which a
        // lambda without `this` cannot call.
        host->registerEntry("createAchieveWnd", [] { ::createAchieveWnd(); });
        host->registerEntry("showAchieveWnd", [] { ::showAchieveWnd(); });
    }
}

bool Achievement::isOpen() const { return m_screen.isOpen(); }

// ---- opening

void Achievement::createAchieveWnd() {
    // An open window is taken again: its lists start empty, so no group shows twice.
    GroupListValue.clear();
    SecondGroupListValue.clear();
    m_firstPart.reset();
    if (m_screen.isOpen()) {
        // Taking the old grid out is what makes drawGroups start anew. m_groupsShown keeps its old
        // count, and with the box still in place the next reply would be taken as an addition to
        // it.
        if (NodePtr container = m_screen.at(ac::kContainer)) {
            container->removeChildByTag(ac::kBoxTag);
            container->removeChildByTag(ac::kHintTag);
        }
        Request(_MSG_ACHIEVE, ACHIEVEMENT_ACTION_GROP_LIST).send();
        return;
    }
    // The request waits until the window stands, since drawGroups draws nothing without its
    // container.
    if (!m_screen.open<&newAchieveWindow, &Achievement::onWndClose>()) return;
    Request(_MSG_ACHIEVE, ACHIEVEMENT_ACTION_GROP_LIST).send();
}

// A reply arriving after this may still fill the lists, which is why createAchieveWnd empties them
// again.
void Achievement::onWndClose() {
    GroupListValue.clear();
    SecondGroupListValue.clear();
    m_firstPart.reset();
}

// ---- replies

void Achievement::recAchieveMsg() {
    // Comes before every early return, so a cut or unknown reply also ends the waiting.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t subAction = readSubAction(*s);
    if (s->isShort()) return;
    switch (subAction) {
        case ACHIEVEMENT_ACTION_GROP_LIST: {
            // The count is one byte, so a reply names at most 255 groups; the list is redrawn
            // after each reply and can grow by further ones.
            const uint32_t n = s->readByte();
            if (s->isShort()) return;
            readRecords(*s, n, GroupListValue);
            drawGroups();
            return;
        }
        // A group's achievements may come in several parts, each with a full head before its
        // records.
        case ACHIEVEMENT_ACTION_USE_GROUP: {
            stAchieveListHead head;
            head.First = static_cast<uint8_t>(s->readByte());
            head.nTotalPoints = s->readInt();
            head.nCompletedNum = s->readInt();
            head.nTotalNum = s->readInt();
            head.ucShow = static_cast<uint8_t>(s->readByte());
            s->readText(head.szGroupName);
            s->readText(head.szGroupEffect);
            if (s->isShort()) return;  // a part cut in its head is dropped
            // Later heads are still read, to bring the stream to their records, but the window
            // shows the first one.
            if (!m_firstPart) m_firstPart = head;
            SecondGroupListValue.part(*s);
            // A zero marks the last part: with parts carrying 1, 1 and 0, the window opens once,
            // at the third.
            if (head.First == 0) openGroupWindow();
            return;
        }
        case ACHIEVEMENT_ACTION_CHAT_SHOW: {
            if (const auto text = s->readStringView()) luaShowTip(std::string(*text));
            return;
        }
        case ACHIEVEMENT_ACTION_GUID_INFO:
            // The stream already stands past the sub-action, where the guide's reader expects it.
            AchieveGuide_RecvData(s);
            return;
        default:
            subActionNotHandled();
            return;
    }
}

// ---- the group grid

void Achievement::drawGroups() {
    NodePtr container = m_screen.at(ac::kContainer);
    if (!container) return;
    const auto cellOf = [this](size_t k) -> NodePtr {
        const stGroupListMag& group = GroupListValue[k];
        NodePtr node = ZUFunction::getUiByZipAndId(ac::kWindowTag, ac::kGroupCellNode);
        NodePtr nameHolder = find(node, 3);
        // One cell without its name holder gives up the whole drawing, and the grid on screen
        // stays as it was.
        if (!nameHolder) return nullptr;
        showFrame(node, ZUDragNode::EnumFrameTypeRound, true);
        setIcon(find(node, 2), group.idPhoto);
        showFrame(nameHolder, ZUDragNode::EnumFrameTypeNone, false);
        if (auto button = find<ZUButton>(node, 1)) {
            // The button's tag carries the group number to onGroupPress. It overwrites the
            // layout's tag 1, so the button has to be found before this.
            button->setTag(static_cast<int>(group.nGroup));
            button->setContentSize({SX(134), SY(42)});
            button->luaSetSelectorOnClicked(on<&Achievement::onGroupPress>());
        }
        addText(*nameHolder, framedName(group.szGroupName), 12, color_yellow, 4, 8, 1)->setAnchorPoint({0, 0});
        return node;
    };
    const size_t n = GroupListValue.size();
    // The grid standing from the last reply keeps the cells of the groups it shows; the groups of
    // this reply get theirs, and it shows its first page as a grid drawn anew would.
    if (auto shown = m_groupGrid.get(); shown && container->childByTag(ac::kBoxTag) == shown.get() && m_groupsShown <= n) {
        // Only the new entries get cells: with 12 shown and 20 in the list, entries 12 to 19 are
        // made.
        if (!addGridCells(*shown, m_groupsShown, n, ac::kGroupsPerPage, ac::kGroupRows, ac::kGroupColumns, 135, 55, cellOf,
                          ac::kGroupCellNode))
            return;
        shown->setOffset({0, 0});
        // Moved on after success alone; when a cell fails, the count still matches the cells that
        // stand, and the next reply tries the same entries again.
        m_groupsShown = n;
        return;
    }
    // Reached for the first reply, after the old box was taken out, or when the list holds fewer
    // groups than the grid shows.
    auto box = drawGrid(*container, n, ac::kGroupsPerPage, ac::kGroupRows, ac::kGroupColumns, 135, 55, cellOf, ac::kGroupCellNode);
    if (!box) return;
    m_groupGrid = box;
    m_groupsShown = n;
}

// Both stores are emptied before the request. A head left in m_firstPart would keep the new
// group's head out, and the old achievements would be listed with the new ones.
void Achievement::onGroupPress(int group) {
    SecondGroupListValue.clear();
    m_firstPart.reset();
    Request(_MSG_ACHIEVE, ACHIEVEMENT_ACTION_USE_GROUP).u32(static_cast<uint32_t>(group)).send();
}

// ---- the group window

void Achievement::openGroupWindow() {
    if (!m_firstPart) return;
    // A window of its own, also over a group window standing.
    m_groupScreen.forget();
    // No close handler is given, so the group's records outlive this window; they go at the next
    // group press, or when the main window is opened again or closed.
    if (!m_groupScreen.open<&newGroupWindow>()) return;
    NodePtr container = m_groupScreen.at(ac::kContainer);
    if (!container) return;
    showFrame(container, ZUDragNode::EnumFrameTypeNone, true);

    const stAchieveListHead& head = *m_firstPart;
    const std::vector<stAchieveListMag>& achievements = SecondGroupListValue.records();
    // A zero flag gives white and any other value yellow. This one colours the header; each
    // achievement below goes by its own flag.
    const ZUColor colour = head.ucShow == 0 ? color_white : color_yellow;
    // Without the header's layout the grid is still drawn, just with nothing above it.
    if (NodePtr header = ZUFunction::getUiByZipAndId(ac::kWindowTag, ac::kHeaderNode)) {
        showFrame(header, ZUDragNode::EnumFrameTypeRound, true);
        // The head brings no picture of its own, so the first achievement's stands for the group.
        if (!achievements.empty()) setIcon(find(header, 1), achievements.front().idPhoto);
        if (auto name = find<ZULabel>(header, 2)) {
            name->setString(framedName(head.szGroupName));
            name->setColor(colour);
        }
        if (auto effect = find<ZULabel>(header, 3)) {
            effect->setString(head.szGroupEffect);
            effect->setColor(colour);
        }
        addText(*header, achieveProgress(head.nCompletedNum, head.nTotalNum), 14, colour, 380, 10, ac::kProgressTag);
        container->addChild(header, 1, ac::kHeaderNode);
    }
    // All parts are in by now, so the grid is drawn in one go and its box need not be remembered
    // for additions. The cells are made during this call, so capturing the local reference is
    // enough.
    drawGrid(*container, achievements.size(), ac::kAchievesPerPage, ac::kAchieveRows, ac::kAchieveColumns, 222, 55,
             [&achievements](size_t k) -> NodePtr {
                 const stAchieveListMag& a = achievements[k];
                 NodePtr node = ZUFunction::getUiByZipAndId(ac::kWindowTag, ac::kAchieveCellNode);
                 NodePtr texts = find(node, 3);
                 if (!texts) return nullptr;
                 showFrame(node, ZUDragNode::EnumFrameTypeRound, true);
                 showFrame(texts, ZUDragNode::EnumFrameTypeNone, false);
                 setIcon(find(node, 2), a.idPhoto);
                 const ZUColor c = a.ucShow == 0 ? color_white : color_yellow;
                 addText(*texts, framedName(a.szAchieveName), 14, c, 4, 24, 1);
                 addText(*texts, a.szAchievems, 12, c, 4, 4, 2);
                 return node;
             },
             ac::kAchieveCellNode);
}

// ---- the face

void createAchieveWnd() {
    // Does nothing while the module is not there.
    if (auto* m = module()) m->createAchieveWnd();
}

// A second name for the same opener; load registers both with the host.
void showAchieveWnd() { createAchieveWnd(); }
