/*
 * Runs the account window: its outer tabs, the inner settings panels and the saving of what the
 * player chooses there. The Screen in m_screen builds the window through accountWindow, calls
 * setWindowAttribute on its events and runs AccountWndClose as its close handler. Outer tab titles
 * and haveUserControllerFlag are set together, and the flag later decides what a tab does. Sound
 * choices take effect and are saved at each click. The display count takes effect at once but is
 * saved on closing, and the light choice is both saved and passed on only then. Handlers look
 * their boxes up by path each time, so a box that is gone makes them do nothing.
 */
#include "layer/login/settings_window.h"

#include "host/game/battle_message.h"
#include "host/game/login.h"
#include "host/game/lookface.h"
#include "host/game/sound.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/global_define.h"
#include "layer/framework/host_answers.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/login/account.h"
#include "layer/login/notices.h"
#include "layer/login/privacy.h"
#include "layer/login/settings_files.h"
#include "layer/login/user_centre.h"
#include "layer/login/welcome.h"

#include <iterator>

LAYER_MODULE(AccountController);

namespace {

constexpr const char* kWindowTitleImage = "img/new00651.png";

// Paths below the window.
constexpr TagPath kOuterTabs{"1"};
// Tag 107 below tag 1: the inner tabs sit inside the outer ones.
constexpr TagPath kInnerTabs{"1-107"};
constexpr TagPath kMuteBoxPath = kSoundPanelPath.then(kMuteBoxTag);
constexpr TagPath kMusicBoxPath = kSoundPanelPath.then(kMusicBoxTag);
constexpr TagPath kGameSoundBoxPath = kSoundPanelPath.then(kGameSoundBoxTag);
constexpr TagPath kKeyboard1BoxPath = kSoundPanelPath.then(kKeyboard1BoxTag);
constexpr TagPath kKeyboard2BoxPath = kSoundPanelPath.then(kKeyboard2BoxTag);
constexpr TagPath kLightBoxPath = kSoundPanelPath.then(kLightBoxTag);
constexpr TagPath kPrivacyBoxPath = kSoundPanelPath.then(kPrivacyBoxTag);

// Outer tab titles.
constexpr const char* kFunctionsImage = "img/new00650.png";
constexpr const char* kUserCentreImage = "img/new00649.png";
constexpr const char* kBackToLoginImage = "img/new00698.png";
constexpr const char* kCommunityImage = "img/new00697.png";

// Channel builds below client version 326, by app-name marker (the first match decides).
struct OldChannelRow {
    const char* marker;
    int flag;
    const char* tab1Image;
    bool extraPage;  // an empty page is appended and tab 2 goes back to login
};
constexpr OldChannelRow kOldChannels[] = {
    {"_5GWAN", kAccountTabBackToLogin, kBackToLoginImage, false},
    {"_HUAWEI", kAccountTabBackToLogin, kBackToLoginImage, false},
    {"_XIAOMI", kAccountTabBackToLogin, kBackToLoginImage, false},
    {"_TIRO", kAccountTabBackToLogin, kBackToLoginImage, false},
    {"_360", kAccountTabUserCentre, kUserCentreImage, true},
};
// titleOuterTabs starts from this row and keeps it when no marker is found in the app name, so the
// empty marker is never searched for.
constexpr OldChannelRow kOldChannelOther{"", kAccountTabCommunity, kCommunityImage, true};

// The sound panel's check boxes: tag, text, design position in the panel.
struct BoxRow {
    int tag;
    const char* text;
    double x, y;
};
// The order matters: buildSoundPanel pairs these rows by index with its startTicked array. Moving
// a row here without moving its entry there would tick the wrong box.
constexpr BoxRow kSoundBoxes[] = {
    {kMuteBoxTag, "str6025", 20, 150},       {kMusicBoxTag, "str6026", 120, 150},
    {kGameSoundBoxTag, "str6027", 220, 150}, {kKeyboard1BoxTag, "str6258", 20, 100},
    {kKeyboard2BoxTag, "str6259", 150, 100},
};
// The light and privacy boxes stay out of the table because each has its own handler and its own
// source for the first tick.
constexpr BoxRow kLightBox{kLightBoxTag, "str3452", 20, 50};
constexpr BoxRow kPrivacyBox{kPrivacyBoxTag, "str3453", 150, 50};

// Label buttons beside the boxes: button tag, box tag, design size.
struct LabelButtonRow {
    int button;
    int box;
    double width, height;
};
// A button listed here flips its box and then calls onCheckBox, which handles just these five
// tags. A row for the light box would flip the tick without changing m_closeLight.
constexpr LabelButtonRow kLabelButtons[] = {
    {2, kMuteBoxTag, 90, 30},      {3, kMusicBoxTag, 90, 30},      {4, kGameSoundBoxTag, 90, 30},
    {10, kKeyboard1BoxTag, 110, 30}, {11, kKeyboard2BoxTag, 110, 30},
};

constexpr const char* kDisplayTexts[] = {"str6019", "str6020", "str6021", "str6022", "str6023", "str6024"};
constexpr int kDisplayDefaultsButtonTag = 2;
// Label buttons with tags 3 to 8 stand for radio items 0 to 5, so tag 6 picks item 3. The defaults
// button, tag 2, picks item 4.
constexpr int kDisplayFirstLabelButtonTag = 3;
constexpr int kDisplayDefaultItem = 4;

bool has(const std::string& text, const char* marker) { return text.find(marker) != std::string::npos; }

AccountController* controller() { return layerModule<AccountController>(); }

void setFrame(const NodePtr& node, int frameType) {
    if (auto frame = ZUTypeCast::castNodeToDragNode(node)) {
        frame->setFrameType(frameType);
        frame->setFrameVisibled(true);
    }
}

// Any child already using the row's tag is removed first, so building again replaces the box. Two
// children with one tag would make lookups by path ambiguous.
std::shared_ptr<ZUCheckBox> makeBox(ZUNode& panel, const BoxRow& row, bool ticked, ClickHandler handler) {
    auto box = ZUCheckBox::box();
    box->setDescribe(L(row.text));
    box->setPosition(AUTO_POS(row.x, row.y));
    box->setContentSize(AUTO_SIZE(20, 20));
    box->setSelect(ticked);
    box->luaSetSelectorOnButtonClicked(std::move(handler));
    panel.removeChildByTag(row.tag);
    panel.addChild(box, 0, row.tag);
    return box;
}

}  // namespace

