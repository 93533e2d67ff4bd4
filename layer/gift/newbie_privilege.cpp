// The newbie privilege (module `newPlayerPriv`, window 4428): bought once with gold, then a daily
// amount of gold claimed a number of times. Requests: _MSG_GIFTINFO S 7 (the state), S 8 (claim),
// S 9 (buy), nothing further. Paths: 4428-10002-10016-10008-10009 claims left, 4428-10002-10017
// the action button, 4428-10002-10016-10-10011 the total, 4428-10002-10016-11-10011 the cost.
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"

#include <optional>

namespace {

// The paths start below the window: 10002 is the panel and 10016 the inner panel, so they must
// follow the nesting and the tags that initControl gives its children. With a tag changed on one
// side alone, find misses the node and refresh skips it.
constexpr int kPrivWndTag = 4428, kPanelTag = 10002, kInnerTag = 10016, kActionTag = 10017;
constexpr TagPath kTimes{"10002-10016-10008-10009"}, kAction{"10002-10017"}, kTotal{"10002-10016-10-10011"},
    kCost{"10002-10016-11-10011"};
// Smallest gold with which the button buys: at 299 setAction turns it grey and leads to the
// recharge question, at 300 it sends the buy request.
constexpr uint32_t kBuyGold = 300;

class newPlayerPrivModule : public Module {
public:
    void load() override {}
    void Window(ZUDataTransStream& s);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl() { wndCloss(); }
    // Forgets the last record together with the window. With both values empty, setAction matches
    // no case and the claims caption counts 0.
    void wndCloss() {
        m_Times.reset();
        m_flag.reset();
    }
    void refresh(int32_t cost, int32_t total);
    void setAction(ZUButton& b) const;

    // Empty until a whole record has been read; Window then fills both together.
    std::optional<uint32_t> m_Times, m_flag;
    Screen m_screen{kPrivWndTag};
};

}  // namespace

LAYER_MODULE_NAMED(newPlayerPrivModule, "newPlayerPriv");

// send(false) asks without the waiting indicator. The state arrives through newPlayerPriv::Window,
// which opens or refreshes the window.
void newPlayerPriv_SendPrivData() {
    Request(_MSG_GIFTINFO, GIFTINFO_NEWBIE_PRIVILEGE).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
}
void newPlayerPriv_SendBuyData() { Request(_MSG_GIFTINFO, GIFTINFO_BUY_NEWBIE_PRIVILEGE).send(false); }
void newPlayerPriv_SendGetData() { Request(_MSG_GIFTINFO, GIFTINFO_GET_NEWBIE_PRIVILEGE).send(false); }

void newPlayerPriv::Window(ZUDataTransStream& s) {
    if (auto* m = layerModule<newPlayerPrivModule>()) m->Window(s);
}

// Reads one state record: byte times, byte flag, int cost, int total. The initialisers of one
// declaration run left to right, so the order of the names is the order in the stream. A window
// that is already open is refilled, not opened again.
void newPlayerPrivModule::Window(ZUDataTransStream& s) {
    const uint32_t times = s.readByte(), flag = s.readByte();
    const int32_t cost = static_cast<int32_t>(s.readInt()), total = static_cast<int32_t>(s.readInt());
    if (s.isShort()) return;  // a cut record changes nothing
    // Stored before the open, because initControl writes the claims caption from m_Times and calls
    // setAction, which reads m_flag.
    m_Times = times;
    m_flag = flag;
    if (!m_screen.isOpen() &&
        !m_screen.open<&newPlayerPrivModule::initControl, &newPlayerPrivModule::releaseControl>(Screen::How::Frameless))
        return;
    // Needed for a newly built window too: initControl puts fixed numbers in the cost and total
    // labels, and refresh replaces them with the record's.
    refresh(cost, total);
}

// Sets picture, look and handler from the flag: 0 offers the purchase, 1 the claim, 2 answers with
// a message. With another flag, or none, the button stays as it was. Gold is compared when this
// runs, and a missing hero counts as 0 gold.
void newPlayerPrivModule::setAction(ZUButton& b) const {
    const Hero* hero = Hero::getSingleton();
    const uint32_t gold = hero ? hero->getEmoney() : 0;
    switch (m_flag.value_or(99)) {
        case 0:
            setTitleImageIfPresent(b, "tequan/new00666.pn");
            if (gold < kBuyGold) {
                // Ash changes the look but not the touch: the button still takes presses, here to
                // lead to the recharge question.
                b.setButtonType(ZUButton::EnumBtnTypeAsh);
                b.luaSetSelectorOnClicked([](int) { GuidePoint_shoprechange(); });
            } else {
                b.setButtonType(ZUButton::EnumBtnType9Atlas);
                b.luaSetSelectorOnClicked([](int) { newPlayerPriv_SendBuyData(); });
            }
            return;
        case 1:
            setTitleImageIfPresent(b, "img/new00022.pn");
            b.setButtonType(ZUButton::EnumBtnType9Atlas);
            b.luaSetSelectorOnClicked([](int) { newPlayerPriv_SendGetData(); });
            return;
        case 2:
            setTitleImageIfPresent(b, "img/new00022.pn");
            b.setButtonType(ZUButton::EnumBtnTypeAsh);
            b.luaSetSelectorOnClicked([](int) { showMessage(L("str0468")); });
            return;
        default: return;
    }
}

