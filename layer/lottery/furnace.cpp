/*
 * Shows three furnace slots in one window and turns presses on them into _MSG_MONEYTREE requests.
 * The server's sub-message drives it: setfurnace opens the window, reads the whole reply into
 * m_tmpfurnace and has refreshSlot redraw each slot that came with it. The redraw also chooses
 * what each action button does next, from the slot's completeness and the hero's gold at that
 * moment. A press sends a request and puts up the wait, which the next reply takes down. Slots are
 * numbered from 1 in methods and requests, while the tables and TreeInfo are indexed from 0.
 */
#include "layer/lottery/furnace.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/daily/daily.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/sub_messages.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/lottery/lottery.h"
#include "layer/recharge/recharge.h"

#include <algorithm>
#include <array>
#include <string>

LAYER_MODULE_NAMED(FurnaceModule, "furnace");

namespace {

constexpr int kSlots = 3, kShownRewards = 3;
// kFinished is a completeness in percent and also the cap of the drawn bar.
constexpr int kTitleTag = 10064, kFinished = 100;
// kFillUnit is the bar's width for one percent: 40 percent gives 64, a full bar 160, before SX
// scales it.
constexpr double kTrackScale = 0.7, kFillUnit = 1.6, kFillHeight = 16;

// Per slot, slot 1 first.
struct SlotLook {
    // Node tags. The panel and the picture are children of the window; the other tags are looked
    // up inside the panel, so moving a node to another parent breaks its lookup.
    int panel, picture, action, status, track, percent, barCaption, rewardCaption;
    std::array<int, kShownRewards> rewards;
    const char* pictureImage;
    // The least gold with which the button offers the start (completeness 0) or the speeding up (1
    // to 99). The gates choose the button's look and press; the request carries no price.
    uint32_t startGate, speedGate;
    // Text keys for the status line: idleText at completeness 0, runningText from 1 to 99.
    const char* idleText;
    const char* runningText;
};
// Filled by position, so a new field in SlotLook must be added at the same place in all three
// rows. The second row reads: 1500 gold to start, 50 to speed up.
constexpr SlotLook kSlotLook[kSlots] = {
    {10018, 10026, 10048, 10035, 10029, 10038, 10032, 10039, {10071, 10072, 10073}, "img/new00205.png", 300, 30,
     "str5176", "str5179"},
    {10020, 10027, 10049, 10036, 10030, 10040, 10033, 10043, {10074, 10075, 10076}, "img/new00206.png", 1500, 50,
     "str5177", "str5180"},
    {10022, 10028, 10050, 10037, 10031, 10041, 10034, 10057, {10077, 10078, 10079}, "img/new00207.png", 4500, 100,
     "str5178", "str5181"},
};
constexpr const char* kRewardPictures[kShownRewards] = {"item/2005003.jpg", "item/2005002.jpg", "item/2005001.jpg"};
// The item types of reward buttons 1 to 9.
constexpr uint32_t kRewardTipTypes[kSlots * kShownRewards] = {
    3461040001, 3461040002, 3461040003, 3461040004, 3461040005, 3461040006, 3461040007, 3461040008, 3461040009,
};

constexpr const char* kBuildTitle = "img/new00261.pn";
constexpr const char* kStartTitle = "img/new00260.png";
constexpr const char* kStartShortTitle = "img/new00261.png";
constexpr const char* kSpeedTitle = "img/new00212.png";
constexpr const char* kShortTitle = "img/new00213.png";
constexpr const char* kCollectTitle = "img/new00210.png";
constexpr const char* kTrackImage = "img/new00123.png";
// Takes the place of kTrackImage when a slot is first refreshed.
constexpr const char* kTrackShownImage = "img/new00014.png";
constexpr const char* kFillImage = "img/new00013.png";

FurnaceModule* furnace() { return layerModule<FurnaceModule>(); }

// Without a hero the gold counts as 0, which is below all the gates, so the buttons take their
// shortage form.
uint32_t gold() { return Hero::getSingleton() ? Hero::getSingleton()->getEmoney() : 0; }

std::shared_ptr<ZULabel> newWhiteLabel(ZUNode& panel, int tag, double size, double x, double y) {
    return addLabel(panel, L("label_text"), size, x, y, getColorWhite(), tag);
}

// Builds the fixed nodes of one slot with placeholder texts. The values, the rest of the captions
// and the presses come with refreshSlot, which finds the nodes by the tags given here.
void buildPanel(ZUWindow& wnd, const SlotLook& look, double x) {
    addImageAt(wnd, look.pictureImage, look.picture, {x + 20, 142}, {100, 120});
    auto panel = newPanel(look.panel, 140, 132, ZUDragNode::EnumFrameTypeLine);
    // The button starts without a handler, so pressing it does nothing until a reply has set one.
    panel->setPosition(AUTO_POS(x, 8));
    auto action = newImageTitledButton(kBuildTitle, {}, look.action);
    action->setContentSize(AUTO_SIZE(80, 30));
    action->setPosition(AUTO_POS(30, 98));
    panel->addChild(action, 1, look.action);
    newWhiteLabel(*panel, look.status, 8, 10, 84);
    // If the image cannot be made the slot goes without a track, and refreshSlot then skips the
    // bar.
    if (auto track = NewImageNode(kTrackImage)) {
        track->setPosition(AUTO_POS(14, 64));
        track->setAnchorPoint({0, 0});
        panel->addChild(track, 1, look.track);
    }
    newWhiteLabel(*panel, look.percent, 12, 60, 62);
    newWhiteLabel(*panel, look.barCaption, 8, 10, 50);
    newWhiteLabel(*panel, look.rewardCaption, 8, 10, 40);
    for (int i = 0; i < kShownRewards; ++i) {
        auto reward = ZUButton::button();
        reward->setTag(look.rewards[i]);
        reward->setBackgroundImage(RES(kRewardPictures[i]));
        reward->setContentSize(AUTO_SIZE(36, 36));
        // A step of 44 leaves 8 between the 36 wide buttons: they start at 8, 52 and 96, and the
        // last ends at 132 of the panel's 140.
        reward->setPosition(AUTO_POS(8 + 44 * i, 2));
        panel->addChild(reward, 1, look.rewards[i]);
    }
    wnd.addChild(panel, 1, look.panel);
}

// Sets the action button's title, look and press together, only when the title resolves.
void setAction(const std::shared_ptr<ZUWindow>& wnd, int slot, const char* title, int look, ClickHandler press) {
    auto button = find<ZUButton>(wnd, TagPath{kSlotLook[slot - 1].panel, kSlotLook[slot - 1].action});
    // Leaving here keeps the old handler as well as the old title, so the button goes on doing
    // what it shows.
    if (!button || !setTitleImageIfPresent(*button, title)) return;
    button->setButtonType(look);
    button->luaSetSelectorOnClicked(std::move(press));
}

// The press of slot 1, 2 or 3 among three handlers.
template <auto One, auto Two, auto Three>
ClickHandler pressOf(int slot) {
    // The handlers are template arguments, fixed at compile time, so a slot known only at run time
    // has to pick among three of them. A number other than 1 or 2 gets the third.
    if (slot == 1) return on<One>();
    if (slot == 2) return on<Two>();
    return on<Three>();
}
using F = FurnaceModule;
ClickHandler startPress(int slot) { return pressOf<&F::startfurnace1, &F::startfurnace2, &F::startfurnace3>(slot); }
ClickHandler firePress(int slot) { return pressOf<&F::furnacefire1, &F::furnacefire2, &F::furnacefire3>(slot); }
ClickHandler collectPress(int slot) { return pressOf<&F::getfurnace1, &F::getfurnace2, &F::getfurnace3>(slot); }

}  // namespace