// ---- globals

void showAccountWnd() {
    if (auto* m = controller()) m->showAccountWnd();
}

// Gives the server name with its line for the account panel, or an empty text when there is no
// login logic, no server name or no saved record to read. A server with a single line needs no
// record, so that case is settled before the file is read.
std::string accountServerText() {
    LoginLogic* login = LoginLogic::getSingleton();
    ZUStringPtr name = login ? login->getServerName() : nullptr;
    if (!name) return {};
    if (login->getisOneLine() == 1) return name->getData() + L("str0001");
    const std::optional<SavedLogin> saved = getUserLoginInfoIndex(0);
    if (!saved) return {};
    // Lines are stored from 0 and shown from 1: a stored 4 is shown as 5, and the -1 of a blank
    // record as 0. Widening to 64 bits first keeps the addition from overflowing at the largest
    // int32_t.
    return name->getData() + L("str0001") + std::to_string(static_cast<int64_t>(saved->nLine) + 1) + L("str0002");
}

// ---- module

void AccountController::load() {
    // Read once at load; titleOuterTabs searches this text for the channel markers.
    appName = getAppName();
    if (CLIENT_VERSION() >= kPrivacyVersion)
        if (LuaData* data = LuaData::getSingleton()) data->luaSetSelectorOnRecvData(setUserInfoUnableCheck, LuaData_USERINFO_UNABLE_CHECK);
    if (Host* host = Host::current())
        host->registerEntry("OnClossAccountWnd", entry<&AccountController::OnClossAccountWnd>());
}

// Builder handed to the Screen. It returns null when the UI has no such window. Only the outer
// tabs get their handler here; the inner ones wait for setWindowAttribute.
std::shared_ptr<ZUWindow> AccountController::accountWindow() {
    auto wnd = ZUFunction::getUiById(kAccountWndTag);
    if (!wnd) return nullptr;
    if (auto image = getRealUIResourcePath(kWindowTitleImage)) wnd->setTitleWithImage(image->getData());
    wnd->luaSetSelectorOnTouch(on<&AccountController::onWindowTouched>());
    wnd->setBackgroundColor(colorWindowRedBG());
    if (auto tabs = find<ZUMultiPage>(wnd, kOuterTabsTag)) {
        tabs->luaSetSelectorOnPageSelected(on<&AccountController::onPageSelected>());
        titleOuterTabs(*tabs);
    }
    return wnd;
}

