// The personal challenge of another player, which the friends, guild, rank and contest screens
// send from their player actions, and the older challenge chooser 7031 (module `Challenge`), offered
// by name as Challenge.showWnd: three panels leading to the elite instances, the demon instances
// and the arena.
//
// Window 7031: panels 1, 2 and 3, each holding its image button (4, 5, 6) and caption image
// (10007, 10008, 10009).
#include "layer/arena/arena.h"

#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <array>

namespace {

constexpr uint32_t USERINFO_SENDOUTCHALLENGER = 98;
constexpr int kChooserWndTag = 7031;

struct Panel {
    int tag, button, caption;
    double x, y;
    const char* image;
    const char* captionImage;
};
constexpr std::array<Panel, 3> kPanels{{
    {1, 4, 10007, 10.5, 9, "img/new00310.jpg", "img/new00309.png"},
    {2, 5, 10008, 162, 10, "img/new00319.jpg", "img/new00318.png"},
    {3, 6, 10009, 314, 10, "img/new00313.jpg", "img/new00311.png"},
}};
constexpr TagPath kEliteButton{"1-4"}, kDemonButton{"2-5"}, kArenaButton{"3-6"};

class Challenge : public Module {
public:
    void load() override {
        if (Host* host = Host::current()) host->registerEntry("Challenge.showWnd", [] { showWnd(); });
    }
    static void showWnd();
    static std::shared_ptr<ZUWindow> initControl();
    void onClickeType(int tag);
    void releaseControl() {}

    Screen m_screen{kChooserWndTag, Screen::Guard::None};
};

}  // namespace

LAYER_MODULE(Challenge);

void send_Dekaron(uint32_t playerId) {
    Request(_MSG_USERINFO, USERINFO_SENDOUTCHALLENGER).u32(playerId).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    ZUActivityIndicator::show();
}

std::shared_ptr<ZUWindow> Challenge::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kChooserWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (const std::string& title = RES("img/new00322.png"); !title.empty()) wnd->setTitleWithImage(title);
    for (const Panel& p : kPanels) {
        auto panel = newPanel(p.tag, 156, 262, ZUDragNode::EnumFrameTypeLine);
        panel->setPosition(SX(p.x), SY(p.y));
        auto button = ZUButton::button();
        setTitleImageIfPresent(*button, p.image);
        button->setContentSize({SX(140), SY(244)});
        button->setPosition(SX(8), SY(9));
        panel->addChild(button, 0, p.button);
        if (auto caption = addImageAt(*panel, p.captionImage, p.caption, {78, 262}, {100, 24})) caption->setAnchorPoint({0.5, 1});
        wnd->addChild(panel, 0, p.tag);
    }
    return wnd;
}

void Challenge::showWnd() {
    auto* m = layerModule<Challenge>();
    if (!m || !m->m_screen.open<&Challenge::initControl, &Challenge::releaseControl>()) return;
    for (const TagPath& path : {kEliteButton, kDemonButton, kArenaButton})
        if (auto button = m->m_screen.find<ZUButton>(path)) button->luaSetSelectorOnClicked(on<&Challenge::onClickeType>());
}

void Challenge::onClickeType(int tag) {
    switch (tag) {
        case 4:
        case 5:
            if (luaIsUnlock(tag == 4 ? UNLOCK_TYPE_HERO_COPY : UNLOCK_TYPE_DEVIL_COPY)) showGameCopyWnd(tag == 4 ? 2 : 3);
            else showMessage(L("str6194"));
            break;
        case 6: ArenaController_openWnd(); break;
        default: return;
    }
    // The chooser on top of its tag: choosers stand as often as they are opened, and the Screen
    // follows only the newest.
    removeWindowCtrlByTag(kChooserWndTag);
}
