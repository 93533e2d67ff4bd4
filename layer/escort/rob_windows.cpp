// Robbing: the rob window 9112 (module table `RobFood`: one convoy, or one enemy in rob-back
// mode; 9112-1 the information rows, 101 rob, 102 information) and the rob list 9113 (`RobList`:
// up to fifteen drawn convoys, enemies first, five a page; 9113-1-p-i cell, its rob button i).
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/escort/van_food.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/player/player.h"

#include <algorithm>

namespace {

// The tags are also what RobOnBtnClick receives, and it tells the two buttons apart by them.
// kRobButtonPath spells kRobTag as text, so the two must change together or RobUpdateWindow no
// longer finds the button.
constexpr int kRobTag = 101, kInfoTag = 102;
// The rob button of window 9112 and the list box of the rob list 9113.
constexpr TagPath kRobButtonPath{"101"};
// Must match the tag 1 that CreateRobListWnd gives the scroll box.
constexpr TagPath kRobListBox{"1"};
// Indexed by clan minus 1, so clan 3 takes 121010. CreateRobWnd checks that the clan is 1 to 5
// before it looks here.
constexpr int kFigures[5] = {111010, 141010, 121010, 131010, 151010};
// Five steps of 95 fill the 475 wide page exactly; a cell is 90 wide, which leaves a gap of 5.
constexpr double kCellStep = 95;

// Tags are signed, so an id above INT32_MAX has no tag of its own and gives -1 instead of wrapping
// to some other negative number.
int tagOf(uint32_t id) { return id <= static_cast<uint32_t>(INT32_MAX) ? static_cast<int>(id) : -1; }

}  // namespace

// Robbing back is not limited. Otherwise a running cool-down, a convoy already robbed kMaxRobbed
// times or no robs left blocks the button. Values not yet received do not block: an unset
// cool-down counts as 0 and an unset number of robs as 1.
bool VanFood::robMayAct() const {
    if (m_bRobBack) return true;
    const int32_t robbed = m_stPlayerSel ? m_stPlayerSel->nSupLootTimes : 0;
    return !(m_nLootCD.value_or(0) > 0 || robbed == kMaxRobbed || m_nSupLootTimes.value_or(1) <= 0);
}

// The caller's records are copied into the module, because the window and its button handlers read
// them long after this call returns. If the window is already open, the record on show stays and
// only the button is refreshed; with neither record given, the selection is cleared and nothing
// opens.
void VanFood::RobOpenMainWnd(const EscortUserInfo* convoy, const struEnemyUserInfo* enemy, bool bReback, bool bEnemy) {
    if (m_rob.isOpen()) {
        RobUpdateWindow();
        return;
    }
    if (!convoy && !enemy) {
        m_stPlayerSel.reset();
        m_stEnemySel.reset();
        m_bRobBack = m_bEnemySel = false;
        return;
    }
    m_stPlayerSel = convoy ? std::optional<EscortUserInfo>(*convoy) : std::nullopt;
    m_stEnemySel = enemy ? std::optional<struEnemyUserInfo>(*enemy) : std::nullopt;
    m_bRobBack = bReback;
    m_bEnemySel = bEnemy;
    // The four selection members must be set before this point, since CreateRobWnd builds the
    // window from them.
    if (!m_rob.open<&VanFood::CreateRobWnd>()) return;
    auto wnd = m_rob.window();
    wnd->setBackButtonVisibled(false);
    wnd->setFrameVisibled(false);
    wnd->setCloseButtonVisibled(false);
    // Buttons: none for the hero's own convoy.
    const uint32_t id = m_stPlayerSel ? m_stPlayerSel->idPlayer : m_stEnemySel->idPlayer;
    // The convoy's id wins over the enemy's when both are given. Leaving here means the window has
    // no button 101, and a later RobUpdateWindow then finds nothing to change.
    if (id == heroId()) return;
    const double width = CLIENT_TYPE() == 2 ? 90 : 70;
    // Title, look and click handler of this button depend on the cool-down and the rob counts, so
    // they are left to RobUpdateWindow at the end.
    auto rob = newButton(ZUButton::EnumBtnType9Atlas);
    rob->setContentSize({SX(width), SY(26)});
    rob->setAnchorPoint({0.5, 0.5});
    rob->setPosition(SX(200), SY(20));
    wnd->addChild(rob, 2, kRobTag);
    auto info = newButton(ZUButton::EnumBtnType9Atlas);
    info->setTitle(L("str20140") + L("str0129"));
    info->setContentSize({SX(width), SY(26)});
    info->setAnchorPoint({0.5, 0.5});
    info->setPosition(SX(100), SY(20));
    info->luaSetSelectorOnClicked(on<&VanFood::RobOnBtnClick>());
    wnd->addChild(info, 2, kInfoTag);
    RobUpdateWindow();
}

