/*
 * Runs the window in which a player looks at another player and his partners. sendData asks for a
 * look, recvData collects the figures of one or more parts, and the last part opens the window
 * through Window, newView and initControl. From then on the window works on m_figures, its own
 * copy, so a later look may empty ViewOtherAll while it is open. Tab presses go to ChangeView, and
 * figure changes from the list or the page box meet in showFigure; both use flag, BaseOrSkill and
 * m_mark_click to decide what appears. Closing the window runs releaseControl, which clears the
 * collected state.
 */
#include "layer/player/view_play_info.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/guide/guide.h"
#include "layer/player/player.h"
#include "layer/player/view_parts.h"
#include "layer/relation/relation.h"

#include <algorithm>

LAYER_MODULE_NAMED(PlayerView, "ViewPlayInfo");

namespace {

constexpr int kLookLevel = 30;           // the level from which a player may look at another
constexpr const char* kLookLockedKey = "str0510";
constexpr const char* kMoreLockedKey = "str9236";
constexpr int kMoreTabVersion = 345;
constexpr const char* kTitleImage = "img/new00574.png";
constexpr const char* kTabChosenImage = "kernal/multi-page-large-current.pn";
constexpr const char* kTabOtherImage = "kernal/multi-page-large-other.pn";
constexpr const char* kFriendTitleImage = "img/new00506.png";
constexpr const char* kMasterTitleImage = "2.8/shitu/new2817.pn";
constexpr const char* kApprenticeTitleImage = "2.8/shitu/new2818.pn";
constexpr const char* kRowMarkedImage = "img/new00016.png";
constexpr const char* kRowImage = "img/new00015.png";

// The tabs, left to right, with their title images and the tab each shows.
struct Tab {
    int tag;
    const char* title;
    ViewTab shows;
};
constexpr Tab kTabs[] = {
    {kBaseTabTag, "img/new00010.png", kTabBase},
    {kSkillTabTag, "img/new00324.png", kTabSkills},
    {kSoulTabTag, "img/new00681.png", kTabSouls},
    {kMoreTabTag, "2.2/wenzi/new01135.png", kTabMore},
};

// The master rules.
constexpr int kMasterLevel = 30;     // the asker's level from which he may ask
constexpr int kMasterLead = 20;      // the levels the master stands above him at least
constexpr const char* kMasterLowKey = "strwira00035";
constexpr const char* kHasMasterKey = "strwira00033";
constexpr const char* kMasterCloseKey = "strwira00034";
constexpr const char* kMasterAskKey = "strwira00032";  // one placeholder, filled with a blank
constexpr const char* kApprenticeKey = "str30513";

// Layout, design units.
constexpr double kTabY = 286, kTabX = 70, kTabStep = 80, kTabWidth = 78, kTabHeight = 28;
constexpr double kListX = 8, kListY = 150, kListWidth = 56, kRowHeight = 32;
constexpr double kActionX = 8, kActionWidth = 56, kActionHeight = 26;
constexpr double kMasterY = 104, kApprenticeY = 72, kFriendY = 40;
constexpr double kRowLabelSize = 12;

// Looked up at each use, and the result can be null, so callers test it before going on.
PlayerView* module() { return layerModule<PlayerView>(); }

// A row's tag in the list is its figure number. If the row has no background, or the image does
// not resolve, the row keeps its present look.
void setRowMark(const ZUWindow& wnd, int k, const std::string& image) {
    auto list = find<ZUListBox>(&wnd, kFigureListTag);
    NodePtr row = find(list, k);
    auto background = find<ZUImage>(row, kRowBackgroundTag);
    if (!background) return;
    if (const std::string path = RES(image); !path.empty()) background->setImage(path);
}

}  // namespace

void PlayerView::load() {
    definePlayerInfoNames();
}

// ---- the look

void PlayerView::sendData(uint32_t idUser, uint32_t idEudemon, std::string_view name) {
    Hero* hero = Hero::getSingleton();
    // Refused before anything is touched: the figures of an earlier look stay collected, in
    // contrast to a look that passes the level check. Without a hero the notice is the same.
    if (!hero || hero->getLeval() < kLookLevel) {
        showMessage(L(kLookLockedKey));
        return;
    }
    Request look(_MSG_PLAYERINFO, OTHERPLAYDATA_CHECK);
    if (look) {
        look.u32(idUser).u32(idEudemon).str(name).send(false);
        showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
        // The wait begins only after a request has gone out; recvData ends it with the last part.
        SHOW_WAIT();
    }
    // A new look starts from nothing, asked or not; the ids of the last part stay until the next.
    ViewOtherAll.stOtherBase.clear();
    ViewOtherAll.ucAmount = 0;
    m_relo_id.clear();
}

