// The provision-grade window 9111 (module table `Escort` of the escort): the five grades with the
// offered one highlighted, its travel time and rewards, the free spinning refresh, the paid
// refresh, the best grade for gold and the start. Paths: 1-k cell, 1-k-k grade button, 1-205
// best grade, 3-11/12/13 time and reward lines, 3-51 item icon, 3-52 item name, 4-102 refresh
// (4-102-1/-2 price badge, 4-102-1000 guide pointer), 4-103 start, 71 gold.
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/sys/scheduler.h"
#include "layer/escort/van_food.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/look_item_info.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"

namespace {

constexpr TagPath kUpper{"1"};
// The single-part paths below must match the tags that CreateEscortWnd gives its panels and
// controls, because the update methods find them by these paths alone.
constexpr TagPath kLower{"3"};
constexpr TagPath kRefresh{"4-102"};
constexpr TagPath kGoldLabel{"71"};
constexpr TagPath kStart{"4-103"};
constexpr int kRefreshTag = 102, kStartTag = 103, kBestTag = 205;
constexpr int kPointerTag = 1000;
// The interval at which a spin starts; SelectFoodType lengthens it.
constexpr double kFirstInterval = 0.05;

// Without a hero the gold counts as 0, so both paid refreshes lead to the recharge question.
uint32_t heroGold() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getEmoney() : 0;
}
int heroLevel() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getLeval() : 0;
}
const ItemInfoRecord* itemInfo(uint32_t type) {
    const TableParser* tables = TableParser::getSingleton();
    return tables ? tables->getItemInfoByKey(type) : nullptr;
}
std::string colouredName(int grade) {
    const EscortGrade* g = escortGrade(grade);
    return g ? std::string(g->colour) + L(g->nameKey) : std::string();
}
// An unset grade, 0 and anything above 5 all count as no offer.
bool offered(const std::optional<int>& grade) { return grade && *grade >= 1 && *grade <= 5; }

void goRecharge() {
    luashowConfirmationWindowPoint(L("str0439"), std::nullopt, L("str20030"), WIN_NULL, [](int b) { ShowFastLittleVip5TipOK(b); },
                                   [](int b) { ShowFastLittleVip5TipCancel(b); }, 1);
}

// Refresh and start share one click handler, which tells them apart by this tag.
std::shared_ptr<ZUButton> panelButton(const std::string& title, int tag) {
    auto b = newButton(ZUButton::EnumBtnType9Atlas);
    b->setTitle(title);
    b->setContentSize({SX(80), SY(28)});
    b->setAnchorPoint({0.5, 0.5});
    b->setTag(tag);
    b->luaSetSelectorOnClicked(on<&VanFood::GradeOnBtnClick>());
    return b;
}

}  // namespace

// The window is built with placeholders first and then filled from the current offer.
// GradeOnCloseWnd is registered as the close handler and drops that offer again.
void VanFood::OpenEscortInfoWnd() {
    if (!m_grade.open<&VanFood::CreateEscortWnd, &VanFood::GradeOnCloseWnd>()) return;
    GradeUpdateWindow();
}

