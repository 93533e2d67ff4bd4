// Morale training (module `ArmyTraining`, window 4413): three modes, one for coins and two for
// ingots, the modes the server allows now and the trainings left.
//
// _MSG_TRIBE 71 asks the training record (reply: u8 mode mask, bit m for mode m usable; u32
// trainings left); 72 trains once: u8 0, u32 mode (0 coins, 1 eight ingots, 2 eighty-eight).
// The module also subscribes the guild skills page's handlers to the host's skill sub-messages, so
// the guild main page's module loads before it.
//
// Window 4413 from the UI root: 4413-10001 the container, holding 10002..10004 the mode pictures,
// 10005..10007 the mode buttons, 10008..10010 the costs, 10014..10016 the gains, 10011 the caption,
// 10012 the count digits, 10013 the close button.
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/guild/guild.h"
#include "layer/guild/society.h"
#include "layer/skill/skill.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int kContainerTag = 10001;
constexpr int kCountTag = 10012;
constexpr int kCloseTag = 10013;
constexpr const char* kCountStrip = "img/new00487.png";
// Must name the same node as kContainerTag: the tag marks the box when it is built, this path
// finds it again for a refresh.
constexpr TagPath kContainer{"10001"};

// One training mode. Its number is its bit in the server's mask; usable and greyed are the two
// title pictures of its button.
struct Mode {
    int button;
    uint32_t number;
    const char* picture;
    const char* costKey;
    const char* gainKey;
    int costTag, gainTag;
    const char* usable;
    const char* greyed;
};

// The order sets the columns from left to right. sendData repeats the button tags and mode numbers
// as literals, so a change here has to be made there too.
constexpr std::array<Mode, 3> kModes{{
    {10005, 0, "img/new00495.png", "str0325", "str0328", 10008, 10014, "img/new00493.png", "img/new00494.png"},
    {10006, 1, "img/new00499.png", "str0326", "str0329", 10009, 10015, "img/new00497.png", "img/new00498.png"},
    {10007, 2, "img/new00492.png", "str0327", "str0330", 10010, 10016, "img/new00490.png", "img/new00491.png"},
}};

// Mask 5 is binary 101: modes 0 and 2 are usable, mode 1 is not.
bool modeUsable(uint32_t mask, uint32_t mode) { return (mask & (1u << mode)) > 0; }

// Builds and places the digits for both the first build and a refresh, so they land on the same
// spot. Null when the strip does not resolve; callers then add nothing.
NodePtr countNode(uint32_t count) {
    auto node = getIamgeNum(static_cast<double>(count), kCountStrip, SX(17), SX(10), SY(18));
    if (node) {
        node->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        node->setPosition(SX(240.5), SY(13));
    }
    return node;
}

// Brings a button already on screen to the state initControl gives a mode that is off.
void greyButton(ZUButton& b, const Mode& m) {
    setTitleImageIfPresent(b, m.greyed);
    b.setButtonType(ZUButton::EnumBtnTypeAsh);
}

class ArmyTraining : public Module {
public:
    void load() override {
        if (LuaData* data = LuaData::getSingleton()) {
            data->luaSetSelectorOnRecvData([] { processLog_societyMain(); }, LuaData_SCRIPT_ARMYGROUP_QUERY_MAGIC);
            data->luaSetSelectorOnRecvData([] { processLog_societyMainEnd(); }, LuaData_SCRIPT_ARMYGROUP_QUERY_MAGIC_END);
            data->luaSetSelectorOnRecvData([] { processLog_societyMainup(); }, LuaData_SCRIPT_ARMYGROUP_UPDATE_MAGIC);
        }
    }

