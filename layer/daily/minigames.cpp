// The minigame chooser 9007: the fairy, the vase board and the furnace.
#include "layer/daily/daily.h"

#include "host/host.h"
#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"

namespace {

constexpr int kChooserWndTag = 9007;
constexpr int kCloseTag = 10006, kFairyTag = 10007, kVaseTag = 10008, kFurnaceTag = 10009;
constexpr ZUSize kWindow{300, 160};

// Keeps the chooser's single window. The buttons and the host reach it through the free functions
// sanlogin_qql and sanlogin_del, which look the module up at each call.
class SanLogin : public Module {
public:
    void load() override {
        if (Host* host = Host::current()) host->registerEntry("sanlogin_qql", [] { sanlogin_qql(); });
    }
    void show();
    void close() { m_screen.close(); }

private:
    std::shared_ptr<ZUWindow> chooserWindow();
    void fill(ZUWindow& wnd);
    Screen m_screen{kChooserWndTag};
};

// A button's tag, the function its press runs and its centre in unscaled window units.
struct Choice {
    int tag;
    void (*press)();
    double x;
};
// Centres 90 apart with buttons 80 wide leave gaps of 10: they span 20 to 100, 110 to 190 and 200
// to 280 of the 300.
constexpr Choice kChoices[] = {
    {kFairyTag, NewFairy_OpenNewFairyWnd, 60},
    {kVaseTag, knock_Click, 150},
    {kFurnaceTag, furnace_Click, 240},
};

}  // namespace

LAYER_MODULE_NAMED(SanLogin, "sanlogin");

// Serves both a new window and an open one. Emptying it first is what keeps a second call from
// stacking a second set of buttons under the same tags.
void SanLogin::fill(ZUWindow& wnd) {
    wnd.removeAllChildrenWithCleanup();
    wnd.addChild(newPanel(0, kWindow.width, kWindow.height, ZUDragNode::EnumFrameTypeRound), -1, 0);
    auto close = newCloseButton(kCloseTag, [](int) { sanlogin_del(); });
    close->setAnchorPoint({1, 1});
    close->setPosition(SX(kWindow.width), SY(kWindow.height));
    wnd.addChild(close, 1, kCloseTag);
    for (const Choice& c : kChoices) {
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setContentSize({SX(80), SY(40)});
        button->setAnchorPoint(ANCHOR_CENTER);
        button->setPosition(SX(c.x), SY(kWindow.height / 2));
        // The handler outlives the loop, so it takes a copy of the function pointer and no
        // reference to the row.
        auto press = c.press;
        button->luaSetSelectorOnClicked([press](int) { press(); });
        wnd.addChild(button, 1, c.tag);
    }
}

// An open chooser is refilled in place; only when there is none does the screen build one, through
// chooserWindow.
void SanLogin::show() {
    if (auto open = m_screen.window()) {
        fill(*open);
        return;
    }
    m_screen.open<&SanLogin::chooserWindow>(Screen::How::Frameless);
}

std::shared_ptr<ZUWindow> SanLogin::chooserWindow() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kChooserWndTag);
    wnd->setContentSize({SX(kWindow.width), SY(kWindow.height)});
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(WIN_CENTER().x, WIN_CENTER().y);
    fill(*wnd);
    return wnd;
}

// Does nothing when the module isn't loaded.
void sanlogin_qql() {
    if (auto* m = layerModule<SanLogin>()) m->show();
}
void sanlogin_del() {
    if (auto* m = layerModule<SanLogin>()) m->close();
}