// Builds the fixed parts of the window. Nothing here depends on the offered grade:
// GradeUpdateWindow sets the highlight, and SetButtonType and SetBottomContent fill in the price,
// the start button and the rewards.
std::shared_ptr<ZUWindow> VanFood::CreateEscortWnd() {
    auto wnd = newEscortWindow(kEscortGradeWndTag);
    const ZUSize size = wnd->getContentSize();
    // Upper panel: five cells, each with its coloured name, grade button and pedestal.
    auto upper = newPanel(1, 460, 150, 1);
    upper->setPosition(SX(10), SY(150));
    wnd->addChild(upper, 0, 1);
    for (int k = 1; k <= 5; ++k) {
        auto cell = ZUNode::node();
        cell->setContentSize({SX(92), SY(130)});
        cell->setPosition(SX(92 * (k - 1)), SY(20));
        // The cell and its grade button both take tag k, which gives the path 1-k-k that the
        // highlight and the spin look up.
        upper->addChild(cell, 0, k);
        addLabel(*cell, colouredName(k), 12, SX(46), SY(120), std::nullopt, 20)->setAnchorPoint({0.5, 0.5});
        if (auto pedestal = NewImageNode("img/new00305.pn")) {
            pedestal->setAnchorPoint({0.5, 0});
            pedestal->setPosition(SX(46), SY(10));
            cell->addChild(pedestal, 0, 10 + k);
        }
        auto b = newButton();
        b->setContentSize({SX(70), SY(60)});
        b->setAnchorPoint({0.5, 0});
        b->setPosition(SX(46), SY(30));
        b->setTitleImage(RES(escortGrade(k)->plainImage));
        b->luaSetSelectorOnClicked(on<&VanFood::onBtnFood>());
        cell->addChild(b, 1, k);
    }
    auto best = newButton();
    best->setTitleImage(RES("escort/new00843.pn"));
    best->setContentSize({SX(70), SY(60)});
    // These are the left edge and foot of the fifth cell's grade button: 92 x 4 + 46 - 35 = 379
    // and 20 + 30 = 50. The z-order of 2 puts it above the cells.
    best->setPosition(SX(92 * 4 + 11), SY(50));
    best->luaSetSelectorOnClicked(on<&VanFood::GradeOnBtnClick>());
    upper->addChild(best, 2, kBestTag);
    addLabel(*upper, L("str20126"), 11, SX(230), SY(8), color_green, 30)->setAnchorPoint({0.5, 0.5});

    auto left = newPanel(2, 140, 130, 1);
    left->setPosition(SX(10), SY(10));
    wnd->addChild(left, 0, 2);
    auto hint = getItemTextNode(L("str20113"), 0);
    hint->setColor(color_orange);
    hint->setPosition(SX(5), SY(100));
    left->addChild(hint, 0, 1);

    auto lower = newPanel(3, 180, 130, 1);
    lower->setPosition(SX(155), SY(10));
    wnd->addChild(lower, 0, 3);
    addLabel(*lower, L("str20129") + ":", 12, SX(10), SY(110), color_lightYellow, 1);
    addLabel(*lower, L("str20130") + ":", 12, SX(10), SY(90), color_lightYellow, 2);
    addLabel(*lower, L("str20128"), 12, SX(70), SY(110), std::nullopt, 11);
    addLabel(*lower, L("str20128"), 12, SX(70), SY(90), std::nullopt, 12);
    addLabel(*lower, "", 12, SX(70), SY(72), std::nullopt, 13);
    auto icon = newButton();
    icon->setContentSize({SX(40), SY(40)});
    icon->setPosition(SX(10), SY(10));
    icon->setBackgroundImage(RES("img/new00259.pn"));
    lower->addChild(icon, 0, 51);
    addLabel(*lower, L("str20131"), 12, SX(60), SY(30), color_orange, 52);
    addLabel(*lower, L("str20117"), 11, SX(60), SY(10), color_orange, 21);

    auto right = newPanel(4, 130, 130, 1);
    right->setPosition(SX(340), SY(10));
    wnd->addChild(right, 0, 4);
    // The button starts with the free title and with its price badge and label hidden;
    // SetButtonType reveals them when the refresh has to be paid.
    auto refresh = panelButton(L("str20127") + L("str0168"), kRefreshTag);
    refresh->setPosition(SX(65), SY(90));
    right->addChild(refresh, 0, kRefreshTag);
    if (auto badge = NewImageNode("img/new00544.pn")) {
        badge->setPosition(SX(70), SY(20));
        badge->setIsVisible(false);
        refresh->addChild(badge, 1, 1);
    }
    // The 10 shown here and the gold check in GradeOnBtnClick are separate numbers and must be
    // changed together.
    auto price = addLabel(*refresh, "10" + L("str0138"), 10, SX(80), SY(28), color_white, 2);
    price->setIsVisible(false);
    auto start = panelButton(L("str20125"), kStartTag);
    start->setPosition(SX(65), SY(40));
    right->addChild(start, 0, kStartTag);

    if (auto frame = NewImageNode("img/new00001.pn")) {
        frame->setPosition(size.width - SX(110), size.height - SY(28));
        wnd->addChild(frame, 1);
    }
    if (auto gold = NewImageNode("img/2001008.pn")) {
        gold->setPosition(size.width - SX(108), size.height - SY(26));
        wnd->addChild(gold, 2);
    }
    // Tag 71 is what kGoldLabel looks up when the gold is refreshed.
    addLabel(*wnd, std::to_string(heroGold()), 12, size.width - SX(80), size.height - SY(20), color_yellow, 71);
    return wnd;
}

