/*
 * Builds the welcome window, opens it for a level-1 hero, and keeps the two flags that other
 * modules read through the free functions at the end. FirstLoginVeiw_isFirstLogon decides between
 * opening the window and marking the welcome closed. The start button runs ClsWindow, which closes
 * the window, hands over to the guide and the task button, and only then sets the closed flag. The
 * login flag returns to true through the window's close callback, not through the button.
 */
#include "layer/login/welcome.h"

#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/navigation.h"
#include "host/sys/files.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/login/privacy.h"
#include "layer/login/screen_parts.h"
#include "layer/login/settings_files.h"
#include "layer/quest/quest.h"

LAYER_MODULE(FirstLoginVeiw);

namespace {

constexpr const char* kWelcomeTexts[] = {"str0431", "str0432", "str0433", "str0434"};
constexpr ZUPoint kPointerPlace{0, -6};
constexpr ZUPoint kPointerFrom{2, -6};
constexpr ZUPoint kPointerTo{6, -6};
constexpr double kPointerSwingSeconds = 0.2;

// Null while the module is not loaded, so each caller below checks it first.
FirstLoginVeiw* module() { return layerModule<FirstLoginVeiw>(); }

// Takes unscaled sizes and places and scales them here. An image that can't be made is left out
// and the window is built without it.
void addImage(ZUNode& parent, int tag, const char* path, double w, double h, ZUPoint at) {
    auto image = NewImageNode(path);
    if (!image) return;
    image->setTag(tag);
    image->setContentSize({SX(w), SY(h)});
    image->setPosition(SX(at.x), SY(at.y));
    parent.addChild(image);
}

// The pointer riding on the start button, left out with its image.
void addStartPointer(ZUButton& start) {
    auto arrow = NewImageNode("img/new00447.png");
    if (!arrow) return;
    arrow->setTag(10007);
    arrow->setFlipX(true);
    arrow->setContentSize({SX(82), SY(24)});
    auto caption = newLabel(L("str0436"), 11);
    caption->setColor(color_red);
    caption->setAnchorPoint(ANCHOR_CENTER);
    // The middle of the 82 by 24 arrow, which matches the caption's centre anchor.
    caption->setPosition(SX(41), SY(12));
    arrow->addChild(caption);
    auto panel = newPanel(10006, 82, 24, ZUDragNode::EnumFrameTypeNone);
    panel->setFrameVisibled(false);
    panel->addChild(arrow);
    // Three layers: the action node moves, the panel inside it holds the arrow, and the arrow
    // holds the caption. The action node gets no tag, so a tag path to the arrow passes through 0.
    auto motion = ActionNode::newActionNode();
    motion->setContentSize(panel->getContentSize());
    motion->addChild(panel);
    motion->setPosition(SX(kPointerPlace.x), SY(kPointerPlace.y));
    start.addChild(motion);
    motion->moveToRetuen({SX(kPointerFrom.x), SY(kPointerFrom.y)}, {SX(kPointerTo.x), SY(kPointerTo.y)},
                         kPointerSwingSeconds);
}

std::shared_ptr<ZUWindow> buildWelcomeWindow() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kWelcomeWndTag);
    wnd->setContentSize({SX(480), SY(320)});

    auto panel = newPanel(10001, 342, 144, ZUDragNode::EnumFrameTypeNone);
    setFrameFromFiles(*panel, "kernal/Tip2.pn", "kernal/Tip2.ini");
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(SX(240), SY(160));
    wnd->addChild(panel);
    addImage(*panel, 10002, "img/new00587.png", 164, 192, {-20, 0});
    addImage(*panel, 10003, "img/new00588.png", 248, 60, {110, 110});

    auto texts = newPanel(10004, 194, 91, ZUDragNode::EnumFrameTypeListNormal);
    texts->setPosition(SX(135), SY(20));
    // The lines start at y 80, 62, 44 and 26, in the order of kWelcomeTexts. A fifth text would
    // start at 8, too low for its 18 units in this panel.
    double y = 80;
    for (const char* key : kWelcomeTexts) {
        auto line = newLabel(L(key), 9);
        line->setAnchorPoint(ANCHOR_LEFT_TOP);
        line->setPosition(SX(6), SY(y));
        texts->addChild(line);
        y -= 18;
    }
    panel->addChild(texts);

    auto start = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    start->setTag(kWelcomeStartButtonTag);
    start->setContentSize({SX(112), SY(26)});
    start->setTitleImage(RES("img/new00589.png"));
    start->setAnchorPoint({0.5, 0});
    // With the anchor on its lower edge, the button reaches from -8 to 18 and so hangs over the
    // panel's edge at 0.
    start->setPosition(SX(232), SY(-8));
    start->luaSetSelectorOnClicked(on<&FirstLoginVeiw::ClsWindow>());
    panel->addChild(start);
    addStartPointer(*start);
    return wnd;
}

}  // namespace

void FirstLoginVeiw::load() {}

// Checks neither level nor login flag; that is left to FirstLoginVeiw_isFirstLogon. When the
// window already stands, open builds nothing and the guide pointer is left alone.
void FirstLoginVeiw::window() {
    if (m_screen.open<&FirstLoginVeiw::welcomeWindow, &FirstLoginVeiw::onWindowClosed>(Screen::How::Frameless))
        GuidePoint_DeltopGuide();
}

// The pointer of the running guide goes once the window is built and again once it stands.
std::shared_ptr<ZUWindow> FirstLoginVeiw::welcomeWindow() {
    auto wnd = buildWelcomeWindow();
    GuidePoint_DeltopGuide();
    return wnd;
}

// Runs on each close of the window, also when it is removed by its tag and not by the start
// button.
void FirstLoginVeiw::onWindowClosed() { m_bLogin = true; }

void FirstLoginVeiw::ClsWindow() {
    m_screen.close();
    GuidePoint_topGuide();
    Task_onMainInterfaceBtnClick(MAINBTN_TASK);
    // Last, so that the pointer request above still sees the flag as it was.
    m_bColseFirstVeiw = true;
}

// A level-1 hero with the login flag set gets the window. Level 2, a cleared login flag or no hero
// at all marks the welcome closed instead, so the guide is not held back.
void FirstLoginVeiw_isFirstLogon() {
    auto* m = module();
    if (!m) return;
    const Hero* hero = Hero::getSingleton();
    if (hero && hero->getLeval() == 1 && m->m_bLogin)
        m->window();
    else
        m->m_bColseFirstVeiw = true;
    AccountController_ShowOrHide(kWelcomeShowOrHideTag);
}

void FirstLoginVeiw_Window() {
    if (auto* m = module()) m->window();
}

void FirstLoginVeiw_saveFile(uint8_t num) {
    auto out = ZUOutputStream::stream();
    out->writeByte(num);
    saveSettingsFile(kFirstStartFile, *out);
}

void FirstLoginVeiw_setIsClose(bool isClose) {
    if (auto* m = module()) m->m_bColseFirstVeiw = isClose;
}

// False also when the module is not loaded, so false alone does not prove that a welcome is open.
bool FirstLoginVeiw_getIsClose() {
    auto* m = module();
    return m && m->m_bColseFirstVeiw;
}

void FirstLoginVeiw_setIsLogin(bool bLogin) {
    if (auto* m = module()) m->m_bLogin = bLogin;
}

bool FirstLoginVeiw_getIsLogin() {
    auto* m = module();
    return m && m->m_bLogin;
}
