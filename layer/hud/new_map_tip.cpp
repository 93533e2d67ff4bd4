/*
 * Takes in the map-open notice and can put up a tip that grows, stays a while and goes. load()
 * ties the message to receive() and registers the type query and the show call for other modules
 * to reach by name. receive() fills the four optional fields, which buildFrame() turns into nodes.
 * show() acts while m_pending is set; from there the steps chain themselves: the end of the
 * scaling starts the timer, and the timer calls close(), which empties the fields again.
 */
#include "layer/hud/new_map_tip.h"

#include "host/kit/action_node.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"

#include <string>

LAYER_MODULE(NewMapOpenTip);

namespace {


constexpr const char* kBackground = "img/img2067.png";
constexpr double kStartScale = 0.1;

// A null pointer and an empty string both become nullopt, so buildFrame() has one test for leaving
// a text out.
std::optional<std::string> textOf(const ZUStringPtr& s) {
    if (!s || s->getData().empty()) return std::nullopt;
    return s->getData();
}

}  // namespace

NewMapOpenTip::~NewMapOpenTip() = default;

NewMapOpenTip* NewMapOpenTip::get() { return layerModule<NewMapOpenTip>(); }

void NewMapOpenTip::load() {
    // Without a LuaData singleton the subscription is skipped, but the two registrations below
    // still take place.
    if (LuaData* data = LuaData::getSingleton()) data->luaSetSelectorOnRecvData(open_NewMapOpenTip, LuaData_USERINFO_MAP_OPEN);
    neighbours::define(neighbours::getNewMapOpenType, std::function<std::optional<int>()>(getNewMapOpenType));
    neighbours::define(neighbours::show_NewMapOpenTip, std::function<void()>(show_NewMapOpenTip));
}

void NewMapOpenTip::receive() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr;
    if (!body) return;
    // The reads must keep this order, since each one moves the stream on. They go to locals first,
    // so a body that proves short leaves the previous notice whole.
    const uint32_t imageId = body->readInt();
    const ZUStringPtr title = body->readString();
    const ZUStringPtr detail = body->readString();
    const int type = static_cast<int>(body->readByte());
    // A cut notice gives no sure type: nothing of it is kept.
    if (body->isShort()) return;
    m_imageId = imageId;
    m_title = textOf(title);
    m_detail = textOf(detail);
    m_type = type;
    // The notice is kept for the battle-end hook and the world map; nothing marks it to show.
}

void NewMapOpenTip::show() {
    if (m_pending) init_NewMapOpenTip();
}

void NewMapOpenTip::init_NewMapOpenTip() {
    if (!getRunningScene() || !m_frame.open<&NewMapOpenTip::buildFrame>(Max_Int)) return;
    // The factor applies to the current scale: 0.1 times 10 brings the content to full size.
    if (auto content = m_content.get()) content->scale(1 / kStartScale, 1 / kStartScale, kNewMapTipGrowSeconds);
}

std::shared_ptr<FrameWindow> NewMapOpenTip::buildFrame() {
    auto background = ZUImage::imageWithFile(kBackground);
    // Leaving before m_pending is cleared keeps the tip waiting, so a later show() tries again.
    if (!background) return nullptr;
    m_pending = false;
    const ZUSize size = background->getContentSize();
    const ZUSize screen = SCREEN_SIZE();
    auto frame = FrameWindow::frameWnd();
    frame->setContentSize(size);
    frame->setFrameVisibled(false);
    frame->setCloseBtnVisible(false);
    // With no close button and no closing on an outside touch, the tip stays until the timer calls
    // close().
    frame->setOutSpaceClickClose(false);
    frame->setAnchorPoint({0.5, 0});
    frame->setPosition(screen.width / 2, SY(50));

    auto content = ActionNode::newActionNode();
    content->setContentSize(size);
    content->addChild(background);
    const std::string folder = m_type == kMapOpenSkillImageType ? "Skill/" : "img/";
    // Type 2 with image id 501 gives "Skill/501.png", another type "img/501.png". A picture that
    // can't be loaded is left out and the texts still appear.
    if (auto image = ZUImage::imageWithFile(folder + std::to_string(m_imageId.value_or(0)) + ".png")) {
        image->setAnchorPoint(ANCHOR_LEFT_TOP);
        image->setPosition(0, size.height - SY(20));
        content->addChild(image);
    }
    if (m_title) {
        auto title = newLabel(*m_title, 12);
        title->setColor(getColorBrown());
        title->setPosition(size.width * 0.3, size.height - SY(20));
        content->addChild(title);
    }
    if (m_detail) {
        // The box starts at 30% of the width and is 63% wide, so its right edge lies at 93%.
        auto detail = ZUTextBox::boxWithWidthHeight(size.width * 0.63, size.height / 2);
        detail->setColor(getColorBrown());
        detail->setAnchorPoint(ANCHOR_LEFT_TOP);
        detail->setPosition(size.width * 0.3, size.height / 2);
        detail->setText(*m_detail);
        content->addChild(detail);
    }
    content->setScale(kStartScale);
    content->luaSetSelectorOnScaleEnd(on<&NewMapOpenTip::onGrown>());
    frame->addChild(content);
    // Kept so that init_NewMapOpenTip() can start the growing once the frame is open.
    m_content = content;
    return frame;
}

// The stay counts from the end of the growing, so the tip is up for 0.3 + 1.7 = 2 seconds.
void NewMapOpenTip::onGrown() { m_closeTimer.start(on<&NewMapOpenTip::close>(), kNewMapTipStaySeconds, true); }

void NewMapOpenTip::close() {
    m_closeTimer.cancel();
    clearContent();
    m_frame.close();
}

// The type goes too, so getNewMapOpenType() answers nullopt once a tip has closed.
void NewMapOpenTip::clearContent() {
    m_imageId.reset();
    m_title.reset();
    m_detail.reset();
    m_type.reset();
}

// ---- globals

void open_NewMapOpenTip() {
    if (NewMapOpenTip* m = NewMapOpenTip::get()) m->receive();
}

void show_NewMapOpenTip() {
    if (NewMapOpenTip* m = NewMapOpenTip::get()) m->show();
}

// An unloaded module gives the same answer as one that has had no notice yet.
std::optional<int> getNewMapOpenType() {
    const NewMapOpenTip* m = NewMapOpenTip::get();
    return m ? m->m_type : std::nullopt;
}