void furnace_Click() {
    sanlogin_del();
    showMessage(L("str6194"));
}

stFurnaceSlot stFurnaceSlot::initWithStream(ZUDataTransStream& s) {
    stFurnaceSlot slot;
    // The reads follow the wire order: u8 quality, u32 completeness, u32 number of rewards, then
    // the type and count pairs.
    slot.Quality = s.readByte();
    slot.Completeness = s.readInt();
    slot.RewardAmount = s.readInt();
    // Each entry takes eight bytes or marks the stream short, so the body bounds the loop.
    for (uint32_t i = 0; i < slot.RewardAmount && !s.isShort(); ++i) {
        stFurnaceReward r;
        r.itemtype = s.readInt();
        r.count = s.readInt();
        // A pair that broke off halfway is not kept. RewardInfo can thus be shorter than
        // RewardAmount, and the caller has to test the stream before it uses the slot.
        if (!s.isShort()) slot.RewardInfo.push_back(r);
    }
    return slot;
}

void FurnaceModule::load() {
    static constexpr std::pair<uint32_t, void (FurnaceModule::*)()> kSubs[] = {
        {LuaData_MSGMONEYTREEACTION_OPENMENU, &FurnaceModule::setfurnace},
    };
    subscribeEach(kSubs);
}

std::shared_ptr<ZUWindow> FurnaceModule::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kFurnaceWndTag);
    wnd->setContentSize(AUTO_SIZE(450, 305));
    addImageAt(*wnd, "img/new00208.png", kTitleTag, {10, 272}, {120, 26});
    // Panels are 140 wide and 148 apart: they start at 7, 155 and 303, and the last ends at 443
    // within the window's 450.
    for (int i = 0; i < kSlots; ++i) buildPanel(*wnd, kSlotLook[i], 7 + 148 * i);
    return wnd;
}

