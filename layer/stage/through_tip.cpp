// The stage tip (module `Through2`): one marked-up text over everything, closed by a touch outside
// it. It is no window of the navigation stack: it stands in the slot 888889 of the UI root.
// Tag paths below the tip: 2 the frame, 2-3 the text box.
#include "layer/stage/through.h"

#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

LAYER_MODULE(Through2);

namespace {
constexpr TagPath kTipText{"2-3"};
}  // namespace

std::shared_ptr<ZUWindow> Through2::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(1);
    wnd->setContentSize({SX(330), SY(230)});
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(SX(240), SY(160));
    auto frame = newPanel(2, 330, 230, ZUDragNode::EnumFrameTypeLine);
    frame->setFrameVisibled(true);
    frame->setAnchorPoint(ANCHOR_CENTER);
    frame->setPosition(SX(165), SY(115));
    wnd->addChild(frame, 0, 2);
    auto box = ZUTextBox::boxWithWidthHeight(SX(300), SY(200));
    box->setAnchorPoint(ANCHOR_CENTER);
    box->setPosition(SX(165), SY(115));
    frame->addChild(box, 0, 3);
    return wnd;
}

void Through2_showThroughTip(const std::optional<std::string>& text) {
    if (!text) return;
    if (auto* m = layerModule<Through2>()) m->m_tip.open<&Through2::buildTip>(Max_Int, *text);
}

std::shared_ptr<ZUWindow> Through2::buildTip(const std::string& text) {
    auto wnd = initControl();
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);
    wnd->setAutoCloseOnTouchSpace(true);
    if (auto box = at<ZUTextBox>(wnd, kTipText)) {
        box->setParserDelegate(TextParser::getSingleton());
        box->setText(text);
    }
    return wnd;
}