// Needs m_stPlayerSel or m_stEnemySel to be set: wherever no convoy is selected, the enemy record
// is read without a further check.
std::shared_ptr<ZUWindow> VanFood::CreateRobWnd() {
    const bool own = m_stPlayerSel && m_stPlayerSel->idPlayer == heroId();
    auto wnd = ZUWindow::window();
    wnd->setTag(kRobFoodWndTag);
    // The hero's own convoy has no button row, so its window is 30 lower in height and sits 20
    // further down.
    wnd->setContentSize({SX(300), SY(own ? 170 : 200)});
    wnd->setPosition(0, own ? -SY(20) : 0);
    wnd->addChild(newPanel(0, 300, own ? 170 : 200, 1), -1);
    wnd->addChild(newCloseButton(3, on<&VanFood::RobOnCloseWnd>()), 3, 3);
    const double top = own ? 170 : 200;
    if (auto bar = NewImageNode("kernal/redtop.pn")) {
        bar->setAnchorPoint({0.5, 1});
        bar->setPosition(SX(150), SY(top));
        wnd->addChild(bar, 1);
    }
    // Grade 0 stands for "no convoy": escortGrade gives null for it, which sends the caption to
    // the first grade's name and the picture to the enemy's figure.
    const uint32_t grade = m_stPlayerSel ? m_stPlayerSel->usEscortType : 0;
    std::string caption;
    if (m_bRobBack && m_stEnemySel) caption = m_stEnemySel->szName;
    else caption = L((escortGrade(grade) ? escortGrade(grade) : escortGrade(1))->nameKey);
    addLabel(*wnd, caption, 14, SX(150), SY(top - 10), color_orange, 2)->setAnchorPoint({0.5, 0.5});
    if (auto pedestal = NewImageNode("img/new00305.pn")) {
        pedestal->setPosition(SX(20), SY(50));
        // A convoy shows the picture of its grade. Without a valid grade the enemy's clan chooses
        // a figure, and a clan outside 1 to 5 leaves the pedestal empty.
        if (const EscortGrade* g = escortGrade(grade)) {
            if (auto image = NewImageNode(g->convoyImage)) pedestal->addChild(image, 1, 1);
        } else if (m_stEnemySel && m_stEnemySel->ucClan >= 1 && m_stEnemySel->ucClan <= 5) {
            if (LookfaceParser* parser = LookfaceParser::getSingleton())
                if (auto figure = parser->getAnimationByLookfaceAndIndex(kFigures[m_stEnemySel->ucClan - 1], dirAction_Stand))
                    pedestal->addChild(figure, 1, 1);
        }
        wnd->addChild(pedestal, 1, 4);
    }
    auto block = ZUNode::node();
    block->setPosition(SX(120), SY(50));
    wnd->addChild(block, 2, 1);
    const bool back = m_bRobBack;
    const std::string name = m_stPlayerSel ? m_stPlayerSel->szName : m_stEnemySel->szName;
    int32_t level = m_stPlayerSel ? m_stPlayerSel->nUserLev : m_stEnemySel->nPlayerLev;
    // A level of 0 is shown as 1, as in the cells of the rob list.
    if (level == 0) level = 1;
    // In rob-back mode the third row names the enemy's tribe; otherwise it shows how often the
    // convoy was robbed, such as "1/2". A negative count is shown as 0.
    const std::string third = back && m_stEnemySel ? m_stEnemySel->szTribe
                                                   : std::to_string(std::max(0, m_stPlayerSel ? m_stPlayerSel->nSupLootTimes : 0)) + "/2";
    const std::pair<std::string, std::string> rows[] = {
        {L(back ? "str20155" : "str20115"), name},
        {L("str0306"), std::to_string(level)},
        {L(back ? "str20146" : "str20116"), third},
        {L("str8020"), ""},
    };
    // The rows stand at heights 100, 80, 60 and 40. The last one gets no value label, because the
    // count-down is placed there at the same height of 40.
    for (int i = 0; i < 4; ++i) {
        const double y = SY(100 - 20 * i);
        addLabel(*block, rows[i].first + ":", 12, 0, y, color_orange, 10 + i);
        if (i < 3) addLabel(*block, rows[i].second, 12, SX(70), y, color_orange, 20 + i);
    }
    // Row 4: a count-down from the matching one of the main window.
    const uint32_t id = m_stPlayerSel ? m_stPlayerSel->idPlayer : m_stEnemySel->idPlayer;
    // The path runs through the enemy row or the convoy map to the node tagged with the player's
    // id, then to its child 1. Copying the time from there keeps both clocks in step; if the node
    // is not found, the clock is set to 0.
    const TagPath source = (back ? kEnemyRow : kConvoyMap).then({tagOf(id), 1});
    auto mainCd = m_main.find<CountDownNode>(source);
    auto cd = newCountDownNode(std::nullopt, DisplayTimeType_Minute_Second);
    cd->setPosition(SX(70), SY(40));
    // When the count-down reports its close, the whole window goes, and the selection with it.
    cd->luasetSelectorOnClose(on<&VanFood::RobOnCloseWnd>());
    block->addChild(cd, 0, 23);
    cd->setTime(mainCd ? mainCd->getCurTime() : 0);
    // Row 5: what is at stake.
    const bool ownConvoy = m_stPlayerSel && id == heroId();
    const int64_t money = m_stPlayerSel ? m_stPlayerSel->nEnemyMoney : m_stEnemySel->nEnemyMoney;
    const int64_t fame = m_stPlayerSel ? m_stPlayerSel->nEnemyReputation : m_stEnemySel->nEnemyReputation;
    const int64_t robbed = m_stPlayerSel ? m_stPlayerSel->nSupLootTimes : 0;
    // The hero's own convoy shows what it still carries after the robberies so far, an enemy
    // selection the full amount, and any other convoy the share a robber would get.
    auto amount = [&](int64_t x) { return ownConvoy ? stillCarried(x, robbed) : (m_bEnemySel ? x : robShare(x)); };
    std::string stake;
    // Amounts of 0 or less are left out. The "_" goes in only when money stands before the fame,
    // so fame alone starts with "*5" and not with a stray separator.
    if (money > 0) stake = "*5" + std::to_string(amount(money)) + L("str5171");
    if (fame > 0) stake += (stake.empty() ? "*5" : "_*5") + std::to_string(amount(fame)) + L("str0193");
    addLabel(*block, L(back ? "str20154" : (ownConvoy ? "str20153" : "str20133")) + ":", 12, 0, SY(20), color_orange, 14);
    auto stakeNode = getItemTextNode(stake, 0);
    stakeNode->setPosition(SX(70), 0);
    block->addChild(stakeNode, 0, 24);
    return wnd;
}

