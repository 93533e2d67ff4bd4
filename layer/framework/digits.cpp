#include "layer/framework/digits.h"

#include "host/host.h"
#include "host/sys/scheduler.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

LAYER_MODULE(ImageNumbers);

void ImageNumbers::load() {
    // Everything here is a free function: there is nothing to register.
}

namespace {

constexpr int kMaxDigits = 10;  // numbers are at most 32-bit

// The image of one digit's cell of the strip, anchored at its bottom left; null when the strip
// does not resolve.
std::shared_ptr<ZUImage> digitImage(const std::string& strip, int digit, double width, double height) {
    auto img = ZUImage::imageWithFile(strip);
    if (!img) return nullptr;
    img->setRealRect({{digit * width, 0}, {width, height}});
    img->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    return img;
}

bool resolves(const std::string& path) { return !path.empty() && !RES(path).empty(); }

}  // namespace

int getNumberCount(double n) {
    static constexpr std::array<double, kMaxDigits - 1> kFloors = {1e9, 1e8, 1e7, 1e6, 1e5, 1e4, 1e3, 1e2, 1e1};
    for (size_t i = 0; i < kFloors.size(); ++i)
        if (n >= kFloors[i]) return kMaxDigits - static_cast<int>(i);
    return 1;
}

NodePtr getImageNumber(std::optional<double> number, const std::string& stripPath, double width, double height,
                       std::optional<double> gap) {
    if (!number || !std::isfinite(*number) || *number < 0) return nullptr;
    if (!resolves(stripPath)) return nullptr;

    int count = getNumberCount(*number);
    auto node = ZUNode::node();
    node->setContentSize({count * width, height});
    if (*number == 0) {
        if (auto img = digitImage(stripPath, 0, width, height)) node->addChild(img);
        return node;
    }
    // From the last digit to the first; count is the place of the digit being drawn.
    for (double rest = *number; rest > 0 && count > 0; rest = rest / 10 < 1 ? 0 : rest / 10) {
        const int digit = static_cast<int>(std::fmod(rest, 10));
        --count;
        auto img = digitImage(stripPath, digit, width, height);
        if (!img) continue;
        const double step = gap ? *gap : img->getContentSize().width;
        img->setPosition(count * step, 0);
        node->addChild(img);
        node->setContentSize({node->getContentSize().width + step, img->getContentSize().height});
    }
    return node;
}

bool refillImageNumber(ZUNode& node, double number, double width, double height, std::optional<double> gap) {
    if (!std::isfinite(number) || number < 0) return false;
    int count = getNumberCount(number);
    const Children digits = node.getChildren();
    if (digits.size() != static_cast<size_t>(count)) return false;
    for (const NodePtr& d : digits)
        if (d->kind() != NodeKind::Image) return false;
    node.setContentSize({count * width, height});
    if (number == 0) {
        static_cast<ZUImage&>(*digits[0]).setRealRect({{0, 0}, {width, height}});
        return true;
    }
    // As getImageNumber draws them: from the last digit to the first.
    size_t k = 0;
    for (double rest = number; rest > 0 && count > 0; rest = rest / 10 < 1 ? 0 : rest / 10) {
        const int digit = static_cast<int>(std::fmod(rest, 10));
        --count;
        auto& img = static_cast<ZUImage&>(*digits[k++]);
        img.setRealRect({{digit * width, 0}, {width, height}});
        const double step = gap ? *gap : img.getContentSize().width;
        img.setPosition(count * step, 0);
        node.setContentSize({node.getContentSize().width + step, img.getContentSize().height});
    }
    return k == digits.size();
}

namespace {

// mm:ss of t seconds in the count-down's strip; null when the strip does not resolve.
NodePtr makeCountDownDisplay(int64_t t) {
    if (!resolves(kCountDownStripPath)) return nullptr;
    const double w = SX(kCountDownCellWidth), h = SY(kCountDownCellHeight);
    const int64_t minutes = t / 60 % 60, seconds = t % 60;
    auto display = ZUNode::node();
    display->setContentSize({5 * w, h});
    const std::array<std::pair<int, int64_t>, 4> cells = {{
        {kCountDownMinuteTensTag, minutes / 10},
        {kCountDownMinuteUnitsTag, minutes % 10},
        {kCountDownSecondTensTag, seconds / 10},
        {kCountDownSecondUnitsTag, seconds % 10},
    }};
    for (const auto& [cell, digit] : cells) {
        if (auto img = digitImage(kCountDownStripPath, static_cast<int>(digit), w, h)) {
            img->setPosition(cell * w, 0);
            display->addChild(img, 0, cell);
        }
    }
    if (auto colon = ZUImage::imageWithFile(kCountDownColonPath)) {
        colon->setPosition(2 * w + SX(5), SY(3));
        display->addChild(colon, 0, kCountDownColonTag);
    }
    return display;
}

// The count-down's outer node: owns the time left, the timer entry and the handler.
class ImgCountDownNode : public ZUNode {
public:
    ImgCountDownNode(int64_t seconds, std::function<void(int)> handler)
        : m_left(seconds), m_handler(std::move(handler)) {}
    ~ImgCountDownNode() override { stop(); }

    void start(Scheduler& scheduler) {
        std::weak_ptr<ZUNode> weak = weak_from_this();
        m_timer = scheduler.scheduleScriptFunc(
            [weak] {
                if (auto self = std::static_pointer_cast<ImgCountDownNode>(weak.lock())) self->tick();
            },
            1.0);
    }

protected:
    // Leaving its parent is leaving the screen: the count-down ends for good.
    void onDetached() override { stop(); }

private:
    void tick() {
        // A node whose window went away has left the screen as well.
        if (isOnStage()) {
            m_seenOnStage = true;
        } else if (m_seenOnStage) {
            stop();
            return;
        }
        if (m_left <= 0) {
            stop();
            if (!m_handler) return;
            auto keep = shared_from_this();  // the handler may remove the node
            auto handler = m_handler;
            handler(getTag());
            return;
        }
        --m_left;
        removeChildByTag(kCountDownDisplayTag);
        if (auto display = makeCountDownDisplay(m_left)) addChild(display, 0, kCountDownDisplayTag);
    }

    void stop() {
        if (m_timer == 0) return;
        if (Host* host = Host::current()) host->scheduler().unscheduleScriptEntry(m_timer);
        m_timer = 0;
    }

    int64_t m_left;
    std::function<void(int)> m_handler;
    int m_timer = 0;
    bool m_seenOnStage = false;
};

}  // namespace

NodePtr newImgCountDownNodeWithTime(int64_t seconds, std::function<void(int)> handler) {
    Host* host = Host::current();
    if (seconds <= 0 || !host) return nullptr;
    auto display = makeCountDownDisplay(seconds);
    if (!display) return nullptr;
    auto node = makeNode<ImgCountDownNode>(seconds, std::move(handler));
    node->setContentSize(display->getContentSize());
    node->addChild(display, 0, kCountDownDisplayTag);
    node->start(host->scheduler());
    return node;
}
