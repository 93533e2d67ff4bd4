/*
 * Carries out changes to the main screen for callers that do not hold its nodes. Each function
 * looks its node up by tag path when called and returns quietly if it is absent, so a call made
 * before the screen is built has no effect. Nodes added on first use get a fixed tag, by which
 * later calls find and update them instead of adding a second one. The army-group tip is the
 * exception: it lives in an overlay held by the module and has to be closed through it.
 */
#include "layer/hud/services.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/face_image.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/dungeon/dungeon.h"
#include "layer/eliteweapon/eliteweapon.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/friend/friend.h"
#include "layer/guide/guide.h"
#include "layer/hud/activity_popup.h"
#include "layer/hud/activity_prompts.h"
#include "layer/hud/activity_routing.h"
#include "layer/hud/dispatcher.h"
#include "layer/hud/hud.h"
#include "layer/hud/hud_actions.h"
#include "layer/souljade/souljade.h"
#include "layer/team/team.h"

#include <algorithm>
#include <climits>

LAYER_MODULE(MainInterfaceServices);

void MainInterfaceServices::load() {
    Host* host = Host::current();
    if (!host) return;
    host->registerEntry("freeMainInterfaceData", [] { freeMainInterfaceData(); });
    host->registerEntry("openVIPBase", [] { openVIPBase(); });
    host->registerEntry("alterTopMainTaskBtn", [] { alterTopMainTaskBtn(); });
}

// Each module clears its own store, and nothing here reports a result. The icon counts read by
// getIconTimes are expected to survive this call.
void freeMainInterfaceData() {
    freeMainScreenData();
    // The other modules, in this order.
    freeActivitiesPromptedData();
    clearDataWhileExitGame();
    levelTenSpree_ClearData();
    friend_clearData();
    NewFriends_clearData();
    ActivityAll_clearData();
    GameCopyController_clearData();
    // Zero stands for no progress, so SoulJade_playSoulJadeLevel returns 0 afterwards.
    SoulJade_setSoulJadeLevel(0);
    // Makes the next ingot smelting ask its question again, even if the player already answered it
    // before leaving.
    ShadowFlare_freeEmoneyFlag();
}

// ---- task buttons

namespace {

constexpr double kTaskFontSize = 9;
constexpr ZUColor kTaskCaptionStrip{0, 0, 7, 100};
// Tag 1007 is passed over because it is the main task button, which MainInterface_seTaskBtn fills
// with an icon and a caption.
constexpr int kQuickTaskButtons[] = {1005, 1006, 1008};  // quick-task buttons 1 to 3

}  // namespace

void MainInterface_setQuickTaskBtn(int index, const std::optional<std::string>& title, std::optional<ZUColor> colour) {
    auto topBar = getNodeByIdlistAndParent("5932");
    // The index counts from 1: 1 gives tag 1005 and 3 gives 1008, while 0 and 4 return here before
    // the array is read.
    if (!topBar || index < 1 || index > static_cast<int>(std::size(kQuickTaskButtons))) return;
    auto button = find<ZUButton>(topBar, kQuickTaskButtons[index - 1]);  // only the buttons of open functions stand
    if (!button) return;
    // Only an absent title hides the button; an empty string still shows it, with no text.
    if (!title) {
        button->setIsVisible(false);
        return;
    }
    button->setIsVisible(true);
    button->setTitle(*title);
    button->setTitleFontSize(F(kTaskFontSize));
    // A call without a colour paints the title white, so a colour from an earlier call does not
    // linger.
    button->setTitleColor(colour.value_or(color_white));
}

void MainInterface_seTaskBtn(const std::string& title, const std::string& icon, std::optional<ZUColor> colour) {
    if (!getNodeByIdlistAndParent("5932")) return;
    // The icon is set on its own, so a missing picture does not keep the caption from changing.
    MainInterface_setBtnTaskImg(icon);
    auto button = getNodeByIdlistAndParent("5932-1007");
    if (!button) return;
    auto caption = find<ZULabel>(button, kTaskCaptionTag);  // made at the first call
    if (!caption) {
        caption = newLabel({}, kTaskFontSize);
        if (!caption) return;
        const double width = button->getContentSize().width;
        // The strip has no tag and is made only together with the caption, so finding the caption
        // also means the strip is there. Icon, strip and caption take the orders 0, 1 and 2, which
        // keeps the text readable over the picture.
        auto strip = ZUNode::node();
        strip->setBackgroundColor(kTaskCaptionStrip);
        strip->setContentSize({width, F(kTaskFontSize) + SY(2)});
        button->addChild(strip, 1);
        caption->setAnchorPoint({0.5, 0});
        caption->setPosition(width / 2, 0);
        button->addChild(caption, 2, kTaskCaptionTag);
    }
    // Unlike the quick-task buttons, a call without a colour leaves the caption in its last one.
    if (colour) caption->setColor(*colour);
    caption->setString(title);
}

void MainInterface_setBtnTaskImg(const std::string& icon) {
    const std::string file = RES("instance/" + icon + ".png");
    // An icon name with no file behind it leaves the present picture in place.
    if (file.empty()) return;
    auto button = getNodeByIdlistAndParent("5932-1007");
    if (!button) return;
    if (auto image = find<ZUImage>(button, kTaskIconTag)) {  // made at the first call
        image->setImage(file);
        return;
    }
    auto image = ZUImage::imageWithFile(file);
    if (!image) return;
    const ZUSize size = button->getContentSize();
    image->setAnchorPoint(ANCHOR_CENTER);
    image->setPosition(size.width / 2, size.height / 2);
    button->addChild(image, 0, kTaskIconTag);
}

// ---- battle-team faces