// The screen's open takes a release method too. There is nothing to free, and m_tmpfurnace keeps
// its last reply.
void FurnaceModule::releaseControl() {}

void FurnaceModule::setfurnace() {
    m_screen.open<&FurnaceModule::initControl, &FurnaceModule::releaseControl>();
    // Ends the wait that sendSlot put up. It comes before the returns below, so a reply without a
    // stream or a cut one does not leave the player waiting.
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    // The whole reply first: a cut one changes neither the slots nor the screen.
    stFurnaceData next;
    next.count = s->readInt();
    if (s->isShort()) return;
    if (!readAllRecords(*s, next.count, next.TreeInfo) || s->isShort()) return;
    // Replaced only after the last check, so the presses go on testing against the previous whole
    // reply if this one was cut.
    m_tmpfurnace = std::move(next);
    // Read once, so that all slots of one reply are judged by the same amount.
    const uint32_t money = gold();
    // A longer reply is drawn up to slot 3; with a shorter one the remaining panels stay as they
    // are.
    const size_t shown = std::min<size_t>(m_tmpfurnace.TreeInfo.size(), kSlots);
    for (size_t i = 0; i < shown; ++i) refreshSlot(static_cast<int>(i) + 1, m_tmpfurnace.TreeInfo[i], money);
}