void AccountController::showAccountWnd() {
    // No guard: a window already standing stays, and the Screen takes the new one.
    m_screen.forget();
    // When opening fails there is no window to listen to, so no event is bound.
    if (!m_screen.open<&AccountController::accountWindow, &AccountController::AccountWndClose>()) return;
    m_screen.bindEvent<&AccountController::setWindowAttribute>();
}

void AccountController::titleOuterTabs(ZUMultiPage& tabs) {
    // All four images are checked before the first title is set, so the tabs are never titled
    // halfway. If one is missing, haveUserControllerFlag also keeps its earlier value.
    for (const char* image : {kFunctionsImage, kUserCentreImage, kBackToLoginImage, kCommunityImage})
        if (!getRealUIResourcePath(image)) return;
    tabs.setTitleAtPage(0, RES(kFunctionsImage));
    // The official platform is settled before the version is looked at, so its flag does not
    // depend on the client version. It is also the one flag under which tab 2 can build the
    // register page.
    if (getPlatFormFlag() == PLATFORM_FLAG_OFFICIAL) {
        haveUserControllerFlag = kAccountTabOfficial;
        tabs.setTitleAtPage(1, RES(kUserCentreImage));
        return;
    }
    if (CLIENT_VERSION() >= kOldChannelMenuVersion) {
        haveUserControllerFlag = kAccountTabUserCentre;
        tabs.setTitleAtPage(1, RES(kUserCentreImage));
        return;
    }
    // Reached only by older channel builds. An app name containing "_360" gets the user centre on
    // tab 1 and an extra tab 2 back to login; one containing "_TIRO" gets back to login on tab 1
    // and no extra page.
    const OldChannelRow* row = &kOldChannelOther;
    for (const auto& r : kOldChannels) {
        if (has(appName, r.marker)) {
            row = &r;
            break;
        }
    }
    haveUserControllerFlag = row->flag;
    tabs.setTitleAtPage(1, RES(row->tab1Image));
    if (row->extraPage) {
        // The page can stay empty: with a flag other than the official one, choosing index 2 goes
        // to the login screen before any page would be built.
        tabs.addPage(ZUNode::node());
        tabs.setTitleAtPage(2, RES(kBackToLoginImage));
    }
}

void AccountController::setWindowAttribute(int, int event) {
    // The rest waits for the end of the push, when the window stands at its final place. A
    // position read earlier could be one from the middle of the movement.
    if (event != LuaControllerEventPushEnded) return;
    // Must come before the display panel is built, since that panel picks its first radio item
    // from m_nLastSetCount.
    loadShowPlayer();
    if (auto inner = m_screen.at<ZUMultiPage>(kInnerTabs)) {
        inner->luaSetSelectorOnPageSelected(on<&AccountController::onPageFunctionSelected>());
        buildSoundPanel(*inner);
    }
    auto wnd = m_screen.window();
    // This rest position is what liftForBox measures from and dropToRest returns to.
    m_initPointX = wnd ? wnd->getPosition().x : 0;
    m_initPointY = wnd ? wnd->getPosition().y : 0;
}

void AccountController::OnClossAccountWnd() { m_screen.close(); }

void AccountController::AccountWndClose() {
    // The result is kept in a variable so that both saves are tried even if the first fails. The
    // player then gets one message, not two.
    const bool countSaved = saveShowPlaerCount();
    if (!saveLightEffectSet() || !countSaved) tellNotSaved();
    // Back to "not loaded". If the next window closes before its push ends, the empty count and
    // light choice make both saves leave the files alone.
    m_nLastSetCount.reset();
    m_selectPage.reset();
    m_initPointX = m_initPointY = 0;
    m_closeLight.reset();
}

void AccountController::onWindowTouched() {
    // The account pages are built on their first choice: a box not there yet is no miss.
    auto wnd = m_screen.window();
    for (const TagPath& path : kAccountWndBoxPaths)
        if (auto box = find<ZUEdit>(wnd, path); box && box->getIsInputing()) box->detachWithIME();
}

