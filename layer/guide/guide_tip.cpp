#include "layer/guide/guide_tip.h"

#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/verbatim.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_windows.h"

#include <algorithm>

LAYER_MODULE(GuideTip);

namespace {

namespace gw = guide_windows;

GuideTip* module() { return layerModule<GuideTip>(); }

struct Topic {
    int id;
    const char* title;
    const char* text;
};
constexpr Topic kTopics[] = {
    {1, "str0488", "str0489"},  // equipment strengthening
    {2, "str0490", "str0491"},  // gem inlay
    {3, "str0492", "str0493"},  // skills
    {4, "str0494", "str0495"},  // partners
};

const Topic* topicOf(std::optional<int> id) {
    for (const Topic& t : kTopics)
        if (id && t.id == *id) return &t;
    return nullptr;
}

constexpr int kDimTag = 2, kPanelTag = 3, kPictureTag = 4, kTextBackTag = 5, kTitleTag = 10038, kTypewriterTag = 5000;
constexpr double kPanelW = 360, kPanelH = 130;

// Below the window: the dimming, the button (while the text types) and the typewriter.
constexpr TagPath kDim{"2"};
constexpr TagPath kTypingButton{"2-3-6"};
constexpr TagPath kTypewriter{"2-3-5-5000"};

}  // namespace

// Its one entry is called by name with the topic as LuaReCall's nID.
void GuideTip::load() {
    if (Host* host = Host::current())
        host->registerEntry("GuideTip.Window", [] {
            if (const LuaReCall* rc = LuaReCall::getSingleton()) GuideTip::Window(static_cast<int>(rc->getnID()));
        });
}

void GuideTip::Window(int id) {
    auto* m = module();
    if (!m) return;
    m->m_alpha = kGuideTipAlpha;
    m->m_Flag = id;
    // Building points the guide at the button: nothing is built where it cannot be shown.
    if (!getCurentSceneNavigationController()) return;
    m->m_screen.open<&GuideTip::initControl, &GuideTip::releaseControl>(Screen::How::Frameless);
}

std::shared_ptr<ZUWindow> GuideTip::initControl() {
    const Topic* topic = topicOf(m_Flag);
    auto wnd = ZUWindow::window();
    wnd->setTag(kGuideTipWndTag);
    wnd->setContentSize({SX(480), SY(320)});

    const ZUSize screen = SCREEN_SIZE();
    auto dim = ZUNode::node();
    dim->setTag(kDimTag);
    dim->setContentSize(screen);
    dim->setAnchorPoint(ANCHOR_CENTER);
    dim->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    dim->setBackgroundColor({0, 0, 0, static_cast<uint8_t>(m_alpha.value_or(kGuideTipAlpha))});
    wnd->addChild(dim);

    auto panel = newPanel(kPanelTag, kPanelW, kPanelH, ZUDragNode::EnumFrameTypeRound);
    panel->setAnchorPoint({0.5, 0});
    panel->setPosition(screen.width / 2, SY(20));
    dim->addChild(panel);
    gw::addImage(*panel, "img/new00587.png", kPictureTag, 50, kPanelH / 2);
    // The text stands on its background; without the image it stands on a plain node.
    NodePtr back = gw::addImage(*panel, "img/new00696.png", kTextBackTag, 100, 40, ANCHOR_LEFT_BOTTOM);
    if (!back) {
        back = ZUNode::node();
        back->setTag(kTextBackTag);
        back->setPosition(SX(100), SY(40));
        panel->addChild(back);
    }
    auto title = newLabel(topic ? L(topic->title) : std::string(), 13);
    title->setTag(kTitleTag);
    title->setColor(color_orange);
    title->setPosition(SX(8), SY(66));
    back->addChild(title);
    auto typewriter = VerbatimDisplay::newVerbatimDisplay(SX(230), SY(60), getDefaultFontName(), F(12));
    typewriter->setTag(kTypewriterTag);
    typewriter->setPosition(SX(8), SY(4));
    typewriter->luaDialogueEnd(on<&GuideTip::setBtnTag>());
    typewriter->setVerbatimText(topic ? L(topic->text) : std::string(), true, kGuideTipLetterSeconds);
    back->addChild(typewriter);

    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setTag(kGuideTipTypingTag);
    button->setContentSize({SX(70), SY(28)});
    if (auto image = getRealUIResourcePath("img/new00637.pn")) button->setTitleImage(image->getData());
    button->setAnchorPoint({1, 0});
    button->setPosition(SX(kPanelW - 10), SY(8));
    button->luaSetSelectorOnClicked(on<&GuideTip::OnCheckBtn>());
    panel->addChild(button);
    GuidePoint_createRightGuideNode(button);
    return wnd;
}

void GuideTip::releaseControl() { wndCloss(); }

void GuideTip::wndCloss() {
    // A fade still running stops with its window (the Screen owns it).
    m_alpha.reset();
    m_Flag.reset();
}

void GuideTip::OnCheckBtn(int tag) {
    if (tag == kGuideTipTypingTag) {
        auto button = m_screen.at(kTypingButton);
        auto typewriter = m_screen.at<VerbatimDisplay>(kTypewriter);
        if (!button || !typewriter) return;
        button->setTag(kGuideTipDoneTag);
        typewriter->stopVerbatim();
        return;
    }
    if (tag != kGuideTipDoneTag || m_fadeTimer.running()) return;
    if (!m_screen.every<&GuideTip::setBackColor>(m_fadeTimer, kGuideTipFadeSeconds)) return;
    // Only the dimming is left.
    if (auto dim = m_screen.at(kDim)) dim->removeAllChildrenWithCleanup(true);
}

void GuideTip::setBtnTag() {
    // A button already cut short (or a panel gone with the fade) is not there any more.
    if (auto button = m_screen.find(kTypingButton)) button->setTag(kGuideTipDoneTag);
}

void GuideTip::setBackColor() {
    m_alpha = std::max(0, m_alpha.value_or(0) - kGuideTipFadeStep);
    auto dim = m_screen.at(kDim);
    if (dim) dim->setBackgroundColor({0, 0, 0, static_cast<uint8_t>(*m_alpha)});
    if (dim && *m_alpha > 0) return;
    // Its own window (the fade goes with it), whatever stands on top of it.
    m_screen.close();
}
