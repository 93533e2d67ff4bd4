/*
 * Builds the parts that reward tier windows share: frame, target, text, award pages and buttons. A
 * window starts with newTierWindow, takes its panel from tierPanel and passes it to the add
 * functions; the set functions later find the same nodes by tag and change them. The pages are one
 * scroll box with a page per tier, filled slot by slot, and steppedTier works out which page an
 * arrow leads to. No state is kept here, so the caller holds the shown index and must pass it to
 * each part it changes.
 */
#include "layer/recharge/rewards/tier_window.h"

#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

namespace {

constexpr double kWidth = 480, kHeight = 260;
constexpr double kPageHeight = 145, kSlotSize = 42;
constexpr double kPagesX = 140, kPagesY = 45;
// These tags are steps of node paths such as 10002-10014 in the windows' own code, so a change
// here must be made there too.
constexpr int kPanelTag = 10002, kTargetGroupTag = 10009, kTargetTag = 10016, kTextTag = 10022, kPagesTag = 10013;
constexpr int kPageTag = 10018, kGlowTag = 9999;

// A picture that can't be made is left out and the rest of the window is still built.
void addImage(ZUNode& parent, std::string_view path, int tag, double x, double y, int z = 0) {
    if (auto image = NewImageNode(path)) {
        image->setAnchorPoint(ANCHOR_CENTER);
        image->setPosition(SX(x), SY(y));
        parent.addChild(image, z, tag);
    }
}

// Gives null when the picture has no path, which callers must test before they use the button.
std::shared_ptr<ZUButton> imageButton(std::string_view image, int tag, double x, double y, double size) {
    const std::string path = RES(image);
    if (path.empty()) return nullptr;
    auto button = ZUButton::button();
    button->setBackgroundImage(path);
    button->setContentSize({SX(size), SY(size)});
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(x), SY(y));
    button->setTag(tag);
    return button;
}

}  // namespace

std::shared_ptr<ZUWindow> newTierWindow() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kTierWndTag);
    wnd->setContentSize({SX(kWidth), SY(kHeight)});
    auto panel = ZUNode::node();
    panel->setContentSize({SX(kWidth), SY(kHeight)});
    addImage(*panel, "img/new00124.png", 10004, kWidth / 2, kHeight / 2, -1);
    addImage(*panel, "img/new00450.png", 10005, kWidth / 2, kHeight - 15, 1);
    if (auto close = imageButton("img/new00123.png", 10021, kWidth - 15, kHeight - 15, 24)) {
        close->setMusicPath("closeWindow.mp3");
        close->setTouchRectScale(3);
        panel->addChild(close, 2, 10021);
    }
    wnd->addChild(panel, 0, kPanelTag);
    return wnd;
}

NodePtr tierPanel(const std::shared_ptr<ZUWindow>& wnd) { return wnd ? at(wnd, kPanelTag) : nullptr; }

std::string tierPicturePath(size_t index) { return RES("img/new00" + std::to_string(463 + index) + ".jp"); }

void addTierPicture(ZUNode& panel, size_t index) {
    const std::string path = tierPicturePath(index);
    if (path.empty()) return;
    auto image = ZUImage::imageWithFile(path);
    image->setAnchorPoint(ANCHOR_CENTER);
    image->setPosition(SX(70), SY(150));
    panel.addChild(image, 0, 10007);
}

// Without a path the old picture stays. If none was added at build time, it is added now.
void setTierPicture(ZUNode& panel, size_t index) {
    const std::string path = tierPicturePath(index);
    if (path.empty()) return;
    if (auto image = at<ZUImage>(&panel, 10007)) image->setImage(path);
    else addTierPicture(panel, index);
}

void addTierTargetGroup(ZUNode& panel, const std::string& caption) {
    auto group = ZUNode::node();
    group->setContentSize({SX(200), SY(24)});
    group->setPosition(SX(kPagesX), SY(200));
    addImage(*group, "img/new00461.png", 10012, 10, 12);
    addImage(*group, caption, 10010, 45, 12);
    addImage(*group, "img/new00462.png", 10011, 180, 12);
    panel.addChild(group, 1, kTargetGroupTag);
}

void setTierTarget(ZUNode& panel, int64_t target) {
    NodePtr group = at(&panel, kTargetGroupTag);
    if (!group) return;
    // The digits are a new node for each number, so the old one has to go first or both would be
    // drawn.
    if (NodePtr old = find(group, kTargetTag)) old->removeFromParentAndCleanup();
    if (NodePtr digits = getImageNumber(static_cast<double>(target), "img/img7099.png", SX(15.9), SY(20))) {
        digits->setAnchorPoint(ANCHOR_CENTER);
        digits->setPosition(SX(120), SY(12));
        group->addChild(digits, 1, kTargetTag);
    }
}

void addTierText(ZUNode& panel, const std::string& text) {
    auto box = ZUTextBox::boxWithWidthHeight(SX(120), SY(90));
    box->setParserDelegate(TextParser::getSingleton());
    box->setFontSize(F(11));
    box->setPosition(SX(10), SY(45));
    box->setText(text);
    panel.addChild(box, 1, kTextTag);
}