    void sendData(std::optional<int> tag) {
        // Only a known count of 0 refuses. An absent count does not equal 0, so the first call,
        // made before any reply, goes through and asks for the state.
        if (FeastTime == 0u) {
            showMessage(L("str0462"));
            return;
        }
        const Hero* hero = Hero::getSingleton();
        // Without a hero both amounts are 0, so each training button ends in its shop guide below.
        const uint32_t money = hero ? hero->getMoney() : 0, ingots = hero ? hero->getEmoney() : 0;
        std::optional<Request> r;
        if (tag == 10005) {
            // 10000 coins are enough, 9999 are not. Too little returns before a request exists, so
            // nothing is sent and showGuideStep is not reached.
            if (money < 10000) return GuidePoint_shopBuyTip();
            r.emplace(_MSG_TRIBE, MSG_SOCIATY_MORALE_TRAIN_OK);
            r->u8(0).u32(0);
        } else if (tag == 10006 || tag == 10007) {
            const bool small = tag == 10006;
            // The limits match the modes sent below: 8 ingots for mode 1, 88 for mode 2.
            if (ingots < (small ? 8u : 88u)) return GuidePoint_shoprechange();
            r.emplace(_MSG_TRIBE, MSG_SOCIATY_MORALE_TRAIN_OK);
            r->u8(0).u32(small ? 1 : 2);
        } else {
            // The top window, whichever called: the guild skills page, the event hub, a hint.
            POP_TOP_CTRL();
            r.emplace(_MSG_TRIBE, MSG_SOCIATY_MORALE_TRAIN);
        }
        // r is filled by now: each branch either set it or returned.
        r->send();
        showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    }

    // Takes the reply to the state request. If the window is already up it is refreshed in place,
    // otherwise it is opened.
    void window(ZUDataTransStream& dt) {
        const uint32_t mask = dt.readByte();
        const uint32_t count = dt.readInt();
        // Both values are read before this check and stored after it, so a reply cut short leaves
        // the old state and the window as they were.
        if (dt.isShort()) return;
        // Stored before the window opens, because initControl draws from these two fields.
        ucType = mask;
        FeastTime = count;
        if (NodePtr container = m_screen.find(kContainer)) {
            // The old digits have to go first, or the new ones would be drawn over them.
            container->removeChildByTag(kCountTag);
            if (NodePtr n = countNode(count)) container->addChild(n, 0, kCountTag);
            // A mode that comes back shows only in a window built anew.
            for (const Mode& m : kModes)
                if (!modeUsable(mask, m.number))
                    if (auto b = find<ZUButton>(container, m.button)) greyButton(*b, m);
            return;
        }
        if (!m_screen.open<&ArmyTraining::initControl, &ArmyTraining::releaseControl>(Screen::How::Frameless)) return;
        // Follows a successful open, so that onEvent can hide the frame once the push has ended.
        m_screen.bindEvent<&ArmyTraining::onEvent>();
    }

private:
    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kArmyTrainingWndTag);
        wnd->setContentSize({SX(480), SY(180)});
        wnd->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        wnd->setPosition(0, SY(70));
        hideFrame(*wnd);
        auto box = newPanel(kContainerTag, 480, 180, ZUDragNode::EnumFrameTypeLine);
        // With no mask known, all the modes are greyed.
        const uint32_t mask = ucType.value_or(0);
        for (size_t i = 0; i < kModes.size(); ++i) {
            const Mode& m = kModes[i];
            // Centres at 90, 240 and 390, which leaves 90 at either side of the 480 wide panel.
            const double x = 90 + 150 * static_cast<double>(i);
            // Each picture's tag is its button's less 3: 10005 gives 10002.
            addImageAt(*box, m.picture, m.button - 3, {x, 120}, {60, 60});
            // The button's tag is the value by which sendData tells the modes apart.
            auto b = newImageTitledButton(modeUsable(mask, m.number) ? m.usable : m.greyed,
                                          on<&ArmyTraining::sendData>(), m.button);
            if (!modeUsable(mask, m.number)) b->setButtonType(ZUButton::EnumBtnTypeAsh);
            b->setPosition(SX(x), SY(50));
            box->addChild(b, 0, m.button);
            addLabel(*box, L(m.costKey), 11, x, 84, std::nullopt, m.costTag);
            addLabel(*box, L(m.gainKey), 11, x, 72, std::nullopt, m.gainTag);
        }
        addImageAt(*box, "img/new00321.png", 10011, {200, 22}, {70, 18});
        // Tests whether a count is known, not its value: a count of 0 is still drawn as "0".
        if (FeastTime)
            if (NodePtr n = countNode(*FeastTime)) box->addChild(n, 0, kCountTag);
        auto close = ZUButton::button();
        close->setBackgroundImage(RES("kernal/close-normal.png"));
        close->setContentSize({SX(30), SY(30)});
        close->setPosition(SX(462), SY(162));
        close->luaSetSelectorOnClicked(closer<&ArmyTraining::m_screen>());
        box->addChild(close, 0, kCloseTag);
        wnd->addChild(box, 0, kContainerTag);
        return wnd;
    }

    static void hideFrame(ZUWindow& wnd) {
        wnd.setBackButtonVisibled(false);
        wnd.setCloseButtonVisibled(false);
        wnd.setFrameVisibled(false);
    }

    // Repeats the hiding done in initControl when the push is over; other events are ignored.
    void onEvent(int, int event) {
        if (event != LuaControllerEventPushEnded) return;
        if (auto wnd = m_screen.window()) hideFrame(*wnd);
    }

    // Whatever takes the window away, its count and mask go with it: a 0 left behind would refuse
    // every later call.
    void releaseControl() { forget(); }

    // Absent means unknown, so after this sendData asks the server again instead of trusting an
    // old count.
    void forget() {
        ucType.reset();
        FeastTime.reset();
    }

    Screen m_screen{kArmyTrainingWndTag};
    // The mode mask of the last reply; empty until one arrives and again once the window is
    // released.
    std::optional<uint32_t> ucType;
    // The trainings left. Empty and 0 differ: empty lets sendData go on, 0 makes it refuse.
    std::optional<uint32_t> FeastTime;
};