// Brings the open window in line with the offer and the hero's gold; with the window closed it
// does nothing. An unset offer is taken as 0, which matches no cell, so all five show their plain
// picture.
void VanFood::GradeUpdateWindow() {
    if (!m_grade.isOpen()) return;
    for (int k = 1; k <= 5; ++k)
        if (auto b = m_grade.find<ZUButton>(kUpper.then({k, k})))
            b->setTitleImage(RES(k == m_nSelFoodIndex.value_or(0) ? escortGrade(k)->convoyImage : escortGrade(k)->plainImage));
    setLabel(m_grade.find<ZULabel>(kGoldLabel), std::to_string(heroGold()));
    SetButtonType();
    SetBottomContent(m_nSelFoodIndex.value_or(0));
}

// Sets the refresh and start buttons for the current offer. An unset type compares as different
// from 1, so a call without argument updates everything; type 1 leaves the paid title, the price
// and the start button as they are.
void VanFood::SetButtonType(std::optional<int> type) {
    auto refresh = m_grade.find<ZUButton>(kRefresh);
    if (refresh) {
        // While no grade is offered the guide pointer directs the player to the refresh, the step
        // needed before a start.
        if (!offered(m_nSelFoodIndex)) GuidePoint_createRightGuideNode(refresh);
        // An unset refresh type does not equal 1, so it is treated as paid.
        const bool free = m_ucRefreshType == 1u;
        if (free) {
            for (int tag : {1, 2})
                if (auto n = find(refresh, tag)) n->setIsVisible(false);
        } else if (type != 1) {
            refresh->setTitle(L("str0138") + L("str0168"));
            for (int tag : {1, 2})
                if (auto n = find(refresh, tag)) n->setIsVisible(true);
        }
    }
    // Greying start is a hint to the player; GradeOnBtnClick checks the offer again itself.
    if (type != 1)
        if (auto start = m_grade.find<ZUButton>(kStart))
            start->setButtonType(offered(m_nSelFoodIndex) ? ZUButton::EnumBtnType9Atlas : ZUButton::EnumBtnTypeAsh);
}

