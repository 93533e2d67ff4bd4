/*
 * Carries out the main screen's small presses by handing them to the host's main-interface node,
 * sending a request or opening another module's window, and redraws the main task button from the
 * quest module's guide data. The main-interface node is looked up afresh on each use, and the part
 * that needs it is skipped when it is null. Gift presses are steered by the type's unlock record,
 * read at the moment of the press, together with a small table of texts, screens and reward kinds.
 */
#include "layer/hud/hud_actions.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/main_interface.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/friend/friend.h"
#include "layer/guide/guide.h"
#include "layer/guild/guild.h"
#include "layer/hud/hud.h"
#include "layer/hud/world_map.h"
#include "layer/login/login.h"
#include "layer/quest/quest.h"
#include "layer/recharge/recharge.h"
#include "layer/relation/relation.h"

// ---- press actions

void onClickChat(int tag) {
    auto mainInterface = getMainInterface();
    if (!mainInterface) return;
    mainInterface->onClickChat(tag);
    hud::stopAutoWalk();
}

void onClickVipBuyPower(int tag) {
    hud::stopAutoWalk();
    GuidePoint_LuaAddCount(7, 0);
    showGuideStep(GUIDE_TYPE_BUY_PHYSICAL_POWER, -1);
    if (auto mainInterface = getMainInterface()) mainInterface->onClickVipBuyPower(tag);
}

void onClickVipBase(int) {
    // Only the App Store builds carry the word in this case; other builds spell it otherwise and
    // buy through the VIP screen.
    if (getAppName().find("APPstore") != std::string::npos) {
        itunesPayWindow::showItunesWindow();
        return;
    }
    Request(_MSG_USERINFO, USERINFO_VIP_INFO).send();
}

namespace hud {

void stopAutoWalk() {
    if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
}

void onClickHero(int tag) {
    if (auto mainInterface = getMainInterface()) mainInterface->onClickHero(tag);
}

// These adapters give parameterless openers the signature of a press action; the button's tag is
// not used.
void onClickSystem(int) { showAccountWnd(); }
void onClickWoldMap(int) { showWorldMapController(); }
void onClickMission(int) { createTaskWnd(); }
void onClickSociety(int) { open_SocietyScreen(); }

// ---- unlock-hit requests

void sendUnlockHit(int64_t type, bool wait) {
    // The type travels in a 16-bit field, so it has to fit 0 to 65535.
    Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(static_cast<uint32_t>(type)).send(wait);
}

// A record that is not yet due shows its item's tip and sends nothing. A type without a record
// still sends the request.
void sendUnlockBtnHitMsg(int64_t type) {
    const UnlockInfo* record = luaGetUnlockInfoWithType(type);
    if (record && record->byFlag == kUnlockNotYetDue) {
        showTip(record->idItemType);
        return;
    }
    sendUnlockHit(type, true);
}

void sendUnlockBtnHitMsg1(int64_t type) { sendUnlockHit(type, true); }

}  // namespace hud

// ---- the friend gifts

namespace {

struct FriendGift {
    int64_t type;
    const char* confirmText;  // asked first when the record's usData is 1
    // A plain function pointer, so the table's lambdas must not capture anything.
    void (*open)();           // the screen the gift leads to
    int rewardKind;           // the drinking reward it claims
};

constexpr FriendGift kFriendGifts[] = {
    {UNLOCK_TYPE_MOODS_GIFT, "str0485", [] { NewFriends_showNewFriendsWnd(); }, 1},  // popularity
    {UNLOCK_TYPE_FRIENDS_GIFT, "str0486", [] { OnTheWine::showWnd(); }, 2},           // friendliness
};

// The result points into the constant table and stays valid; null means the type is no friend
// gift.
const FriendGift* friendGift(int64_t type) {
    for (const FriendGift& g : kFriendGifts)
        if (g.type == type) return &g;
    return nullptr;
}

// States of a friend gift's record.
constexpr uint8_t kGiftDue = 1;      // byFlag: claim it
constexpr uint8_t kGiftOpens = 2;    // byFlag: open its screen
constexpr uint8_t kGiftRefused = 3;  // byFlag: refused
// Has the same value as kGiftDue but belongs to another field, so the two must not be swapped.
constexpr uint32_t kGiftAsksFirst = 1;  // usData: confirm before the screen

}  // namespace

