// The reward hall window 11003: the award list, the tab control over the three pages (awards,
// titles, achievements; one list box shown at a time), the month-card stamina and invitation-code
// gift panels, and the close, which tells the server that the title and achievement views closed.
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
#include "layer/gift/hall_module.h"
#include "layer/relation/relation.h"

#include <array>
#include <string>

namespace hall {

namespace {

constexpr TagPath kAwardListPath{kAwardListTag}, kTitleListPath{kTitleListTag}, kAchieveListPath{kAchieveListTag};
// multiAction takes a child with this tag off the tab control, whichever page was chosen.
constexpr int kTabHintTag = 1000;
// On a client below this version multiAction moves the tab control from page 1 or 2 back to page
// 0.
constexpr int kPagesVersion = 340;
constexpr int kMonthCardPanel = 2, kInvitationPanel = 3;
constexpr int kNormalLook = 1;
constexpr const char* kTitleImage = "1.6/wenzi/new00890.png";
constexpr std::array<const char*, 3> kPageTitles = {"2.0/name/new01025.png", "2.0/name/new01023.png",
                                                    "2.0/name/new01024.png"};
constexpr const char* kPanelPicture = "MainInterfaceImg/5036.png";

// createIosGifeNode tests furtherText alone for null, so a new panel has to fill the other fields.
struct Panel {
    const char* name;
    const char* progress;  // a text key, or the text itself
    const char* rewardImage;
    const char* rewardText;
    const char* furtherText;  // null for none
    const char* button;
};
constexpr Panel kMonthCard{"str3455", "0 / 1", "img/2001005.png", "str9188", "str3456", "str30040"};
constexpr Panel kInvitation{"str3471", "str3472", "item/2005005.jpg", "str30125", nullptr, "str3473"};

}  // namespace

// Returns null when the window can't be had. Everything after that is optional: a missing node, or
// a picture that resolves to empty text, is skipped and the rest is still set up.
std::shared_ptr<ZUWindow> GetPriceModule::initControl() {
    auto wnd = ZUFunction::getUiById(GETPRICE_WND_TAG);
    if (!wnd) return nullptr;
    wnd->setTag(GETPRICE_WND_TAG);
    if (const std::string& image = RES(kTitleImage); !image.empty()) wnd->setTitleWithImage(image);
    if (auto tabs = find<ZUMultiPage>(wnd, kTabsTag)) {
        // The position in kPageTitles is the page index, so its order has to match the cases in
        // multiAction: awards at 0, titles at 1, achievements at 2.
        for (int page = 0; page < static_cast<int>(kPageTitles.size()); ++page)
            if (const std::string& image = RES(kPageTitles[static_cast<size_t>(page)]); !image.empty())
                tabs->setTitleAtPage(page, image);
        tabs->luaSetSelectorOnPageSelected(on<&GetPriceModule::multiAction>());
    }
    for (int tag : {kTitleCountTag, kAchieveCountTag})
        if (auto label = find<ZULabel>(wnd, tag)) label->setFont(DEFAULT_FONT_NAME(), F(12));
    return wnd;
}

void GetPriceModule::showGetPriceWnd() { m_screen.open<&GetPriceModule::initControl, &GetPriceModule::releaseControl>(); }

// Runs when the tab control reports a page. It looks the window up again instead of keeping a
// pointer, so a call with the window gone does nothing.
void GetPriceModule::multiAction() {
    auto wnd = getCurentSceneWindow(GETPRICE_WND_TAG);
    if (!wnd) return;
    auto tabs = find<ZUMultiPage>(wnd, kTabsTag);
    if (!tabs) return;
    // This stands before the comparison below, so choosing the page already on show also removes
    // the child.
    if (tabs->getChildByTag(kTabHintTag)) tabs->removeChildByTag(kTabHintTag, true);
    const int page = tabs->selectedPageIndex();
    // releaseControl puts the index back to 0, so choosing page 0 first after a reopening returns
    // here without a refresh.
    if (GetPrice_currentTabIndex == page) return;
    GetPrice_currentTabIndex = page;
    switch (page) {
    // The list kind is the page index plus one, so page 0 shows kind 1. The other two cases send a
    // request and leave the list boxes as they are.
    case 0:
        chooseTitleButton(1);
        GetPrice::refreshWnd();
        break;
    case 1:
        if (CLIENT_VERSION() < kPagesVersion) tabs->selectPageWithIndex(0);
        GetPrice::SendGetPriceTitle();
        break;
    case 2:
        if (CLIENT_VERSION() < kPagesVersion) tabs->selectPageWithIndex(0);
        GetPrice::SendGetAchieve();
        break;
    default: break;
    }
}

// Shows the list of the given kind and hides the other two. Kind 2 makes i = 1 match, so the title
// list appears. A kind outside 1 to 3 changes nothing, which keeps a bad value from hiding all
// three.
void GetPriceModule::chooseTitleButton(int kind) {
    if (kind < 1 || kind > 3) return;
    const std::array<const TagPath*, 3> lists = {&kAwardListPath, &kTitleListPath, &kAchieveListPath};
    for (size_t i = 0; i < lists.size(); ++i)
        if (auto list = m_screen.find<ZUListBox>(*lists[i])) list->setIsVisible(static_cast<int>(i) + 1 == kind);
}

// Builds either panel from its Panel record. Kinds other than 2 and 3 give null, so the caller has
// to check the result.
NodePtr GetPriceModule::createIosGifeNode(int kind) {
    const Panel* panel = kind == kMonthCardPanel ? &kMonthCard : kind == kInvitationPanel ? &kInvitation : nullptr;
    if (!panel) return nullptr;
    auto row = newRowFrame(kPanelPicture);
    addRowTexts(*row, L(panel->name), L(panel->progress));
    ZUNode& content = addRowContent(*row);
    if (auto image = addImageAt(content, panel->rewardImage, 0, {10, 10}, {40, 40})) image->setScale(0.6);
    addLabel(content, L(panel->rewardText), 10, 55, 30, color_white)->setAnchorPoint({0, 0.5});
    if (panel->furtherText) addLabel(content, L(panel->furtherText), 13, 55, 12, color_white)->setAnchorPoint({0, 0.5});
    // Naming ClickHandler in the first branch gives both branches one type. A third panel needs
    // its own case here, since whatever isn't the month card gets the invitation handler.
    ClickHandler press = panel == &kMonthCard ? ClickHandler{on<&GetPriceModule::onGiftOfCutWillClick>()}
                                              : on<&GetPriceModule::onGiftOfFriendGeneralizeClick>();
    addRowButton(*row, L(panel->button), kNormalLook, std::move(press));
    return row;
}

void GetPriceModule::onGiftOfCutWillClick() { Request(_MSG_GIFTINFO, GIFTINFO_WUTWILL_TIRED).send(); }

void GetPriceModule::onGiftOfFriendGeneralizeClick() { friendGeneralize_requestFriendGeneralizeWndMsg(); }

void GetPriceModule::SendCloseGetPriceWnd() { Request(_MSG_ACHIEVEMENT_TITLE, TITLE_ACTION_CLOSE_TITLE_VIEW).send(false); }

// Runs as the window's release step. Both notices go out whichever page was on show, as the page
// isn't checked, and the index returns to 0 for the next opening.
void GetPriceModule::releaseControl() {
    GetPrice_currentTabIndex = 0;
    SendCloseGetPriceWnd();
    GetPrice::SendCloseAchieveWnd();
    wndCloss();
}

}  // namespace hall

// Entry for callers that don't hold the module; without a module the call does nothing.
void GetPrice::showGetPriceWnd() {
    if (auto* m = hall::module()) m->showGetPriceWnd();
}

void GetPrice::chooseTitleButton(int kind) {
    if (auto* m = hall::module()) m->chooseTitleButton(kind);
}
