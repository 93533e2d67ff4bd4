/*
 * Checks the number nodes and the count-down by reading digits back out of the node tree: a cell
 * image's source rectangle gives its digit, and its x or its tag gives its place. The fixture
 * loads the module and registers the strips before a test builds a node, because a strip that does
 * not resolve gives null. Time moves only through tick, so the count-down tests compare the clock
 * text, the handler's calls and the scheduler's entry count around a number of ticks.
 */
#include "layer/framework/digits.h"

#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "layer/framework/look.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include <unistd.h>

namespace {

constexpr const char* kStrip = "img/new00530.png";
constexpr double kW = 12, kH = 18;

// The digit a cell image of a strip shows.
int digitOf(const ZUNode& n, double cellWidth) {
    // The source x over the cell width is the digit: x = 36 in cells of 12 gives 3. Rounding
    // absorbs the fractions of scaled widths. A node that is no image, or has no source rectangle,
    // gives -1, which the callers turn into '/', so a bad cell shows up in the compared text.
    auto img = dynamic_cast<const ZUImage*>(&n);
    if (!img || !img->hasRealRect()) return -1;
    return static_cast<int>(std::lround(img->getRealRect().origin.x / cellWidth));
}

// The digits of a number node, left to right.
std::string digitsShown(const NodePtr& n) {
    std::vector<NodePtr> cells = n->getChildren();
    // The order of the children is not relied on: a copy of the list is sorted by x, which leaves
    // the node itself untouched.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const NodePtr& a, const NodePtr& b) { return a->getPosition().x < b->getPosition().x; });
    std::string out;
    // Divides by kW, so only nodes built with that cell width read correctly here.
    for (const auto& c : cells) out += static_cast<char>('0' + digitOf(*c, kW));
    return out;
}

class DigitsTest : public LayerTest {
protected:
    DigitsTest() {
        loadModules({"ImageNumbers"});
        for (const char* f : {kStrip, "img/new00535.png", kCountDownStripPath, kCountDownColonPath})
            host.resources().addVirtualFile(f);
    }

    // mm:ss as a count-down node shows it.
    std::string clock(const NodePtr& countDown) {
        auto display = countDown->getChildByTag(kCountDownDisplayTag);
        if (!display) return "none";
        // The strip is cut in scaled cells, so the divisor must be scaled the same way or the
        // digits come out wrong.
        const double w = SX(kCountDownCellWidth);
        auto cell = [&](int tag) {
            auto c = display->getChildByTag(tag);
            return c ? static_cast<char>('0' + digitOf(*c, w)) : '?';
        };
        std::string out{cell(kCountDownMinuteTensTag), cell(kCountDownMinuteUnitsTag), ':',
                        cell(kCountDownSecondTensTag), cell(kCountDownSecondUnitsTag)};
        // The colon is written in first and replaced by '?' when its cell is missing, so a lost
        // colon fails the text comparison.
        if (!display->getChildByTag(kCountDownColonTag)) out[2] = '?';
        return out;
    }
};

TEST_F(DigitsTest, NumberCountIsTheDigitsOfTheIntegerPart) {
    // The pairs sit on both sides of a power of ten, where a count goes wrong first; 9.99 must not
    // round up to two digits.
    const std::pair<double, int> cases[] = {
        {0, 1},          {9, 1},          {9.99, 1},      {10, 2},          {99, 2},
        {100, 3},        {12.7, 2},       {999999, 6},    {1000000, 7},     {999999999, 9},
        {1000000000, 10}, {4294967295.0, 10}, {-5, 1},    {-123456, 1},
    };
    for (const auto& [n, count] : cases) EXPECT_EQ(getNumberCount(n), count) << n;
}

TEST_F(DigitsTest, NumbersShowTheirDigitsInReadingOrder) {
    struct Case {
        double number;
        std::optional<double> gap;
        const char* digits;
        double width;  // the width the node reports
    };
    // The reported width is count x cell width plus one step per digit: 305 with a gap of 8 gives
    // 3 x 12 + 3 x 8 = 60, and 10 without a gap gives 24 + 24 = 48. The eleven-digit number loses
    // its leading 1.
    const Case cases[] = {
        {0, std::nullopt, "0", kW},
        {10, std::nullopt, "10", 4 * kW},  // twice the drawn width without a gap
        {12.7, std::nullopt, "12", 4 * kW},
        {305, 8, "305", 3 * kW + 3 * 8},
        {4294967295.0, std::nullopt, "4294967295", 20 * kW},
        {12345678901.0, std::nullopt, "2345678901", 20 * kW},  // beyond 32 bits: ten digits at most
    };
    for (const Case& c : cases) {
        auto n = getImageNumber(c.number, kStrip, kW, kH, c.gap);
        // Stops the test here on null, since the lines below dereference the node.
        ASSERT_NE(n, nullptr) << c.number;
        EXPECT_EQ(digitsShown(n), c.digits) << c.number;
        EXPECT_DOUBLE_EQ(n->getContentSize().width, c.width) << c.number;
        EXPECT_DOUBLE_EQ(n->getContentSize().height, kH) << c.number;
        for (const auto& cell : n->getChildren()) {
            EXPECT_GE(cell->getPosition().x, 0) << c.number;
            EXPECT_EQ(cell->getAnchorPoint(), (ZUPoint{0, 0}));
            EXPECT_EQ(cell->getContentSize(), (ZUSize{kW, kH}));
        }
    }
    // With a gap the digits stand gap apart, not a cell width apart: cells 12 wide at 0, 8 and 16
    // overlap by 4.
    auto gapped = getImageNumber(305, kStrip, kW, kH, 8);
    std::vector<double> xs;
    for (const auto& cell : gapped->getChildren()) xs.push_back(cell->getPosition().x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{0, 8, 16}));
}