// Can be null, which is why the two functions below check it and then do nothing.
ArmyTraining* module() { return layerModule<ArmyTraining>(); }

}  // namespace

void ArmyTraining_sendData(std::optional<int> tag) {
    if (auto* m = module()) m->sendData(tag);
}

void ArmyTraining_Window(ZUDataTransStream& dt) {
    if (auto* m = module()) m->window(dt);
}

NodePtr getIamgeNum(std::optional<double> number, const std::string& imagePath, double x, double width, double height) {
    // Written as !(>= 0) so that NaN is refused as well as negative numbers; a plain < 0 would let
    // it through.
    if (!number || !(*number >= 0) || RES(imagePath).empty()) return nullptr;
    // The cap keeps the cast within int64_t, infinity included. The cast drops any fraction: 12.9
    // is drawn as 12.
    const std::string digits = std::to_string(static_cast<int64_t>(std::min(*number, 1e15)));
    auto node = ZUNode::node();
    node->setContentSize({width * static_cast<double>(digits.size()), height});
    for (size_t i = 0; i < digits.size(); ++i) {
        auto cell = ZUImage::imageWithFile(imagePath);
        // One cell that fails gives up the whole number, so a number with a digit missing is never
        // shown.
        if (!cell) return nullptr;
        // x is the step between digits in the strip and width the part that is cut out, so they
        // may differ. With a step of 17 and a width of 10, digit 3 is cut from 51 to 61.
        cell->setRealRect({{(digits[i] - '0') * x, 0}, {width, height}});
        cell->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        // On screen the digits stand one width apart, whatever the step in the strip.
        cell->setPosition(width * static_cast<double>(i), 0);
        node->addChild(cell, 0, static_cast<int>(i));
    }
    return node;
}

LAYER_MODULE(ArmyTraining);