// A look may arrive in several parts, and each whole part adds to what is there: parts of 2 and 1
// figures leave a count of 3. The list is emptied by sendData or by closing the window, not here.
void PlayerView::recvData(ZUDataTransStream& dt, bool isLast) {
    ViewOtherPart part = ViewOtherPart::initWithStream(dt);
    if (part.whole) {
        ViewOtherAll.idUser = part.idUser;
        ViewOtherAll.idEudemon = part.idEudemon;
        // Counted as read, so that the count always matches the records (a cut part carries fewer).
        ViewOtherAll.ucAmount = ViewOtherAll.ucAmount.value_or(0) + static_cast<uint32_t>(part.figures.size());
        for (stViewOtherAll& f : part.figures) {
            // The id and the record are appended as a pair, so both lists keep the same order; the
            // id is taken before the record is moved away.
            m_relo_id.push_back(f.idObj);
            ViewOtherAll.stOtherBase.push_back(std::move(f));
        }
    }
    // This is reached for a cut last part too, so the figures that came earlier are still shown
    // and the waiting indicator does not stay up.
    if (!isLast) return;
    Window();
    CLOSE_WAIT();
}

void PlayerView::Window() {
    // Any window of the tag keeps the view from opening; an open view keeps its figure and tab.
    m_screen.open<&PlayerView::newView>(Screen::How::Push);
}

// A new view starts on the first figure's base tab.
std::shared_ptr<ZUWindow> PlayerView::newView() {
    flag = 0;
    BaseOrSkill = kTabBase;
    return initControl();
}

void PlayerView::wndCloss() {
    flag.reset();
    BaseOrSkill.reset();
    // 0 means that the partners' pages are not built yet. Without this reset the next window would
    // never build them, since showFigure calls addBoss only at 0.
    m_Value = 0;
    ViewOtherAll = {};
    m_figures.clear();
    m_lookedAt.reset();
}

// Runs when the window closes. m_mark_click and m_sendrelo are not cleared on this way;
// initControl sets both anew for the next window.
void PlayerView::releaseControl() {
    wndCloss();
    m_relo_id.clear();
}