void MainInterface_teamPlay() {
    // Rebuilds the whole row at each call. The container is kept and only its children are
    // replaced, so a pointer to it stays good between calls.
    auto button = getNodeByIdlistAndParent("5936-12");
    if (!button) return;
    constexpr int kFacesTag = 2;
    NodePtr faces = find(button, kFacesTag);
    if (!faces) {
        faces = ZUNode::node();
        faces->setContentSize(button->getContentSize());
        button->addChild(faces, 0, kFacesTag);
    }
    faces->removeAllChildrenWithCleanup(true);

    const Hero* hero = Hero::getSingleton();
    // Without a hero the id is 0, and only a member whose playId is 0 would be skipped.
    const uint32_t heroId = hero ? hero->getID() : 0;
    // The row starts at the button's right edge and grows outwards from there. The container has
    // the button's size, so both share the same coordinates.
    double x = button->getContentSize().width;
    const double middle = button->getContentSize().height / 2;
    for (const auto& member : BattleTeam3::getteamPlayInfo()) {
        if (!member || member->playId == heroId) continue;
        auto face = getFaceImg(static_cast<uint32_t>(member->photo));
        // Leaving before x moves means a member without a picture takes no room in the row.
        if (!face) continue;
        constexpr double kFaceScale = 0.3;
        x += SX(3);
        face->setScale(kFaceScale);
        face->setAnchorPoint({0, 0.5});
        face->setPosition(x, middle);
        faces->addChild(face);
        // The content size is that of the unscaled picture, so it is multiplied by the scale: a
        // face 100 wide moves x on by 30 plus the gap.
        x += face->getContentSize().width * kFaceScale + SX(1);
        if (auto name = newLabel(member->strName, 10)) {
            name->setAnchorPoint({0, 0.5});
            name->setPosition(x, middle);
            faces->addChild(name);
            x += name->getContentSize().width;
        }
    }
}

// ---- feat count-down

void setFeatCountDown(int64_t seconds) {
    auto mainInterface = getMainInterface();
    if (!mainInterface) return;
    // Exactly zero takes the count-down away, and does nothing if there is none.
    if (seconds == 0) {
        mainInterface->removeChildByTag(kFeatCountDownTag);
        return;
    }
    auto countDown = find<CountDownNode>(mainInterface, kFeatCountDownTag);  // made at the first call
    if (!countDown) {
        countDown = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second);
        if (!countDown) return;
        countDown->setColor(color_green);
        countDown->setAnchorPoint(ANCHOR_CENTER);
        const ZUSize screen = SCREEN_SIZE();
        countDown->setPosition(screen.width / 2, screen.height / 2 + AUTO_H(100));
        mainInterface->addChild(countDown, 0, kFeatCountDownTag);
    }
    // New and standing count-downs both pass here, so 3661 followed by 120 leaves one node, now at
    // 120.
    countDown->setTime(countDownSeconds(seconds));
}

// ---- click entries

void MainInterface_clickMainInterfaceFun(int64_t code) {
    constexpr int64_t kActivityGroup = 0;
    constexpr int64_t kVipEntry = 1;
    // Codes 0 and 1 are taken before the general case; any other code is handed on as an unlock
    // type.
    if (code == kActivityGroup)
        showTopBtnByActivity();
    else if (code == kVipEntry)
        onClickVipBase(static_cast<int>(code));
    else
        sendUnlockBtnHitMsg2(code);
}

void MainInterface_onClickActive(int64_t tag) { onActivityBtnClick(tag); }

void openVIPBase() { onClickVipBase(); }

// ---- the army-group gift

namespace {
constexpr int kTribeTipOrder = 20000;
constexpr int kTribeTipButtonTag = 1;

NodePtr newTribeTip() {
    auto tip = TipWindow::newWindow();
    if (!tip) return nullptr;
    const ZUSize size = AUTO_SIZE(320, 170);
    tip->setContentSize(size);
    auto text = ZUTextBox::boxWithWidthHeight(AUTO_W(280), AUTO_H(100));
    text->setParserDelegate(TextParser::getSingleton());  // the tip's text is marked up
    text->setText(L("str30080"));
    text->setAnchorPoint({0.5, 1});
    // The text hangs from its top edge and the button stands on its bottom edge. Of the 170 units
    // of height the text covers 155 down to 55 and the button 50 down to 15.
    text->setPosition(size.width / 2, size.height - AUTO_H(15));
    tip->addChild(text);
    auto button = ZUButton::button();
    button->setContentSize(AUTO_SIZE(95, 35));
    button->setTitle(L("str30081"));
    button->setTitleFontSize(F(15));
    button->setTitleColor(color_white);
    button->setAnchorPoint({0.5, 0});
    button->setPosition(size.width / 2, AUTO_H(15));
    // The handler captures nothing; onClickTribeTip reaches the tip through the module's overlay.
    button->luaSetSelectorOnClicked([](int) { onClickTribeTip(); });
    tip->addChild(button, 0, kTribeTipButtonTag);
    return tip;
}

}  // namespace

void sendTribeGift() { Request(_MSG_USERINFO, USERINFO_GET_ARMY_GIFT).send(); }

void showTipForTribe() {
    auto* services = layerModule<MainInterfaceServices>();
    if (!services || !getCurentScene()) return;
    // Closing first lets a repeated call replace the tip instead of stacking a second one.
    services->m_tribeTip.close();
    services->m_tribeTip.open<newTribeTip>(kTribeTipOrder);
}

void onClickTribeTip() {
    // The tip goes before the guild opens, so it does not stay on top at order 20000. The guild is
    // opened even if the module is not loaded.
    if (auto* services = layerModule<MainInterfaceServices>()) services->m_tribeTip.close();
    onMainBtnClick(UNLOCK_TYPE_TRIBE);
}