// Called at the end of opening and again when RecvEnemyUserInfo brings new rob counts, so the
// button follows the state while the window is open.
void VanFood::RobUpdateWindow() {
    auto rob = m_rob.find<ZUButton>(kRobButtonPath);
    if (!rob) return;
    rob->setTitle(L(m_bRobBack ? "str20145" : "str20139"));
    if (robMayAct()) {
        rob->setButtonType(ZUButton::EnumBtnType9Atlas);
        rob->luaSetSelectorOnClicked(on<&VanFood::RobOnBtnClick>());
    } else {
        // The ash button still takes clicks: its handler offers the speed-up or says why robbing
        // is not possible.
        rob->setButtonType(ZUButton::EnumBtnTypeAsh);
        rob->luaSetSelectorOnClicked(on<&VanFood::RobOnBtnSpeedUp>());
    }
}

// The id is read first because closing the window clears both records. After a rob or information
// click the window closes without waiting for an answer, even if SendRobFood refused with a
// message.
void VanFood::RobOnBtnClick(int tag) {
    const uint32_t id = m_stPlayerSel ? m_stPlayerSel->idPlayer : (m_stEnemySel ? m_stEnemySel->idPlayer : 0);
    if (tag == kInfoTag) {
        ViewPlayInfo_sendData(id, 0, "");
    } else if (tag == kRobTag) {
        if (m_bRobBack) {
            GuidePoint_LuaAddCount(kEscortGuideType, 3);
            SendRobBack(id);
        } else {
            SendRobFood(id);
        }
    } else {
        return;
    }
    RobOnCloseWnd();
}