// The order of the tests decides. Refusal comes first and needs no table row, then usData, then
// byFlag. With byFlag 1 and usData 0 the moods gift claims reward kind 1; with byFlag 1 and usData
// 1 it asks first and claims nothing here.
void sendUnlockBtnHitMsg2(int64_t type) {
    const UnlockInfo* record = luaGetUnlockInfoWithType(type);
    if (!record) return;
    if (record->byFlag == kGiftRefused) {
        showMessage(L("str0487"));
        return;
    }
    const FriendGift* gift = friendGift(type);
    if (record->usData == kGiftAsksFirst) {
        if (!gift) return;
        // The callback copies just the function pointer, so it does not depend on the record still
        // existing when the player answers.
        void (*open)() = gift->open;
        luashowConfirmationWindow(L(gift->confirmText), WIN_YES, [open](int) { open(); });
        // Reported at once: the confirmation only leads on to the screen.
        hud::sendUnlockHit(type, true);
        return;
    }
    if (!gift) return;
    if (record->byFlag == kGiftDue)
        OnTheWine::onClickReward(gift->rewardKind);
    else if (record->byFlag == kGiftOpens)
        gift->open();
}

// ---- the main task button's face

void alterTopMainTaskBtn() {
    // Leaving here skips freeBtntmp as well, so the guide data is not released when there is no
    // button to draw on.
    auto button = find<ZUButton>(getMainInterface(), "5932-1007");
    if (!button) return;
    // Each call adds its pictures anew; without this, redraws would pile up on the button.
    button->removeAllChildrenWithCleanup(true);
    if (auto background = getbtnBackgroundImg()) button->setBackgroundImage(*background);

    const std::optional<std::string> foreground = getbtnProspectImg();
    const int mark = getbtnProspectImgMark().value_or(0);
    const ZUSize size = button->getContentSize();
    // A path draws that picture in the centre. An empty but present path with a mark draws a floor
    // cell. With no path at all neither is drawn, whatever the mark.
    if (foreground && !foreground->empty()) {
        if (auto image = ZUImage::imageWithFile(*foreground)) {
            image->setAnchorPoint(ANCHOR_CENTER);
            image->setPosition(size.width / 2, size.height / 2);
            button->addChild(image, 1);
        }
    } else if (foreground && mark != 0) {
        // The guide's floor: one cell of the floor strip.
        if (auto cell = ZUImage::imageWithFile(hud::kTaskFloorStrip)) {
            // Marks count from 1: mark 1 starts at x 0, mark 3 at two cell widths.
            cell->setRealRect({{static_cast<double>((mark - 1) * hud::kTaskFloorCellWidth), 0},
                               {static_cast<double>(hud::kTaskFloorCellWidth),
                                static_cast<double>(hud::kTaskFloorCellHeight)}});
            // Anchored at the middle of its lower edge, so SY(35) is the height of the cell's
            // bottom, not of its centre.
            cell->setAnchorPoint({0.5, 0});
            cell->setPosition(size.width / 2, SY(35));
            button->addChild(cell, 1);
        }
    }
    if (auto overlay = ZUImage::imageWithFile(hud::kTaskButtonOverlay)) {
        overlay->setAnchorPoint(ANCHOR_CENTER);
        overlay->setPosition(size.width / 2, size.height / 2);
        // Order 2 keeps the overlay above the picture or floor cell, which are added with order 1.
        button->addChild(overlay, 2);
    }
    // Comes last, after the background, foreground and mark have been read and used.
    freeBtntmp();
}