std::shared_ptr<ZUWindow> PlayerView::initControl() {
    // The look has nobody to show: no window (nothing would read a figure that is not there).
    if (ViewOtherAll.stOtherBase.empty()) return nullptr;
    // Every image the window cannot do without is resolved before the first node is made, so a
    // missing one gives no window instead of a half-built one. The title image is not among them:
    // without it the window opens untitled.
    const std::string chosen = RES(kTabChosenImage), other = RES(kTabOtherImage);
    const std::string friendTitle = RES(kFriendTitleImage);
    std::string titles[std::size(kTabs)];
    for (size_t i = 0; i < std::size(kTabs); ++i) titles[i] = RES(kTabs[i].title);
    if (chosen.empty() || other.empty() || friendTitle.empty() ||
        std::any_of(std::begin(titles), std::end(titles), [](const std::string& t) { return t.empty(); }))
        return nullptr;

    auto wnd = ZUWindow::window();
    wnd->setTag(kPlayerViewTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->luaSetSelectorOnClose(on<&PlayerView::releaseControl>());
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);

    for (size_t i = 0; i < std::size(kTabs); ++i) {
        auto tab = ZUButton::button();
        // The base tab starts as the chosen one, in step with newView, which sets BaseOrSkill to
        // kTabBase.
        tab->setBackgroundImage(kTabs[i].tag == kBaseTabTag ? chosen : other);
        tab->setTitleImage(titles[i]);
        tab->setContentSize({SX(kTabWidth), SY(kTabHeight)});
        // The tabs stand at x = 70, 150, 230 and 310; with a width of 78 and a step of 80 there
        // are 2 units between them.
        tab->setPosition(SX(kTabX + kTabStep * static_cast<double>(i)), SY(kTabY));
        tab->luaSetSelectorOnClicked(on<&PlayerView::ChangeView>());
        wnd->addChild(tab, 0, kTabs[i].tag);
    }
    auto friendButton = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    friendButton->setTitleImage(friendTitle);
    friendButton->luaSetSelectorOnClicked(on<&PlayerView::Addfriend>());
    struct Action {
        std::shared_ptr<ZUButton> button;
        int tag;
        double y;
    };
    const Action actions[] = {
        {newImageTitledButton(kMasterTitleImage, [](int) { ViewPlayInfo::onClickTeacherBtn(); }), kMasterButtonTag, kMasterY},
        {newImageTitledButton(kApprenticeTitleImage, [](int) { ViewPlayInfo::onClickStudentBtn(); }), kApprenticeButtonTag,
         kApprenticeY},
        {friendButton, kFriendButtonTag, kFriendY},
    };
    for (const Action& a : actions) {
        a.button->setContentSize({SX(kActionWidth), SY(kActionHeight)});
        a.button->setPosition(SX(kActionX), SY(a.y));
        wnd->addChild(a.button, 0, a.tag);
    }

    m_mark_click = kMoreNone;
    // The window shows the figures of the look as it stands now, at most four.
    const auto& all = ViewOtherAll.stOtherBase;
    // A copy, not a reference: sendData clears the collected records even while this window is
    // open. It has to be filled before the builders below run, as BoxView reads its rows from it.
    m_figures.assign(all.begin(), all.begin() + std::min<size_t>(all.size(), kMaxFigures));
    m_lookedAt = ViewOtherAll.idUser;
    // front() needs at least one figure, which the check at the top of the function guarantees.
    m_sendrelo = m_figures.front().idObj;

    BoxView(*wnd);
    LeftView(*wnd);
    RightView(*wnd);
    SkillView(*wnd);
    Soul(*wnd);
    return wnd;
}

// Builds the list of figures at the left. Its height is that of four rows, 4 * 32 = 128, even when
// fewer figures are there.
void PlayerView::BoxView(ZUWindow& wnd) {
    const double height = kRowHeight * kMaxFigures;
    auto list = ZUListBox::boxWithWidthHeight(SX(kListWidth), SY(height));
    list->setPosition(SX(kListX), SY(kListY));
    // The callback passes on the row's tag, which is the figure number set below, so showFigure
    // can use it directly as an index into m_figures.
    list->luaSetSelectorOnItemSelected([](int, int itemTag, int) {
        if (auto* m = module()) m->ListBoxCheck(itemTag);
    });
    const Hero* hero = Hero::getSingleton();
    for (int k = 0; k < figureCount(); ++k) {
        const stViewOtherAll& f = m_figures[static_cast<size_t>(k)];
        const ZUColor colour = nameColourOf(hero, f.usLev);
        auto row = ZUNode::node();
        row->setContentSize({SX(kListWidth), SY(kRowHeight)});
        row->setTag(k);
        if (auto background = ZUImage::imageWithFile(k == 0 ? kRowMarkedImage : kRowImage))
            row->addChild(background, 0, kRowBackgroundTag);
        addLabel(*row, f.szName, kRowLabelSize, 4, 17, colour, kRowNameTag);
        addLabel(*row, "LV." + std::to_string(f.usLev), kRowLabelSize, 4, 3, colour, kRowLevelTag);
        list->addItem(row);
    }
    wnd.addChild(list, 0, kFigureListTag);
}

// Goes through all four places, whether or not a figure fills them, and skips panels that are not
// there. For figure 2 these are tags 2, 22 and 32. With rows set, the row marks are taken away as
// well; a tab change leaves them, since the figure stays the same.
void PlayerView::hideFigurePanels(const std::shared_ptr<ZUWindow>& wnd, bool rows) {
    for (int k = 0; k < kMaxFigures; ++k) {
        for (int tag : {k, kSkillPanelBase + k, kSoulPanelBase + k})
            if (NodePtr panel = find(wnd, tag)) panel->setIsVisible(false);
        if (rows) setRowMark(*wnd, k, kRowImage);
    }
}