// Fills the lower panel for a grade. Outside 1 to 5 the time and the first reward line return to
// their placeholder text. A valid grade that the received list does not reach yet leaves the panel
// untouched.
void VanFood::SetBottomContent(int index) {
    auto time = m_grade.find<ZULabel>(kLower.then(11));
    auto first = m_grade.find<ZULabel>(kLower.then(12));
    auto second = m_grade.find<ZULabel>(kLower.then(13));
    auto itemName = m_grade.find<ZULabel>(kLower.then(52));
    if (!time || !first || !second || !itemName) return;
    if (index < 1 || index > 5) {
        time->setString(L("str20128"));
        first->setString(L("str20128"));
        return;
    }
    if (static_cast<size_t>(index) > m_stEscortList.size()) return;
    const stEscortEnvoyInfo& g = m_stEscortList[static_cast<size_t>(index - 1)];
    time->setString(std::to_string(g.nNeedTimes) + L("str20137"));
    // Merit takes the first reward line and pushes reputation to the second. With no merit, a
    // reputation of 60 goes on the first line, so that line is not left without a reward.
    bool merit = false;
    if (g.nMoneyBase > 0) {
        first->setString(std::to_string(escortMeritReward(g, heroLevel())) + L("str5171"));
        second->setString("");
        merit = true;
    }
    if (g.nAwardReputation > 0) (merit ? second : first)->setString(std::to_string(g.nAwardReputation) + L("str0193"));
    auto icon = m_grade.find<ZUButton>(kLower.then(51));
    // An item type missing from the item table is shown like no item at all.
    const ItemInfoRecord* item = g.idAwardItemtype ? itemInfo(g.idAwardItemtype) : nullptr;
    if (item) {
        if (icon) {
            icon->setBackgroundImage(RES(item->icon ? "item/" + std::to_string(item->icon) + ".jp" : std::string("img/ItemTemp.pn")));
            icon->setTag(51);
            icon->luaSetSelectorOnClicked(on<&VanFood::onItemTip>());
        }
        itemName->setString(item->name);
    } else {
        if (icon) {
            icon->setBackgroundImage(RES("img/new00259.pn"));
            // Clears the handler a previous grade with an item may have left, so a tap on the
            // empty slot opens nothing.
            icon->luaSetSelectorOnClicked({});
        }
        itemName->setString(L("str20131"));
    }
}

// Reads the offered grade at the time of the tap, so the same handler serves whichever grade is
// then on show.
void VanFood::onItemTip(int) {
    const int k = m_nSelFoodIndex.value_or(0);
    if (k >= 1 && static_cast<size_t>(k) <= m_stEscortList.size() && m_stEscortList[static_cast<size_t>(k - 1)].idAwardItemtype)
        luaLookItemType(m_stEscortList[static_cast<size_t>(k - 1)].idAwardItemtype);
}

// Floats a short message from the window's centre to its top edge. A curSel above index names that
// grade in its colour; otherwise str20148 is shown. For index 2, a curSel of 4 names grade 4 and a
// curSel of 2 does not.
void VanFood::ShowFoodEffect(int index, int curSel) {
    auto wnd = m_grade.window();
    if (!wnd) return;
    const std::string text = index >= curSel ? L("str20148") : "*3" + formatTextKey("str20149", colouredName(curSel));
    auto floating = ActionNode::newActionNode();
    const ZUSize size = wnd->getContentSize();
    floating->setPosition(size.width / 2, size.height / 2);
    auto words = getItemTextNode(text, 0);
    auto box = FrameWindow::frameWnd();
    box->setCloseBtnVisible(false);
    box->setContentSize({words->getContentSize().width + SX(20), words->getContentSize().height + SY(10)});
    box->setAnchorPoint({0.5, 0.5});
    box->addChild(words, 1, 1);
    floating->addChild(box, 0, 1);
    wnd->addChild(floating, 100, 300);
    // The floating node is set to remove itself, since nothing here keeps a handle for removing it
    // later.
    floating->setAutoRemove(true);
    floating->moveTo({size.width / 2, size.height}, 2, true);
}