// Tests the reasons in the order of robMayAct, and the first that holds wins: with a cool-down
// running and no robs left, the speed-up is sent and no message appears. If the state has changed
// so that none holds, the click does nothing.
void VanFood::RobOnBtnSpeedUp(int) {
    if (m_nLootCD.value_or(0) > 0) SendLootUpSpeed(0);
    else if (m_stPlayerSel && m_stPlayerSel->nSupLootTimes == kMaxRobbed) showMessage(L("str20171"));
    else if (m_nSupLootTimes.value_or(1) <= 0) showMessage(L("str20160"));
}

// Shared end of the close button, the count-down and the action buttons. The selection is dropped
// with the window, so no handler works on an old record.
void VanFood::RobOnCloseWnd() {
    m_rob.close();
    m_stPlayerSel.reset();
    m_stEnemySel.reset();
    m_bRobBack = m_bEnemySel = false;
}

// ---- the rob list

void VanFood::RobListOpenMainWnd() {
    // A new draw is made on each call, even with the list already open, and it must come before
    // RobListUpdateWindow, which shows what is stored here.
    m_stRanRobList = GetRandomEnemyList();
    if (m_robList.isOpen()) {
        RobListUpdateWindow();
        return;
    }
    if (!m_robList.open<&VanFood::CreateRobListWnd>()) return;
    auto wnd = m_robList.window();
    wnd->setFrameVisibled(false);
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    RobListUpdateWindow();
}

std::shared_ptr<ZUWindow> VanFood::CreateRobListWnd() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kRobListWndTag);
    const ZUSize size = WIN_SIZE();
    wnd->setContentSize(size);
    wnd->addChild(newPanel(0, size.width, size.height, 3), -1);
    auto close = newCloseButton(2, on<&VanFood::RobListOnCloseWnd>());
    close->setScale(0.7);
    close->setPosition(size.width - SX(20), size.height - SY(20));
    wnd->addChild(close, 3, 2);
    if (auto bar = NewImageNode("kernal/redtop.pn")) {
        bar->setAnchorPoint({0.5, 1});
        bar->setPosition(size.width / 2, size.height);
        if (auto title = NewImageNode("escort/new00839.pn")) bar->addChild(title);
        wnd->addChild(bar, 1);
    }
    // The box is exactly one page in size and scrolls sideways only. It is still empty here;
    // RobListUpdateWindow adds the pages.
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(475), SY(230));
    box->setScrollHorizontal(true);
    box->setScrollVertical(false);
    box->setPageSize({SX(475), SY(230)});
    box->setPosition(SX(5), SY(40));
    wnd->addChild(box, 1, 1);
    auto hint = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    hint->setBoundPageScrollBox(box);
    hint->setPosition(size.width / 2, SY(32));
    wnd->addChild(hint, 1, 3);
    addLabel(*wnd, L("str20134"), 11, size.width / 2, SY(12), color_green, 4)->setAnchorPoint({0.5, 0.5});
    return wnd;
}

