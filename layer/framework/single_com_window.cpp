/*
 * Builds an empty framed window for a screen to fill, and greys a button so that a press shows a
 * notice. initControl keeps the drag node and title image in the module; setWndTitleImg works on
 * that title image, and releaseControl, run by the window's close hook, drops both. The greyed
 * buttons share one held item name, which respondFriendly reads when a press comes.
 */
#include "layer/framework/single_com_window.h"

#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/screen.h"

LAYER_MODULE(SingleComWindow);

void SingleComWindow::load() {
    m_DragNode.reset();
    m_TitleImg.reset();
    wndCloss = nullptr;
    m_ashItemName.clear();
    // The user by name takes the window (LuaReCall's node) and pushes it itself.
    if (Host* host = Host::current())
        host->registerEntry("SingleComWindow.initControl", [] {
            auto* self = layerModule<SingleComWindow>();
            LuaReCall* rc = LuaReCall::getSingleton();
            if (self && rc) rc->setNode(self->initControl());
        });
}

namespace {

// An image at a design position under parent; left out when its path does not resolve.
std::shared_ptr<ZUImage> addImage(ZUNode& parent, const char* path, double x, double y, int tag) {
    auto img = ZUImage::imageWithFile(path);
    if (!img) return nullptr;
    img->setPosition(AUTO_POS(x, y));
    parent.addChild(img, 0, tag);
    return img;
}

}  // namespace

std::shared_ptr<ZUWindow> SingleComWindow::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kSingleComWindowTag);
    wnd->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    wnd->setPosition(AUTO_POS(4, 40));
    wnd->setContentSize(AUTO_SIZE(472, 240));
    // The hook looks the module up at closing time and captures nothing, so a close after the
    // module is gone skips releaseControl.
    wnd->luaSetSelectorOnClose([] {
        if (auto* self = layerModule<SingleComWindow>()) self->releaseControl();
    });

    auto drag = ZUDragNode::node();
    drag->setPosition(AUTO_POS(0, 0));
    drag->setContentSize(AUTO_SIZE(472, 240));
    drag->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
    drag->setFrameVisibled(true);
    drag->setDragEnabled(false);
    wnd->addChild(drag, 0, kSingleComDragNodeTag);
    m_DragNode = drag;

    // The children share order 0 and stay in the order they are added: back image, title, front
    // image, close button.
    addImage(*drag, "img/new00124.pn", 0, 0, kSingleComBackImageTag);
    m_TitleImg = addImage(*drag, "img/new00130.pn", 210, 220, kSingleComTitleImageTag);
    addImage(*drag, "img/new00129.pn", 0, 0, kSingleComFrontImageTag);

    auto close = ZUButton::button();
    close->setPosition(AUTO_POS(452, 219));
    close->setContentSize(AUTO_SIZE(38, 38));
    close->setTouchRectScale(4);
    // Without a face the button is still added, so kSingleComCloseButtonPath resolves either way.
    if (auto face = RES("img/new00123.png"); !face.empty()) close->setBackgroundImage(face);
    drag->addChild(close, 0, kSingleComCloseButtonTag);
    return wnd;
}

void SingleComWindow::releaseControl() {
    // The references go first: if wndCloss builds the next window through initControl, the new
    // references survive this close.
    m_DragNode.reset();
    m_TitleImg.reset();
    neighbours::call(neighbours::GuidePoint_EndGuide, kSingleComGuideFlag);
    // wndCloss stays set after the call, so the next close calls it again unless its user changes
    // it.
    if (wndCloss) {
        auto closed = wndCloss;  // it may set another
        closed();
    }
}

void SingleComWindow::setWndTitleImg(const std::string& path) {
    // The title of the window built last, while it stands (its user pushes it; its close forgets it).
    if (auto title = m_TitleImg.get(); title && !path.empty()) title->setImage(path);
}

void setWashButtonAsh(ZUNode* parent, int buttonTag, const std::string& itemName) {
    auto* module = layerModule<SingleComWindow>();
    if (!module) return;
    module->m_ashItemName.clear();
    auto btn = at<ZUButton>(parent, buttonTag);
    if (!btn) return;
    btn->setButtonType(ZUButton::EnumBtnTypeAsh);
    btn->setIsGrey(true);
    module->m_ashItemName = itemName;
    // The handler captures no name, so a later setWashButtonAsh changes what earlier greyed
    // buttons say.
    btn->luaSetSelectorOnClicked([](int) { respondFriendly(); });
}

void respondFriendly() {
    auto* module = layerModule<SingleComWindow>();
    if (!module) return;
    // Nothing is put between the two parts: "Shield" and " cannot be refined" need the text's own
    // leading space.
    showMessage(module->m_ashItemName + L(kAshNoticeTextKey));
}