// Handles the refresh, best-grade and start buttons by tag. Both refreshes are refused once grade
// 5 is offered, because there is nothing better to gain.
void VanFood::GradeOnBtnClick(int tag) {
    if (tag == kRefreshTag) {
        if (m_nSelFoodIndex == 5) {
            showMessage("*6" + L("str20136"));
            return;
        }
        auto refresh = m_grade.find<ZUButton>(kRefresh);
        auto start = m_grade.find<ZUButton>(kStart);
        // A free refresh starts the spin at once and sends the request alongside it.
        // SelectFoodType compares against the offer on each tick, so a reply may arrive while the
        // highlight is already moving.
        if (m_ucRefreshType == 1u) {
            if (refresh) {
                refresh->setTitle(L("str20150"));
                refresh->setButtonType(ZUButton::EnumBtnTypeAsh);
                refresh->removeChildByTag(kPointerTag);
            }
            if (start) start->setButtonType(ZUButton::EnumBtnTypeAsh);
            // The last spin leaves its slow interval behind, so the speed has to be put back
            // before the timer starts.
            m_fSpeed = kFirstInterval;
            startSpinTimer();
            SendRefresh();
            // Blocks taps for the length of the spin; endSpin is the counterpart that lifts it.
            OpenUnClickLayer();
            return;
        }
        if (refresh) {
            refresh->setTitle(L("str0138") + L("str0168"));
            refresh->setButtonType(ZUButton::EnumBtnType9Atlas);
        }
        // A paid refresh sends its request without a spin. Exactly 10 gold is enough.
        if (heroGold() >= 10) SendRefresh();
        else goRecharge();
    } else if (tag == kBestTag) {
        if (m_nSelFoodIndex == 5) {
            showMessage("*6" + L("str20136"));
            return;
        }
        if (heroGold() < 100) {
            goRecharge();
            return;
        }
        luashowConfirmationWindow(L("str20142"), WIN_YES_NO, on<&VanFood::returnRefreshEscort>());
        // Notes which question is open, so that returnRefreshEscort acts on an answer to this one.
        m_nReturnType = 2;
    } else if (tag == kStartTag) {
        // Checked before the window closes, because GradeOnCloseWnd clears the offered grade.
        if (!offered(m_nSelFoodIndex)) {
            showMessage(L("str20128"));
            return;
        }
        m_grade.close();
        SendStartEscort();
        UpdateBottomTime();
    }
}

// Asks for the best grade when the answer is button 1 and the pending question is the one with
// mark 2. The mark is cleared on any answer, so a later one finds no question waiting and sends
// nothing.
void VanFood::returnRefreshEscort(int tag) {
    if (tag == 1 && m_nReturnType == 2) {
        if (auto refresh = m_grade.find<ZUButton>(kRefresh)) refresh->removeChildByTag(kPointerTag);
        SendRefreshMax();
    }
    m_nReturnType.reset();
}

void VanFood::onBtnFood(int tag) {
    // CreateGradeTip indexes the list without a check of its own, so the range is settled here.
    // Before the grade list arrives no tip opens.
    if (!m_grade.isOpen() || tag < 1 || static_cast<size_t>(tag) > m_stEscortList.size()) return;
    m_gradeTip.open<&VanFood::CreateGradeTip>(Screen::How::Popup, tag);
}

// Builds two text blocks side by side, the captions on the left and the values on the right. The
// item's caption and its value depend on the same table lookup, so they appear or stay away
// together.
std::shared_ptr<ZUWindow> VanFood::CreateGradeTip(int tag) {
    const stEscortEnvoyInfo& g = m_stEscortList[static_cast<size_t>(tag - 1)];
    const ItemInfoRecord* item = g.idAwardItemtype ? itemInfo(g.idAwardItemtype) : nullptr;
    std::string names = "*5" + L("str20129") + ":_*5" + L("str20130") + ":_ ";
    if (item) names += "_*5" + L("str20114") + ":";
    std::string values = "*5" + std::to_string(g.nNeedTimes) + L("str20137");
    if (g.nMoneyBase > 0) values += "_*5" + std::to_string(escortMeritReward(g, heroLevel())) + L("str5171");
    if (g.nAwardReputation > 0) values += "_*5" + std::to_string(g.nAwardReputation) + L("str0193");
    if (item) values += "_*5" + item->name;
    auto pop = ZUWindow::window();
    pop->setContentSize({SX(260), SY(120)});
    if (const EscortGrade* grade = escortGrade(tag))
        if (auto image = NewImageNode(grade->convoyImage)) {
            image->setPosition(SX(10), SY(30));
            pop->addChild(image, 0, 1);
        }
    auto left = getItemTextNode(names, 0);
    left->setPosition(SX(90), SY(20));
    pop->addChild(left, 0, 2);
    auto right = getItemTextNode(values, 0);
    right->setPosition(SX(160), SY(20));
    pop->addChild(right, 0, 3);
    return pop;
}