void AccountController::onPageSelected(int tabsTag, int index) {
    // A box that is still taking input gives up the keyboard before the tabs change.
    onWindowTouched();
    LoginLogic* login = LoginLogic::getSingleton();
    const int state = login ? login->returnAccountStateFlag() : -1;
    auto tabs = m_screen.at<ZUMultiPage>(kOuterTabs);
    if (index == 0) {
        m_selectPage = 0;
    } else if (index == 1) {
        // The flag set by titleOuterTabs must match the title shown on tab 1, because the player
        // chose the tab by that title.
        switch (haveUserControllerFlag) {
            case kAccountTabOfficial:
                // The login hint goes into the two boxes only if the page could be built and the
                // account state is other than kAccountStateNoRegister.
                if (auto panel = buildAccountPage(tabs ? tabs->getPageWithIndex(1) : nullptr); panel && state != kAccountStateNoRegister) {
                    for (int tag : {kAccountBoxTag, kPasswordBoxTag})
                        if (auto box = find<ZUEdit>(panel, tag)) box->setPlaceHolder(L("str6187"));
                }
                break;
            case kAccountTabCommunity:
                enterUserCenter();
                // The community opens elsewhere and leaves nothing to show on page 1, so the tabs
                // go back to the functions page.
                if (tabs) tabs->selectPageWithIndex(0);
                break;
            case kAccountTabBackToLogin:
                returnLoginScreen();
                break;
            case kAccountTabUserCentre:
                OpenUserCentre6021();
                if (tabs) tabs->selectPageWithIndex(0);
                break;
            default:
                break;
        }
        // Read back only when the official flag refuses tab 2. There page 1 really stays shown, so
        // the jumps back to page 0 above do not make this value wrong.
        m_selectPage = 1;
    } else if (index == 2) {
        if (haveUserControllerFlag != kAccountTabOfficial) return returnLoginScreen();
        if (state != kAccountStateNoRegister) {
            buildRegisterPage(tabs ? tabs->getPageWithIndex(2) : nullptr);
            return;
        }
        showMessage(L("str0011"));
        // Returns to the tab chosen before: a player coming from tab 1 lands on 1 again. Page 0
        // serves when no tab choice has been recorded yet.
        if (tabs) tabs->selectPageWithIndex(m_selectPage.value_or(0));
    }
}

// Index 0 needs no case because setWindowAttribute has already built the sound panel. The panels
// for 2 and 3 are built when first chosen.
void AccountController::onPageFunctionSelected(int tabsTag, int index) {
    auto inner = m_screen.at<ZUMultiPage>(kInnerTabs);
    switch (index) {
        case 1:
            // The account window is closed before the announcement window is opened in its place.
            m_screen.close();
            FirstLoginVeiw_setIsLogin(false);
            showAnnouncementWnd();
            break;
        case 2:
            if (inner) buildDisplayPanel(*inner);
            break;
        case 3:
            if (inner) buildAccountInfoPanel(*inner);
            break;
        case 4:
            // This tab has no panel of its own, so the first page is chosen again in every
            // version; the forum opens only in older ones.
            if (inner) inner->selectPageWithIndex(0);
            if (CLIENT_VERSION() < kOldChannelMenuVersion) enterForumCenter();
            break;
        default:
            break;
    }
}

// Finds the box in the panel of the chosen outer tab, the account panel for tab 1 and the register
// panel otherwise. If that panel is not built, the window stays where it is.
void AccountController::liftForBox(int boxTag) {
    auto wnd = m_screen.window();
    auto tabs = m_screen.at<ZUMultiPage>(kOuterTabs);
    if (!wnd || !tabs) return;
    const int tab = tabs->selectedPageIndex();
    auto page = tabs->getPageWithIndex(tab == 1 ? 1 : 2);
    auto panel = find(page, tab == 1 ? kAccountPanelTag : kRegisterPanelTag);
    if (!panel) return;
    // The stored rest position is passed along, not the current one, which an earlier lift may
    // have changed.
    liftWindowForBox(wnd, find(panel, boxTag), {m_initPointX, m_initPointY});
}

void AccountController::dropToRest() { moveWindowToRest(m_screen.window(), {m_initPointX, m_initPointY}); }

// ---- sound panel