void PlayerView::ChangeView(int tag) {
    auto wnd = window();
    if (!wnd) return;
    const Tab* pressed = nullptr;
    for (const Tab& t : kTabs) {
        // All tabs are looked for before anything changes. The loop at the end relies on this, as
        // it uses the found buttons without another check.
        if (!find<ZUButton>(wnd, t.tag)) return;
        if (t.tag == tag) pressed = &t;
    }
    const std::string chosen = RES(kTabChosenImage), other = RES(kTabOtherImage);
    if (!pressed || chosen.empty() || other.empty()) return;
    // The version gate comes before the first change, so a refused press leaves the tab, its panel
    // and the button images as they were.
    if (tag == kMoreTabTag && CLIENT_VERSION() < kMoreTabVersion) {
        showMessage(L(kMoreLockedKey));
        return;
    }
    // The more panel goes at every tab change, even from the more tab to itself; in that case
    // other_chick brings the menu back at the end.
    wnd->removeChildByTag(kMorePanelTag);
    BaseOrSkill = pressed->shows;
    // Without this a figure chosen under the menu would repeat the request of the view opened
    // before. The other tabs may leave the old value, because showFigure looks at it only under
    // the more tab.
    if (tag == kMoreTabTag) m_mark_click = kMoreNone;
    hideFigurePanels(wnd, false);
    const int shown = flag.value_or(0);
    // Indexed by the tab's own value, so the order must match ViewTab: base, skills, souls. The
    // more tab has no entry and is excluded by the test below. Skills for figure 2 give 20 + 2 =
    // 22.
    const int panelBase[] = {0, kSkillPanelBase, kSoulPanelBase};
    if (pressed->shows != kTabMore)
        if (NodePtr panel = find(wnd, panelBase[pressed->shows] + shown)) panel->setIsVisible(true);
    for (const Tab& t : kTabs)
        find<ZUButton>(wnd, t.tag)->setBackgroundImage(t.tag == tag ? chosen : other);
    if (tag == kMoreTabTag) other_chick();
}

// The common way for a figure chosen in the list and one reached by paging. The state is updated
// first and the panel or more view follows, so that these already work with the new figure.
void PlayerView::showFigure(int i, bool scrollBox) {
    auto wnd = window();
    // Only the figures the window was built with can be shown.
    if (!wnd || i < 0 || i >= figureCount()) return;
    // The partners' pages are built at the first change of figure, once per window, and before the
    // box is scrolled, so that the page to scroll to exists.
    if (m_Value == 0) {
        addBoss();
        m_Value = 1;
    }
    flag = i;
    hideFigurePanels(wnd, true);
    m_sendrelo = m_figures[static_cast<size_t>(i)].idObj;
    // Page i begins at i * 202 design units, so figure 3 is at 606. When the box itself moved
    // there is nothing to scroll.
    if (scrollBox)
        if (auto box = m_screen.at<ZUPageScrollBox>(kViewPageBox)) box->setOffset({SX(kPageWidth * i), 0});
    switch (BaseOrSkill.value_or(kTabBase)) {
        case kTabBase:
        case kTabSkills:
        case kTabSouls: {
            const int base[] = {0, kSkillPanelBase, kSoulPanelBase};
            if (NodePtr panel = find(wnd, base[*BaseOrSkill] + i)) panel->setIsVisible(true);
            break;
        }
        // Under the more tab the view chosen last is asked again for the new figure. With
        // kMoreNone the menu is showing and nothing happens.
        default:
            switch (m_mark_click) {
                case kMoreSoulJade: add_click_soul(); break;
                case kMoreWings: add_wing_soul(); break;
                case kMoreLegion: add_click_junt(); break;
                case kMoreMount: add_click_mount(); break;
                default: break;
            }
            break;
    }
    // The view may have closed on the way (a more action's tab switch keeps it open).
    if (auto still = window()) setRowMark(*still, i, kRowMarkedImage);
}

void PlayerView::ListBoxCheck(int itemTag) { showFigure(itemTag, true); }

void PlayerView::PageBoxLeftCheck() {
    auto box = m_screen.at<ZUPageScrollBox>(kViewPageBox);
    if (!box) return;
    // The box has already moved, so false keeps showFigure from setting its offset again.
    showFigure(box->getPageIndex(), false);
}

void PlayerView::Addfriend() {
    if (!m_lookedAt || m_figures.empty()) return;
    // The first record stands for the player himself, so its name goes with his id.
    gAddFriend(*m_lookedAt, m_figures.front().szName);
}

