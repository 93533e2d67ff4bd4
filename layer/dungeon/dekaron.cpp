// The challenge panel 4418.
#include "layer/dungeon/dekaron.h"

#include "host/host.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/guild.h"

// Builds window 4418 on request. Loading registers an entry by name with the host; a call to it
// builds the window and leaves it on the LuaReCall node, where the caller picks it up. The builder
// walks a table of three panels and gives each the same widgets, attaching them through one helper
// that scales, anchors and tags them. No state is kept here between calls.
LAYER_MODULE(Dekaron);

// Nothing opens the panel: the host's caller by name takes it (LuaReCall's node) to place it.
void Dekaron::load() {
    if (Host* host = Host::current())
        host->registerEntry("Dekaron.initControl", [] {
            // Without a LuaReCall there is nowhere to leave the window, so it isn't built at all.
            if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setNode(Dekaron::initControl());
        });
}

namespace {

constexpr int kChallengePanelTag = 4418;
constexpr double kFixedCount = 123;
constexpr const char* kDigitStrip = "img/new00487.png";

// The tag names the panel within the window; its column comes from its position in the table, so
// reordering the rows moves panels without changing tags.
struct Panel {
    int tag;
    const char* background;
    const char* title;
};
constexpr Panel kPanels[] = {
    {1, "img/new00310.jp", "img/new00309.png"},
    {2, "img/new00319.jp", "img/new00318.png"},
    {3, "img/new00313.jp", "img/new00311.png"},
};

// Takes unscaled coordinates relative to the parent. A null child is skipped, so a picture that
// fails to load leaves a gap and the rest of the window still builds.
void place(const NodePtr& parent, const NodePtr& child, int tag, double x, double y, ZUPoint anchor = ANCHOR_LEFT_BOTTOM) {
    if (!parent || !child) return;
    child->setAnchorPoint(anchor);
    child->setPosition(SX(x), SY(y));
    parent->addChild(child, 1, tag);
}

}  // namespace

std::shared_ptr<ZUWindow> Dekaron::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kChallengePanelTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->luaSetSelectorOnClose(&Dekaron::releaseControl);
    place(wnd, ZUImage::imageWithFile("img/new00322.png"), 0, 8, 312, {0, 1});
    for (int i = 0; i < 3; ++i) {
        const Panel& p = kPanels[i];
        auto panel = ZUDragNode::node();
        panel->setContentSize({SX(156), SY(260)});
        panel->setFrameWithFile(RES("kernal/Tip3.png"), RES("kernal/Tip3.ini"));
        panel->setFrameVisibled(true);
        // Panels 156 wide at a step of 158 start at 6, 164 and 322; the last ends at 478, just
        // inside the 480 of the window.
        place(wnd, panel, p.tag, 6 + 158 * i, 16);
        // Checked here because the size is set before place() could catch a null. 140 by 244
        // leaves a border of 8 on each side of the panel.
        if (auto bg = ZUImage::imageWithFile(p.background)) {
            bg->setContentSize({SX(140), SY(244)});
            place(panel, bg, 1, 8, 8);
        }
        // 78 is half the panel's width, and the anchor centres the title on it.
        place(panel, ZUImage::imageWithFile(p.title), 2, 78, 244, {0.5, 1});
        place(panel, ZUImage::imageWithFile("img/new00321.png"), 3, 14, 120);
        place(panel, getIamgeNum(kFixedCount, kDigitStrip, SX(17), SX(9), SY(18)), 4, 96, 120);
        place(panel, ZUImage::imageWithFile("img/new00317.png"), 5, 14, 90);
        place(panel, getIamgeNum(kFixedCount, kDigitStrip, SX(17), SX(9), SY(18)), 6, 96, 90);
        auto buy = ZUButton::button();
        buy->setContentSize({SX(40), SY(24)});
        setTitleImageIfPresent(*buy, "img/new00308.png");
        place(panel, buy, 7, 130, 88);
        for (int k = 0; k < 3; ++k)
            if (auto icon = ZUImage::imageWithFile("item/2001001.jpg")) {
                icon->setScale(0.4);
                // Centres at 44, 78 and 112 keep the row symmetric about the panel's middle; the
                // tags run from 8 to 10.
                place(panel, icon, 8 + k, 44 + 34 * k, 40, ANCHOR_CENTER);
            }
    }
    return wnd;
}