void AccountController::buildSoundPanel(ZUMultiPage& inner) {
    NodePtr panel = find(&inner, kSoundPanelTag);
    if (!panel) return;
    setFrame(panel, ZUDragNode::EnumFrameTypeRound);
    for (int tag : {5, 6, 7}) setFrame(find(panel, tag), ZUDragNode::EnumFrameTypeListNormal);

    const SoundSettings sound = loadSoundInitSet();
    // One keyboard byte feeds two boxes: 1 ticks the first, anything else the second. With the
    // defaults 0, 1, 1, 1 the ticks are mute off, music on, game sound on, first keyboard on,
    // second off.
    const bool startTicked[] = {sound.mute == 1, sound.backgroundMusic == 1, sound.gameSound == 1, sound.keyboard == 1,
                                sound.keyboard != 1};
    for (size_t i = 0; i < std::size(kSoundBoxes); ++i)
        makeBox(*panel, kSoundBoxes[i], startTicked[i], on<&AccountController::onCheckBox>());
    // The file's 1 means the light effect is closed, while a ticked box means it is shown, hence
    // the negation below. A stored 1 gives true here and an unticked box. Once this is set,
    // closing the window writes the light file.
    m_closeLight = AcountController_loadLightEffectInitSet() == 1;
    makeBox(*panel, kLightBox, !*m_closeLight, on<&AccountController::onLightBox>());
    // The handler looks the box up again instead of capturing it. A box holding a shared pointer
    // to itself through its own handler would never be freed.
    makeBox(*panel, kPrivacyBox, m_otherUserLookUnableCheck_flag == 0, [](int) {
        if (auto* m = controller())
            if (auto box = m->m_screen.at<ZUCheckBox>(kPrivacyBoxPath)) runPrivacyBox(*box);
    });

    for (const auto& row : kLabelButtons) {
        auto button = find<ZUButton>(panel, row.button);
        if (!button) continue;
        button->setContentSize(AUTO_SIZE(row.width, row.height));
        const int boxTag = row.box;
        button->luaSetSelectorOnClicked([boxTag](int) {
            auto* m = controller();
            auto box = m ? m->m_screen.at<ZUCheckBox>(kSoundPanelPath.then(boxTag)) : nullptr;
            if (!box) return;
            // Clicking the label does not click the box, so the tick is flipped by hand. It must
            // come before onCheckBox, which works from the state the boxes already show.
            box->setSelect(!box->isSelect());
            m->onCheckBox(boxTag);
        });
    }
    if (auto defaults = find<ZUButton>(panel, kSoundDefaultsButtonTag))
        defaults->luaSetSelectorOnClicked(on<&AccountController::onSoundDefaults>());
}

// Runs after the clicked box has changed, brings the other boxes in line, applies the sound and
// saves all four values. The mute, music and game sound boxes must all be there; the keyboard
// boxes may be missing.
void AccountController::onCheckBox(int tag) {
    auto mute = m_screen.at<ZUCheckBox>(kMuteBoxPath), music = m_screen.at<ZUCheckBox>(kMusicBoxPath),
         sound = m_screen.at<ZUCheckBox>(kGameSoundBoxPath);
    if (!mute || !music || !sound) return;
    auto keyboard1 = m_screen.at<ZUCheckBox>(kKeyboard1BoxPath), keyboard2 = m_screen.at<ZUCheckBox>(kKeyboard2BoxPath);
    switch (tag) {
        case kMuteBoxTag:
            // Leaving mute turns both music and game sound on, even if one of them was off before
            // muting.
            music->setSelect(!mute->isSelect());
            sound->setSelect(!mute->isSelect());
            setBackGroundMusicEnable(!mute->isSelect());
            setEffectMusicEnable(!mute->isSelect());
            break;
        case kMusicBoxTag:
            setBackGroundMusicEnable(music->isSelect());
            // Mute is ticked exactly when both others are off. With both on, switching music off
            // leaves mute unticked; switching game sound off as well ticks it.
            if (music->isSelect()) mute->setSelect(false);
            else if (!sound->isSelect()) mute->setSelect(true);
            break;
        case kGameSoundBoxTag:
            setEffectMusicEnable(sound->isSelect());
            if (sound->isSelect()) mute->setSelect(false);
            else if (!music->isSelect()) mute->setSelect(true);
            break;
        case kKeyboard1BoxTag:
            // The two keyboard boxes work as a pair: the other one takes the opposite state, so
            // unticking one ticks its partner.
            if (keyboard1 && keyboard2) keyboard2->setSelect(!keyboard1->isSelect());
            break;
        case kKeyboard2BoxTag:
            if (keyboard1 && keyboard2) keyboard1->setSelect(!keyboard2->isSelect());
            break;
        default:
            // A tag outside the five changes and saves nothing.
            return;
    }
    const uint8_t keyboard = keyboard1 && keyboard1->isSelect() ? 1 : 0;
    // The hero's value runs opposite to the saved byte: saved 1, the first keyboard, is false
    // here, and saved 0 is true.
    if (Hero* hero = Hero::getSingleton()) hero->setKeyboardType(keyboard != 1);
    if (!saveSoundIsOpenSet(mute->isSelect(), music->isSelect(), sound->isSelect(), keyboard)) tellNotSaved();
}