void setTierText(ZUNode& panel, const std::string& text) {
    if (auto box = at<ZUTextBox>(&panel, kTextTag)) box->setText(text);
}

std::shared_ptr<ZUPageScrollBox> addTierPages(ZUNode& panel, size_t tiers, size_t shown) {
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kTierPageWidth), SY(kPageHeight));
    box->setPageSize({SX(kTierPageWidth), SY(kPageHeight)});
    box->setScrollContentSize({SX(kTierPageWidth * static_cast<double>(tiers)), SY(kPageHeight)});
    box->setScrollVertical(false);
    box->setPosition(SX(kPagesX), SY(kPagesY));
    const std::string background = RES("img/new00002.png");
    for (size_t t = 0; t < tiers; ++t) {
        auto page = ZUNode::node();
        page->setContentSize({SX(kTierPageWidth), SY(kPageHeight)});
        // All pages carry the same tag, so tierSlot finds a page by its index and not by tag.
        page->setTag(kPageTag);
        for (int slot = 1; slot <= static_cast<int>(kTierSlots); ++slot) {
            auto button = ZUButton::button();
            button->setContentSize({SX(kSlotSize), SY(kSlotSize)});
            if (!background.empty()) {
                button->setBackgroundImage(background);
                button->setSelectedImage(background);
            }
            const int i = slot - 1;
            button->setAnchorPoint(ANCHOR_CENTER);
            // Rows of four, filled from the top: slot 6 has i 5, so column 1 and row 1, at x 75
            // and y 72.
            button->setPosition(SX(25 + (i % 4) * 50), SY(120 - (i / 4) * 48));
            page->addChild(button, 1, slot);
        }
        box->addPage(page);
    }
    panel.addChild(box, 1, kPagesTag);
    scrollTierPages(*box, shown);
    return box;
}

// The index isn't checked here, so callers bring it into range first.
void scrollTierPages(ZUPageScrollBox& box, size_t index) {
    box.setOffset({SX(kTierPageWidth) * static_cast<double>(index), 0});
}

std::shared_ptr<ZUButton> tierSlot(ZUPageScrollBox& box, size_t index, int slot) {
    NodePtr page = box.getPage(static_cast<int>(index));
    return page ? at<ZUButton>(page, slot) : nullptr;
}

// Adds a new label and glow on each call, so fill a slot once. The count, with tag 1, lies above
// the glow and the glow above the button; without an icon the count is still added.
void fillTierSlot(ZUButton& slot, const std::string& icon, const std::string& count) {
    if (!icon.empty()) slot.setTitleImage(icon);
    const ZUSize size = slot.getContentSize();
    auto label = newLabel(count, 10);
    label->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
    label->setPosition(size.width, 0);
    slot.addChild(label, 2, 1);
    if (auto glow = ANIMATION(1022, 1022)) {
        glow->setFPS(10);
        glow->setAnchorPoint(ANCHOR_CENTER);
        glow->setPosition(size.width / 2, size.height / 2);
        slot.addChild(glow, 1, kGlowTag);
    }
}

// Converts the index to a page number and back. From offset 11 of 12, next stays on page 12 and
// gives 11 again; from offset 3, previous gives 2. Other tags just return the offset, brought into
// range.
size_t steppedTier(size_t offset, size_t tiers, int tag) {
    // The tiers are the pages: one page back or on, never past either end.
    PageNumbers pages{static_cast<int64_t>(offset) + 1, static_cast<int64_t>(tiers)};
    pages.clamp();
    if (tag == kTierPreviousTag) pages.previous();
    else if (tag == kTierNextTag) pages.next();
    // With no current page the result is index 0.
    return static_cast<size_t>(pages.current.value_or(1) - 1);
}

void addTierButtons(ZUNode& panel) {
    // The arrows stand 12 units outside the pages, halfway up: the previous one at x 128 and y
    // 117.5.
    if (auto previous = imageButton("img/new00048.png", kTierPreviousTag, kPagesX - 12, kPagesY + kPageHeight / 2, 20))
        panel.addChild(previous, 2, kTierPreviousTag);
    if (auto next = imageButton("img/new00047.png", kTierNextTag, kPagesX + kTierPageWidth + 12, kPagesY + kPageHeight / 2, 20))
        panel.addChild(next, 2, kTierNextTag);
    const std::string title = RES("img/new00119.png"), background = RES("img/new00118.png");
    // The recharge button needs both pictures; if either is missing it is left out, while the
    // arrows stay.
    if (title.empty() || background.empty()) return;
    auto recharge = ZUButton::button();
    recharge->setBackgroundImage(background);
    recharge->setTitleImage(title);
    recharge->setContentSize({SX(80), SY(30)});
    recharge->setAnchorPoint(ANCHOR_CENTER);
    recharge->setPosition(SX(70), SY(25));
    panel.addChild(recharge, 2, 10015);
}