// Picks title, look and press together from completeness and gold. For example, slot 1 at 40
// percent offers the speeding up with 30 gold, but with 29 turns ash and leads to buzhu.
void FurnaceModule::refreshSlot(int slot, const stFurnaceSlot& data, uint32_t money) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    const SlotLook& look = kSlotLook[slot - 1];
    NodePtr panel = find(wnd, look.panel);
    if (!panel) return;
    const uint32_t c = data.Completeness;
    const ClickHandler shortage = on<&FurnaceModule::buzhu>();
    auto status = [&](const char* key) { setLabel(panel, look.status, L(key)); };
    if (c == 0) {
        if (money >= look.startGate) setAction(wnd, slot, kStartTitle, ZUButton::EnumBtnType9Atlas, startPress(slot));
        else setAction(wnd, slot, kStartShortTitle, ZUButton::EnumBtnTypeAsh, shortage);
        status(look.idleText);
    } else if (c < kFinished) {
        if (money >= look.speedGate) setAction(wnd, slot, kSpeedTitle, ZUButton::EnumBtnType9Atlas, firePress(slot));
        else setAction(wnd, slot, kShortTitle, ZUButton::EnumBtnTypeAsh, shortage);
    } else {
        // Set first as the fallback: if Quality differs from the slot number, or the collect title
        // does not resolve, the button stays like this.
        setAction(wnd, slot, kShortTitle, ZUButton::EnumBtnTypeAsh, shortage);
        if (data.Quality == static_cast<uint32_t>(slot)) {
            setAction(wnd, slot, kCollectTitle, ZUButton::EnumBtnType9Atlas, collectPress(slot));
            status("str5182");
        }
    }
    // The bar: the shown track, and the fill of the current completeness in place of any older one.
    if (auto track = at<ZUImage>(panel, look.track)) {
        // An empty path means the picture did not resolve; the track then keeps its image and its
        // scale.
        const std::string& shownTrack = RES(kTrackShownImage);
        if (!shownTrack.empty()) {
            track->setKeptImage(shownTrack);
            track->setScale(kTrackScale);
        }
        // Any older fill goes, also when the slot is back at 0 (its prize collected).
        track->removeAllChildrenWithCleanup();
        if (c > 0) {
            // A completeness above 100 draws the full bar.
            const uint32_t step = std::min<uint32_t>(c, kFinished);
            if (auto fill = NewImageNode(kFillImage)) {
                fill->setRealRect({{0, 0}, {SX(kFillUnit * step), SY(kFillHeight)}});
                fill->setAnchorPoint({0, 0});
                // The fill's tag is its percentage, 40 for 40 percent, and so changes between
                // replies. An older fill cannot be found by a fixed tag, which is why all the
                // track's children were removed above.
                track->addChild(fill, 1, static_cast<int>(step));
            }
        }
    }
    if (c > 0 && c < kFinished) status(look.runningText);
    // The label shows the value as received: 130 reads "130%" beside a bar drawn at 100.
    setLabel(panel, look.percent, std::to_string(c) + "%");
    setLabel(panel, look.barCaption, L("str5175"));
    setLabel(panel, look.rewardCaption, L("str5141"));
    const size_t rewards = std::min<size_t>(data.RewardInfo.size(), kShownRewards);
    for (size_t i = 0; i < rewards; ++i) {
        auto button = at<ZUButton>(panel, look.rewards[i]);
        if (!button) continue;
        // Numbers run on across the slots: the first reward of slot 2 is (2 - 1) * 3 + 0 + 1 = 4.
        const int number = (slot - 1) * kShownRewards + static_cast<int>(i) + 1;
        // The number is captured by value and the module looked up at the press, so the handler
        // holds no reference to this call's data.
        button->luaSetSelectorOnClicked([number](int) {
            if (auto* m = furnace()) m->getarticledata(number);
        });
    }
}

void FurnaceModule::setShortage(int slot) {
    setAction(m_screen.window(), slot, kShortTitle, ZUButton::EnumBtnTypeAsh, on<&FurnaceModule::buzhu>());
}

namespace {

void sendSlot(uint32_t subAction, int slot) {
    Request r(_MSG_MONEYTREE, subAction);
    // Leaves before SHOW_WAIT: without a request no reply would come to end the wait.
    if (!r) return;
    r.u8(static_cast<uint32_t>(slot)).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
}

}  // namespace

// Tests the last whole reply, not the screen: the slot must be in it and still at completeness 0.
void FurnaceModule::startfurnace(int slot) {
    if (slot < 1 || static_cast<size_t>(slot) > m_tmpfurnace.TreeInfo.size()) return;
    if (m_tmpfurnace.TreeInfo[slot - 1].Completeness != 0) return;
    sendSlot(MSGMONEYTREEACTION_PLANTTREE, slot);
    // Changes the button at once, ahead of the reply, when the gold does not reach the slot's gate
    // for speeding up.
    if (gold() < kSlotLook[slot - 1].speedGate) setShortage(slot);
}

void FurnaceModule::furnacefire(int slot) {
    if (slot < 1 || static_cast<size_t>(slot) > m_tmpfurnace.TreeInfo.size()) return;
    // A slot that is already finished sends nothing.
    if (m_tmpfurnace.TreeInfo[slot - 1].Completeness >= kFinished) return;
    sendSlot(MSGMONEYTREEACTION_SPEEDUP, slot);
}

// refreshSlot hands out this press once the slot has reached 100 and its Quality equals the slot
// number.
void FurnaceModule::getfurnace(int slot) { sendSlot(MSGMONEYTREEACTION_GETREWARD, slot); }

// The press of the ash buttons: it asks first, and a no leaves everything as it was.
void FurnaceModule::buzhu() {
    luashowConfirmationWindow(L("str0439"), WIN_YES_NO, [](bool yes) {
        if (yes) showVIPrechargeableWnd();
    });
}

void FurnaceModule::getarticledata(int number) {
    // Keeps the index inside the table of nine: number 4 reads entry 3, the type 3461040004.
    if (number < 1 || number > kSlots * kShownRewards) return;
    showTip(kRewardTipTypes[number - 1]);
}