void AccountController::onSoundDefaults() {
    if (auto music = m_screen.at<ZUCheckBox>(kMusicBoxPath)) {
        // The box still shows the old state here, so music is switched on only if it was off.
        // Setting the tick first would make this test fail every time.
        if (!music->isSelect()) setBackGroundMusicEnable(true);
        music->setSelect(true);
    }
    if (auto sound = m_screen.at<ZUCheckBox>(kGameSoundBoxPath)) {
        if (!sound->isSelect()) setEffectMusicEnable(true);
        sound->setSelect(true);
    }
    if (auto mute = m_screen.at<ZUCheckBox>(kMuteBoxPath)) mute->setSelect(false);
    if (auto keyboard2 = m_screen.at<ZUCheckBox>(kKeyboard2BoxPath)) keyboard2->setSelect(false);
    if (auto keyboard1 = m_screen.at<ZUCheckBox>(kKeyboard1BoxPath)) keyboard1->setSelect(true);
    if (Hero* hero = Hero::getSingleton()) hero->setKeyboardType(false);
    if (auto privacy = m_screen.at<ZUCheckBox>(kPrivacyBoxPath)) runPrivacyBox(*privacy);
    // A fresh SoundSettings holds 0, 1, 1, 1, which matches the ticks set above. If those defaults
    // change, the ticks must change with them, or the panel and the file will disagree.
    const SoundSettings defaults;
    if (!saveSoundIsOpenSet(defaults.mute, defaults.backgroundMusic, defaults.gameSound, defaults.keyboard)) tellNotSaved();
}

void AccountController::onLightBox() {
    // Only remembers the choice. AccountWndClose saves it and passes it to the battle scene
    // through saveLightEffectSet.
    if (auto box = m_screen.at<ZUCheckBox>(kLightBoxPath)) m_closeLight = !box->isSelect();
}

// ---- display and account information panels

void AccountController::buildDisplayPanel(ZUMultiPage& inner) {
    bool built = false;
    NodePtr panel = buildPanelOnce(inner.getPageWithIndex(2), kDisplayPanelTag, &built);
    // On later visits the panel is already there and built stays false. Going on would add a
    // second radio group.
    if (!panel || !built) return;
    if (CLIENT_TYPE() == 2) {
        if (auto label = find(panel, 1)) {
            label->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            label->setPosition(label->getPosition().x - SX(60), label->getPosition().y);
        }
    }
    setFrame(panel, ZUDragNode::EnumFrameTypeRound);
    auto radio = ZURadioGroup::newZURadioGroup();
    radio->setGrid(3, 2, AUTO_W(193), AUTO_H(46));
    for (const char* text : kDisplayTexts) {
        auto item = ZUCheckBox::box();
        item->setDescribe(L(text));
        radio->addItem(item);
    }
    panel->addChild(radio, 0, kDisplayRadioTag);
    // Item 0 is chosen when no count is loaded or the count is not offered; comparing an empty
    // optional with a number is simply false.
    int chosen = 0;
    for (size_t i = 0; i < std::size(kDisplayCounts); ++i)
        if (m_nLastSetCount == kDisplayCounts[i]) chosen = static_cast<int>(i);
    // The loaded count is shown, not applied: the handler comes after the first selection.
    radio->setSelectIndex(chosen);
    radio->luaSetSelectorOnItemSelected(on<&AccountController::onDisplayItemSelected>());
    for (int tag = kDisplayDefaultsButtonTag; tag <= kDisplayFirstLabelButtonTag + 5; ++tag) {
        auto button = find<ZUButton>(panel, tag);
        if (!button) continue;
        const int item = tag == kDisplayDefaultsButtonTag ? kDisplayDefaultItem : tag - kDisplayFirstLabelButtonTag;
        // The buttons hold the group weakly, so their handlers do not keep it alive once its panel
        // is gone.
        std::weak_ptr<ZURadioGroup> weak = radio;
        button->luaSetSelectorOnClicked([weak, item](int) {
            if (auto r = weak.lock()) r->setSelectIndex(item);
        });
    }
}