// Builds the tree the tag paths walk: window, panel, inner panel, then the claims banner and two
// number rows. Tags repeat under different parents (10009 is a caption on the panel and also on
// the banner), so a label is identified by its whole path.
std::shared_ptr<ZUWindow> newPlayerPrivModule::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setTag(kPrivWndTag);
    auto panel = newPanel(kPanelTag, 420, 290, ZUDragNode::EnumFrameTypeNone);
    panel->setFrameWithFile(RES("kernal/redwindowstip.png"), RES("kernal/redwindowstip.ini"));
    panel->setPosition(AUTO_POS(30, 15));
    addImageAt(*panel, "kernal/redtop.pn", 10020, {150, 270}, {120, 30});
    addImageAt(*panel, "tequan/new00664.png", 10007, {140, 240}, {140, 30});
    addLabel(*panel, L("str0480"), 12, 20, 210, std::nullopt, 10009);
    // The number 150 is drawn as three digit images at x 120, 146 and 172 with tags 10021 to
    // 10023. A digit whose image does not load is left out and the others keep their places.
    const int digits[] = {1, 5, 0};
    for (int i = 0; i < 3; ++i)
        if (NodePtr d = getImageNumber(digits[i], "img/new00532.png", SX(20), SY(24))) {
            d->setScale(1.2);
            d->setPosition(AUTO_POS(120 + 26.0 * i, 205));
            panel->addChild(d, 1, 10021 + i);
        }
    auto inner = newPanel(kInnerTag, 380, 130, ZUDragNode::EnumFrameTypeNone);
    inner->setFrameWithFile(RES("kernal/Tip3.png"), RES("kernal/Tip3.ini"));
    inner->setPosition(AUTO_POS(20, 65));
    addImageAt(*inner, "img/2001008.png", 10005, {200, 100}, {20, 20});
    addImageAt(*inner, "tequan/new00662.pn", 10003, {10, 20}, {90, 90});
    auto banner = newPanel(10008, 160, 24, ZUDragNode::EnumFrameTypeNone);
    addImageAt(*banner, "img/new00077.png", 0, {0, 0}, {160, 24});
    banner->setPosition(AUTO_POS(110, 95));
    addLabel(*banner, formatTextKey("str0469", m_Times.value_or(0)), 11, 10, 4, std::nullopt, 10009);
    inner->addChild(banner, 1, 10008);
    const std::pair<int, const char*> rows[] = {{10, "str0478"}, {11, "str0479"}};
    // The row's tag also picks its height and its first number: row 10 stands at y 60 with 750,
    // row 11 at y 30 with 300. Both use 10011 for the number label, so kTotal and kCost differ in
    // the row tag alone.
    for (const auto& [tag, key] : rows) {
        auto row = newPanel(tag, 220, 24, ZUDragNode::EnumFrameTypeNone);
        row->setPosition(AUTO_POS(110, tag == 10 ? 60 : 30));
        addLabel(*row, L(key), 11, 0, 4, std::nullopt, 10010);
        if (auto gold = addImageAt(*row, "img/2001008.png", 10012, {90, 2}, {20, 20})) gold->setScale(0.8);
        addLabel(*row, tag == 10 ? "750" : "300", 11, 115, 4, std::nullopt, 10011);
        inner->addChild(row, 1, tag);
    }
    panel->addChild(inner, 1, kInnerTag);
    addImageAt(*panel, "tequan/new00661.pn", 10024, {330, 200}, {50, 50});
    auto action = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    action->setContentSize(AUTO_SIZE(100, 34));
    action->setPosition(AUTO_POS(160, 25));
    setAction(*action);
    panel->addChild(action, 2, kActionTag);
    addLabel(*panel, L("str0470"), 10, 120, 8, std::nullopt, 10018);
    auto close = ZUButton::button();
    close->setBackgroundImage(RES("img/new00123.pn"));
    close->setMusicPath("closeWindow.mp3");
    close->setContentSize(AUTO_SIZE(120, 120));  // the touch area four times each way
    close->setPosition(AUTO_POS(390, 260));
    // Bound to this module's screen, so it closes this window even when another one stands on top.
    close->luaSetSelectorOnClicked(closer<&newPlayerPrivModule::m_screen>());
    panel->addChild(close, 3, 10019);
    wnd->addChild(panel, 0, kPanelTag);
    return wnd;
}

// Writes the record into the open window; a node that is not found is skipped. Cost and total are
// not kept in members and live on in their labels alone.
void newPlayerPrivModule::refresh(int32_t cost, int32_t total) {
    if (auto times = m_screen.find<ZULabel>(kTimes)) times->setString(formatTextKey("str0469", m_Times.value_or(0)));
    if (auto action = m_screen.find<ZUButton>(kAction)) setAction(*action);
    if (auto c = m_screen.find<ZULabel>(kCost)) c->setString(std::to_string(cost));
    if (auto t = m_screen.find<ZULabel>(kTotal)) t->setString(std::to_string(total));
}