TEST_F(DigitsTest, NoNumberNodeForAbsentNegativeOrMissing) {
    EXPECT_EQ(getImageNumber(std::nullopt, kStrip, kW, kH), nullptr);
    EXPECT_EQ(getImageNumber(-1, kStrip, kW, kH), nullptr);
    EXPECT_EQ(getImageNumber(std::numeric_limits<double>::quiet_NaN(), kStrip, kW, kH), nullptr);
    EXPECT_EQ(getImageNumber(std::numeric_limits<double>::infinity(), kStrip, kW, kH), nullptr);
    EXPECT_EQ(getImageNumber(5, "img/missing.png", kW, kH), nullptr);
    EXPECT_EQ(getImageNumber(5, "", kW, kH), nullptr);
    EXPECT_NE(getImageNumber(5, "img/new00535.pn", 18, 20, 15), nullptr) << "the shortened ending resolves";
}

TEST_F(DigitsTest, CountDownDropsTheHour) {
    auto n = newImgCountDownNodeWithTime(3725);
    ASSERT_NE(n, nullptr);
    // 3725 s is 1 h 2 min 5 s; without the hour 125 s are left, shown as 02:05. Six ticks in all
    // bring it to 119 s, 01:59, across a minute's edge.
    EXPECT_EQ(clock(n), "02:05");
    EXPECT_EQ(n->getContentSize(), (ZUSize{5 * SX(kCountDownCellWidth), SY(kCountDownCellHeight)}));
    // The node was never put on the screen and still counts; only being taken off stops it.
    tick(1);
    EXPECT_EQ(clock(n), "02:04");
    tick(5);
    EXPECT_EQ(clock(n), "01:59");
}

TEST_F(DigitsTest, CountDownCallsItsHandlerOneTickAfterZero) {
    std::vector<int> calls;
    auto n = newImgCountDownNodeWithTime(1, [&calls](int tag) { calls.push_back(tag); });
    ASSERT_NE(n, nullptr);
    // The tag is set after the node is made, yet the handler must report 888, so the tag cannot be
    // fixed at creation.
    n->setTag(888);
    auto panel = ZUNode::node();
    panel->addChild(n, 0, 888);
    getRunningScene()->getUINode()->addChild(panel, 0, 5100);
    EXPECT_EQ(clock(n), "00:01");
    tick(1);
    EXPECT_EQ(clock(n), "00:00");
    EXPECT_TRUE(calls.empty());
    tick(1);
    EXPECT_EQ(calls, std::vector<int>{888});
    tick(5);
    EXPECT_EQ(calls, std::vector<int>{888}) << "the timer stopped";
}

TEST_F(DigitsTest, CountDownOffTheScreenNeverCallsItsHandler) {
    // Taken before any count-down exists, so that equality at the end proves both timers are gone.
    const size_t entriesBefore = host.scheduler().entryCount();
    std::vector<int> calls;
    auto handler = [&calls](int tag) { calls.push_back(tag); };

    // Taken out of its panel.
    auto removed = newImgCountDownNodeWithTime(2, handler);
    auto panel = ZUNode::node();
    getRunningScene()->getUINode()->addChild(panel, 0, 5100);
    panel->addChild(removed, 0, 888);
    tick(1);
    // The test still holds `removed`, so the node outlives this call: its timer has to stop
    // because the node left the screen, not because it was destroyed.
    panel->removeChildByTag(888);
    // Gone with its window.
    auto window = ZUWindow::window();
    auto inWindow = newImgCountDownNodeWithTime(2, handler);
    window->addChild(inWindow, 0, 888);
    getRunningScene()->getUINode()->addChild(window, 0, 5200);
    tick(1);
    // Here the count-down keeps its parent and only the window above it leaves the scene.
    getRunningScene()->getUINode()->removeChildByTag(5200);

    tick(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(host.scheduler().entryCount(), entriesBefore);
    EXPECT_EQ(clock(removed), "00:01") << "it stopped where it was";
}

TEST_F(DigitsTest, NoCountDownForNoTimeOrNoStrip) {
    EXPECT_EQ(newImgCountDownNodeWithTime(0), nullptr);
    EXPECT_EQ(newImgCountDownNodeWithTime(-3), nullptr);
    const size_t entries = host.scheduler().entryCount();
    {
        auto released = newImgCountDownNodeWithTime(30);
        // The timer is entered at creation, before the node has a parent; the end of this scope
        // drops the last reference.
        EXPECT_EQ(host.scheduler().entryCount(), entries + 1);
    }
    EXPECT_EQ(host.scheduler().entryCount(), entries) << "a released node leaves no timer";

    // A pack without the strip.
    const auto bare = std::filesystem::temp_directory_path() / ("bare-pack-" + std::to_string(::getpid()));
    // The process id keeps test runs at the same time out of each other's directory.
    std::filesystem::create_directories(bare);
    ASSERT_TRUE(host.resources().setRoot(bare.string()));
    EXPECT_EQ(newImgCountDownNodeWithTime(30), nullptr);
    // A creation that fails must not leave a timer behind.
    EXPECT_EQ(host.scheduler().entryCount(), entries);
    std::filesystem::remove_all(bare);
}

}  // namespace