// The tag is used as the item's id. The cast brings back an id above 2147483647 that became
// negative in the signed tag.
void PlayerView::ViewResName(int tag) {
    if (ItemProcessor* bag = ItemProcessor::getSingleton()) bag->sendLookOtherItem(static_cast<uint32_t>(tag));
}

// The rules are tried in order and the first that fails gives the one notice: the asker's own
// level, a master he already has, then the lead. At level 40 a master of 59 is refused and one of
// 60 accepted. hisLevel stays 0 when no record has type 1, and the lead is then not checked.
// Nothing is sent here; that waits for the answer to the question.
void PlayerView::onClickTeacherBtn() {
    const int64_t masters = Master::getTeacherNumber();
    int hisLevel = 0;
    for (const stViewOtherAll& f : m_figures)
        if (f.ucObjType == 1) hisLevel = f.usLev;  // the last record of the player counts
    const Hero* hero = Hero::getSingleton();
    // Without a hero the level is 0, which ends at the first rule.
    const int ownLevel = hero ? hero->getLeval() : 0;
    if (ownLevel < kMasterLevel) {
        showMessage(L(kMasterLowKey));
    } else if (masters >= 1) {
        showMessage(L(kHasMasterKey));
    } else if (hisLevel > 0 && hisLevel - ownLevel < kMasterLead) {
        showMessage(L(kMasterCloseKey));
    } else {
        luashowConfirmationWindow(formatTextKey(kMasterAskKey, " "), WIN_YES_NO,
                                  [](int pressed) { ViewPlayInfo::onclickSureTeacherBtn(pressed); });
    }
}

void PlayerView::onclickSureTeacherBtn(int tag) {
    // Copied before the close, because closing the view runs releaseControl and that empties
    // m_lookedAt.
    const std::optional<uint32_t> master = m_lookedAt;
    // The master-finding window, the relations' own.
    if (ControllerPtr finding = getCurentSceneWindowController(kMasterFindingWndTag)) removeWindowCtrl(finding);
    // Closes the view through its own screen and not by tag, since another window may carry the
    // same tag. Both windows go for either answer; only 1 goes on to the request.
    m_screen.close();
    if (tag != 1 || !master) return;
    Request(_MSG_TEACHER_STUDENT, ACTION_REQUEST_GET_TEACHER).u32(*master).send();
}

void PlayerView::onClickStudentBtn() { showMessage(L(kApprenticeKey)); }

// ---- globals

void ViewPlayInfo_sendData(uint32_t playerId, uint32_t partnerId, std::string_view name) {
    // The free functions and the ViewPlayInfo statics below find the module at the time of the
    // call and do nothing without it.
    if (auto* m = module()) m->sendData(playerId, partnerId, name);
}

void ViewPlayInfo_recvData(ZUDataTransStream& dt, bool isLast) {
    if (auto* m = module()) m->recvData(dt, isLast);
}

void get_fun_ChangeView(int tag) {
    if (auto* m = module()) m->ChangeView(tag);
}

// Goes straight to initControl, so flag and BaseOrSkill are not set as in newView, and the window
// is returned without being pushed. Without a module the result is null.
std::shared_ptr<ZUWindow> ViewPlayInfo::initControl() {
    auto* m = module();
    return m ? m->initControl() : nullptr;
}

void ViewPlayInfo::onClickTeacherBtn() {
    if (auto* m = module()) m->onClickTeacherBtn();
}

void ViewPlayInfo::onclickSureTeacherBtn(int tag) {
    if (auto* m = module()) m->onclickSureTeacherBtn(tag);
}

void ViewPlayInfo::onClickStudentBtn() {
    if (auto* m = module()) m->onClickStudentBtn();
}

// This and the two functions after it receive a record that is already decoded and pass it on by
// reference.
void other_click_soul(const stPlayersoulInfo& record) {
    if (auto* m = module()) m->other_click_soul(record);
}

void other_click_junt(const stPlayerttMsg_Info5Info& record) {
    if (auto* m = module()) m->other_click_junt(record);
}

void wings_show(const stPlayerstEquipWingInfoInfo& record) {
    if (auto* m = module()) m->wings_show(record);
}