// ---- the spin of a free refresh

void VanFood::startSpinTimer() {
    // Starts the ticks of SelectFoodType at the current interval; SelectFoodType calls it again
    // after changing the speed.
    m_grade.every<&VanFood::SelectFoodType>(m_spinTimer, m_fSpeed.value_or(kFirstInterval));
}

void VanFood::stopSpinTimer() { m_spinTimer.cancel(); }

// One tick of the spin: moves the highlight one cell on, counts laps, slows down from the third
// lap and stops on the offered grade. Starting with no cell lit, ticks 1 to 10 keep the interval
// at 0.05, and ticks 11 to 15 raise it to about 0.15, 0.25, 0.35, 0.45 and 0.55. With grade 2
// offered, the spin then passes cell 1 and ends on tick 17.
void VanFood::SelectFoodType() {
    if (!m_grade.find<ZUNode>(kUpper)) return;
    const int p = m_nCurFoodIndex.value_or(0);
    int r = m_nCurTurn.value_or(1);
    int q = p + 1;
    // Stepping past the fifth cell wraps to the first and begins a new lap.
    if (q > 5) {
        q = 1;
        ++r;
    }
    // On the very first tick p is 0 and there is no lit cell to put out.
    if (p >= 1 && p <= 5)
        if (auto b = m_grade.find<ZUButton>(kUpper.then({p, p}))) b->setTitleImage(RES(escortGrade(p)->plainImage));
    if (auto b = m_grade.find<ZUButton>(kUpper.then({q, q}))) b->setTitleImage(RES(escortGrade(q)->convoyImage));
    m_nCurFoodIndex = q;
    m_nCurTurn = r;
    // The first two laps run at full speed whatever the offer is, so the spin does not end early
    // on a quick reply.
    if (r < 3) return;
    double speed = m_fSpeed.value_or(kFirstInterval);
    if (speed < 0.5) speed += 0.1;
    m_fSpeed = speed;
    // The timer keeps the interval it was started with, so a changed speed takes effect through a
    // new start. This comes before the stop checks: endSpin cancels the timer, and a start after
    // it would set the spin going again.
    startSpinTimer();
    if (q == m_nSelFoodIndex && speed >= 0.5) endSpin(true);
    else if (q != m_nSelFoodIndex && r > 6) endSpin(false);
}

// Undoes what the free refresh locked: restores the buttons, stops the ticks, shows the rewards
// and lifts the tap block. The prompt is for a spin that landed on the offered grade.
void VanFood::endSpin(bool prompt) {
    if (auto refresh = m_grade.find<ZUButton>(kRefresh)) {
        refresh->setTitle(L("str0138") + L("str0168"));
        refresh->setButtonType(ZUButton::EnumBtnType9Atlas);
    }
    if (auto start = m_grade.find<ZUButton>(kStart)) start->setButtonType(ZUButton::EnumBtnType9Atlas);
    // Index 0 is below any real grade, so landing on one produces the message that names it.
    if (prompt) ShowFoodEffect(0, m_nSelFoodIndex.value_or(0));
    stopSpinTimer();
    SetBottomContent(m_nSelFoodIndex.value_or(0));
    // The free refresh is used up, so the price appears beside the paid title set above.
    if (auto refresh = m_grade.find<ZUButton>(kRefresh))
        for (int tag : {1, 2})
            if (auto n = find(refresh, tag)) n->setIsVisible(true);
    // The next spin must count its laps from the start. The lit cell's index is kept, so that the
    // next spin moves on from it and puts it out.
    m_nCurTurn.reset();
    CloseUnClickLayer();
}

// Forgets the offer, the refresh kind and the spin's progress, so that a later opening does not
// show or start a grade left from this one.
void VanFood::GradeOnCloseWnd() {
    m_nCurFoodIndex.reset();
    m_ucRefreshType.reset();
    m_nSelFoodIndex.reset();
    m_nCurTurn.reset();
    m_fSpeed.reset();
}