void AccountController::onDisplayItemSelected(int group, int index) {
    MapLayer* map = MapLayer::getSingleton();
    // Without a map the choice is neither shown nor remembered, so closing the window saves the
    // count held before. The index check guards the table lookup below.
    if (!map || index < 0 || index >= static_cast<int>(std::size(kDisplayCounts))) return;
    m_nLastSetCount = kDisplayCounts[index];
    map->showPlayer(*m_nLastSetCount);
}

void AccountController::buildAccountInfoPanel(ZUMultiPage& inner) {
    bool built = false;
    NodePtr panel = buildPanelOnce(inner.getPageWithIndex(3), kAccountInfoPanelTag, &built);
    // The panel is filled only when it is built, so later visits to the tab show the same name,
    // level and profession.
    if (!panel || !built) return;
    setFrame(panel, ZUDragNode::EnumFrameTypeRound);
    setFrame(find(panel, 12), ZUDragNode::EnumFrameTypeListNormal);
    if (auto server = find<ZULabel>(panel, 5)) {
        server->setString(accountServerText());
        server->setColor(color_yellow);
    }
    auto name = find<ZULabel>(panel, 6);
    auto level = find<ZULabel>(panel, 7);
    auto profession = find<ZULabel>(panel, 11);
    Hero* hero = Hero::getSingleton();
    // The three labels are filled together or not at all.
    if (name && level && profession && hero) {
        name->setString(hero->getName());
        level->setString(std::to_string(hero->getLeval()));
        profession->setString(getProfession());
    }
    if (auto backdrop = ZUImage::imageWithFile("img/img2548.png")) {
        backdrop->setAnchorPoint(ANCHOR_CENTER);
        panel->addChild(backdrop);
        LookfaceParser* parser = LookfaceParser::getSingleton();
        // The figure needs both the parser and the hero. Without them the backdrop stands alone.
        if (auto figure = parser && hero ? parser->getAnimationByLookfaceAndIndex(static_cast<int>(hero->getLookFace()), dirAction_Stand) : nullptr) {
            figure->setAnchorPoint({0.5, 0});
            panel->addChild(figure, 1);
        }
    }
    if (auto remove = find<ZUButton>(panel, 3)) {
        remove->setButtonType(ZUButton::EnumBtnTypeAsh);
        // A click only shows a message; nothing is removed here.
        remove->luaSetSelectorOnClicked([](int) { showMessage(L("str3287")); });
    }
}

// ---- the settings files over the module state

void AccountController::loadShowPlayer() {
    // The count is empty only when it could not be looked up at all, and then the held value
    // stays. A missing or damaged file still yields 20.
    if (auto count = readDisplayCount()) m_nLastSetCount = *count;
}

bool AccountController::saveShowPlaerCount() {
    // Not loaded yet (the window closed before its push ended): the saved choice stays as it is.
    return !m_nLastSetCount || saveDisplayCount(*m_nLastSetCount);
}

// A choice the documents folder did not take: the player is told (a missing folder saves nothing
// and says nothing, as the host gives none on purpose).
void AccountController::tellNotSaved() {
    // The path is asked for merely to learn whether there is a documents folder; which settings
    // file is named makes no difference to the message.
    if (documentFilePath(kOtherSettingFile)) showMessage(L(kNotSavedText));
}

// Returns true when there was nothing to save, so AccountWndClose tells the player only about a
// write that failed.
bool AccountController::saveLightEffectSet() {
    // No light box built yet: the saved choice stays as it is, and nothing reaches the battle scene.
    if (!m_closeLight) return true;
    // The flag is stored as 1 for closed and 0 for shown, the form buildSoundPanel reads back.
    const bool saved = saveLightFlag(*m_closeLight ? 1 : 0);
    if (CLIENT_VERSION() >= kBattleLightVersion)
        if (auto* battle = NewBattleMessage::getSingleton()) battle->setCloseLightEffect(*m_closeLight);
    return saved;
}