void VanFood::RobListUpdateWindow() {
    auto box = m_robList.find<ZUPageScrollBox>(kRobListBox);
    if (!box || !m_stRanRobList) return;
    // The pages are rebuilt from nothing, since the new draw need not share a convoy with the old
    // one. An empty draw leaves the box empty.
    box->removeAllChildrenWithCleanup();
    const double pageWidth = box->getPageSize().width;
    int pages = 0;
    for (size_t i = 1; i <= m_stRanRobList->size(); ++i) {
        const EscortUserInfo& c = (*m_stRanRobList)[i - 1];
        // Rounds up to a page number that starts at 1: convoys 1 to 5 give page 1, convoy 6 gives
        // (6 + 4) / 5 = 2.
        const int p = static_cast<int>((i + 4) / 5);
        NodePtr page = find(box, p);
        // The first cell of a page creates it; the tag set below lets the next four cells find it
        // again.
        if (!page) {
            page = ZUNode::node();
            page->setContentSize(box->getPageSize());
            page->setPosition((p - 1) * pageWidth - SX(5), 0);
            box->addPage(page);
            page->setTag(p);
            pages = p;
        }
        auto cell = newPanel(static_cast<int>(i), 90, 220, 1);
        // The place within the page: convoy 7 has (7 - 1) % 5 = 1 and stands at 95, second from
        // the left.
        cell->setPosition(SX(kCellStep * static_cast<double>((i - 1) % 5)), 0);
        const ZUColor colour = GetIsEnemy(c.idPlayer) ? color_red : color_orange;
        addLabel(*cell, c.szName, 12, SX(45), SY(205), colour, 101)->setAnchorPoint({0.5, 0.5});
        addLabel(*cell, std::to_string(c.nUserLev ? c.nUserLev : 1) + L("str0266"), 12, SX(45), SY(188), colour, 102)->setAnchorPoint({0.5, 0.5});
        if (auto pedestal = NewImageNode("img/new00305.pn")) {
            pedestal->setPosition(SX(10), SY(110));
            if (const EscortGrade* g = escortGrade(c.usEscortType))
                if (auto image = NewImageNode(g->convoyImage)) pedestal->addChild(image, 1, 1);
            cell->addChild(pedestal, 0, 103);
        }
        addLabel(*cell, formatTextKey("str20132", c.nSupLootTimes, 2), 11, SX(45), SY(95), std::nullopt, 104)->setAnchorPoint({0.5, 0.5});
        addLabel(*cell, L("str20133"), 11, SX(45), SY(80), color_green, 105)->setAnchorPoint({0.5, 0.5});
        addLabel(*cell, std::to_string(robShare(c.nEnemyMoney)) + L("str5171"), 11, SX(45), SY(65), color_green, 106)->setAnchorPoint({0.5, 0.5});
        addLabel(*cell, std::to_string(robShare(c.nEnemyReputation)) + L("str0193"), 11, SX(45), SY(50), color_green, 107)->setAnchorPoint({0.5, 0.5});
        auto rob = newButton(ZUButton::EnumBtnType9Atlas);
        rob->setTitle(L("str20139"));
        rob->setContentSize({SX(70), SY(26)});
        rob->setAnchorPoint({0.5, 0.5});
        rob->setPosition(SX(45), SY(20));
        rob->luaSetSelectorOnClicked(on<&VanFood::RobListOnBtnClick>());
        // The button carries the convoy's number in the draw, counted from 1, and
        // RobListOnBtnClick uses it to look up the record.
        cell->addChild(rob, 1, static_cast<int>(i));
        page->addChild(cell, 0, static_cast<int>(i));
    }
    // Fifteen convoys make three pages, so the content is three page widths wide.
    if (pages > 0) box->setScrollContentSize({pageWidth * pages, box->getPageSize().height});
}

// The tag counts from 1 and the list from 0, hence the bounds check and the minus one. The draw
// itself stays stored after the click, until the next opening replaces it.
void VanFood::RobListOnBtnClick(int tag) {
    if (m_stRanRobList && tag >= 1 && static_cast<size_t>(tag) <= m_stRanRobList->size())
        SendRobFood((*m_stRanRobList)[static_cast<size_t>(tag - 1)].idPlayer);
    m_robList.close();
}

void VanFood::RobListOnCloseWnd() {
    m_robList.close();
    m_stRanRobList.reset();
}
