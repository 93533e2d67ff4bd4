/*
 * Supplies the parts from which a sweep screen is put together, and the helpers that change them
 * while it runs. The builders take positions in design units, scale them and give each part a
 * fixed tag. The later helpers find the parts again through Screen paths and do nothing when a
 * part is absent. Two plain functions format a time and work out the cost of several runs.
 */
#include "layer/framework/sweep_window.h"

#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sweep_window {

namespace {
constexpr const char* kTitleImage = "img/new00233.png";
constexpr const char* kFieldImage = "img/new00235.png";
constexpr const char* kHolderImage = "img/new00001.png";
constexpr const char* kIdleImage = "img/new00234.png";
constexpr const char* kRunningImage = "img/new00479.png";
}  // namespace

std::shared_ptr<ZUWindow> newSweepWindow(int tag) {
    auto wnd = ZUWindow::window();
    wnd->setTag(tag);
    wnd->setContentSize({SX(480), SY(320)});
    if (const std::string t = RES(kTitleImage); !t.empty()) wnd->setTitleWithImage(t);
    return wnd;
}

std::shared_ptr<ZUDragNode> addPanel(ZUWindow& wnd, int tag, ZUPoint at, ZUSize size) {
    // The size goes to newPanel as given, while the position is scaled here.
    auto panel = newPanel(tag, size.width, size.height, ZUDragNode::EnumFrameTypeRound);
    panel->setPosition(SX(at.x), SY(at.y));
    wnd.addChild(panel, 0, tag);
    return panel;
}

std::shared_ptr<ZUListBox> addRunList(ZUNode& log, ZUPoint at, ZUSize size) {
    auto list = ZUListBox::boxWithWidthHeight(SX(size.width), SY(size.height));
    list->setPosition(SX(at.x), SY(at.y));
    log.addChild(list, 0, kRunListTag);
    return list;
}

std::shared_ptr<ZUEdit> addRunField(ZUNode& controls, ZUPoint at) {
    // The back image has the edit's position and its 60 by 24 size, so the two must change
    // together.
    addImageAt(controls, kFieldImage, kRunFieldBackTag, at, {60, 24});
    auto edit = ZUEdit::edit();
    edit->setContentSize({SX(60), SY(24)});
    edit->setPosition(SX(at.x), SY(at.y));
    // Three characters hold a run count up to 999.
    edit->setMaxCharCount(3);
    controls.addChild(edit, 1, kRunFieldTag);
    return edit;
}

void addPickButtons(ZUNode& controls, const std::array<ZUPoint, 4>& at, ZUSize size) {
    for (int i = 0; i < 4; ++i) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setContentSize({SX(size.width), SY(size.height)});
        b->setPosition(SX(at[i].x), SY(at[i].y));
        // The tags run on from kFirstPickTag in the order of the positions, so at[2] belongs to
        // kFirstPickTag + 2.
        controls.addChild(b, 1, kFirstPickTag + i);
    }
}

void addTimeHolder(ZUNode& controls, ZUPoint at) { addImageAt(controls, kHolderImage, kTimeHolderTag, at, {100, 24}); }

std::shared_ptr<ZUButton> addStartButton(ZUNode& controls, ZUPoint at) {
    auto start = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    start->setContentSize({SX(90), SY(30)});
    start->setPosition(SX(at.x), SY(at.y));
    // The button starts with the idle image, the same one showRunning puts back when running is
    // false.
    setTitleImageIfPresent(*start, kIdleImage);
    controls.addChild(start, 1, kStartTag);
    return start;
}

void showRunning(const Screen& screen, bool running) {
    if (auto b = screen.at<ZUButton>(kStart)) setTitleImageIfPresent(*b, running ? kRunningImage : kIdleImage);
}

void restartCountDown(const Screen& screen, int64_t seconds) {
    NodePtr holder = screen.at(kTimeHolder);
    if (!holder) return;
    // The old countdown goes first, so the holder never has two children under kCountDownTag and
    // stopCountDown removes the one that runs.
    holder->removeChildByTag(kCountDownTag);
    auto countDown = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, 12);
    countDown->setPosition(SX(5), SY(3));
    holder->addChild(countDown, 0, kCountDownTag);
    countDown->setTime(countDownSeconds(seconds));
}

void stopCountDown(const Screen& screen) {
    if (NodePtr holder = screen.at(kTimeHolder)) holder->removeChildByTag(kCountDownTag);
}

void clearRunLog(const Screen& screen) {
    if (auto list = screen.at<ZUListBox>(kRunList)) list->removeAllItems();
}

// Hours are not wrapped into days: 3725 gives "01:02:05" and 360000 gives "100:00:00". A negative
// time shows as "00:00:00".
std::string sweepTimeText(int64_t t) {
    if (t < 0) t = 0;
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(t / 3600) + ":" + two(t % 3600 / 60) + ":" + two(t % 60);
}

int64_t runsCost(int64_t n, int64_t perRun) {
    if (n <= 0 || perRun <= 0) return 0;
    // Dividing first finds an overflow without causing one. With perRun 5, any n above
    // 1844674407370955161 gives the largest int64_t, so a huge cost never turns negative or small.
    if (n > std::numeric_limits<int64_t>::max() / perRun) return std::numeric_limits<int64_t>::max();
    return n * perRun;
}

}  // namespace sweep_window
